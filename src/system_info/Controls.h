#pragma once

#include <QPlainTextEdit>

namespace system_info {

// Makes box a multi-line text box with a vertical scroll bar only, so long
// lines wrap; Tab moves on to the next control, as in the other boxes.
void setMultiLine(QPlainTextEdit* box);

}  // namespace system_info
