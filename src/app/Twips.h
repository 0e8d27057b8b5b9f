#pragma once

#include <QString>
#include <QWidget>

#include <cmath>
#include <utility>

// Every place and size of the program's windows is given in twips; the screen
// has 15 twips to the pixel.
namespace twips {

constexpr int PerPixel = 15;

inline int toPixels(double t) { return static_cast<int>(std::lround(t / PerPixel)); }
inline int fromPixels(int px) { return px * PerPixel; }

// Places a child control: left, top, width and height in twips within its parent.
void place(QWidget* w, int left, int top, int width, int height);

// Creates a control of class W within parent, named after the control and
// placed in twips; arguments after the place go to W's constructor, before
// the parent.
template <class W, class... Args>
W* make(QWidget* parent, const QString& name, int left, int top, int width, int height, Args&&... args) {
    auto* control = new W(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    place(control, left, top, width, height);
    return control;
}

// The same for a control with a caption (a frame's title) or a text.
template <class W>
W* make(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height) {
    W* control = make<W>(parent, name, left, top, width, height);
    if constexpr (requires { control->setTitle(caption); })
        control->setTitle(caption);
    else
        control->setText(caption);
    return control;
}

}  // namespace twips
