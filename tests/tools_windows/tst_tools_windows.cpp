/*
 * Checks four tool windows by clicking their controls and reading what reached the fake platform:
 * applet command lines from Form2, the taskbar calls from Form5, the file opened from Form6 and
 * the palette colours painted by Form7. init() builds a new TestContext and shows Form1 for every
 * row, and a test then opens its window through ctx->open(). Expected places are written in twips
 * and turned into pixels by px() and pxRect(). The recorded calls and message boxes live in the
 * context, so their counts cover one row alone.
 */
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

#include "ControlTable.h"
#include "StubWindow.h"
#include "TestServices.h"
#include "tools/Form2.h"
#include "tools/Form5.h"
#include "tools/Form6.h"
#include "tools/Form7.h"
#include "tools/Module2.h"
#include "tools/Register.h"

using namespace platform;

namespace {

// A pixel is 15 twips here, so 1335 becomes 89 and 495 becomes 33.
int px(int t) { return qRound(t / 15.0); }
// Converts each of the four values on its own, so the size is rounded apart from the position.
QRect pxRect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

// Text arguments stand in quotes in the recorded calls, so an empty string appears as a pair of
// quotes and differs from a number.
std::string quoted(const QString& s) { return "\"" + s.toStdString() + "\""; }

// grab() paints the widget at this moment, so the colour is the one in force now. The centre is
// taken from the image and not from the widget, because the two differ in size on a scaled
// display.
QColor colourAtCentre(QWidget* w) {
    const QImage image = w->grab().toImage();
    return image.pixelColor(image.rect().center());
}

// Every role of its own colour, so a swatch shows which role it took.
QPalette distinctPalette() {
    QPalette p;
    // Counts the real roles. Red and green come from it and blue from the group: the first role
    // gets 10 and 7, with 30, 90 or 150 for Active, Disabled or Inactive.
    int n = 1;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        // NoRole is a marker inside the range of roles and has no colour to set.
        if (role == QPalette::NoRole) continue;
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::ColorRole(role), QColor(10 * n % 256, 7 * n % 256, int(group) * 60 + 30));
        ++n;
    }
    // Comes after the loop, which would otherwise overwrite it. The grey text swatch is the one
    // that reads this entry.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(1, 2, 3));
    return p;
}

// The current row's control, and for a label whether it wraps its text as
// the row's "wrap" says.
QWidget* checkWithWrap(QWidget* window) {
    // Read for every row, so rows for buttons and boxes have to give a value too, although it is
    // compared for labels only.
    QFETCH(bool, wrap);
    QWidget* c = controls::check(window);
    const auto* label = qobject_cast<QLabel*>(c);
    // Calls qCompare directly because QCOMPARE would return without a value, which a function
    // returning a pointer cannot do. A null control passes through the cast as null and is handed
    // back to the caller.
    if (label && !QTest::qCompare(label->wordWrap(), wrap, "wordWrap()", "wrap", __FILE__, __LINE__)) return nullptr;
    return c;
}

}  // namespace

// The sections follow the windows. Everything a test touches hangs off ctx, so window references
// taken from it must not outlive the test.
class TestToolsWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> ctx;


    // Reads the record again at each call, so it includes the clicks made since the last one.
    std::vector<FakeCall> shells() const { return ctx->platform.callsTo("Shell"); }

