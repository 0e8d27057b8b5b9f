#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CpuWindow.h"
#include "Program.h"
#include "app/App.h"
#include "countdown/frmMillen.h"
#include "platform/host/HostPlatform.h"

// The program as main.cpp starts it, with the countdown opened from the main
// window: "shown" leaves it on screen, "hidden" returns from it, and
// "ticks N" runs N of its ticks back to back and prints the CPU time of one.
int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    setUpToolkit();
    host::HostPlatform platform;
    QtMessageBoxes messages;
    SystemClock clock;
    EventLoopExit exit;
    App app(platform, messages, clock, exit);
    registerAllWindows(app.windows());

    const char* mode = argc > 1 ? argv[1] : "shown";
    Windows& windows = app.windows();
    windows.show(WindowKind::Form1);
    windows.show(WindowKind::frmMillen);
    windows.hide(WindowKind::Form1);
    frmMillen& countdown = windows.get<frmMillen>();
    if (std::strcmp(mode, "ticks") == 0) {
        const int n = argc > 2 ? std::atoi(argv[2]) : 100000;
        countdown.Timer1->stop();
        const long long begin = cpu_window::ns(CLOCK_PROCESS_CPUTIME_ID);
        for (int i = 0; i < n; ++i) QMetaObject::invokeMethod(countdown.Timer1, "timeout", Qt::DirectConnection);
        const long long end = cpu_window::ns(CLOCK_PROCESS_CPUTIME_ID);
        std::printf("one tick's work: %.2f us of CPU (%d ticks back to back)\n", double(end - begin) / n / 1000, n);
        return 0;
    }
    if (std::strcmp(mode, "hidden") == 0) countdown.Command1->click();
    cpu_window::start(argc, argv, 2);
    return qapp.exec();
}
