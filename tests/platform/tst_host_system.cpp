/*
 * Calls HostPlatform, which answers Windows calls from a Linux machine, and compares the answers
 * with files, mount tables and settings laid out for the purpose or with the kernel's own figures.
 * A fixture and a host are made anew for each test and each data row; tests that alter the
 * settings write the file first and then take a new host with fx->platform(), which also serves as
 * the next run of the program over the same prefix. Where real mounts, a crash or the end of the
 * process are needed, the work is done in a forked child and the parent judges the result. Tests
 * that need rights the machine may not grant skip themselves.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <bitset>
#include <functional>
#include <initializer_list>

#include "HostFixture.h"
#include "platform/host/Drives.h"
#include "platform/host/IniFile.h"
#include "platform/host/SystemFacts.h"

using namespace platform;

namespace {

// Buffers are handed over full of blanks, so each byte a call writes, and each it leaves alone,
// can be told afterwards.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Without a NUL, find gives npos and the whole buffer comes back, so a forgotten terminator shows
// up as trailing blanks.
QString cut(const std::string& buffer) { return QString::fromStdString(buffer.substr(0, buffer.find('\0'))); }

// What a listing of a drive's root shows: its first file and its label, or
// the error number.
QString rootOf(host::HostPlatform& p, char letter) {
    // The two parts are joined by a colon, as in "one.txt:SETUP"; a drive without a label ends in
    // the bare colon. An error from either listing replaces the whole answer by its number.
    const std::string root = std::string(1, letter) + ":\\";
    try {
        const std::string file = p.Dir(root + "*", vbNormal);
        return QString::fromStdString(file + ":" + p.Dir(root, vbVolume));
    } catch (const RuntimeError& e) {
        return QString::number(e.number());
    }
}

// A process in a mount namespace of its own, which mounts a tmpfs named
// /dev/sr0 on a folder, or what `mountIt` mounts there, ('m') and takes it
// off again ('u') when told, so a test changes a real mount table without
// touching the host's.
struct MountNamespace {
    // Orders go down one pipe and answers come up the other, one byte each. The first answer comes
    // unasked and tells whether the namespace could be made. If a pipe cannot be opened, the
    // members keep their defaults: ready is false, and the destructor has nothing to close or wait
    // for.
    explicit MountNamespace(const QByteArray& folder, const std::function<bool()>& mountIt = {}) {
        int down[2], up[2];
        if (::pipe(down) != 0 || ::pipe(up) != 0) return;
        pid = ::fork();
        // The child gives up its copies of the parent's ends. If it kept the writing end of its
        // own orders open, its read would not end when the parent closes, and the waitpid in the
        // destructor would hang.
        if (pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            // A new namespace starts as a copy whose mounts may still be shared with the original.
            // Making the whole tree private comes before any mount, or the mount would spread back
            // to the host. Both steps need privileges, so 'n' is an ordinary answer.
            char answer = ::unshare(CLONE_NEWNS) == 0 &&
                                  ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                              ? 'y'
                              : 'n';
            ssize_t n = ::write(up[1], &answer, 1);
            char order = 0;
            // Runs until the parent closes the pipe and read returns 0. The child then leaves by
            // _exit, which skips the exit handlers and the flushing of stdio buffers inherited
            // from the parent.
            while (::read(down[0], &order, 1) == 1) {
                // An 'm' runs mountIt if one was given and otherwise mounts a tmpfs; any other
                // order unmounts. A tmpfs takes its source as a mere name, so the table shows
                // /dev/sr0 without such a device being there.
                const bool done = order == 'm' ? mountIt ? mountIt()
                                                         : ::mount("/dev/sr0", folder.constData(), "tmpfs", 0, nullptr) == 0
                                               : ::umount(folder.constData()) == 0;
                answer = done ? 'y' : 'n';
                n = ::write(up[1], &answer, 1);
            }
            (void)n;
            ::_exit(0);
        }
        ::close(down[0]);
        ::close(up[1]);
        // The parent has closed its copies of the child's ends by now, so if the child dies, the
        // read below returns 0 instead of waiting for good.
        toChild = down[1];
        fromChild = up[0];
        char answer = 0;
        // Waits for the child's first byte, so the namespace is complete before a test looks at
        // /proc for this pid. A failed fork leaves pid at -1 and stops before the read.
        ready = pid > 0 && ::read(fromChild, &answer, 1) == 1 && answer == 'y';
    }
    // The orders have to be closed before the wait, since that is what makes the child end. A file
    // system still mounted goes with the namespace when its last user is gone.
    ~MountNamespace() {
        if (toChild >= 0) ::close(toChild);  // the child ends when its orders end
        if (fromChild >= 0) ::close(fromChild);
        if (pid > 0) ::waitpid(pid, nullptr, 0);
    }
    // Returns after the child has done the work, so the mount table already shows the change.
    // False means that the mount or unmount failed; callers may do this only when ready is true.
    bool tell(char order) {
        char answer = 0;
        return ::write(toChild, &order, 1) == 1 && ::read(fromChild, &answer, 1) == 1 && answer == 'y';
    }

    // Tests also use this number to reach the child's view of the system below /proc.
    pid_t pid = -1;
    int toChild = -1, fromChild = -1;
    bool ready = false;
};

// What df -B1 shows of the file system holding a folder: statvfs's block
// counts times its fundamental block size, the free ones those the user
// may use.
struct Df {
    quint64 total = 0, free = 0, block = 0;
    // Compares all three figures; through the optional it is what decides whether two readings
    // agree.
    bool operator==(const Df&) const = default;
};
// Gives nothing if the folder cannot be asked, for example because it is not there, which callers
// take as a drive without a disc or folder.
std::optional<Df> df(const QString& folder) {
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return std::nullopt;
    // f_blocks and f_bavail are counted in units of f_frsize, not of f_bsize. The counts are
    // widened first so that the product is made in 64 bits.
    return Df{quint64(fs.f_blocks) * fs.f_frsize, quint64(fs.f_bavail) * fs.f_frsize, fs.f_frsize};
}

// df's figures taken before and after `ask`. Others may write to the same
// file system meanwhile, so ask again a little later until both are the
// same; on a disk that never rests, the answer lies between the two.
struct Around {
    std::optional<Df> before, after;
    // Two empty readings are equal as well, so a folder that is not there counts as steady at the
    // first attempt.
    bool steady() const { return before == after; }
    // The figure df gave before and after, or one between them.
    bool brackets(quint64 Df::*figure, quint64 value) const {
        if (!before || !after) return false;
        // Free space may fall or rise between the readings, so the two are put in order first.
        // When they are equal, the range shrinks to one number and the check is exact.
        const auto [low, high] = std::minmax((*before).*figure, (*after).*figure);
        return value >= low && value <= high;
    }
};
// Tries at most 50 times with 20 ms between, so a busy disk costs about a second. The question is
// put anew each time and has to overwrite its results, since the readings returned belong to the
// last attempt.
template <typename Ask>
Around around(const QString& folder, Ask ask) {
    Around a;
    for (int attempt = 0; attempt < 50; ++attempt) {
        a.before = df(folder);
        ask();
        a.after = df(folder);
        if (a.steady()) break;
        QThread::msleep(20);
    }
    return a;
}

// GetDiskFreeSpaceA's figures for the drive's root equal df's for its host
// folder, to the byte; without a folder the call fails.
void freeSpaceIsExact(host::HostPlatform& p, char letter, const QString& folder) {
    const std::string root = std::string(1, letter) + ":\\";
    DWORD spc = 0, bps = 0, freeClusters = 0, total = 0;
    BOOL ok = 0;
    const Around a = around(folder, [&] { ok = p.GetDiskFreeSpaceA(root, spc, bps, freeClusters, total); });
    // The expected result follows from df: 0 if the folder gave no figures, else 1. The macros
    // return from this helper alone; a caller's loop goes on with the next drive.
    QVERIFY2(ok == (a.before ? 1 : 0), root.c_str());
    if (!a.before) return;
    // Multiplied in 64 bits, as the products with the cluster counts below may pass 4 GiB. For 4
    // KiB blocks this is 8 sectors of 512 bytes.
    const quint64 cluster = quint64(spc) * bps;
    QVERIFY2(a.brackets(&Df::block, cluster), root.c_str());
    QVERIFY2(a.brackets(&Df::total, cluster * total), root.c_str());
    QVERIFY2(a.brackets(&Df::free, cluster * freeClusters),
             qPrintable(QString("%1 %2 free, df %3 to %4")
                            .arg(root.c_str())
                            .arg(cluster * freeClusters)
                            .arg(a.before->free)
                            .arg(a.after ? a.after->free : 0)));
}

// Puts the named variables of the environment back as they were.
class Environment {
public:
    // Keeps the pointers to the names, not copies, so they must outlive the object; string
    // literals do.
    explicit Environment(std::initializer_list<const char*> names) {
        for (const char* n : names) saved_.append({n, qEnvironmentVariableIsSet(n), qgetenv(n)});
    }
    // Being a destructor, it also runs when a failed check returns from the test early, so later
    // tests find the environment as it was.
    ~Environment() {
        for (const Saved& v : saved_)
            if (v.set)
                qputenv(v.name, v.value);
            else
                qunsetenv(v.name);
    }

private:
    // A variable set to nothing differs from one not set at all, and the value alone is a poor
    // record of that, so the flag is kept beside it.
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Saved> saved_;
};

}  // namespace

class TestHostSystem : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files or settings of the one before.
    void init() {
        fx = std::make_unique<HostFixture>();
        host = fx->platform();
    }
    // The host goes first because it still uses the fixture's folders and its launcher.
    void cleanup() {
        host.reset();
        fx.reset();
    }

    // Making the host leaves the disk alone; the folders appear with the first call of prefix().
    // The check that drive_c is not there therefore has to come before it.
    void prefixIsMadeOnFirstUse() {
        const QString prefix = fx->path("prefix");
        QVERIFY(!QFileInfo::exists(prefix + "/drive_c"));
        QCOMPARE(host->prefix(), prefix);
        for (const char* sub : {"SYSTEM", "TEMP", "HELP", "Start Menu/Programs"})
            QVERIFY2(QFileInfo(prefix + "/drive_c/WINDOWS/" + sub).isDir(), sub);
        QFile reg(prefix + "/system.reg");
        QVERIFY(reg.open(QIODevice::ReadOnly));
        QVERIFY(reg.readAll().startsWith("REGEDIT4"));
        // The hand-written settings of the fixture are left alone.
        QFile settings(prefix + "/torvane.ini");
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().startsWith("[Drives]"));
    }

    void programGroups() {
        const QString programs = fx->path("prefix/drive_c/WINDOWS/Start Menu/Programs/");
        const QStringList groups{"Accessories",       "Accessories/Communications", "Accessories/Entertainment",
                                 "Accessories/System Tools", "Internet Explorer", "Online Services", "StartUp"};
        // Called for its effect: it fills the prefix with the folders tested below.
        host->prefix();
        for (const QString& group : groups) {
            QVERIFY2(QFileInfo(programs + group).isDir(), qPrintable(group));
            // Just the inner groups are checked for being empty, as Accessories holds three of
            // them.
            if (group.contains('/')) QVERIFY(QDir(programs + group).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
        }

        // What the user changes stays changed on the next run.
        QVERIFY(QDir(programs + "Online Services").removeRecursively());
        fx->write("prefix/drive_c/WINDOWS/Start Menu/Programs/StartUp/mine.txt", "x");
        // A second host over the same prefix plays the next run. It finds drive_c in place and
        // must neither bring back the deleted group nor touch the added file.
        host = fx->platform();
        host->prefix();
        QVERIFY(!QFileInfo::exists(programs + "Online Services"));
        QVERIFY(QFileInfo::exists(programs + "StartUp/mine.txt"));

        // A prefix made before has its Windows folders completed, but no groups added.
        host::HostSetup setup = fx->setup();
        setup.prefix = fx->path("older");
        fx->mkdir("older/drive_c/WINDOWS");
        host::HostPlatform older(setup);
        older.prefix();
        QVERIFY(QFileInfo(fx->path("older/drive_c/WINDOWS/TEMP")).isDir());
        QVERIFY(QDir(fx->path("older/drive_c/WINDOWS/Start Menu/Programs"))
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    // The seeded settings are all comments; taking the ';' away from their
    // example lines gives a file the program reads.
    void settingsTemplate() {
        // With the fixture's settings out of the way, the next host has to write its own template.
        QFile::remove(fx->path("prefix/torvane.ini"));
        host = fx->platform();
        host->prefix();
        QFile seeded(fx->path("prefix/torvane.ini"));
        QVERIFY(seeded.open(QIODevice::ReadOnly));
        const QByteArray text = seeded.readAll();
        seeded.close();
        QVERIFY(text.contains("; [Drives]"));
        QVERIFY(text.contains("; [Windows]"));
        QCOMPARE(host->GetDriveTypeA("D:\\"), uint(DRIVE_FIXED));  // the host's root, found by itself

        QByteArray uncommented;
        // Takes "; [Name]" and "; name=value" with nothing but word characters before the equals
        // sign. Prose lines do not match and stay comments, so what is written back is a valid
        // settings file.
        static const QRegularExpression example("^; (\\[\\w+\\]|\\w+=.*)$");
        for (const QByteArray& line : text.split('\n')) {
            const auto m = example.match(QString::fromUtf8(line));
            uncommented += (m.hasMatch() ? m.captured(1).toUtf8() : line) + '\n';
        }
        fx->write("prefix/torvane.ini", uncommented);
        host = fx->platform();
        std::string buffer = blanks(20);
        const DWORD n = host->GetLogicalDriveStringsA(20, buffer);
        // Each root takes four bytes, as in C, colon, backslash and NUL, so three give 12. The NUL
        // that closes the whole list is not in the count.
        QCOMPARE(buffer.substr(0, n), std::string("C:\\\0D:\\\0E:\\\0", 12));
        QCOMPARE(host->GetDriveTypeA("E:\\"), uint(DRIVE_CDROM));
        OSVERSIONINFOA v;
        v.dwOSVersionInfoSize = sizeof v;
        QCOMPARE(host->GetVersionExA(v), 1);
        QCOMPARE(v.dwBuildNumber, DWORD(1998));
        QCOMPARE(host->GetKeyboardType(2), 12);
    }

    // "<account>" stands for the home folder of this user's account entry.
    void defaultPrefix_data() {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QByteArray>("xdg");
        // A null byte array and an empty one are different cases here: the first removes HOME, the
        // second sets it to nothing.
        QTest::addColumn<QByteArray>("home");   // null: HOME not set
        QTest::addColumn<QString>("account");   // "<real>": the host's own lookup
        QTest::addColumn<QString>("expected");
        const QByteArray home("/home/tv");
        const QString real("<real>");
        QTest::newRow("own wins") << QByteArray("/srv/tv") << QByteArray("/data") << home << real << "/srv/tv";
        QTest::newRow("xdg data home") << QByteArray() << QByteArray("/data") << home << real << "/data/torvane";
        // A relative path would depend on the working directory, so it is passed over and HOME
        // decides.
        QTest::newRow("relative xdg ignored")
            << QByteArray() << QByteArray("data") << home << real << "/home/tv/.local/share/torvane";
        QTest::newRow("home") << QByteArray() << QByteArray() << home << "/elsewhere" << "/home/tv/.local/share/torvane";
        QTest::newRow("no HOME: the account's")
            << QByteArray() << QByteArray() << QByteArray() << real << "<account>/.local/share/torvane";
        QTest::newRow("empty HOME: the account's")
            << QByteArray() << QByteArray() << QByteArray("") << "/srv/acct" << "/srv/acct/.local/share/torvane";
        // With neither variables nor an account home the answer is empty, which stands for no
        // prefix at all; noHomeFolder shows what the program then does.
        QTest::newRow("no HOME, no account") << QByteArray() << QByteArray() << QByteArray() << "" << "";
        QTest::newRow("no account needed") << QByteArray("/srv/tv") << QByteArray() << QByteArray() << "" << "/srv/tv";
    }
    void defaultPrefix() {
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        QFETCH(QString, account);
        QFETCH(QString, expected);
        const passwd* entry = ::getpwuid(::geteuid());
        QVERIFY(entry);
        // The folder is copied out at once, since getpwuid hands back shared storage that a later
        // lookup may overwrite.
        expected.replace("<account>", QFile::decodeName(entry->pw_dir));
        // Left empty for "<real>", which makes defaultPrefix use its own lookup. The other rows
        // answer with the text of their account column, which may be empty.
        std::function<QString()> lookup;
        if (account != "<real>") lookup = [&] { return account; };
        // Has to be made before the first change below, as it records the values it will put back.
        const Environment saved({"TORVANE_PREFIX", "XDG_DATA_HOME", "HOME"});
        // Both variables are set even where the row has no value for them, so an empty one has to
        // count like one that is not set.
        qputenv("TORVANE_PREFIX", own);
        qputenv("XDG_DATA_HOME", xdg);
        if (home.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        QCOMPARE(host::defaultPrefix(lookup), expected);
    }

    // Without a home folder the program says so and ends before it
    // writes anything.
    void noHomeFolder() {
        // An empty prefix joined to names could turn into a relative path; a working directory of
        // its own, empty at the start, would show what was written there.
        QTemporaryDir cwd;
        // An empty home followed by /.local/share/torvane would be a folder in the host's root.
        // One that is already there proves nothing, so this is noted before the child runs.
        const bool rootHadOne = QFileInfo::exists("/.local/share/torvane");
        int err[2];
        QVERIFY(::pipe(err) == 0);
        // Output still waiting in stdio buffers would be copied by fork and written a second time
        // when the child exits.
        std::fflush(nullptr);
        // The call is expected to end its process, so it runs in a child and is judged by exit
        // status and error text.
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(err[0]);
            ::dup2(err[1], 2);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            // Status 3 keeps a failed chdir apart from the status 1 under test, and from the 0
            // that means prefix() came back.
            if (::chdir(QFile::encodeName(cwd.path()).constData()) != 0) ::_exit(3);
            for (const char* name : {"TORVANE_PREFIX", "XDG_DATA_HOME", "HOME"}) ::unsetenv(name);
            host::HostSetup setup = fx->setup();
            setup.prefix.clear();
            // Answers as if the account had no home, whatever the user running the test has.
            setup.accountHome = [] { return QString(); };
            host::HostPlatform(setup).prefix();
            ::_exit(0);
        }
        ::close(err[1]);
        QVERIFY(child > 0);
        QByteArray said;
        char buffer[256];
        // The pipe is emptied before waitpid: a child with more to say than the pipe holds would
        // otherwise block while the parent waits for it. The loop ends when the child's copies of
        // the writing end are closed.
        for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
        ::close(err[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);
        QVERIFY2(said.contains("no home folder") && said.contains("TORVANE_PREFIX"), said.constData());
        // Hidden entries are asked for too, as a stray .local would be one.
        QVERIFY(QDir(cwd.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QVERIFY(!QFileInfo::exists(fx->path("prefix/drive_c")));
        if (!rootHadOne) QVERIFY(!QFileInfo::exists("/.local/share/torvane"));
    }

    void directoryTexts_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("windows") << 0 << "C:\\WINDOWS";
        QTest::newRow("system") << 1 << "C:\\WINDOWS\\SYSTEM";
        QTest::newRow("temp") << 2 << "C:\\WINDOWS\\TEMP\\";
    }
    void directoryTexts() {
        QFETCH(int, which);
        QFETCH(QString, text);
        // Brings three calls into one shape; GetTempPathA takes the size first and the buffer
        // second.
        auto ask = [&](std::string& buffer, UINT size) -> UINT {
            switch (which) {
            case 0: return host->GetWindowsDirectoryA(buffer, size);
            case 1: return host->GetSystemDirectoryA(buffer, size);
            default: return host->GetTempPathA(size, buffer);
            }
        };
        const UINT length = UINT(text.size());
        std::string buffer = blanks(50);
        // The result leaves out the NUL. C:\WINDOWS gives 10, buffer[10] is the NUL, and the 39
        // blanks behind it must be untouched. The buffer's own size stays 50, so the call writes
        // in place.
        QCOMPARE(ask(buffer, 50), length);
        QCOMPARE(buffer.size(), std::size_t(50));
        QCOMPARE(QString::fromStdString(buffer.substr(0, length)), text);
        QCOMPARE(buffer[length], '\0');
        QCOMPARE(buffer.substr(length + 1), blanks(50 - length - 1));

        // Too short by one: the size needed comes back and nothing is written.
        std::string shortBuffer = blanks(length);
        // On failure the count includes the NUL: with room for 10, C:\WINDOWS reports 11. A result
        // of at least the size passed in therefore tells the caller that nothing was stored.
        QCOMPARE(ask(shortBuffer, length), length + 1);
        QCOMPARE(shortBuffer, blanks(length));
        // The text and its NUL fill the buffer exactly.
        std::string exact = blanks(length + 1);
        QCOMPARE(ask(exact, length + 1), length);
        QCOMPARE(exact.back(), '\0');
    }

    void computerName_data() {
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QString>("name");
        // The name ends at the first dot, is put in capitals and is cut to 15 characters, the
        // longest that fits with its NUL in the 16 bytes used below.
        QTest::newRow("short form") << "desk7.example.org" << "DESK7";
        QTest::newRow("fifteen fit") << "abcdefghijklmno" << "ABCDEFGHIJKLMNO";
        QTest::newRow("longer cut") << "abcdefghijklmnopqrs.lan" << "ABCDEFGHIJKLMNO";
    }
    void computerName() {
        QFETCH(QString, hostName);
        QFETCH(QString, name);
        host::HostSetup setup = fx->setup();
        setup.hostName = hostName;
        host::HostPlatform p(setup);
        std::string buffer = blanks(16);
        // Goes in as the room in the buffer with the NUL and comes out as the length without it:
        // 16 in, 5 out for DESK7.
        DWORD size = 16;
        QCOMPARE(p.GetComputerNameA(buffer, size), 1);
        QCOMPARE(size, DWORD(name.size()));
        QCOMPARE(QString::fromStdString(buffer.substr(0, size)), name);
        QCOMPARE(buffer[size], '\0');
        QCOMPARE(buffer.size(), std::size_t(16));
    }

    void namesInShortBuffers() {
        std::string buffer = blanks(5);
        DWORD size = 5;
        QCOMPARE(host->GetComputerNameA(buffer, size), 0);  // DESK7 and its NUL need 6
        QCOMPARE(size, DWORD(6));
        QCOMPARE(buffer, blanks(5));

        const std::string user = host::userName().toStdString();
        QVERIFY(!user.empty());
        std::string userBuffer = blanks(50);
        DWORD userSize = 50;
        QCOMPARE(host->GetUserNameA(userBuffer, userSize), 1);
        QCOMPARE(userSize, DWORD(user.size() + 1));  // this call counts the NUL
        QCOMPARE(cut(userBuffer).toStdString(), user);
        // One byte less than needed, as the name fits but its NUL does not. The call fails and
        // puts the needed size into the same variable.
        DWORD tiny = DWORD(user.size());
        std::string tinyBuffer = blanks(tiny);
        QCOMPARE(host->GetUserNameA(tinyBuffer, tiny), 0);
        QCOMPARE(tiny, DWORD(user.size() + 1));
    }

    void driveList() {
        std::string buffer = blanks(10);
        // Three roots of four bytes and the closing NUL need 13. Too small a buffer gets that
        // number and stays blank; with exactly 13 the answer is 12, as the last NUL is then left
        // out.
        QCOMPARE(host->GetLogicalDriveStringsA(10, buffer), DWORD(13));
        QCOMPARE(buffer, blanks(10));
        buffer = blanks(13);
        QCOMPARE(host->GetLogicalDriveStringsA(13, buffer), DWORD(12));
        QCOMPARE(buffer, std::string("C:\\\0D:\\\0E:\\\0\0", 13));
    }

    void driveTypes_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<uint>("type");
        QTest::newRow("C") << "C:\\" << uint(DRIVE_FIXED);
        QTest::newRow("lower case") << "c:\\" << uint(DRIVE_FIXED);
        QTest::newRow("no backslash") << "D:" << uint(DRIVE_FIXED);
        // The type belongs to the drive and not to its disc, so it is known even when there is
        // nothing to read.
        QTest::newRow("cd without disc") << "e:\\" << uint(DRIVE_CDROM);
        QTest::newRow("no letter") << ":\\" << uint(DRIVE_NO_ROOT_DIR);
        QTest::newRow("unused letter") << "Q:\\" << uint(DRIVE_NO_ROOT_DIR);
        QTest::newRow("not a root") << "C:\\WINDOWS\\" << uint(DRIVE_NO_ROOT_DIR);
        QTest::newRow("current drive") << "" << uint(DRIVE_FIXED);
        // A host folder: the type of the drive holding it, else of its file system.
        QTest::newRow("host folder on a drive") << "<fx>/cd\\sub" << uint(DRIVE_CDROM);
        QTest::newRow("host folder below no drive") << "/" << uint(DRIVE_FIXED);
        QTest::newRow("host path of no folder") << "<fx>/cd/none" << uint(DRIVE_NO_ROOT_DIR);
    }
    void driveTypes() {
        QFETCH(QString, root);
        QFETCH(uint, type);
        // Made for the two rows below cd: sub exists, none does not.
        fx->mkdir("cd/sub");
        root.replace("<fx>", fx->dir.path());
        QCOMPARE(host->GetDriveTypeA(root.toStdString()), type);
    }

    void clusters_data() {
        QTest::addColumn<quint64>("block");
        QTest::addColumn<quint64>("blocks");
        QTest::addColumn<quint64>("freeBlocks");
        QTest::addColumn<QList<uint>>("expected");  // sectors per cluster, bytes per sector, free, total
        // The columns are sectors per cluster, bytes per sector, free and total. A block of 1024
        // bytes is 2 sectors of 512, and the counts pass through unchanged.
        QTest::newRow("1 KiB") << 1024ull << 3730ull << 3515ull << QList<uint>{2, 512, 3515, 3730};
        QTest::newRow("512 bytes") << 512ull << 7ull << 3ull << QList<uint>{1, 512, 3, 7};
        QTest::newRow("4 KiB") << 4096ull << 1000ull << 0ull << QList<uint>{8, 512, 0, 1000};
        QTest::newRow("1 MiB") << 1048576ull << 5ull << 5ull << QList<uint>{2048, 512, 5, 5};
        // 100 bytes are no multiple of 512, so the block becomes a single sector of its own size
        // and the product stays exact.
        QTest::newRow("not of sectors") << 100ull << 9ull << 1ull << QList<uint>{1, 100, 1, 9};
        // A file system that reports no block size must not lead to a division by zero; it gets
        // one sector of 512 bytes and no clusters.
        QTest::newRow("no block size") << 0ull << 0ull << 0ull << QList<uint>{1, 512, 0, 0};
        // Only where the count would not fit 32 bits are clusters larger.
        QTest::newRow("most blocks") << 4096ull << 0xFFFFFFFFull << 1ull << QList<uint>{8, 512, 1, 0xFFFFFFFF};
        // Doubling the cluster once would leave 0x100000000 clusters, still one too many for 32
        // bits, so it grows fourfold from 8 sectors to 32. 0x200000001 blocks then become
        // 0x80000000 and 0x100000003 free ones 0x40000000, both rounded down.
        QTest::newRow("too many blocks")
            << 4096ull << 0x200000001ull << 0x100000003ull << QList<uint>{32, 512, 0x40000000, 0x80000000};
    }
    void clusters() {
        QFETCH(quint64, block);
        QFETCH(quint64, blocks);
        QFETCH(quint64, freeBlocks);
        QFETCH(QList<uint>, expected);
        host::VolumeFacts facts;
        facts.blockSize = block;
        facts.totalBytes = blocks * block;
        facts.freeBytes = freeBlocks * block;
        const host::DiskClusters c = host::clustersOf(facts);
        // The extra parentheses keep the commas in the braces from being taken for further
        // arguments of the macro.
        QCOMPARE((QList<uint>{c.sectorsPerCluster, c.bytesPerSector, c.freeClusters, c.totalClusters}), expected);
    }

    void freeSpace() {
        for (const char letter : {'C', 'D', 'E'})
            freeSpaceIsExact(*host, letter, letter == 'C' ? fx->path("prefix/drive_c") : fx->path(letter == 'D' ? "d" : "cd"));
        DWORD spc = 0, bps = 0, freeClusters = 0, total = 0;
        QCOMPARE(host->GetDiskFreeSpaceA("d:\\", spc, bps, freeClusters, total), 1);

        // The same figure for the current drive, in bytes.
        host->ChDrive("D");
        std::int64_t fast = 0;
        const Around a = around(fx->path("d"), [&] { fast = host->DISKSPACEFREE(); });
        QVERIFY(a.brackets(&Df::free, quint64(fast)));

        // A host folder as the root.
        DWORD hostFree = 0, hostTotal = 0;
        // Root and folder lie on one file system, so the totals must be equal. The free figures
        // are not compared, as others may write between the two calls.
        QCOMPARE(host->GetDiskFreeSpaceA(fx->path("d/work").toStdString(), spc, bps, hostFree, hostTotal), 1);
        QCOMPARE(hostTotal, total);
        QCOMPARE(host->GetDiskFreeSpaceA("/no/such/folder", spc, bps, hostFree, hostTotal), 0);

        QCOMPARE(host->GetDiskFreeSpaceA("E:\\", spc, bps, freeClusters, total), 0);  // no disc
        QCOMPARE(host->GetDiskFreeSpaceA(":\\", spc, bps, freeClusters, total), 0);
        QCOMPARE(host->GetDiskFreeSpaceA("Q:\\", spc, bps, freeClusters, total), 0);
    }

    // Every drive the host's own file systems give.
    void freeSpaceOfTheHostsDrives() {
        // Without entries of its own the settings leave the choice of drives to what the host
        // finds.
        fx->write("prefix/torvane.ini", "");
        // Built by hand and not taken from the fixture, so apart from the prefix it keeps the
        // defaults.
        host::HostSetup setup;
        setup.prefix = fx->path("prefix");
        host::HostPlatform p(setup);
        // A second map from the same inputs tells the test which folder stands behind each letter,
        // which the platform's calls do not reveal.
        const auto map = host::DriveMap::build(p.prefix() + "/drive_c", host::IniFile::read(p.prefix() + "/torvane.ini"), setup);
        QVERIFY(map.drives().size() >= 2);
        for (const host::Drive& drive : map.drives()) freeSpaceIsExact(p, drive.letter, map.root(drive));
    }

    // A file system of 1 KiB blocks, whose figures 4 KiB clusters would
    // round down, as a loop device in a mount namespace of its own.
    void freeSpaceOfSmallBlocks() {
        // A user's PATH often leaves out the sbin folders where this tool is installed, so they
        // are searched as well.
        const QString mkfs = QStandardPaths::findExecutable(
            "mkfs.ext2", qEnvironmentVariable("PATH").split(':') + QStringList{"/usr/sbin", "/sbin"});
        if (mkfs.isEmpty()) QSKIP("mkfs.ext2 is missing (Debian package e2fsprogs)");
        const QString image = fx->path("small.img");
        QFile file(image);
        // 4001 KiB is no whole number of 4 KiB units. The file is merely given its length; mkfs
        // writes what it needs.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(4001 * 1024));
        file.close();
        QCOMPARE(QProcess::execute(mkfs, {"-q", "-F", "-b", "1024", image}), 0);
        fx->mkdir("small");
        const QByteArray folder = QFile::encodeName(fx->path("small")), device = QFile::encodeName(image);
        // Runs inside the namespace's child, so the mount lands in that namespace. It refers to
        // folder and device, which are declared before ns and therefore outlive it.
        MountNamespace ns(folder, [&] {
            // A further process is needed because exec replaces its caller, and the child has to
            // stay to answer the order. Status 127 from a failed exec counts as a failed mount.
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::execlp("mount", "mount", "-t", "ext2", "-o", "loop", device.constData(), folder.constData(),
                         static_cast<char*>(nullptr));
                ::_exit(127);
            }
            int status = 0;
            return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        });
        if (!ns.ready) QSKIP("no mount namespace of its own here");
        if (!ns.tell('m')) QSKIP("no loop device can be mounted here");
        // The folder as the namespace sees it.
        const QString small = "/proc/" + QString::number(ns.pid) + "/root" + fx->path("small");
        QFile one(small + "/one");
        QVERIFY(one.open(QIODevice::WriteOnly) && one.write("1") == 1);
        one.close();
        const auto d = df(small);
        QVERIFY(d);
        QCOMPARE(d->block, quint64(1024));
        // Makes sure that the case is worth testing: if both figures were multiples of 4096,
        // clusters of 4 KiB would give the right answer by chance.
        QVERIFY(d->total % 4096 != 0 && d->free % 4096 != 0);

        fx->write("prefix/torvane.ini", "[Drives]\nF=" + QFile::encodeName(small) + ";fixed\n");
        host = fx->platform();
        freeSpaceIsExact(*host, 'F', small);
        // An unmount is refused while a file on it is open, so the file above had to be closed,
        // and the host must hold nothing open either.
        QVERIFY(ns.tell('u'));
    }

    void volumeInformation() {
        std::string label = blanks(20), fs = blanks(20);
        DWORD serial = 0, maxLength = 0, flags = 0;
        // The two texts go by pointer with their sizes, so that a caller can pass null and 0 for
        // what it does not want, as the shorter calls below do.
        QCOMPARE(host->GetVolumeInformationA("D:\\", &label, 20, &serial, &maxLength, &flags, &fs, 20), 1);
        QCOMPARE(cut(label), QString("TORVANE D"));  // udev's \x20 is a blank
        // The number comes from the link 1A2B-3C4D among the disk links, read as eight hexadecimal
        // digits without the dash.
        QCOMPARE(serial, DWORD(0x1A2B3C4D));
        QCOMPARE(cut(fs), QString("VFAT"));
        QVERIFY(maxLength > 0);
        QCOMPARE(label.size(), std::size_t(20));

        // The report's form: only the serial number asked for.
        serial = 0;
        QCOMPARE(host->GetVolumeInformationA("d:\\", nullptr, 0, &serial, &maxLength, &flags, nullptr, 0), 1);
        QCOMPARE(serial, DWORD(0x1A2B3C4D));

        std::string tight = blanks(9);  // "TORVANE D" needs 10 with its NUL
        QCOMPARE(host->GetVolumeInformationA("D:\\", &tight, 9, &serial, nullptr, nullptr, nullptr, 0), 0);
        // E: is a known drive without a disc and Q: no drive at all; both fail the same way here.
        QCOMPARE(host->GetVolumeInformationA("E:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0), 0);
        QCOMPARE(host->GetVolumeInformationA("Q:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0), 0);
        // C: lies on the fixture's root file system, which has no label.
        QCOMPARE(host->GetVolumeInformationA("C:\\", &label, 20, &serial, nullptr, nullptr, nullptr, 0), 1);
        QCOMPARE(cut(label), QString());
        // A host folder as the root, with backslashes.
        serial = 0;
        // Turns all slashes round and then puts the first one back, so /tmp/x/d becomes /tmp\x\d.
        // The leading slash is what still makes it a host path.
        const std::string d = QString(fx->path("d")).replace('/', '\\').replace(0, 1, '/').toStdString();
        QCOMPARE(host->GetVolumeInformationA(d, &label, 20, &serial, nullptr, nullptr, nullptr, 0), 1);
        QCOMPARE(cut(label), QString("TORVANE D"));
        QCOMPARE(serial, DWORD(0x1A2B3C4D));
        QCOMPARE(host->Dir(d, vbVolume), std::string("TORVANE D"));
        QCOMPARE(host->GetVolumeInformationA("/no/such/folder", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0), 0);
    }

    void ntfsSerialIsItsLowHalf() {
        // The short link is taken away first, so the disk has just the long one to offer. Of its
        // 16 digits the last eight are the low 32 bits, 89ABCDEF.
        QFile::remove(fx->path("disk/by-uuid/1A2B-3C4D"));
        QFile::link("../../sdz1", fx->path("disk/by-uuid/0123456789ABCDEF"));
        DWORD serial = 0;
        QCOMPARE(host->GetVolumeInformationA("D:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0), 1);
        QCOMPARE(serial, DWORD(0x89ABCDEF));
    }

    void drivesFoundOnTheHost() {
        fx->write("prefix/torvane.ini", "");
        const QByteArray usb = fx->path("usb").toUtf8(), nas = fx->path("nas").toUtf8(),
                         cd = fx->path("cd mount").toUtf8(), ram = fx->path("ram").toUtf8();
        for (const char* d : {"usb", "nas", "cd mount", "ram", "snap", "again"}) fx->mkdir(d);
        QByteArray cdEscaped = cd;
        // The kernel writes a blank in a mount point as \040, because blanks part the fields of a
        // line.
        cdEscaped.replace(" ", "\\040");
        // Just some of these lines become drives. The root, the stick, the share, the disc and the
        // RAM disk do; proc, the tmpfs and the squashfs image do not, and the second mount of
        // /dev/sdz1 gets no letter of its own.
        fx->write("proc/self/mounts",
                  "proc /proc proc rw 0 0\n"
                  "overlay / overlay rw 0 0\n"
                  "/dev/sdz1 " + usb + " vfat rw 0 0\n"
                  "server:/export " + nas + " nfs4 rw 0 0\n"
                  "/dev/sr0 " + cdEscaped + " iso9660 ro 0 0\n"
                  "/dev/loop3 " + fx->path("snap").toUtf8() + " squashfs ro 0 0\n"
                  "/dev/sdz1 " + fx->path("again").toUtf8() + " vfat rw 0 0\n"
                  "/dev/ram0 " + ram + " ext2 rw 0 0\n"
                  "tmpfs /run tmpfs rw 0 0\n");
        fx->write("sys/block/sdz/removable", "1\n");
        // The mount names the partition sdz1, but the removable flag belongs to the disk sdz. The
        // partition's folder below the disk links the two.
        fx->mkdir("sys/block/sdz/sdz1");
        fx->mkdir("sys/block/sr0");
        fx->mkdir("sys/block/sr1");  // a second optical drive, empty
        host = fx->platform();

        std::string buffer = blanks(40);
        const DWORD n = host->GetLogicalDriveStringsA(40, buffer);
        QCOMPARE(QString::fromStdString(buffer.substr(0, n)).split(QChar(0), Qt::SkipEmptyParts),
                 (QStringList{"C:\\", "D:\\", "E:\\", "F:\\", "G:\\", "H:\\", "I:\\"}));
        // In letter order: C: is drive_c, D: the host's root, E: the stick, F: the share, G: the
        // disc, H: the RAM disk. I: is sr1, which has no mount and comes after those that do.
        const QList<uint> expected{DRIVE_FIXED,  DRIVE_FIXED,   DRIVE_REMOVABLE, DRIVE_REMOTE,
                                   DRIVE_CDROM, DRIVE_RAMDISK, DRIVE_CDROM};
        for (int i = 0; i < expected.size(); ++i) {
            const std::string root = std::string(1, char('C' + i)) + ":\\";
            QCOMPARE(host->GetDriveTypeA(root), expected[i]);
        }
        // D: is the host's root, so the working directory has a name on it.
        const QString work = QFileInfo(fx->path("d/work")).canonicalFilePath();
        QCOMPARE(host->CurDir(""), "D:" + QString(work).replace('/', '\\').toStdString());
        fx->write("usb/stick.txt", "x");
        QCOMPARE(host->Dir("E:\\*.TXT", vbNormal), std::string("stick.txt"));
        fx->write("cd mount/setup.exe", "x");
        QCOMPARE(host->Dir("G:\\*", vbNormal), std::string("setup.exe"));
        DWORD spc, bps, fc, tc;
        QCOMPARE(host->GetDiskFreeSpaceA("I:\\", spc, bps, fc, tc), 0);  // the empty drive
    }

    // The mount table and the disk links are kept between calls, yet a
    // change of either shows at the next call.
    void mediaChangesShowAtTheNextCall_data() {
        QTest::addColumn<QString>("before");  // "disc folder:label"; empty: no disc
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("renamed");    // the new table renamed over the old one
        QTest::newRow("disc put in") << "" << "disc1:" << false;
        QTest::newRow("disc taken out") << "disc1:SETUP" << "" << false;
        // disc1 and disc2 are equally long, so the table keeps its size and a check of the size
        // alone would miss the change.
        QTest::newRow("other disc, table of the same size") << "disc1:" << "disc2:" << false;
        QTest::newRow("table renamed over the old") << "disc1:" << "disc2:" << true;
        QTest::newRow("label given") << "disc1:" << "disc1:SETUP" << false;
        // The links differ in one letter while their number and the mount table stay the same, so
        // the label has to be followed apart from the mounts.
        QTest::newRow("label changed") << "disc2:SETUP" << "disc2:SETUQ" << false;
        QTest::newRow("nothing changed") << "disc2:SETUP" << "disc2:SETUP" << true;
    }
    void mediaChangesShowAtTheNextCall() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, renamed);
        fx->write("prefix/torvane.ini", "");
        fx->mkdir("sys/block/sr0");
        fx->write("disc1/one.txt", "1");
        fx->write("disc2/two.txt", "2");
        // Brings the fixture into a state such as "disc1:SETUP": the part before the colon is the
        // folder mounted as /dev/sr0, the rest its label. An empty state leaves just the root in
        // the table.
        auto put = [&](const QString& state) {
            const QString disc = state.section(':', 0, 0), label = state.section(':', 1);
            QByteArray table = "/dev/vdz / ext4 rw 0 0\n";
            if (!disc.isEmpty()) table += "/dev/sr0 " + fx->path(disc).toUtf8() + " iso9660 ro 0 0\n";
            fx->write("proc/self/mounts.new", table);
            // A rename puts a new inode in the old one's place; the other way writes into the same
            // file. A reader that keeps the file open or trusts its marks meets both cases.
            if (renamed)
                QCOMPARE(std::rename(qPrintable(fx->path("proc/self/mounts.new")), qPrintable(fx->path("proc/self/mounts"))), 0);
            else
                fx->write("proc/self/mounts", table);
            QDir labels(fx->path("disk/by-label"));
            // QDir::System is needed to list links whose target does not exist, which the
            // fixture's may be. All labels are removed first, so an old one cannot stay beside the
            // new.
            for (const QString& link : labels.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
                QVERIFY(labels.remove(link));
            if (!label.isEmpty()) QVERIFY(QFile::link("../../sr0", labels.filePath(label)));
        };
        // Says the same state in the words of rootOf: "disc1:SETUP" becomes "one.txt:SETUP", and
        // no disc the error number.
        auto expected = [](const QString& state) {
            const QString disc = state.section(':', 0, 0), label = state.section(':', 1);
            if (disc.isEmpty()) return QString::number(err::DiskNotReady);
            return (disc == "disc1" ? "one.txt:" : "two.txt:") + label;
        };
        put(before);
        host = fx->platform();
        QCOMPARE(host->GetDriveTypeA("E:\\"), uint(DRIVE_CDROM));
        QCOMPARE(rootOf(*host, 'E'), expected(before));
        // Asked a second time so that kept data, if used, is already in use when the change comes.
        // The host must stay the same one across put(after), or the test would prove nothing.
        QCOMPARE(rootOf(*host, 'E'), expected(before));
        put(after);
        QCOMPARE(rootOf(*host, 'E'), expected(after));
    }

    // On a real mount table the kernel tells of each change: the table is
    // read once a change, and not at all while nothing changes.
    void mountTableFollowsTheKernel() {
        fx->write("prefix/torvane.ini", "");
        fx->mkdir("sys/block/sr0");
        fx->write("disc/setup.exe", "x");
        MountNamespace ns(QFile::encodeName(fx->path("disc")));
        if (!ns.ready) QSKIP("no mount namespace of its own here");
        // The child's table stands in for this process's own.
        fx->mkdir("ns");
        // The link makes ns/self/mounts the child's mount table, which the kernel keeps and which
        // really changes on each order.
        QVERIFY(QFile::link("/proc/" + QString::number(ns.pid), fx->path("ns/self")));
        host::HostSetup setup = fx->setup();
        setup.procDir = fx->path("ns");
        host::HostPlatform p(setup);
        // A table apart from the one the platform uses, so its count of reads is raised by this
        // test's own looks alone.
        host::MountTable table(setup.procDir);

        char cd = 0;
        // The letter depends on what else the table of the machine holds, so the first CD-ROM
        // drive is searched for.
        for (char l = 'D'; l <= 'Z' && !cd; ++l)
            if (p.GetDriveTypeA(std::string(1, l) + ":\\") == DRIVE_CDROM) cd = l;
        QVERIFY(cd);
        // Asks for the mounts twice in one count, for begin and for end. The checks below still
        // allow one read per change, so the second call must be served from memory.
        auto discs = [&] {
            return std::count_if(table.mounts().begin(), table.mounts().end(),
                                 [](const host::Mount& m) { return m.source == "/dev/sr0"; });
        };
        QCOMPARE(rootOf(p, cd), QString::number(err::DiskNotReady));
        QCOMPARE(discs(), 0);
        // Taken after the first look, so the reads before it, however many, do not matter and just
        // the differences are tested.
        const int reads = table.reads();
        QCOMPARE(discs(), 0);
        QCOMPARE(table.reads(), reads);

        QVERIFY(ns.tell('m'));
        // setup.exe is in the folder underneath. The tmpfs covers it in the child's namespace
        // alone, so this process still sees the file while the table says that a disc is in.
        QCOMPARE(rootOf(p, cd), QString("setup.exe:"));
        QCOMPARE(discs(), 1);
        QCOMPARE(table.reads(), reads + 1);
        QCOMPARE(discs(), 1);
        QCOMPARE(table.reads(), reads + 1);

        QVERIFY(ns.tell('u'));
        QCOMPARE(rootOf(p, cd), QString::number(err::DiskNotReady));
        QCOMPARE(discs(), 0);
        QCOMPARE(table.reads(), reads + 2);
    }

    void handTypes() {
        // Seven entries with one peculiarity each, such as capitals in a type, blanks round the
        // parts, a letter that is taken, a name of more than one letter, a semicolon within a
        // folder, no type, or no folder.
        fx->write("prefix/torvane.ini", "[Drives]\nM=" + fx->path("d").toUtf8() + ";Network\nN = rel ; floppy\n" +
                                            "c=/elsewhere;cdrom\nx y=/bad;fixed\nO=/mnt/a;b;ramdisk\nP=" +
                                            fx->path("d").toUtf8() + "\nR=;cdrom\n");
        fx->mkdir("prefix/rel");
        host = fx->platform();
        QCOMPARE(host->GetDriveTypeA("M:\\"), uint(DRIVE_REMOTE));
        QCOMPARE(host->GetDriveTypeA("N:\\"), uint(DRIVE_UNKNOWN));  // a type it does not know
        QCOMPARE(host->GetDriveTypeA("O:\\"), uint(DRIVE_RAMDISK));  // the last ';' parts folder and type
        QCOMPARE(host->GetDriveTypeA("P:\\"), uint(DRIVE_FIXED));    // no type given
        QCOMPARE(host->GetDriveTypeA("R:\\"), uint(DRIVE_NO_ROOT_DIR));  // no folder
        QCOMPARE(host->GetDriveTypeA("C:\\"), uint(DRIVE_FIXED));
        // Once drives are set by hand, the host's root no longer gets D: by itself.
        QCOMPARE(host->GetDriveTypeA("D:\\"), uint(DRIVE_NO_ROOT_DIR));
        // A relative folder is taken from the prefix; C: stays drive_c.
        fx->write("prefix/rel/f.txt", "x");
        QCOMPARE(host->Dir("N:\\*", vbNormal), std::string("f.txt"));
        QCOMPARE(host->GetAttr("C:\\WINDOWS"), vbDirectory);
    }

    void memory() {
        MEMORYSTATUS m;
        m.dwLength = 32;
        host->GlobalMemoryStatus(m);
        QCOMPARE(m.dwLength, DWORD(32));
        QCOMPARE(m.dwTotalPhys, std::uint64_t(65012) * 1024);
        QCOMPARE(m.dwAvailPhys, std::uint64_t(18800) * 1024);
        // (65012 - 18800) / 65012 is 0.7108, hence 71 percent in use.
        QCOMPARE(m.dwMemoryLoad, DWORD(71));
        // The page file figures are memory and swap together: 1024 kB of swap in all, 512 of them
        // free.
        QCOMPARE(m.dwTotalPageFile, std::uint64_t(65012 + 1024) * 1024);
        QCOMPARE(m.dwAvailPageFile, std::uint64_t(18800 + 512) * 1024);
        QVERIFY(m.dwAvailVirtual <= m.dwTotalVirtual);

        // What this process takes of its address space: statm's size in pages.
        fx->write("proc/self/statm", "1000 200 100 10 0 300 0\n");
        host->GlobalMemoryStatus(m);
        QCOMPARE(m.dwTotalVirtual - m.dwAvailVirtual, std::uint64_t(1000) * std::uint64_t(::sysconf(_SC_PAGESIZE)));

        // An older kernel without MemAvailable.
        fx->write("proc/meminfo", "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 100 kB\n");
        host->GlobalMemoryStatus(m);
        QCOMPARE(m.dwAvailPhys, std::uint64_t(250) * 1024);
        QCOMPARE(m.dwMemoryLoad, DWORD(75));
    }

    void processors() {
        SYSTEM_INFO info;
        // A value no processor type has, so a field left unwritten would be noticed.
        info.dwProcessorType = 12345;
        host->GetSystemInfo(info);
        QVERIFY(info.dwNumberOfProcessors >= 1);
        // The mask has one bit for each processor. Beyond 64 it cannot show them all, so the
        // comparison is left out.
        if (info.dwNumberOfProcessors <= 64)
            QCOMPARE(std::bitset<64>(info.dwActiveProcessorMask).count(), std::size_t(info.dwNumberOfProcessors));
        QVERIFY(info.dwPageSize >= 4096);
#if defined(Q_PROCESSOR_X86)
        // Family, model and stepping as the kernel counts them.
        QHash<QByteArray, uint> cpu;
        QFile cpuinfo("/proc/cpuinfo");
        QVERIFY(cpuinfo.open(QIODevice::ReadOnly));
        for (const QByteArray& line : cpuinfo.readAll().split('\n')) {
            // /proc/cpuinfo has one block per processor with an empty line after it; the first
            // block is enough. Lines whose value is no number enter the table as 0.
            if (line.trimmed().isEmpty() && !cpu.isEmpty()) break;
            const QList<QByteArray> kv = line.split(':');
            if (kv.size() == 2) cpu.insert(kv[0].trimmed(), kv[1].trimmed().toUInt());
        }
        QCOMPARE(info.dwProcessorType, DWORD(586));
        QCOMPARE(info.wProcessorArchitecture, std::uint16_t(0));
        QCOMPARE(uint(info.wProcessorLevel), cpu.value("cpu family"));
        // The model fills the high byte and the stepping the low one: model 0x9E with stepping 10
        // gives 0x9E0A.
        QCOMPARE(uint(info.wProcessorRevision), (cpu.value("model") << 8) | cpu.value("stepping"));
#endif
    }

    void startupMode_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("mode");
        QTest::newRow("normal by default") << QByteArray() << 0;
        QTest::newRow("safe mode") << QByteArray("[Windows]\nCleanBoot=1\n") << 1;
        QTest::newRow("safe mode with network") << QByteArray("[Windows]\nCleanBoot=2\n") << 2;
        // Text that is no number counts like no entry, and the start is a normal one.
        QTest::newRow("unreadable") << QByteArray("[Windows]\nCleanBoot=safe\n") << 0;
        QTest::newRow("other section") << QByteArray("[Drives]\nCleanBoot=1\n") << 0;
    }
    void startupMode() {
        QFETCH(QByteArray, settings);
        QFETCH(int, mode);
        fx->write("prefix/torvane.ini", settings);
        host = fx->platform();
        QCOMPARE(host->GetSystemMetrics(SM_CLEANBOOT), mode);
        // A metric outside those provided gives 0 and not an error.
        QCOMPARE(host->GetSystemMetrics(0), 0);
    }

    void keyboard_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("functionKeys");
        QTest::newRow("enhanced by default") << QByteArray() << 4 << 12;
        QTest::newRow("set") << QByteArray("[Windows]\nKeyboardType=7\nFunctionKeys=10\n") << 7 << 10;
        // One value is a word and the other is empty; each falls back to its own default.
        QTest::newRow("unreadable") << QByteArray("[Windows]\nKeyboardType=four\nFunctionKeys=\n") << 4 << 12;
    }
    void keyboard() {
        QFETCH(QByteArray, settings);
        QFETCH(int, type);
        QFETCH(int, functionKeys);
        fx->write("prefix/torvane.ini", settings);
        host = fx->platform();
        QCOMPARE(host->GetKeyboardType(0), type);
        // Type and number of function keys are questions 0 and 2. The subtype and a question that
        // does not exist both give 0.
        QCOMPARE(host->GetKeyboardType(1), 0);
        QCOMPARE(host->GetKeyboardType(2), functionKeys);
        QCOMPARE(host->GetKeyboardType(7), 0);
    }

    void version_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<DWORD>("major");
        QTest::addColumn<DWORD>("minor");
        QTest::addColumn<DWORD>("build");
        QTest::addColumn<DWORD>("platformId");
        QTest::newRow("Windows 98 by default") << QByteArray() << DWORD(4) << DWORD(10) << DWORD(1998) << DWORD(1);
        // Blanks round the equals sign are allowed, and the numbers not named keep their defaults.
        QTest::newRow("second edition") << QByteArray("[Windows]\nBuild = 2222\n") << DWORD(4) << DWORD(10)
                                        << DWORD(2222) << DWORD(1);
        QTest::newRow("NT") << QByteArray("[Windows]\nMajor=4\nMinor=0\nBuild=1381\nPlatform=2\n") << DWORD(4)
                            << DWORD(0) << DWORD(1381) << DWORD(2);
        // Each number falls back by itself, so one bad line does not spoil the others. A build of
        // -1 is refused instead of wrapping round to a huge DWORD.
        QTest::newRow("unreadable numbers keep defaults")
            << QByteArray("[Windows]\nMajor=four\nBuild=-1\nPlatform=\n") << DWORD(4) << DWORD(10) << DWORD(1998)
            << DWORD(1);
    }
    void version() {
        QFETCH(QByteArray, settings);
        QFETCH(DWORD, major);
        QFETCH(DWORD, minor);
        QFETCH(DWORD, build);
        QFETCH(DWORD, platformId);
        fx->write("prefix/torvane.ini", settings);
        host = fx->platform();
        OSVERSIONINFOA v;
        // Five DWORDs and 128 characters make 148 bytes. The caller has to fill this in before the
        // call, which fails for the size 0 further down.
        v.dwOSVersionInfoSize = 148;
        // Filled with letters so that the empty text expected below must have been written by the
        // call.
        std::fill(std::begin(v.szCSDVersion), std::end(v.szCSDVersion), 'x');
        QCOMPARE(host->GetVersionExA(v), 1);
        QCOMPARE(v.dwOSVersionInfoSize, DWORD(148));
        QCOMPARE(v.dwMajorVersion, major);
        QCOMPARE(v.dwMinorVersion, minor);
        QCOMPARE(v.dwBuildNumber, build);
        QCOMPARE(v.dwPlatformId, platformId);
        QCOMPARE(QString::fromLatin1(v.szCSDVersion), QString());

        OSVERSIONINFOA wrong;
        wrong.dwOSVersionInfoSize = 0;
        QCOMPARE(host->GetVersionExA(wrong), 0);
    }

    void registry() {
        // 1023 letters and the NUL fill the 1024 bytes of the buffer exactly; the value Over has
        // one letter more.
        QByteArray longText(1023, 'x');
        fx->write("prefix/system.reg",
                  "REGEDIT4\r\n\r\n"
                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
                  "\"PATH\"=\"C:\\\\TOOLS\\\\MSINFO32.EXE\"\r\n"
                  "\"Fill\"=\"" + longText + "\"\r\n"
                  "\"Over\"=\"" + longText + "y\"\r\n"
                  "@=\"default\"\r\n");
        HKEY key = 0;
        QCOMPARE(host->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\microsoft\\SHARED TOOLS\\msinfo", 0, 0x2003F, key),
                 ERROR_SUCCESS);
        QVERIFY(key != 0);

        std::string data(1024, '\0');
        DWORD type = 0, size = 1024;
        QCOMPARE(host->RegQueryValueExA(key, "path", nullptr, type, data, size), ERROR_SUCCESS);
        QCOMPARE(type, DWORD(REG_SZ));
        // The path has 21 characters once the doubled backslashes of the file are read as single
        // ones, and the NUL makes 22.
        QCOMPARE(size, DWORD(22));
        QCOMPARE(data.substr(0, 22), std::string("C:\\TOOLS\\MSINFO32.EXE\0", 22));
        QCOMPARE(data.size(), std::size_t(1024));

        // A text and its NUL that fill the buffer are read whole; one byte more fails.
        data.assign(1024, '\0');
        // The size is both room and answer, so it has to be set again before each query; otherwise
        // the last answer would be taken for the room.
        size = 1024;
        QCOMPARE(host->RegQueryValueExA(key, "Fill", nullptr, type, data, size), ERROR_SUCCESS);
        QCOMPARE(size, DWORD(1024));
        data.assign(1024, '\0');
        size = 1024;
        QCOMPARE(host->RegQueryValueExA(key, "Over", nullptr, type, data, size), ERROR_MORE_DATA);
        // A query that fails for lack of room still tells the size it needs and leaves the buffer
        // as it was.
        QCOMPARE(size, DWORD(1025));
        QCOMPARE(data, std::string(1024, '\0'));

        size = 1024;
        // An empty name asks for the key's default value, which the file writes as @.
        QCOMPARE(host->RegQueryValueExA(key, "", nullptr, type, data, size), ERROR_SUCCESS);
        QCOMPARE(data.substr(0, 8), std::string("default\0", 8));
        size = 1024;
        QCOMPARE(host->RegQueryValueExA(key, "MSINFO", nullptr, type, data, size), ERROR_FILE_NOT_FOUND);

        QCOMPARE(host->RegCloseKey(key), ERROR_SUCCESS);
        // A handle dies with its first close; closing or querying it again is an error and does
        // not touch the file.
        QCOMPARE(host->RegCloseKey(key), ERROR_INVALID_HANDLE);
        size = 1024;
        QCOMPARE(host->RegQueryValueExA(key, "PATH", nullptr, type, data, size), ERROR_INVALID_HANDLE);
        QCOMPARE(host->RegCloseKey(0), ERROR_INVALID_HANDLE);
    }

    void registryKeysAndHandles() {
        fx->write("prefix/system.reg", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\A\\B]\n\"V\"=dword:00000100\n");
        // Starts as a number that is no answer, so the check for 0 shows that a failed open clears
        // the handle.
        HKEY missing = 77;
        QCOMPARE(host->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location", 0, 0x2003F,
                                     missing),
                 ERROR_FILE_NOT_FOUND);
        QCOMPARE(missing, HKEY(0));
        QCOMPARE(host->RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\A", 0, 0, missing), ERROR_FILE_NOT_FOUND);
        QCOMPARE(host->RegOpenKeyExA(12345, "SOFTWARE", 0, 0, missing), ERROR_INVALID_HANDLE);

        // A key below an open key; the parent exists with its child.
        HKEY software = 0, b = 0;
        // SOFTWARE has no section of its own in the file and exists because a key below it does.
        // Its handle then serves as the root for a relative path.
        QCOMPARE(host->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, 0, software), ERROR_SUCCESS);
        QCOMPARE(host->RegOpenKeyExA(software, "a\\b", 0, 0, b), ERROR_SUCCESS);
        QVERIFY(b != software);
        std::string data(4, '\0');
        DWORD type = 0, size = 4;
        QCOMPARE(host->RegQueryValueExA(b, "v", nullptr, type, data, size), ERROR_SUCCESS);
        QCOMPARE(type, DWORD(REG_DWORD));
        // 0x100 is stored with the low byte first: 00 01 00 00.
        QCOMPARE(data, std::string("\x00\x01\x00\x00", 4));
        size = 3;
        QCOMPARE(host->RegQueryValueExA(b, "v", nullptr, type, data, size), ERROR_MORE_DATA);
        QCOMPARE(size, DWORD(4));

        // An edit by the user counts from the next open on.
        fx->write("prefix/system.reg", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\New]\n");
        HKEY added = 0;
        QCOMPARE(host->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", 0, 0, added), ERROR_SUCCESS);
        // The key A has gone with the edit, yet the handles opened before it stay valid and can
        // still be closed below.
        QCOMPARE(host->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\A", 0, 0, missing), ERROR_FILE_NOT_FOUND);
        for (HKEY k : {software, b, added}) QCOMPARE(host->RegCloseKey(k), ERROR_SUCCESS);
        // A root key is no handle that was opened, and closing it succeeds without effect on later
        // use.
        QCOMPARE(host->RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
    }

    void screenSaverFlagOutlivesTheProgram() {
        BOOL previous = 7;
        // Any value but 0 turns the flag on: -1 goes in and 1 comes back later. The old state is
        // written to previous, whose 7 shows whether that happened.
        QCOMPARE(host->SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, UINT(-1), &previous, 0), 1);
        QCOMPARE(previous, 0);
        host = fx->platform();  // the next run
        QCOMPARE(host->SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 0, &previous, 0), 1);
        QCOMPARE(previous, 1);
        // A caller that does not want the old state passes null, and the change is still made.
        QCOMPARE(host->SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 0, nullptr, 0), 1);
        host = fx->platform();
        QCOMPARE(host->SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 0, &previous, 0), 1);
        QCOMPARE(previous, 0);
        QCOMPARE(host->SystemParametersInfoA(13, 0, &previous, 0), 0);
        // Saving must leave no second file behind; the pattern would find one whose name begins
        // with state.ini.
        QCOMPARE(QDir(fx->path("prefix")).entryList({"state.ini*"}, QDir::Files), QStringList{"state.ini"});
    }

    void aCrashWhileSavingLeavesTheOldState() {
        // Hiding the taskbar first gives the prefix a state file with something to lose.
        const HWND bar = host->FindWindowA("Shell_traywnd", "");
        QCOMPARE(host->SetWindowPos(bar, 0, 0, 0, 0, 0, SWP_HIDEWINDOW), 1);
        QFile state(fx->path("prefix/state.ini"));
        QVERIFY(state.open(QIODevice::ReadOnly));
        const QByteArray before = state.readAll();
        state.close();
        // The state is longer than the eight bytes allowed below, so writing it anew is bound to
        // meet the limit.
        QVERIFY(before.size() > 8);

        // Limit and signal are set in a child, since they would end the test program as well.
        const pid_t child = ::fork();
        if (child == 0) {
            // The kernel kills the process at the new file's ninth byte,
            // after the old file was read and before the rename.
            ::signal(SIGXFSZ, SIG_DFL);
            // With the signal at its default a write past the limit ends the process on the spot
            // instead of returning an error. The other limit keeps a core file from being written.
            const rlimit noCore{0, 0}, eightBytes{8, 8};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &eightBytes);
            host->SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 1, nullptr, 0);
            ::_exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Makes sure that the crash took place; had the call returned, the child would have left
        // with status 0 and the comparison below would mean little.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);

        QVERIFY(state.open(QIODevice::ReadOnly));
        QCOMPARE(state.readAll(), before);
        host = fx->platform();
        BOOL previous = 7;
        QCOMPARE(host->SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 0, &previous, 0), 1);
        // The change made in the child did not last, and the next line shows that the setting
        // saved before it did.
        QCOMPARE(previous, 0);
        QCOMPARE(host::IniFile::read(fx->path("prefix/state.ini")).value("flags", "TaskbarHidden"), QString("1"));
    }

    void taskbar_data() {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<bool>("nullTitle");
        QTest::addColumn<bool>("found");
        // The window's own title is empty, so an empty title matches it and null matches too,
        // while any other text does not. Capitals in the class name make no difference.
        QTest::newRow("as the program asks") << QByteArray("Shell_traywnd") << QByteArray() << false << true;
        QTest::newRow("any title") << QByteArray("SHELL_TRAYWND") << QByteArray() << true << true;
        QTest::newRow("other title") << QByteArray("Shell_TrayWnd") << QByteArray("Start") << false << false;
        QTest::newRow("other class") << QByteArray("Progman") << QByteArray() << false << false;
    }
    void taskbar() {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, title);
        QFETCH(bool, nullTitle);
        QFETCH(bool, found);
        const HWND h = host->FindWindowA(className.constData(), nullTitle ? nullptr : title.constData());
        QCOMPARE(h, found ? host::HostPlatform::TaskbarWindow : HWND(0));
        // Without a class there is nothing to search by here, so no window is found.
        QCOMPARE(host->FindWindowA(nullptr, nullptr), HWND(0));
    }

    void hidingTheTaskbarLasts() {
        const HWND bar = host->FindWindowA("Shell_traywnd", "");
        QCOMPARE(host->SetWindowPos(bar, 0, 0, 0, 0, 0, SWP_HIDEWINDOW), 1);
        QCOMPARE(host->SetWindowPos(bar, 0, 0, 0, 0, 0, SWP_HIDEWINDOW), 1);  // hiding again changes nothing
        // Handle 0 is no window, so the call reports failure and the saved flag stays.
        QCOMPARE(host->SetWindowPos(0, 0, 0, 0, 0, 0, SWP_HIDEWINDOW), 0);
        QCOMPARE(host::IniFile::read(fx->path("prefix/state.ini")).value("flags", "TaskbarHidden"), QString("1"));
    }

    void clearingRecentDocuments() {
        // A list with one entry, enough to tell a cleared list from one left alone.
        fx->write("recently-used.xbel", "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark href=\"file:///a\"/></xbel>\n");
        const int item = 1;
        host->SHAddToRecentDocs(2, &item);  // adding is not offered: the list stays
        QFile f(fx->path("recently-used.xbel"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("bookmark href"));
        f.close();

        // A null item asks for the list to be cleared. The root element must stay, so that the
        // file remains a list other programs can read.
        host->SHAddToRecentDocs(0, nullptr);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray cleared = f.readAll();
        QVERIFY(cleared.contains("<xbel"));
        QVERIFY(!cleared.contains("bookmark href"));
        f.close();

        // A desktop without a list gets none.
        QFile::remove(fx->path("recently-used.xbel"));
        host->SHAddToRecentDocs(0, nullptr);
        QVERIFY(!QFileInfo::exists(fx->path("recently-used.xbel")));
    }

    void windowsHelp() {
        QCOMPARE(host->WinHelpA(0, "c:\\windows\\help\\windows.hlp", HELP_CONTENTS, 0), 0);  // no help file here
        // The fixture's launcher notes what would be started and runs nothing, so the test can
        // look at program and arguments.
        QVERIFY(fx->launcher.starts.isEmpty());
        // The file is stored in capitals and asked for in small letters. The opener must be given
        // the name as it is on the disk, since the host's file system tells the two apart.
        fx->write("prefix/drive_c/WINDOWS/HELP/WINDOWS.HLP", "help");
        QCOMPARE(host->WinHelpA(0, "c:\\windows\\help\\windows.hlp", HELP_CONTENTS, 0), 1);
        QCOMPARE(fx->launcher.starts.size(), 1);
        QCOMPARE(fx->launcher.starts[0].program, fx->path("bin/xdg-open"));
        QCOMPARE(fx->launcher.starts[0].arguments, QStringList{fx->path("prefix/drive_c/WINDOWS/HELP/WINDOWS.HLP")});

        // Without the desktop's opener nothing happens.
        host::HostSetup setup = fx->setup();
        // Just the search path changes; the help file is still there, so the failure must come
        // from the opener not being found. The count of starts stays at one.
        setup.searchPath = fx->path("nobin");
        QCOMPARE(host::HostPlatform(setup).WinHelpA(0, "c:\\windows\\help\\windows.hlp", HELP_CONTENTS, 0), 0);
        QCOMPARE(fx->launcher.starts.size(), 1);
    }

    void windowMessagesWithoutAWindow() {
        QCOMPARE(host->ReleaseCapture(), 1);
        // A message to a handle that belongs to no window is answered with 0 and has no other
        // effect to test.
        QCOMPARE(host->SendMessageA(0x1234, WM_NCLBUTTONDOWN, HTCAPTION, 0), std::intptr_t(0));
    }

private:
    // Declared before the host and so destroyed after it, the same order as in cleanup.
    std::unique_ptr<HostFixture> fx;
    std::unique_ptr<host::HostPlatform> host;
};

QTEST_MAIN(TestHostSystem)
#include "tst_host_system.moc"
