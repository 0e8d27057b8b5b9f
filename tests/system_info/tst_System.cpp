/*
 * Checks System, which turns platform calls into texts and numbers, against a FakePlatform. A test
 * sets the fake's state, calls one or two System methods, and compares the results and often the
 * recorded calls with their arguments. init() makes a new fake and a new System on top of it for
 * each test and data row, so the call log starts empty and positions in it are fixed. Output
 * arguments are often preset to -1 or "as passed", which tells a value that was written from one
 * left alone.
 */
#include <QLocale>
#include <QtTest>

#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "FakePlatform.h"
#include "system_info/System.h"

using namespace platform;

using Counters = std::array<std::int16_t, 5>;  // removable, fixed, CD-ROM, RAM, network
// QFETCH carries values through QVariant, which needs these types declared. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Counters)
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

// Leaves the other fields at the FakeDrive defaults, which is enough where a test depends on the
// type alone.
FakeDrive driveOfType(UINT type) {
    FakeDrive d;
    d.type = type;
    return d;
}

}  // namespace

class TestSystem : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;
    // Built on *fake, so it is replaced whenever the fake is. Tests go on changing the fake after
    // this exists, and the next call sees the change.
    std::unique_ptr<System> sys;

    // Works on its own copy: Drives() adds to the five elements by reference and the copy is
    // returned, so the caller's counters stay as they were. Without an argument the counters start
    // at zero.
    Counters countDrives(Counters c = {}) {
        sys->Drives(c[0], c[1], c[2], c[3], c[4]);
        return c;
    }

