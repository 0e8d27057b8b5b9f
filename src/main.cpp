#include <QApplication>

#include "Program.h"
#include "app/App.h"
#include "platform/host/HostPlatform.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    setUpToolkit();

    host::HostPlatform platform;
    QtMessageBoxes messages;
    SystemClock clock;
    EventLoopExit exit;
    App app(platform, messages, clock, exit);
    registerAllWindows(app.windows());

    app.windows().show(WindowKind::Form1);
    return qapp.exec();
}
