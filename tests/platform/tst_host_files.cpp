/*
 * Checks how the platform maps DOS style paths, drives and program starts onto a real host folder
 * tree. Qt Test runs init() before each test or table row and cleanup() after it, so a row gets a
 * fresh temporary host and a platform on top of it. Tables supply paths, which the tests feed to
 * the platform; raised runtime errors become plain numbers through errorOf(), so that success and
 * failure share one table. Starts are checked in two ways: through a launcher that only writes
 * down what it was asked to start, or with no launcher set, where real scripts run and leave files
 * behind to compare.
 */
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "HostFixture.h"
#include "platform/host/DosPaths.h"

using namespace platform;

namespace {

// The runtime error number a call raises; 0 when it raises none.
int errorOf(const std::function<void()>& call) {
    // Only RuntimeError becomes a number; another exception passes through to the test, so it
    // can't be mistaken for an expected error.
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// The list is taken by value, so the caller's own stays as it was. Sorting frees the comparisons
// from the order in which folders are listed, but duplicates stay, so a name returned twice still
// makes a test fail.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// A path of the tables with "<fx>" standing for the fixture's folder, which
// the tables cannot know yet.
QString inFixture(const QString& text, const QString& fixture) { return QString(text).replace("<fx>", fixture); }

}  // namespace

// The private slots are the tests. A slot ending in _data fills the table of the test whose name
// it carries, and that test runs once for each row, with a new fixture each time.
class TestHostFiles : public QObject {
    Q_OBJECT
private slots:
    // The folder is filled before the platform is made. The names are in mixed case on purpose:
    // many tables ask for them in another case and expect the spelling on disk back.
    void init() {
        fx = std::make_unique<HostFixture>();
        fx->write("d/work/Notes.txt", "notes");
        fx->write("d/work/readonly.txt", "r");
        // Leaves out the write permission. The file still counts as a normal file in listings;
        // only readOnlyFiles() looks at the extra attribute.
        QFile::setPermissions(fx->path("d/work/readonly.txt"), QFile::ReadOwner | QFile::ReadGroup);
        fx->write("d/work/.hidden", "h");
        fx->mkdir("d/work/Sub");
        fx->mkdir("d/work/.cache");
        fx->mkdir("d/work/Sub/a*b");  // the host allows wildcards in names
        fx->mkdir("d/work/Sub/what?");
        // Qt has no call to make a named pipe, hence the POSIX one. It stands for what is neither
        // file nor folder, which the tests expect to see with vbSystem.
        QCOMPARE(::mkfifo(QFile::encodeName(fx->path("d/work/pipe")).constData(), 0600), 0);
        fx->write("outside/app/pictures/turnon.png", "png");  // below no drive
        host = fx->platform();
    }
    void cleanup() {
        // The platform goes first because its setup holds a pointer to the launcher inside the
        // fixture. The other order would leave it with a dangling pointer for a moment.
        host.reset();
        fx.reset();
    }

    // The attributes add kinds of entries to the normal files and don't narrow the listing:
    // vbDirectory still returns Notes.txt. Rows with the same expected files show different
    // spellings of one folder, with D:\work as the current directory.
    void listing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("attributes");
        QTest::addColumn<QStringList>("names");
        const QStringList files{"Notes.txt", "readonly.txt"};
        QTest::newRow("normal files") << "D:\\work\\*" << vbNormal << files;
        QTest::newRow("relative") << "*" << vbNormal << files;
        QTest::newRow("drive relative") << "D:*.*" << vbNormal << files;
        QTest::newRow("dot dot") << "..\\work\\*" << vbNormal << files;
        QTest::newRow("empty: the current directory") << "" << vbNormal << files;
        QTest::newRow("folder alone") << "d:\\WORK\\" << vbNormal << files;
        QTest::newRow("slashes") << "D:/work/*" << vbNormal << files;
        QTest::newRow("case of the pattern") << "D:\\work\\*.TXT" << vbNormal << files;
        QTest::newRow("one name") << "D:\\work\\notes.TXT" << vbNormal << QStringList{"Notes.txt"};
        QTest::newRow("folders too") << "D:\\work\\*" << vbDirectory
                                     << QStringList{".", "..", "Notes.txt", "Sub", "readonly.txt"};
        // A leading dot is what makes an entry hidden here. vbHidden alone brings .hidden but not
        // .cache, since a hidden folder needs vbDirectory as well, as the next row shows.
        QTest::newRow("hidden too") << "D:\\work\\*" << vbHidden << QStringList{".hidden", "Notes.txt", "readonly.txt"};
        QTest::newRow("hidden folders") << "D:\\work\\*" << (vbDirectory | vbHidden)
                                        << QStringList{".", "..", ".cache", ".hidden", "Notes.txt", "Sub",
                                                       "readonly.txt"};
        QTest::newRow("system: the pipe") << "D:\\work\\*" << vbSystem << QStringList{"Notes.txt", "pipe", "readonly.txt"};
        // Without the closing backslash, Sub is a name to look for in D:\work and not a folder to
        // list. It is a folder, so vbNormal finds nothing, while the next row finds it with
        // vbDirectory.
        QTest::newRow("folder without backslash") << "D:\\work\\Sub" << vbNormal << QStringList{};
        QTest::newRow("folder asked for") << "D:\\work\\sub" << vbDirectory << QStringList{"Sub"};
        // On the host * and ? are legal in names, so such entries must be listed like others and
        // must not be taken for patterns.
        QTest::newRow("names holding wildcards") << "D:\\WORK\\SUB\\" << vbDirectory
                                                 << QStringList{".", "..", "a*b", "what?"};
        QTest::newRow("a pattern among such names") << "D:\\work\\Sub\\w*" << vbDirectory
                                                    << QStringList{"what?"};
        // The ? of the pattern matches one character, here the literal star in a*b, and case
        // doesn't matter: A?B finds a*b, but not what?, which is longer.
        QTest::newRow("a pattern matching such a name") << "D:\\work\\Sub\\A?B" << vbDirectory
                                                        << QStringList{"a*b"};
        // A drive's root has no parent to show, so "." and ".." are missing here although D: is an
        // ordinary subfolder on the host, with both entries.
        QTest::newRow("root has no dots") << "D:\\*" << vbDirectory << QStringList{"app", "work"};
        QTest::newRow("missing folder") << "D:\\missing\\*" << vbNormal << QStringList{};
        QTest::newRow("no match") << "D:\\work\\*.doc" << vbNormal << QStringList{};
        QTest::newRow("backslash first: the current drive's root") << "\\work\\*" << vbNormal << files;
        QTest::newRow("host path") << "<fx>/d/work/*" << vbNormal << files;
        QTest::newRow("host path, backslashes") << "<fx>/d\\work\\*.TXT" << vbNormal << files;
        QTest::newRow("host folder alone") << "<fx>//d/work/" << vbNormal << files;
        QTest::newRow("host path, folders too") << "<fx>/d/work/*" << vbDirectory
                                                << QStringList{".", "..", "Notes.txt", "Sub", "readonly.txt"};
        // A path starting with / follows the host's rules for its folders: WORK isn't work, and
        // the listing is empty. Only the pattern after the last separator ignores case, as *.TXT
        // above shows.
        QTest::newRow("host path, case kept") << "<fx>/d/WORK/*" << vbNormal << QStringList{};
        QTest::newRow("host path below no drive") << "<fx>/outside/app\\pictures\\*" << vbNormal
                                                  << QStringList{"turnon.png"};
    }
    void listing() {
        QFETCH(QString, path);
        QFETCH(int, attributes);
        QFETCH(QStringList, names);
        // The temporary folder's name is new for each run, so it can only be filled in here.
        path = inFixture(path, fx->dir.path());
        QStringList got;
        // Dir() starts a listing and returns its first name, DirNext() returns the others, and an
        // empty string ends it. An empty first result, as for a missing folder, skips the loop.
        for (std::string name = host->Dir(path.toStdString(), attributes); !name.empty(); name = host->DirNext())
            got << QString::fromStdString(name);
        QCOMPARE(sorted(got), sorted(names));
        // Asking again after the end gives an empty string and no error. That differs from asking
        // before any listing was started, which listingErrors() covers.
        QCOMPARE(host->DirNext(), std::string());
    }

