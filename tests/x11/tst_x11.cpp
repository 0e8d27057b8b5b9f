#include <QAction>
#include <QtTest>

#include <memory>

#include <xcb/xcb.h>

#include "StubWindow.h"
#include "TestServices.h"
#include "X11Session.h"
#include "about/Register.h"
#include "countdown/Register.h"
#include "countdown/frmMillen.h"
#include "main_window/Register.h"

namespace {

// A busy machine may keep the window manager waiting.
constexpr int Timeout = 10000;

QSize outerSize(QWidget& w) { return x11::outerGeometry(quint32(w.winId())).size(); }

// The windows the manager handles, bottom first.
QVector<quint32> stacking() { return x11::property(x11::rootWindow(), "_NET_CLIENT_LIST_STACKING"); }
bool active(QWidget& w) {
    return x11::property(x11::rootWindow(), "_NET_ACTIVE_WINDOW").contains(quint32(w.winId()));
}
bool above(QWidget& upper, QWidget& lower) {
    const QVector<quint32> s = stacking();
    return s.indexOf(quint32(upper.winId())) > s.indexOf(quint32(lower.winId()));
}

// Asks the window manager to bring a window to the front, as a click on it or
// a taskbar would.
void activate(QWidget& w) {
    auto* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(w.winId());
    e.type = x11::atom("_NET_ACTIVE_WINDOW");
    e.data.data32[0] = 2;  // from a pager: no focus stealing prevention
    xcb_send_event(c, 0, x11::rootWindow(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

}  // namespace

// The windows under a real window manager.
class TestX11 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> ctx;
    Windows& windows() { return ctx->app.windows(); }

private slots:
    void initTestCase() { X11_REQUIRE(); }
    void init() {
        ctx = std::make_unique<TestContext>();
        main_window::registerWindows(windows());
        countdown::registerWindows(windows());
        about::registerWindows(windows());
        registerStubWindows(windows());
    }
    void cleanup() { ctx.reset(); }

    void mainWindowStartsAtItsOuterHeight() {
        windows().show(WindowKind::Form1);
        FormBase& main = windows().ref(WindowKind::Form1);
        const auto framed = [&] { return outerSize(main).width() > main.width(); };
        QTRY_VERIFY_WITH_TIMEOUT(framed() && outerSize(main).height() == 333, Timeout);  // 5000 twips
        QTest::qWait(200);  // nothing undoes it once the manager has settled
        QCOMPARE(outerSize(main).height(), 333);
    }

    // Each use hides the main window, sizes it and shows it again, and the
    // window manager frames it anew each time.
    void showLargeGivesItsOuterSize() {
        windows().show(WindowKind::Form1);
        FormBase& main = windows().ref(WindowKind::Form1);
        QTRY_VERIFY_WITH_TIMEOUT(active(main), Timeout);
        windows().show(WindowKind::frmMillen);
        windows().hide(WindowKind::Form1);
        frmMillen& f = windows().get<frmMillen>();
        for (int use = 0; use < 6; ++use) {
            f.mnuSize->trigger();
            // 3975 x 4020, then 3975 x 2235 twips, centred on 800 x 600
            const QRect outer = use % 2 == 0 ? QRect(268, 166, 265, 268) : QRect(268, 226, 265, 149);
            QTRY_COMPARE_WITH_TIMEOUT(x11::outerGeometry(quint32(main.winId())), outer, Timeout);
        }
        QTest::qWait(200);  // nothing undoes it once the manager has settled
        QCOMPARE(x11::outerGeometry(quint32(main.winId())), QRect(268, 226, 265, 149));
    }

    void aboutBoxStaysOffTheTaskbarAndBelowWhatIsRaised_data() {
        QTest::addColumn<bool>("mainLoaded");
        QTest::newRow("beside the main window") << true;
        QTest::newRow("main window not loaded") << false;
    }
    void aboutBoxStaysOffTheTaskbarAndBelowWhatIsRaised() {
        QFETCH(bool, mainLoaded);
        if (mainLoaded) {
            windows().show(WindowKind::Form1);
            QTRY_VERIFY_WITH_TIMEOUT(active(windows().ref(WindowKind::Form1)), Timeout);
        }
        windows().show(WindowKind::frmAbout);
        FormBase& about = windows().ref(WindowKind::frmAbout);
        QTRY_VERIFY_WITH_TIMEOUT(active(about), Timeout);
        const quint32 id = quint32(about.winId());
        QVERIFY(x11::property(id, "_NET_WM_STATE").contains(x11::atom("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(x11::property(id, "WM_TRANSIENT_FOR").isEmpty());

        windows().show(WindowKind::Form1);
        FormBase& main = windows().ref(WindowKind::Form1);
        QTRY_VERIFY_WITH_TIMEOUT(active(main), Timeout);
        activate(main);
        QTRY_VERIFY_WITH_TIMEOUT(above(main, about), Timeout);
        QTest::qWait(200);  // and the manager keeps it there
        QVERIFY(above(main, about));
    }
};

TORVANE_X11_MAIN(TestX11)
#include "tst_x11.moc"
