/*
 * Drives the main window as a user would and checks what it shows, which windows it opens and
 * which system calls it makes. Input is written as short text steps; run() turns a step into a
 * click or a triggered action, and the results are read from the panels, the status line, the
 * recorded message boxes and the fake platform's calls. An application-wide event filter notes the
 * main window's state whenever a stub window is shown. init puts a new main window on screen, and
 * its pointer must be fetched again after a step that unloads it.
 */
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "StubWindow.h"
#include "TestServices.h"
#include "app/Fonts.h"
#include "app/Twips.h"
#include "main_window/Form1.h"
#include "main_window/Form11.h"
#include "main_window/PictureContainer.h"
#include "main_window/Register.h"
#include "main_window/StatusBar.h"
#include "main_window/TabControl.h"
#include "main_window/ToolBar.h"
#include "Program.h"

using platform::HKEY_LOCAL_MACHINE;

namespace {

// Holds the value PATH, which names the tool directly. startSysInfo expects this key to be asked
// first.
const QString MsInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
// Holds the value MSINFO, a folder to which the tool's file name is added. It is asked only when
// PATH is missing.
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
// The one message for a tool that was not started, whatever the reason: no value, a wrong type, an
// absent file or a value that fills the buffer.
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Turns the recorded standard strings into a QStringList, so that QCOMPARE can compare a call in
// one go and print both lists when they differ.
QStringList args(const FakeCall& c) {
    QStringList out;
    for (const auto& a : c.args) out << QString::fromStdString(a);
    return out;
}

// "*" in the expected list matches any argument.
bool argsMatch(const QStringList& actual, const QStringList& expected) {
    // A wildcard stands for exactly one argument, so lists of different length never match, even
    // if the expected one holds nothing but "*".
    if (actual.size() != expected.size()) return false;
    for (int i = 0; i < actual.size(); ++i)
        if (expected[i] != u"*" && expected[i] != actual[i]) return false;
    return true;
}

// Which option panels, hide buttons and side panels have their Visible set.
QString panels(const Form1& f) {
    // Builds one text such as "Frame1 Command10 CAD", with the names in the fixed order of the two
    // lists below, so a test compares the state of the whole window in a single step. An empty
    // text means that none of these panels is shown.
    QStringList out;
    // isHidden reads the widget's own flag, whereas isVisible is also false when a parent is
    // hidden. That lets the tests ask for the panels while the main window itself is off screen.
    for (QWidget* w : {static_cast<QWidget*>(f.Frame1), static_cast<QWidget*>(f.Frame2),
                       static_cast<QWidget*>(f.Frame3), static_cast<QWidget*>(f.Command10),
                       static_cast<QWidget*>(f.Command35), static_cast<QWidget*>(f.Command42)})
        if (!w->isHidden()) out << w->objectName();
    // A side panel has no container of its own; it is a set of controls that are shown and hidden
    // together. A control added to one of them in the program belongs in its list here too.
    const std::pair<const char*, QList<QWidget*>> sidePanels[] = {
        {"CAD", {f.Option2, f.Option3, f.Command9}},
        {"DRV", {f.Command13, f.Command14, f.Command15}},
        {"LOGO", {static_cast<QWidget*>(f.SSTab2), f.Command6}},
        {"SMF", {f.Command20, f.Command21, f.Command22, f.Command23, f.Command24, f.Command25, f.Command26,
                 f.Command27, f.Command28, f.Command30}},
    };
    for (const auto& [name, members] : sidePanels) {
        // Counting instead of testing one member catches a panel that was switched incompletely.
        // With Option2 shown but Option3 and Command9 hidden the result is "CAD(partly)", which
        // matches no expected text.
        const auto shown = std::count_if(members.begin(), members.end(), [](QWidget* w) { return !w->isHidden(); });
        if (shown == members.size())
            out << QString::fromLatin1(name);
        else if (shown > 0)
            out << QString::fromLatin1(name) + QStringLiteral("(partly)");
    }
    return out.join(u' ');
}

// Pixels of a rendering that are not the background colour.
QList<QPoint> drawnPixels(const QImage& image, QColor background, const QRect& within) {
    // Goes row by row through the given rectangle, both edges included, because QRect's bottom()
    // and right() are the last pixels inside it. The rectangle must lie within the image. Colours
    // are compared exactly, so smoothed edges of letters count as drawn.
    QList<QPoint> out;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != background) out << QPoint(x, y);
    return out;
}

// Whether some column in [fromX, toX] holds one colour from top to bottom.
bool hasVerticalLine(const QImage& image, int fromX, int toX, int top, int bottom, QColor colour) {
    // Columns beyond the image's width are left out, so toX may exceed it, but top and bottom must
    // lie inside the image. With bottom above top there is nothing to compare and the first column
    // counts as whole.
    for (int x = fromX; x <= toX && x < image.width(); ++x) {
        bool whole = true;
        for (int y = top; y <= bottom && whole; ++y) whole = image.pixelColor(x, y) == colour;
        if (whole) return true;
    }
    return false;
}

// What was true at the instant another window appeared. Reading the main window after the step
// would miss this, since by then it may be hidden, unloaded or carrying a different status text.
struct Sighting {
    QString window;
    QString main;  // "visible", "hidden" or "unloaded"
    // Empty both when the line was empty and when no main window was loaded; main tells the two
    // apart.
    QString status;
};

}  // namespace

