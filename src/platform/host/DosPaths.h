#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "Drives.h"

namespace host {

// A full path in the platform's form, taken apart: the drive letter and the
// names below its root. A host path given as such ("/home/a") is kept
// whole instead, with no drive.
struct DosPath {
    char drive = 0;
    QStringList names;
    QString host;
    bool isHost() const { return !host.isEmpty(); }
    bool isRoot() const { return isHost() ? host == u"/" : names.isEmpty(); }
    // "C:\WINDOWS\SYSTEM"; the root is "C:\". A host path as it is.
    QString text() const;
};

// The runtime's wildcards * and ?, without case. A pattern ending in ".*"
// also matches a name without a dot, and one ending in "." only such names.
bool matchesWildcard(const QString& pattern, const QString& name);
bool hasWildcard(const QString& text);

// What mapping paths has cost so far in this process, for tests that bound it.
struct PathWork {
    std::uint64_t listings = 0;  // host folders listed to match names without case
    std::uint64_t written = 0;   // characters written into host paths
};
PathWork& pathWork();

// The names in host folders by their case-folded form. A folder is listed
// once and again only when its stamp changes; while it may still change
// within the file system's clock tick, a name found is checked and a name
// not found lists the folder again.
class FolderIndex {
public:
    // The entry of the folder that a name means: itself when it exists as
    // written, else the first (in code-unit order) that differs only in
    // case; empty when none. `stamp` brings the folder's stamp when the
    // caller has it and takes away the entry's when one was taken.
    QString entryFor(const QString& folder, const QString& name, std::optional<FileStamp>& stamp);

private:
    struct Names {
        FileStamp stamp;  // taken before the listing
        QHash<QString, QStringList> byFolded;  // each list in code-unit order
    };
    Names& list(const QString& folder, const FileStamp& stamp);

    QHash<QString, Names> folders_;
};

// Turns the platform's paths into host paths and back, and keeps the
// current drive and the current directory of each drive.
class PathMap {
public:
    explicit PathMap(const DriveMap& drives) : drives_(drives) {}

    // "C:\A\B", "C:B" (from C's current directory), "\A" (on the current
    // drive), "A\B" and "." and ".." in any of them. Empty for a share
    // (\\server\share), which has no host folder. A path starting with
    // "/" is a host path, taken as it is but for backslashes made slashes.
    std::optional<DosPath> absolute(const QString& path) const;
    static bool isHostPath(const QString& path) { return path.startsWith(u'/'); }
    // The host path, each name matched without case to one that exists;
    // names that do not exist are kept as written. Empty when the drive is
    // unknown or has no medium. `spelled` receives the names as the host
    // spells them. A host path stays as it is.
    QString hostPath(const DosPath& path, QStringList* spelled = nullptr) const;
    std::optional<DosPath> fromHost(const QString& hostPath) const;

    char currentDrive() const { return currentDrive_; }
    void setCurrentDrive(char drive) { currentDrive_ = drive; }
    DosPath currentDir(char drive) const { return {drive, currentDirs_.value(drive), {}}; }
    void setCurrentDir(const DosPath& dir) { currentDirs_[dir.drive] = dir.names; }

private:
    const DriveMap& drives_;
    mutable FolderIndex names_;
    char currentDrive_ = 'C';
    QHash<char, QStringList> currentDirs_;
};

}  // namespace host
