/*
 * Checks the frmShortCuts window, a list of Start Menu folders that opens level by level, by
 * sending it real mouse and key events on a fake machine. Each test fills the fake disk with
 * build(), brings the window up with open() and then compares the list's texts, the CurGroup box,
 * the selection and the recorded Dir calls. build() has to come before open(), because the first
 * listing is read while the window is being shown. The Machine behind it all is made anew for
 * every test row, so call counts start from zero. The layout test goes another way and constructs
 * the window directly, to see it before Load has run.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ControlTable.h"
#include "StubWindow.h"
#include "TestServices.h"
#include "tools/Register.h"
#include "tools/frmShortCuts.h"

// Lets the optional travel through a QTest data column. It has to stand at global scope, outside
// the unnamed namespace, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

// Both the stored names and the looked-up ones pass through here, so the comparison ignores case,
// as Windows paths do.
std::string upper(const QString& s) { return s.toUpper().toStdString(); }

// A machine on which some names are gone by the time their attributes are asked for.
class VanishingPlatform : public FakePlatform {
public:
    std::set<std::string> vanished;  // upper-case full paths
    // Fails on the attribute call and nowhere else: the folder stays on the fake disk, so the Dir
    // listing still returns its name.
    std::int32_t GetAttr(const std::string& pathName) override {
        if (vanished.count(upper(QString::fromStdString(pathName))))
            throw platform::RuntimeError(platform::err::FileNotFound, "File not found");
        return FakePlatform::GetAttr(pathName);
    }
};

// The member order matters. app is built from the four services, so it stands last: they exist
// before it and are destroyed after it.
struct Machine {
    VanishingPlatform platform;
    RecordingMessageBoxes boxes;
    FakeClock clock;
    RecordingExit exit;
    App app{platform, boxes, clock, exit};
};

// Must stay WinDir plus "\Start Menu\Programs": the window derives the folder it lists from the
// Windows directory, and build() creates this one.
const QString WinPrograms = QStringLiteral("C:\\WINDOWS\\Start Menu\\Programs");
const std::optional<std::string> WinDir = std::string("C:\\WINDOWS");

// Paths below Programs, in the order the listing returns them; "|file",
// "|hidden" or "|system" after a name marks what it is, else a plain folder.
const QStringList Tree{
    "ACCESSORIES",
    "ACCESSORIES\\Games",
    "ACCESSORIES\\notes.txt|file",
    "ACCESSORIES\\Private|hidden",
    "ACCESSORIES\\system TOOLS",
    "readme.txt|file",
    "Zeta-o'brien games",
    "Secret|hidden",
    "Kernel|system",
    ".config",
    "internet explorer",
};

// Takes the list by value, so appending leaves the caller's list as it was; load_data() goes on
// using its fixed entries after adding one.
QStringList operator+(QStringList a, const char* b) { return a << QString::fromUtf8(b); }

// What Load makes of Tree. Of the seven entries directly below Programs three remain, each with
// two blanks and a backslash in front and with its words capitalised, so "internet explorer"
// becomes "  \Internet Explorer".
const QStringList Loaded{"Start Menu", " \\Programs", "  \\Accessories", "  \\Zeta-o'brien Games",
                         "  \\Internet Explorer"};

}  // namespace

// Qt Test runs the private slots. init() and cleanup() go around every row of a test, and a slot
// ending in _data fills the table for the slot of the same name.
class TestShortCutsWindow : public QObject {
    Q_OBJECT
private slots:
    // The window kinds have to be registered before open() can show them.
    void init() {
        m = std::make_unique<Machine>();
        tools::registerWindows(m->app.windows());
        registerStubWindows(m->app.windows());
    }
    void cleanup() { m.reset(); }

    // An empty windowsDir stands for a failed query of the Windows directory. "list" is the
    // expected content of the list box, and "listing" the path expected in the one Dir call,
    // closing backslash included.
    void load_data() {
        QTest::addColumn<std::optional<std::string>>("windowsDir");
        QTest::addColumn<QString>("programs");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("vanished");
        QTest::addColumn<bool>("driveReady");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("listing");
        const QString listing = QStringLiteral("C:\\WINDOWS\\Start Menu\\Programs\\");
        const QStringList fixed{"Start Menu", " \\Programs"};
        QTest::newRow("visible folders in listing order, files, hidden, system and dot names absent")
            << WinDir << WinPrograms << Tree << QStringList() << true << Loaded << listing;
        QTest::newRow("no Programs folder") << WinDir << WinPrograms << QStringList() << QStringList() << true << fixed
                                            << listing;
        QTest::newRow("Programs holds only files") << WinDir << WinPrograms << QStringList{"a.txt|file", "b|file"}
                                                   << QStringList() << true << fixed << listing;
        // With no Windows directory the path starts at a backslash and so means the current drive.
        // The folders are therefore built on C: while the expected Dir argument names no drive.
        QTest::newRow("Windows directory unknown: Programs on the current drive")
            << std::optional<std::string>() << QStringLiteral("C:\\Start Menu\\Programs") << QStringList{"office"}
            << QStringList() << true << (fixed + "  \\Office") << QStringLiteral("\\Start Menu\\Programs\\");
        // The folders exist here but cannot be read. Load has to survive that and still show its
        // two fixed entries.
        QTest::newRow("drive not ready") << WinDir << WinPrograms << Tree << QStringList() << false << fixed
                                         << listing;
        // The entry after the vanished one, Internet Explorer, is still expected: a failed
        // attribute call skips that name and does not end the listing.
        QTest::newRow("name gone before its attributes are read")
            << WinDir << WinPrograms << Tree << QStringList{"Zeta-o'brien games"} << true
            << QStringList{"Start Menu", " \\Programs", "  \\Accessories", "  \\Internet Explorer"} << listing;
    }
    void load() {
        QFETCH(std::optional<std::string>, windowsDir);
        QFETCH(QString, programs);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, vanished);
        QFETCH(bool, driveReady);
        QFETCH(QStringList, list);
        QFETCH(QString, listing);
        m->platform.windowsDir = windowsDir;
        m->platform.drives['C'].ready = driveReady;
        build(programs, entries);
        // The same path that build() used, so the name is present on the disk and in the vanished
        // set at once.
        for (const QString& v : vanished) m->platform.vanished.insert(upper(programs + "\\" + v));

        frmShortCuts& f = open();

        QCOMPARE(texts(f), list);
        QCOMPARE(f.CurGroup->text(), QStringLiteral("Programs"));
        // Load names Programs in CurGroup but selects nothing, so the box and the list differ
        // until the first click.
        QCOMPARE(f.GroupList->currentRow(), -1);
        QVERIFY(f.GroupList->selectedItems().isEmpty());
        const auto dirs = m->platform.callsTo("Dir");
        // One call only: Load reads the first level, and deeper folders wait for a click. The 16
        // is vbDirectory, with which Dir returns folders along with ordinary files, so files have
        // to be sorted out by their attributes afterwards.
        QCOMPARE(dirs.size(), size_t(1));
        QCOMPARE(dirs[0].args, (std::vector<std::string>{listing.toStdString(), "16"}));
    }

    // A list box scrolls down only: a name wider than the list is cut.
    void longNameScrollsNoWay() {
        build(WinPrograms, {QString(200, u'W')});
        frmShortCuts& f = open();
        // A child of a hidden window is never visible, so without a shown window the scroll bar
        // check below would prove nothing.
        f.show();
        QCOMPARE(f.GroupList->count(), 3);
        QVERIFY(!f.GroupList->horizontalScrollBar()->isVisible());
    }

    // The controls in their design state, before Load fills the list.
    void layout_data() {
        // The shared columns are added first and "parent" after them, and the value streamed
        // behind each row() call fills that last one. Numbers are left, top, width and height in
        // twips.
        controls::addColumns();
        QTest::addColumn<QString>("parent");
        const char* const garamond = "Garamond 9.75 bold";
        // Label1 sizes itself to its caption (3090 x 210 in the original font).
        controls::row("Label1", "Start Menu folders on your computer:", {0, 210, 0, 0}, garamond, -1)
            << "frmShortCuts";
        controls::row("GroupList", nullptr, {0, 420, 4635, 3570}, "", -1) << "frmShortCuts";
        controls::row("Frame1", "", {0, 3990, 4635, 1170}, "", -1) << "frmShortCuts";
        // This row and the two after it lie inside Frame1, and their places count from its corner:
        // Command1 ends at 3120 + 1410 = 4530, within the frame's width of 4635.
        controls::row("Label2", "Group Selected:", {105, 210, 1905, 225}, garamond, -1) << "Frame1";
        // The digits are the design text. Load replaces them with "Programs", so this row holds
        // only for a window that has not been loaded.
        controls::row("CurGroup", "123456789012345678901234567890", {1440, 210, 3165, 285}, "", -1) << "Frame1";
        controls::row("Command1", "Return", {3120, 720, 1410, 345}, "", -1) << "Frame1";
    }
    void layout() {
        QFETCH(QString, parent);
        // Constructed directly and not through open(), so that Load does not run and the controls
        // keep their design state.
        frmShortCuts f(m->app);
        // The rows compare the parent's object name, so the window needs one before the check.
        f.setObjectName(QStringLiteral("frmShortCuts"));
        QWidget* c = controls::check(&f);
        // Stops on a null control, which the parent check would otherwise dereference.
        if (!c) return;
        QCOMPARE(c->parentWidget()->objectName(), parent);
        if (auto* list = qobject_cast<QListWidget*>(c)) {
            // Sorting would tear inserted sub-folders away from the entry they belong to; the
            // position in the list is what ties them together.
            QVERIFY(!list->isSortingEnabled());
            QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        }
    }

    // "extra" is appended to Tree, "ops" is a small script that clicks() carries out in order, and
    // "listing" is the path of the last Dir call after it.
    void clicks_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("curGroup");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("listing");
        // Paths built from a click are in upper case throughout, unlike the mixed-case path that
        // Load lists.
        const QString acc = QStringLiteral("C:\\WINDOWS\\START MENU\\PROGRAMS\\ACCESSORIES\\");
        // The indent of inserted entries is the number of characters before the clicked name, plus
        // one. "  \Accessories" has two blanks and a backslash, so 3 + 1 = 4 blanks. The file
        // notes.txt and the hidden folder Private stay out.
        const QStringList accOpen{"Start Menu",  " \\Programs",          "  \\Accessories",      "    \\Games",
                                  "    \\System Tools", "  \\Zeta-o'brien Games", "  \\Internet Explorer"};
        QTest::newRow("first-level entry inserts its sub-folders below it")
            << QStringList() << QStringList{"click 2"} << accOpen << "Accessories" << 2 << acc;
        // Nothing checks whether a folder is already open. The second click puts a new pair
        // directly below row 2 and pushes the first pair down to rows 5 and 6.
        const QStringList accTwice{"Start Menu",       " \\Programs",          "  \\Accessories",
                                   "    \\Games",       "    \\System Tools",   "    \\Games",
                                   "    \\System Tools", "  \\Zeta-o'brien Games", "  \\Internet Explorer"};
        QTest::newRow("second click inserts them again")
            << QStringList() << QStringList{"click 2", "click 2"} << accTwice
            << "Accessories" << 2 << acc;
        // The listing is still asked for and CurGroup still changes; just the list stays the same.
        QTest::newRow("folder without sub-folders")
            << QStringList() << QStringList{"click 4"} << Loaded << "Internet Explorer" << 4
            << "C:\\WINDOWS\\START MENU\\PROGRAMS\\INTERNET EXPLORER\\";
        // The path is made from the entry's own name directly below Programs, whatever its depth.
        // Tree has no Games at that level, so nothing is inserted.
        QTest::newRow("inserted entry")
            << QStringList() << QStringList{"click 2", "click 3"} << accOpen << "Games" << 3
            << "C:\\WINDOWS\\START MENU\\PROGRAMS\\GAMES\\";
        QTest::newRow("arrow key to an inserted entry")
            << QStringList() << QStringList{"click 2", "down"} << accOpen << "Games" << 3
            << "C:\\WINDOWS\\START MENU\\PROGRAMS\\GAMES\\";
        // With a first-level Games on the disk the same lookup finds Chess. The clicked "
        // \Games" has 4 + 1 characters before its name, which gives 5 + 1 = 6 blanks.
        QTest::newRow("inserted entry named like a first-level folder: six blanks")
            << QStringList{"Games", "Games\\Chess"} << QStringList{"click 2", "click 3"}
            << QStringList{"Start Menu",      " \\Programs",          "  \\Accessories",
                           "    \\Games",      "      \\Chess",        "    \\System Tools",
                           "  \\Zeta-o'brien Games", "  \\Internet Explorer", "  \\Games"}
            << "Games" << 3 << "C:\\WINDOWS\\START MENU\\PROGRAMS\\GAMES\\";
        QTest::newRow("Programs entry") << QStringList() << QStringList{"click 1"} << Loaded << "Programs" << 1
                                        << "C:\\WINDOWS\\START MENU\\PROGRAMS\\PROGRAMS\\";
        // One blank and a backslash precede the name, so the indent is 2 + 1 = 3. The new entry
        // goes below row 1, ahead of the first-level folders.
        QTest::newRow("Programs entry with a folder Programs: three blanks")
            << QStringList{"programs", "programs\\old"} << QStringList{"click 1"}
            << QStringList{"Start Menu", " \\Programs", "   \\Old", "  \\Accessories", "  \\Zeta-o'brien Games",
                           "  \\Internet Explorer", "  \\Programs"}
            << "Programs" << 1 << "C:\\WINDOWS\\START MENU\\PROGRAMS\\PROGRAMS\\";
        QTest::newRow("Start Menu") << QStringList() << QStringList{"click 0"} << Loaded << "u" << 0
                                    << "C:\\WINDOWS\\START MENU\\PROGRAMS\\U\\";
        // "Start Menu" holds no backslash, so its last character, "u", serves as the name. Nine
        // characters stand before it, and 9 + 1 = 10 blanks.
        QTest::newRow("Start Menu with a folder U: ten blanks")
            << QStringList{"U", "U\\inside"} << QStringList{"click 0"}
            << QStringList{"Start Menu", "          \\Inside", " \\Programs", "  \\Accessories",
                           "  \\Zeta-o'brien Games", "  \\Internet Explorer", "  \\U"}
            << "u" << 0 << "C:\\WINDOWS\\START MENU\\PROGRAMS\\U\\";
        QTest::newRow("click below the last entry keeps the selection")
            << QStringList() << QStringList{"click 2", "below"} << accOpen << "Accessories" << 2 << acc;
        // The press decides, not the release: row 2 is opened although the button comes up over
        // empty space.
        QTest::newRow("press on an entry, let go below the last one")
            << QStringList() << QStringList{"click 4", "drag 2 below"} << accOpen << "Accessories" << 2 << acc;
        // In a plain single-selection list Ctrl and a click would deselect the entry. Here it
        // stays selected and counts as a further click, hence the second pair of sub-folders.
        QTest::newRow("Ctrl and a click on the selected entry keep it selected")
            << QStringList() << QStringList{"click 2", "ctrl-click 2"} << accTwice << "Accessories" << 2 << acc;
        QTest::newRow("typed group overwritten by the click")
            << QStringList() << QStringList{"type Zeta-o'brien Games", "click 2"} << accOpen << "Accessories" << 2
            << acc;
    }
    void clicks() {
        QFETCH(QStringList, extra);
        QFETCH(QStringList, ops);
        QFETCH(QStringList, list);
        QFETCH(QString, curGroup);
        QFETCH(int, selected);
        QFETCH(QString, listing);
        build(WinPrograms, Tree + extra);
        frmShortCuts& f = open();

        for (const QString& op : ops) {
            // The blank belongs to the prefix, so what follows position 6 is the bare row number.
            if (op.startsWith("click "))
                clickRow(f, op.mid(6).toInt());
            else if (op.startsWith("ctrl-click "))
                clickRow(f, op.mid(11).toInt(), Qt::ControlModifier);
            else if (op == "below")
                QTest::mouseClick(f.GroupList->viewport(), Qt::LeftButton, {}, belowLastEntry(f));
            else if (op.startsWith("drag ")) {
                // Mouse events go to the viewport, because the item rectangles are given in its
                // coordinates.
                QWidget* viewport = f.GroupList->viewport();
                QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(f, op.section(' ', 1, 1).toInt()));
                QTest::mouseMove(viewport, belowLastEntry(f));
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, belowLastEntry(f));
            } else if (op == "down")
                QTest::keyClick(f.GroupList, Qt::Key_Down);
            else if (op.startsWith("type "))
                f.CurGroup->setText(op.mid(5));
        }

        QCOMPARE(texts(f), list);
        QCOMPARE(f.CurGroup->text(), curGroup);
        QCOMPARE(f.GroupList->currentRow(), selected);
        QCOMPARE(f.GroupList->selectedItems(), QList<QListWidgetItem*>{f.GroupList->item(selected)});
        const auto dirs = m->platform.callsTo("Dir");
        // One call for Load plus one for each step that reaches an entry. "click 2", "below" makes
        // 1 + 1 = 2; "below" and "type" add nothing.
        QCOMPARE(dirs.size(), size_t(1 + ops.filter(QRegularExpression("^(click|ctrl-click|drag|down)")).size()));
        QCOMPARE(dirs.back().args, (std::vector<std::string>{listing.toStdString(), "16"}));
    }

    // A click has to build its path from the same empty Windows directory as Load did, so it too
    // starts at the backslash.
    void failedWindowsDirectoryClick() {
        m->platform.windowsDir.reset();
        build(QStringLiteral("C:\\Start Menu\\Programs"), {"office", "office\\word"});
        frmShortCuts& f = open();
        clickRow(f, 2);
        QCOMPARE(texts(f), (QStringList{"Start Menu", " \\Programs", "  \\Office", "    \\Word"}));
        QCOMPARE(m->platform.callsTo("Dir").back().args[0], std::string("\\START MENU\\PROGRAMS\\OFFICE\\"));
    }

    // The list makes its first entry current, unselected, when it gets the
    // focus: that is no click, and a click on that entry then is one.
    void focusIsNoClick() {
        build(WinPrograms, Tree);
        frmShortCuts& f = open();
        f.activateWindow();
        // A widget gets the keyboard focus only in an active window, so the test waits for that
        // before setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.GroupList->setFocus();
        QCOMPARE(f.CurGroup->text(), QStringLiteral("Programs"));
        QVERIFY(f.GroupList->selectedItems().isEmpty());
        QCOMPARE(m->platform.count("Dir"), 1);
        // Row 0 may already be current at this point, so a handler that waited for the current row
        // to change would miss this click.
        clickRow(f, 0);
        QCOMPARE(f.CurGroup->text(), QStringLiteral("u"));
        QCOMPARE(m->platform.count("Dir"), 2);
    }

    void CurGroupClickSelectsAll() {
        frmShortCuts& f = open();
        f.CurGroup->setText(QStringLiteral("Zeta-o'brien Games"));
        // The second click finds the text already selected, where a plain QLineEdit would drop the
        // selection. The text has several words, so selecting one word would not pass.
        for (int click = 1; click <= 2; ++click) {
            QTest::mouseClick(f.CurGroup, Qt::LeftButton, {}, QPoint(20, f.CurGroup->height() / 2));
            QCOMPARE(f.CurGroup->selectedText(), f.CurGroup->text());
            QCOMPARE(f.CurGroup->selectionStart(), 0);
        }
    }

    // Return hides the window and keeps the object, so its list, selection and text survive. The
    // two Dir calls are Load's and the click's; showing it again must not run Load a second time.
    void reopenShowsItAsLeft() {
        build(WinPrograms, Tree);
        frmShortCuts& f = open();
        clickRow(f, 2);
        const QStringList before = texts(f);
        f.Command1->click();
        QVERIFY(!f.isVisible());
        m->app.windows().show(WindowKind::frmShortCuts);
        m->app.windows().hide(WindowKind::Form1);
        frmShortCuts& again = m->app.windows().get<frmShortCuts>();
        QCOMPARE(&again, &f);
        QCOMPARE(texts(f), before);
        QCOMPARE(f.GroupList->currentRow(), 2);
        QCOMPARE(f.CurGroup->text(), QStringLiteral("Accessories"));
        QCOMPARE(m->platform.count("Dir"), 2);
    }

private:
    void build(const QString& programs, const QStringList& entries) {
        const QStringList parts = programs.split('\\');
        // Adds each folder on the way down. "C:\WINDOWS\Start Menu\Programs" has four parts, so i
        // runs from 2 to 4 and the bare "C:" is left out.
        for (int i = 2; i <= parts.size(); ++i) m->platform.addFolder(parts.mid(0, i).join('\\').toStdString());
        for (const QString& e : entries) {
            const QString name = e.section('|', 0, 0);
            // Empty when the entry has no bar, which leads to the plain folder in the last branch.
            const QString kind = e.section('|', 1);
            const std::string path = (programs + "\\" + name).toStdString();
            if (kind == "file")
                m->platform.addFile(path);
            else if (kind == "hidden")
                m->platform.addFolder(path, platform::vbDirectory | platform::vbHidden);
            else if (kind == "system")
                m->platform.addFolder(path, platform::vbDirectory | platform::vbSystem);
            else
                m->platform.addFolder(path);
        }
    }

    // Goes through the window registry as the program does, so that showing the window runs its
    // Load. The reference is good until cleanup() drops the Machine.
    frmShortCuts& open() {
        Windows& w = m->app.windows();
        w.show(WindowKind::Form1);
        w.show(WindowKind::frmShortCuts);
        w.hide(WindowKind::Form1);
        return w.get<frmShortCuts>();
    }

    static QStringList texts(const frmShortCuts& f) {
        QStringList out;
        for (int i = 0; i < f.GroupList->count(); ++i) out << f.GroupList->item(i)->text();
        return out;
    }

    static QPoint rowCentre(frmShortCuts& f, int row) {
        return f.GroupList->visualItemRect(f.GroupList->item(row)).center();
    }
    static void clickRow(frmShortCuts& f, int row, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint centre = rowCentre(f, row);
        // A failing QVERIFY returns from this helper alone. The test is marked as failed, but its
        // caller carries on with the next step.
        QVERIFY(f.GroupList->viewport()->rect().contains(centre));
        QTest::mouseClick(f.GroupList->viewport(), Qt::LeftButton, modifiers, centre);
    }
    // A point of the list's empty area, below its last entry.
    static QPoint belowLastEntry(frmShortCuts& f) {
        // Needs at least one entry in the list; the two fixed ones guarantee that once Load has
        // run.
        const QRect last = f.GroupList->visualItemRect(f.GroupList->item(f.GroupList->count() - 1));
        const QPoint below(last.center().x(), last.bottom() + 10);
        // QVERIFY contains a bare return, which a function returning a QPoint cannot have, so each
        // check sits in a lambda of its own.
        [&] { QVERIFY(f.GroupList->viewport()->rect().contains(below)); }();
        [&] { QVERIFY(!f.GroupList->indexAt(below).isValid()); }();
        return below;
    }

    std::unique_ptr<Machine> m;
};

// Returns 0 when every test passed. The caller must have created a QApplication first, since the
// tests build widgets.
int runShortCutsWindowTests(int argc, char** argv) {
    TestShortCutsWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_frmShortCuts.moc"
