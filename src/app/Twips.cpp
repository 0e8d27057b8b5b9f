/*
 * Rounds each twip value to pixels separately, then sets the geometry.
 */
#include "Twips.h"

#include <QWidget>

namespace twips {

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

}  // namespace twips