    void listingErrors() {
        // Has to be the first call on the new platform, because a Dir() before it could leave a
        // listing to continue.
        QCOMPARE(errorOf([&] { host->DirNext(); }), int(err::InvalidProcedureCall));  // no listing yet
        // The three failures are kept apart: Q: isn't configured, E: is configured but holds no
        // disc, and a server path names no drive at all. A missing folder on a working drive
        // raises nothing, as listing_data() shows.
        QCOMPARE(errorOf([&] { host->Dir("Q:\\*", vbNormal); }), int(err::DeviceUnavailable));
        QCOMPARE(errorOf([&] { host->Dir("E:\\*", vbNormal); }), int(err::DiskNotReady));
        QCOMPARE(errorOf([&] { host->Dir("\\\\server\\share\\*", vbNormal); }), int(err::BadFileNameOrNumber));
    }

    void volumeLabels() {
        // The label is found in steps: the mounts table places /dev/sdz1 on the folder of D:, and
        // a link below disk/by-label leads to sdz1. The link's name writes the blank as \x20,
        // which has to come back as a blank.
        QCOMPARE(host->Dir("D:\\", vbVolume), std::string("TORVANE D"));
        // With vbVolume set the label is returned even if folders are asked for too, so the result
        // is not "app", the first folder of D:.
        QCOMPARE(host->Dir("d:\\", vbVolume | vbDirectory), std::string("TORVANE D"));
        QCOMPARE(host->Dir("C:\\", vbVolume), std::string());  // a volume without a label
        QCOMPARE(errorOf([&] { host->Dir("E:\\", vbVolume); }), int(err::DiskNotReady));
        QCOMPARE(errorOf([&] { host->Dir("Q:\\", vbVolume); }), int(err::DeviceUnavailable));
    }

    void startMenuFolders() {
        const QString programs = fx->path("prefix/drive_c/WINDOWS/Start Menu/Programs");
        // Called before anything is added below drive_c. Some folders expected further down, such
        // as Communications and StartUp, aren't made by this test; they come from the platform's
        // own drive C:.
        host->prefix();
        QDir().mkpath(programs + "/Accessories/Games");
        QDir().mkpath(programs + "/Accessories/System Tools");
        QDir().mkpath(programs + "/.config");
        QFile f(programs + "/Accessories/Readme.txt");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        // As the folders window asks: the group path in capitals, then each name's attributes.
        const std::string group = "C:\\WINDOWS\\START MENU\\PROGRAMS\\ACCESSORIES\\";
        QStringList folders;
        // GetAttr() is called between two steps of the listing and must not disturb it, or
        // DirNext() would lose its place. The names starting with a dot are skipped before
        // GetAttr(), and Readme.txt drops out because it has no vbDirectory.
        for (std::string name = host->Dir(group, vbDirectory); !name.empty(); name = host->DirNext())
            if (name[0] != '.' && (host->GetAttr(group + name) & vbDirectory)) folders << QString::fromStdString(name);
        QCOMPARE(sorted(folders), (QStringList{"Communications", "Entertainment", "Games", "System Tools"}));
        // This call starts a new listing and uses up its first name. The loop below continues it,
        // which is why ".." is among the expected names and "." isn't; .config is missing because
        // vbHidden wasn't asked for.
        QCOMPARE(host->Dir("C:\\WINDOWS\\Start Menu\\Programs\\", vbDirectory).substr(0, 1), std::string("."));
        QStringList top;
        for (std::string name = host->DirNext(); !name.empty(); name = host->DirNext()) top << QString::fromStdString(name);
        QCOMPARE(sorted(top), (QStringList{"..", "Accessories", "Internet Explorer", "Online Services", "StartUp"}));
    }

