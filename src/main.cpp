#include <QApplication>

#include "about/Register.h"
#include "app/App.h"
#include "app/Fonts.h"
#include "app/FormBase.h"
#include "countdown/Register.h"
#include "main_window/Register.h"
#include "platform/host/HostPlatform.h"
#include "system_info/Register.h"
#include "tools/Register.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::installSubstitutes();
    QApplication::setFont(fonts::defaultFont());

    host::HostPlatform platform;
    QtMessageBoxes messages;
    SystemClock clock;
    EventLoopExit exit;
    App app(platform, messages, clock, exit);

    main_window::registerWindows(app.windows());
    system_info::registerWindows(app.windows());
    tools::registerWindows(app.windows());
    countdown::registerWindows(app.windows());
    about::registerWindows(app.windows());

    app.windows().show(WindowKind::Form1);
    return qapp.exec();
}
