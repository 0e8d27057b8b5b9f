/*
 * Drives the window registry, its exit rules and the form base through Qt Test, using fake
 * services so that ending the program becomes a counter to compare. Before each test function or
 * data row, init builds a fresh context and registers the window types; cleanup destroys it, so no
 * loaded window carries over. Tests then load, show, hide, unload or close windows by kind and
 * check what is loaded, visible or counted. Exit checks that wait for the current event to finish
 * need processEvents before their counter can be read.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "StubWindow.h"
#include "TestServices.h"
#include "app/FormBase.h"
#include "app/Twips.h"

namespace {

// A window that counts its load and unload steps and keeps state across unloads.
class Counted : public FormBase {
public:
    // Counters sit outside the widget because an unload discards the widget; a test can read
    // unloads after the window that raised it has gone.
    struct State {
        int loads = 0;
        int unloads = 0;
    };
    static constexpr WindowKind Kind = WindowKind::Form3;
    Counted(App& app, State& state) : FormBase(app, Kind), state_(state) {}
    void Form_Load() override { ++state_.loads; }
    void Form_Unload() override { ++state_.unloads; }
    // Part of the widget itself, so it survives hide and show but is 0 again in the next instance
    // loaded after an unload.
    int marker = 0;

private:
    // Held by reference, so the State must outlive each window built on it.
    State& state_;
};

// Stands in for Form1, the window the close rules treat as main. It registers without a State, so
// its count is static.
class MainStub : public FormBase {
public:
    static constexpr WindowKind Kind = WindowKind::Form1;
    explicit MainStub(App& app) : FormBase(app, Kind) {}
    void Form_Unload() override { ++unloads; }
    static inline int unloads = 0;
};

// Turns a name from a data row into its kind by scanning values from 0 up to frmAbout, so a kind
// numbered above frmAbout would not be found. An unknown name aborts the run through qFatal, which
// does not return; hence no value follows it.
WindowKind kindNamed(const QString& name) {
    for (int k = 0; k <= int(WindowKind::frmAbout); ++k)
        if (windowKindName(WindowKind(k)) == name) return WindowKind(k);
    qFatal("no window %s", qPrintable(name));
}

}  // namespace

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ctx = std::make_unique<TestContext>();
        ctx->app.windows().add<Counted>();
        ctx->app.windows().add<MainStub>();
        registerStubWindows(ctx->app.windows());
        // A static outlives the context, so without this reset the unloads of one test would count
        // in the next.
        MainStub::unloads = 0;
    }
    void cleanup() { ctx.reset(); }

    void referenceLoadsOnceAndHideKeepsState() {
        Windows& w = ctx->app.windows();
        QVERIFY(!w.isLoaded(WindowKind::Form3));
        w.get<Counted>().marker = 7;  // a property write loads the window
        QVERIFY(w.isLoaded(WindowKind::Form3));
        // Loading and showing are separate steps: get creates the window but leaves it hidden.
        QVERIFY(!w.isVisible(WindowKind::Form3));
        w.show(WindowKind::Form3);
        w.hide(WindowKind::Form3);
        w.show(WindowKind::Form3);
        // The 7 was written before two shows and a hide; reading it back, with loads still 1,
        // proves the same instance served throughout.
        QCOMPARE(w.get<Counted>().marker, 7);
        QCOMPARE(w.state<Counted>().loads, 1);
    }

    void unloadRunsUnloadAndNextReferenceLoadsAfresh() {
        Windows& w = ctx->app.windows();
        w.get<Counted>().marker = 7;
        w.unload(WindowKind::Form3);
        QVERIFY(!w.isLoaded(WindowKind::Form3));
        QCOMPARE(w.state<Counted>().unloads, 1);
        // This get loads a second instance, so marker has its initial 0 rather than 7, and the
        // count below reaches 2.
        QCOMPARE(w.get<Counted>().marker, 0);
        // The state beside the widget outlives the unload.
        QCOMPARE(w.state<Counted>().loads, 2);
        w.unload(WindowKind::Form5);  // not loaded: nothing happens
        QVERIFY(!w.isLoaded(WindowKind::Form5));
    }

    void lastUnloadEndsTheProgram() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        w.show(WindowKind::Form3);
        w.unload(WindowKind::Form3);
        // Form1 is still loaded here, so unloading Form3 must not count as the last unload.
        QCOMPARE(ctx->exit.lastUnloads, 0);
        w.unload(WindowKind::Form1);
        QCOMPARE(ctx->exit.lastUnloads, 1);
    }

    void frameCloseRules_data() {
        QTest::addColumn<int>("mainState");  // 0 visible, 1 hidden, 2 unloaded
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mainVisibleAfter");
        QTest::newRow("hidden main comes back") << 1 << int(WindowKind::Form4) << true;
        QTest::newRow("unloaded main comes back") << 2 << int(WindowKind::Form17) << true;
        QTest::newRow("visible main stays") << 0 << int(WindowKind::Form4) << true;
        QTest::newRow("about leaves hidden main alone") << 1 << int(WindowKind::frmAbout) << false;
    }
    void frameCloseRules() {
        QFETCH(int, mainState);
        QFETCH(int, kind);
        QFETCH(bool, mainVisibleAfter);
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        // State 0 needs no step, as Form1 is already showing from the line above.
        if (mainState == 1) {
            // Main is hidden only while the window that hid it is open.
            w.show(WindowKind::Form5);
            w.hide(WindowKind::Form1);
        }
        if (mainState == 2) w.unload(WindowKind::Form1);
        const auto k = static_cast<WindowKind>(kind);
        w.show(k);
        QCloseEvent close;
        // sendEvent delivers the close synchronously, so its effects can be checked at once. No
        // events are processed afterwards, so the zero exits below cover the close handling
        // itself, not the deferred check.
        QApplication::sendEvent(&w.ref(k), &close);
        QVERIFY(!w.isLoaded(k));
        QCOMPARE(w.isVisible(WindowKind::Form1), mainVisibleAfter);
        QCOMPARE(ctx->exit.immediateExits, 0);
    }

    void closingMainUnloadsItThenEnds() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        w.show(WindowKind::Form4);
        // Form4 stays loaded but hidden, which shows that a loaded window alone does not keep the
        // program running once the main window closes.
        w.hide(WindowKind::Form4);
        QCloseEvent close;
        QApplication::sendEvent(&w.ref(WindowKind::Form1), &close);
        QCOMPARE(MainStub::unloads, 1);
        // The unload has already run inside sendEvent, while the exit is counted only after
        // pending events are processed.
        QCoreApplication::processEvents();
        QCOMPARE(ctx->exit.immediateExits, 1);
    }

    void closingMainBesideTheAboutBoxKeepsTheAboutBox() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        w.show(WindowKind::frmAbout);
        QCloseEvent close;
        QApplication::sendEvent(&w.ref(WindowKind::Form1), &close);
        QCOMPARE(MainStub::unloads, 1);
        QCoreApplication::processEvents();
        QCOMPARE(ctx->exit.immediateExits, 0);
        QVERIFY(w.isVisible(WindowKind::frmAbout));
        w.show(WindowKind::Form4);  // a hidden window that would outlive the screen
        w.hide(WindowKind::Form4);
        QCloseEvent closeAbout;
        QApplication::sendEvent(&w.ref(WindowKind::frmAbout), &closeAbout);
        QCoreApplication::processEvents();
        QCOMPARE(ctx->exit.immediateExits, 1);
        // Closing the about box must not bring the main window back, unlike closing Form4 or
        // Form17 in frameCloseRules.
        QVERIFY(!w.isLoaded(WindowKind::Form1));
    }

    // Once the event at hand is done, a program with nothing left on screen
    // ends; in the middle of a hand-off it may show nothing for a moment.
    void nothingLeftOnScreenEnds_data() {
        // Each step is a verb and a window name, or a lone "wait" that lets pending events run.
        // Steps with no wait between them act as one event.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("exits");
        // Each user's action is an event of its own.
        QTest::newRow("About's OK last, a window hidden")
            << QStringList{"show frmAbout", "wait", "show Form4", "hide Form1", "wait", "return Form4", "wait",
                           "close Form1",   "wait", "unload frmAbout"}
            << 1;
        // Form4 is still up when Form1 hides, so the screen empties with the final step and the
        // exit follows once events run.
        QTest::newRow("last shown window hidden") << QStringList{"show Form4", "hide Form1", "hide Form4"} << 1;
        // Nothing is visible between the first two steps, but Form14 is up by the time events run,
        // so no exit may come.
        QTest::newRow("main hidden before the next shows")
            << QStringList{"hide Form1", "show Form14", "wait", "return Form14"} << 0;
        // The reload leaves Form1 hidden; it is the Return button that shows it again, so
        // something stays on screen at the end.
        QTest::newRow("main unloaded and loaded again hidden")
            << QStringList{"show frmSystemInfo", "unload Form1", "load Form1", "wait", "return frmSystemInfo"} << 0;
        QTest::newRow("About beside a closed main") << QStringList{"show frmAbout", "close Form1"} << 0;
    }
    void nothingLeftOnScreenEnds() {
        QFETCH(QStringList, steps);
        QFETCH(int, exits);
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        // Settles whatever the first show queued, so the steps start from a quiet event queue.
        QCoreApplication::processEvents();
        for (const QString& step : steps) {
            const QString verb = step.section(' ', 0, 0);
            // "wait" names no window, so Form1 merely fills the variable; looking up its empty
            // name would abort in kindNamed.
            const WindowKind k = verb == "wait" ? WindowKind::Form1 : kindNamed(step.section(' ', 1));
            if (verb == "show") w.show(k);
            if (verb == "hide") w.hide(k);
            if (verb == "unload") w.unload(k);
            // ref loads the window without showing it.
            if (verb == "load") w.ref(k);
            if (verb == "return") static_cast<StubWindow&>(w.ref(k)).Return->click();
            if (verb == "close") w.closedByFrame(k);
            if (verb == "wait") QCoreApplication::processEvents();
            // Checked after each step, waits included, so an exit may appear only in the final
            // processEvents below. In the first row, unloading frmAbout still gives 0 here and 1
            // there.
            QCOMPARE(ctx->exit.immediateExits, 0);
        }
        QCoreApplication::processEvents();
        QCOMPARE(ctx->exit.immediateExits, exits);
    }

    // A tooltip still up over a window just gone keeps nothing alive.
    void aTooltipIsNotOnScreen() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        // Leaves a loaded window behind, so the exit has to come from nothing being visible rather
        // than from the last unload.
        w.ref(WindowKind::Form3);  // loaded, hidden
        QWidget tip(nullptr, Qt::ToolTip);
        tip.show();
        w.hide(WindowKind::Form1);
        QCoreApplication::processEvents();
        QCOMPARE(ctx->exit.immediateExits, 1);
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("Return on a button") << "Command1" << int(Qt::Key_Return) << 0 << "Command1";
        QTest::newRow("keypad Enter on a button in a frame") << "Command2" << int(Qt::Key_Enter)
                                                             << int(Qt::KeypadModifier) << "Command2";
        // An empty last column means no button may be clicked.
        QTest::newRow("Return in a text box") << "Text1" << int(Qt::Key_Return) << 0 << "";
        QTest::newRow("Ctrl+Return on a button") << "Command1" << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                                 << "";
        QTest::newRow("Space on a button, as before") << "Command1" << int(Qt::Key_Space) << 0 << "Command1";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, clicked);
        // Built directly on the stack, outside the registry, since the key handling under test
        // needs just a form and its children.
        FormBase w(ctx->app, WindowKind::Form4);
        auto* frame = twips::make<QGroupBox>(&w, "Frame1", 0, 0, 3000, 1500);
        auto* one = twips::make<QPushButton>(&w, "Command1", "One", 0, 1600, 1200, 375);
        // Its parent is the frame, not the form, so the key must also work for a button nested one
        // level down.
        auto* two = twips::make<QPushButton>(frame, "Command2", "Two", 100, 300, 1200, 375);
        twips::make<QLineEdit>(&w, "Text1", 0, 2100, 2000, 285);
        QStringList clicks;
        for (QPushButton* b : {one, two})
            connect(b, &QPushButton::clicked, this, [&clicks, b] { clicks << b->objectName(); });
        w.show();
        QWidget* target = w.findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Comparing the whole list also catches a double press: Return on Command1 must give
        // exactly one entry.
        QCOMPARE(clicks, clicked.isEmpty() ? QStringList() : QStringList{clicked});
    }

    void showBringsBackAMinimisedWindow() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form3);
        FormBase* form = w.loaded(WindowKind::Form3);
        form->setWindowState(Qt::WindowMinimized);
        // A minimised window has not been hidden, so show must clear the minimised state as well
        // as make the window visible.
        w.show(WindowKind::Form3);
        QVERIFY(!(form->windowState() & Qt::WindowMinimized));
        QVERIFY(form->isVisible());
    }

    void stubReturnShowsMainFirst() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        w.hide(WindowKind::Form1);
        w.show(WindowKind::Form4);
        // Form1 was hidden above, so the click has to show it; Form4 is then hidden but stays
        // loaded.
        static_cast<StubWindow&>(w.ref(WindowKind::Form4)).Return->click();
        QVERIFY(w.isVisible(WindowKind::Form1));
        QVERIFY(w.isLoaded(WindowKind::Form4));
        QVERIFY(!w.isVisible(WindowKind::Form4));
    }

    void twipsConversion_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        // At 15 twips to a pixel, 945 is exactly 63. The next rows pin rounding to the nearest
        // pixel: 333.33 gives 333, 317.67 gives 318 and -6.73 gives -7, where truncation would
        // give 317 and -6.
        QTest::newRow("945") << 945.0 << 63;
        QTest::newRow("5000") << 5000.0 << 333;
        QTest::newRow("4765") << 4765.0 << 318;
        QTest::newRow("-101") << -101.0 << -7;
        QTest::newRow("0") << 0.0 << 0;
    }
    void twipsConversion() {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(twips::toPixels(twips), pixels);
    }

    void outerSizeAndPlace() {
        FormBase& f = ctx->app.windows().ref(WindowKind::Form1);
        f.setClientTwips(945, 1275, 7965, 6795);
        f.setHeight(5000);
        // Sizes read back from whole pixels: 5000 twips becomes 333 pixels, and 333 * 15 is 4995.
        QCOMPARE(f.Height(), 4995.0);  // 333 pixels
        QCOMPARE(f.width(), 531);
        f.setWidth(3975);
        f.setLeft(4012.5);
        QCOMPARE(f.Width(), 3975.0);
        // 4012.5 / 15 is 267.5, which rounds up to 268. Converting back would give 4020, so Left
        // must keep the value it was given.
        QCOMPARE(f.frameGeometry().x(), 268);
        QCOMPARE(f.Left(), 4012.5);  // reads back as set
        f.move(100, 50);
        // A move made through Qt replaces the remembered value: 100 * 15 is 1500.
        QCOMPARE(f.Left(), 1500.0);
    }

    // Where a window manager frames the windows, an asked outer size waits
    // for the frame it reports for the window as now shown, and follows that
    // frame until the window is hidden; a zero frame from it is no frame.
    void outerSizeWaitsForTheReportedFrame() {
        ctx->app.setWindowManager(std::make_unique<FakeWindowManager>());
        // The app owns the fake once it is set, so the test fetches it back by reference; the cast
        // holds because that type was just installed.
        auto& manager = static_cast<FakeWindowManager&>(ctx->app.windowManager());
        Windows& w = ctx->app.windows();
        FormBase& f = w.ref(WindowKind::Form1);
        f.setClientTwips(945, 1275, 7965, 6795);
        f.setHeight(5000);  // 333 pixels
        w.show(WindowKind::Form1);
        QCOMPARE(f.height(), 333);  // nothing known of a frame yet
        manager.report(f, {});
        QCOMPARE(f.height(), 333);
        manager.report(f, {1, 20, 1, 5});
        // The frame takes 20 + 5 pixels of height, so the client area shrinks to 333 - 25 = 308
        // while the outer height still reads 4995.
        QCOMPARE(f.height(), 308);
        QCOMPARE(f.Height(), 4995.0);
        manager.report(f, {2, 30, 2, 4});  // a new theme
        QCOMPARE(f.height(), 299);

        // Hidden, sized and shown again: the last frame is the guess until
        // the manager frames the window again; it first lets go of it.
        for (const QSize outer : {QSize(3975, 4020), QSize(3975, 2235)}) {
            // f stays valid throughout because Form1 is hidden, never unloaded.
            w.hide(WindowKind::Form1);
            f.setWidth(outer.width());
            f.setHeight(outer.height());
            QCOMPARE(QSizeF(f.Width(), f.Height()), QSizeF(outer));
            // The guess is the last frame, 4 wide and 34 high. For 3975 by 4020 twips, 265 by 268
            // pixels outside, that leaves 261 by 234.
            QCOMPARE(f.size(), QSize(265 - 4, outer.height() / 15 - 34));
            w.show(WindowKind::Form1);
            manager.report(f, {});
            QCOMPARE(f.size(), QSize(265 - 4, outer.height() / 15 - 34));
            manager.report(f, {1, 20, 1, 5});
            // The real frame, 2 wide and 25 high, replaces the guess: the first size becomes 263
            // by 243, the second 263 by 124.
            QCOMPARE(f.size(), QSize(265 - 2, outer.height() / 15 - 25));
            QCOMPARE(QSizeF(f.Width(), f.Height()), QSizeF(outer));
            // Puts the larger frame back as the last one known, so the second round starts from
            // the same guess of 4 and 34.
            manager.report(f, {2, 30, 2, 4});
        }

        // Once met and hidden, the asked size no longer holds the window.
        w.hide(WindowKind::Form1);
        f.resize(300, 200);
        w.show(WindowKind::Form1);
        manager.report(f, {1, 20, 1, 5});
        // Were the last asked size still in force, this report would bring the client area to 263
        // by 124.
        QCOMPARE(f.size(), QSize(300, 200));
    }

private:
    std::unique_ptr<TestContext> ctx;
};

// Supplies main with a QApplication, which the widgets need. The moc include below is required
// because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