    // Names written in another case than on disk are matched without a
    // listing for each: a folder is listed once while it may still change
    // within its clock tick, once after, and again when it changes.
    void caseLookupsListEachFolderOnce() {
        // Large enough that a listing for each lookup would stand out clearly against the limit
        // checked below.
        constexpr int folders = 300;
        for (int i = 0; i < folders; ++i) fx->mkdir(QString("d/work/Many/Folder %1").arg(i));
        const auto lookUpAll = [&] {
            for (int i = 0; i < folders; ++i)
                QCOMPARE(host->GetAttr(QString("D:\\WORK\\MANY\\FOLDER %1").arg(i).toStdString()), vbDirectory);
        };
        // The counter runs on across platforms and tests, so only the difference counts.
        const auto before = host::pathWork().listings;
        lookUpAll();
        // FAT keeps modification times in steps of two seconds, so after 2.1 seconds a further
        // change to the folder would get a different time.
        QTest::qSleep(2100);  // past the coarsest clock tick a file system keeps
        lookUpAll();
        // The root of D:, work and Many.
        const auto listed = host::pathWork().listings - before;
        // Three folders, listed at most once in each of the two rounds, make 6. Listing on each
        // lookup would come to 2 rounds * 300 names * 3 folders = 1800.
        QVERIFY2(listed <= 2 * 3, qPrintable(QString("%1 listings").arg(listed)));

        // A folder added after Many was listed must be found too, so what is remembered of Many
        // can't outlive a change to it.
        fx->mkdir("d/work/Many/Later");
        QCOMPARE(host->GetAttr("D:\\WORK\\MANY\\LATER"), vbDirectory);
        host->ChDir("d:\\work\\many\\folder 7");
        // The directory was given in small letters but is reported as the disk spells it, so the
        // looked up names are kept and not the caller's text.
        QCOMPARE(host->CurDir("D"), std::string("D:\\work\\Many\\Folder 7"));
    }

    // A change made right after a lookup, within the same tick of the file
    // system's clock, is seen all the same.
    void caseLookupsSeeChanges() {
        // There is no pause between the steps on purpose: the folder's modification time may stay
        // the same throughout, so an unchanged time alone doesn't prove that a remembered listing
        // still holds.
        fx->mkdir("d/work/Old");
        QCOMPARE(host->GetAttr("D:\\WORK\\OLD"), vbDirectory);
        // Looks up a name that doesn't exist yet. The lookup after the renaming would fail if this
        // miss were remembered.
        QCOMPARE(errorOf([&] { host->GetAttr("D:\\WORK\\NEW"); }), int(err::FileNotFound));
        QVERIFY(QDir().rename(fx->path("d/work/Old"), fx->path("d/work/New")));
        QCOMPARE(host->GetAttr("D:\\WORK\\NEW"), vbDirectory);
        QCOMPARE(errorOf([&] { host->GetAttr("D:\\WORK\\OLD"); }), int(err::FileNotFound));
        QVERIFY(QDir().rmdir(fx->path("d/work/New")));
        // The same name in yet another case. A remembered "New" would still match NEW, but
        // CurDir() would then show the old spelling.
        fx->mkdir("d/work/nEW");
        host->ChDir("D:\\WORK\\NEW");
        QCOMPARE(host->CurDir("D"), std::string("D:\\work\\nEW"));
    }

    // Mapping a path costs in proportion to its length, however many names it holds.
    void longPathsCostTheirLength_data() {
        QTest::addColumn<QString>("path");
        // 20000 names of two characters each make 40000 characters, far beyond what a host path
        // can hold.
        const QString names = QString("a\\").repeated(20000);
        QTest::newRow("names that do not exist") << "C:\\" + names;
        QTest::newRow("below folders in another case") << "D:\\WORK\\SUB\\" + names;
    }
    void longPathsCostTheirLength() {
        QFETCH(QString, path);
        // Counts characters written while mapping and not time, so the result doesn't depend on
        // how fast the machine is.
        const auto before = host::pathWork().written;
        QCOMPARE(errorOf([&] { host->GetAttr(path.toStdString()); }), int(err::PathNotFound));
        const auto written = host::pathWork().written - before;
        QVERIFY2(written <= 4 * std::uint64_t(path.size()), qPrintable(QString("%1 characters").arg(written)));
    }