// Qt Test calls init and cleanup around each data row, so a row starts with its own context and
// main window. The helpers above the slots are plain members and are not run as tests.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> ctx;
    // Filled by eventFilter in the order in which windows appear, and emptied at the end of init.
    QVector<Sighting> sightings;

    Windows& windows() { return ctx->app.windows(); }
    // Null when the main window is not loaded. The cast is sound because init registers the real
    // Form1 for this kind. Several openers unload or recreate the window, so the result should not
    // be kept across a step.
    Form1* main() { return static_cast<Form1*>(windows().loaded(WindowKind::Form1)); }
    FakePlatform& platform() { return ctx->platform; }

    QString mainState() {
        // Asks for the window first, as there may be none; isVisible then separates a window on
        // screen from one that is loaded but hidden.
        Form1* f = main();
        return !f ? QStringLiteral("unloaded") : f->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden");
    }

    QToolButton* toolButton(const QString& caption) {
        // Compares the whole caption with its case, and returns null when no button bears it,
        // which makes the step in run() fail.
        for (QToolButton* b : main()->Toolbar1->findChildren<QToolButton*>())
            if (b->text() == caption) return b;
        return nullptr;
    }

    QAction* menuItem(const QString& key) {
        // Looks through the drop-down menus inside the toolbar for the action whose data holds the
        // key. The visible text plays no part, so "key:cad" finds the item labelled
        // "CTRL+ALT+DEL".
        for (QMenu* m : main()->Toolbar1->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (a->data().toString() == key) return a;
        return nullptr;
    }

    // Runs one user step: "click:Command8", "tb:System" (a toolbar face),
    // "key:cad" (a drop-down item), "popup:mnuSysItem" (a popup item).
    bool run(const QString& step) {
        // The text before the first colon selects the kind of step and the rest is the name, so
        // "click:Command8" gives "click" and "Command8". A name may contain blanks, as in "tb:Tips
        // and Tricks".
        const QString what = step.section(u':', 0, 0);
        const QString name = step.section(u':', 1);
        if (what == u"click") {
            auto* b = main()->findChild<QAbstractButton*>(name);
            // A synthetic click would also be delivered to a hidden button. Refusing it keeps a
            // test from taking a path that the user could not take, and the warning names the
            // button that was missing.
            if (!b || !b->isVisible()) {
                qWarning() << "not clickable:" << name;
                return false;
            }
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (what == u"tb") {
            QToolButton* b = toolButton(name);
            if (!b) return false;
            // Presses the face of the button; its drop-down menu stays closed, as the items have
            // steps of their own.
            b->click();
        } else if (what == u"key") {
            QAction* a = menuItem(name);
            if (!a) return false;
            // Triggers the action without opening its menu, so no popup is left on screen to take
            // the next click.
            a->trigger();
        } else if (what == u"popup") {
            // Fetching Form11 loads it if necessary, so the popup's items can be used without a
            // right click beforehand. A test that checks whether Form11 is loaded must therefore
            // not use this kind of step first.
            auto* a = windows().get<Form11>().findChild<QAction*>(name);
            if (!a) return false;
            a->trigger();
        } else {
            // An unknown prefix counts as a failed step, so a typing error in a table does not
            // pass as a step that did nothing.
            return false;
        }
        return true;
    }

    bool runAll(const QStringList& steps) {
        // Stops at the first step that fails, because the following ones would act on a state the
        // test did not intend. An empty list succeeds.
        for (const QString& s : steps)
            if (!run(s)) return false;
        return true;
    }

    QString lastBoxText() { return ctx->boxes.boxes.isEmpty() ? QString() : ctx->boxes.boxes.last().text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sits on the application and so sees an event before its receiver does. The
        // main window's state is therefore taken while the opener is still at work. The cast picks
        // out stub windows, so the main window's own show is not recorded.
        if (event->type() == QEvent::Show)
            if (auto* stub = dynamic_cast<StubWindow*>(watched)) {
                Form1* f = main();
                sightings.push_back({windowKindName(stub->kind()), mainState(), f ? f->Label1->text() : QString()});
            }
        // Nothing is held back; the filter only looks on.
        return false;
    }

private slots:
    void initTestCase() {
        // Done once, before init creates the first window.
        setUpToolkit();
        // On the application object the filter also reaches stub windows that are created later,
        // which could not be given a filter one by one beforehand.
        qApp->installEventFilter(this);
    }

    void init() {
        ctx = std::make_unique<TestContext>();
        // Registration must precede show(), since the main window is created from what is
        // registered. The stubs stand in for the windows that the main window opens.
        main_window::registerWindows(windows());
        registerStubWindows(windows());
        windows().show(WindowKind::Form1);
        // Comes last, so a test finds only the windows shown by its own steps.
        sightings.clear();
    }

    void cleanup() {
        for (QMenu* m : qApp->findChildren<QMenu*>()) m->hide();
        ctx.reset();
        // Objects released with deleteLater are normally destroyed by the event loop. Sending
        // these events by hand finishes them off now, so that no widget of this row is still alive
        // when the next one starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startState() {
        Form1* f = main();
        QCOMPARE(f->windowTitle(), QStringLiteral("Torvane 3.0 by Mirel Quastner"));
        QStringList visible;
        // Only direct children are listed, as the contents of the panels would otherwise appear
        // too. The names are sorted because the order of children follows their creation and
        // stacking, not anything the test wants to fix.
        for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) visible << w->objectName();
        visible.sort();
        QCOMPARE(visible, QStringList({"Label1", "StatusBar1", "Toolbar1"}));
        QCOMPARE(f->Label1->text(), QString());
        // Neither option is preselected, so the window makes no statement about Ctrl+Alt+Del until
        // the user chooses.
        QVERIFY(!f->Option2->isChecked() && !f->Option3->isChecked());
        QCOMPARE(f->SSTab2->currentIndex(), 0);
        QCOMPARE(f->geometry().topLeft(), QPoint(twips::toPixels(945), twips::toPixels(1275)));
        QCOMPARE(f->width(), twips::toPixels(7965));
        // The outer height holds once the frame is known, a moment after the first show.
        QTRY_VERIFY2(qAbs(f->Height() - 5000) < twips::PerPixel, qPrintable(QString::number(f->Height())));

        QCOMPARE(f->Label1->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(f->Label1->wordWrap());
        for (QWidget* w : {static_cast<QWidget*>(f->Label1), static_cast<QWidget*>(f->Frame1)}) {
            QCOMPARE(w->font().family(), QStringLiteral("Garamond"));
            QCOMPARE(w->font().pointSizeF(), 9.75);
            QVERIFY(w->font().bold());
        }
        // Command1 sits inside Frame1, and Qt passes a parent's font on to its children. The
        // button must nevertheless keep the default font instead of the bold Garamond of the
        // panel's caption.
        QCOMPARE(f->Command1->font(), fonts::defaultFont());
        QCOMPARE(f->Label6->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(f->Label6->font().pointSizeF(), 12.0);
        QVERIFY(f->Label6->font().bold());
    }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        // Takes left, top, width and height in that order, all in twips and relative to the parent
        // widget, and uses the control's name as the row's name.
        const auto row = [](const char* name, const char* caption, int l, int t, int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << QRect(l, t, w, h);
        };
        row("Toolbar1", "", 0, 0, 7965, 780);
        row("Label1", "", 720, 3600, 3975, 255);
        // The three option panels share one rectangle, as do their three Hide buttons below. Which
        // of them is seen depends on visibility and stacking order alone, which the stacking tests
        // cover.
        row("Frame1", "System Options", 120, 960, 3495, 2415);
        row("Frame2", "Start Menu Options", 120, 960, 3495, 2415);
        row("Frame3", "Desktop Options", 120, 960, 3495, 2415);
        row("Command10", "Hide System Options", 4920, 3480, 1695, 495);
        row("Command35", "Hide Start Menu Options", 4920, 3480, 1695, 495);
        row("Command42", "Hide Desktop  Options", 4920, 3480, 1695, 495);
        // Within their option panel.
        row("Command1", "System Info", 120, 360, 1455, 375);
        row("Command2", "Windows Help", 120, 840, 1455, 375);
        row("Command3", "Computer Name", 120, 1320, 1455, 375);
        row("Command8", "CTRL+ALT+DEL", 120, 1800, 1455, 375);
        row("Command17", "Open programs", 1800, 360, 1455, 375);
        row("Command7", "More Sytem info", 1800, 840, 1455, 375);
        row("Command4", "Startup Mode", 1800, 1320, 1455, 375);
        row("Command12", "Hard Drives", 1800, 1800, 1455, 375);
        row("Command11", "Clear Documents", 120, 360, 1455, 375);
        row("Command16", "Control Panel", 120, 840, 1455, 375);
        row("Command19", "View folders in SM", 120, 1320, 1455, 375);
        row("Command29", "Add Menus", 120, 1800, 1455, 375);
        row("Command31", "Documents menu", 1800, 360, 1455, 375);
        row("Command32", "Favorites menu", 1800, 840, 1455, 375);
        row("Command33", "Customize SM", 1800, 1320, 1455, 375);
        row("Command34", "Remove log off", 1800, 1800, 1455, 375);
        row("Command18", "Windows Colors", 120, 360, 1455, 375);
        row("Command5", "Change Logos", 120, 840, 1455, 375);
        row("Command36", "Recycle Bin", 120, 1320, 1455, 375);
        row("Command37", "RB context", 120, 1800, 1455, 375);
        row("Command38", "Y2K countdown", 1800, 360, 1455, 375);
        row("Command39", "Desktop Folder", 1800, 840, 1455, 375);
        row("Command40", "Change InfoTips", 1800, 1320, 1455, 375);
        row("Command41", "Taskbar", 1800, 1800, 1455, 375);
        // The side panels.
        row("Option2", "Disabled", 5520, 1800, 1095, 255);
        row("Option3", "Enabled", 5520, 2160, 1095, 255);
        // Command9, Command15, Command6 and Command30, the Hide buttons of the four side panels,
        // also lie on one spot.
        row("Command9", "Hide", 6720, 3600, 1095, 375);
        row("Command13", "Free Space", 5400, 1680, 1215, 375);
        row("Command14", "Drive Types", 5400, 2160, 1215, 375);
        row("Command15", "Hide", 6720, 3600, 1095, 375);
        // Its tabs' contents are listed further down with positions that count from the tab
        // control's own corner.
        row("SSTab2", "", 4680, 1080, 2895, 2295);
        row("Command6", "Hide", 6720, 3600, 1095, 375);
        row("Command28", "Control Panel", 3960, 1320, 1215, 495);
        row("Command27", "Fonts", 3960, 1920, 1215, 495);
        row("Command26", "Printers", 3960, 2520, 1215, 495);
        row("Command24", "My Computer", 5280, 1320, 1215, 495);
        row("Command23", "Recycle Bin", 5280, 1920, 1215, 495);
        row("Command22", "Desktop", 5280, 2520, 1215, 495);
        row("Command20", "Network Neighborhood", 6600, 1320, 1215, 495);
        row("Command21", "Briefcase", 6600, 1920, 1215, 495);
        row("Command25", "Inbox", 6600, 2520, 1215, 495);
        row("Command30", "Hide", 6720, 3600, 1095, 375);
        // Within the tab control, tab row included.
        row("OLE1", "", 600, 720, 1455, 495);
        row("Label6", "Logo.sys", 600, 1320, 1575, 375);
        row("OLE2", "", 480, 600, 1335, 495);
        row("Label7", "Logos.sys", 360, 1320, 2055, 375);
        row("OLE3", "", 600, 720, 1575, 495);
        row("Label8", "Logow.sys", 480, 1320, 1935, 375);
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        auto* w = main()->findChild<QWidget*>(name);
        QVERIFY(w);
        // Left, top, width and height are converted one by one. Converting the right and bottom
        // edges instead could differ by a pixel where a value is not a whole number of pixels.
        const QRect px(twips::toPixels(twips.x()), twips::toPixels(twips.y()), twips::toPixels(twips.width()),
                       twips::toPixels(twips.height()));
        // geometry() is relative to the parent, which is why the rows for buttons in a panel use
        // small numbers.
        QCOMPARE(w->geometry(), px);
        // Buttons, group boxes and labels keep their text in different properties. A control of
        // another class passes with its position alone.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), caption);
        if (auto* g = qobject_cast<QGroupBox*>(w)) QCOMPARE(g->title(), caption);
        // An empty caption in a label's row means that the text is not compared here; for Label1
        // startState does that.
        if (auto* l = qobject_cast<QLabel*>(w); l && !caption.isEmpty()) QCOMPARE(l->text(), caption);
    }

    void toolbar() {
        struct Expected {
            const char* caption;
            const char* toolTip;
            QStringList items;  // "text=key"
        };
        // Given from left to right. An empty item list stands for a button without a drop-down
        // menu.
        const Expected expected[] = {
            {"System", "Click here for System Options",
             {"System Info=SysInfo", "Windows Help=WinHelp", "Computer Name=CompName", "More System Info=sys",
              "Windows Start Up mode=WinMode", "CTRL+ALT+DEL=cad", "Hard drive options=hdd", "Open a program=prog"}},
            {"Desktop", "Click here for Desktop Options",
             {"Windows Colors=wincolor", "Change Windows Logos=WinLogos", "Recycle Bin=rb", "Taskbar=tskbr",
              "Recycle Bin context=rbcont", "Shell folders=sf", "Year 2000 countdown=y2k", "Change InfoTips=it"}},
            {"Start Menu", "Click here for Start Menu Options",
             {"Clear Documents menu=cleardoc", "Control Panel=ContPnl", "View folders in Start menu=smfold",
              "Add menus to Start Menu=menustart", "Remove Documents menu=rmvdoc", "Remove Favorites menu=fav",
              "Customize Start Menu=sm", "Remove Log Off=rmvlo"}},
            {"Tips and Tricks", "Tips and tricks for Windows 98", {}},
            {"About", "About Torvane 3.0", {}},
            {"Exit", "Leave Torvane 3.0", {}},
        };
        QList<QToolButton*> buttons = main()->Toolbar1->findChildren<QToolButton*>();
        // findChildren does not return the buttons by position, so they are sorted by x before
        // being matched with the table.
        std::sort(buttons.begin(), buttons.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
        // Must hold before the loop, which takes six entries without checking the index again.
        QCOMPARE(buttons.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QToolButton* b = buttons[i];
            QCOMPARE(b->text(), QString::fromLatin1(expected[i].caption));
            QCOMPARE(b->toolTip(), QString::fromLatin1(expected[i].toolTip));
            QCOMPARE(b->size(), QSize(twips::toPixels(1200), twips::toPixels(780)));
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(b->iconSize(), QSize(32, 32));
            QStringList items;
            // A button may have no menu at all; the list then stays empty and equals the empty one
            // in the table.
            if (b->menu())
                for (QAction* a : b->menu()->actions()) items << a->text() + u'=' + a->data().toString();
            QCOMPARE(items, expected[i].items);
            // With MenuButtonPopup the face and the arrow are separate areas, so a click on the
            // face still works as a command. A button without items must not have the arrow.
            QCOMPARE(b->popupMode() == QToolButton::MenuButtonPopup, !expected[i].items.isEmpty());
        }
        // The separator between "Tips and Tricks" and "About".
        QVERIFY(buttons[4]->x() > buttons[3]->geometry().right() + 1);
        // A QRect's right() is its last pixel, so right() + 1 is where a touching neighbour
        // begins. Strictly more than that, as required above, means at least one pixel of gap.
        QCOMPARE(buttons[1]->x(), buttons[0]->geometry().right() + 1);
    }

    void statusBar() {
        Form1* f = main();
        StatusBar* bar = f->StatusBar1;
        // The bar is 255 twips high and lies flush with the window's lower edge, across the full
        // width.
        QCOMPARE(bar->geometry(), QRect(0, f->height() - twips::toPixels(255), f->width(), twips::toPixels(255)));
        QVERIFY(bar->textPanel()->text().startsWith(QStringLiteral("Torvane 3.0")));
        QCOMPARE(bar->textPanel()->toolTip(), bar->textPanel()->text());
        // Only a lower limit is given for the text panel, while the time and date panels have a
        // fixed width of 1440 twips.
        QVERIFY(bar->textPanel()->width() >= twips::toPixels(2200));
        QCOMPARE(bar->timePanel()->width(), twips::toPixels(1440));
        QCOMPARE(bar->datePanel()->width(), twips::toPixels(1440));
        // The panels follow the system's locale, so the expected texts are formed with it instead
        // of being written out.
        const QLocale locale = QLocale::system();
        QCOMPARE(bar->timePanel()->text(), locale.toString(QTime(10, 22, 33), QLocale::ShortFormat));
        QCOMPARE(bar->datePanel()->text(), locale.toString(QDate(1999, 4, 13), QLocale::ShortFormat));

        // No step tells the bar about the new time; it has to pick it up by itself within the 2.5
        // seconds allowed.
        ctx->clock.current = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 0));
        QTRY_COMPARE_WITH_TIMEOUT(bar->datePanel()->text(), locale.toString(QDate(1999, 12, 31), QLocale::ShortFormat),
                                  2500);
        // Read without waiting, so time and date must be renewed together.
        QCOMPARE(bar->timePanel()->text(), locale.toString(QTime(23, 59), QLocale::ShortFormat));
    }

    void panelRules_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("visible");
        // Takes the steps, then the status line they leave, then the panels in the form that
        // panels() returns.
        const auto row = [](const char* name, QStringList steps, const char* status, const char* visible) {
            QTest::newRow(name) << steps << QString::fromUtf8(status) << QString::fromLatin1(visible);
        };
        // The window's own buttons.
        row("Command8 opens Ctrl+Alt+Del", {"tb:System", "click:Command8"}, "Enable and Disable CTRL+ALT+DEL.",
            "Frame1 Command10 CAD");
        // The panel buttons replace an open side panel, so CAD gives way to DRV.
        row("Command12 closes Ctrl+Alt+Del", {"tb:System", "click:Command8", "click:Command12"}, "Hard drive options.",
            "Frame1 Command10 DRV");
        // The drop-down items cad, hdd and menustart leave other side panels open. That is how
        // three of them come to be open at once before Command5 closes them all and shows LOGO.
        row("Command5 closes the other three", {"key:cad", "key:hdd", "key:menustart", "tb:Desktop", "click:Command5"},
            "Change Windows screens.", "Frame3 Command42 LOGO");
        row("Command29 closes the logo panel", {"key:WinLogos", "tb:Start Menu", "click:Command29"},
            "Add cascading menu's to your Start Menu.", "Frame2 Command35 SMF");
        // Hiding an option panel takes its Hide button along and empties the line, but the drive
        // panel stays although the button that opened it is gone.
        row("Command10 leaves a side panel open", {"tb:System", "click:Command12", "click:Command10"}, "", "DRV");
        row("Command35", {"tb:Start Menu", "click:Command35"}, "", "");
        row("Command42 leaves a side panel open", {"tb:Desktop", "click:Command5", "click:Command42"}, "", "LOGO");
        row("Command9 with Frame1", {"tb:System", "click:Command8", "click:Command9"}, "System Options.",
            "Frame1 Command10");
        // With its option panel already hidden, Command9 has no title to go back to and the line
        // ends up empty. In the row above, Frame1 is still there and the line returns to "System
        // Options.".
        row("Command9 without Frame1", {"tb:System", "click:Command8", "click:Command10", "click:Command9"}, "", "");
        // The popup item shows Frame1 behind Frame3 without touching the Hide buttons. Command6
        // then goes by Frame1 being shown, so the line reads "System Options." although the
        // desktop panel is in front.
        row("Command6 with Frame1 behind Frame3",
            {"tb:Desktop", "popup:mnuSysItem", "click:Command5", "click:Command6"}, "System Options.",
            "Frame1 Frame3 Command42");
        row("Command6 without Frame1", {"tb:Desktop", "click:Command5", "click:Command6"}, "", "Frame3 Command42");
        // Unlike Command9, this button leaves the line empty even while Frame1 is still shown.
        row("Command15 always empties", {"tb:System", "click:Command12", "click:Command15"}, "", "Frame1 Command10");
        row("Command30 with Frame2", {"tb:Start Menu", "click:Command29", "click:Command30"}, "Start Menu Options.",
            "Frame2 Command35");
        row("Command30 without Frame2", {"tb:Start Menu", "click:Command29", "click:Command35", "click:Command30"}, "",
            "");
        // Toolbar faces.
        row("System face keeps the drive panel", {"tb:Desktop", "key:hdd", "tb:System"}, "System Options.",
            "Frame1 Command10 DRV");
        // A toolbar face replaces the option panel and its Hide button by its own pair.
        row("Start Menu face", {"tb:System", "tb:Start Menu"}, "Start Menu Options.", "Frame2 Command35");
        row("Desktop face", {"tb:Start Menu", "tb:Desktop"}, "Desktop Options.", "Frame3 Command42");
        // The drop-down items' own rules.
        row("cad beside the drive panel", {"tb:System", "click:Command12", "key:cad"},
            "Disable and Enable CTRL+ALT+DEL.", "Frame1 Command10 CAD DRV");
        row("hdd with no option panel", {"key:hdd"}, "Hard drive options.", "DRV");
        // WinLogos closes CAD and DRV but spares SMF, whereas Command5 closes SMF as well.
        row("WinLogos keeps the folder buttons", {"key:menustart", "key:cad", "key:hdd", "key:WinLogos"},
            "Change Windows screens.", "LOGO SMF");
        row("menustart empties the status line", {"tb:System", "key:menustart"}, "", "Frame1 Command10 SMF");
        // Opening SMF through the item closes nothing, so all four side panels are shown together.
        row("menustart leaves the other side panels open",
            {"tb:Desktop", "click:Command5", "key:cad", "key:hdd", "key:menustart"}, "",
            "Frame3 Command42 CAD DRV LOGO SMF");
        // Popup items.
        row("popup System Options under Frame3", {"tb:Desktop", "popup:mnuSysItem"}, "Desktop Options.",
            "Frame1 Frame3 Command42");
        // A popup item adds its option panel and changes nothing else: the line and Command10
        // still belong to the system panel.
        row("popup Desktop Options", {"tb:System", "popup:mnuDeskItem"}, "System Options.", "Frame1 Frame3 Command10");
        // Started from the empty window, this leaves Frame2 without its Hide button.
        row("popup Start Menu Options", {"popup:mnuStartItem"}, "", "Frame2");
        row("popup Tips and Tricks", {"tb:System", "popup:mnuTipsItem"}, "System Options.", "Frame1 Command10");
    }

    void panelRules() {
        QFETCH(QStringList, steps);
        QFETCH(QString, status);
        QFETCH(QString, visible);
        QVERIFY(runAll(steps));
        QCOMPARE(main()->Label1->text(), status);
        QCOMPARE(panels(*main()), visible);
        // These rows stay within the main window: no message box, no other window, and the main
        // window on screen throughout the result.
        QVERIFY(ctx->boxes.boxes.isEmpty());
        QVERIFY(sightings.isEmpty());
        QCOMPARE(mainState(), QStringLiteral("visible"));
    }

    void panelsKeepTheirTabAndSelection() {
        // Selects Option2 and then lets Command12 close its panel. The selection has to survive
        // that, because hiding a control must not reset it.
        QVERIFY(runAll({"tb:System", "click:Command8", "click:Option2", "click:Command12", "key:WinLogos"}));
        main()->SSTab2->setCurrentIndex(2);
        // Goes through another side panel and back to the logos, so the tab chosen before is
        // tested after a change of panels.
        QVERIFY(runAll({"click:Command8", "tb:Desktop", "click:Command5"}));
        QVERIFY(main()->Option2->isChecked());
        QCOMPARE(main()->SSTab2->currentIndex(), 2);
        // Checks the page as well as the index: the picture of the third tab is on screen and that
        // of the first is not.
        QVERIFY(main()->OLE3->isVisible() && !main()->OLE1->isVisible());
    }

    // The one higher in the stacking order is drawn over and gets the mouse.
    void stacking_data() {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // The first name of a pair is the upper one. Command13, for example, spans 5400 to 6615
        // across and 1680 to 2055 down, which covers Option2 at 5520 to 6615 and 1800 to 2055
        // completely.
        const char* pairs[][2] = {
            {"Command42", "Command35"}, {"Command35", "Command10"}, {"Command30", "Command15"},
            {"Command15", "Command9"},  {"Command9", "Command6"},  {"Frame3", "Frame2"},
            {"Frame2", "Frame1"},       {"Command13", "Option2"},  {"Command14", "Option3"},
            {"Command23", "Option3"},   {"Option2", "SSTab2"},     {"Command28", "SSTab2"},
        };
        for (auto& p : pairs)
            QTest::addRow("%s over %s", p[0], p[1]) << QString::fromLatin1(p[0]) << QString::fromLatin1(p[1]);
    }

    void stacking() {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        auto* up = main()->findChild<QWidget*>(upper);
        auto* low = main()->findChild<QWidget*>(lower);
        // Both are shown directly instead of through steps, since some of these pairs belong to
        // panels that the buttons do not show together. show() leaves the stacking order as it is.
        up->show();
        low->show();
        const QRect both = up->geometry() & low->geometry();
        // Without an overlap the point tested below would say nothing about the order.
        QVERIFY(!both.isEmpty());
        // childAt returns the innermost widget at the point, which may be a button inside the
        // upper panel; hence the ancestor test.
        QWidget* hit = main()->childAt(both.center());
        QVERIFY(hit == up || up->isAncestorOf(hit));
    }

    // An option panel shown by the popup menu keeps its place in the stack;
    // the one in front hides the other's caption and buttons.
    void optionPanelInFrontHidesTheOneBehind_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("behind");
        QTest::newRow("Frame1 shown under Frame3") << QStringList{"tb:Desktop", "popup:mnuSysItem"} << "Frame3"
                                                   << "Frame1";
        QTest::newRow("Frame3 shown over Frame1") << QStringList{"tb:System", "popup:mnuDeskItem"} << "Frame3"
                                                  << "Frame1";
        QTest::newRow("Frame2 shown under Frame3") << QStringList{"tb:Desktop", "popup:mnuStartItem"} << "Frame3"
                                                   << "Frame2";
        QTest::newRow("Frame1 shown under Frame2") << QStringList{"tb:Start Menu", "popup:mnuSysItem"} << "Frame2"
                                                   << "Frame1";
    }

    void optionPanelInFrontHidesTheOneBehind() {
        QFETCH(QStringList, steps);
        QFETCH(QString, front);
        QFETCH(QString, behind);
        QVERIFY(runAll(steps));
        auto* upper = main()->findChild<QGroupBox*>(front);
        auto* lower = main()->findChild<QGroupBox*>(behind);
        QVERIFY(upper->isVisible() && lower->isVisible());
        // With equal rectangles the front panel covers the other completely, and one offset serves
        // for both pictures.
        QCOMPARE(upper->geometry(), lower->geometry());

        // Three pictures are compared: the window as seen, and each panel drawn by itself. The
        // last two tell which pixels belong to which panel.
        const QImage seen = main()->grab().toImage();
        const QImage upperAlone = upper->grab().toImage();
        const QImage lowerAlone = lower->grab().toImage();
        const QColor background = upper->palette().color(QPalette::Window);
        int onlyBehind = 0;
        for (const QPoint& p : drawnPixels(lowerAlone, background, lowerAlone.rect())) {
            // Where the front panel draws something itself, the pixel says nothing about the one
            // behind, so it is skipped.
            if (upperAlone.pixelColor(p) != background) continue;
            ++onlyBehind;
            // What the rear panel alone would draw has to show as plain background. The panel's
            // position is added because p counts from the panel's corner and the picture from the
            // window's.
            QCOMPARE(seen.pixelColor(p + upper->pos()), background);
        }
        QVERIFY(onlyBehind > 0);  // the captions differ, so some exist

        // The middle of the upper edge, four pixels down, which is the strip where a group box has
        // its caption.
        const QPoint inCaption = upper->geometry().topLeft() + QPoint(upper->width() / 2, 4);
        // A button's geometry counts from its panel, so the panel's corner is added to get a point
        // in the window.
        const QPoint inButton = upper->geometry().topLeft() + upper->findChildren<QPushButton*>()[0]->geometry().center();
        for (const QPoint& at : {inCaption, inButton}) {
            QWidget* hit = main()->childAt(at);
            QVERIFY2(hit == upper || upper->isAncestorOf(hit), qPrintable(hit ? hit->objectName() : "nothing"));
        }
    }

    void statusLineShowsWholeLinesOnly() {
        // Command19 writes a long text and hides the main window behind frmShortCuts; the click on
        // Return below brings it back with the text still there.
        QVERIFY(runAll({"tb:Start Menu", "click:Command19"}));
        QTest::mouseClick(static_cast<StubWindow&>(windows().ref(WindowKind::frmShortCuts)).Return, Qt::LeftButton);
        QLabel* line = main()->Label1;
        QCOMPARE(line->text(), QStringLiteral("View all the folders in your Windows/Start Menu folder."));
        const int lineHeight = QFontMetrics(line->font()).height();
        // Makes sure that the text really wraps. If it fitted on one line, the strip examined
        // below would be blank in any case.
        QVERIFY2(QFontMetrics(line->font()).horizontalAdvance(line->text()) > line->width(), "the text takes two lines");
        // Integer division drops the part of a line that does not fit. A label 17 pixels high with
        // lines of 15 gives one whole line and leaves a strip of two pixels.
        const int wholeLines = line->height() / lineHeight;
        QVERIFY(wholeLines >= 1);

        const QImage seen = main()->grab(line->geometry()).toImage();
        const QColor background = main()->palette().color(QPalette::Window);
        const QRect drawn(0, 0, seen.width(), wholeLines * lineHeight);
        // The remaining strip beneath the whole lines. The top of a second, cut line would show up
        // here. With no remainder the rectangle is empty and no pixel is examined.
        const QRect belowThem(0, drawn.bottom() + 1, seen.width(), seen.height() - drawn.height());
        // Guards the check that follows, since a label that drew nothing would also leave the
        // strip blank.
        QVERIFY(!drawnPixels(seen, background, drawn).isEmpty());
        QCOMPARE(drawnPixels(seen, background, belowThem), QList<QPoint>());
    }

    void logoTabsShowTheirWholeFrame_data() {
        // Each tab is made current once, as a style may draw the current tab larger than the
        // others and so change what fits.
        QTest::addColumn<int>("current");
        QTest::newRow("TurnOn current") << 0;
        QTest::newRow("TurnOff current") << 1;
        QTest::newRow("ShutDown current") << 2;
    }

    void logoTabsShowTheirWholeFrame() {
        QFETCH(int, current);
        QVERIFY(runAll({"tb:Desktop", "click:Command5"}));
        TabControl* tabs = main()->SSTab2;
        tabs->setCurrentIndex(current);
        QTabBar* row = tabs->tabBar();
        for (int i = 0; i < row->count(); ++i) {
            const QRect tab = row->tabRect(i);
            // tabRect counts from the tab row, so the row's position is added before the corner is
            // tested against the whole control. A corner outside would mean that the tab is cut
            // off.
            QVERIFY2(tabs->rect().contains(row->geometry().topLeft() + tab.bottomRight()), qPrintable(row->tabText(i)));
            // The style's horizontal padding is part of the tab's width but not available to the
            // text. A text wider than the rest would be shortened or clipped.
            const int textRoom = tab.width() - row->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, row);
            QVERIFY2(row->fontMetrics().horizontalAdvance(row->tabText(i)) <= textRoom, qPrintable(row->tabText(i)));
        }
        // The last tab's right edge: a line of the shadow colour down its side,
        // above the line where the tab meets the page.
        const QImage seen = tabs->grab().toImage();
        // Moved from the tab row's coordinates into those of the picture, which was taken of the
        // whole control.
        const QRect last = row->tabRect(row->count() - 1).translated(row->pos());
        const QColor edge = row->palette().color(QPalette::Shadow);
        // Searches from the middle of the tab to its right edge, so the exact column of the line
        // is left to the style. The first four rows are left out, where the corner is.
        QVERIFY(hasVerticalLine(seen, last.center().x(), last.right(), last.top() + 4, last.bottom() - 2, edge));
    }

    void dispatchOfUnknownTextDoesNothing_data() {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QString>("text");
        // Captions count only when they match exactly: a different case, a trailing blank, a
        // shortened text and an empty one all have to be ignored.
        for (const char* caption : {"system", "System ", "EXIT", "Tips", ""})
            QTest::addRow("caption '%s'", caption) << false << QString::fromLatin1(caption);
        // The same for keys. "System" is included because it is a valid caption but no key, so the
        // two sets must not be mixed up.
        for (const char* key : {"sysinfo", "SysInfo ", "Sys", "y2K", "", "System"})
            QTest::addRow("key '%s'", key) << true << QString::fromLatin1(key);
    }

    void dispatchOfUnknownTextDoesNothing() {
        QFETCH(bool, menu);
        QFETCH(QString, text);
        // Starts from a state with a panel and a status text, in which an unwanted reset would be
        // noticed. The start state has nothing to lose.
        QVERIFY(run("tb:Start Menu"));
        // Loading the window may have made calls already, so the number is compared with this one
        // and not with zero.
        const size_t calls = platform().calls.size();
        Form1* before = main();
        if (menu)
            main()->Toolbar1_ButtonMenuClick(text);
        else
            main()->Toolbar1_ButtonClick(text);
        // The same pointer means that the window was not unloaded and created again in between.
        QCOMPARE(main(), before);
        QCOMPARE(mainState(), QStringLiteral("visible"));
        QCOMPARE(main()->Label1->text(), QStringLiteral("Start Menu Options."));
        QCOMPARE(panels(*main()), QStringLiteral("Frame2 Command35"));
        QCOMPARE(platform().calls.size(), calls);
        QVERIFY(ctx->boxes.boxes.isEmpty());
        QVERIFY(sightings.isEmpty());
        QCOMPARE(ctx->exit.immediateExits, 0);
    }

    void openers_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mainAtShow");
        QTest::addColumn<QString>("statusAtShow");
        QTest::addColumn<QString>("mainAfter");  // visible, hidden, unloaded or recreated (hidden)
        QTest::addColumn<QString>("statusAfter");
        // The order is the order of events: the window that opens, the main window and its line at
        // that instant, and both once the step is over.
        const auto row = [](const char* name, QStringList steps, const char* window, const char* atShow,
                            const char* statusAtShow, const char* after, const char* statusAfter) {
            QTest::newRow(name) << steps << QString::fromLatin1(window) << QString::fromLatin1(atShow)
                                << QString::fromUtf8(statusAtShow) << QString::fromLatin1(after)
                                << QString::fromUtf8(statusAfter);
        };
        // The panel buttons.
        row("Command7", {"tb:System", "click:Command7"}, "frmSystemInfo", "visible", "System Options.", "recreated",
            "More system information.");
        row("Command17", {"tb:System", "click:Command17"}, "Form6", "visible", "Open a program.", "hidden",
            "Open a program.");
        row("Command13", {"tb:System", "click:Command12", "click:Command13"}, "Form3", "visible",
            "Hard drive options.", "hidden", "Hard drive options.");
        row("Command14", {"tb:System", "click:Command12", "click:Command14"}, "Form4", "visible",
            "Hard drive options.", "hidden", "Hard drive options.");
        row("Command16", {"tb:Start Menu", "click:Command16"}, "Form2", "visible", "Basic Control Panel features.",
            "hidden", "Basic Control Panel features.");
        row("Command19", {"tb:Start Menu", "click:Command19"}, "frmShortCuts", "visible",
            "View all the folders in your Windows/Start Menu folder.", "hidden",
            "View all the folders in your Windows/Start Menu folder.");
        row("Command31", {"tb:Start Menu", "click:Command31"}, "Form8", "visible",
            "Remove Documents menu from Start Menu.", "hidden", "Remove Documents menu from Start Menu.");
        row("Command32", {"tb:Start Menu", "click:Command32"}, "Form9", "visible",
            "Remove Favorites menu from Start Menu.", "hidden", "Remove Favorites menu from Start Menu.");
        // Command33 and Command34 write no text of their own, so the panel's title is still there
        // afterwards.
        row("Command33", {"tb:Start Menu", "click:Command33"}, "Form10", "visible", "Start Menu Options.", "hidden",
            "Start Menu Options.");
        row("Command34", {"tb:Start Menu", "click:Command34"}, "Form12", "visible", "Start Menu Options.", "hidden",
            "Start Menu Options.");
        row("Command18", {"tb:Desktop", "click:Command18"}, "Form7", "visible", "View Windows colors.", "hidden",
            "View Windows colors.");
        row("Command36", {"tb:Desktop", "click:Command36"}, "Form13", "visible", "Rename or delete Recycle bin.",
            "hidden", "Rename or delete Recycle bin.");
        // The main window is already hidden when Form14 appears, and its line is already written.
        // The other buttons show their window first and hide the main one afterwards.
        row("Command37", {"tb:Desktop", "click:Command37"}, "Form14", "hidden", "Program in Recycle Bin context menu.",
            "hidden", "Program in Recycle Bin context menu.");
        // The line is written after the countdown has appeared, so the sighting still has the
        // panel's title.
        row("Command38", {"tb:Desktop", "click:Command38"}, "frmMillen", "visible", "Desktop Options.", "hidden",
            "Countdown to the Year 2000.");
        row("Command39", {"tb:Desktop", "click:Command39"}, "Form15", "visible", "Edit shell folders.", "hidden",
            "Edit shell folders.");
        row("Command40", {"tb:Desktop", "click:Command40"}, "Form16", "visible",
            "Change the InfoTips on your system.", "hidden", "Change the InfoTips on your system.");
        row("Command41", {"tb:Desktop", "click:Command41"}, "Form5", "visible", "Hide and show the taskbar.", "hidden",
            "Hide and show the taskbar.");
        // The toolbar and the popup menu.
        row("Tips and Tricks", {"tb:System", "tb:Tips and Tricks"}, "Form17", "visible", "System Options.",
            "unloaded", "");
        // About opens beside the main window, which stays visible and keeps its line.
        row("toolbar About", {"tb:System", "tb:About"}, "frmAbout", "visible", "System Options.", "visible",
            "System Options.");
        row("popup About", {"tb:System", "popup:mnuAboutItem"}, "frmAbout", "visible", "System Options.", "visible",
            "System Options.");
        // The main window is unloaded and comes back as a new, hidden one with an empty line.
        // Command7 takes the same way but leaves "More system information." in the new window.
        row("sys", {"tb:Desktop", "key:sys"}, "frmSystemInfo", "visible", "Desktop Options.", "recreated", "");
        // An item empties the line before its window opens, where the matching button writes a
        // description.
        row("prog", {"tb:Desktop", "key:prog"}, "Form6", "visible", "", "hidden", "");
        row("wincolor", {"tb:Desktop", "key:wincolor"}, "Form7", "visible", "", "hidden", "");
        row("rb", {"tb:Desktop", "key:rb"}, "Form13", "visible", "", "hidden", "");
        row("tskbr", {"tb:Desktop", "key:tskbr"}, "Form5", "visible", "", "hidden", "");
        row("rbcont", {"tb:Desktop", "key:rbcont"}, "Form14", "hidden", "", "hidden", "");
        row("sf", {"tb:Desktop", "key:sf"}, "Form15", "visible", "", "hidden", "");
        // As with Command38 the line changes only after the countdown has appeared; here it is
        // emptied.
        row("y2k", {"tb:Desktop", "key:y2k"}, "frmMillen", "visible", "Desktop Options.", "hidden", "");
        row("it", {"tb:Desktop", "key:it"}, "Form16", "visible", "", "hidden", "");
        row("ContPnl", {"tb:Desktop", "key:ContPnl"}, "Form2", "visible", "", "hidden", "");
        row("smfold", {"tb:Desktop", "key:smfold"}, "frmShortCuts", "visible", "", "hidden", "");
        row("rmvdoc", {"tb:Desktop", "key:rmvdoc"}, "Form8", "visible", "", "hidden", "");
        row("fav", {"tb:Desktop", "key:fav"}, "Form9", "visible", "", "hidden", "");
        row("sm", {"tb:Desktop", "key:sm"}, "Form10", "visible", "", "hidden", "");
        row("rmvlo", {"tb:Desktop", "key:rmvlo"}, "Form12", "visible", "", "hidden", "");
    }

    void openers() {
        QFETCH(QStringList, steps);
        QFETCH(QString, window);
        QFETCH(QString, mainAtShow);
        QFETCH(QString, statusAtShow);
        QFETCH(QString, mainAfter);
        QFETCH(QString, statusAfter);
        // The last step is the one under test. The others only prepare the panels, so they are run
        // separately and the window is noted in between.
        const QString trigger = steps.takeLast();
        QVERIFY(runAll(steps));
        // Serves for comparing addresses only. After an unload it no longer points to a living
        // window and must not be followed.
        Form1* before = main();
        QVERIFY(run(trigger));

        // Exactly one window may open. The main window is no stub, so its own showing does not
        // count.
        QCOMPARE(sightings.size(), 1);
        QCOMPARE(sightings[0].window, window);
        QCOMPARE(sightings[0].main, mainAtShow);
        QCOMPARE(sightings[0].status, statusAtShow);
        QVERIFY(windows().isVisible(WindowKind::frmSystemInfo) || window != u"frmSystemInfo");

        // Both cases involve an unload; they differ in whether a new main window is there
        // afterwards.
        const bool unloaded = mainAfter == u"unloaded" || mainAfter == u"recreated";
        // Unloading the main window turns Ctrl+Alt+Del back on; nothing else calls it.
        QCOMPARE(platform().count("SystemParametersInfoA"), unloaded ? 1 : 0);
        if (mainAfter == u"unloaded") {
            // There is no window left to ask for its state or line, so the row ends here.
            QVERIFY(!main());
            return;
        }
        QVERIFY(main());
        if (mainAfter == u"recreated") {
            QVERIFY(main() != before);
            QCOMPARE(mainState(), QStringLiteral("hidden"));
            // The new window starts without panels, even though the system or desktop panel was
            // open before.
            QCOMPARE(panels(*main()), QString());
        } else {
            QCOMPARE(main(), before);
            QCOMPARE(mainState(), mainAfter);
        }
        QCOMPARE(main()->Label1->text(), statusAfter);
    }

    void reportHandOffComesBackInStartLayout() {
        // Leaves traces in the window that is about to go: an open panel, a selected option and,
        // with the move below, another position.
        QVERIFY(runAll({"tb:System", "click:Command8", "click:Option2"}));
        main()->move(200, 150);
        QVERIFY(run("click:Command7"));
        // The last call on the way is the one that turns Ctrl+Alt+Del on again, undoing the choice
        // of Option2 before the report takes over.
        QCOMPARE(args(platform().calls.back()), QStringList({"97", "0", "0", "0"}));
        // The selection went with the old window and is not carried over to the new one.
        QVERIFY(!main()->Option2->isChecked() && !main()->Option3->isChecked());
        QCOMPARE(main()->Label1->text(), QStringLiteral("More system information."));

        auto& report = static_cast<StubWindow&>(windows().ref(WindowKind::frmSystemInfo));
        // Return shows the hidden main window and unloads the report.
        QTest::mouseClick(report.Return, Qt::LeftButton);
        QCOMPARE(mainState(), QStringLiteral("visible"));
        QVERIFY(!windows().isLoaded(WindowKind::frmSystemInfo));
        // The position of the layout, not the 200, 150 of the window that was unloaded.
        QCOMPARE(main()->geometry().topLeft(), QPoint(twips::toPixels(945), twips::toPixels(1275)));
        QTRY_VERIFY(qAbs(main()->Height() - 5000) < twips::PerPixel);
        QCOMPARE(panels(*main()), QString());
        // The text was put into the new window during the hand-off, so it is the one thing that
        // does not match a fresh start.
        QCOMPARE(main()->Label1->text(), QStringLiteral("More system information."));
    }

    void tipsReturnLoadsTheMainWindowAfresh() {
        QVERIFY(runAll({"tb:System", "click:Command12"}));
        main()->move(200, 150);
        QVERIFY(run("tb:Tips and Tricks"));
        // Between the opening of Form17 and its Return no main window exists, so main() gives null
        // here.
        QVERIFY(!main());
        auto& tips = static_cast<StubWindow&>(windows().ref(WindowKind::Form17));
        QTest::mouseClick(tips.Return, Qt::LeftButton);
        QCOMPARE(mainState(), QStringLiteral("visible"));
        QCOMPARE(main()->geometry().topLeft(), QPoint(twips::toPixels(945), twips::toPixels(1275)));
        QCOMPARE(panels(*main()), QString());
        // Nothing writes into the new window on this way, so the line is empty, unlike after the
        // return from the report.
        QCOMPARE(main()->Label1->text(), QString());
    }

    void hiddenMainWindowComesBackAsLeft() {
        // Command13 hides the main window without unloading it. Option2 was selected before its
        // panel was closed, so a hidden control's state is included in the test.
        QVERIFY(runAll({"tb:System", "click:Command8", "click:Option2", "click:Command12", "click:Command13"}));
        auto& freeSpace = static_cast<StubWindow&>(windows().ref(WindowKind::Form3));
        QTest::mouseClick(freeSpace.Return, Qt::LeftButton);
        QCOMPARE(mainState(), QStringLiteral("visible"));
        // The counterpart to the two tests above: panels, line and selection are all as they were.
        QCOMPARE(panels(*main()), QStringLiteral("Frame1 Command10 DRV"));
        QCOMPARE(main()->Label1->text(), QStringLiteral("Hard drive options."));
        QVERIFY(main()->Option2->isChecked());
    }

    void ctrlAltDelSwitch() {
        QVERIFY(runAll({"tb:System", "click:Command8", "click:Option2"}));
        // With -1 as the second argument the fake platform sets screenSaverRunning, which means
        // Ctrl+Alt+Del is off. With 0 it clears the flag again.
        QCOMPARE(args(platform().calls.back()), QStringList({"97", "-1", "0", "0"}));
        QVERIFY(platform().screenSaverRunning);
        QVERIFY(run("click:Option3"));
        QCOMPARE(args(platform().calls.back()), QStringList({"97", "0", "0", "0"}));
        QVERIFY(!platform().screenSaverRunning);
        // The two options exclude each other, so choosing one clears the other.
        QVERIFY(main()->Option3->isChecked() && !main()->Option2->isChecked());
    }

    void formUnloadTurnsCtrlAltDelOnAndKeepsTheSelection() {
        QVERIFY(runAll({"tb:System", "click:Command8", "click:Option2"}));
        // Called directly, so the window stays loaded and its options can still be read. The
        // system is switched back while the selection remains as it was.
        main()->Form_Unload();
        QCOMPARE(args(platform().calls.back()), QStringList({"97", "0", "0", "0"}));
        QVERIFY(main()->Option2->isChecked() && !main()->Option3->isChecked());
    }

    void closingTheMainWindowTurnsCtrlAltDelOnAndEnds() {
        // Goes through the frame's way of closing, which includes the unload step; the call that
        // it makes is counted below.
        main()->close();
        QVERIFY(!main());
        QCOMPARE(platform().count("SystemParametersInfoA"), 1);
        QCOMPARE(args(platform().calls.back()), QStringList({"97", "0", "0", "0"}));
        // The last window went, so the program ends.
        QCOMPARE(ctx->exit.immediateExits + ctx->exit.lastUnloads, 1);
    }

    void exitRunsNoUnload_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("toolbar Exit") << QStringLiteral("tb:Exit");
        QTest::newRow("popup Exit") << QStringLiteral("popup:mnuExitItem");
    }

    void exitRunsNoUnload() {
        QFETCH(QString, step);
        // Ctrl+Alt+Del is switched off first, so an unload step would show itself by switching it
        // on again.
        QVERIFY(runAll({"tb:System", "click:Command8", "click:Option2", step}));
        QCOMPARE(ctx->exit.immediateExits, 1);
        // This single call comes from the click on Option2. The exit has added none.
        QCOMPARE(platform().count("SystemParametersInfoA"), 1);
        QVERIFY(platform().screenSaverRunning);
        // The fake only counts the exit and lets the test go on, so the window can still be looked
        // at: it was not unloaded.
        QVERIFY(main());
    }

    void tweaks_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("nameFails");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("callArgs");
        // The first argument, a window handle, changes from run to run and is therefore left open
        // with "*".
        const QStringList help{"*", "c:\\windows\\help\\windows.hlp", "3", "0"};
        const QStringList name{"16", "16"};
        const QStringList recent{"0", "null"};
        const QString cleared = QStringLiteral("Documents menu cleared.");
        // Each action is tested twice, by its button and by its menu item. Both make the same
        // call, but the button writes a description while the item empties the line.
        QTest::newRow("Command2") << QStringList{"tb:System", "click:Command2"} << false
                                  << QStringLiteral("Windows help.") << QString() << "WinHelpA" << help;
        QTest::newRow("WinHelp") << QStringList{"tb:System", "key:WinHelp"} << false << QString() << QString()
                                 << "WinHelpA" << help;
        QTest::newRow("Command3") << QStringList{"tb:System", "click:Command3"} << false
                                  << QStringLiteral("Your computer's name.") << QStringLiteral("ABCDEFGHIJKLMNO")
                                  << "GetComputerNameA" << name;
        QTest::newRow("CompName") << QStringList{"tb:System", "key:CompName"} << false << QString()
                                  << QStringLiteral("ABCDEFGHIJKLMNO") << "GetComputerNameA" << name;
        // When the name cannot be read, the line is written all the same but no box appears.
        QTest::newRow("Command3 failing") << QStringList{"tb:System", "click:Command3"} << true
                                          << QStringLiteral("Your computer's name.") << QString()
                                          << "GetComputerNameA" << name;
        QTest::newRow("Command11") << QStringList{"tb:Start Menu", "click:Command11"} << false
                                   << QStringLiteral("Clear the Documents menu on the Start Menu.") << cleared
                                   << "SHAddToRecentDocs" << recent;
        QTest::newRow("cleardoc") << QStringList{"tb:Start Menu", "key:cleardoc"} << false << QString() << cleared
                                  << "SHAddToRecentDocs" << recent;
    }

    void tweaks() {
        QFETCH(QStringList, steps);
        QFETCH(bool, nameFails);
        QFETCH(QString, status);
        QFETCH(QString, box);
        QFETCH(QString, call);
        QFETCH(QStringList, callArgs);
        // An unset name makes the fake call fail. The other name has 15 letters, which together
        // with a closing NUL takes up 16 bytes.
        if (nameFails)
            platform().computerName.reset();
        else
            platform().computerName = "ABCDEFGHIJKLMNO";
        // Filled while the box is being shown. Afterwards it could no longer be told whether the
        // line was written before or after the box. The handler refers to these locals, so it must
        // not be called once this function has returned.
        QString statusAtBox;
        int callsAtBox = 0;
        ctx->boxes.onShow = [&](const ShownBox&) {
            statusAtBox = main()->Label1->text();
            callsAtBox = platform().count(call.toStdString());
        };
        QVERIFY(runAll(steps));
        QCOMPARE(main()->Label1->text(), status);
        if (box.isEmpty()) {
            QVERIFY(ctx->boxes.boxes.isEmpty());
        } else {
            QCOMPARE(ctx->boxes.boxes.size(), 1);
            QCOMPARE(ctx->boxes.boxes[0].text, box);
            QCOMPARE(ctx->boxes.boxes[0].title, QStringLiteral("Torvane 3.0"));
            QCOMPARE(ctx->boxes.boxes[0].icon, MsgIcon::None);
            // The line already has its final text when the box appears.
            QCOMPARE(statusAtBox, status);
            QCOMPARE(callsAtBox, 1);  // the box reports what is already done
        }
        const auto calls = platform().callsTo(call.toStdString());
        // Asked in the failing row too: the call is made once, whether or not it succeeds.
        QCOMPARE(calls.size(), size_t(1));
        QVERIFY2(argsMatch(args(calls[0]), callArgs), qPrintable(args(calls[0]).join(u',')));
    }

    void startupMode_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("status");
        QTest::newRow("normal") << "click:Command4" << 0 << "Windows is running normally.";
        QTest::newRow("safe") << "click:Command4" << 1 << "Safe Mode.";
        QTest::newRow("safe with network") << "click:Command4" << 2 << "Safe Mode with Network support.";
        // Only 1 and 2 mean a safe mode. Other numbers, negative ones included, are reported as
        // normal.
        QTest::newRow("other value") << "click:Command4" << 3 << "Windows is running normally.";
        QTest::newRow("negative value") << "click:Command4" << -1 << "Windows is running normally.";
        QTest::newRow("item, network") << "key:WinMode" << 2 << "Safe Mode with Network support.";
        QTest::newRow("item, normal") << "key:WinMode" << 0 << "Windows is running normally.";
    }

    void startupMode() {
        QFETCH(QString, step);
        QFETCH(int, mode);
        QFETCH(QString, status);
        // Sets what the fake GetSystemMetrics returns, and has to be done before the step that
        // asks for it.
        platform().systemMetrics[platform::SM_CLEANBOOT] = mode;
        QVERIFY(run("tb:System"));
        QString statusAtCall;
        // Runs in the middle of the step, at the moment of the call, when the old text must still
        // be in place.
        platform().onCall = [&](const FakeCall& c) {
            if (c.name == "GetSystemMetrics") statusAtCall = main()->Label1->text();
        };
        QVERIFY(run(step));
        QCOMPARE(statusAtCall, QStringLiteral("System Options."));  // no empty text written first
        QCOMPARE(main()->Label1->text(), status);
        QCOMPARE(args(platform().callsTo("GetSystemMetrics").at(0)), QStringList{"67"});
        QVERIFY(ctx->boxes.boxes.isEmpty());
    }

    // Covers the registry reader's three outcomes: true with a text, true with the caller's string
    // untouched, and false with the string emptied.
    void getKeyValue_data() {
        QTest::addColumn<bool>("keyExists");
        QTest::addColumn<int>("type");  // -1: no such value
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("keyVal");
        // With its closing NUL this makes 1024 bytes, just the size of the buffer, and is the
        // longest text that can be read.
        const QByteArray text1023(1023, 'a');
        QTest::newRow("REG_SZ") << true << 1 << QByteArray("C:\\PROGRA~1\\MSINFO32.EXE\0", 26) << true
                                << "C:\\PROGRA~1\\MSINFO32.EXE";
        QTest::newRow("REG_SZ empty") << true << 1 << QByteArray(1, '\0') << true << "";
        // Bytes after the first NUL are dropped, so "ab", NUL, "cd", NUL reads as "ab". The length
        // is passed along because the literal would otherwise end at that NUL.
        QTest::newRow("REG_SZ cut at its NUL") << true << 1 << QByteArray("ab\0cd\0", 6) << true << "ab";
        QTest::newRow("REG_SZ of 1024 bytes") << true << 1 << text1023 + QByteArray(1, '\0') << true
                                              << QString::fromLatin1(text1023);
        // One byte more than the buffer holds, so the query fails and the result is empty, not a
        // shortened text.
        QTest::newRow("REG_SZ of 1025 bytes") << true << 1 << QByteArray(1024, 'a') + QByteArray(1, '\0') << false
                                              << "";
        // The four bytes are little-endian, so 00 01 00 00 is 256. They are read as a signed
        // number, which is why FF FF FF FF below gives -1.
        QTest::newRow("REG_DWORD 256") << true << 4 << QByteArray("\x00\x01\x00\x00", 4) << true << "256";
        QTest::newRow("REG_DWORD -1") << true << 4 << QByteArray("\xFF\xFF\xFF\xFF", 4) << true << "-1";
        QTest::newRow("REG_DWORD highest") << true << 4 << QByteArray("\xFF\xFF\xFF\x7F", 4) << true << "2147483647";
        QTest::newRow("REG_DWORD lowest") << true << 4 << QByteArray("\x00\x00\x00\x80", 4) << true << "-2147483648";
        // Other types count as success but leave the output alone. A caller cannot tell this from
        // a value that was read unless it knows what it passed in.
        QTest::newRow("REG_BINARY keeps KeyVal") << true << 3 << QByteArray("xyz\0", 4) << true << "before";
        QTest::newRow("REG_EXPAND_SZ keeps KeyVal") << true << 2 << QByteArray("%WINDIR%\0", 9) << true << "before";
        QTest::newRow("missing value") << true << -1 << QByteArray() << false << "";
        QTest::newRow("missing key") << false << -1 << QByteArray() << false << "";
    }

    void getKeyValue() {
        QFETCH(bool, keyExists);
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, result);
        QFETCH(QString, keyVal);
        const std::string key = "SOFTWARE\\Test";
        if (keyExists) platform().addRegKey(HKEY_LOCAL_MACHINE, key);
        if (type >= 0) platform().setRegValue(HKEY_LOCAL_MACHINE, key, "Value", {platform::DWORD(type), data.toStdString()});
        // A text that no row stores, so an untouched output can be told from an emptied one.
        QString value = QStringLiteral("before");
        QCOMPARE(main()->GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Value"), value),
                 result);
        QCOMPARE(value, keyVal);
        QCOMPARE(platform().openKeys, 0);
        // The key is closed exactly once in each row, also when it could not be opened; the handle
        // passed is then 0.
        QCOMPARE(platform().count("RegCloseKey"), 1);
        QCOMPARE(args(platform().callsTo("RegOpenKeyExA").at(0)),
                 QStringList({QString::number(HKEY_LOCAL_MACHINE), "SOFTWARE\\Test", "0", QString::number(0x2003F)}));
        if (!keyExists) {
            // Without an open key no value may be asked for.
            QCOMPARE(platform().count("RegQueryValueExA"), 0);
            QCOMPARE(args(platform().callsTo("RegCloseKey").at(0)), QStringList{"0"});
        } else {
            const QStringList query = args(platform().callsTo("RegQueryValueExA").at(0));
            // The first argument is the handle, which the fake chooses, so it is left out of the
            // comparison.
            QCOMPARE(query.mid(1), QStringList({"Value", "null", "1024"}));
        }
    }

    void getKeyValueFailsOnAFullBuffer() {
        // 1024 bytes without a NUL fit the buffer but fill it to the last place. This raises an
        // error, whereas 1025 bytes only make the query fail.
        platform().setRegValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Value", {platform::REG_SZ, std::string(1024, 'a')});
        QString value = QStringLiteral("before");
        try {
            main()->GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("Value"), value);
            // Reached only if the call returned normally, which would be a failure of the test.
            QFAIL("no error raised");
        } catch (const platform::RuntimeError& e) {
            QCOMPARE(e.number(), 5);
        }
        // The key must be closed before the error leaves the function, or its handle would stay
        // open.
        QCOMPARE(platform().openKeys, 0);
        QCOMPARE(platform().count("RegCloseKey"), 1);
    }

    void startSysInfo_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QVariant>("path");    // QString, QByteArray (raw REG_BINARY), or none
        QTest::addColumn<QVariant>("folder");  // QString or none
        QTest::addColumn<QString>("toolFile");  // a file present for Dir, or none
        QTest::addColumn<QString>("started");   // command line started, or empty: the message
        QTest::addColumn<QString>("listed");    // Dir's pattern, or empty: no listing
        // An invalid QVariant means that the value is not in the registry, which is different from
        // a value that is there but empty.
        const QVariant none;
        const QString tool = QStringLiteral("C:\\WINDOWS\\MSINFO\\MSINFO32.EXE");
        QTest::newRow("both present: PATH wins")
            << "click:Command1" << QVariant(tool) << QVariant("C:\\OTHER") << tool << tool << "";
        // PATH is missing, so the folder and the file name are joined. The result is first looked
        // up with Dir and then started.
        QTest::newRow("from the folder") << "click:Command1" << none << QVariant("C:\\WINDOWS\\MSINFO") << tool << tool
                                         << tool;
        // The separator is added without looking at the folder's end, so the pattern has two
        // backslashes. No file matches it and the message appears.
        QTest::newRow("folder with a closing backslash")
            << "click:Command1" << none << QVariant("C:\\WINDOWS\\MSINFO\\") << tool << ""
            << "C:\\WINDOWS\\MSINFO\\\\MSINFO32.EXE";
        QTest::newRow("folder without the tool")
            << "click:Command1" << none << QVariant("C:\\WINDOWS\\MSINFO") << "" << "" << tool;
        // An empty PATH is still a PATH: the folder is not tried although the tool is there.
        QTest::newRow("PATH empty") << "click:Command1" << QVariant("") << QVariant("C:\\WINDOWS\\MSINFO") << tool << ""
                                    << "";
        // The same holds for a PATH that leads nowhere. Starting it fails, and the folder is not
        // used as a second attempt.
        QTest::newRow("PATH to a missing file")
            << "click:Command1" << QVariant("C:\\GONE\\MSINFO32.EXE") << QVariant("C:\\WINDOWS\\MSINFO") << tool << ""
            << "";
        // The value exists with a type that the registry reader does not convert, so there is no
        // path to start, yet it still counts as found.
        QTest::newRow("PATH of another type")
            << "click:Command1" << QVariant(QByteArray("C:\\X.EXE\0", 9)) << none << tool << "" << "";
        // A value of 1024 bytes fills the buffer; that too ends in the message, with the folder
        // left unread.
        QTest::newRow("PATH filling the buffer")
            << "click:Command1" << QVariant(QByteArray(1024, 'a')) << QVariant("C:\\WINDOWS\\MSINFO") << tool << ""
            << "";
        QTest::newRow("neither") << "click:Command1" << none << none << tool << "" << "";
        QTest::newRow("through the item") << "key:SysInfo" << QVariant(tool) << none << tool << tool << "";
    }

    void startSysInfo() {
        QFETCH(QString, step);
        QFETCH(QVariant, path);
        QFETCH(QVariant, folder);
        QFETCH(QString, toolFile);
        QFETCH(QString, started);
        QFETCH(QString, listed);
        // The kind of variant decides how the value is stored: text as a string value, raw bytes
        // as REG_BINARY, and an invalid one not at all.
        if (path.typeId() == QMetaType::QString)
            platform().setRegString(HKEY_LOCAL_MACHINE, MsInfoKey.toStdString(), "PATH", path.toString().toStdString());
        else if (path.typeId() == QMetaType::QByteArray)
            platform().setRegValue(HKEY_LOCAL_MACHINE, MsInfoKey.toStdString(), "PATH",
                                   {platform::REG_BINARY, path.toByteArray().toStdString()});
        if (folder.isValid())
            platform().setRegString(HKEY_LOCAL_MACHINE, LocationKey.toStdString(), "MSINFO",
                                    folder.toString().toStdString());
        // The folders are added from the top down before the file that lies in them.
        if (!toolFile.isEmpty()) {
            platform().addFolder("C:\\WINDOWS");
            platform().addFolder("C:\\WINDOWS\\MSINFO");
            platform().addFile(toolFile.toStdString());
        }
        // Only the exact path of the present file can be started. An empty toolFile therefore
        // rejects each real command line. The name is captured by copy because the handler is kept
        // by the platform.
        platform().shellAccepts = [toolFile](const std::string& line) { return QString::fromStdString(line) == toolFile; };

        QVERIFY(runAll({"tb:System", step}));
        QCOMPARE(main()->Label1->text(), step == u"click:Command1" ? QStringLiteral("Your system's information.") : QString());
        const auto shells = platform().callsTo("Shell");
        // An empty expectation stands for the message, so it does not mean that no attempt was
        // made: a PATH to a missing file is tried and fails.
        if (started.isEmpty()) {
            QCOMPARE(ctx->boxes.boxes.size(), 1);
            QCOMPARE(ctx->boxes.boxes[0].text, Unavailable);
            QCOMPARE(ctx->boxes.boxes[0].title, QStringLiteral("Torvane 3.0"));
            QCOMPARE(ctx->boxes.boxes[0].icon, MsgIcon::None);
        } else {
            QVERIFY(ctx->boxes.boxes.isEmpty());
            QCOMPARE(shells.size(), size_t(1));
            QCOMPARE(args(shells[0]), QStringList({started, "1"}));
        }
        // Dir is used for the folder only. A path taken from PATH is started without being looked
        // up first.
        const auto dirs = platform().callsTo("Dir");
        if (listed.isEmpty())
            QCOMPARE(dirs.size(), size_t(0));
        else
            QCOMPARE(args(dirs.at(0)), QStringList({listed, "0"}));
        // The second value is read only when the first is missing.
        const auto opens = platform().callsTo("RegOpenKeyExA");
        QCOMPARE(opens.size(), size_t(path.isValid() ? 1 : 2));
        QCOMPARE(platform().openKeys, 0);
        // As many closings as openings, whether one key or both were read and also where reading
        // raised an error.
        QCOMPARE(platform().count("RegCloseKey"), int(opens.size()));
    }

    void startMenuInstructions_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The texts are compared letter for letter, so a change of wording in the program has to
        // be made here as well. The button's name serves as the row's name.
        const auto row = [](const char* button, const char* title, const char* text) {
            QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(title) << QString::fromLatin1(text);
        };
        row("Command20", "Network Neighborhood in Start Menu",
            "To add Network Neighborhood to your Start Menu, create a new folder in your windows\\start menu directory "
            "and name it Network Neighborhood.{208D2C60-3AEA-1069-A2D7-08002B30309D}");
        row("Command21", "Briefcase in Start Menu",
            "To add Briefcase to you Start Menu, create a new folder in your windows\\start menu directory and name it "
            "Briefcase.{85BBD920-42A0-1069-A2E4-08002B30309D}");
        row("Command22", "Desktop in Start Menu",
            "To add Desktop to your Start Menu, create a new folder in you windows\\start menu directory and name it "
            "Desktop.{00021400-0000-0000-C000-000000000046}");
        row("Command23", "Recycle Bin in Start Menu",
            "To add Recycle Bin to your Start Menu, create a new folder in your windows\\start menu directory and name "
            "it Recycle Bin.{645FF040-5081-101B-9F08-00AA002F954E}");
        row("Command24", "My Computer in Start Menu",
            "To add My Computer to your Start Menu, create a new folder in your windows\\start menu directory and name "
            "it My Computer.{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
        row("Command25", "Inbox in Start Menu",
            "To add Inbox to your Start Menu, creat a new folder in your windows\\start menu directory and name it "
            "Inbox.{00020D75-0000-0000-C000-000000000046}");
        row("Command26", "Printers in Start Menu",
            "To add Printers to your Start Menu, create a new folder in your windows\\start menu directory and name it "
            "Printers.{2227A280-3AEA-1069-A2DE-08002B30309D}");
        row("Command27", "Fonts in Start Menu",
            "To add Fonts to your Start Menu, create a new folder in your windows\\start menu directory and name it "
            "Fonts.{BD84B380-8CA2-1069-AB1D-08000948F534}");
        row("Command28", "Control Panel in Start Menu",
            "To add Control Panel to your Start Menu, create a new folder in your windows\\start menu directory and "
            "name it - Control Panel.{21EC2020-3AEA-1069-A2DD-08002B30309D}");
    }

    void startMenuInstructions() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QVERIFY(runAll({"tb:Start Menu", "click:Command29"}));
        // Taken once the panel is open, so that only calls made by the button under test would
        // change the number.
        const size_t calls = platform().calls.size();
        // Clicked twice to show that the instructions are not a one-time message.
        QVERIFY(runAll({"click:" + button, "click:" + button}));
        QCOMPARE(ctx->boxes.boxes.size(), 2);
        for (const ShownBox& b : ctx->boxes.boxes) {
            QCOMPARE(b.title, title);
            QCOMPARE(b.text, text);
            QCOMPARE(b.icon, MsgIcon::Information);
        }
        // The title of the box is also the tool tip of the button.
        QCOMPARE(main()->findChild<QWidget*>(button)->toolTip(), title);
        QCOMPARE(main()->Label1->text(), QStringLiteral("Add cascading menu's to your Start Menu."));
        QCOMPARE(panels(*main()), QStringLiteral("Frame2 Command35 SMF"));
        // The button only explains what to do. It creates no folder and makes no other platform
        // call.
        QCOMPARE(platform().calls.size(), calls);
    }

    void drag_data() {
        QTest::addColumn<QString>("target");  // empty: the window's background
        QTest::addColumn<bool>("withRight");
        QTest::addColumn<bool>("moves");
        QTest::newRow("background, left") << "" << false << true;
        // Holding the right button as well prevents the move, although the left one is down on the
        // background.
        QTest::newRow("background, left and right") << "" << true << false;
        QTest::newRow("status line") << "Label1" << false << false;
        QTest::newRow("option panel") << "Frame1" << false << false;
        QTest::newRow("toolbar") << "Toolbar1" << false << false;
    }

    void drag() {
        QFETCH(QString, target);
        QFETCH(bool, withRight);
        QFETCH(bool, moves);
        QVERIFY(run("tb:System"));
        QWidget* w = target.isEmpty() ? main() : main()->findChild<QWidget*>(target);
        // The background point lies in a part of the window that is empty while the system panel
        // is open; on a control the point is near its upper edge.
        const QPoint at = target.isEmpty() ? QPoint(400, 280) : QPoint(w->width() / 2, 5);
        // Checks that assumption, as a control placed there later would silently change what the
        // test presses.
        QVERIFY(!target.isEmpty() || main()->childAt(at) == nullptr);
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        if (withRight) QTest::mousePress(w, Qt::RightButton, {}, at);
        QTest::mouseMove(w, at + QPoint(10, 10));
        QTest::mouseMove(w, at + QPoint(20, 20));  // one press starts one move
        // The buttons are released in reverse order, so none is still held when the next row
        // begins.
        if (withRight) QTest::mouseRelease(w, Qt::RightButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        for (QMenu* m : qApp->findChildren<QMenu*>()) m->hide();
        // The move is handed to the system with one message, so two mouse movements may not lead
        // to two.
        QCOMPARE(platform().count("SendMessageA"), moves ? 1 : 0);
        QCOMPARE(platform().count("ReleaseCapture"), moves ? 1 : 0);
        if (moves) {
            QCOMPARE(args(platform().callsTo("SendMessageA")[0]),
                     QStringList({QString::number(main()->winId()), "161", "2", "0"}));
            // SendMessageA being the last call means that the capture was released before it.
            QCOMPARE(platform().calls.back().name, std::string("SendMessageA"));
        }
    }

    void popup_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("rightButton");
        QTest::addColumn<bool>("opens");
        QTest::newRow("background, right") << "" << true << true;
        QTest::newRow("background, left") << "" << false << false;
        QTest::newRow("status line") << "Label1" << true << false;
        QTest::newRow("button") << "Command10" << true << false;
        QTest::newRow("option panel") << "Frame1" << true << false;
        QTest::newRow("button on a panel") << "Command1" << true << false;
        QTest::newRow("toolbar") << "Toolbar1" << true << false;
        QTest::newRow("status bar") << "StatusBar1" << true << false;
    }

    void popup() {
        QFETCH(QString, target);
        QFETCH(bool, rightButton);
        QFETCH(bool, opens);
        // Opens the system panel, which puts Command10, Frame1 and Command1 on screen for the rows
        // that need them.
        QVERIFY(run("tb:System"));
        QWidget* w = target.isEmpty() ? main() : main()->findChild<QWidget*>(target);
        const QPoint at = target.isEmpty() ? QPoint(400, 280) : QPoint(w->width() / 2, w->height() / 2);
        const Qt::MouseButton button = rightButton ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(w, button, {}, at);
        // Form11 is loaded on the first use of the popup, so its absence shows that the click did
        // not ask for the menu.
        QCOMPARE(windows().isLoaded(WindowKind::Form11), opens);
        if (!opens) return;
        Form11* menuForm = &windows().get<Form11>();
        // Form11 only carries the menu and never appears itself.
        QVERIFY(!menuForm->isVisible());
        QVERIFY(menuForm->mnuFile->isVisible());
        // The menu's corner is where the mouse was, converted to the screen's coordinates.
        QCOMPARE(menuForm->mnuFile->pos(), w->mapToGlobal(at));
        QStringList items;
        for (QAction* a : menuForm->mnuFile->actions()) items << a->text();
        QCOMPARE(items, QStringList({"System Options", "Desktop Options", "Start Menu Options", "Tips and Tricks",
                                     "About", "Exit"}));
        // An open popup takes the next mouse click for itself, so it is closed before the second
        // one.
        menuForm->mnuFile->hide();
        QTest::mouseClick(w, button, {}, at);
        // The second opening uses the Form11 that is already loaded.
        QCOMPARE(&windows().get<Form11>(), menuForm);
        QVERIFY(!menuForm->isVisible());
    }

    void pictures_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("file");
        // Gives the tab's index, its picture container, the tab's caption and the file that
        // opening the picture should pass on.
        QTest::newRow("TurnOn") << 0 << "OLE1" << "TurnOn" << "C:\\TORVANE\\pictures\\turnon.png";
        QTest::newRow("TurnOff") << 1 << "OLE2" << "TurnOff" << "C:\\TORVANE\\pictures\\turnoff.png";
        QTest::newRow("ShutDown") << 2 << "OLE3" << "ShutDown" << "C:\\TORVANE\\pictures\\shutdown.png";
    }

    void pictures() {
        QFETCH(int, tab);
        QFETCH(QString, container);
        QFETCH(QString, caption);
        QFETCH(QString, file);
        QVERIFY(runAll({"tb:Desktop", "click:Command5"}));
        QTabWidget* tabs = main()->SSTab2;
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(tab), caption);
        // Only the current page's contents are visible, so the tab is chosen before its picture is
        // looked at or clicked.
        tabs->setCurrentIndex(tab);
        auto* picture = main()->findChild<PictureContainer*>(container);
        QVERIFY(picture->isVisible());
        // Exactly one of the pictures is on screen, the one that belongs to the chosen tab.
        for (auto* other : main()->findChildren<PictureContainer*>())
            QCOMPARE(other->isVisible(), other == picture);
        QCOMPARE(picture->findChild<QLabel*>("caption")->text(), QStringLiteral("Bitmap Image"));
        QCOMPARE(picture->palette().color(QPalette::Window), QColor(192, 192, 192));

        // The texts are expected within quotation marks, unlike those in the WinHelpA call. The
        // window handle in front is left open.
        const QStringList expected{"*", "\"open\"", "\"" + file + "\"", "null", "null", "1"};
        QTest::mouseDClick(picture, Qt::LeftButton);
        QCOMPARE(platform().count("ShellExecuteA"), 1);
        QVERIFY(argsMatch(args(platform().callsTo("ShellExecuteA")[0]), expected));
        // The keyboard way: with the focus on the picture, Return has to make the same call as the
        // double click.
        picture->setFocus();
        QTest::keyClick(picture, Qt::Key_Return);
        QCOMPARE(platform().count("ShellExecuteA"), 2);
        QVERIFY(argsMatch(args(platform().callsTo("ShellExecuteA")[1]), expected));
    }
};

// Supplies main() with a QApplication. The include after it is needed because the class with
// Q_OBJECT is declared in a source file, so its generated code has to be compiled along with it.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
