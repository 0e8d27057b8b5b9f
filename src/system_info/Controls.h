#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

namespace system_info {

// A command button named after its control and placed in twips.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height);

// A multi-line text box with a vertical scroll bar only, so long lines wrap;
// Tab moves on to the next control, as in the other boxes.
QPlainTextEdit* makeMultiLineBox(QWidget* parent, const QString& name, int left, int top, int width, int height);

}  // namespace system_info
