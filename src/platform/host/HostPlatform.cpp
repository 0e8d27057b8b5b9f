/*
 * Answers a set of Windows API calls and runtime file services on the host, using Qt and a prefix
 * folder that holds drive_c, the registry file and the settings. The calls share one State, built
 * on first need, which makes the prefix's tree, maps the drives and keeps the current folders,
 * open registry keys and directory listing. A path argument is usually parsed to a DosPath, turned
 * into a host path and then examined with Qt. API calls report failure through their return
 * values, while the runtime services raise a numbered RuntimeError. DirNext continues the list
 * that Dir made, and registry queries need a handle from RegOpenKeyExA or a predefined root.
 */
#include "HostPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "CommandLine.h"
#include "DosPaths.h"
#include "Drives.h"
#include "IniFile.h"
#include "RegistryFile.h"
#include "SystemFacts.h"

namespace host {

using namespace platform;

namespace {

constexpr UINT SWP_SHOWWINDOW = 0x40;
constexpr UINT HELP_QUIT = 2;
constexpr DWORD FILE_CASE_PRESERVED_NAMES = 2;

// ShellExecuteA's results: more than 32 is success.
constexpr HINSTANCE ShellOk = 42;
constexpr HINSTANCE SE_ERR_FNF = 2;
constexpr HINSTANCE SE_ERR_PNF = 3;
constexpr HINSTANCE SE_ERR_ACCESSDENIED = 5;
constexpr HINSTANCE SE_ERR_NOASSOC = 31;

// The Windows directory as the program sees it. On the host it is drive_c/WINDOWS under the
// prefix, which makePrefix creates, so the two must be changed together.
const QString WindowsDir = QStringLiteral("C:\\WINDOWS");

QString from(const std::string& s) { return QString::fromStdString(s); }
// A null pointer becomes a null string, so callers can treat an absent argument and an empty one
// alike with isEmpty().
QString from(const char* s) { return s ? QString::fromUtf8(s) : QString(); }
std::string to(const QString& s) { return s.toStdString(); }

// Throws instead of returning, which lets callers go on to use a pointer or optional right after
// their check. A number without an entry here gets the general text.
[[noreturn]] void raise(std::int32_t number) {
    static const QHash<std::int32_t, const char*> descriptions{
        {err::InvalidProcedureCall, "Invalid procedure call or argument"},
        {err::BadFileNameOrNumber, "Bad file name or number"},
        {err::FileNotFound, "File not found"},
        {err::DeviceUnavailable, "Device unavailable"},
        {err::DiskNotReady, "Disk not ready"},
        {err::PathNotFound, "Path not found"}};
    throw RuntimeError(number, descriptions.value(number, "Application-defined or object-defined error"));
}

// Puts a text and its NUL at the start of a caller-sized buffer, never past
// the size the caller gave nor past the buffer's end.
void putText(std::string& buffer, std::size_t size, const std::string& text) {
    std::string out = text;
    out.push_back('\0');
    // The count includes the NUL, and replacing n characters by n keeps the buffer's length. If
    // the size is too small the text is cut and has no NUL: "AB" with size 2 writes just "AB". The
    // callers therefore compare sizes first.
    const std::size_t n = std::min({out.size(), size, buffer.size()});
    buffer.replace(0, n, out, 0, n);
}

// The platform's rule for a text answer: the length written, or, when the
// buffer is too short, the size it needs (NUL included) with nothing written.
DWORD answerText(const QString& value, std::string& buffer, DWORD size) {
    const std::string s = to(value);
    const DWORD length = static_cast<DWORD>(s.size());
    // The size has to leave room for the NUL: "C:\WINDOWS" has 10 characters, so a size of 10
    // returns 11 and writes nothing, while a size of 11 writes it and returns 10.
    if (length + 1 > size) return length + 1;
    putText(buffer, size, s);
    return length;
}

// The rule of the two name calls: on success the size becomes the name's
// length, the user name's with its NUL; when the buffer is too short it
// becomes the size needed, NUL included.
BOOL answerName(const QString& value, std::string& buffer, DWORD& size, bool countNul) {
    const std::string name = to(value);
    const DWORD length = static_cast<DWORD>(name.size());
    // An empty name is a plain failure. The size stays as it was, so the caller does not take it
    // for a request for a larger buffer.
    if (name.empty()) return 0;
    if (length + 1 > size) {
        size = length + 1;
        return 0;
    }
    putText(buffer, size, name);
    // A name of 4 characters sets the size to 4 for the computer name and to 5 for the user name.
    size = countNul ? length + 1 : length;
    return 1;
}

// Gives an empty string for a key that is not one of the predefined roots. The registry calls use
// that to decide whether to look the handle up among the opened keys.
QString rootName(HKEY key) {
    switch (key) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS: return QStringLiteral("HKEY_USERS");
    default: return {};
    }
}

std::int32_t attributesOf(const QFileInfo& info) {
    std::int32_t a = vbNormal;
    if (info.isDir())
        a |= vbDirectory;
    else if (info.isFile())
        a |= vbArchive;
    else
        a |= vbSystem;  // devices, sockets and pipes are no files of the platform's kind
    // Hidden and read-only are added to the kind found above, so an unwritable file with a leading
    // dot is archive, hidden and read-only at once. A folder that cannot be written is not marked
    // read-only.
    if (info.fileName().startsWith(u'.')) a |= vbHidden;
    if (info.isFile() && !info.isWritable()) a |= vbReadOnly;
    return a;
}

// A host program the kernel can start: marked executable and a binary or
// a script. Everything on a FAT or NTFS mount is marked executable.
bool isRunnable(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(4);
    // A file shorter than four bytes gives a shorter head and simply fails to match. The ELF
    // literal is in two pieces because E is a hexadecimal digit and would otherwise be read as
    // part of the \x7F escape.
    return head.startsWith("#!") || head == "\x7F" "ELF";
}

QWindow* windowOf(HWND hWnd) {
    // The cast fails when there is no application object or it has no GUI, and then there are no
    // windows to search.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    // winId() creates a native window for a QWindow that has none, so the handle is tested first
    // to keep a search from creating windows.
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == hWnd) return w;
    return nullptr;
}

