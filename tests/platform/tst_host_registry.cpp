/*
 * Turns .reg texts built in memory into registries with RegistryFile::parse and checks them
 * through hasKey, value and bytesHeld; the last two tests work on files that change on disk. The
 * small helpers at the top encode one source text in several ways, so a single set of expectations
 * serves several file forms. Slots ending in _data hand rows to the test of the same name, which
 * fetches them with QFETCH. RegistryCache is judged by its counters of reads and parses, which add
 * up over a test, so the order of the writes and looks there matters. The closing test goes
 * through HostFixture and the Reg calls to show that the same rule for changed files holds for a
 * whole platform.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "HostFixture.h"
#include "platform/host/RegistryFile.h"

using namespace platform;
using host::RegistryCache;
using host::RegistryFile;

namespace {

// Puts the low byte of each code unit first, which makes it UTF-16LE. A character outside the BMP
// passes as its two surrogates. No byte order mark is written, so callers put FF FE in front
// themselves.
QByteArray utf16(const QString& s) {
    QByteArray out;
    for (const QChar c : s) out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return out;
}

// Windows-1252 for the characters the fixtures use.
QByteArray windows1252(const QString& s) {
    QByteArray out;
    for (const QChar c : s) {
        // € is U+20AC and – is U+2013, so the plain cast used for the rest would keep just AC and
        // 13. The fixtures' other letters lie below U+0100 and have the same number in
        // Windows-1252.
        if (c == u'€')
            out += '\x80';
        else if (c == u'–')
            out += '\x96';
        else
            out += char(c.unicode());
    }
    return out;
}

// Writes bytes as a .reg file lists them: E9 00 becomes "e9,00". The cast to uchar keeps a byte
// above 7F from being widened as a negative number, the padding keeps two digits for small bytes,
// and chop takes off the last comma.
QByteArray hexList(const QByteArray& bytes) {
    QByteArray out;
    for (const char c : bytes) out += QByteArray::number(uchar(c), 16).rightJustified(2, '0') + ',';
    out.chop(1);
    return out;
}

// The accents are in the key's own name, so finding the key at all depends on the section line
// being decoded rightly.
const QString Key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Café Noël");
// € and – sit in the range 80 to 9F of Windows-1252, where Latin-1 has control characters; reading
// an ANSI file as Latin-1 would fail on this text.
const QString Text = QStringLiteral("€ 5 – ü");
const QString Expandable = QStringLiteral("%TEMP%\\Ü");

// The form in which a text value is expected back: UTF-8 bytes and one NUL, which counts in the
// data's size.
QByteArray utf8z(const QString& s) { return s.toUtf8().append('\0'); }

}  // namespace

class TestHostRegistry : public QObject {
    Q_OBJECT
private slots:
    // A user's export in each form: the two headers, the file in UTF-16LE,
    // UTF-8 or Windows-1252; every name and text comes out in UTF-8.
    void encodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Within this function the enum hides the constant Text, hence the ::Text in the lines
        // below.
        enum Text { Utf16, Utf8, Ansi };
        // Texts in hex are UTF-16LE in the newer format, ANSI in the older.
        const auto build = [](bool version5, Text text, const QByteArray& bom, const auto& hexText) {
            // The list value is cut over two lines: é ends the first with a comma and a backslash,
            // and NUL, b, NUL, NUL follow on the second. Joined, they are the strings é and b,
            // each with its NUL, and the empty string that ends a REG_MULTI_SZ.
            const QString lines =
                QString(version5 ? "Windows Registry Editor Version 5.00" : "REGEDIT4") + "\r\n\r\n[" + Key +
                "]\r\n\"Menü\"=\"" + ::Text + "\"\r\n\"Path\"=hex(2):" +
                QString::fromLatin1(hexList(hexText(Expandable + QChar(0)))) + "\r\n\"List\"=hex(7):" +
                QString::fromLatin1(hexList(hexText(QStringLiteral("é")))) + ",\\\r\n  " +
                QString::fromLatin1(hexList(hexText(QStringLiteral("%1b%1%1").arg(QChar(0))))) + "\r\n";
            // The encoding of the file and that of the bytes inside hex(...) are chosen apart:
            // text decides the first, hexText the second.
            const QByteArray body = text == Utf16 ? utf16(lines) : text == Utf8 ? lines.toUtf8() : windows1252(lines);
            return bom + body;
        };
        const QByteArray utf16Bom("\xFF\xFE"), utf8Bom("\xEF\xBB\xBF");
        QTest::newRow("version 5.00, UTF-16LE") << build(true, Utf16, utf16Bom, utf16);
        QTest::newRow("version 5.00, UTF-8") << build(true, Utf8, {}, utf16);
        QTest::newRow("version 5.00, UTF-8 with its mark") << build(true, Utf8, utf8Bom, utf16);
        QTest::newRow("REGEDIT4, Windows-1252") << build(false, Ansi, {}, windows1252);
        // In a REGEDIT4 file written in UTF-8 the hex texts are UTF-8 too, so Ü is listed as
        // c3,9c.
        QTest::newRow("REGEDIT4, UTF-8") << build(false, Utf8, {}, [](const QString& s) { return s.toUtf8(); });
        QTest::newRow("REGEDIT4, UTF-8 with its mark")
            << build(false, Utf8, utf8Bom, [](const QString& s) { return s.toUtf8(); });
        // Here the file's encoding says nothing of its hex texts: the older header keeps them
        // ANSI, and Ü is the single byte dc although the lines around it are UTF-16LE.
        QTest::newRow("REGEDIT4, UTF-16LE") << build(false, Utf16, utf16Bom, windows1252);
        // A line added in UTF-8 to an ANSI file: each byte read as it can be.
        QByteArray mixed = build(false, Ansi, {}, windows1252);
        // Just the section line turns into UTF-8. The ü in the values stays the byte FC, which
        // UTF-8 does not allow, so no single decoding fits the whole file.
        mixed.replace(windows1252(Key), Key.toUtf8());
        QTest::newRow("REGEDIT4, UTF-8 and Windows-1252") << mixed;
    }
    void encodings() {
        QFETCH(QByteArray, bytes);
        const RegistryFile reg = RegistryFile::parse(bytes);
        // Upper and lower case must meet for É and Ë as well, so folding ASCII letters alone would
        // not find the key.
        QVERIFY(reg.hasKey(Key.toUpper()));
        QVERIFY(reg.hasKey(Key.toLower()));
        const auto text = reg.value(Key, QStringLiteral("MENÜ"));
        QVERIFY(text);
        QCOMPARE(text->type, DWORD(REG_SZ));
        // The quoted text in the file has no NUL, so the parser has to add it.
        QCOMPARE(text->data, utf8z(Text));
        const auto path = reg.value(Key, QStringLiteral("path"));
        QVERIFY(path);
        QCOMPARE(path->type, DWORD(REG_EXPAND_SZ));
        // The hex bytes brought their own NUL; adding a second one would make this comparison
        // fail.
        QCOMPARE(path->data, utf8z(Expandable));
        const auto list = reg.value(Key, QStringLiteral("List"));
        QVERIFY(list);
        QCOMPARE(list->type, DWORD(REG_MULTI_SZ));
        // The size is given because the literal holds NULs: C3 A9 00 for é, 62 00 for b, and the
        // closing 00.
        QCOMPARE(list->data, QByteArray("\xC3\xA9\0b\0\0", 6));
    }

    // Conversion is for text types alone. Taken for UTF-16LE, e9,00 would come out as C3 A9; as
    // binary data it must stay E9 00.
    void otherDataStaysAsWritten() {
        const QByteArray lines = "Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\T]\r\n"
                                 "\"Bin\"=hex:e9,00,41\r\n\"Q\"=hex(b):01,00,00,00,00,00,00,00\r\n";
        const RegistryFile reg = RegistryFile::parse(QByteArray("\xFF\xFE") + utf16(QString::fromLatin1(lines)));
        QCOMPARE(reg.value("HKEY_CURRENT_USER\\T", "Bin")->data, QByteArray("\xE9\0A", 3));
        // The number in hex(b) is itself hexadecimal, so the type is 11.
        QCOMPARE(reg.value("HKEY_CURRENT_USER\\T", "Q")->type, DWORD(11));
        QCOMPARE(reg.value("HKEY_CURRENT_USER\\T", "Q")->data, QByteArray("\1\0\0\0\0\0\0\0", 8));
    }

    // Only value data goes on in the next line.
    void commentsEndAtTheirLine_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The comment ends in a backslash. Were it joined to the next line, the section line would
        // vanish into it, and V would have no key.
        QTest::newRow("before a key line") << QByteArray("REGEDIT4\n; see C:\\TEMP\\\n[HKEY_CURRENT_USER\\A]\n\"V\"=\"1\"\n");
        QTest::newRow("before a value line")
            << QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n;  \\\r\n\"V\"=\"1\"\r\n");
        // A true continuation comes first: B takes 01 and 02 from two lines. The comment after it
        // must not be drawn into that value, nor swallow V.
        QTest::newRow("after value data that goes on")
            << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"B\"=hex:01,\\\n  02\n; \\\n\"V\"=\"1\"\n");
    }
    void commentsEndAtTheirLine() {
        QFETCH(QByteArray, bytes);
        const RegistryFile reg = RegistryFile::parse(bytes);
        QVERIFY(reg.hasKey("HKEY_CURRENT_USER\\A"));
        const auto v = reg.value("HKEY_CURRENT_USER\\A", "V");
        QVERIFY(v);
        QCOMPARE(v->data, QByteArray("1\0", 2));
    }

    // A key line beyond the platform's limits is an unreadable line: no key,
    // no parents, its values go nowhere, and the next section is read.
    void keyLimits_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("readable");
        // Builds a path of n numbered names below the root: levels(3) is 0\1\2. The root key is
        // not among the n.
        const auto levels = [](int n) {
            QStringList names;
            for (int i = 0; i < n; ++i) names << QString::number(i);
            return names.join(u'\\');
        };
        QTest::newRow("255 characters") << QString(255, u'a') << true;
        QTest::newRow("256 characters") << QString(256, u'a') << false;
        // 255 é take 510 bytes in UTF-8 and are still accepted, so the limit counts characters and
        // not bytes.
        QTest::newRow("255 characters, in two bytes each") << QString(255, u'é') << true;
        QTest::newRow("256 characters, in two bytes each") << QString(256, u'é') << false;
        // 254 letters and one surrogate pair make 256 UTF-16 units, one too many, though a reader
        // would count 255 characters.
        QTest::newRow("one outside the BMP counts two") << "k\\" + QString(254, u'a') + "\U0001F600" << false;
        QTest::newRow("512 levels") << levels(512) << true;
        QTest::newRow("513 levels") << levels(513) << false;
        // Doubled backslashes leave 511 empty names between the 512 real ones. They do not count,
        // or the path would have 1023 levels.
        QTest::newRow("512 levels, empty names between") << levels(512).replace("\\", "\\\\") << true;
    }
    void keyLimits() {
        QFETCH(QString, path);
        QFETCH(bool, readable);
        const QString key = "HKEY_CURRENT_USER\\" + path;
        const RegistryFile reg = RegistryFile::parse(
            "REGEDIT4\n[" + key.toUtf8() + "]\n\"V\"=\"1\"\n[HKEY_LOCAL_MACHINE\\Next]\n\"W\"=\"2\"\n");
        QCOMPARE(reg.hasKey(key), readable);
        QCOMPARE(bool(reg.value(key, "V")), readable);
        // The other section lies under another root, so this root exists just when the tested line
        // was accepted; a refused line must not leave its parents behind.
        QCOMPARE(reg.hasKey("HKEY_CURRENT_USER"), readable);
        QVERIFY(reg.value("HKEY_LOCAL_MACHINE\\Next", "W"));
    }

    // The keys are held as a tree: bytes held per byte of file stay the same
    // however deep the keys go.
    void deepKeysHoldInProportion() {
        QList<double> perByte;
        // The first name differs for each of the 64 keys, so their chains share nothing but the
        // root. If each level held its full path, the ratio would grow with the depth, about
        // eightfold from 64 to 512.
        for (int depth : {64, 128, 256, 512}) {
            QByteArray bytes = "REGEDIT4\n";
            for (int i = 0; i < 64; ++i) bytes += "[HKEY_CURRENT_USER\\" + QByteArray::number(i) + QByteArray("\\a").repeated(depth - 1) + "]\n";
            const RegistryFile reg = RegistryFile::parse(bytes);
            QVERIFY(reg.hasKey("HKEY_CURRENT_USER\\63" + QString("\\a").repeated(depth - 1)));
            perByte << double(reg.bytesHeld()) / double(bytes.size());
        }
        qDebug() << "bytes held per byte of file" << perByte;
        for (double r : perByte) QVERIFY2(r < perByte.first() * 1.5, qPrintable(QString::number(r)));

        // One key 30,000 levels deep is beyond the limit and holds nothing.
        const QByteArray deep = "REGEDIT4\n[HKEY_CURRENT_USER" + QByteArray("\\a").repeated(30000) + "]\n";
        // The section line is about 60,000 bytes long, so no more than some 6,000 may be held for
        // it.
        QVERIFY(RegistryFile::parse(deep).bytesHeld() < deep.size() / 10);
    }

    // An export of ordinary keys and values holds about its own size.
    void exportHoldsAboutItsSize() {
        QByteArray bytes = "REGEDIT4\r\n\r\n";
        for (int i = 0; i < 2000; ++i) {
            const QByteArray n = QByteArray::number(i);
            bytes += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\CLSID\\{6B29FC40-CA47-1067-B31D-00DD010662" + n +
                     "}\\InprocServer32]\r\n@=\"C:\\\\WINDOWS\\\\SYSTEM\\\\lib" + n +
                     ".dll\"\r\n\"ThreadingModel\"=\"Apartment\"\r\n\"Flags\"=dword:0000" + n.rightJustified(4, '0') +
                     "\r\n\r\n";
        }
        const RegistryFile reg = RegistryFile::parse(bytes);
        // Finding the last key by a value name in other capitals shows that the file was really
        // read; a small figure below cannot come from dropped content.
        QVERIFY(reg.value("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\CLSID\\{6B29FC40-CA47-1067-B31D-00DD0106621999}"
                          "\\InprocServer32",
                          "threadingmodel"));
        QVERIFY2(reg.bytesHeld() < bytes.size() * 3 / 2, qPrintable(QString::number(reg.bytesHeld()) + " of " + QString::number(bytes.size())));
    }

    // Keys with few values and with many, sharing value names.
    void valuesOfManyKeys() {
        QByteArray bytes = "REGEDIT4\n";
        for (const QByteArray key : {"Few", "Many"}) {
            bytes += "[HKEY_CURRENT_USER\\" + key + "]\n";
            // Each text names its key, so a value fetched from the wrong key shows although both
            // use V0, V1 and V2.
            for (int i = 0; i < (key == "Few" ? 3 : 40); ++i)
                bytes += "\"V" + QByteArray::number(i) + "\"=\"" + key + QByteArray::number(i) + "\"\n";
        }
        // Both keys are opened a second time, one in other capitals. A text is replaced by a
        // longer one, V39 is deleted and set again, and V7, which Few never had, is deleted too;
        // the neighbours must come through unharmed.
        bytes += "[HKEY_CURRENT_USER\\MANY]\n\"v1\"=\"again, and longer\"\n\"V2\"=-\n\"V39\"=-\n\"V39\"=\"back\"\n"
                 "[HKEY_CURRENT_USER\\Few]\n\"V1\"=-\n\"V7\"=-\n";
        const RegistryFile reg = RegistryFile::parse(bytes);
        const auto text = [&](const char* key, const char* name) {
            const auto v = reg.value(QString("HKEY_CURRENT_USER\\") + key, name);
            return v ? v->data : QByteArray("none");
        };
        QCOMPARE(text("Few", "V0"), QByteArray("Few0\0", 5));
        QCOMPARE(text("Few", "v1"), QByteArray("none"));
        QCOMPARE(text("Few", "V2"), QByteArray("Few2\0", 5));
        // Few has V0 to V2 only. V3 is a name known from Many, and knowing the name must not give
        // Few a value.
        QCOMPARE(text("Few", "V3"), QByteArray("none"));
        QCOMPARE(text("Many", "V0"), QByteArray("Many0\0", 6));
        QCOMPARE(text("Many", "V1"), QByteArray("again, and longer\0", 18));
        QCOMPARE(text("Many", "V2"), QByteArray("none"));
        QCOMPARE(text("Many", "V38"), QByteArray("Many38\0", 7));
        QCOMPARE(text("Many", "V39"), QByteArray("back\0", 5));
        QCOMPARE(text("Many", "V40"), QByteArray("none"));
    }

    // 5000 rounds of setting and deleting one value make a file of about 70,000 bytes, yet less
    // than 2048 may be held. Space used by an earlier round has to be used again or given back.
    void valuesSetAgainKeepTheirPlace() {
        QByteArray bytes = "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n";
        for (int i = 0; i < 5000; ++i) bytes += "\"V\"=\"" + QByteArray::number(i % 10) + "\"\n\"V\"=-\n";
        const RegistryFile reg = RegistryFile::parse(bytes);
        QVERIFY(!reg.value("HKEY_CURRENT_USER\\A", "V"));
        QVERIFY(reg.bytesHeld() < 2048);
    }

    // The file is parsed once, and again only when it changed.
    void parsedOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath("system.reg");
        const auto write = [&](const QString& to, const QByteArray& bytes) {
            // Truncating and writing in place keeps the inode, unlike the exchange of files
            // further down, so the two cases test different marks of a change.
            QFile f(to);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        write(path, "REGEDIT4\n[HKEY_CURRENT_USER\\A]\n");

        // The second argument is the span in nanoseconds within which a change counts as recent.
        // With 0 the first look is enough, and the later ones rely on the file's marks.
        RegistryCache settled(path, 0);  // as if the last change were long ago
        for (int i = 0; i < 5; ++i) QVERIFY(settled.current().hasKey("HKEY_CURRENT_USER\\A"));
        QCOMPARE(settled.reads(), 1);
        QCOMPARE(settled.parses(), 1);

        // Just after a change a later edit may carry the same times: the file
        // is read at each look, and parsed only when its bytes differ.
        // However slow the machine, the change counts as recent.
        RegistryCache fresh(path, qint64(3600) * 1'000'000'000);
        for (int i = 0; i < 5; ++i) QVERIFY(fresh.current().hasKey("HKEY_CURRENT_USER\\A"));
        QCOMPARE(fresh.reads(), 5);
        QCOMPARE(fresh.parses(), 1);
        write(path, "REGEDIT4\n[HKEY_CURRENT_USER\\B]\n");  // same size, same inode, maybe the same times
        QVERIFY(fresh.current().hasKey("HKEY_CURRENT_USER\\B"));
        QCOMPARE(fresh.parses(), 2);

        // One letter more than before, so this cache, which does not read again while the marks
        // agree, can tell by the size alone. It never looked while the file held B and goes
        // straight from A to Bb.
        write(path, "REGEDIT4\n[HKEY_CURRENT_USER\\Bb]\n");
        QVERIFY(settled.current().hasKey("HKEY_CURRENT_USER\\Bb"));
        QCOMPARE(settled.parses(), 2);

        // Another file put in its place, of the same size.
        write(dir.filePath("new.reg"), "REGEDIT4\n[HKEY_CURRENT_USER\\Cc]\n");
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(dir.filePath("new.reg"), path));
        QVERIFY(settled.current().hasKey("HKEY_CURRENT_USER\\Cc"));
        QCOMPARE(settled.parses(), 3);

        QVERIFY(QFile::remove(path));
        // A file that is gone counts as an empty registry. Its absence is remembered too: the
        // reads are A, Bb, Cc and the missing file, and the second look adds none.
        QVERIFY(!settled.current().hasKey("HKEY_CURRENT_USER\\Cc"));
        QVERIFY(!settled.current().hasKey("HKEY_CURRENT_USER\\Cc"));
        QCOMPARE(settled.reads(), 4);
        QCOMPARE(settled.parses(), 4);
    }

    // An edit in place that keeps the file's size, right after a key was
    // opened, counts from the next open on.
    void editOfTheSameSizeCounts() {
        // Old and New are equally long and the edits follow closely, so neither size nor times
        // need differ. The open itself has to notice the change, with the same host throughout.
        HostFixture fx;
        auto host = fx.platform();
        fx.write("prefix/system.reg", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Old]\n");
        HKEY key = 0;
        QCOMPARE(host->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Old", 0, 0, key), ERROR_SUCCESS);
        QCOMPARE(host->RegCloseKey(key), ERROR_SUCCESS);
        fx.write("prefix/system.reg", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\New]\n");
        QCOMPARE(host->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Old", 0, 0, key), ERROR_FILE_NOT_FOUND);
        QCOMPARE(host->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", 0, 0, key), ERROR_SUCCESS);
        QCOMPARE(host->RegCloseKey(key), ERROR_SUCCESS);
    }
};

// Nothing here needs a window, so a core application is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestHostRegistry)
#include "tst_host_registry.moc"
