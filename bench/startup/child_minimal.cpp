#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

#include "FirstPaint.h"

// The smallest window of the same kind: a toolbar and a status bar.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.addToolBar(QStringLiteral("Toolbar"))->addAction(QStringLiteral("Button"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setGeometry(63, 85, 531, 333);
    FirstPaint probe(&window);
    window.show();
    return app.exec();
}
