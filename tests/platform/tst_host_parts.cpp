/*
 * Checks the host-side text handling: registry files, command lines, DOS wildcards and INI files.
 * Where a slot has a twin ending in _data, QtTest runs the twin first to fill a table, then runs
 * the slot once per row, fetching the columns by name. The other slots carry their input inline.
 * Registry and command line tests work purely in memory, while the INI test writes to its own
 * temporary directory, so no slot depends on another having run.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "platform/host/CommandLine.h"
#include "platform/host/DosPaths.h"
#include "platform/host/IniFile.h"
#include "platform/host/RegistryFile.h"

using namespace platform;

namespace {

// The candidates offered for a line, each as "name|rest", up to the one
// taken at offer `takeAt` (counting from 1; 0 takes none).
QStringList offers(const QString& line, int takeAt = 0) {
    QStringList out;
    host::takeProgramCandidate(line, [&](QStringView name, QStringView rest) {
        out << name.toString() + '|' + rest.toString();
        // The entry is appended before this test, so the size is at least 1 and a takeAt of 0
        // can't match.
        return out.size() == takeAt;
    });
    return out;
}

}  // namespace

class TestHostParts : public QObject {
    Q_OBJECT
private slots:
    void registryValues_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        // QtTest checks each cell against its column's exact type, hence the uint() casts below
        // and the explicit QByteArray. A bare literal is taken as a QString, which suits the name
        // column.
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("data");

        // Two layers of escaping: the registry line itself holds doubled backslashes, and the
        // parsed data has single ones. Quoted text is stored with a closing NUL, which the
        // expected bytes must include.
        QTest::newRow("text") << QByteArray("\"PATH\"=\"C:\\\\TOOLS\\\\MSINFO32.EXE\"") << "PATH" << uint(REG_SZ)
                              << QByteArray("C:\\TOOLS\\MSINFO32.EXE").append('\0');
        QTest::newRow("quote in text") << QByteArray("\"Say\"=\"a \\\"b\\\" c\"") << "say" << uint(REG_SZ)
                                       << QByteArray("a \"b\" c").append('\0');
        QTest::newRow("empty text") << QByteArray("\"E\"=\"\"") << "E" << uint(REG_SZ) << QByteArray(1, '\0');
        // The unnamed value is written as @ and looked up with an empty name.
        QTest::newRow("default value") << QByteArray("@=\"x\"") << "" << uint(REG_SZ)
                                       << QByteArray("x").append('\0');
        // A dword is stored low byte first: 00000100 becomes 00 01 00 00. The length 4 must be
        // given, because QByteArray would otherwise stop at the leading zero byte.
        QTest::newRow("dword") << QByteArray("\"N\"=dword:00000100") << "N" << uint(REG_DWORD)
                               << QByteArray("\x00\x01\x00\x00", 4);
        QTest::newRow("dword all set") << QByteArray("\"N\"=dword:ffffffff") << "N" << uint(REG_DWORD)
                                       << QByteArray("\xFF\xFF\xFF\xFF", 4);
        QTest::newRow("binary") << QByteArray("\"B\"=hex:01,ab,ff") << "B" << uint(REG_BINARY)
                                << QByteArray("\x01\xAB\xFF", 3);
        // The number in parentheses is the value type. The bytes come back as they stand, with %A%
        // not expanded.
        QTest::newRow("expandable") << QByteArray("\"X\"=hex(2):25,41,25,00") << "X" << uint(REG_EXPAND_SZ)
                                    << QByteArray("%A%\0", 4);
        // A backslash at the line end joins the next line, whose indent is skipped: 61,00 and
        // 62,00,00 give five bytes.
        QTest::newRow("continued hex") << QByteArray("\"M\"=hex(7):61,00,\\\r\n  62,00,00") << "M"
                                       << uint(REG_MULTI_SZ) << QByteArray("a\0b\0\0", 5);
        // Hex data is kept byte for byte, so unlike quoted text it gains no NUL even when its type
        // is REG_SZ.
        QTest::newRow("text without NUL") << QByteArray("\"T\"=hex(1):41,42") << "T" << uint(REG_SZ)
                                          << QByteArray("AB");
    }
    void registryValues() {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(uint, type);
        QFETCH(QByteArray, data);
        const auto reg = host::RegistryFile::parse("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\T]\r\n" + line + "\r\n");
        // The key is spelled in a different case from the one parsed, so each row also relies on
        // key lookup ignoring case.
        const auto v = reg.value("HKEY_LOCAL_MACHINE\\SOFTWARE\\t", name);
        // QVERIFY returns from the slot on failure, so an empty result is never dereferenced
        // below.
        QVERIFY(v);
        QCOMPARE(v->type, type);
        QCOMPARE(v->data, data);
    }

    void registryKeys() {
        // Order matters in this input: "Gone" is set and then removed by =-, and the [-...] line
        // comes after the subkey it has to take away. The byte order mark in front must not hide
        // the header.
        const auto reg = host::RegistryFile::parse(
            "\xEF\xBB\xBFREGEDIT4\n"
            "; a comment\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
            "\"PATH\"=\"C:\\\\X.EXE\"\n"
            "\"Gone\"=\"soon\"\n"
            "\"Gone\"=-\n"
            "\"Broken\"=dword:xyz\n"
            "[HKEY_CURRENT_USER\\Old\\Sub]\n"
            "\"A\"=\"1\"\n"
            "[-HKEY_CURRENT_USER\\Old]\n");
        QVERIFY(reg.hasKey("HKEY_LOCAL_MACHINE\\software\\MICROSOFT\\shared tools\\msinfo"));
        QVERIFY(reg.hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft"));  // parents exist with their keys
        QVERIFY(reg.hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO\\"));
        // Keys match by whole path components, so a mere prefix of a name is not a key.
        QVERIFY(!reg.hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Micro"));
        QVERIFY(reg.value("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "path"));
        QVERIFY(!reg.value("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "Gone"));
        QVERIFY(!reg.value("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "Broken"));
        QVERIFY(!reg.hasKey("HKEY_CURRENT_USER\\Old\\Sub"));
        QVERIFY(!reg.hasKey("HKEY_CURRENT_USER\\Old"));
    }

    // Without an accepted first line nothing is read, even if the body is well formed. Blank lines
    // before the header are allowed.
    void registryNeedsItsHeader() {
        const QByteArray body = "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n\"A\"=\"1\"\n";
        QVERIFY(!host::RegistryFile::parse(body).hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE"));
        QVERIFY(!host::RegistryFile::parse("Windows Registry Editor Version 4.00\n" + body)
                     .hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE"));
        QVERIFY(host::RegistryFile::parse("Windows Registry Editor Version 5.00\n" + body)
                    .hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE"));
        QVERIFY(host::RegistryFile::parse("\n\nREGEDIT4\n" + body).hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE"));
    }

    void arguments_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("blanks and tabs") << "  a  b\tc " << QStringList{"a", "b", "c"};
        QTest::newRow("quoted blank") << "\"a b\" c" << QStringList{"a b", "c"};
        QTest::newRow("quote inside") << "a\"b c\"d" << QStringList{"ab cd"};
        QTest::newRow("escaped quote") << "a\\\"b" << QStringList{"a\"b"};
        // Backslashes are special only in front of a quote. Two become one and the quote still
        // opens a quoted part, so the blank stays inside; three, in the next row, become one
        // backslash plus a literal quote.
        QTest::newRow("even backslashes") << "a\\\\\"b c\"" << QStringList{"a\\b c"};
        QTest::newRow("odd backslashes") << "a\\\\\\\"b" << QStringList{"a\\\"b"};
        QTest::newRow("plain backslashes") << "C:\\WINDOWS\\ x" << QStringList{"C:\\WINDOWS\\", "x"};
        QTest::newRow("doubled quote in quotes") << "\"a\"\"b\"" << QStringList{"a\"b"};
        // An empty pair of quotes yields an empty argument, whereas a run of blanks yields none.
        QTest::newRow("empty quoted") << "\"\" x" << QStringList{"", "x"};
        QTest::newRow("applet") << "shell32.dll,Control_RunDLL sysdm.cpl,,0"
                                << QStringList{"shell32.dll,Control_RunDLL", "sysdm.cpl,,0"};
        QTest::newRow("nothing") << "   " << QStringList{};
    }
    void arguments() {
        QFETCH(QString, line);
        QFETCH(QStringList, arguments);
        QCOMPARE(host::splitArguments(line), arguments);
    }

    void programCandidates() {
        // An unquoted line is ambiguous, so it is cut at each run of blanks, shortest name first,
        // and the rest keeps its leading blank. The extra parentheses stop the macro from
        // splitting the braced list at its commas.
        QCOMPARE(offers("C:\\Program Files\\Tool.exe /x"),
                 (QStringList{"C:\\Program| Files\\Tool.exe /x", "C:\\Program Files\\Tool.exe| /x",
                              "C:\\Program Files\\Tool.exe /x|"}));
        QCOMPARE(offers(" \"C:\\Program Files\\Tool.exe\" /x"), QStringList{"C:\\Program Files\\Tool.exe| /x"});
        // A quote that is never closed runs to the end of the line.
        QCOMPARE(offers("\"C:\\Tool.exe"), QStringList{"C:\\Tool.exe|"});
        QCOMPARE(offers("notepad"), QStringList{"notepad|"});
        // Two blanks in a row make one cut, not two. The trailing blank is itself a cut, so no
        // further candidate with an empty rest follows.
        QCOMPARE(offers("a  b\tc "), (QStringList{"a|  b\tc ", "a  b|\tc ", "a  b\tc| "}));
        QCOMPARE(offers(" \t "), QStringList{});
        QCOMPARE(offers("a b c", 2), (QStringList{"a| b c", "a b| c"}));
    }

    // A long line costs no more memory than itself: each candidate is made
    // when it is tried, as views into the line, and none after the one taken.
    void programCandidatesOfALongLine() {
        QString line;
        for (int i = 0; i < 20000; ++i) line += "a ";
        // Taken only once the line is complete, since appending may move its buffer.
        const quintptr begin = quintptr(line.constData()), end = quintptr(line.constData() + line.size());
        auto inLine = [&](QStringView v) {
            // An empty view may point anywhere, so only its emptiness counts.
            return v.isEmpty() || (quintptr(v.data()) >= begin && quintptr(v.data() + v.size()) <= end);
        };
        int built = 0, copies = 0;
        QVERIFY(!host::takeProgramCandidate(line, [&](QStringView name, QStringView rest) {
            ++built;
            copies += !inLine(name) + !inLine(rest);
            return false;
        }));
        // Each of the 20000 words is followed by a blank, giving one cut per word and nothing
        // after the last.
        QCOMPARE(built, 20000);
        QCOMPARE(copies, 0);

        built = 0;
        QVERIFY(host::takeProgramCandidate(line, [&](QStringView, QStringView) { return ++built == 3; }));
        QCOMPARE(built, 3);
    }

    void wildcards_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("star") << "*" << "Read me.txt" << true;
        // By DOS rules *.* also takes names without a dot, as readme.* does below, while a pattern
        // ending in a dot takes only names without an extension.
        QTest::newRow("star dot star, no dot") << "*.*" << "README" << true;
        QTest::newRow("star dot star") << "*.*" << "a.b.c" << true;
        QTest::newRow("case") << "*.TXT" << "notes.txt" << true;
        QTest::newRow("other suffix") << "*.txt" << "notes.txt.bak" << false;
        QTest::newRow("question mark") << "a?c" << "abc" << true;
        QTest::newRow("question mark needs one") << "a?c" << "ac" << false;
        QTest::newRow("exact") << "MSINFO32.EXE" << "msinfo32.exe" << true;
        QTest::newRow("exact differs") << "MSINFO32.EXE" << "msinfo32.exe.old" << false;
        QTest::newRow("name dot star, no dot") << "readme.*" << "README" << true;
        QTest::newRow("trailing dot: no extension") << "*." << "README" << true;
        QTest::newRow("trailing dot: extension") << "*." << "a.txt" << false;
        QTest::newRow("dots") << "*" << ".." << true;
        QTest::newRow("inner star") << "a*b*c" << "aXXbYc" << true;
        // The only b comes after the c, so nothing is left to match the final c.
        QTest::newRow("inner star fails") << "a*b*c" << "aXXcYb" << false;
    }
    void wildcards() {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(host::matchesWildcard(pattern, name), matches);
    }

    void iniFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; comment\n[Drives]\nD = /mnt/a,b\nd = /mnt/later\n# another\n[Other]\nx=1\nbroken line\n");
        // Closing flushes the text to disk before it is read back through the path.
        f.close();

        host::IniFile ini = host::IniFile::read(path);
        QVERIFY(ini.hasSection("drives"));
        // Both spellings stay listed in file order, though lookup treats them as one key.
        QCOMPARE(ini.keys("DRIVES"), (QStringList{"D", "d"}));
        QCOMPARE(ini.value("drives", "D"), QString("/mnt/later"));  // the last line wins
        QCOMPARE(ini.value("other", "y", "none"), QString("none"));
        QCOMPARE(ini.value("missing", "x", "none"), QString("none"));

        // The key occurs twice in the file. The new value has to win after a write and a fresh
        // read, under either spelling, so an old duplicate must not override it.
        ini.setValue("drives", "D", "/mnt/new");
        // Setting a value in a section that doesn't exist yet creates it.
        ini.setValue("flags", "On", "1");
        QVERIFY(ini.write(path));
        const host::IniFile back = host::IniFile::read(path);
        QCOMPARE(back.value("drives", "d"), QString("/mnt/new"));
        QCOMPARE(back.value("Flags", "on"), QString("1"));
        QCOMPARE(back.value("other", "x"), QString("1"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.ini"});  // no temporary left behind

        // A file that doesn't exist reads as one without sections.
        QVERIFY(!host::IniFile::read(dir.filePath("none.ini")).hasSection("drives"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestHostParts)
#include "tst_host_parts.moc"
