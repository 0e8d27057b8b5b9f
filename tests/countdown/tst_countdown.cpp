/*
 * Exercises the countdown window with a clock and platform that are test doubles: its layout, its
 * text lines, its popup menu and what that menu does to the main window. init gives each row of a
 * test a new TestContext, and open() then brings the windows into the state the main window's
 * opener leaves. A text test sets the clock first, lets the timer tick or raises its timeout by
 * hand, and then reads the labels. Tests that need a scripted clock or the real main window build
 * an App or context of their own.
 */
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "ControlTable.h"
#include "StubWindow.h"
#include "TestServices.h"
#include "countdown/Register.h"
#include "countdown/frmMillen.h"
#include "main_window/Register.h"

namespace {

// A clock whose every reading is the next of a list; the last one repeats.
class SteppingClock : public Clock {
public:
    // Hands out the reading at next and steps forward until the last index, so with three times a
    // fourth call gets the third again.
    QDateTime now() const override {
        const QDateTime t = times.at(next);
        if (next + 1 < times.size()) ++next;
        return t;
    }
    // Must hold at least one time before the first now(), since reading index 0 of an empty list
    // is out of range.
    QList<QDateTime> times;
    mutable int next = 0;
};

// Notes whether a window was resized while it was on screen.
class ResizeWatch : public QObject {
public:
    int resizes = 0;
    int whileShown = 0;

protected:
    // Runs before the window handles the event and passes everything on by returning false, so
    // watching does not change how the window behaves.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            ++resizes;
            // The cast relies on the filter being installed on widgets only. An event that arrives
            // while the window is hidden raises resizes alone.
            if (static_cast<QWidget*>(o)->isVisible()) ++whileShown;
        }
        return false;
    }
};

// The program's own main window beside the countdown.
struct RealMainContext : TestContext {
    // The base class has built app by the time this body runs, so windows can be registered here.
    // The stubs come last, after both real windows.
    RealMainContext() {
        main_window::registerWindows(app.windows());
        countdown::registerWindows(app.windows());
        registerStubWindows(app.windows());
    }
};

}  // namespace

