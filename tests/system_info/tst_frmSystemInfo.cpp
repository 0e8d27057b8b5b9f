/*
 * Checks the system report window against a fake platform: the report text, the order in which the
 * platform is asked, and the window's layout, icon, focus and scrolling. init() gives each test
 * function and data row a new TestContext. Machine data must be set on the fake before open(),
 * because showing the window is what runs the queries. The helpers at the top build the expected
 * text as lists of lines, which crlfLines() joins for comparison with reportText(). The disk
 * blocks come last in the report, so several tests compare just its tail.
 */
#include <QApplication>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>

#include "Machines.h"
#include "StubWindow.h"
#include "TestServices.h"
#include "system_info/Register.h"
#include "system_info/frmSystemInfo.h"

using namespace platform;

using Counts = std::array<int, 5>;  // removable, fixed, CD-ROM, RAM, network
// The macro needs the alias, since the comma in std::array<int, 5> would split its argument in
// two. Declaring both types lets them pass through addColumn and QFETCH.
Q_DECLARE_METATYPE(Counts)
Q_DECLARE_METATYPE(FakeDrive)

namespace {

// The empty strings are the blank lines before the drive counts and before each disk block. The
// memory lines agree with each other: (65012 - 18800) / 65012 is 71.08 %, shown as 71.
const QStringList workedExample{
    "Operating System     = Windows 95",
    "Windows version      = 4.10",
    "User name            = anna",
    "Windows Directory    = C:\\WINDOWS\\",
    "System Directory     = C:\\WINDOWS\\SYSTEM\\",
    "Temp Directory       = C:\\WINDOWS\\TEMP\\",
    "Keyboard Type        = IBM enhanced (101 or 102 key)",
    "Functionkeys         = 12",
    "Computername         = DESK7",
    "Number of Processors = 1",
    "Active Processor     = #1",
    "Processor Type       = Intel Pentium",
    "Total RAM            = 65012 Kb",
    "Free RAM             = 18800 Kb",
    "RAM used             = 71 %",
    "",
    "Removable drives     = 1",
    "Fixed drives         = 1",
    "CD-ROM drives        = 1",
    "RAM drives           = 0",
    "Network drives       = 0",
    "",
    "Disk A:\\ :",
    "Drive Type        = Removable drive",
    "Total disk space  = No disk loaded",
    "Free disk space   = -",
    "Volumelabel       = -",
    "Serial Number     = -",
    "",
    "Disk C:\\ :",
    "Drive Type        = Fixed drive",
    "Total disk space  = 2.146.959.360 Bytes",
    "Free disk space   = 1.048.576.000 Bytes",
    "Volumelabel       = SYSTEM",
    "Serial Number     = 1A2B-3C4D",
    "",
    "Disk D:\\ :",
    "Drive Type        = CD-ROM drive",
    "Total disk space  = No disk loaded",
    "Free disk space   = -",
    "Volumelabel       = -",
    "Serial Number     = -",
};

// Expected block for a drive that is not ready: its type is still named. The leading empty string
// is the blank line that parts the block from the text before it.
QStringList noDiskBlock(const QString& type) {
    return {"", "Disk C:\\ :", "Drive Type        = " + type, "Total disk space  = No disk loaded",
            "Free disk space   = -", "Volumelabel       = -", "Serial Number     = -"};
}

// The sizes come in already grouped with dots; the unit is added here. An empty type leaves the
// line ending in "= ", which the row for the unnamed type relies on.
QStringList diskBlock(const QString& type, const QString& total, const QString& free, const QString& label,
                      const QString& serial) {
    return {"",
            "Disk C:\\ :",
            "Drive Type        = " + type,
            "Total disk space  = " + total + " Bytes",
            "Free disk space   = " + free + " Bytes",
            "Volumelabel       = " + label,
            "Serial Number     = " + serial};
}

QStringList countLines(const Counts& c) {
    return {"Removable drives     = " + QString::number(c[0]), "Fixed drives         = " + QString::number(c[1]),
            "CD-ROM drives        = " + QString::number(c[2]), "RAM drives           = " + QString::number(c[3]),
            "Network drives       = " + QString::number(c[4])};
}

FakeDrive fixedDrive() {
    FakeDrive d;
    d.totalClusters = 524160;
    d.freeClusters = 256000;
    d.label = "SYSTEM";
    d.serial = 0x1A2B3C4D;
    return d;
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> ctx;

    // The reference holds only while the window stays loaded. Pressing Return unloads it, so call
    // this again afterwards.
    frmSystemInfo& open() {
        ctx->app.windows().show(WindowKind::frmSystemInfo);
        return ctx->app.windows().get<frmSystemInfo>();
    }

private slots:
    void init() {
        ctx = std::make_unique<TestContext>();
        system_info::registerWindows(ctx->app.windows());
        registerStubWindows(ctx->app.windows());
    }
    // Without this, init() would build the new context while the old one was still alive.
    void cleanup() { ctx.reset(); }

    void workedExampleLineByLine() {
        makeExampleMachine(ctx->platform);
        frmSystemInfo& w = open();
        const QString report = w.reportText();
        const QStringList lines = report.split(QStringLiteral("\r\n"));
        // Going line by line first makes a failure show the first wrong line. value() gives an
        // empty string past the end, so a short report fails a comparison instead of an index
        // check.
        for (int i = 0; i < workedExample.size(); ++i) QCOMPARE(lines.value(i), workedExample[i]);
        QCOMPARE(report, crlfLines(workedExample));
        // The box shows the same text as lines.
        QCOMPARE(w.Text1->toPlainText(), QString(report).replace("\r\n", "\n"));
        QCOMPARE(w.Text1->document()->blockCount(), workedExample.size() + 1);
    }

    // The drive list is read twice, once for the counts and once for the blocks, with two calls
    // each time. The first call passes 10, but three roots need 3 * 4 + 1 = 13 characters with
    // their nulls, so the second passes 13. Only C: goes on to Dir and GetVolumeInformationA, as
    // the other two have no disk loaded.
    void asksInTheOrderOfTheReport() {
        makeExampleMachine(ctx->platform);
        open();
        QStringList asked;
        for (const auto& c : ctx->platform.calls)
            asked << QString::fromStdString(c.name + (c.args.empty() ? "" : " " + c.args[0]));
        const QStringList expected{
            "GlobalMemoryStatus 32", "GetSystemInfo", "GetLogicalDriveStringsA 10", "GetLogicalDriveStringsA 13",
            "GetDriveTypeA A:\\", "GetDriveTypeA C:\\", "GetDriveTypeA D:\\", "GetVersionExA 148", "GetUserNameA 50",
            "GetWindowsDirectoryA 50", "GetSystemDirectoryA 50", "GetTempPathA 50", "GetKeyboardType 0",
            "GetKeyboardType 2", "GetComputerNameA 50", "GetLogicalDriveStringsA 10", "GetLogicalDriveStringsA 13",
            "GetDiskFreeSpaceA A:\\", "GetDriveTypeA A:\\", "GetDiskFreeSpaceA C:\\", "GetDriveTypeA C:\\",
            "Dir C:\\", "GetVolumeInformationA C:\\", "GetDiskFreeSpaceA D:\\", "GetDriveTypeA D:\\"};
        QCOMPARE(asked, expected);
    }

    void driveBlock_data() {
        QTest::addColumn<FakeDrive>("drive");
        QTest::addColumn<QStringList>("block");
        QTest::addColumn<Counts>("counts");
        FakeDrive d = fixedDrive();
        d.type = DRIVE_REMOVABLE;
        d.ready = false;
        QTest::newRow("no medium, still counted") << d << noDiskBlock("Removable drive") << Counts{1, 0, 0, 0, 0};
        d = fixedDrive();
        // A ready drive with no room left must read "0 Bytes", not the "-" of a missing disk.
        d.freeClusters = 0;
        QTest::newRow("full drive")
            << d << diskBlock("Fixed drive", "2.146.959.360", "0", "SYSTEM", "1A2B-3C4D") << Counts{0, 1, 0, 0, 0};
        d = fixedDrive();
        d.label.clear();
        QTest::newRow("no label")
            << d << diskBlock("Fixed drive", "2.146.959.360", "1.048.576.000", "NoName", "1A2B-3C4D")
            << Counts{0, 1, 0, 0, 0};
        d = fixedDrive();
        d.serialFails = true;
        QTest::newRow("serial number fails")
            << d << diskBlock("Fixed drive", "2.146.959.360", "1.048.576.000", "SYSTEM", "0000-0000")
            << Counts{0, 1, 0, 0, 0};
        d = fixedDrive();
        // The block still appears with its sizes, but the type stays blank and all five counts
        // stay 0.
        d.type = DRIVE_UNKNOWN;
        QTest::newRow("unnamed type, counted nowhere")
            << d << diskBlock("", "2.146.959.360", "1.048.576.000", "SYSTEM", "1A2B-3C4D") << Counts{};
        d = fixedDrive();
        d.type = DRIVE_CDROM;
        QTest::newRow("CD-ROM with a disc")
            << d << diskBlock("CD-ROM drive", "2.146.959.360", "1.048.576.000", "SYSTEM", "1A2B-3C4D")
            << Counts{0, 0, 1, 0, 0};
        d = fixedDrive();
        d.type = DRIVE_RAMDISK;
        QTest::newRow("RAM disk") << d
                                  << diskBlock("RAM-disk", "2.146.959.360", "1.048.576.000", "SYSTEM", "1A2B-3C4D")
                                  << Counts{0, 0, 0, 1, 0};
        d = fixedDrive();
        d.type = DRIVE_REMOTE;
        // At 4096 bytes per cluster these make 2^43 and 2^42 + 4096 bytes. A 32-bit product would
        // wrap to 0 and 4096, and a signed 32-bit count would turn the total negative.
        d.totalClusters = 0x80000000u;
        d.freeClusters = 0x40000001u;
        QTest::newRow("network drive beyond 32 bits")
            << d << diskBlock("Network drive", "8.796.093.022.208", "4.398.046.515.200", "SYSTEM", "1A2B-3C4D")
            << Counts{0, 0, 0, 0, 1};
    }
    void driveBlock() {
        QFETCH(FakeDrive, drive);
        QFETCH(QStringList, block);
        QFETCH(Counts, counts);
        // Replaces the whole drive map, so C: is the sole drive and its block ends the report.
        ctx->platform.drives = {{'C', drive}};
        const QString report = open().reportText();
        QVERIFY2(report.endsWith(crlfLines(countLines(counts) + block)), qPrintable(report));
    }

    void failedDriveListGivesNoBlock() {
        ctx->platform.driveListFails = true;
        const QString report = open().reportText();
        // Matching the tail shows that nothing follows the five zero counts.
        QVERIFY(report.endsWith(crlfLines(countLines({}))));
    }

    void failedQueriesShowTheirFallbacks() {
        ctx->platform.version.reset();
        ctx->platform.systemInfo.dwProcessorType = 8664;
        ctx->platform.userName.reset();
        ctx->platform.tempDir.reset();
        ctx->platform.keyboardType.clear();
        // contains() looks for a whole line, so a label with anything after its "= " does not
        // match. The version and the function keys are the two that fall back to zeros instead of
        // blanks.
        const QStringList lines = open().reportText().split("\r\n");
        for (const char* line :
             {"Operating System     = ", "Windows version      = 0.0", "User name            = ",
              "Temp Directory       = ", "Keyboard Type        = ", "Functionkeys         = 0", "Processor Type       = "})
            QVERIFY2(lines.contains(QString::fromLatin1(line)), line);
    }

    void reopeningBuildsTheSameCountsWithTheSameSystem() {
        makeExampleMachine(ctx->platform);
        Windows& windows = ctx->app.windows();
        // Not to be used after the click below, which unloads the window; the text is copied out
        // before that.
        frmSystemInfo* first = &open();
        const QString firstReport = first->reportText();
        System* system = windows.state<frmSystemInfo>().system.get();
        QTest::mouseClick(first->Command1, Qt::LeftButton);
        QVERIFY(windows.isVisible(WindowKind::Form1));
        QVERIFY(!windows.isLoaded(WindowKind::frmSystemInfo));

        // The figures outlive the unload: a processor type without a name
        // leaves the text of the first report.
        ctx->platform.systemInfo.dwProcessorType = 8664;
        // Equal reports also show that the drive counts start anew: if they were added to the kept
        // figures, this one would list more drives than the first.
        const QString second = open().reportText();
        QCOMPARE(second, firstReport);
        QCOMPARE(windows.state<frmSystemInfo>().system.get(), system);
        // One query per opening, so the memory figures are asked for again although the System
        // object is kept.
        QCOMPARE(ctx->platform.count("GlobalMemoryStatus"), 2);
    }

    void windowAsLaidOut() {
        frmSystemInfo& w = open();
        QCOMPARE(w.windowTitle(), QStringLiteral("System Information"));
        QCOMPARE(w.geometry(), QRect(51, 29, 532, 418));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w.Text1->geometry(), QRect(0, 0, 529, 377));
        QCOMPARE(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(w.Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(w.Text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!w.Text1->isReadOnly());
        QCOMPARE(w.Text1->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(w.Text1->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(w.Text1->font().family(), QStringLiteral("Garamond"));
        QCOMPARE(w.Text1->font().pointSizeF(), 11.25);
        QCOMPARE(w.Command1->text(), QStringLiteral("Return"));
        QCOMPARE(w.Command1->geometry(), QRect(224, 384, 81, 25));
    }

    void iconHasBothSizes() {
        QList<QSize> sizes = open().windowIcon().availableSizes();
        // Sorted by width so that the test does not depend on the order in which the icon lists
        // its sizes.
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    }

    void focusStartsInTheReportAndTabsToReturn() {
        frmSystemInfo& w = open();
        // focusWidget() gives null while no window is active, so the test waits for activation
        // before it looks.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.Text1);
        // A QPlainTextEdit takes Tab as text by default, so this passes only if the box lets Tab
        // change the focus.
        QTest::keyClick(w.Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Command1);
    }

    void longReportShowsFromTheTop() {
        // D to Z makes 23 blocks of seven lines, 161 lines in all, far more than the box can show.
        for (char letter = 'D'; letter <= 'Z'; ++letter) ctx->platform.drives[letter] = fixedDrive();
        frmSystemInfo& w = open();
        // The range is checked first, since a bar with nothing to scroll stands at 0 anyway. The
        // retry gives the layout time to set it.
        QTRY_VERIFY(w.Text1->verticalScrollBar()->maximum() > 0);
        QCOMPARE(w.Text1->verticalScrollBar()->value(), 0);
        QCOMPARE(w.Text1->textCursor().position(), 0);
    }
};

int runReportTests(int argc, char** argv) {
    TestReport t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_frmSystemInfo.moc"
