#pragma once

#include <cmath>

class QWidget;

// Every place and size of the program's windows is given in twips; the screen
// has 15 twips to the pixel.
namespace twips {

constexpr int PerPixel = 15;

inline int toPixels(double t) { return static_cast<int>(std::lround(t / PerPixel)); }
inline int fromPixels(int px) { return px * PerPixel; }

// Places a child control: left, top, width and height in twips within its parent.
void place(QWidget* w, int left, int top, int width, int height);

}  // namespace twips