class TestCountdown : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The date line follows the default locale, so it is fixed here to make texts such as
        // "4/13/99" independent of the machine's settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ctx = std::make_unique<TestContext>();
        countdown::registerWindows(ctx->app.windows());
        registerStubWindows(ctx->app.windows());
    }
    void cleanup() {
        // The context goes while the test's locale still holds. Resetting the locale afterwards
        // keeps the German one of a dateLine row from outlasting that row.
        ctx.reset();
        QLocale::setDefault(QLocale::c());
    }

    // The controls as the window is created, before its Load and first tick.
    void layout_data() {
        controls::addColumns();
        // Has to be added after the shared columns, because row() fills those first and the
        // trailing value goes into the next column.
        QTest::addColumn<bool>("grey");
        const char* const font = "MS Sans Serif 8.25";
        controls::row("Label4", "Today is -", {120, 120, 855, 255}, font, -1) << false;
        controls::row("Label1", "Label1", {960, 120, 2175, 255}, font, -1) << true;
        controls::row("Label5", "That's ", {120, 480, 615, 255}, font, -1) << false;
        controls::row("Label6", "Label6", {960, 480, 1215, 255}, font, -1) << true;
        controls::row("Label8", "Label8", {120, 840, 3015, 255}, font, -1) << true;
        controls::row("Label2", "Until the year 2000!", {240, 1200, 1935, 255}, font, -1) << false;
        controls::row("Command1", "Return", {1440, 1680, 1215, 375}, font, -1) << false;
    }
    void layout() {
        QFETCH(bool, grey);
        frmMillen f(ctx->app);
        auto* label = qobject_cast<QLabel*>(controls::check(&f));
        // Command1 is no QLabel, so its row ends here with the shared check done; the rest
        // concerns labels.
        if (!label) return;
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        // A label without colours of its own shows the window's.
        const QPalette& window = f.palette();
        // A plain label is expected in the form's Button and ButtonText colours, while a grey one
        // has 192, 192, 192 behind black whatever the form's palette says.
        const QColor back = grey ? QColor(192, 192, 192) : window.color(QPalette::Button);
        const QColor text = grey ? QColor(Qt::black) : window.color(QPalette::ButtonText);
        QCOMPARE(label->palette().color(QPalette::Window), back);
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
        // A label paints its Window colour only when it fills its own background, so the palette
        // alone would not make the grey visible.
        if (grey) QVERIFY(label->autoFillBackground());
    }

    // Seconds are taken from 60, minutes from 59 and hours from 23. For 10:22:33 that gives 23 -
    // 10 = 13, 59 - 22 = 37 and 60 - 33 = 27, and a full minute therefore reads 60 seconds, not 0.
    // Each number has a leading blank, hence the double blanks, and each unit turns singular on
    // its own at 1.
    void timeLine_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("line");
        QTest::newRow("10:22:33") << QTime(10, 22, 33) << " 13 hours,  37 minutes and  27 seconds";
        QTest::newRow("last second of the day") << QTime(23, 59, 59) << " 0 hours,  0 minutes and  1 second";
        QTest::newRow("midnight") << QTime(0, 0, 0) << " 23 hours,  59 minutes and  60 seconds";
        QTest::newRow("all singular") << QTime(22, 58, 59) << " 1 hour,  1 minute and  1 second";
        QTest::newRow("full minute") << QTime(14, 30, 0) << " 9 hours,  29 minutes and  60 seconds";
        QTest::newRow("afternoon, 24-hour clock") << QTime(13, 5, 7) << " 10 hours,  54 minutes and  53 seconds";
    }
    void timeLine() {
        QFETCH(QTime, time);
        QFETCH(QString, line);
        // The clock is set before the window opens, because tick() waits just for the first text
        // and that must already belong to this time.
        ctx->clock.current = QDateTime(QDate(1999, 4, 13), time);
        frmMillen& f = open();
        tick(f);
        QCOMPARE(f.Label8->text(), line);
    }

    // The count runs to 31 December 1999 and is negative after it. From 13 April, 17 days remain
    // in April and 245 in May to December, 262 together. A minus sign takes the place of the
    // leading blank. Only 1 gives "day, ", whose trailing blank keeps the text as long as " 0
    // days,"; -1 stays plural.
    void daysLine_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("line");
        QTest::newRow("13 April 1999") << QDate(1999, 4, 13) << " 262 days,";
        QTest::newRow("30 December 1999") << QDate(1999, 12, 30) << " 1 day, ";
        QTest::newRow("31 December 1999") << QDate(1999, 12, 31) << " 0 days,";
        QTest::newRow("1 January 2000") << QDate(2000, 1, 1) << "-1 days,";
        QTest::newRow("2 January 2000") << QDate(2000, 1, 2) << "-2 days,";
        QTest::newRow("2 January 1999") << QDate(1999, 1, 2) << " 363 days,";
        // This result and the next two lie outside -32768 to 32767 and are expected in full, so
        // the count must not be squeezed into a 16-bit integer.
        QTest::newRow("last day in 16 bits") << QDate(2089, 9, 18) << "-32769 days,";
        QTest::newRow("after 16 bits") << QDate(2100, 1, 1) << "-36526 days,";
        QTest::newRow("before 16 bits") << QDate(1900, 1, 1) << " 36523 days,";
    }
    void daysLine() {
        QFETCH(QDate, date);
        QFETCH(QString, line);
        ctx->clock.current = QDateTime(date, QTime(10, 22, 33));
        frmMillen& f = open();
        tick(f);
        QCOMPARE(f.Label6->text(), line);
    }

    // The weekday stays English while the date takes the locale's short form, so 13 April 1999
    // reads "Tuesday 4/13/99" or "Tuesday 13.04.99".
    void dateLine_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("line");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("Tuesday, M/d/yy") << us << QDate(1999, 4, 13) << "Tuesday 4/13/99";
        QTest::newRow("Sunday") << us << QDate(1999, 4, 11) << "Sunday 4/11/99";
        QTest::newRow("Saturday") << us << QDate(1999, 4, 17) << "Saturday 4/17/99";
        QTest::newRow("English weekday, German date") << german << QDate(1999, 4, 13) << "Tuesday 13.04.99";
    }
    // Form Load writes the date line at once.
    void dateLine() {
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        QFETCH(QString, line);
        // Replaces the locale set by init, and must come before open() because the line is
        // formatted during the load.
        QLocale::setDefault(locale);
        ctx->clock.current = QDateTime(date, QTime(10, 22, 33));
        frmMillen& f = open();
        QCOMPARE(f.Label1->text(), line);
    }

    // The two lines come from one reading, so just before midnight they
    // agree even when the next reading falls on the following day.
    void midnightTickIsOneInstant() {
        SteppingClock clock;
        // The load takes the first reading and the tick the second. The third is a trap: a tick
        // that read the clock again for the days line would get 31 December and show " 0 days,"
        // instead of " 1 day, ".
        clock.times = {QDateTime(QDate(1999, 12, 29), QTime(12, 0)),
                       QDateTime(QDate(1999, 12, 30), QTime(23, 59, 59, 990)),
                       QDateTime(QDate(1999, 12, 31), QTime(0, 0, 0, 10))};
        // Shares the context's other services but has its own clock, which is declared first so
        // that it outlives the App.
        App app(ctx->platform, ctx->boxes, clock, ctx->exit);
        countdown::registerWindows(app.windows());
        auto& f = app.windows().get<frmMillen>();
        // A tick of its own would use up a reading and shift the list, so the timer is stopped and
        // its timeout raised by hand.
        f.Timer1->stop();
        // QTimer::timeout is a private signal that outside code cannot emit, so it goes through
        // the meta-object. The direct connection runs the handler before the next line.
        QMetaObject::invokeMethod(f.Timer1, "timeout", Qt::DirectConnection);
        QCOMPARE(f.Label8->text(), QStringLiteral(" 0 hours,  0 minutes and  1 second"));
        QCOMPARE(f.Label6->text(), QStringLiteral(" 1 day, "));
        QCOMPARE(f.Label1->text(), QStringLiteral("Thursday 12/30/99"));
    }

    // The lines follow the clock across midnight at the first tick of the
    // new day, and every tick writes all three, whatever they show.
    void acrossMidnight() {
        ctx->clock.current = QDateTime(QDate(1999, 12, 30), QTime(23, 59, 59, 900));
        frmMillen& f = open();
        f.Timer1->stop();
        // Milliseconds are dropped: 23:59:59.900 and 23:59:59.950 both leave 1 second, and
        // 00:00:00.100 reads the same as 00:00:00.
        const struct {
            QDateTime now;
            const char *date, *days, *time;
        } ticks[] = {
            {QDateTime(QDate(1999, 12, 30), QTime(23, 59, 59, 900)), "Thursday 12/30/99", " 1 day, ",
             " 0 hours,  0 minutes and  1 second"},
            {QDateTime(QDate(1999, 12, 31), QTime(0, 0)), "Friday 12/31/99", " 0 days,",
             " 23 hours,  59 minutes and  60 seconds"},
            {QDateTime(QDate(1999, 12, 31), QTime(0, 0, 0, 100)), "Friday 12/31/99", " 0 days,",
             " 23 hours,  59 minutes and  60 seconds"},
            {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 950)), "Friday 12/31/99", " 0 days,",
             " 0 hours,  0 minutes and  1 second"},
            {QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0, 50)), "Saturday 1/1/00", "-1 days,",
             " 23 hours,  59 minutes and  60 seconds"},
        };
        for (const auto& t : ticks) {
            ctx->clock.current = t.now;
            // The second and third ticks expect equal texts, so without this overwriting a tick
            // that skipped unchanged lines would pass unnoticed.
            for (QLabel* label : {f.Label1, f.Label6, f.Label8}) label->setText(QStringLiteral("overwritten"));
            QMetaObject::invokeMethod(f.Timer1, "timeout", Qt::DirectConnection);
            QCOMPARE(f.Label1->text(), QString::fromLatin1(t.date));
            QCOMPARE(f.Label6->text(), QString::fromLatin1(t.days));
            QCOMPARE(f.Label8->text(), QString::fromLatin1(t.time));
        }
    }

    // Created with the captions of the layout; the 100 ms timer fills the
    // lines, and keeps doing so while the window is hidden.
    void timerRunsWhileHidden() {
        Windows& w = ctx->app.windows();
        w.show(WindowKind::frmMillen);
        auto& f = w.get<frmMillen>();
        // The event loop has not run since the show, so no tick can have replaced the captions
        // yet.
        QCOMPARE(f.Label6->text(), QStringLiteral("Label6"));
        QCOMPARE(f.Label8->text(), QStringLiteral("Label8"));
        QCOMPARE(f.Timer1->interval(), 100);
        QTRY_COMPARE_WITH_TIMEOUT(f.Label6->text(), QStringLiteral(" 262 days,"), 1000);

        // Return brings up the main window, which this test has not shown before, and hides the
        // countdown without unloading it.
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(w.isVisible(WindowKind::Form1));
        ctx->clock.current = QDateTime(QDate(1999, 12, 30), QTime(22, 58, 59));
        // The limit leaves room for ten intervals. Once this line has changed, the other two are
        // read without waiting, as one tick writes all three.
        QTRY_COMPARE_WITH_TIMEOUT(f.Label8->text(), QStringLiteral(" 1 hour,  1 minute and  1 second"), 1000);
        QCOMPARE(f.Label6->text(), QStringLiteral(" 1 day, "));
        QCOMPARE(f.Label1->text(), QStringLiteral("Thursday 12/30/99"));

        w.show(WindowKind::frmMillen);
        // The same object with the text of its last tick shows that the window was kept, not built
        // again.
        QCOMPARE(&w.get<frmMillen>(), &f);
        QCOMPARE(f.Label8->text(), QStringLiteral(" 1 hour,  1 minute and  1 second"));
    }

    // A right press opens the menu on the bare surface only; a press on one of the seven controls
    // must not have that effect on the form behind it.
    void rightPress_data() {
        QTest::addColumn<QString>("target");  // empty: the bare surface
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("menu");
        QTest::newRow("surface, right") << QString() << int(Qt::RightButton) << true;
        QTest::newRow("surface, left") << QString() << int(Qt::LeftButton) << false;
        QTest::newRow("surface, middle") << QString() << int(Qt::MiddleButton) << false;
        for (const char* name : {"Label1", "Label2", "Label4", "Label5", "Label6", "Label8", "Command1"})
            QTest::newRow(name) << QString::fromLatin1(name) << int(Qt::RightButton) << false;
    }
    void rightPress() {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(bool, menu);
        frmMillen& f = open();
        QWidget* w = target.isEmpty() ? &f : f.findChild<QWidget*>(target);
        QVERIFY(w);
        // Both points are relative to the target. On the form, (3, 3) lies outside the controls,
        // the first of which starts 120 twips from the left and top.
        QTest::mousePress(w, Qt::MouseButton(button), {}, target.isEmpty() ? QPoint(3, 3) : QPoint(2, 2));
        QCOMPARE(f.mnuFile->isVisible(), menu);
        f.mnuFile->hide();
    }

    void menuButtons_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("chosen");
        for (const char* item : {"mnuFileTop", "mnuSize", "mnuFileExit"}) {
            const QString name = QString::fromLatin1(item);
            QTest::newRow(qPrintable(name + ", left")) << name << int(Qt::LeftButton) << true;
            QTest::newRow(qPrintable(name + ", right")) << name << int(Qt::RightButton) << false;
            QTest::newRow(qPrintable(name + ", middle")) << name << int(Qt::MiddleButton) << false;
        }
    }
    // Items are chosen with the left button; another button leaves the menu
    // open and changes nothing.
    void menuButtons() {
        QFETCH(QString, item);
        QFETCH(int, button);
        QFETCH(bool, chosen);
        frmMillen& f = open();
        QTest::mousePress(&f, Qt::RightButton, {}, QPoint(3, 3));
        // Choosing mnuFileExit unloads the window, so the menu is held by a pointer that turns
        // null when its object is destroyed instead of dangling.
        QPointer<QMenu> menu = f.mnuFile;
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* action = menu->findChild<QAction*>(item);
        QVERIFY(action);
        QSignalSpy triggered(menu.data(), &QMenu::triggered);
        QTest::mouseClick(menu, Qt::MouseButton(button), {}, menu->actionGeometry(action).center());
        QCOMPARE(triggered.size(), chosen ? 1 : 0);
        QCOMPARE(ctx->exit.immediateExits, chosen && item == QLatin1String("mnuFileExit") ? 1 : 0);
        if (!chosen) {
            QVERIFY(menu->isVisible());
            QVERIFY(!f.mnuSize->isChecked());
            menu->hide();
        }
    }

    void iconHasBothSizes() {
        QList<QSize> sizes = open().windowIcon().availableSizes();
        // availableSizes promises no order, so the sizes are sorted by width before the
        // comparison.
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    }

    void menuItems() {
        frmMillen& f = open();
        QStringList items;
        for (QAction* a : f.mnuFile->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items, (QStringList{"&Always on top", "-", "&Show Large", "-", "E&xit"}));
        QCOMPARE(f.mnuFile->title(), QStringLiteral("&File"));
        QVERIFY(!f.mnuSize->isChecked());
        QVERIFY(!f.mnuFileTop->isCheckable());
    }

    // Each use hides the main window, gives it the other size, centres it on
    // the screen and shows it; the countdown stays beside it.
    void showLarge() {
        frmMillen& f = open();
        // A fixed screen of 12000 by 9000 twips keeps the expected place independent of the real
        // display.
        f.screenTwips = [] { return QSizeF(12000, 9000); };
        FormBase& main = ctx->app.windows().ref(WindowKind::Form1);
        // The item toggles between the heights 4020 and 2235. Left is (12000 - 3975) / 2 = 4012.5,
        // and top is (9000 - 4020) / 2 = 2490 or (9000 - 2235) / 2 = 3382.5. The third use repeats
        // the first.
        const struct {
            bool checked;
            double height, left, top;
        } uses[] = {{true, 4020, 4012.5, 2490}, {false, 2235, 4012.5, 3382.5}, {true, 4020, 4012.5, 2490}};
        for (const auto& use : uses) {
            f.mnuSize->trigger();
            QCOMPARE(f.mnuSize->isChecked(), use.checked);
            QCOMPARE(main.Width(), 3975.0);
            QCOMPARE(main.Height(), use.height);
            // The stub's place may differ by up to 7.5 twips, whereas showLargeWithTheMainWindow
            // expects the real window to report the exact value.
            QVERIFY2(qAbs(main.Left() - use.left) <= 7.5, qPrintable(QString::number(main.Left())));
            QVERIFY2(qAbs(main.Top() - use.top) <= 7.5, qPrintable(QString::number(main.Top())));
            QVERIFY(main.isVisible());
            QVERIFY(f.isVisible());
        }
    }

    // The real main window is hidden while it gets its size, and its place
    // reads back as set, half twips included.
    void showLargeWithTheMainWindow() {
        RealMainContext real;
        Windows& w = real.app.windows();
        frmMillen& f = open(w);
        f.screenTwips = [] { return QSizeF(12000, 9000); };
        FormBase& main = w.ref(WindowKind::Form1);
        ResizeWatch watch;
        // Installed after open() has shown and hidden the window, so the resizing of that first
        // show is not counted.
        main.installEventFilter(&watch);
        for (const auto& [height, top] : {std::pair{4020.0, 2490.0}, {2235.0, 3382.5}, {4020.0, 2490.0}}) {
            f.mnuSize->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(QSizeF(main.Width(), main.Height()), QSizeF(3975, height));
            QCOMPARE(main.Left(), 4012.5);
            QCOMPARE(main.Top(), top);
            QVERIFY(main.isVisible());
        }
        // Shows that the filter saw the resizing; a filter that got no events would leave
        // whileShown at 0 as well.
        QVERIFY(watch.resizes >= 3);
        QCOMPARE(watch.whileShown, 0);
    }

    // "E&xit" runs no unload step of the main window.
    void exitLeavesCtrlAltDelOff() {
        RealMainContext real;
        Windows& w = real.app.windows();
        w.show(WindowKind::Form1);
        auto* off = w.ref(WindowKind::Form1).findChild<QAbstractButton*>(QStringLiteral("Option2"));
        QVERIFY(off);
        off->click();
        QVERIFY(real.platform.screenSaverRunning);
        open(w).mnuFileExit->trigger();
        QCOMPARE(real.exit.immediateExits, 1);
        QVERIFY(real.platform.screenSaverRunning);
        // The one call is that of the click on Option2, so the exit added none and the switch
        // stays as it was set.
        QCOMPARE(real.platform.count("SystemParametersInfoA"), 1);
        QVERIFY(w.isLoaded(WindowKind::Form1));
    }

    void centredPlace_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<QPointF>("place");
        QTest::newRow("large") << 4020.0 << QPointF(4012.5, 2490);
        QTest::newRow("small") << 2235.0 << QPointF(4012.5, 3382.5);
    }
    // Half twips are passed on, not rounded.
    void centredPlace() {
        QFETCH(double, height);
        QFETCH(QPointF, place);
        QCOMPARE(frmMillen::centredPlace(QSizeF(12000, 9000), 3975, height), place);
    }

    // The check mark lives as long as the countdown stays loaded.
    void checkMarkLifetime() {
        Windows& w = ctx->app.windows();
        frmMillen& f = open();
        f.mnuSize->trigger();
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        w.show(WindowKind::frmMillen);
        QVERIFY(w.get<frmMillen>().mnuSize->isChecked());

        // Closing by the frame unloads the window, so f must not be used from here on; the check
        // below fetches the new one.
        w.closedByFrame(WindowKind::frmMillen);
        QVERIFY(!w.isLoaded(WindowKind::frmMillen));
        w.show(WindowKind::frmMillen);
        QVERIFY(!w.get<frmMillen>().mnuSize->isChecked());
    }

    void alwaysOnTopDoesNothing() {
        frmMillen& f = open();
        FormBase& main = ctx->app.windows().ref(WindowKind::Form1);
        const QRect before = main.frameGeometry();
        const Qt::WindowFlags flags = f.windowFlags();
        // An odd number of uses, so that a flag flipped by each of them would end up changed.
        for (int i = 0; i < 3; ++i) f.mnuFileTop->trigger();
        QVERIFY(!f.mnuFileTop->isChecked());
        QCOMPARE(f.windowFlags(), flags);
        QCOMPARE(main.frameGeometry(), before);
        QVERIFY(!main.isVisible());
        QVERIFY(f.isVisible());
        QCOMPARE(ctx->exit.immediateExits, 0);
    }

    void exit_data() {
        QTest::addColumn<bool>("mainHidden");
        QTest::newRow("main hidden") << true;
        QTest::newRow("main visible after Show Large") << false;
    }
    void exit() {
        QFETCH(bool, mainHidden);
        Windows& w = ctx->app.windows();
        frmMillen& f = open();
        w.show(WindowKind::Form2);
        w.hide(WindowKind::Form2);
        // Show Large is what brings the hidden main window back on screen before the exit.
        if (!mainHidden) f.mnuSize->trigger();
        f.mnuFileExit->trigger();
        // The window behind f is unloaded by now, so its state is asked of the window list
        // instead.
        QVERIFY(!w.isLoaded(WindowKind::frmMillen));
        QCOMPARE(ctx->exit.immediateExits, 1);
        QVERIFY(w.isLoaded(WindowKind::Form1));
        QCOMPARE(w.isVisible(WindowKind::Form1), !mainHidden);
    }

private:
    // As the main window's opener leaves things: the countdown shown, main hidden.
    frmMillen& open() { return open(ctx->app.windows()); }
    static frmMillen& open(Windows& w) {
        // The main window is hidden last, so a window stays visible throughout the hand-over.
        w.show(WindowKind::Form1);
        w.show(WindowKind::frmMillen);
        w.hide(WindowKind::Form1);
        return w.get<frmMillen>();
    }
    // Waits for the first tick after the window was created, which replaces the layout's caption.
    // On a window that has ticked already it returns at once, so a later tick needs a wait of its
    // own.
    static void tick(frmMillen& f) { QTRY_VERIFY_WITH_TIMEOUT(f.Label8->text() != QLatin1String("Label8"), 1000); }

    std::unique_ptr<TestContext> ctx;
};

QTEST_MAIN(TestCountdown)
#include "tst_countdown.moc"
