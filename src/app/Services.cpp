#include "Services.h"

#include <QCoreApplication>
#include <QMessageBox>

void QtMessageBoxes::show(QWidget* owner, const QString& text, const QString& title, MsgIcon icon) {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    }
    box.exec();
}

void EventLoopExit::exitNow() { QCoreApplication::exit(0); }

void EventLoopExit::lastWindowUnloaded() { QCoreApplication::exit(0); }
