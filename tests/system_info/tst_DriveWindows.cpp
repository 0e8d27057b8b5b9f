/*
 * Works the Form3 and Form4 windows with clicks and key strokes on a fake platform, then checks
 * the texts they show, the controls they hold and the platform calls they make. init() builds a
 * fresh TestContext for each test and each data row, so recorded calls, message boxes and loaded
 * windows start anew. A test may change the fake's drives, then opens a window from the context,
 * acts on it and compares. The default locale is process-wide state: init() sets it,
 * freeBytesFormat() changes it and cleanup() gives it back.
 */
#include <QApplication>
#include <QLocale>
#include <QtTest>

#include <memory>

#include "ControlTable.h"
#include "Machines.h"
#include "StubWindow.h"
#include "TestServices.h"
#include "system_info/Form3.h"
#include "system_info/Form4.h"
#include "system_info/Register.h"

using namespace platform;

namespace {

// US English groups digits with a comma and German with a point, so the pair shows that the label
// follows the default locale and not a fixed mark.
const QLocale commaLocale(QLocale::English, QLocale::UnitedStates);
const QLocale pointLocale(QLocale::German, QLocale::Germany);

}  // namespace

// A slot whose name ends in _data fills the table for the slot without that ending, which Qt Test
// then runs once a row, with init() and cleanup() around each run.
class TestDriveWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> ctx;


    // The click is delivered before mouseClick() returns, so the query has already run when the
    // caller gets the window.
    Form3& queried(const QString& typed) {
        Form3& w = ctx->open<Form3>();
        w.Text1->setText(typed);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        return w;
    }

    // Needs at least one recorded GetDiskFreeSpaceA call, because back() on an empty list is
    // undefined.
    std::string lastRootAsked() const { return ctx->platform.callsTo("GetDiskFreeSpaceA").back().args.at(0); }

