#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace host {

// How processes leave the program, documents too (through the desktop's
// opener, xdg-open); tests put a recorder here.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program detached, its arguments as a list, never through a shell.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& workingDir,
                       qint64* pid) = 0;
};

class DesktopLauncher : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments, const QString& workingDir,
               qint64* pid) override;
};

// Where the stand-in finds the host. The defaults are the real host; tests
// point them at fixture trees.
struct HostSetup {
    QString prefix;                     // empty: defaultPrefix()
    QString procDir = QStringLiteral("/proc");
    QString sysDir = QStringLiteral("/sys");
    QString devDiskDir = QStringLiteral("/dev/disk");
    QString recentFile;                 // empty: the desktop's recently-used.xbel
    QString appDir;                     // empty: the folder of the running program
    QString workingDir;                 // empty: the process's current directory
    QString hostName;                   // empty: the host's name
    QString searchPath;                 // folders searched for host programs, ':' between; empty: $PATH
    Launcher* launcher = nullptr;       // null: a DesktopLauncher
    // The home folder of the user's account entry, empty when there is no
    // entry; asked only when $HOME is not set. Null: the host's own lookup.
    std::function<QString()> accountHome;
};

// $TORVANE_PREFIX, else $XDG_DATA_HOME/torvane, else ~/.local/share/torvane,
// ~ being $HOME or, when that is not set, the home folder of the user's
// account entry. Empty when neither names a home folder.
QString defaultPrefix(const std::function<QString()>& accountHome = {});

// The default prefix; without one, says so on standard error and ends the
// program with status 1, before anything is written.
QString startupPrefix(const std::function<QString()>& accountHome = {});

}  // namespace host
