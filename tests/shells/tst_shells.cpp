/*
 * Checks application windows and pictures with Qt Test: the frame of each listed window, its
 * Return or OK button, two keys, and the images the program uses. Each _data method builds a
 * table, and the method of the same name runs once per row, with init making a new context before
 * the run and cleanup dropping it after. The window tests show Form1, then the window under test,
 * send a click or key, and read the outcome back through Windows. The picture tests only load
 * images and look at their size, colours or format.
 */
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <memory>

#include "StubWindow.h"
#include "TestServices.h"
#include "about/Register.h"
#include "app/FormBase.h"
#include "countdown/Register.h"
#include "tools/Register.h"

// Lets a WindowKind travel through the QVariant-based test tables; addColumn and QFETCH need the
// type registered.
Q_DECLARE_METATYPE(WindowKind)

namespace {

// State of Form1 just before the button is pressed. The tables carry this and Frame as int, since
// only WindowKind is declared as a metatype here.
enum class Main { Visible, Hidden, Unloaded };
enum class Frame { Sizable, FixedSingle, FixedDialog };

// Notes, each time the main window is shown, whether a given window was
// still visible at that moment.
class ShowWatch : public QObject {
public:
    ShowWatch(Windows& windows, WindowKind other) : windows_(windows), other_(other) {}
    // One entry for each show of Form1, so its length also tells how many times that window was
    // shown.
    QVector<bool> otherVisibleAtShow;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The filter sits on the application and sees the events of every object, so it narrows
        // them down to widgets named Form1. A Show event reaches the filter before Form1 handles
        // it.
        if (e->type() == QEvent::Show && o->isWidgetType() && o->objectName() == QLatin1String("Form1"))
            otherVisibleAtShow.push_back(windows_.isVisible(other_));
        // False passes the event on; true would swallow it and disturb the very showing that is
        // being watched.
        return false;
    }

private:
    Windows& windows_;
    WindowKind other_;
};

// Twips to pixels at 15 twips a pixel, rounded to the nearest: 5535 gives 369 and 4380 gives 292.
int px(int t) { return qRound(t / 15.0); }

bool hasButton(const QWidget& w, Qt::WindowType hint) {
    // Without CustomizeWindowHint the frame carries all of its usual buttons.
    return !w.windowFlags().testFlag(Qt::CustomizeWindowHint) || w.windowFlags().testFlag(hint);
}

// The sixteen colours of the classic desktop.
const QSet<QRgb>& classicColours() {
    // Opaque values in alpha, red, green, blue order: 0xff808000 is red 128, green 128, blue 0.
    // The alpha byte has to be ff, as QImage::pixel returns it along with the colour.
    static const QSet<QRgb> colours{0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                    0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                    0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
    return colours;
}

}  // namespace