// A well-formed bookmark list without entries, which SHAddToRecentDocs writes over the desktop's
// list to empty it.
const char* emptyRecentList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "</xbel>\n";

// The whole text is comments, so a freshly seeded file changes nothing. The values shown under
// [Windows] are the same as the fallbacks passed in GetVersionExA, GetKeyboardType and
// GetSystemMetrics; change them together.
const char* settingsTemplate =
    "; Torvane's settings; the program only reads them. Lines starting with ';'\n"
    "; are comments: take the ';' away to use a line.\n"
    ";\n"
    "; Drive letters, one key a letter: host folder;type, the type being\n"
    "; removable, fixed, network, cdrom or ramdisk. With this section the\n"
    "; letters in it are all there is, besides C:, which is always drive_c\n"
    "; here. Without it D: is the host's root and the host's other file\n"
    "; systems get the next letters.\n"
    "; [Drives]\n"
    "; D=/mnt/data;fixed\n"
    "; E=/media/cdrom;cdrom\n"
    ";\n"
    "; What the program is told about the system. Platform 1 is the Windows 95\n"
    "; family, 2 NT. CleanBoot: 0 normal start-up, 1 safe mode, 2 safe mode\n"
    "; with network support.\n"
    "; [Windows]\n"
    "; Major=4\n"
    "; Minor=10\n"
    "; Build=1998\n"
    "; Platform=1\n"
    "; KeyboardType=4\n"
    "; FunctionKeys=12\n"
    "; CleanBoot=0\n";

// The program groups of a fresh installation's Start Menu.
const char* const programGroups[] = {"Accessories/Communications", "Accessories/Entertainment",
                                     "Accessories/System Tools",   "Internet Explorer",
                                     "Online Services",            "StartUp"};

}  // namespace

// Starts the program detached, so it keeps running after this process ends. The pid pointer may be
// null when the caller has no use for the number.
bool DesktopLauncher::start(const QString& program, const QStringList& arguments, const QString& workingDir,
                            qint64* pid) {
    return QProcess::startDetached(program, arguments, workingDir, pid);
}

// Takes the first source that answers: TORVANE_PREFIX as it stands, then XDG_DATA_HOME if it is
// absolute, then the home folder. With just HOME=/home/me the result is
// /home/me/.local/share/torvane. An empty result means no home folder was found.
QString defaultPrefix(const std::function<QString()>& accountHome) {
    const QString own = qEnvironmentVariable("TORVANE_PREFIX");
    if (!own.isEmpty()) return own;
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data.isEmpty() && QDir::isAbsolutePath(data)) return data + QStringLiteral("/torvane");
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        // A given accountHome replaces the account lookup altogether: if it answers with an empty
        // string, account() is not tried after it.
        if (accountHome) {
            home = accountHome();
        } else if (const auto a = account()) {
            home = a->home;
        }
    }
    return home.isEmpty() ? QString() : home + QStringLiteral("/.local/share/torvane");
}