    // The error column holds 0 for success. Rows that expect an error have 0 as their attributes
    // too, which is only a filler and isn't compared.
    void attributes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("attributes");
        QTest::addColumn<int>("error");
        QTest::newRow("file") << "D:\\work\\Notes.txt" << vbArchive << 0;
        QTest::newRow("case") << "d:\\WORK\\NOTES.TXT" << vbArchive << 0;
        QTest::newRow("hidden") << "D:\\work\\.hidden" << (vbArchive | vbHidden) << 0;
        QTest::newRow("folder") << "D:\\work\\Sub" << vbDirectory << 0;
        QTest::newRow("folder with backslash") << "D:\\work\\Sub\\" << vbDirectory << 0;
        QTest::newRow("hidden folder") << "D:\\work\\.cache" << (vbDirectory | vbHidden) << 0;
        QTest::newRow("pipe") << "D:\\work\\pipe" << vbSystem << 0;
        QTest::newRow("root") << "D:\\" << vbDirectory << 0;
        QTest::newRow("relative") << "Notes.txt" << vbArchive << 0;
        QTest::newRow("windows") << "C:\\WINDOWS" << vbDirectory << 0;
        // FileNotFound means that the folder exists but the last name doesn't; PathNotFound in the
        // next row means that a folder on the way is missing. The host path rows keep the same
        // distinction.
        QTest::newRow("missing file") << "D:\\work\\none.txt" << 0 << int(err::FileNotFound);
        QTest::newRow("missing folder") << "D:\\none\\x.txt" << 0 << int(err::PathNotFound);
        QTest::newRow("no such drive") << "Q:\\x" << 0 << int(err::DeviceUnavailable);
        QTest::newRow("no medium") << "E:\\x" << 0 << int(err::DiskNotReady);
        QTest::newRow("wildcard") << "D:\\work\\*.txt" << 0 << int(err::BadFileNameOrNumber);
        // A pattern is refused even if it would match exactly one entry, here a*b. The row "name
        // holding a star" gives that name literally, and then the star is accepted.
        QTest::newRow("wildcard matching a name") << "D:\\work\\Sub\\a?b" << 0 << int(err::BadFileNameOrNumber);
        // The same path without a star would give DeviceUnavailable, so the wildcard is reported
        // ahead of the missing drive.
        QTest::newRow("wildcard on a missing drive") << "Q:\\*.txt" << 0 << int(err::BadFileNameOrNumber);
        QTest::newRow("name holding a star") << "D:\\work\\Sub\\a*b" << vbDirectory << 0;
        QTest::newRow("name holding a question mark, in capitals") << "D:\\WORK\\SUB\\WHAT?" << vbDirectory << 0;
        QTest::newRow("backslash first: the current drive's root") << "\\work\\Notes.txt" << vbArchive << 0;
        QTest::newRow("host path") << "<fx>/d/work/Notes.txt" << vbArchive << 0;
        QTest::newRow("host path, backslashes") << "<fx>/d\\work\\Sub" << vbDirectory << 0;
        QTest::newRow("host path, case kept") << "<fx>/d/work/NOTES.TXT" << 0 << int(err::FileNotFound);
        QTest::newRow("host path, missing folder") << "<fx>/d/none/x.txt" << 0 << int(err::PathNotFound);
        QTest::newRow("host path below no drive") << "<fx>/outside/app" << vbDirectory << 0;
        QTest::newRow("host root") << "/" << vbDirectory << 0;
    }
    void attributes() {
        QFETCH(QString, path);
        QFETCH(int, attributes);
        QFETCH(int, error);
        path = inFixture(path, fx->dir.path());
        // A start value that no row expects, so a result that was never assigned can't pass for a
        // correct one.
        std::int32_t got = -1;
        QCOMPARE(errorOf([&] { got = host->GetAttr(path.toStdString()); }), error);
        if (!error) QCOMPARE(got, attributes);
    }

    void readOnlyFiles() {
        // Root may write to a file whatever its permission bits say, so the permissions set in
        // init() would have no effect.
        if (::geteuid() == 0) QSKIP("every file is writable for root");
        QCOMPARE(host->GetAttr("D:\\work\\readonly.txt"), vbArchive | vbReadOnly);
    }

    // Each drive keeps a current directory of its own, and one drive is the current one. ChDir()
    // changes the first, ChDrive() the second, and the steps build on each other, so their order
    // matters.
    void currentDirectories() {
        QCOMPARE(host->CurDir(""), std::string("D:\\work"));
        // Only D: got a directory from the setup's working folder; C: starts at its root.
        QCOMPARE(host->CurDir("c"), std::string("C:\\"));
        host->ChDir("c:\\windows\\system");
        QCOMPARE(host->CurDir("C:"), std::string("C:\\WINDOWS\\SYSTEM"));  // as the host spells it
        QCOMPARE(host->CurDir(""), std::string("D:\\work"));              // the current drive stays
        host->ChDrive("cdrom");                                            // only the first letter counts
        QCOMPARE(host->CurDir(""), std::string("C:\\WINDOWS\\SYSTEM"));
        host->ChDir("..");
        QCOMPARE(host->CurDir(""), std::string("C:\\WINDOWS"));
        host->ChDir("\\");
        QCOMPARE(host->CurDir(""), std::string("C:\\"));
        host->ChDir("WINDOWS\\TEMP\\");
        QCOMPARE(host->CurDir(""), std::string("C:\\WINDOWS\\TEMP"));
        // An empty drive name is accepted and changes nothing, unlike the unknown drive Q further
        // down, which raises an error.
        host->ChDrive("");
        QCOMPARE(host->CurDir(""), std::string("C:\\WINDOWS\\TEMP"));

        QCOMPARE(errorOf([&] { host->ChDir("C:\\nothere"); }), int(err::PathNotFound));
        // The file exists, but it is no folder, so it gives the same error as a missing path.
        QCOMPARE(errorOf([&] { host->ChDir("D:\\work\\Notes.txt"); }), int(err::PathNotFound));
        QCOMPARE(errorOf([&] { host->ChDir("Q:\\"); }), int(err::DeviceUnavailable));
        QCOMPARE(errorOf([&] { host->ChDrive("Q"); }), int(err::DeviceUnavailable));
        QCOMPARE(errorOf([&] { host->ChDrive("E"); }), int(err::DiskNotReady));
        QCOMPARE(errorOf([&] { host->CurDir("Q"); }), int(err::DeviceUnavailable));
        QCOMPARE(host->CurDir(""), std::string("C:\\WINDOWS\\TEMP"));  // failures change nothing

        // A host folder becomes the current directory of the drive holding it.
        host->ChDir(fx->path("d/app").replace('/', "\\").replace(0, 1, "/").toStdString());
        // The path just given had its slashes turned into backslashes except the first, since the
        // leading / is what marks a host path. D: got the new directory while C: stayed the
        // current drive.
        QCOMPARE(host->CurDir("D"), std::string("D:\\app"));
        QCOMPARE(host->CurDir(""), std::string("C:\\WINDOWS\\TEMP"));
        // The folder exists on the host but lies below no drive, so there is no drive whose
        // directory it could become. The line after it fails because a host path keeps its case:
        // app isn't APP.
        QCOMPARE(errorOf([&] { host->ChDir(fx->path("outside/app").toStdString()); }), int(err::PathNotFound));
        QCOMPARE(errorOf([&] { host->ChDir(fx->path("d/APP").toStdString()); }), int(err::PathNotFound));
        QCOMPARE(host->CurDir("D"), std::string("D:\\app"));
    }

    // The host's root lies below no configured drive. The current directory must name a drive and
    // falls back to C:\, whereas AppPath() may be a host path.
    void placesOutsideEveryDrive() {
        host::HostSetup setup = fx->setup();
        setup.workingDir = "/";
        setup.appDir = "/";
        host::HostPlatform p(setup);
        QCOMPARE(p.CurDir(""), std::string("C:\\"));
        QCOMPARE(p.AppPath(), std::string("/"));
    }

    // The program's folder below no drive is named by its host path, and
    // what the program builds on it reaches the host's files.
    void appPathBelowNoDrive() {
        host::HostSetup setup = fx->setup();
        setup.appDir = fx->path("outside/app");
        host::HostPlatform p(setup);
        const std::string app = p.AppPath();
        QCOMPARE(QString::fromStdString(app), fx->path("outside/app"));
        // Mixes both separators, as a program does that adds its own DOS style names to AppPath().
        // The calls below have to accept the mixture.
        const std::string picture = app + "\\pictures\\turnon.png";
        QCOMPARE(p.GetAttr(picture), vbArchive);
        QCOMPARE(p.Dir(app + "\\pictures\\*.PNG", vbNormal), std::string("turnon.png"));
        // 42 is what the platform returns for success; Windows itself defines values above 32 as
        // success.
        QCOMPARE(p.ShellExecuteA(0, "open", picture.c_str(), nullptr, nullptr, SW_SHOWNORMAL), 42);
        // value(0) gives an empty entry if nothing was started, so the comparison fails properly
        // where an index would go out of range.
        QCOMPARE(fx->launcher.starts.value(0).arguments, QStringList{fx->path("outside/app/pictures/turnon.png")});

        // The program's folder is searched first for a program named alone.
        makeScript("outside/app/helper", "true");
        // A second helper in the current directory: only the recorded path tells which of the two
        // was chosen.
        makeScript("d/work/helper", "true");
        QCOMPARE(p.Shell("helper x", 1), 4321.0);
        QCOMPARE(fx->launcher.starts.value(1).program, fx->path("outside/app/helper"));
        QCOMPARE(p.Shell(app + "\\helper", 1), 4321.0);
        QCOMPARE(fx->launcher.starts.value(2).program, fx->path("outside/app/helper"));
    }

    void appPath() {
        QCOMPARE(host->AppPath(), std::string("D:\\app"));
        host::HostSetup setup = fx->setup();
        setup.appDir = fx->path("d");
        // The drive's root keeps its closing backslash, while a folder below it, such as D:\app,
        // has none.
        QCOMPARE(host::HostPlatform(setup).AppPath(), std::string("D:\\"));
        // The prefix's own folders are C:, though they lie below the host's other folders.
        setup.appDir = fx->path("prefix/drive_c/WINDOWS");
        host::HostPlatform inPrefix(setup);
        inPrefix.prefix();
        QCOMPARE(inPrefix.AppPath(), std::string("C:\\WINDOWS"));
    }

    // The program column is relative to the fixture's folder and spelled as on disk, so the rows
    // in another case also check that the real name reaches the launcher.
    void shellStartsPrograms_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("full path") << "D:\\work\\tool.sh a \"b c\"" << "d/work/tool.sh" << QStringList{"a", "b c"};
        QTest::newRow("case") << "d:\\WORK\\TOOL.SH" << "d/work/tool.sh" << QStringList{};
        // Without quotes the end of the program's name has to be found by trying: D:\work\My and
        // D:\work\My Tools\run don't exist, D:\work\My Tools\run me.sh does, and what follows it
        // is the arguments.
        QTest::newRow("blanks unquoted") << "D:\\work\\My Tools\\run me.sh --go" << "d/work/My Tools/run me.sh"
                                         << QStringList{"--go"};
        QTest::newRow("quoted") << "\"D:\\work\\My Tools\\run me.sh\" x" << "d/work/My Tools/run me.sh"
                                << QStringList{"x"};
        // helper is in D:\app and in D:\work as well; the program's own folder wins.
        QTest::newRow("own folder first") << "helper x" << "d/app/helper" << QStringList{"x"};
        QTest::newRow("current directory") << "tool.sh" << "d/work/tool.sh" << QStringList{};
        // The name alone is found in neither D:\app nor D:\work. With .exe added it matches
        // SYSTOOL.EXE in the system directory, again without regard to case.
        QTest::newRow("system directory, .exe added") << "systool /q" << "prefix/drive_c/WINDOWS/SYSTEM/SYSTOOL.EXE"
                                                      << QStringList{"/q"};
        QTest::newRow("backslash first: the current drive's root") << "\\work\\tool.sh" << "d/work/tool.sh"
                                                                   << QStringList{};
        QTest::newRow("host path") << "<fx>/d/work/tool.sh a" << "d/work/tool.sh" << QStringList{"a"};
        QTest::newRow("host path, backslashes, blanks") << "<fx>/d\\work\\My Tools\\run me.sh --go"
                                                        << "d/work/My Tools/run me.sh" << QStringList{"--go"};
        QTest::newRow("host path, no extension") << "<fx>/d/app/helper x" << "d/app/helper" << QStringList{"x"};
    }
    void shellStartsPrograms() {
        QFETCH(QString, commandLine);
        commandLine = inFixture(commandLine, fx->dir.path());
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        host->prefix();
        for (const char* script : {"d/work/tool.sh", "d/work/My Tools/run me.sh", "d/app/helper", "d/work/helper",
                                   "prefix/drive_c/WINDOWS/SYSTEM/SYSTOOL.EXE"})
            makeScript(script, "true");
        // 4321 is the process number that RecordingLauncher hands out, so it shows that Shell()
        // passes on the launcher's number.
        QCOMPARE(host->Shell(commandLine.toStdString(), 1), 4321.0);
        QCOMPARE(fx->launcher.starts.size(), 1);
        QCOMPARE(fx->launcher.starts[0].program, fx->path(program));
        QCOMPARE(fx->launcher.starts[0].arguments, arguments);
        // The started program runs in the current directory, D:\work, even if it lies in another
        // folder.
        QCOMPARE(fx->launcher.starts[0].workingDir, fx->path("d/work"));
    }

    void shellFindsHostPrograms() {
        QCOMPARE(host->Shell("sh -c true", 1), 4321.0);
        // Only the file name is compared, because sh comes from the real search path, which the
        // fixture adds after its own bin, and its folder differs between hosts.
        QCOMPARE(QFileInfo(fx->launcher.starts.value(0).program).fileName(), QString("sh"));
        QCOMPARE(fx->launcher.starts.value(0).arguments, (QStringList{"-c", "true"}));
    }

    // A name that leads to no file gives FileNotFound. An empty line, a file that can't be run and
    // a refused start give InvalidProcedureCall.
    void shellFailures_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("launcherSucceeds");
        QTest::addColumn<int>("error");
        QTest::newRow("empty") << "" << true << int(err::InvalidProcedureCall);
        QTest::newRow("blanks") << "   " << true << int(err::InvalidProcedureCall);
        QTest::newRow("applet") << "rundll32.exe shell32.dll,Control_RunDLL sysdm.cpl @1" << true
                                << int(err::FileNotFound);
        QTest::newRow("missing path") << "D:\\work\\none.exe" << true << int(err::FileNotFound);
        QTest::newRow("a document") << "D:\\work\\Notes.txt" << true << int(err::InvalidProcedureCall);
        QTest::newRow("marked but no program") << "D:\\work\\fake.exe" << true << int(err::InvalidProcedureCall);
        QTest::newRow("start refused") << "D:\\work\\tool.sh" << false << int(err::InvalidProcedureCall);
    }
    void shellFailures() {
        QFETCH(QString, commandLine);
        QFETCH(bool, launcherSucceeds);
        QFETCH(int, error);
        makeScript("d/work/tool.sh", "true");
        fx->write("d/work/fake.exe", "MZ\x90\x00");
        // The execute permission makes the file look like a program, so the row tests that this
        // mark alone isn't enough.
        QFile::setPermissions(fx->path("d/work/fake.exe"), QFile::ReadOwner | QFile::ExeOwner);
        fx->launcher.succeeds = launcherSucceeds;
        QCOMPARE(errorOf([&] { host->Shell(commandLine.toStdString(), 5); }), error);
    }

    // Each blank of a line without a program ends a candidate name, so
    // looking all of them up costs the line's length squared; names longer
    // than a host path can be are never looked up.
    void shellLongLineWithoutProgram() {
        // With a blank at each second character, almost any length of this line ends a candidate
        // name.
        QString line;
        while (line.size() < 40000) line += QStringLiteral("a ");
        QCOMPARE(errorOf([&] { host->Shell(line.toStdString(), 1); }), int(err::FileNotFound));
        // Candidates have the lengths 1, 3, 5 and so on, so up to PATH_MAX there are about half as
        // many of them: with Linux's 4096 the limit is 2049, against 20000 blanks in the line.
        QVERIFY2(host->programLookups() <= PATH_MAX / 2 + 1, qPrintable(QString::number(host->programLookups())));

        makeScript("d/work/tool.sh", "true");
        const int before = host->programLookups();
        QCOMPARE(host->Shell("D:\\work\\tool.sh " + line.toStdString(), 1), 4321.0);
        // The first candidate is already the program, so the long rest is taken as arguments
        // without further lookups. The count is kept per platform and runs on, hence the
        // difference.
        QCOMPARE(host->programLookups() - before, 1);
    }

    void shellRunsForReal() {
        // Writes to a relative name and uses only $1, so the file's place proves the working
        // directory and its text proves that the quoted words arrived as one argument.
        makeScript("d/work/mark.sh", "echo \"$1\" > out.txt");
        host::HostSetup setup = fx->setup();
        // Without a launcher in the setup the platform starts real processes.
        setup.launcher = nullptr;
        host::HostPlatform real(setup);
        QVERIFY(real.Shell("mark.sh \"hello there\"", 1) > 0);
        // The script runs on its own after Shell() returns, so the check is repeated until it
        // passes or times out. It waits for the size, because the shell creates out.txt empty
        // before echo fills it.
        QTRY_VERIFY(QFileInfo(fx->path("d/work/out.txt")).size() > 0);
        QFile out(fx->path("d/work/out.txt"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), QByteArray("hello there\n"));
    }

    // The results are 42 for success, 2 for a missing file, 3 for a missing folder or drive and 31
    // if nothing can handle the request. A null QByteArray() is passed on as a null pointer, which
    // differs from an empty text.
    void shellExecute_data() {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("directory");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("opened");  // a host path below the fixture, or an address
        QTest::newRow("address") << QByteArray("open") << QByteArray("http://www.example.org/x?a=1") << QByteArray()
                                 << 42 << "http://www.example.org/x?a=1";
        QTest::newRow("mail") << QByteArray("open") << QByteArray("mailto:anna@example.org") << QByteArray() << 42
                              << "mailto:anna@example.org";
        QTest::newRow("document") << QByteArray("Open") << QByteArray("d:\\work\\notes.txt") << QByteArray("D:\\app")
                                  << 42 << "d/work/Notes.txt";
        QTest::newRow("no verb") << QByteArray() << QByteArray("D:\\work\\Notes.txt") << QByteArray() << 42
                                 << "d/work/Notes.txt";
        QTest::newRow("relative to the directory") << QByteArray("Open") << QByteArray("work\\Notes.txt")
                                                   << QByteArray("D:\\") << 42 << "d/work/Notes.txt";
        // Notes.txt exists in the current directory, but a directory was given and only that one
        // is searched.
        QTest::newRow("relative, not in the directory") << QByteArray("Open") << QByteArray("Notes.txt")
                                                        << QByteArray("D:\\app") << 2 << "";
        QTest::newRow("relative, current directory") << QByteArray("Open") << QByteArray("Notes.txt") << QByteArray()
                                                     << 42 << "d/work/Notes.txt";
        QTest::newRow("a pattern is no file") << QByteArray("Open") << QByteArray("D:\\work\\*.txt") << QByteArray()
                                              << 2 << "";
        QTest::newRow("missing folder") << QByteArray("Open") << QByteArray("D:\\nope\\x.txt") << QByteArray() << 3
                                        << "";
        QTest::newRow("no such drive") << QByteArray("Open") << QByteArray("Q:\\x.txt") << QByteArray() << 3 << "";
        QTest::newRow("folder") << QByteArray("Open") << QByteArray("D:\\work\\sub") << QByteArray() << 42
                                << "d/work/Sub";
        // An empty file name joined to the directory gives the directory itself, which is then
        // opened like any folder.
        QTest::newRow("empty: the directory") << QByteArray("Open") << QByteArray("") << QByteArray("D:\\app") << 42
                                              << "d/app";
        QTest::newRow("other verb") << QByteArray("print") << QByteArray("D:\\work\\Notes.txt") << QByteArray() << 31
                                    << "";
        QTest::newRow("backslash first: the current drive's root") << QByteArray("Open") << QByteArray("\\work\\Notes.txt")
                                                                   << QByteArray("C:\\") << 42 << "d/work/Notes.txt";
        QTest::newRow("host path") << QByteArray("Open") << QByteArray("<fx>/d/work/Notes.txt") << QByteArray("D:\\app")
                                   << 42 << "d/work/Notes.txt";
        QTest::newRow("host path, backslashes") << QByteArray("Open") << QByteArray("<fx>/outside\\app\\pictures\\turnon.png")
                                                << QByteArray() << 42 << "outside/app/pictures/turnon.png";
        QTest::newRow("relative to a host directory") << QByteArray("Open") << QByteArray("pictures\\turnon.png")
                                                      << QByteArray("<fx>/outside/app") << 42
                                                      << "outside/app/pictures/turnon.png";
        QTest::newRow("host path, missing file") << QByteArray("Open") << QByteArray("<fx>/d/work/none.txt")
                                                 << QByteArray() << 2 << "";
        QTest::newRow("host path, missing folder") << QByteArray("Open") << QByteArray("<fx>/d/none/x.txt")
                                                   << QByteArray() << 3 << "";
    }
    void shellExecute() {
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, directory);
        file = inFixture(QString::fromUtf8(file), fx->dir.path()).toUtf8();
        // Null means that no directory was given and has to stay null for the call below, so it
        // isn't converted.
        if (!directory.isNull()) directory = inFixture(QString::fromUtf8(directory), fx->dir.path()).toUtf8();
        QFETCH(int, result);
        QFETCH(QString, opened);
        const HINSTANCE got = host->ShellExecuteA(0x55, verb.isNull() ? nullptr : verb.constData(), file.constData(),
                                                  "", directory.isNull() ? nullptr : directory.constData(), SW_SHOWNORMAL);
        QCOMPARE(int(got), result);
        // An empty column stands for a failure, and then the launcher must not have been asked for
        // anything.
        if (opened.isEmpty()) {
            QVERIFY(fx->launcher.starts.isEmpty());
        } else {
            QCOMPARE(fx->launcher.starts.size(), 1);
            QCOMPARE(fx->launcher.starts[0].program, fx->path("bin/xdg-open"));
            // A colon tells the addresses in the table from paths relative to the fixture, which
            // contain none. Addresses must reach the opener unchanged.
            QCOMPARE(fx->launcher.starts[0].arguments,
                     QStringList{opened.contains(':') ? opened : fx->path(opened)});
        }
    }

    void shellExecuteWithoutAnOpener() {
        makeScript("d/work/tool.sh", "true");
        host::HostSetup setup = fx->setup();
        // This folder doesn't exist and the real search path is left out, so no opener can be
        // found, not even one installed on the host.
        setup.searchPath = fx->path("nobin");
        host::HostPlatform p(setup);
        QCOMPARE(p.ShellExecuteA(0, "open", "D:\\work\\Notes.txt", nullptr, nullptr, SW_SHOWNORMAL), 31);
        QCOMPARE(p.ShellExecuteA(0, "open", "http://www.example.org/", nullptr, nullptr, SW_SHOWNORMAL), 31);
        // The missing file is reported as 2 and not as 31, so the lack of an opener doesn't hide
        // the more exact reason.
        QCOMPARE(p.ShellExecuteA(0, "open", "D:\\work\\none.txt", nullptr, nullptr, SW_SHOWNORMAL), 2);
        QVERIFY(fx->launcher.starts.isEmpty());
        // Programs need no opener.
        QCOMPARE(p.ShellExecuteA(0, "open", "D:\\work\\tool.sh", nullptr, nullptr, SW_SHOWNORMAL), 42);
        QCOMPARE(fx->launcher.starts.size(), 1);
    }

    // Real processes: the recorders first on the search path tell what
    // reached them, and no shell ever saw the text.
    void recordersReceiveTheirArguments_data() {
        QTest::addColumn<bool>("shellExecute");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("recorder");
        QTest::addColumn<QStringList>("arguments");  // "@" stands for the fixture's folder
        // The semicolon, $( ) and backquotes are ordinary characters in these texts. A shell that
        // read them would run touch and leave a file named pwned.
        QTest::newRow("document") << true << "D:\\work\\odd;name $(touch pwned).txt" << "bin/xdg-open"
                                  << QStringList{"@/d/work/odd;name $(touch pwned).txt"};
        QTest::newRow("address") << true << "http://www.example.org/?a=1;touch pwned&b=$(touch pwned)"
                                 << "bin/xdg-open" << QStringList{"http://www.example.org/?a=1;touch pwned&b=$(touch pwned)"};
        // Only double quotes and blanks shape the arguments: "a;b" loses its quotes, and $(touch
        // pwned) is split at its blank into two arguments.
        QTest::newRow("program by name") << false << "record \"a;b\" $(touch pwned) `touch pwned`" << "bin/record"
                                         << QStringList{"a;b", "$(touch", "pwned)", "`touch", "pwned`"};
        QTest::newRow("program by path") << false << "D:\\work\\odd;name $(touch pwned).sh x;y"
                                         << "d/work/odd;name $(touch pwned).sh" << QStringList{"x;y"};
    }
    void recordersReceiveTheirArguments() {
        QFETCH(bool, shellExecute);
        QFETCH(QString, text);
        QFETCH(QString, recorder);
        QFETCH(QStringList, arguments);
        fx->write("d/work/odd;name $(touch pwned).txt", "x");
        fx->makeRecorder("bin/record");
        fx->makeRecorder("d/work/odd;name $(touch pwned).sh");
        host::HostSetup setup = fx->setup();
        setup.launcher = nullptr;
        host::HostPlatform real(setup);
        if (shellExecute)
            QCOMPARE(real.ShellExecuteA(0, "open", text.toUtf8().constData(), nullptr, nullptr, SW_SHOWNORMAL), 42);
        else
            QVERIFY(real.Shell(text.toStdString(), 1) > 0);

        QByteArray expected = QByteArray::number(arguments.size()) + '\n';
        for (const QString& a : arguments) expected += QString(a).replace("@", fx->dir.path()).toUtf8() + '\n';
        // The recorder is a separate process, so its output is awaited. Only after that is it
        // meaningful to search for traces of a shell.
        QTRY_COMPARE(fx->recorded(recorder), expected);
        // Searches the whole fixture, hidden entries included, since a stray command could have
        // run in any of its folders. The last part of each path is compared as a whole, because
        // some of the fixture's own names contain the word pwned.
        QDirIterator all(fx->dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (all.hasNext()) QVERIFY2(all.next().section('/', -1) != "pwned", qPrintable(all.filePath()));
    }

    // A relative prefix, one starting with '-' even, is taken from the
    // directory the program started in, though what it starts runs
    // elsewhere: the desktop's opener and the programs get absolute paths.
    void relativePrefix_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("fromEnvironment");
        // The leading - matters because the programs are scripts: the system hands a script's path
        // to /bin/sh as an argument, and a relative one starting with - would be read as an
        // option.
        QTest::newRow("set up") << "-p" << false;
        QTest::newRow("TORVANE_PREFIX") << "-p" << true;
        QTest::newRow("TORVANE_PREFIX below") << "tv/x" << true;
    }
    void relativePrefix() {
        QFETCH(QString, prefix);
        QFETCH(bool, fromEnvironment);
        fx->write(prefix + "/torvane.ini", "[Drives]\nD=" + fx->path("d").toUtf8() + ";fixed\n");
        fx->write(prefix + "/drive_c/WINDOWS/HELP/WINDOWS.HLP", "help");
        fx->write(prefix + "/drive_c/WINDOWS/notes.txt", "notes");
        fx->makeRecorder(prefix + "/drive_c/WINDOWS/record");
        // The current directory and the environment belong to the whole process, so both are noted
        // here and put back before the first check on the result. A failing check leaves the
        // function at once and would otherwise pass the changes on to later tests.
        const QString started = QDir::currentPath();
        const bool ownSet = qEnvironmentVariableIsSet("TORVANE_PREFIX");
        const QByteArray own = qgetenv("TORVANE_PREFIX");
        QVERIFY(QDir::setCurrent(fx->dir.path()));
        host::HostSetup setup = fx->setup();
        setup.launcher = nullptr;
        // An empty prefix in the setup leaves the choice to the environment variable.
        setup.prefix = fromEnvironment ? QString() : prefix;
        if (fromEnvironment) qputenv("TORVANE_PREFIX", prefix.toUtf8());
        host::HostPlatform real(setup);
        // The prefix is asked for while the directory and the variable are still in place. From
        // here on it must not depend on either, as both change before the first program starts.
        const QString got = real.prefix();
        QDir::setCurrent(started);
        if (ownSet)
            qputenv("TORVANE_PREFIX", own);
        else
            qunsetenv("TORVANE_PREFIX");
        // The result is absolute, although the prefix was given as -p or tv/x.
        QCOMPARE(got, fx->path(prefix));

        const QString windows = fx->path(prefix + "/drive_c/WINDOWS");
        // The given directory D:\work isn't where the prefix was resolved, so a relative path to
        // notes.txt would lead nowhere from there.
        QCOMPARE(real.ShellExecuteA(0, "open", "C:\\WINDOWS\\notes.txt", nullptr, "D:\\work", SW_SHOWNORMAL), 42);
        QTRY_COMPARE(fx->recorded("bin/xdg-open"), "1\n" + windows.toUtf8() + "/notes.txt\n");
        // Removes the first record, so what is read next can only come from the help call.
        QFile::remove(fx->path("bin/xdg-open.args"));
        // The help file is asked for in small letters, but the opener must get the spelling on
        // disk, HELP/WINDOWS.HLP.
        QCOMPARE(real.WinHelpA(0, "c:\\windows\\help\\windows.hlp", HELP_CONTENTS, 0), 1);
        QTRY_COMPARE(fx->recorded("bin/xdg-open"), "1\n" + windows.toUtf8() + "/HELP/WINDOWS.HLP\n");
        // record is neither in D:\app nor in D:\work, so it is found by name in the prefix's
        // WINDOWS folder. It writes next to its own path, which shows which file ran, and -x must
        // arrive as its argument.
        QVERIFY(real.Shell("record -x", 1) > 0);
        QTRY_COMPARE(fx->recorded(prefix + "/drive_c/WINDOWS/record"), QByteArray("1\n-x\n"));
    }

    void shellExecuteRunsPrograms() {
        makeScript("d/work/tool.sh", "true");
        // A program is started itself and not handed to xdg-open. The parameters are split like a
        // command line, with the quotes keeping x y together, and the directory becomes the
        // working directory.
        QCOMPARE(host->ShellExecuteA(0, "open", "D:\\work\\tool.sh", "-v \"x y\"", "D:\\app", SW_SHOWNORMAL), 42);
        QCOMPARE(fx->launcher.starts.size(), 1);
        QCOMPARE(fx->launcher.starts[0].program, fx->path("d/work/tool.sh"));
        QCOMPARE(fx->launcher.starts[0].arguments, (QStringList{"-v", "x y"}));
        QCOMPARE(fx->launcher.starts[0].workingDir, fx->path("d/app"));

        // From here the launcher refuses. For a program that gives 5, for a document or an address
        // 31, since there it is the opener that couldn't be started.
        fx->launcher.succeeds = false;
        QCOMPARE(host->ShellExecuteA(0, "open", "D:\\work\\tool.sh", nullptr, nullptr, SW_SHOWNORMAL), 5);
        QCOMPARE(host->ShellExecuteA(0, "open", "D:\\work\\Notes.txt", nullptr, nullptr, SW_SHOWNORMAL), 31);
        QCOMPARE(host->ShellExecuteA(0, "open", "http://x.example", nullptr, nullptr, SW_SHOWNORMAL), 31);
    }

private:
    // Most tests only need the file to exist and be executable, so the body is often just "true";
    // with a recording launcher it isn't run at all. Missing folders on the way are created by
    // write().
    void makeScript(const QString& relative, const QByteArray& body) {
        fx->write(relative, "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(fx->path(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Declared before host, so that it is also destroyed after it if cleanup() hasn't run: members
    // go in reverse order, and the platform's setup points into the fixture.
    std::unique_ptr<HostFixture> fx;
    std::unique_ptr<host::HostPlatform> host;
};

// Supplies main(), which runs the private slots. The include after it is needed because a class
// with Q_OBJECT is defined in a .cpp file, so its generated code has to be compiled here, where
// the class is visible.
QTEST_MAIN(TestHostFiles)
#include "tst_host_files.moc"
