#pragma once

#include <QPushButton>

namespace tools {

// The button that hands control back to the main window: named after its
// control, captioned "Return" and placed in twips.
QPushButton* makeReturnButton(QWidget* parent, const QString& name, int left, int top, int width, int height);

}  // namespace tools