private slots:
    // Registration comes first, since show() needs to know the window kinds. Form1 is on screen
    // before each tool window opens, which lets applet() check that opening one hides it.
    void init() {
        ctx = std::make_unique<TestContext>();
        tools::registerWindows(ctx->app.windows());
        registerStubWindows(ctx->app.windows());
        ctx->app.windows().show(WindowKind::Form1);
    }
    void cleanup() { ctx.reset(); }

    // --- Control Panel -----------------------------------------------------

    void applet_data() {
        // The caption doubles as the name of the row. "command" is compared as a whole, so a
        // changed comma or blank in a command line fails the test.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QPoint>("picture");  // twips
        QTest::addColumn<QPoint>("name");
        QTest::addColumn<int>("nameHeight");
        const QString head = QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL ");
        // The grid has five columns 1080 twips apart, so entry 7 stands in column 2 at 240 + 2 *
        // 1080 = 2400. A caption is 975 wide and starts 240 to the left of its 495 wide picture,
        // which centres the picture over it: (975 - 495) / 2 = 240. Longer captions get more
        // height for a second line.
        const auto row = [&](int i, const char* caption, const char* part, QPoint picture, QPoint name, int height) {
            QTest::newRow(caption) << i << caption << head + QLatin1String(part) << picture << name << height;
        };
        // clang-format off
        row(0,  "Add New Hardware",    "sysdm.cpl @1",   {240, 120},   {0, 600},     375);
        row(1,  "Add/Remove Programs", "appwiz.cpl,,1",  {1320, 120},  {1080, 600},  495);
        row(2,  "Date/Time",           "timedate.cpl",   {2400, 120},  {2160, 600},  255);
        row(3,  "Display",             "desk.cpl,,0",    {3480, 120},  {3240, 600},  255);
        row(4,  "Internet",            "inetcpl.cpl,,0", {4560, 120},  {4320, 600},  255);
        row(5,  "Joystick",            "joy.cpl",        {240, 1080},  {0, 1560},    255);
        // Keyboard and Mouse share main.cpl and differ just in the number after the @, so mixing
        // up the two would open the other applet.
        row(6,  "Keyboard",            "main.cpl @1",    {1320, 1080}, {1080, 1560}, 255);
        row(7,  "Modems",              "modem.cpl",      {2400, 1080}, {2160, 1560}, 255);
        row(8,  "Mouse",               "main.cpl @0",    {3480, 1080}, {3240, 1560}, 255);
        row(9,  "Multimedia",          "mmsys.cpl,,0",   {4560, 1080}, {4320, 1560}, 255);
        row(10, "Network",             "netcpl.cpl",     {240, 1920},  {0, 2400},    255);
        row(11, "Passwords",           "password.cpl",   {1320, 1920}, {1080, 2400}, 255);
        row(12, "Regional Settings",   "intl.cpl,,0",    {2400, 1920}, {2160, 2400}, 495);
        row(13, "Sounds",              "mmsys.cpl @1",   {3480, 1920}, {3240, 2400}, 255);
        row(14, "System",              "sysdm.cpl,,0",   {4560, 1920}, {4320, 2400}, 255);
        // clang-format on
    }

    // A click on the picture, and one on its caption, each start the
    // applet's command line once, shown activated; the windows stay as
    // they are.
    void applet() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, command);
        QFETCH(QPoint, picture);
        QFETCH(QPoint, name);
        QFETCH(int, nameHeight);
        Form2& w = ctx->open<Form2>();
        QLabel* icon = w.Icon[index];
        QLabel* label = w.Iconname[index];

        QCOMPARE(icon->objectName(), QStringLiteral("Icon"));
        // The controls of a group share one object name; the Index property is what tells them
        // apart.
        QCOMPARE(icon->property("Index").toInt(), index);
        QCOMPARE(icon->geometry(), pxRect(picture.x(), picture.y(), 495, 495));
        QVERIFY(icon->hasScaledContents());
        // Two images with equal pixels can still differ in storage format, so both are converted
        // before they are compared.
        const auto argb = [](const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); };
        QCOMPARE(argb(icon->pixmap().toImage()), argb(QImage(QStringLiteral(":/applets/%1.png").arg(index))));
        QCOMPARE(label->objectName(), QStringLiteral("Iconname"));
        QCOMPARE(label->property("Index").toInt(), index);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->geometry(), pxRect(name.x(), name.y(), 975, nameHeight));
        QVERIFY(label->font().underline());
        QVERIFY(label->wordWrap());
        for (QWidget* c : {static_cast<QWidget*>(icon), static_cast<QWidget*>(label)}) {
            // BitmapCursor means a cursor made from a picture of its own; the hot spot is the
            // pixel of it that does the pointing.
            QCOMPARE(c->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(c->cursor().hotSpot(), QPoint(13, 5));
            QCOMPARE(c->focusPolicy(), Qt::NoFocus);
        }

        QTest::mouseClick(icon, Qt::LeftButton);
        QTest::mouseClick(label, Qt::LeftButton);

        const std::vector<std::string> expected{command.toStdString(), "5"};
        // Two clicks and two calls: a picture and its caption each start the applet, and neither
        // passes the click on for a second start.
        QCOMPARE(shells().size(), size_t(2));
        QCOMPARE(shells()[0].args, expected);
        QCOMPARE(shells()[1].args, expected);
        QVERIFY(w.isVisible());
        QVERIFY(!ctx->app.windows().isVisible(WindowKind::Form1));
        QVERIFY(ctx->boxes.boxes.isEmpty());
    }

    // The button is stored as an int and cast back in the test. Label1 is a label like the
    // captions, but it belongs to no applet.
    void appletClicksThatStartNothing_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onLabel1");
        QTest::newRow("right button on a picture") << int(Qt::RightButton) << false;
        QTest::newRow("the note below the grid") << int(Qt::LeftButton) << true;
    }
    void appletClicksThatStartNothing() {
        QFETCH(int, button);
        QFETCH(bool, onLabel1);
        Form2& w = ctx->open<Form2>();
        QTest::mouseClick(onLabel1 ? static_cast<QWidget*>(w.Label1) : w.Icon[3], Qt::MouseButton(button));
        QCOMPARE(ctx->platform.count("Shell"), 0);
    }

    // Quick clicks start one process each, and a command line the platform
    // refuses shows nothing and leaves the window as it was.
    void refusedAppletsAreIgnored() {
        // Refuses every command line. The calls are recorded all the same, so the counts below are
        // attempts, not started programs.
        ctx->platform.shellAccepts = [](const std::string&) { return false; };
        Form2& w = ctx->open<Form2>();
        QTest::mouseClick(w.Icon[14], Qt::LeftButton);
        QTest::mouseClick(w.Icon[14], Qt::LeftButton);
        QCOMPARE(ctx->platform.count("Shell"), 2);
        QVERIFY(ctx->boxes.boxes.isEmpty());
        QVERIFY(w.isVisible());

        // RunCommand does not filter its text: a single blank still reaches Shell, which makes the
        // count 2 + 1 = 3.
        Module2::RunCommand(ctx->platform, QStringLiteral(" "));
        QCOMPARE(ctx->platform.count("Shell"), 3);
    }

    // The controls beside the grid; of all the window's controls only the
    // Return button takes the focus.
    void form2Controls_data() {
        // The shared columns go in first and "wrap" last, so the value streamed behind each row()
        // lands in "wrap".
        controls::addColumns();
        QTest::addColumn<bool>("wrap");
        controls::row("Label1",
                      "Note:  These are only the basic Control Panel functions.  You may have others not listed here.",
                      {600, 3120, 4455, 495}, "Garamond 9.75 bold", 0)
            << true;
        controls::row("Command1", "Return", {2160, 3840, 1095, 375}, "", 1) << false;
    }
    void form2Controls() { checkWithWrap(&ctx->open<Form2>()); }

    // --- Taskbar -----------------------------------------------------------

    void form5Controls_data() {
        controls::addColumns();
        controls::row("hide", "Hide taskbar", {960, 600, 1335, 375}, "", 1);
        controls::row("Command3", "Return", {960, 1200, 1335, 375}, "", 2);
    }
    void form5Controls() { controls::check(&ctx->open<Form5>()); }

    // Each click asks again for the untitled taskbar and hides it.
    void hideTaskbar() {
        Form5& w = ctx->open<Form5>();
        // The control is found under the object name "hide", while the member is called
        // hideButton; a member named hide would mask QWidget::hide().
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("hide")), w.hideButton);
        QCOMPARE(w.hideButton->text(), QStringLiteral("Hide taskbar"));
        QCOMPARE(w.hideButton->geometry(), pxRect(960, 600, 1335, 375));

        QTest::mouseClick(w.hideButton, Qt::LeftButton);
        QTest::mouseClick(w.hideButton, Qt::LeftButton);

        // The lookup gives the class name and an empty title. The second of the two calls is
        // compared, which shows that the handle is looked up again for each click.
        const std::vector<std::string> find{"\"Shell_traywnd\"", "\"\""};
        // The handle comes from the lookup before it. The last argument, 128, is SWP_HIDEWINDOW,
        // the flag that makes the call hide the window.
        const std::vector<std::string> pos{std::to_string(FakePlatform::TaskbarHandle), "0", "0", "0", "0", "0", "128"};
        QCOMPARE(ctx->platform.callsTo("FindWindowA").size(), size_t(2));
        QCOMPARE(ctx->platform.callsTo("FindWindowA")[1].args, find);
        QCOMPARE(ctx->platform.callsTo("SetWindowPos").size(), size_t(2));
        QCOMPARE(ctx->platform.callsTo("SetWindowPos")[1].args, pos);
        QVERIFY(ctx->platform.taskbarHidden);
        QVERIFY(w.isVisible());
        QVERIFY(ctx->boxes.boxes.isEmpty());
    }

    // --- Open files --------------------------------------------------------

    void form6Controls_data() {
        controls::addColumns();
        QTest::addColumn<bool>("wrap");
        const char* const garamond = "Garamond 9.75 bold";
        controls::row("Label2",
                      "Type the full path of the program in the text box.  Then click 'Open file' and it will run.  "
                      "Leave it blank to open My Computer.",
                      {360, 120, 4095, 735}, garamond, 0)
            << true;
        controls::row("Label1", "File to be opened:", {120, 960, 1695, 255}, garamond, 0) << false;
        controls::row("txtfile", "", {1920, 930, 2535, 285}, "", 1) << false;
        controls::row("Command1", "Open file", {480, 1440, 1455, 375}, "", 2) << false;
        controls::row("Command2", "Return", {2520, 1440, 1455, 375}, "", 3) << false;
    }
    void form6Controls() {
        QWidget* c = checkWithWrap(&ctx->open<Form6>());
        // No length limit: a path longer than any box's usual limit stays whole.
        if (auto* box = qobject_cast<QLineEdit*>(c)) {
            // QLineEdit stops at 32767 characters by default and would cut this path of 3 + 40000
            // characters.
            const QString path = QStringLiteral("C:\\") + QString(40000, QLatin1Char('a'));
            box->setText(path);
            QCOMPARE(box->text(), path);
        }
    }

    // "opens" says whether ShellExecuteA is reached; where it is false, one message box is
    // expected instead. "directory" counts only for rows that open.
    void openFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("directory");  // handed to the shell
        QTest::addColumn<bool>("tested");        // the existence test ran
        // clang-format off
        QTest::newRow("normal file")          << "C:\\DOCS\\Letter.doc"  << true  << "C:\\TORVANE" << true;
        QTest::newRow("read-only file")       << "C:\\DOCS\\old.txt"     << true  << "C:\\TORVANE" << true;
        QTest::newRow("archive file")         << "C:\\DOCS\\notes.txt"   << true  << "C:\\TORVANE" << true;
        // The existence test accepts wildcards, since Dir does. The pattern then goes to the shell
        // as typed, not as the name of a file it matched.
        QTest::newRow("pattern that matches") << "C:\\DOCS\\*.txt"       << true  << "C:\\TORVANE" << true;
        QTest::newRow("relative name")        << "DOCS\\Letter.doc"      << true  << "C:\\TORVANE" << true;
        // The blanks have to survive both calls: the fake file has them in its name, so a trimmed
        // name would not be found.
        QTest::newRow("blanks around a name") << "  padded.txt  "        << true  << "C:\\TORVANE" << true;
        // The test asks Dir for ordinary files, which leaves out hidden and system files and
        // folders. To the user they count as missing.
        QTest::newRow("hidden file")          << "C:\\DOCS\\secret.txt"  << false << ""            << true;
        QTest::newRow("system file")          << "C:\\IO.SYS"            << false << ""            << true;
        QTest::newRow("folder")               << "C:\\DOCS"              << false << ""            << true;
        QTest::newRow("missing file")         << "C:\\DOCS\\none.doc"    << false << ""            << true;
        QTest::newRow("pattern, no match")    << "C:\\DOCS\\*.bmp"       << false << ""            << true;
        // Here the lookup cannot get an answer from the drive. The outcome is the same message as
        // for a missing file.
        QTest::newRow("drive not ready")      << "A:\\setup.exe"         << false << ""            << true;
        QTest::newRow("no such drive")        << "Q:\\setup.exe"         << false << ""            << true;
        QTest::newRow("empty: My Computer")   << ""                      << true  << "C:\\"        << false;
        QTest::newRow("blanks: My Computer")  << "   "                   << true  << "C:\\"        << false;
        // clang-format on
    }
    void openFile() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        QFETCH(QString, directory);
        QFETCH(bool, tested);
        FakePlatform& p = ctx->platform;
        // C: is a plain drive, A: is there without a disk in it, and Q: is left undefined for the
        // row that names it.
        p.drives['C'] = FakeDrive{};
        p.drives['A'].type = DRIVE_REMOVABLE;
        p.drives['A'].ready = false;
        p.addFolder("C:\\DOCS");
        p.addFile("C:\\DOCS\\Letter.doc");
        p.addFile("C:\\DOCS\\old.txt", vbReadOnly);
        p.addFile("C:\\DOCS\\notes.txt", vbArchive);
        p.addFile("C:\\DOCS\\secret.txt", vbHidden);
        p.addFile("C:\\IO.SYS", vbSystem | vbHidden);
        p.addFile("C:\\  padded.txt  ");  // the blanks are part of its name
        Form6& w = ctx->open<Form6>();
        w.txtfile->setText(typed);

        QTest::mouseClick(w.Command1, Qt::LeftButton);

        const auto dirs = p.callsTo("Dir");
        QCOMPARE(dirs.size(), size_t(tested ? 1 : 0));
        // The 0 asks for files without special attributes; read-only and archive files still match
        // it.
        if (tested) QCOMPARE(dirs[0].args, (std::vector<std::string>{typed.toStdString(), "0"}));
        const auto opened = p.callsTo("ShellExecuteA");
        QCOMPARE(opened.size(), size_t(opens ? 1 : 0));
        if (opens) {
            // Blanks matter only in deciding whether the box is empty. Any other text is expected
            // exactly as typed, blanks included.
            const QString file = typed.trimmed().isEmpty() ? QString() : typed;
            // In order: the owner window, the verb, the file, no parameters, the directory, and 1
            // for a normally shown window.
            const std::vector<std::string> args{std::to_string(w.winId()), "\"Open\"", quoted(file), "\"\"",
                                                quoted(directory), "1"};
            QCOMPARE(opened[0].args, args);
            QVERIFY(ctx->boxes.boxes.isEmpty());
        } else {
            QCOMPARE(ctx->boxes.boxes.size(), 1);
            QCOMPARE(ctx->boxes.boxes[0].text, QStringLiteral("The file in the text box does not exist."));
            QCOMPARE(ctx->boxes.boxes[0].icon, MsgIcon::Exclamation);
            QCOMPARE(ctx->boxes.boxes[0].title, App::title());
        }
        // The typed text stays in the box on success and on failure, so a mistyped path can be
        // corrected.
        QCOMPARE(w.txtfile->text(), typed);
        QVERIFY(w.isVisible());
    }

    // --- Windows Colors ----------------------------------------------------

    void centredStart_data() {
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("window");
        QTest::addColumn<int>("start");
        // (15360 - 4951) / 2 is 5204.5, and the half is dropped. The row for a window wider than
        // the screen gives -50.5 and expects -50, so the cut goes towards zero.
        QTest::newRow("example, across") << 15360.0 << 4951.0 << 5204;
        QTest::newRow("example, down") << 11520.0 << 4981.0 << 3269;
        QTest::newRow("wider than the screen") << 4850.0 << 4951.0 << -50;
        // 101.6 is first rounded to 102 and then halved to 51; halving first would give 50.8 and a
        // cut to 50.
        QTest::newRow("rounded before halving") << 101.6 << 0.0 << 51;
        QTest::newRow("same size") << 4951.0 << 4951.0 << 0;
    }
    void centredStart() {
        QFETCH(double, screen);
        QFETCH(double, window);
        QFETCH(int, start);
        QCOMPARE(Form7::centredStart(screen, window), start);
    }

    // Centred when loaded, and only then: a later opening finds it where
    // the user left it.
    void coloursWindowCentresOnLoad() {
        Form7& w = ctx->open<Form7>();
        const QRect area = w.screen()->geometry();
        // A pixel of play is allowed, because both the start position and the centre of a
        // rectangle drop halves.
        QVERIFY(qAbs(w.frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(w.frameGeometry().center().y() - area.center().y()) <= 1);
        QCOMPARE(w.size(), QSize(px(4830), px(4575)));

        // Stands for the user dragging the window. Return then hides it without destroying it, so
        // the next opening meets the same object and must not centre it again.
        w.move(10, 20);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        Form7& again = ctx->open<Form7>();
        QCOMPARE(&again, &w);
        QCOMPARE(again.frameGeometry().topLeft(), QPoint(10, 20));
    }

    // Where the window manager frames a window late, the colours window is
    // centred again on its outer size once its frame is known, and only then.
    void coloursWindowCentresAgainOnItsFrame() {
        // Has to be in place before the window opens, since the frame is reported through it.
        ctx->app.setWindowManager(std::make_unique<FakeWindowManager>());
        auto& manager = static_cast<FakeWindowManager&>(ctx->app.windowManager());
        Form7& w = ctx->open<Form7>();
        const QRect area = w.screen()->geometry();
        // Worked out at each call from the window's present outer size, so the same lambda gives a
        // new target once the frame has been added. Screen pixels are multiplied by 15 to get
        // twips.
        const auto centred = [&] {
            return QPointF(area.x() * 15 + Form7::centredStart(area.width() * 15, w.Width()),
                           area.y() * 15 + Form7::centredStart(area.height() * 15, w.Height()));
        };
        // No frame has been reported yet, so the window is centred on its bare size.
        QCOMPARE(QPointF(w.Left(), w.Top()), centred());
        const QPoint unframed = w.pos();

        // The margins are left, top, right and bottom. They add 1 + 1 = 2 pixels to the width and
        // 20 + 5 = 25 to the height, so 322 x 305 pixels become 324 x 330.
        manager.report(w, {1, 20, 1, 5});
        QCOMPARE(QSizeF(w.Width(), w.Height()), QSizeF((px(4830) + 2) * 15, (px(4575) + 25) * 15));
        QCOMPARE(QPointF(w.Left(), w.Top()), centred());
        // Makes sure the window really moved; without it the check above could not show that a
        // second centring took place.
        QVERIFY(w.pos() != unframed);

        // A later opening finds it where the user left it.
        w.move(10, 20);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        ctx->open<Form7>();
        // The same report again, this time after a move by the user: the window must stay where it
        // is.
        manager.report(w, {1, 20, 1, 5});
        QCOMPARE(w.pos(), QPoint(10, 20));
    }

    // "number" is the number in the swatch's object name and one more than its index in the
    // Picture array. "place" and "labelWidth" are in twips.
    void swatch_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place");  // twips, within the frame
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        using P = QPalette;
        constexpr int desktop = -1;  // the fixed desktop colour, which no palette role holds
        // The group defaults to Active; the grey text row is the one that passes another.
        const auto row = [](int n, const char* label, const char* caption, QPoint place, int width, int role,
                            P::ColorGroup group = P::Active) {
            QTest::newRow(caption) << n << label << caption << place << width << int(group) << role;
        };
        // clang-format off
        row(1,  "Label2",  "Scroll Bars",        {1680, 240},  1095, P::Button);
        // The one row without a palette role: its colour must stay the same when the palette
        // changes.
        row(2,  "Label3",  "Desktop",            {1680, 600},  855,  desktop);
        row(3,  "Label4",  "Active Title Bar",   {1680, 960},  1455, P::Highlight);
        row(4,  "Label5",  "Inactive Title Bar", {1680, 1320}, 1575, P::Dark);
        row(5,  "Label9",  "Menu Bar",           {1680, 1680}, 855,  P::Button);
        row(6,  "Label10", "Window Background",  {1680, 2040}, 1815, P::Base);
        row(7,  "Label11", "Window Frame",       {1680, 2400}, 1335, P::Shadow);
        row(8,  "Label12", "Menu Text",          {1680, 2760}, 975,  P::ButtonText);
        row(9,  "Label13", "Window Text",        {1680, 3120}, 1215, P::Text);
        row(10, "Label14", "Title Bar Text",     {1680, 3480}, 1215, P::HighlightedText);
        row(11, "Label15", "Active Border",      {3840, 240},  1215, P::Button);
        row(12, "Label16", "Inactive Border",    {3840, 600},  1335, P::Button);
        row(13, "Label17", "Workspace",          {3840, 960},  975,  P::Mid);
        row(14, "Label18", "Highlight",          {3840, 1320}, 855,  P::Highlight);
        row(15, "Label19", "Highlighted Text",   {3840, 1680}, 1215, P::HighlightedText);
        row(16, "Label20", "Button Face",        {3840, 2040}, 1095, P::Button);
        row(17, "Label21", "Button Shadow",      {3840, 2400}, 1335, P::Dark);
        // Grey text is the ordinary text role taken from the disabled group, the entry that
        // distinctPalette() sets separately.
        row(18, "Label22", "Gray Text",          {3840, 2760}, 855,  P::Text, P::Disabled);
        row(19, "Label23", "Button Text",        {3840, 3120}, 1095, P::ButtonText);
        // clang-format on
    }

    // Each swatch sits beside its name and shows its colour of the scheme
    // in force when it is painted.
    void swatch() {
        QFETCH(int, number);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        QFETCH(int, labelWidth);
        QFETCH(int, group);
        QFETCH(int, role);
        // The palette belongs to the whole application, so it is kept here and put back before the
        // colours are compared.
        const QPalette before = QApplication::palette();
        Form7& w = ctx->open<Form7>();
        // Searched for below Frame, so a swatch or a name placed directly on the window would not
        // be found.
        auto* swatch = w.Frame->findChild<QWidget*>(QStringLiteral("Picture%1").arg(number));
        auto* name = w.Frame->findChild<QLabel*>(label);
        QVERIFY(swatch && name);
        QCOMPARE(swatch, w.Picture[number - 1]);
        QCOMPARE(swatch->geometry(), pxRect(place.x(), place.y(), 735, 255));
        QCOMPARE(name->text(), caption);
        // Two columns: names start at 120 for swatches at 1680, and at 2520 for those at 3840.
        QCOMPARE(name->geometry(), pxRect(place.x() == 1680 ? 120 : 2520, place.y(), labelWidth, 255));

        // Taken under the original palette. The second grab, after the change, shows whether the
        // swatch follows the scheme or kept the colour it started with.
        const QColor first = colourAtCentre(swatch);
        QApplication::setPalette(distinctPalette());
        QCoreApplication::processEvents();  // the new palette reaches the widgets
        const QColor second = colourAtCentre(swatch);
        // Put back before the comparisons, since a failing one leaves the function at once and
        // would hand the altered palette to the rows after it.
        QApplication::setPalette(before);

        const QColor expected = role < 0 ? QColor(0, 128, 128)
                                         : distinctPalette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role));
        // name() gives the colour as text without its alpha, so a failure prints a readable value.
        QCOMPARE(second.name(), expected.name());
        if (role >= 0)
            QCOMPARE(first.name(), before.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).name());
    }

    void frame() {
        Form7& w = ctx->open<Form7>();
        QCOMPARE(w.Frame->objectName(), QStringLiteral("Frame"));
        QVERIFY(w.Frame->title().isEmpty());
        QCOMPARE(w.Frame->geometry(), pxRect(0, 0, 4695, 3975));
        // One label for each of the 19 swatches, so a name added without a swatch is noticed.
        QCOMPARE(w.Frame->findChildren<QLabel*>().size(), 19);
    }
};

// Supplies main() together with the QApplication that the windows need, so this test is a program
// of its own.
QTEST_MAIN(TestToolsWindows)
#include "tst_tools_windows.moc"
