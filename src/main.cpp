/*
 * Creates the services the program runs on, hands them to the App and starts the event loop behind
 * the main window.
 */
#include <QApplication>

#include "Program.h"
#include "app/App.h"
#include "platform/host/HostPlatform.h"

int main(int argc, char** argv) {
    host::HostSetup setup;
    setup.prefix = host::startupPrefix();
    QApplication qapp(argc, argv);
    setUpToolkit();

    host::HostPlatform platform(setup);
    QtMessageBoxes messages;
    SystemClock clock;
    EventLoopExit exit;
    // Locals die in reverse order, so the App goes before its services.
    App app(platform, messages, clock, exit);
    registerAllWindows(app.windows());

    app.windows().show(WindowKind::Form1);
    return qapp.exec();
}
