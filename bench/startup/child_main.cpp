/*
 * Starts the full program with its main window and ends as soon as that window has painted,
 * printing the time on stdout. The platform is wrapped so that selected system queries are counted
 * on their way to the host platform. The probe watches Form1 and, once its paint is flushed,
 * writes the count to stderr.
 */
#include <QApplication>

#include <cstdio>

#include "FirstPaint.h"
#include "Program.h"
#include "app/App.h"
#include "app/FormBase.h"
#include "platform/host/HostPlatform.h"

namespace {
// Counts the drive and folder questions asked before the first paint; the
// main window should ask none.
class CountingPlatform : public host::HostPlatform {
public:
    int asked = 0;
    platform::DWORD GetLogicalDriveStringsA(platform::DWORD n, std::string& b) override {
        ++asked;
        return HostPlatform::GetLogicalDriveStringsA(n, b);
    }
    platform::BOOL GetDiskFreeSpaceA(const std::string& r, platform::DWORD& a, platform::DWORD& b, platform::DWORD& c,
                                     platform::DWORD& d) override {
        ++asked;
        return HostPlatform::GetDiskFreeSpaceA(r, a, b, c, d);
    }
    std::string Dir(const std::string& p, std::int32_t a) override {
        ++asked;
        return HostPlatform::Dir(p, a);
    }
    void GlobalMemoryStatus(platform::MEMORYSTATUS& m) override {
        ++asked;
        HostPlatform::GlobalMemoryStatus(m);
    }
};
}  // namespace

// The program as main.cpp starts it, reporting its first paint.
int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    setUpToolkit();
    CountingPlatform platform;
    QtMessageBoxes messages;
    SystemClock clock;
    EventLoopExit exit;
    App app(platform, messages, clock, exit);
    registerAllWindows(app.windows());
    // Must be in place before the window is shown, or the first paint could pass unseen. The count
    // goes to stderr because the runner parses stdout, which has to begin with the painted line.
    FirstPaint probe(&app.windows().ref(WindowKind::Form1),
                     [&] { std::fprintf(stderr, "queries before first paint: %d\n", platform.asked); });
    app.windows().show(WindowKind::Form1);
    return qapp.exec();
}
