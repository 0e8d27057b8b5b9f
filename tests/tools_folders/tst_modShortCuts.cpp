/*
 * Table-driven checks of the three helpers behind the shortcuts window: one capitalises a path,
 * one cuts the name out of a list entry, and one asks the platform for the Windows directory. The
 * first two work on text alone, and their tests also check what happens to the argument passed in.
 * The third runs against a FakePlatform whose answer is set for each row.
 */
#include <QtTest>

#include <optional>
#include <string>

#include "FakePlatform.h"
#include "tools/modShortCuts.h"

// Needed for the optional to serve as a data column in the WindowsDir test.
Q_DECLARE_METATYPE(std::optional<std::string>)

class TestModShortCuts : public QObject {
    Q_OBJECT
private slots:
    // ProperCase has two effects: it returns the capitalised text and leaves the caller's own
    // string in lower case, which is what callerAfter holds. A capital starts the text and follows
    // a blank or a backslash, nothing else.
    void ProperCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("callerAfter");
        QTest::newRow("capitals after blank and backslash")
            << "START MENU\\programs" << "Start Menu\\Programs" << "start menu\\programs";
        QTest::newRow("plus starts no capital") << "CTRL+ALT+DEL" << "Ctrl+alt+del" << "ctrl+alt+del";
        QTest::newRow("hyphen, apostrophe, point start none")
            << "o'NEIL-SMITH v.2" << "O'neil-smith V.2" << "o'neil-smith v.2";
        QTest::newRow("list entry with its indent") << "  \\internet EXPLORER" << "  \\Internet Explorer"
                                                    << "  \\internet explorer";
        QTest::newRow("double blank") << "a  b" << "A  B" << "a  b";
        QTest::newRow("trailing backslash") << "GAMES\\" << "Games\\" << "games\\";
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("ÉCOLE ÜBER") << QString::fromUtf8("École Über")
                                              << QString::fromUtf8("école über");
        QTest::newRow("empty") << "" << "" << "";
    }
    void ProperCase() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(QString, callerAfter);
        // A named copy, so that the change made to the argument can be compared afterwards.
        QString caller = text;
        QCOMPARE(modShortCuts::ProperCase(caller), result);
        QCOMPARE(caller, callerAfter);
    }

    // The result is what follows the first backslash that has something behind it. Without one it
    // is the last character, so "Start Menu" gives "u" and "Programs\" gives the backslash itself.
    void AfterBackslash_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("leading backslash") << "\\Start Menu\\Programs\\" << "Start Menu\\Programs\\";
        QTest::newRow("first of two backslashes") << "Start Menu\\Programs\\" << "Programs\\";
        QTest::newRow("Programs entry") << " \\Programs" << "Programs";
        QTest::newRow("first-level entry") << "  \\Accessories" << "Accessories";
        QTest::newRow("inserted entry") << "     \\Games" << "Games";
        QTest::newRow("no backslash: last character") << "abc" << "c";
        QTest::newRow("Start Menu") << "Start Menu" << "u";
        QTest::newRow("only backslash is the last character") << "Programs\\" << "\\";
        QTest::newRow("one character") << "x" << "x";
        QTest::newRow("one backslash") << "\\" << "\\";
        QTest::newRow("empty") << "" << "";
    }
    void AfterBackslash() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        // Unlike ProperCase, this helper must leave its argument alone.
        const QString before = text;
        QCOMPARE(modShortCuts::AfterBackslash(text), result);
        QCOMPARE(text, before);
    }

    // Every kind of failure comes back as an empty string, and a path that fits comes back
    // unchanged, closing blank included.
    void WindowsDir_data() {
        QTest::addColumn<std::optional<std::string>>("windowsDir");
        QTest::addColumn<QString>("result");
        QTest::newRow("no backslash added") << std::optional<std::string>("C:\\WINDOWS") << "C:\\WINDOWS";
        QTest::newRow("blanks in the path kept") << std::optional<std::string>("D:\\MY WIN ") << "D:\\MY WIN ";
        QTest::newRow("call fails") << std::optional<std::string>() << "";
        // The call then asks for a larger buffer: no path of blanks.
        QTest::newRow("longer than the buffer") << std::optional<std::string>("C:\\" + std::string(260, 'W')) << "";
    }
    void WindowsDir() {
        QFETCH(std::optional<std::string>, windowsDir);
        QFETCH(QString, result);
        FakePlatform platform;
        platform.windowsDir = windowsDir;
        QCOMPARE(modShortCuts::WindowsDir(platform), result);
        const auto calls = platform.callsTo("GetWindowsDirectoryA");
        QCOMPARE(calls.size(), size_t(1));
        // The call is made once with 255 and not repeated with more room. The long row has 3 + 260
        // = 263 characters and so does not fit.
        QCOMPARE(calls[0].args, (std::vector<std::string>{"255", "255"}));
    }
};

// Returns 0 when every test passed.
int runModShortCutsTests(int argc, char** argv) {
    TestModShortCuts t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_modShortCuts.moc"
