/*
 * Checks the tip windows of the tools module: each must hold exactly the expected labels, with the
 * right text, place, font and alignment, and only its button may take the focus. labels_data()
 * gives one row per window, pairing its WindowKind with a list of LabelSpec entries. labels()
 * shows that window in a new TestContext and compares the live widgets with the list. Boxes are
 * written in twips and turned into pixels by px() when they are compared.
 */
#include <QLabel>
#include <QtTest>

#include <memory>

#include "StubWindow.h"
#include "TestServices.h"
#include "app/Fonts.h"
#include "tools/Register.h"

namespace {

// Picks the font and alignment that labels() expects. Plain means the form's own font, aligned
// left; the other two name a font and are centred.
enum Look { Plain, Warning, Heading };

// The name is the widget's object name, by which labels() finds the label, so it must be unique
// within its window.
struct LabelSpec {
    QString name;
    QRect box;  // twips
    Look look;
    QString text;
};
using Labels = QList<LabelSpec>;

// Shared by the eight rows that have a Warning label; Form17 has none.
const char* const Backup = "ALWAYS BACK UP THE REGISTRY!";

// A pixel is taken as 15 twips, so a width of 6495 becomes 433. Dividing by 15.0 keeps the
// fraction for qRound(), though all the boxes below divide evenly.
int px(int t) { return qRound(t / 15.0); }

}  // namespace

// These stand outside the unnamed namespace because the macro specialises a Qt template and
// belongs at global scope. The test table needs them to carry both types.
Q_DECLARE_METATYPE(WindowKind)
Q_DECLARE_METATYPE(Labels)

