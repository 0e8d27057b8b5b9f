/*
 * Gives a plain text box the scrolling, wrapping and Tab behaviour that Form4 uses for its list.
 */
#include "Controls.h"

namespace system_info {

void setMultiLine(QPlainTextEdit* box) {
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setTabChangesFocus(true);
}

}  // namespace system_info