// Does not return an empty prefix: without one it prints the reason and ends the process. State's
// constructor calls it when the setup names no prefix, so the first call that needs the state can
// end the program.
QString startupPrefix(const std::function<QString()>& accountHome) {
    const QString prefix = defaultPrefix(accountHome);
    if (prefix.isEmpty()) {
        std::fputs("torvane: no home folder: HOME is not set and your account has no entry with one. "
                   "Set HOME, or TORVANE_PREFIX to the folder to keep the program's files in.\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    return prefix;
}

struct HostPlatform::State {
    explicit State(const HostSetup& s)
        : setup(s),
          // Absolute, so that it holds wherever a started program's working directory is.
          prefix(QFileInfo(s.prefix.isEmpty() ? startupPrefix(s.accountHome) : s.prefix).absoluteFilePath()),
          settings(makePrefix(prefix)),
          drives(DriveMap::build(prefix + QStringLiteral("/drive_c"), settings, setup)),
          paths(drives),
          launcher(s.launcher ? s.launcher : &desktop) {
        // If no drive holds the host's working directory, the current drive and folder stay as
        // PathMap starts them.
        const QString cwd = setup.workingDir.isEmpty() ? QDir::currentPath() : setup.workingDir;
        if (auto here = paths.fromHost(cwd)) {
            paths.setCurrentDrive(here->drive);
            paths.setCurrentDir(*here);
        }
    }

    // Makes the prefix's tree where it is missing and reads the settings.
    // The program groups come only with a new Windows directory, so a group
    // the user deletes stays deleted.
    static IniFile makePrefix(const QString& prefix) {
        const QString windows = prefix + QStringLiteral("/drive_c/WINDOWS");
        // This has to be read before the loop below, which creates the Windows directory. Taken
        // afterwards it would be false on a first run too, and the program groups would not be
        // made.
        const bool fresh = !QFileInfo::exists(windows);
        // mkpath also makes missing parents, so drive_c and WINDOWS come into being with the first
        // entry. For a folder that exists it changes nothing, so this can run at each start.
        for (const char* sub : {"SYSTEM", "TEMP", "HELP", "Start Menu/Programs"})
            QDir().mkpath(windows + u'/' + QLatin1String(sub));
        if (fresh)
            for (const char* group : programGroups)
                QDir().mkpath(windows + QStringLiteral("/Start Menu/Programs/") + QLatin1String(group));
        // Writes a starting file only where none exists, which keeps the user's edits. NewOnly
        // makes the open fail if another process creates the file after the exists() check, so
        // that file is not overwritten either.
        auto seed = [&](const char* name, const char* text) {
            QFile f(prefix + u'/' + QLatin1String(name));
            if (!f.exists() && f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) f.write(text);
        };
        seed("system.reg", "REGEDIT4\r\n\r\n");
        seed("torvane.ini", settingsTemplate);
        return IniFile::read(prefix + QStringLiteral("/torvane.ini"));
    }

    // A number of the settings' [Windows] section; one that does not parse
    // counts as absent.
    DWORD windowsNumber(const char* key, DWORD fallback) const {
        bool ok = false;
        // The ok flag decides, not the number, so a written 0 counts as a setting. With a fallback
        // of 10, "Minor=0" gives 0 and "Minor=abc" gives 10.
        const DWORD n = settings.value(QStringLiteral("Windows"), QLatin1String(key)).toUInt(&ok);
        return ok ? n : fallback;
    }
    // The signed counterpart, for calls that return a signed integer: a negative setting is
    // accepted here, while windowsNumber falls back.
    std::int32_t windowsInteger(const char* key, std::int32_t fallback) const {
        bool ok = false;
        const std::int32_t n = settings.value(QStringLiteral("Windows"), QLatin1String(key)).toInt(&ok);
        return ok ? n : fallback;
    }

    // Flags the program changes live in this file, apart from torvane.ini, which the program does
    // not write after seeding it.
    QString statePath() const { return prefix + QStringLiteral("/state.ini"); }

    // Reads the file anew on each call, so a flag set by another running program is seen. A
    // missing file or key counts as off.
    bool flag(const char* name) const {
        return IniFile::read(statePath()).value(QStringLiteral("flags"), QLatin1String(name)) == u"1";
    }

    // Reads the file before writing it so that the other flags survive. The result is false when
    // the file could not be written, and callers pass that on as their own failure.
    bool setFlag(const char* name, bool on) const {
        IniFile state = IniFile::read(statePath());
        state.setValue(QStringLiteral("flags"), QLatin1String(name), on ? QStringLiteral("1") : QStringLiteral("0"));
        return state.write(statePath());
    }

    // The drive of a root text: "C:\", "c:" or "" for the current drive.
    const Drive* driveOfRoot(const std::string& root) const {
        QString r = from(root);
        if (r.isEmpty()) return drives.find(QChar(paths.currentDrive()));
        // Accepts a letter and colon with at most one slash after them. "C:" and "c:/" pass, while
        // "C" and "C:\DOS" give null, which callers report as no such drive.
        if (r.size() < 2 || r[1] != u':' || (r.size() == 3 && r[2] != u'\\' && r[2] != u'/') || r.size() > 3)
            return nullptr;
        return r[0].isLetter() ? drives.find(r[0]) : nullptr;
    }

    // The host folder of a root text: a drive's root, or a host path.
    QString rootFolder(const std::string& root) const {
        const QString r = from(root);
        if (PathMap::isHostPath(r)) return paths.hostPath(*paths.absolute(r));
        const Drive* d = driveOfRoot(root);
        return d ? drives.root(*d) : QString();
    }

    std::optional<VolumeFacts> facts(const QString& folder) const { return volumeFacts(folder, drives.disks()); }
    // Takes a null drive and answers with no facts, so the result of a failed drive lookup can be
    // passed straight in.
    std::optional<VolumeFacts> facts(const Drive* drive) const {
        return drive ? facts(drives.root(*drive)) : std::nullopt;
    }

    // For the runtime services, which raise an error on text that is no path. The API calls use
    // paths.absolute() directly and turn the same failure into a return code.
    DosPath parse(const QString& path) const {
        auto p = paths.absolute(path);
        if (!p) raise(err::BadFileNameOrNumber);
        return *p;
    }

    // The host path of a runtime path, raising the runtime's errors for a
    // drive that does not exist or has no medium in it.
    QString hostFor(const DosPath& p, QStringList* spelled = nullptr) const {
        // A path already in host form needs no drive. It leaves the spelled list untouched, which
        // ChDir has to allow for.
        if (p.isHost()) return p.host;
        const Drive* d = drives.find(QChar(p.drive));
        if (!d) raise(err::DeviceUnavailable);
        const QString host = paths.hostPath(p, spelled);
        if (host.isEmpty()) raise(err::DiskNotReady);
        return host;
    }

    // Qt can name the folder only while an application object exists. Without one, the self/exe
    // link under the proc folder is resolved, and canonicalPath() gives the folder of the file it
    // points to.
    QString appFolder() const {
        if (!setup.appDir.isEmpty()) return setup.appDir;
        if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
        return QFileInfo(setup.procDir + QStringLiteral("/self/exe")).canonicalPath();
    }

    // The program's own folder: on its drive, else as the host names it.
    DosPath appPath() const {
        if (auto p = paths.fromHost(appFolder())) return *p;
        DosPath host;
        host.host = appFolder();
        return host;
    }

    QString currentHostDir() const { return paths.hostPath(paths.currentDir(paths.currentDrive())); }

    // The platform's search for a program started by name: its own
    // folder, the current directory, the system and Windows directories,
    // then the host's PATH. ".exe" is tried after a name without one.
    QString findProgram(const QString& name) const {
        // Counted before the test for an empty name, so each candidate that Shell tries adds one;
        // programLookups() reports the total. The counter is mutable because the search is
        // otherwise const.
        ++programLookups;
        if (name.isEmpty()) return {};
        QStringList names{name};
        // Just the last part of the path is tested for a dot: "C:\my.dir\edit" still gets a second
        // try as "edit.exe", while "edit.com" is looked for as it stands.
        if (!QString(name).replace(u'/', u'\\').section(u'\\', -1).contains(u'.')) names << name + QStringLiteral(".exe");
        auto fileAt = [&](const QString& path) -> QString {
            auto p = paths.absolute(path);
            const QString host = p ? paths.hostPath(*p) : QString();
            return QFileInfo(host).isFile() ? host : QString();
        };
        const bool hasPath = name.contains(u'\\') || name.contains(u'/') || name.contains(u':');
        // A name with a slash or colon is looked for in that one place. It does not fall through
        // to the folders below or to the host's PATH.
        if (hasPath) {
            for (const QString& n : names)
                if (QString host = fileAt(n); !host.isEmpty()) return host;
            return {};
        }
        QStringList folders;
        // The order of the folders is the order of preference, and both spellings are tried in a
        // folder before the next one. So "calc.exe" in the program's folder wins over "calc" in
        // the current directory.
        folders << appPath().text();
        folders << paths.currentDir(paths.currentDrive()).text() << WindowsDir + QStringLiteral("\\SYSTEM")
                << WindowsDir;
        for (const QString& folder : folders)
            for (const QString& n : names)
                if (QString host = fileAt(folder + u'\\' + n); !host.isEmpty()) return host;
        // The host's PATH is searched for the name as given, without the ".exe" form.
        return onPath(name);
    }

    // An empty list makes findExecutable search the PATH of the environment, so a setup without a
    // search path gets the normal one.
    QString onPath(const QString& name) const {
        return QStandardPaths::findExecutable(
            name, setup.searchPath.isEmpty() ? QStringList() : setup.searchPath.split(u':', Qt::SkipEmptyParts));
    }

    // Hands a document, folder or address to the desktop's opener, as its
    // one argument, which the opener would take for an option if it began
    // with '-'.
    HINSTANCE openOnDesktop(const QString& target, const QString& workingDir) const {
        const QString opener = onPath(QStringLiteral("xdg-open"));
        if (opener.isEmpty()) return SE_ERR_NOASSOC;
        const QString argument = target.startsWith(u'-') ? QStringLiteral("./") + target : target;
        // Success means that the opener was started. Whether it then finds an application for the
        // target is not known here.
        return launcher->start(opener, {argument}, workingDir, nullptr) ? ShellOk : SE_ERR_NOASSOC;
    }

    // Fields are initialised in the order they are declared, and later ones use earlier ones:
    // settings needs the prefix, drives needs the prefix and settings, paths needs drives, and
    // registry needs the prefix. Keep this order when adding or moving fields.
    HostSetup setup;
    QString prefix;
    IniFile settings;
    DriveMap drives;
    PathMap paths;
    DesktopLauncher desktop;
    // Not owned. It points to the setup's launcher or to the desktop field of this same object, so
    // a State copied or moved elsewhere would keep pointing into the old one.
    Launcher* launcher;
    mutable int programLookups = 0;

    RegistryCache registry{prefix + QStringLiteral("/system.reg")};
    // Maps each opened handle to its full key path. Handles count up from nextKey and are not
    // given out again after a close, so a stale handle is not mistaken for a newer key.
    QHash<HKEY, QString> openKeys;
    HKEY nextKey = 0x100;

    // The names that Dir found and DirNext has yet to return. listingStarted tells a finished
    // list, which answers with an empty string, from a DirNext without a Dir before it, which is
    // an error.
    QStringList listing;
    bool listingStarted = false;
};

HostPlatform::HostPlatform() = default;
HostPlatform::HostPlatform(HostSetup setup) : setup_(std::move(setup)) {}
HostPlatform::~HostPlatform() = default;

// Built late because building it touches the disk and may end the process. Calls that need just
// the setup, such as GetComputerNameA and GlobalMemoryStatus, read setup_ and do not cause it.
HostPlatform::State& HostPlatform::state() {
    if (!state_) state_ = std::make_unique<State>(setup_);
    return *state_;
}

QString HostPlatform::prefix() { return state().prefix; }

// --- kernel32 -------------------------------------------------------------------

BOOL HostPlatform::GetComputerNameA(std::string& lpBuffer, DWORD& nSize) {
    return answerName(computerName(setup_.hostName), lpBuffer, nSize, false);
}

BOOL HostPlatform::GetUserNameA(std::string& lpBuffer, DWORD& pcbBuffer) {
    return answerName(userName(), lpBuffer, pcbBuffer, true);
}

BOOL HostPlatform::GetDiskFreeSpaceA(const std::string& lpRootPathName, DWORD& lpSectorsPerCluster,
                                     DWORD& lpBytesPerSector, DWORD& lpNumberOfFreeClusters,
                                     DWORD& lpTotalNumberOfClusters) {
    State& s = state();
    const auto facts = s.facts(s.rootFolder(lpRootPathName));
    // Without facts the call fails before it writes an output, so the caller's variables keep
    // their values.
    if (!facts) return 0;
    const DiskClusters c = clustersOf(*facts);
    lpSectorsPerCluster = c.sectorsPerCluster;
    lpBytesPerSector = c.bytesPerSector;
    lpTotalNumberOfClusters = c.totalClusters;
    lpNumberOfFreeClusters = c.freeClusters;
    return 1;
}

UINT HostPlatform::GetDriveTypeA(const std::string& lpRootPathName) {
    State& s = state();
    if (PathMap::isHostPath(from(lpRootPathName))) return s.drives.typeOfFolder(s.rootFolder(lpRootPathName));
    // The type comes from the drive map and not from the volume, so a drive can be named even when
    // it has no medium in it.
    const Drive* d = s.driveOfRoot(lpRootPathName);
    return d ? d->type : DRIVE_NO_ROOT_DIR;
}

DWORD HostPlatform::GetLogicalDriveStringsA(DWORD nBufferLength, std::string& lpBuffer) {
    std::string list;
    for (const Drive& d : state().drives.drives()) {
        list += d.letter;
        list += ":\\";
        list.push_back('\0');
    }
    // Two drives give "C:\", NUL, "D:\", NUL, which is 8 bytes. A closing NUL ends the list, so
    // the buffer needs 9: a shorter one returns 9 with nothing written, and success returns 8.
    const DWORD written = static_cast<DWORD>(list.size());
    if (written + 1 > nBufferLength) return written + 1;
    putText(lpBuffer, nBufferLength, list);
    return written;
}

UINT HostPlatform::GetWindowsDirectoryA(std::string& lpBuffer, UINT uSize) {
    // Called for its effect: it makes the prefix's tree, so the directory named in the answer
    // exists when the program goes to use it. The next two calls do the same.
    state();
    return answerText(WindowsDir, lpBuffer, uSize);
}

UINT HostPlatform::GetSystemDirectoryA(std::string& lpBuffer, UINT uSize) {
    state();
    return answerText(WindowsDir + QStringLiteral("\\SYSTEM"), lpBuffer, uSize);
}

DWORD HostPlatform::GetTempPathA(DWORD nBufferLength, std::string& lpBuffer) {
    state();
    // This answer ends in a backslash, unlike the two above, since programs append a file name to
    // the temporary path directly.
    return answerText(WindowsDir + QStringLiteral("\\TEMP\\"), lpBuffer, nBufferLength);
}

void HostPlatform::GetSystemInfo(SYSTEM_INFO& lpSystemInfo) {
    // Cleared first, so that a field fillSystemInfo does not set reads as zero and not as whatever
    // the caller had there.
    lpSystemInfo = SYSTEM_INFO{};
    fillSystemInfo(lpSystemInfo);
}

BOOL HostPlatform::GetVersionExA(OSVERSIONINFOA& v) {
    // The caller must set the size field beforehand. A structure of another size is refused before
    // a field is written.
    if (v.dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) return 0;
    const State& s = state();
    v.dwMajorVersion = s.windowsNumber("Major", 4);
    v.dwMinorVersion = s.windowsNumber("Minor", 10);
    v.dwBuildNumber = s.windowsNumber("Build", 1998);
    v.dwPlatformId = s.windowsNumber("Platform", 1);
    std::fill(std::begin(v.szCSDVersion), std::end(v.szCSDVersion), '\0');
    return 1;
}

BOOL HostPlatform::GetVolumeInformationA(const std::string& lpRootPathName, std::string* lpVolumeNameBuffer,
                                         DWORD nVolumeNameSize, DWORD* lpVolumeSerialNumber,
                                         DWORD* lpMaximumComponentLength, DWORD* lpFileSystemFlags,
                                         std::string* lpFileSystemNameBuffer, DWORD nFileSystemNameSize) {
    State& s = state();
    const auto facts = s.facts(s.rootFolder(lpRootPathName));
    if (!facts) return 0;
    const std::string label = to(facts->label);
    const std::string fileSystem = to(facts->fileSystem);
    // Both sizes are checked before the first write, so a failure leaves the outputs untouched. A
    // label of 4 characters needs a size of 5. A null pointer means the caller does not want that
    // answer, and its size is then ignored.
    if (lpVolumeNameBuffer && label.size() + 1 > nVolumeNameSize) return 0;
    if (lpFileSystemNameBuffer && fileSystem.size() + 1 > nFileSystemNameSize) return 0;
    if (lpVolumeNameBuffer) putText(*lpVolumeNameBuffer, nVolumeNameSize, label);
    if (lpFileSystemNameBuffer) putText(*lpFileSystemNameBuffer, nFileSystemNameSize, fileSystem);
    if (lpVolumeSerialNumber) *lpVolumeSerialNumber = facts->serial;
    if (lpMaximumComponentLength) *lpMaximumComponentLength = facts->maxComponentLength;
    if (lpFileSystemFlags) *lpFileSystemFlags = FILE_CASE_PRESERVED_NAMES;
    return 1;
}

void HostPlatform::GlobalMemoryStatus(MEMORYSTATUS& lpBuffer) {
    // The length is the caller's input, so it is carried over the clearing of the structure.
    const DWORD length = lpBuffer.dwLength;
    lpBuffer = MEMORYSTATUS{};
    lpBuffer.dwLength = length;
    fillMemoryStatus(setup_.procDir, lpBuffer);
}

// --- user32 ---------------------------------------------------------------------

BOOL HostPlatform::SystemParametersInfoA(UINT uiAction, UINT uiParam, void* pvParam, UINT) {
    if (uiAction != SPI_SETSCREENSAVERRUNNING) return 0;
    State& s = state();
    // The old value has to be read before setFlag replaces it. The flag is kept in state.ini and
    // so outlasts this process. When pvParam is given it must point to room for a BOOL.
    const bool was = s.flag("ScreenSaverRunning");
    if (pvParam) *static_cast<BOOL*>(pvParam) = was ? 1 : 0;
    return s.setFlag("ScreenSaverRunning", uiParam != 0) ? 1 : 0;
}

std::int32_t HostPlatform::GetSystemMetrics(std::int32_t nIndex) {
    return nIndex == SM_CLEANBOOT ? state().windowsInteger("CleanBoot", 0) : 0;
}

BOOL HostPlatform::ReleaseCapture() {
    // Releases the grab on all of the application's windows, since the call does not say which one
    // holds it. Without a GUI there is nothing to release, and the call still succeeds.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (QWindow* w : QGuiApplication::allWindows()) w->setMouseGrabEnabled(false);
    return 1;
}

std::intptr_t HostPlatform::SendMessageA(HWND hWnd, UINT Msg, std::uintptr_t wParam, std::intptr_t) {
    // A press on the caption: the window manager moves the window with the mouse.
    if (Msg == WM_NCLBUTTONDOWN && wParam == HTCAPTION)
        if (QWindow* w = windowOf(hWnd)) w->startSystemMove();
    return 0;
}

HWND HostPlatform::FindWindowA(const char* lpClassName, const char* lpWindowName) {
    // The taskbar has an empty title.
    const bool taskbar = lpClassName && from(lpClassName).compare(u"Shell_TrayWnd", Qt::CaseInsensitive) == 0;
    // A null title and an empty one both match. TaskbarWindow is a stand-alone handle that
    // SetWindowPos recognises, not a window on the host; a search for another class gives 0,
    // meaning not found.
    return taskbar && (!lpWindowName || !*lpWindowName) ? TaskbarWindow : 0;
}

BOOL HostPlatform::SetWindowPos(HWND hWnd, HWND, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                UINT uFlags) {
    if (hWnd != TaskbarWindow) return 0;
    // Hiding and showing just record a flag in state.ini; no host panel is touched. If both bits
    // are set, hiding wins, and with neither the call succeeds without doing a thing.
    if (uFlags & SWP_HIDEWINDOW) return state().setFlag("TaskbarHidden", true) ? 1 : 0;
    if (uFlags & SWP_SHOWWINDOW) return state().setFlag("TaskbarHidden", false) ? 1 : 0;
    return 1;
}

std::int32_t HostPlatform::GetKeyboardType(std::int32_t nTypeFlag) {
    // The host does not tell; by default an enhanced 101/102-key keyboard
    // with 12 function keys.
    switch (nTypeFlag) {
    case 0: return state().windowsInteger("KeyboardType", 4);
    case 2: return state().windowsInteger("FunctionKeys", 12);
    default: return 0;
    }
}

BOOL HostPlatform::WinHelpA(HWND, const std::string& lpszHelp, UINT uCommand, std::uintptr_t) {
    // Answered before the state is needed: no help window is kept here, so there is none to close.
    if (uCommand == HELP_QUIT) return 1;
    State& s = state();
    const auto p = s.paths.absolute(from(lpszHelp));
    const QString host = p ? s.paths.hostPath(*p) : QString();
    if (!QFileInfo(host).isFile()) return 0;
    return s.openOnDesktop(host, QFileInfo(host).absolutePath()) == ShellOk ? 1 : 0;
}

// --- advapi32 ---------------------------------------------------------------------

std::int32_t HostPlatform::RegOpenKeyExA(HKEY hKey, const std::string& lpSubKey, DWORD, DWORD, HKEY& phkResult) {
    State& s = state();
    phkResult = 0;
    // The predefined roots are tried first, then the handles opened here. An unknown or closed
    // handle leaves the path empty.
    const QString base = rootName(hKey).isEmpty() ? s.openKeys.value(hKey) : rootName(hKey);
    if (base.isEmpty()) return ERROR_INVALID_HANDLE;
    // Edits of the file count from the next open on.
    const RegistryFile& registry = s.registry.current();
    const QString sub = from(lpSubKey);
    // Paths are joined in full, so keys can be opened step by step: "Software" under
    // HKEY_LOCAL_MACHINE, then "App" under that handle, gives HKEY_LOCAL_MACHINE\Software\App.
    const QString path = sub.isEmpty() ? base : base + u'\\' + sub;
    // An empty subkey opens the same key again under a new handle, even if the file lacks it. That
    // lets a root be opened while system.reg is still empty.
    if (!registry.hasKey(path) && !sub.isEmpty()) return ERROR_FILE_NOT_FOUND;
    phkResult = s.nextKey++;
    s.openKeys.insert(phkResult, path);
    return ERROR_SUCCESS;
}

std::int32_t HostPlatform::RegQueryValueExA(HKEY hKey, const std::string& lpValueName, DWORD*, DWORD& lpType,
                                            std::string& lpData, DWORD& lpcbData) {
    State& s = state();
    const QString path = rootName(hKey).isEmpty() ? s.openKeys.value(hKey) : rootName(hKey);
    if (path.isEmpty()) return ERROR_INVALID_HANDLE;
    const std::optional<RegValue> v = s.registry.last().value(path, from(lpValueName));
    if (!v) return ERROR_FILE_NOT_FOUND;
    const DWORD size = static_cast<DWORD>(v->data.size());
    lpType = v->type;
    // Both the stated size and the string's real length must hold the data. On failure the type
    // and the needed size are still set, so a caller offering 4 bytes for a 12-byte value learns
    // 12 and can ask again.
    if (size > lpcbData || size > lpData.size()) {
        lpcbData = size;
        return ERROR_MORE_DATA;
    }
    lpData.replace(0, size, v->data.constData(), size);
    lpcbData = size;
    return ERROR_SUCCESS;
}

std::int32_t HostPlatform::RegCloseKey(HKEY hKey) {
    // A predefined root has no entry to remove and stays usable after closing. Closing an opened
    // handle twice gives ERROR_INVALID_HANDLE the second time.
    if (!rootName(hKey).isEmpty()) return ERROR_SUCCESS;
    return state().openKeys.remove(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// --- shell32 ----------------------------------------------------------------------

void HostPlatform::SHAddToRecentDocs(UINT, const void* pv) {
    // Only emptying the list is offered; adding to it is not.
    if (pv) return;
    const QString path = setup_.recentFile.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                   QStringLiteral("/recently-used.xbel")
                             : setup_.recentFile;
    // A desktop without a list has nothing to empty, and no file is created for it.
    if (!QFileInfo::exists(path)) return;
    // QSaveFile writes to a temporary file and puts it in place on commit, so other programs see
    // the old list or the new one whole. A failed write leaves the old list.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(emptyRecentList);
        file.commit();
    }
}

HINSTANCE HostPlatform::ShellExecuteA(HWND, const char* lpOperation, const char* lpFile, const char* lpParameters,
                                      const char* lpDirectory, std::int32_t) {
    State& s = state();
    const QString verb = from(lpOperation);
    // A null or empty verb means open. Others, such as "print", are refused before the file is
    // looked at.
    if (!verb.isEmpty() && verb.compare(u"open", Qt::CaseInsensitive) != 0) return SE_ERR_NOASSOC;
    const QString file = from(lpFile);

    // Asks for at least two characters before the colon, so that a drive letter is not taken for a
    // scheme: "mailto:x" is an address, "C:\x" is a path.
    static const QRegularExpression address(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (address.match(file).hasMatch()) return s.openOnDesktop(file, s.currentHostDir());

    // A relative name is found in the given directory.
    const QString dirText = from(lpDirectory);
    auto dir = dirText.isEmpty() ? std::optional(s.paths.currentDir(s.paths.currentDrive())) : s.paths.absolute(dirText);
    if (!dir) return SE_ERR_PNF;
    // A leading slash or a drive letter makes the name stand by itself. Otherwise "notes.txt" with
    // the directory "C:\DOCS" becomes "C:\DOCS\notes.txt".
    const bool relative = !file.startsWith(u'\\') && !file.startsWith(u'/') && !(file.size() >= 2 && file[1] == u':');
    const auto target = s.paths.absolute(relative ? dir->text() + u'\\' + file : file);
    const QString host = target ? s.paths.hostPath(*target) : QString();
    if (host.isEmpty()) return SE_ERR_PNF;
    const QFileInfo info(host);
    // Tells a missing file in an existing folder from a missing folder, which have different
    // result codes.
    if (!info.exists()) return QFileInfo(info.absolutePath()).isDir() ? SE_ERR_FNF : SE_ERR_PNF;

    QString workDir = s.paths.hostPath(*dir);
    // A given directory that does not exist on the host is no failure: the target's own folder
    // serves as working directory instead.
    if (!QFileInfo(workDir).isDir()) workDir = info.absolutePath();
    // A program is started itself: the open-a-program window runs programs.
    if (isRunnable(host))
        return s.launcher->start(host, splitArguments(from(lpParameters)), workDir, nullptr) ? ShellOk
                                                                                              : SE_ERR_ACCESSDENIED;
    return s.openOnDesktop(host, workDir);
}

std::int64_t HostPlatform::DISKSPACEFREE() {
    State& s = state();
    const auto facts = s.facts(s.drives.find(QChar(s.paths.currentDrive())));
    return facts ? static_cast<std::int64_t>(facts->freeBytes) : 0;
}

// --- runtime services ---------------------------------------------------------------

std::string HostPlatform::Dir(const std::string& pathName, std::int32_t attributes) {
    State& s = state();
    // Cleared before a step that can raise, so after a failed Dir the next DirNext returns an
    // empty string and not names from an older search.
    s.listing.clear();
    s.listingStarted = true;
    const QString text = from(pathName);
    const bool hasDrive = text.size() >= 2 && text[1] == u':';

    // Asking for the volume label overrides the other attributes. The listing stays empty, so a
    // DirNext after it returns an empty string.
    if (attributes & vbVolume) {
        if (PathMap::isHostPath(text)) {
            const auto facts = s.facts(s.rootFolder(pathName));
            if (!facts) raise(err::PathNotFound);
            return to(facts->label);
        }
        const Drive* d = s.drives.find(hasDrive ? text[0] : QChar(s.paths.currentDrive()));
        if (!d) raise(err::DeviceUnavailable);
        const auto facts = s.facts(d);
        if (!facts) raise(err::DiskNotReady);
        return to(facts->label);
    }

    // The folder and the pattern; an empty one, or a folder alone, lists all.
    qsizetype cut = std::max(text.lastIndexOf(u'\\'), text.lastIndexOf(u'/'));
    // Without a slash the folder ends at the drive's colon: "D:*.TXT" splits into "D:" and
    // "*.TXT". With one, "C:\DOCS\*.TXT" splits into "C:\DOCS\" and "*.TXT", and a bare "*.TXT"
    // searches the current folder.
    if (cut < 0 && hasDrive) cut = 1;
    const QString folderText = text.left(cut + 1);
    QString pattern = text.mid(cut + 1);
    if (pattern.isEmpty()) pattern = QStringLiteral("*");
    const DosPath folder = s.parse(folderText.isEmpty() ? QStringLiteral(".") : folderText);
    const QString host = s.hostFor(folder);
    // A folder that does not exist gives an empty result and not an error, unlike a drive that is
    // missing or has no medium.
    if (!QFileInfo(host).isDir()) return {};

    if ((attributes & vbDirectory) && !folder.isRoot())
        for (const QString& dots : {QStringLiteral("."), QStringLiteral("..")})
            if (matchesWildcard(pattern, dots)) s.listing << dots;
    const auto entries =
        QDir(host).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (!entry.exists()) continue;  // a link to nothing
        const std::int32_t a = attributesOf(entry);
        // Hidden, system and directory entries are left out unless the caller asked for that
        // attribute, and an entry with two of them needs both: a hidden folder is not listed for
        // vbDirectory alone. Archive and read-only do not filter, so ordinary files are listed
        // whatever is asked.
        if ((a & (vbHidden | vbSystem | vbDirectory)) & ~attributes) continue;
        if (matchesWildcard(pattern, entry.fileName())) s.listing << entry.fileName();
    }
    // The names are gathered in full before the first is returned, so a program may delete or
    // rename files between calls without upsetting the rest of the list.
    return DirNext();
}

std::string HostPlatform::DirNext() {
    State& s = state();
    if (!s.listingStarted) raise(err::InvalidProcedureCall);
    return s.listing.isEmpty() ? std::string() : to(s.listing.takeFirst());
}

std::int32_t HostPlatform::GetAttr(const std::string& pathName) {
    State& s = state();
    const QString text = from(pathName);
    auto attributes = [&] {
        const DosPath p = s.parse(text);
        const QString host = s.hostFor(p);
        // Tested after hostFor, so that a missing drive or medium still raises. A root is a plain
        // directory and skips attributesOf, which would add hidden if the host folder behind it
        // had a leading dot.
        if (p.isRoot()) return std::int32_t(vbDirectory);
        const QFileInfo info(host);
        if (!info.exists()) raise(QFileInfo(info.absolutePath()).isDir() ? err::FileNotFound : err::PathNotFound);
        return attributesOf(info);
    };
    if (!hasWildcard(text)) return attributes();
    // Wildcards make a pattern, which has no attributes; a name that
    // exists is a name, whatever it holds.
    try {
        return attributes();
    } catch (const RuntimeError&) {
        // The lookup's own error is replaced, so "*.TXT" raises the bad file name error and not
        // file not found.
        raise(err::BadFileNameOrNumber);
    }
}

std::string HostPlatform::CurDir(const std::string& drive) {
    State& s = state();
    const QString d = from(drive);
    // Just the first character counts, in either case, so "d:\docs" asks for drive D. An empty
    // text asks for the current drive.
    const char letter = d.isEmpty() ? s.paths.currentDrive() : d[0].toUpper().toLatin1();
    if (!s.drives.find(QChar(letter))) raise(err::DeviceUnavailable);
    return to(s.paths.currentDir(letter).text());
}

void HostPlatform::ChDrive(const std::string& drive) {
    State& s = state();
    const QString d = from(drive);
    if (d.isEmpty()) return;
    const Drive* target = s.drives.find(d[0]);
    if (!target) raise(err::DeviceUnavailable);
    // Both checks come before the change, so a failed call leaves the current drive as it was.
    if (s.drives.root(*target).isEmpty()) raise(err::DiskNotReady);
    s.paths.setCurrentDrive(target->letter);
}

void HostPlatform::ChDir(const std::string& path) {
    State& s = state();
    DosPath p = s.parse(from(path));
    QStringList spelled;
    const QString host = s.hostFor(p, &spelled);
    if (!QFileInfo(host).isDir()) raise(err::PathNotFound);
    // The names hostPath gave back replace those the caller typed, so CurDir shows them from then
    // on. For a host path the list is empty, but p is replaced as a whole below.
    p.names = spelled;
    // A host folder can be current only on the drive that holds it.
    if (p.isHost()) {
        const auto onDrive = s.paths.fromHost(host);
        if (!onDrive) raise(err::PathNotFound);
        p = *onDrive;
    }
    // The drive's own directory changes; the current drive stays.
    s.paths.setCurrentDir(p);
}

std::string HostPlatform::AppPath() {
    const DosPath p = state().appPath();
    QString text = p.text();
    // The closing slash is dropped except at a root, because "C:" without it means the current
    // directory of that drive and not its top.
    if (!p.isRoot() && (text.endsWith(u'\\') || text.endsWith(u'/'))) text.chop(1);
    return to(text);
}

int HostPlatform::programLookups() { return state().programLookups; }

double HostPlatform::Shell(const std::string& pathName, std::int32_t) {
    State& s = state();
    const QString line = from(pathName);
    if (line.trimmed().isEmpty()) raise(err::InvalidProcedureCall);
    QString host;
    // A view into line, not a copy, so line has to stay alive and unchanged until the arguments
    // are split below.
    QStringView arguments;
    const bool found = takeProgramCandidate(line, [&](QStringView program, QStringView rest) {
        // Names only grow from here, and none longer than the host's longest
        // path names a file: stop, or a long line costs its length squared.
        if (program.size() > PATH_MAX) return true;
        host = s.findProgram(program.toString());
        arguments = rest;
        return !host.isEmpty();
    });
    // Stopping at an overlong name also counts as found but leaves host empty, so both are tested.
    if (!found || host.isEmpty()) raise(err::FileNotFound);
    // A file that exists but cannot be run, such as a text document, raises a different error from
    // a missing one. Unlike ShellExecuteA, this call does not pass it to the desktop's opener.
    if (!isRunnable(host)) raise(err::InvalidProcedureCall);
    qint64 pid = 0;
    if (!s.launcher->start(host, splitArguments(arguments.toString()), s.currentHostDir(), &pid))
        raise(err::InvalidProcedureCall);
    // The host's process number serves as the task number the runtime returns.
    return static_cast<double>(pid);
}

}  // namespace host