class TestTipWindows : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ctx = std::make_unique<TestContext>();
        tools::registerWindows(ctx->app.windows());
        registerStubWindows(ctx->app.windows());
    }
    void cleanup() { ctx.reset(); }

    // The numbers in braces are x, y, width and height. Texts are compared character for
    // character, so double spaces, spelling and trailing blanks all count, and new wording in a
    // window needs the same change here.
    void labels_data() {
        QTest::addColumn<WindowKind>("kind");
        QTest::addColumn<Labels>("labels");
        // clang-format off
        QTest::newRow("Form8") << WindowKind::Form8 << Labels{
            {"Label2", {240, 240, 6495, 855}, Plain,
             "Open Regedit.  Go to:  HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer.  Make a new DWord value.  Name it \"NoRecentDocsMenu\".  Double click it and change the default value to 1.  Close Regedit and restart.  There you go!"},
            {"Label1", {1440, 2040, 3375, 615}, Warning, Backup}};
        QTest::newRow("Form9") << WindowKind::Form9 << Labels{
            {"Label2", {120, 240, 6495, 855}, Plain,
             "Open Regedit.  Go to HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer.  Chose Edit/New/DWORD Value.  Change the default name to NoFavoritesMenu.  Change Value Data to 1.  Click ok and close regedit."},
            {"Label1", {1440, 2040, 3375, 615}, Warning, Backup}};
        // The names do not tell the labels apart: the warning is Label2 in Form10, 14, 15 and 16,
        // but Label1 in Form8, 9, 12 and 13. The look decides what is checked.
        QTest::newRow("Form10") << WindowKind::Form10 << Labels{
            {"Label1", {120, 120, 6615, 1095}, Plain,
             "Change options with the Start Menu by running Regedit.  Goto HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer and you will see some DWord values.  You can add or modify them.  An example is if you don't want a Favorites menu, add a new DWord value and name is NoFavoritesMenu."},
            {"Label2", {1800, 2040, 3375, 615}, Warning, Backup}};
        QTest::newRow("Form12") << WindowKind::Form12 << Labels{
            {"Label2", {120, 240, 6495, 735}, Plain,
             "To remove the Log Off option, run Regedit.  Go to HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer.  Once there, create a new DWord value and name it NoLogOff.  Restart your computer."},
            {"Label1", {1680, 1800, 3375, 615}, Warning, Backup}};
        QTest::newRow("Form13") << WindowKind::Form13 << Labels{
            {"Label2", {360, 240, 6735, 855}, Plain,
             "To have the option to rename or delete the Recycle Bin from desktop, run Regedit.  Go to [HKEY_CLASSES_ROOT\\CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\ShellFolder] and Modify  40 01 00 20  to  70 01 00 20.  Close Regedit.  Right-click on the Recycle Bin and rename it.  Or delete it."},
            {"Label1", {1800, 1920, 3375, 615}, Warning, Backup}};
        QTest::newRow("Form14") << WindowKind::Form14 << Labels{
            {"Label1", {240, 120, 6495, 1215}, Plain,
             "Open Regedit.  Goto: HKEY_CLASSES_ROOT\\CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\Shell.  Create a new key with the name of your program (ie. Torvane).  Then make a key inside the new key and name it Command.  In the right-pane of Command double-click on (Default) and type the path of the program.  Close Regedit.  You may need to restart your computer before this new setting takes place."},
            {"Label2", {2040, 2160, 3375, 615}, Warning, Backup}};
        QTest::newRow("Form15") << WindowKind::Form15 << Labels{
            {"Label1", {120, 240, 6855, 735}, Plain,
             "You can change the desktop folder and others by opening Regedit and going to: HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders.  Just double click on the item in the right-pane and edit it."},
            {"Label2", {1800, 1800, 3375, 615}, Warning, Backup}};
        QTest::newRow("Form16") << WindowKind::Form16 << Labels{
            {"Label1", {480, 240, 5295, 1215}, Plain,
             "To change InfoTips is easy.  All you have to do is open Regedit and hit F3.  That will bring up a search box.  Type the item that contains the infotip you wish to change (ie. Dial Up Networking).  When a key is found, then look at the right-pane and you should see for the default value the name you searched for.  The next line should be InfoTip.  Double-click that and you can change it."},
            {"Label2", {1560, 2280, 3375, 615}, Warning, Backup}};
        // The heading takes Label1, so each tip sits in the label numbered one higher: tip 9 is in
        // Label10. The tips form two columns, starting at 0 and 4440 twips, which is 0 and 296
        // pixels. Label4 ends at 4455, one pixel past the start of the right column.
        QTest::newRow("Form17") << WindowKind::Form17 << Labels{
            {"Label1", {2160, 240, 3255, 375}, Heading, "Tips and Tricks for Windows 98"},
            {"Label2", {0, 720, 4335, 975}, Plain,
             "1.  DeskBar - Click and drag the \"My computer\" icon to the right edge of the screen.  Then click on Start, Settings, hold down CTRL and click Taskbar and Start menu.  Click on DeskBar and you will se My computer!  This tip was submitted by Kest Varrow                               "},
            {"Label3", {4440, 720, 4455, 1215}, Plain,
             "2.  Eject PC? - Click Start/Programs and right-click on Windows Explorer.  Click Properties.  Click change icon.  Double-click on the icon already selected.  Click ok.  Then click Start and hover the mouse pointer just below Shut Down.  After a moment an arrow comes up.  Hover over that and you will see new options:  Suspend and Eject PC."},
            {"Label4", {0, 1800, 4455, 1095}, Plain,
             "3.  Easy Start Menu - You should consider cleaning out your Start Menu.  To do this, right-click on Start and select Open.  Once there, make 4 or 5 folders, such as Microsoft or Multimedia tools, or even Games.  Then move each folder into one of the new folders you just created.  Voila!"},
            {"Label5", {4440, 2040, 4455, 1095}, Plain,
             "4.  The Windows 98 Easter Egg - Double-click on your clock and click the Time Zone tab.  While holding down CTRL, click on Memphis, Egypt.  Still holding down CTRL, drag over to Memphis, Tennessee.  Still holding down CTRL, release the mouse button and click on Redmond, Washington."},
            {"Label6", {0, 2880, 4455, 375}, Plain,
             "5.  Cool tools - On the Win98 CD goto Tools/Reskit and run Setup.exe.  This is the Windows 98 Resource Kit Sampler."},
            {"Label7", {4440, 3240, 4335, 855}, Plain,
             "6.  New Tweak UI - On the Win98 CD, goto Tools/Reskit/Powertoy and right-click on Tweakui.inf.  Chose install from the pop-up menu.  A help screen opens.  Just close it."},
            {"Label8", {0, 3480, 4335, 855}, Plain,
             "7.  What happened to New? - Right click on a short cut on your desktop.  Go to properties and change icon.  Double click the icon already selected and click OK.  Then right click on the desktop again and highlight \"New\"."},
            {"Label9", {4440, 4200, 4335, 855}, Plain,
             "8.  \"Elementary, My Dear Watson!\" - Run Dr. Watson if you experience problems by going to Start/Run and typing Drwatson.  If you often experience problems, make a shortcut to Dr. Watson in your Startup folder."},
            {"Label10", {0, 4440, 4335, 1455}, Plain,
             "9.  You've got questions?  Microsoft System Information's got answers - Microsoft System Information is an all-in-one app that lets you find and fix problems.  It is for beginners as well as advanced users, but don't tinker around too deep if you don't know exactly what is going on.  Launch System Information by going to Start/Programs/Accessiories/System Tools/System Information."},};
        // clang-format on
    }

    // Every label with its text, box and font, wrapped; only Return takes the focus.
    void labels() {
        QFETCH(WindowKind, kind);
        QFETCH(Labels, labels);
        Windows& w = ctx->app.windows();
        w.show(kind);
        FormBase& f = w.ref(kind);

        QStringList names;
        for (const QLabel* l : f.findChildren<QLabel*>()) names << l->objectName();
        QStringList expected;
        for (const LabelSpec& s : labels) expected << s.name;
        // Sorting makes the order in which the window creates its labels irrelevant. Comparing the
        // full lists also catches an extra label, which the loop below would miss because it looks
        // up expected names only.
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);

        for (const LabelSpec& s : labels) {
            const auto* l = f.findChild<QLabel*>(s.name);
            // A failed check returns from the function at once, so l is not null in the lines that
            // follow.
            QVERIFY2(l, qPrintable(s.name));
            QCOMPARE(l->text(), s.text);
            QCOMPARE(l->geometry(), QRect(px(s.box.x()), px(s.box.y()), px(s.box.width()), px(s.box.height())));
            QVERIFY(l->wordWrap());
            QCOMPARE(l->focusPolicy(), Qt::NoFocus);
            // The vertical part is masked out and left open: a label aligned left and to the top
            // still compares equal to Qt::AlignLeft.
            const Qt::Alignment horizontal = l->alignment() & Qt::AlignHorizontal_Mask;
            switch (s.look) {
            case Plain:
                // Compared with the form's font instead of a named one, so a new form font needs
                // no change here.
                QCOMPARE(l->font(), f.font());
                QCOMPARE(horizontal, Qt::AlignLeft);
                break;
            case Warning:
                QCOMPARE(l->font(), fonts::make("Garamond", 12, true));
                QCOMPARE(horizontal, Qt::AlignHCenter);
                break;
            case Heading:
                QCOMPARE(l->font(), fonts::make("Times New Roman", 9.75, true));
                QCOMPARE(horizontal, Qt::AlignHCenter);
                break;
            }
        }

        // The list must hold exactly one name. A second widget that accepts focus, even one
        // without a name, would add an entry and fail the comparison.
        QStringList focusable;
        for (const QWidget* c : f.findChildren<QWidget*>())
            if (c->focusPolicy() != Qt::NoFocus) focusable << c->objectName();
        QCOMPARE(focusable, QStringList{"Command1"});
    }

private:
    std::unique_ptr<TestContext> ctx;
};

// Lets main() run this class under the shared QApplication. The result is the number of failed
// tests, which main() adds up.
int runTipWindowTests(int argc, char** argv) {
    TestTipWindows t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_TipWindows.moc"