private slots:
    void init() {
        fake = std::make_unique<FakePlatform>();
        sys = std::make_unique<System>(*fake);
    }
    // putPoints() changes the default locale, and a failed comparison would leave it early;
    // restoring it here covers that case too.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Digits are grouped in threes from the right, so 1234567 gives 1.234.567 and 123456 gets no
    // mark in front. A minus sign does not count as a digit. The qint64 casts are needed because a
    // value must have its column's exact type.
    void putPoints_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("7") << qint64(7) << "7";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1.000";
        QTest::newRow("123456") << qint64(123456) << "123.456";
        QTest::newRow("1234567") << qint64(1234567) << "1.234.567";
        QTest::newRow("12345678") << qint64(12345678) << "12.345.678";
        QTest::newRow("largest 32-bit") << qint64(2147483647) << "2.147.483.647";
        QTest::newRow("above 2^32") << qint64(4294967296) << "4.294.967.296";
        QTest::newRow("largest 64-bit") << std::numeric_limits<qint64>::max() << "9.223.372.036.854.775.807";
        QTest::newRow("negative") << qint64(-1234567) << "-1.234.567";
    }
    void putPoints() {
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        // The mark stays "." under a locale that groups with ",".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(sys->PutPoints(number), expected);
    }

    // The serial is written as eight capital hex digits, padded with zeros and split in the
    // middle: 0xAB1234 becomes 00AB1234 and then "00AB-1234". FEDC1234 has its top bit set and
    // must not be taken for a negative number. A failed call reads like serial 0, even though the
    // fake still holds 1A2B3C4D.
    void serialNumber_data() {
        QTest::addColumn<quint32>("serial");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1A2B3C4D") << quint32(0x1A2B3C4D) << false << "1A2B-3C4D";
        QTest::newRow("AB1234") << quint32(0xAB1234) << false << "00AB-1234";
        QTest::newRow("0") << quint32(0) << false << "0000-0000";
        QTest::newRow("FEDC1234") << quint32(0xFEDC1234) << false << "FEDC-1234";
        QTest::newRow("12AB") << quint32(0x12AB) << false << "0000-12AB";
        QTest::newRow("failure") << quint32(0x1A2B3C4D) << true << "0000-0000";
    }
    void serialNumber() {
        QFETCH(quint32, serial);
        QFETCH(bool, fails);
        QFETCH(QString, expected);
        fake->drives['C'].serial = serial;
        fake->drives['C'].serialFails = fails;
        QCOMPARE(sys->SerialNumber(QStringLiteral("C:\\")), expected);
        const auto calls = fake->callsTo("GetVolumeInformationA");
        QCOMPARE(calls.size(), size_t(1));
        // The serial is the one thing wanted, so the buffers for the volume name and the file
        // system name are null with length 0.
        QCOMPARE(calls[0].args, (std::vector<std::string>{"C:\\", "null", "0", "null", "0"}));
    }

    // Bytes are divided by 1024 and an exact half goes to the even neighbour. 66571776 is 65,011.5
    // KB and goes up to 65012, while 66572800 is 65,012.5 KB and goes down to the same 65012.
    // Rounding halves up would fail the second row and the 2.5 KB row. 2561 bytes lie just above
    // the half and give 3.
    void freeMemory_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<qint64>("kilobytes");
        QTest::newRow("65,011.5 KB rounds up to even") << quint64(66571776) << qint64(65012);
        QTest::newRow("65,012.5 KB rounds down to even") << quint64(66572800) << qint64(65012);
        QTest::newRow("1.5 KB") << quint64(1536) << qint64(2);
        QTest::newRow("2.5 KB") << quint64(2560) << qint64(2);
        QTest::newRow("3.5 KB") << quint64(3584) << qint64(4);
        QTest::newRow("just over a half") << quint64(2561) << qint64(3);
        QTest::newRow("16 GB, beyond 32 bits") << quint64(17179869184) << qint64(16777216);
    }
    void freeMemory() {
        QFETCH(quint64, bytes);
        QFETCH(qint64, kilobytes);
        fake->memory.dwTotalPhys = bytes;
        fake->memory.dwAvailPhys = bytes;
        fake->memory.dwMemoryLoad = 71;
        std::uint8_t percent = 0;
        // The preset -1 cannot come out of the conversion, so a value left unwritten fails the
        // comparison.
        std::int64_t total = -1, free = -1;
        sys->FreeMemory(percent, total, free);
        QCOMPARE(total, kilobytes);
        QCOMPARE(free, kilobytes);
        QCOMPARE(percent, std::uint8_t(71));
        QCOMPARE(fake->callsTo("GlobalMemoryStatus").at(0).args.at(0), std::string("32"));
    }

    // A backslash is added where the path does not end in one, so "C:\" stays as it is. An empty
    // optional makes the call fail, and the result is then an empty text without a backslash.
    void directories_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<std::optional<std::string>>("value");
        QTest::addColumn<QString>("expected");
        using S = std::optional<std::string>;
        QTest::newRow("Windows directory gets one backslash") << "WinDir" << S("C:\\WINDOWS") << "C:\\WINDOWS\\";
        QTest::newRow("a root stays as it is") << "WinDir" << S("C:\\") << "C:\\";
        QTest::newRow("system directory") << "SystemDir" << S("C:\\WINDOWS\\SYSTEM") << "C:\\WINDOWS\\SYSTEM\\";
        QTest::newRow("temp keeps its backslash") << "TempDir" << S("C:\\WINDOWS\\TEMP\\") << "C:\\WINDOWS\\TEMP\\";
        // "C:\" with 45 letters and a backslash makes 3 + 45 + 1 = 49 characters, which with the
        // closing NUL fill the 50 exactly.
        QTest::newRow("49 characters fill the buffer") << "TempDir" << S("C:\\" + std::string(45, 'T') + "\\")
                                                       << QString("C:\\" + QString(45, 'T') + "\\");
        // This path has 73 characters and cannot fit in the first buffer of 50, yet the whole of
        // it must come back, with the backslash added.
        QTest::newRow("longer than the buffer") << "WinDir" << S("C:\\" + std::string(70, 'W'))
                                                << QString("C:\\" + QString(70, 'W') + "\\");
        QTest::newRow("failed call") << "WinDir" << S() << "";
        QTest::newRow("failed temp") << "TempDir" << S() << "";
    }
    // The member column picks both the fake's field to set and the System method to call; call
    // keeps the matching API name for the check of the arguments at the end.
    void directories() {
        QFETCH(QString, member);
        QFETCH(std::optional<std::string>, value);
        QFETCH(QString, expected);
        QString got;
        std::string call;
        if (member == "WinDir") {
            fake->windowsDir = value;
            got = sys->WinDir();
            call = "GetWindowsDirectoryA";
        } else if (member == "SystemDir") {
            fake->systemDir = value;
            got = sys->SystemDir();
            call = "GetSystemDirectoryA";
        } else {
            fake->tempDir = value;
            got = sys->TempDir();
            call = "GetTempPathA";
        }
        QCOMPARE(got, expected);
        // First asked with a buffer of 50 blanks and the length 50.
        QCOMPARE(fake->callsTo(call).at(0).args, (std::vector<std::string>{"50", "50"}));
    }

    // Unlike the directories, a name is returned with nothing added to it. A failed call gives an
    // empty text.
    void names_data() {
        QTest::addColumn<bool>("computer");
        QTest::addColumn<std::optional<std::string>>("value");
        QTest::addColumn<QString>("expected");
        using S = std::optional<std::string>;
        QTest::newRow("computer name") << true << S("DESK7") << "DESK7";
        QTest::newRow("computer name fails") << true << S() << "";
        QTest::newRow("user name") << false << S("anna") << "anna";
        QTest::newRow("user name fails") << false << S() << "";
    }
    void names() {
        QFETCH(bool, computer);
        QFETCH(std::optional<std::string>, value);
        QFETCH(QString, expected);
        (computer ? fake->computerName : fake->userName) = value;
        QCOMPARE(computer ? sys->ComputerName() : sys->UserName(), expected);
        // Looks at the first call of the whole log, so the name query must also be the first thing
        // System asks of the platform.
        QCOMPARE(fake->calls.at(0).args, (std::vector<std::string>{"50", "50"}));
    }

    // A root such as "A:\" takes four characters with its NUL, and one more NUL ends the list.
    // Three roots need 3 x 4 + 1 = 13, four need 17 and seven need 29, all more than the first
    // buffer of 10, so a second call with the needed length follows. A single root needs 5 and is
    // done in one call.
    void drives_data() {
        QTest::addColumn<QString>("types");  // one type code a drive, from A: on
        QTest::addColumn<Counters>("expected");
        QTest::addColumn<QStringList>("listLengths");
        QTest::newRow("single fixed root") << "3" << Counters{0, 1, 0, 0, 0} << QStringList{"10"};
        QTest::newRow("three roots grow the buffer") << "253" << Counters{1, 1, 1, 0, 0} << QStringList{"10", "13"};
        // Digit by digit the drives are removable, fixed, network, CD-ROM, RAM, removable and
        // fixed. That makes two removable, two fixed and one of each other kind, in the order of
        // Counters.
        QTest::newRow("every named type") << "2345623" << Counters{2, 2, 1, 1, 1} << QStringList{"10", "29"};
        QTest::newRow("unnamed types count nowhere") << "0197" << Counters{} << QStringList{"10", "17"};
    }
    void drives() {
        QFETCH(QString, types);
        QFETCH(Counters, expected);
        QFETCH(QStringList, listLengths);
        // The fake starts with a fixed drive C, which would otherwise be counted beside the drives
        // of the row.
        fake->drives.clear();
        for (int i = 0; i < types.size(); ++i)
            fake->drives[char('A' + i)] = driveOfType(types[i].digitValue());
        QCOMPARE(countDrives(), expected);
        QStringList lengths;
        for (const auto& c : fake->callsTo("GetLogicalDriveStringsA")) lengths << QString::fromStdString(c.args[0]);
        QCOMPARE(lengths, listLengths);
        // Each root asked once, in list order.
        const auto typeCalls = fake->callsTo("GetDriveTypeA");
        // Checked before the loop, which would read past the end if fewer roots had been asked.
        QCOMPARE(typeCalls.size(), size_t(types.size()));
        for (int i = 0; i < types.size(); ++i)
            QCOMPARE(typeCalls[i].args[0], std::string(1, char('A' + i)) + ":\\");
    }

    // Drives() adds to what it is given, so a caller wanting a plain count has to pass zeros. The
    // fake's one fixed drive takes the second counter from 1 to 2 and then to 3.
    void drivesAddToTheCountersAndNeverReset() {
        Counters c{0, 1, 0, 0, 0};
        c = countDrives(c);
        QCOMPARE(c, (Counters{0, 2, 0, 0, 0}));
        QCOMPARE(countDrives(c), (Counters{0, 3, 0, 0, 0}));
    }

    // A failed list is not the same as a buffer that is too small: there is no second call, no
    // drive type is asked, and the caller's counters stay as they are.
    void drivesWithAFailedListChangeNothing() {
        fake->driveListFails = true;
        QCOMPARE(countDrives({1, 2, 3, 4, 5}), (Counters{1, 2, 3, 4, 5}));
        QCOMPARE(fake->count("GetLogicalDriveStringsA"), 1);
        QCOMPARE(fake->count("GetDriveTypeA"), 0);
    }

    // Codes outside 2 to 6 give an empty text. The wording is separate from the texts Form4 lists
    // for the same codes, so a change to one set does not carry over to the other.
    void driveType_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0u << "";
        QTest::newRow("1") << 1u << "";
        QTest::newRow("2") << 2u << "Removable drive";
        QTest::newRow("3") << 3u << "Fixed drive";
        QTest::newRow("4") << 4u << "Network drive";
        QTest::newRow("5") << 5u << "CD-ROM drive";
        QTest::newRow("6") << 6u << "RAM-disk";
        QTest::newRow("7") << 7u << "";
    }
    void driveType() {
        QFETCH(uint, code);
        QFETCH(QString, expected);
        fake->drives['C'].type = code;
        QCOMPARE(sys->DriveType(QStringLiteral("C:\\")), expected);
    }

    // The expected totals follow from 4096 bytes a cluster: 524160 x 4096 = 2146959360, and
    // 1073741824 x 4096 = 4398046511104, which needs 64 bits. On failure both results are 0, where
    // DiskSpace() of Form3 returns -1.
    void driveInfo_data() {
        QTest::addColumn<char>("letter");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<quint32>("totalClusters");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("free");
        QTest::newRow("fixed drive") << 'C' << true << 524160u << qint64(2146959360) << qint64(1048576000);
        QTest::newRow("no medium") << 'C' << false << 524160u << qint64(0) << qint64(0);
        QTest::newRow("no such drive") << 'Q' << true << 524160u << qint64(0) << qint64(0);
        QTest::newRow("beyond 32 bits") << 'C' << true << 1073741824u << qint64(4398046511104) << qint64(1048576000);
    }
    void driveInfo() {
        QFETCH(char, letter);
        QFETCH(bool, ready);
        QFETCH(quint32, totalClusters);
        QFETCH(qint64, total);
        QFETCH(qint64, free);
        fake->drives['C'].ready = ready;
        fake->drives['C'].totalClusters = totalClusters;
        // Starting from -1 shows that a failed query writes 0 to both and does not simply leave
        // them untouched.
        std::int64_t gotTotal = -1, gotFree = -1;
        sys->DriveInfo(QString(QLatin1Char(letter)) + ":\\", gotTotal, gotFree);
        QCOMPARE(gotTotal, total);
        QCOMPARE(gotFree, free);
    }

    // "NoName" stands for a drive that answers but has no label; a drive that is missing or not
    // ready gives an empty text, so callers can tell the two apart.
    void volumeLabel_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("label") << "C:\\" << true << "SYSTEM" << "SYSTEM";
        QTest::newRow("no label") << "C:\\" << true << "" << "NoName";
        // The label is put together from pieces because a text literal converted to QString would
        // already stop at the NUL, and the test would then pass without any cutting.
        QTest::newRow("cut at the NUL") << "C:\\" << true << QString("AB") + QChar(0) + "CD" << "AB";
        QTest::newRow("not ready") << "C:\\" << false << "SYSTEM" << "";
        QTest::newRow("no such drive") << "Q:\\" << true << "SYSTEM" << "";
    }
    void volumeLabel() {
        QFETCH(QString, root);
        QFETCH(bool, ready);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        fake->drives['C'].ready = ready;
        fake->drives['C'].label = label.toStdString();
        QCOMPARE(sys->VolumeLabel(root), expected);
        QCOMPARE(fake->callsTo("Dir").at(0).args, (std::vector<std::string>{root.toStdString(), "8"}));
    }

    // Code 0 puts the version into the text, as in "Windows 3.10", while codes 1 and 2 give fixed
    // names here. An unknown code still writes both numbers but leaves the text alone, whereas a
    // failed call sets the numbers to 0 and empties the text.
    void winVer_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<uint>("platformId");
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<int>("expectedMajor");
        QTest::addColumn<int>("expectedMinor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code 0") << false << 0u << 3u << 10u << 3 << 10 << "Windows 3.10";
        QTest::newRow("code 1") << false << 1u << 4u << 90u << 4 << 90 << "Windows 95";
        QTest::newRow("code 2") << false << 2u << 4u << 0u << 4 << 0 << "Windows NT";
        QTest::newRow("other code keeps the text") << false << 3u << 5u << 1u << 5 << 1 << "as passed";
        QTest::newRow("failure") << true << 1u << 4u << 10u << 0 << 0 << "";
    }
    void winVer() {
        QFETCH(bool, fails);
        QFETCH(uint, platformId);
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(int, expectedMajor);
        QFETCH(int, expectedMinor);
        QFETCH(QString, expected);
        if (fails) {
            // Without a version to report, the fake makes the call fail; the row's version numbers
            // then go unused.
            fake->version.reset();
        } else {
            fake->version->dwPlatformId = platformId;
            fake->version->dwMajorVersion = major;
            fake->version->dwMinorVersion = minor;
        }
        // Presets that no row expects, so each row proves that the numbers were written, the
        // failed call included.
        std::int16_t gotMajor = -1, gotMinor = -1;
        QString text = QStringLiteral("as passed");
        sys->WinVer(gotMajor, gotMinor, text);
        QCOMPARE(int(gotMajor), expectedMajor);
        QCOMPARE(int(gotMinor), expectedMinor);
        QCOMPARE(text, expected);
        QCOMPARE(fake->callsTo("GetVersionExA").at(0).args.at(0), std::string("148"));
    }

    // Three processor types have a name. Any other type, such as 8664 here, leaves the text as the
    // caller passed it, so callers should set a default first.
    void systemInfo_data() {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("386") << 386u << "80386";
        QTest::newRow("486") << 486u << "80486";
        QTest::newRow("586") << 586u << "Intel Pentium";
        QTest::newRow("unknown keeps the text") << 8664u << "as passed";
    }
    void systemInfo() {
        QFETCH(uint, type);
        QFETCH(QString, expected);
        fake->systemInfo.dwProcessorType = type;
        fake->systemInfo.dwNumberOfProcessors = 64;
        // Sets all 64 bits, in step with the 64 processors, so a mask cut to 32 bits on its way
        // would show.
        fake->systemInfo.dwActiveProcessorMask = ~std::uint64_t(0);
        QString text = QStringLiteral("as passed");
        std::int32_t count = 0;
        std::uint64_t mask = 0;
        sys->SystemInfo(text, count, mask);
        QCOMPARE(text, expected);
        QCOMPARE(count, 64);
        QCOMPARE(mask, ~std::uint64_t(0));
    }

    // Codes 1 to 7 each have a text; 0 and 8 are the neighbours just outside that range and give
    // an empty one.
    void keyboard_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << "IBM PC/XT or compatible (83 key)";
        QTest::newRow("2 with its two double quotes") << 2 << QString("Olivetti ") + QChar('"') + "ico" + QChar('"') + " (102 key)";
        QTest::newRow("3") << 3 << "IBM PC/AT or compatible (84 key)";
        QTest::newRow("4") << 4 << "IBM enhanced (101 or 102 key)";
        QTest::newRow("5") << 5 << "Nokia 1050 or compatible";
        QTest::newRow("6") << 6 << "Nokia 9140 or compatible";
        QTest::newRow("7") << 7 << "Japanese";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("8") << 8 << "";
    }
    void keyboard() {
        QFETCH(int, code);
        QFETCH(QString, expected);
        // Replaces the whole table, so question 0, the keyboard type, is the one with an answer.
        // Question 2, the number of function keys, fails until it gets its entry below.
        fake->keyboardType = {{0, code}};
        QCOMPARE(sys->KeyboardType(), expected);
        // A failed question for the function keys gives 0.
        QCOMPARE(sys->FunctionKeys(), std::uint8_t(0));
        fake->keyboardType[2] = 12;
        QCOMPARE(sys->FunctionKeys(), std::uint8_t(12));
    }

    // Drive D has 1 x 5000 x 1000000 = 5,000,000,000 free bytes, too many for 32 bits. A missing
    // drive and a drive without a medium both give 0.
    void fastDiskSpace_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("another drive") << "D:\\" << qint64(5000000000);
        QTest::newRow("the current drive") << "C:\\" << qint64(1048576000);
        QTest::newRow("no such drive") << "Q:\\" << qint64(0);
        QTest::newRow("drive without medium") << "A:\\" << qint64(0);
    }
    // FastDiskSpace() may change the current drive and folder while it works, so the test places
    // both C and D in a folder of their own and expects them back unchanged afterwards, also in
    // the rows where the query fails.
    void fastDiskSpace() {
        QFETCH(QString, root);
        QFETCH(qint64, expected);
        FakeDrive a;
        a.ready = false;
        fake->drives['A'] = a;
        FakeDrive d;
        d.sectorsPerCluster = 1;
        d.bytesPerSector = 5000;
        d.freeClusters = 1000000;
        fake->drives['D'] = d;
        fake->addFolder("C:\\WINDOWS");
        fake->addFolder("D:\\DATA");
        fake->currentDirs = {{'C', "C:\\WINDOWS"}, {'D', "D:\\DATA"}};
        QCOMPARE(sys->FastDiskSpace(root), expected);
        QCOMPARE(fake->currentDrive, 'C');
        QCOMPARE(fake->currentDirs['C'], std::string("C:\\WINDOWS"));
        QCOMPARE(fake->currentDirs['D'], std::string("D:\\DATA"));
        // The end state alone would also fit a method that never moved. The last ChDrive and ChDir
        // calls show that the drive and folder were actively set back, for drive C itself as well.
        const auto back = fake->callsTo("ChDrive");
        QCOMPARE(back.back().args[0], std::string("C:"));
        QCOMPARE(fake->callsTo("ChDir").back().args[0], std::string("C:\\WINDOWS"));
    }
};

// Runs the suite on its own object and returns the result of qExec(), which main() adds to those
// of the other suites.
int runSystemTests(int argc, char** argv) {
    TestSystem t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_System.moc"
