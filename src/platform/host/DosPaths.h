#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace host {

class DriveMap;

// A full path in the platform's form, taken apart: the drive letter and the
// names below its root.
struct DosPath {
    char drive = 0;
    QStringList names;
    // "C:\WINDOWS\SYSTEM"; the root is "C:\".
    QString text() const;
};

// The runtime's wildcards * and ?, without case. A pattern ending in ".*"
// also matches a name without a dot, and one ending in "." only such names.
bool matchesWildcard(const QString& pattern, const QString& name);
bool hasWildcard(const QString& text);

// Turns the platform's paths into host paths and back, and keeps the
// current drive and the current directory of each drive.
class PathMap {
public:
    explicit PathMap(const DriveMap& drives) : drives_(drives) {}

    // "C:\A\B", "C:B" (from C's current directory), "\A" (on the current
    // drive), "A\B" and "." and ".." in any of them. Empty for a share
    // (\\server\share), which has no host folder.
    std::optional<DosPath> absolute(const QString& path) const;
    // The host path, each name matched without case to one that exists;
    // names that do not exist are kept as written. Empty when the drive is
    // unknown or has no medium. `spelled` receives the names as the host
    // spells them.
    QString hostPath(const DosPath& path, QStringList* spelled = nullptr) const;
    std::optional<DosPath> fromHost(const QString& hostPath) const;

    char currentDrive() const { return currentDrive_; }
    void setCurrentDrive(char drive) { currentDrive_ = drive; }
    DosPath currentDir(char drive) const { return {drive, currentDirs_.value(drive)}; }
    void setCurrentDir(const DosPath& dir) { currentDirs_[dir.drive] = dir.names; }

private:
    const DriveMap& drives_;
    char currentDrive_ = 'C';
    QHash<char, QStringList> currentDirs_;
};

}  // namespace host