class TestShells : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Runs before each table row, so no window state leaks from one row to the next. The kinds
        // must be registered before a test asks for them to be shown.
        ctx = std::make_unique<TestContext>();
        Windows& w = ctx->app.windows();
        tools::registerWindows(w);
        countdown::registerWindows(w);
        about::registerWindows(w);
        registerStubWindows(w);
    }
    void cleanup() { ctx.reset(); }

    void returnButton_data() {
        QTest::addColumn<WindowKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("client");  // twips
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("mainBefore");
        QTest::addColumn<bool>("unloads");
        QTest::addColumn<bool>("mainShownFirst");

        // Fills in what the rows share. The values must be streamed in the order of the addColumn
        // calls above and with the same types; the plain C strings become QString on the way in.
        const auto row = [](const char* name, WindowKind kind, const char* caption, QRect client, Frame frame,
                            const char* button, const char* tip, Main before, bool unloads, bool mainFirst) {
            // The button's text follows from the kind: OK on frmAbout, Return on the others.
            const bool about = kind == WindowKind::frmAbout;
            QTest::newRow(name) << kind << QString::fromUtf8(caption) << client << int(frame) << button
                                << (about ? "OK" : "Return") << tip << int(before) << unloads << mainFirst;
        };
        using K = WindowKind;
        const auto S = Frame::Sizable;
        const auto H = Main::Hidden;
        // clang-format off
        //  row name                       kind          caption                                       client (twips)            frame               button      tooltip    main before    unloads mainShownFirst
        row("Form2",                       K::Form2,     "Control Panel",                              {2100, 1470, 5535, 4380}, S,                  "Command1", "",        H,             false, true);
        row("Form5",                       K::Form5,     "Taskbar",                                    {3075, 2925, 3270, 2040}, S,                  "Command3", "",        H,             false, true);
        row("Form6",                       K::Form6,     "Open files",                                 {2370, 3120, 4680, 2115}, S,                  "Command2", "",        H,             false, true);
        row("Form7",                       K::Form7,     "Windows Colors",                             {2235, 1290, 4830, 4575}, S,                  "Command1", "",        H,             false, true);
        // This row expects the opposite order from its neighbours: the window is already gone when
        // Form1 appears.
        row("frmShortCuts",                K::frmShortCuts, "Start Menu folders on your computer",     {2010, 1080, 4710, 5205}, S,                  "Command1", "",        H,             false, false);
        row("Form8",                       K::Form8,     "Remove My Documents",                        {1305, 2235, 6765, 2805}, S,                  "Command1", "Go Back", H,             false, true);
        row("Form9",                       K::Form9,     "Remove Favorites",                           {1305, 2115, 6840, 2865}, S,                  "Command1", "Go Back", H,             false, true);
        row("Form10",                      K::Form10,    "Customize the Start Menu",                   {1275, 2085, 6930, 2895}, S,                  "Command1", "",        H,             false, true);
        row("Form12",                      K::Form12,    "Remove Log Off",                             {1410, 2205, 6780, 2655}, S,                  "Command1", "",        H,             false, true);
        row("Form13",                      K::Form13,    "Rename or delete Recycle Bin",               {1185, 2235, 7140, 2760}, S,                  "Command1", "",        H,             false, true);
        row("Form14",                      K::Form14,    "Put program in Recycle Bin's context menu",  {1230, 1845, 7080, 3015}, S,                  "Command1", "",        H,             true,  true);
        row("Form15",                      K::Form15,    "Change shell folders",                       {1230, 1950, 7245, 2670}, S,                  "Command1", "",        H,             true,  true);
        row("Form16",                      K::Form16,    "InfoTips",                                   {1710, 2115, 6270, 3075}, S,                  "Command1", "",        H,             true,  true);
        // Form1 has been unloaded here, not just hidden, and the button must still bring it up.
        row("Form17 after main unloaded",  K::Form17,    "Tips and Tricks for Windows 98",             {420, 525, 8850, 5970},   S,                  "Command1", "Go Back", Main::Unloaded, true, true);
        // FixedSingle loses the maximize button but keeps minimize, while FixedDialog in the next
        // rows loses both.
        row("frmMillen",                   K::frmMillen, "Y2K countdown!",                             {2625, 2415, 4170, 2115}, Frame::FixedSingle, "Command1", "",        H,             false, true);
        // The two frmAbout rows differ only in the state of Form1, which closing this window must
        // leave as it was. Their last column is not compared.
        row("frmAbout beside main",        K::frmAbout,  "About Torvane 3.0",                          {1875, 2010, 5730, 3555}, Frame::FixedDialog, "cmdOK",    "",        Main::Visible, true,  true);
        row("frmAbout, main hidden",       K::frmAbout,  "About Torvane 3.0",                          {1875, 2010, 5730, 3555}, Frame::FixedDialog, "cmdOK",    "",        H,             true,  true);
        // clang-format on
    }

    // Open the window as its opener leaves things, check its shell, press its
    // Return button and look at both windows.
    void returnButton() {
        QFETCH(WindowKind, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, client);
        QFETCH(int, frame);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(int, mainBefore);
        QFETCH(bool, unloads);
        QFETCH(bool, mainShownFirst);
        Windows& w = ctx->app.windows();

        // Form1 is shown in every row first, so the hidden and unloaded states are reached from a
        // main window that was really open.
        w.show(WindowKind::Form1);
        w.show(kind);
        if (Main(mainBefore) == Main::Hidden) w.hide(WindowKind::Form1);
        if (Main(mainBefore) == Main::Unloaded) w.unload(WindowKind::Form1);

        FormBase& f = w.ref(kind);
        QVERIFY(f.isVisible());
        QCOMPARE(f.windowTitle(), caption);
        // The place refers to the client area, which geometry() gives without the frame. Form2 at
        // 2100, 1470 with 5535 by 4380 twips becomes 140, 98 with 369 by 292 pixels.
        const QRect laidOut(px(client.x()), px(client.y()), px(client.width()), px(client.height()));
        QCOMPARE(f.geometry().size(), laidOut.size());
        // Form7 centres itself when it is loaded.
        if (kind != WindowKind::Form7) QCOMPARE(f.geometry().topLeft(), laidOut.topLeft());
        QVERIFY(!f.windowIcon().isNull());
        const bool fixed = Frame(frame) != Frame::Sizable;
        // A window that can't be resized has equal minimum and maximum sizes; a sizable one must
        // keep them apart.
        QCOMPARE(f.minimumSize() == f.maximumSize(), fixed);
        QCOMPARE(hasButton(f, Qt::WindowMaximizeButtonHint), !fixed);
        QCOMPARE(hasButton(f, Qt::WindowMinimizeButtonHint), Frame(frame) != Frame::FixedDialog);
        // No dialogs: window managers keep a dialog above the other windows.
        QCOMPARE(f.windowType(), Qt::Window);

        auto* b = f.findChild<QPushButton*>(button);
        // findChild gives null when no button has that name, and QVERIFY leaves the method then,
        // before b is used.
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QCOMPARE(b->text(), text);
        QCOMPARE(b->toolTip(), tip);

        ShowWatch watch(w, kind);
        // The filter is in place only around the click, so the shows made while setting up are not
        // counted. mouseClick delivers its events before it returns, which lets the filter go
        // straight afterwards.
        qApp->installEventFilter(&watch);
        QTest::mouseClick(b, Qt::LeftButton);
        qApp->removeEventFilter(&watch);

        const bool mainWasVisible = Main(mainBefore) == Main::Visible;
        const bool about = kind == WindowKind::frmAbout;
        // Return must end with Form1 visible whatever its state was before; OK on frmAbout must
        // not change it.
        QCOMPARE(w.isVisible(WindowKind::Form1), about ? mainWasVisible : true);
        QVERIFY(!w.isVisible(kind));
        // From the click on, the checks go through w and leave f and b alone, as an unloaded
        // window may no longer exist.
        QCOMPARE(w.isLoaded(kind), !unloads);
        // Comparing whole vectors asks for exactly one show of Form1 as well as the right order. A
        // second show would fail even if both entries were right.
        if (!about) QCOMPARE(watch.otherVisibleAtShow, QVector<bool>{mainShownFirst});
    }

    void keys_data() {
        QTest::addColumn<WindowKind>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("unloads");
        QTest::newRow("Esc presses Return on frmShortCuts") << WindowKind::frmShortCuts << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter presses OK on frmAbout") << WindowKind::frmAbout << int(Qt::Key_Return) << true;
    }

    // The key goes to whatever holds the focus once the window has opened.
    void keys() {
        QFETCH(WindowKind, kind);
        QFETCH(int, key);
        QFETCH(bool, unloads);
        Windows& w = ctx->app.windows();
        w.show(WindowKind::Form1);
        w.show(kind);
        // frmAbout stays beside a visible Form1. For the other window Form1 is hidden, so its
        // return below has to come from the key.
        if (kind != WindowKind::frmAbout) w.hide(WindowKind::Form1);
        FormBase& f = w.ref(kind);
        f.activateWindow();
        // Focus is only settled once the window is active; without the wait focusWidget() could be
        // null or belong to Form1.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        // Enter is meant to press the button through its focus, so the focus is checked before the
        // key is sent.
        if (kind == WindowKind::frmAbout) QCOMPARE(target->objectName(), QStringLiteral("cmdOK"));

        QTest::keyClick(target, Qt::Key(key));

        QVERIFY(w.isVisible(WindowKind::Form1));
        QVERIFY(!w.isVisible(kind));
        QCOMPARE(w.isLoaded(kind), !unloads);
    }

    void pictures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        // The flag exists in five small sizes with the size in its name, such as flag-16.png,
        // besides the 32 pixel one listed below.
        for (int n : {10, 12, 14, 16, 22})
            QTest::newRow(qPrintable(QString::number(n))) << QStringLiteral(":/icons/flag-%1.png").arg(n) << n;
        const char* const icons[] = {"flag",  "sysinfo", "harddisk", "drives", "controlpanel", "taskbar",
                                     "sheet", "monitor", "folders",  "tip",    "alarmclock",   "about"};
        for (const char* name : icons)
            QTest::newRow(name) << QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)) << 32;
        for (const char* name : {"computer", "desk", "menu", "binoculars", "question", "exit"})
            QTest::newRow(name) << QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(name)) << 32;
        QTest::newRow("hand") << QStringLiteral(":/cursors/hand.png") << 32;
        // Applet pictures are numbered from 0 to 14.
        for (int i = 0; i < 15; ++i)
            QTest::newRow(qPrintable(QStringLiteral("applet %1").arg(i)))
                << QStringLiteral(":/applets/%1.png").arg(i) << 32;
    }

    // Small pictures: square, of their size, on a clear ground, in the sixteen colours.
    void pictures() {
        QFETCH(QString, path);
        QFETCH(int, size);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // The loops below run up to size in both directions, so a smaller image has to fail here
        // before pixel() is asked for a point outside it.
        QCOMPARE(image.size(), QSize(size, size));
        int clear = 0;
        QSet<QRgb> strange;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = image.pixel(x, y);
                // A fully transparent pixel counts as clear whatever colour it hides. The others
                // must be fully opaque, so a half-transparent edge from smoothing is rejected even
                // when its colour is in the set.
                if (qAlpha(p) == 0)
                    ++clear;
                else if (qAlpha(p) != 255 || !classicColours().contains(p))
                    strange.insert(p);
            }
        }
        QVERIFY(clear > 0);
        // Together with the check above this rules out both a filled background and an empty
        // picture: a 10 pixel icon needs between 1 and 99 clear pixels.
        QVERIFY(clear < size * size);
        QVERIFY2(strange.isEmpty(), qPrintable(QStringLiteral("%1 pixels off the palette").arg(strange.size())));
    }

    void screens_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"turnon.png", "turnoff.png", "shutdown.png"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Files beside the program, copied there by the build.
    void screens() {
        QFETCH(QString, name);
        // The folder is a string literal set at build time and joined to the slash by the
        // compiler, so these are read from disk and not from the resources.
        const QImage image(QStringLiteral(TORVANE_PICTURES_DIR "/") + name);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(320, 400));
        // One byte a pixel, an index into the colour table, hence at most 256 colours.
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
    }

private:
    // Owns the application under test for one row.
    std::unique_ptr<TestContext> ctx;
};

// Makes the QApplication that widgets need, then runs the slots. The moc include after it is
// required because the Q_OBJECT class lives in a source file.
QTEST_MAIN(TestShells)
#include "tst_shells.moc"
