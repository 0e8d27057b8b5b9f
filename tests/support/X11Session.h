#pragma once

// Runs a test program under a private X server with a window manager, for
// the faults only a real desktop shows.
//
//   TORVANE_X11_MAIN(TestClass)    in place of QTEST_MAIN
//   X11_REQUIRE();                 first thing in initTestCase()
//
// Before the QApplication exists, the session starts Xvfb on a free display
// (800 x 600, 24 bits), starts openbox on it, waits until the window manager
// has announced itself on the root window, and sets DISPLAY and
// QT_QPA_PLATFORM=xcb. Both end with the program (and with it, should it be
// killed). Where Xvfb or openbox is missing or does not come up, the program
// runs offscreen and X11_REQUIRE() skips the tests with the reason.
//
// The helpers below read the X server through the application's own
// connection; windows are native window ids (QWidget::winId()).

#include <QApplication>
#include <QRect>
#include <QString>
#include <QVector>
#include <QtTest>

#include <sys/types.h>

namespace x11 {

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    bool start();
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};

// Empty while the X server and its window manager run.
QString skipReason();

quint32 atom(const char* name);
// The 32-bit items of a window's property (atoms, cardinals, window ids);
// empty when the window lacks it.
QVector<quint32> property(quint32 window, const char* name);
quint32 rootWindow();
// The window manager's frame around a client window, in root coordinates;
// the window itself where nothing frames it.
QRect outerGeometry(quint32 window);

}  // namespace x11

#define X11_REQUIRE()                                                                   \
    do {                                                                                \
        if (!x11::skipReason().isEmpty()) QSKIP(qPrintable(x11::skipReason()));         \
    } while (false)

#define TORVANE_X11_MAIN(TestObject)                \
    int main(int argc, char** argv) {               \
        x11::Session session;                       \
        QApplication app(argc, argv);               \
        TestObject tc;                              \
        QTEST_SET_MAIN_SOURCE_PATH                  \
        return QTest::qExec(&tc, argc, argv);       \
    }