private slots:
    // The locale is fixed first so that texts such as "1,048,576,000 bytes" come out the same on a
    // machine with other settings. The window kinds are registered before Form1 is shown, as the
    // window list has to know a kind to open it.
    void init() {
        QLocale::setDefault(commaLocale);
        ctx = std::make_unique<TestContext>();
        system_info::registerWindows(ctx->app.windows());
        registerStubWindows(ctx->app.windows());
        ctx->app.windows().show(WindowKind::Form1);
    }
    // A failed QCOMPARE returns from the test at once, so the locale is put back here and not at
    // the end of a test.
    void cleanup() {
        ctx.reset();
        QLocale::setDefault(QLocale::system());
    }

    // The root is the first character after outer blanks are dropped, in the case typed, plus
    // ":\". So " c " becomes "c" and then "c:\", while "cd" and "c:\windows" both lose what
    // follows the c.
    void typedTextNamesTheDrive_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("root");
        QTest::newRow("c") << "c" << "c:\\";
        QTest::newRow("C") << "C" << "C:\\";
        QTest::newRow("c:") << "c:" << "c:\\";
        QTest::newRow(" c ") << " c " << "c:\\";
        QTest::newRow("c:\\windows") << "c:\\windows" << "c:\\";
        QTest::newRow("cd") << "cd" << "c:\\";
    }
    void typedTextNamesTheDrive() {
        QFETCH(QString, typed);
        QFETCH(QString, root);
        Form3& w = queried(typed);
        QCOMPARE(lastRootAsked(), root.toStdString());
        QCOMPARE(w.Label1->text(), QStringLiteral("1,048,576,000 bytes"));
        QCOMPARE(w.focusWidget(), w.Text1);
        QVERIFY(ctx->boxes.boxes.isEmpty());
    }

    // Blanks are not the same as an empty box: "   " is trimmed to nothing and still asked as
    // ":\", without a message, whereas emptyTextAsksForALetter() expects a message and no call.
    void failedQueryKeepsTheEarlierResult_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("root");
        QTest::newRow("blanks") << "   " << ":\\";
        QTest::newRow("no such drive") << "q" << "q:\\";
        QTest::newRow("not a letter") << "1" << "1:\\";
        QTest::newRow("no medium") << "a" << "a:\\";
    }
    void failedQueryKeepsTheEarlierResult() {
        QFETCH(QString, typed);
        QFETCH(QString, root);
        makeExampleMachine(ctx->platform);
        Form3& w = queried(QStringLiteral("c"));
        // Calling DiskSpace() directly gives access to the -1 that marks a failure; the click
        // below then takes the same text through the button. The label must hold C's figure after
        // both.
        QCOMPARE(w.DiskSpace(typed), -1.0);
        QCOMPARE(lastRootAsked(), root.toStdString());
        w.Text1->setText(typed);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Label1->text(), QStringLiteral("1,048,576,000 bytes"));
        QVERIFY(ctx->boxes.boxes.isEmpty());
    }

    // The drive box takes text of any length, typed or set; the query still
    // uses its first character.
    void driveTextHasNoLengthLimit() {
        Form3& w = ctx->open<Form3>();
        // These 40,001 characters exceed 32,767, the default maximum of a QLineEdit, which would
        // cut the text without notice.
        const QString longText = QStringLiteral("c") + QString(40000, QLatin1Char('x'));
        w.Text1->setText(longText);
        QCOMPARE(w.Text1->text().size(), longText.size());
        w.Text1->setFocus();
        // Moves the cursor to the end with nothing selected; typing over a selection would replace
        // the long text instead of adding two characters.
        w.Text1->end(false);
        QTest::keyClicks(w.Text1, QStringLiteral("yz"));
        QCOMPARE(w.Text1->text().size(), longText.size() + 2);
        QVERIFY(w.Text1->text().endsWith(QStringLiteral("xyz")));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(lastRootAsked(), std::string("c:\\"));
    }

    void emptyTextAsksForALetter() {
        Form3& w = queried(QStringLiteral("c"));
        // Counted after a first successful query, so the test can show that the empty box adds no
        // call and leaves the earlier result in the label.
        const int asked = ctx->platform.count("GetDiskFreeSpaceA");
        w.Text1->clear();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(ctx->boxes.boxes.size(), 1);
        QCOMPARE(ctx->boxes.boxes[0].text, QStringLiteral("Try typing a drive letter. It works better!"));
        QCOMPARE(ctx->boxes.boxes[0].title, QStringLiteral("Torvane 3.0"));
        QCOMPARE(ctx->boxes.boxes[0].icon, MsgIcon::None);
        QCOMPARE(ctx->platform.count("GetDiskFreeSpaceA"), asked);
        QCOMPARE(w.Label1->text(), QStringLiteral("1,048,576,000 bytes"));
    }

    void enterStartsNoQuery() {
        Form3& w = ctx->open<Form3>();
        w.Text1->setText(QStringLiteral("c"));
        QTest::keyClick(w.Text1, Qt::Key_Return);
        QCOMPARE(ctx->platform.count("GetDiskFreeSpaceA"), 0);
    }

    // With one sector a cluster, the free bytes are freeClusters times bytesPerSector. The last
    // row gives 1,000,000 x 5,000 = 5,000,000,000, which is above 4,294,967,295 and would wrap in
    // 32-bit arithmetic. The u suffixes are needed because a value must have the exact type of its
    // column.
    void freeBytesFormat_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<quint32>("freeClusters");
        QTest::addColumn<quint32>("bytesPerSector");
        QTest::addColumn<QString>("expected");
        for (const auto& [name, locale, mark] :
             {std::tuple{"comma", commaLocale, ","}, std::tuple{"point", pointLocale, "."}}) {
            const QString m = QString::fromLatin1(mark);
            // Zero shows no digit: the label is expected to read just " bytes", with its leading
            // blank.
            QTest::addRow("%s 0", name) << locale << 0u << 1u << " bytes";
            QTest::addRow("%s 999", name) << locale << 999u << 1u << "999 bytes";
            QTest::addRow("%s 1000", name) << locale << 1000u << 1u << QString("1" + m + "000 bytes");
            QTest::addRow("%s 1234567", name) << locale << 1234567u << 1u << QString("1" + m + "234" + m + "567 bytes");
            QTest::addRow("%s beyond 32 bits", name)
                << locale << 1000000u << 5000u << QString("5" + m + "000" + m + "000" + m + "000 bytes");
        }
    }
    void freeBytesFormat() {
        QFETCH(QLocale, locale);
        QFETCH(quint32, freeClusters);
        QFETCH(quint32, bytesPerSector);
        QFETCH(QString, expected);
        QLocale::setDefault(locale);
        FakeDrive& c = ctx->platform.drives['C'];
        c.sectorsPerCluster = 1;
        c.bytesPerSector = bytesPerSector;
        c.freeClusters = freeClusters;
        Form3& w = ctx->open<Form3>();
        // The product is taken in double, like the result of DiskSpace(), so it cannot wrap. Whole
        // numbers of this size are exact in a double, and a plain comparison is enough.
        QCOMPARE(w.DiskSpace(QStringLiteral("c")), double(freeClusters) * bytesPerSector);
        QCOMPARE(w.Label1->text(), expected);
    }

    // Uses get() rather than open(): loading the window must be enough to make it visible and put
    // the focus in the box.
    void loadShowsTheWindowAndFocusesText1() {
        Form3& w = ctx->app.windows().get<Form3>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.focusWidget(), w.Text1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Drive Free space"));
        QCOMPARE(w.Label2->text(), QStringLiteral("Enter Drive letter:"));
        QCOMPARE(w.Label1->text(), QString());
    }

    // The focus orders of both windows are those of focusOrders().
    void form3Controls_data() {
        controls::addColumns();
        QTest::addColumn<int>("alignment");
        // Alignment is compared for the QLabel rows alone, so the values given for Text1 and the
        // two buttons have no effect.
        const int left = Qt::AlignLeft, centre = Qt::AlignHCenter;
        controls::row("Label2", "Enter Drive letter:", {120, 120, 2055, 255}, "Garamond 11.25 bold", -1) << left;
        controls::row("Text1", "", {2400, 120, 375, 285}, "", -1) << left;
        controls::row("Label1", "", {120, 600, 3015, 375}, "MS Sans Serif 8.25 bold", -1) << centre;
        controls::row("Command1", "Get free space", {360, 1320, 1215, 375}, "", -1) << 0;
        controls::row("Command2", "Return", {1800, 1320, 1215, 375}, "", -1) << 0;
    }
    void form3Controls() {
        QFETCH(int, alignment);
        QWidget* c = controls::check(&ctx->open<Form3>());
        if (!c) return;
        // The mask drops the vertical flags, which a label keeps in the same value.
        if (auto* label = qobject_cast<QLabel*>(c))
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        // Neither button is the default: Enter in the box starts no query.
        if (auto* button = qobject_cast<QPushButton*>(c)) QVERIFY(!button->isDefault() && !button->autoDefault());
    }

    void form4Controls_data() {
        controls::addColumns();
        controls::row("txtalldrives", "", {840, 480, 2775, 3255}, "", -1);
        controls::row("cmdgetdrives", "Get drives and types", {720, 3960, 1695, 375}, "", -1);
        controls::row("Command2", "Return", {2760, 3960, 1215, 375}, "", -1);
    }
    // The list box stays editable, so a user's text can stand in it when the button is clicked;
    // form4TwoClicksGiveOneList() covers that case.
    void form4Controls() {
        QWidget* c = controls::check(&ctx->open<Form4>());
        if (!c) return;
        if (auto* box = qobject_cast<QPlainTextEdit*>(c)) {
            QVERIFY(!box->isReadOnly());
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
    }

    // Return hides Form3 without unloading it. The same address on reopening proves that no second
    // window was made, and so the typed letter and the result are still there.
    void form3ReturnHidesAndReopensAsLeft() {
        Form3* first = &queried(QStringLiteral("c"));
        QTest::mouseClick(first->Command2, Qt::LeftButton);
        Windows& windows = ctx->app.windows();
        QVERIFY(windows.isVisible(WindowKind::Form1));
        QVERIFY(windows.isLoaded(WindowKind::Form3));
        QVERIFY(!windows.isVisible(WindowKind::Form3));

        Form3& again = ctx->open<Form3>();
        QCOMPARE(&again, first);  // no new load
        QCOMPARE(again.Text1->text(), QStringLiteral("c"));
        QCOMPARE(again.Label1->text(), QStringLiteral("1,048,576,000 bytes"));
    }

    // Asks for the type of each letter from a to z, 26 calls in order, but lists just the three
    // drives that exist. The roots are lower case although the fake's drives are keyed by
    // capitals.
    void form4ListsTheExample() {
        makeExampleMachine(ctx->platform);
        Form4& w = ctx->open<Form4>();
        QTest::mouseClick(w.cmdgetdrives, Qt::LeftButton);
        const QString expected = crlfLines(
            {"a:\\  is a Removeable Drive", "c:\\  is a Local Drive", "d:\\  is a CD-ROM Drive"});
        QCOMPARE(w.listText(), expected);
        // QPlainTextEdit gives its line ends back as "\n", while listText() keeps "\r\n".
        // replace() works in place, hence the copy of expected.
        QCOMPARE(w.txtalldrives->toPlainText(), QString(expected).replace("\r\n", "\n"));
        const auto asked = ctx->platform.callsTo("GetDriveTypeA");
        // The size is checked before the loop indexes the calls; a short list would otherwise be
        // read past its end.
        QCOMPARE(asked.size(), size_t(26));
        for (int i = 0; i < 26; ++i) QCOMPARE(asked[i].args[0], std::string(1, char('a' + i)) + ":\\");
    }

    // Codes 2 to 6 have a text. The others give no line at all, so the list is empty and not a
    // lone line end.
    void form4TypeTexts_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("list");
        QTest::newRow("0") << 0u << "";
        QTest::newRow("1") << 1u << "";
        QTest::newRow("2") << 2u << "c:\\  is a Removeable Drive\r\n";
        QTest::newRow("3") << 3u << "c:\\  is a Local Drive\r\n";
        QTest::newRow("4") << 4u << "c:\\  is a Network Drive\r\n";
        QTest::newRow("5") << 5u << "c:\\  is a CD-ROM Drive\r\n";
        QTest::newRow("6") << 6u << "c:\\  is a RamDrive\r\n";
        QTest::newRow("7") << 7u << "";
    }
    void form4TypeTexts() {
        QFETCH(uint, code);
        QFETCH(QString, list);
        ctx->platform.drives['C'].type = code;
        Form4& w = ctx->open<Form4>();
        QTest::mouseClick(w.cmdgetdrives, Qt::LeftButton);
        QCOMPARE(w.listText(), list);
    }

    // A click replaces the content, whether it was typed or left by an earlier click. Appending
    // would give two lines for C here.
    void form4TwoClicksGiveOneList() {
        Form4& w = ctx->open<Form4>();
        w.txtalldrives->setPlainText(QStringLiteral("typed by the user"));
        QTest::mouseClick(w.cmdgetdrives, Qt::LeftButton);
        QTest::mouseClick(w.cmdgetdrives, Qt::LeftButton);
        QCOMPARE(w.listText(), QStringLiteral("c:\\  is a Local Drive\r\n"));
        QCOMPARE(w.txtalldrives->toPlainText(), QStringLiteral("c:\\  is a Local Drive\n"));
    }

    // As with Form3, Return hides the window and the next open() gives the same object, with its
    // list as it was.
    void form4ReturnHidesAndKeepsTheList() {
        Form4* w = &ctx->open<Form4>();
        QTest::mouseClick(w->cmdgetdrives, Qt::LeftButton);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        Windows& windows = ctx->app.windows();
        QVERIFY(windows.isVisible(WindowKind::Form1));
        QVERIFY(windows.isLoaded(WindowKind::Form4));
        QVERIFY(!windows.isVisible(WindowKind::Form4));
        QCOMPARE(&ctx->open<Form4>(), w);
        QCOMPARE(w->txtalldrives->toPlainText(), QStringLiteral("c:\\  is a Local Drive\n"));
    }

    // Tab is sent to whatever has the focus, so each step builds on the one before. The comparison
    // ahead of each key also ends the test when nothing has the focus, before a key could go to a
    // null widget.
    void focusOrders() {
        Form3& f3 = ctx->open<Form3>();
        QApplication::setActiveWindow(&f3);
        // QApplication::focusWidget() reports a widget of the active window, so the checks below
        // mean nothing until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f3));
        QCOMPARE(QApplication::focusWidget(), f3.Text1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f3.Command1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f3.Command2);

        Form4& f4 = ctx->open<Form4>();
        QApplication::setActiveWindow(&f4);
        QVERIFY(QTest::qWaitForWindowActive(&f4));
        QCOMPARE(QApplication::focusWidget(), f4.txtalldrives);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f4.cmdgetdrives);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f4.Command2);
    }
};

// The tests open widgets, so a QApplication must exist before this is called. Returns the result
// of qExec(), 0 when no test failed.
int runDriveWindowTests(int argc, char** argv) {
    TestDriveWindows t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_DriveWindows.moc"
