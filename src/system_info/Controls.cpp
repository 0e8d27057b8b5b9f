#include "Controls.h"

#include "app/Twips.h"

namespace system_info {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                        int height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    twips::place(button, left, top, width, height);
    return button;
}

QPlainTextEdit* makeMultiLineBox(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setTabChangesFocus(true);
    twips::place(box, left, top, width, height);
    return box;
}

}  // namespace system_info
