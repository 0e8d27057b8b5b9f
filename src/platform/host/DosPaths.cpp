/*
 * Maps drive-letter paths to host paths on a file system that tells case apart, and back. A path
 * is first taken apart into a drive and names, with the current directory and the dots worked in;
 * the names are then walked from the drive's root, each looked up in its folder without regard to
 * case. Folder listings are cached and checked against file stamps, and the stamp taken for one
 * entry is handed on as that of the next folder, which saves a second stat. Wildcard matching
 * stands apart from this and works on names alone.
 */
#include "DosPaths.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <dirent.h>
#include <limits.h>

#include "Drives.h"

namespace host {

namespace {

// On a mismatch only the last star is widened, by one character, and matching resumes behind it;
// earlier stars need no second try. With `*ab` and `aab` the star first takes nothing, fails at
// the second `a`, then takes one character and matches.
bool match(QStringView p, QStringView n) {
    qsizetype pi = 0, ni = 0, star = -1, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == u'?' || p[pi].toCaseFolded() == n[ni].toCaseFolded())) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == u'*') {
            star = pi++;
            mark = ni;
        } else if (star >= 0) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == u'*') ++pi;
    return pi == p.size();
}

// The host takes no path this long; nothing can be found below one.
constexpr qsizetype HostPathMax = PATH_MAX;

void appendName(QString& path, const QString& name) {
    const qsizetype before = path.size();
    if (!path.endsWith(u'/')) path += u'/';
    path += name;
    pathWork().written += path.size() - before;
}

QString joined(QString folder, const QString& name) {
    appendName(folder, name);
    return folder;
}

// `entries` must not be empty; the index makes a list only when it has a name to put in it.
QString pick(const QStringList& entries, const QString& name) {
    return entries.contains(name) ? name : entries.first();
}

}  // namespace

PathWork& pathWork() {
    static PathWork work;
    return work;
}

// The reference holds only until the next listing, which may clear or regrow the table. A folder
// that cannot be opened is kept as an empty one under its stamp.
FolderIndex::Names& FolderIndex::list(const QString& folder, const FileStamp& stamp) {
    ++pathWork().listings;
    // A cache, not a record: a program that wanders through many folders
    // starts it afresh now and then.
    constexpr qsizetype MaxFolders = 64;
    // Must come before the reference below is taken. Listing a held folder again adds nothing, so
    // it does not clear the others.
    if (folders_.size() >= MaxFolders && !folders_.contains(folder)) folders_.clear();
    Names& names = folders_[folder];
    names.stamp = stamp;
    names.byFolded.clear();
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* e = ::readdir(dir)) {
            const QString name = QFile::decodeName(e->d_name);
            if (name == u"." || name == u"..") continue;
            QStringList& entries = names.byFolded[name.toCaseFolded()];
            entries.insert(std::lower_bound(entries.begin(), entries.end(), name), name);
        }
        ::closedir(dir);
    }
    return names;
}

QString FolderIndex::entryFor(const QString& folder, const QString& name, std::optional<FileStamp>& stamp) {
    const auto held = folders_.find(folder);
    // A folder not yet listed gets no stat here, since a name that exists as written is answered
    // without one.
    if (held != folders_.end() && !stamp) stamp = FileStamp::of(folder);
    const QString key = name.toCaseFolded();
    auto entryIn = [&](const Names& names) {
        const auto entries = names.byFolded.constFind(key);
        return entries == names.byFolded.cend() ? QString() : pick(*entries, name);
    };
    // The listing is certain, so no stat of the entry is made. The folder's stamp is dropped, or
    // the caller would take it for the entry's.
    if (held != folders_.end() && held->stamp.sameAs(*stamp)) {
        stamp.reset();
        return entryIn(*held);
    }
    const std::optional<FileStamp> here = stamp;
    // From here `stamp` describes the entry; the folder's own is kept in `here`.
    stamp = FileStamp::of(joined(folder, name));
    if (stamp->exists) return name;
    stamp.reset();
    const FileStamp now = here ? *here : FileStamp::of(folder);
    if (!now.exists) return {};
    // A listing made while the folder may still change unseen is trusted
    // only until the folder has settled.
    const bool stale = held == folders_.end() || !held->stamp.unchanged(now) || (!held->stamp.settled && now.settled);
    if (stale) return entryIn(list(folder, now));
    // Held but not settled: trust a name found once it is there, and list
    // the folder again for one missed.
    const QString entry = entryIn(*held);
    if (!entry.isEmpty()) {
        stamp = FileStamp::of(joined(folder, entry));
        if (stamp->exists) return entry;
        stamp.reset();
    }
    return entryIn(list(folder, now));
}

QString DosPath::text() const {
    return isHost() ? host : QString(QChar(drive)) + QStringLiteral(":\\") + names.join(u'\\');
}

bool matchesWildcard(const QString& pattern, const QString& name) {
    if (match(pattern, name)) return true;
    if (name.contains(u'.')) return false;
    // `*.*` is tried as `*`, so it finds README.
    if (pattern.endsWith(QStringLiteral(".*"))) return match(QStringView(pattern).chopped(2), name);
    if (pattern.endsWith(u'.')) return match(QStringView(pattern).chopped(1), name);
    return false;
}

bool hasWildcard(const QString& text) { return text.contains(u'*') || text.contains(u'?'); }

std::optional<DosPath> PathMap::absolute(const QString& path) const {
    if (isHostPath(path)) {
        static const QRegularExpression slashes(QStringLiteral("/{2,}"));
        DosPath out;
        out.host = QString(path).replace(u'\\', u'/').replace(slashes, QStringLiteral("/"));
        return out;
    }
    QString p = path;
    p.replace(u'/', u'\\');
    // Tested after the slashes are turned, so `\/server` is a share too; `//server` was already
    // taken as a host path above.
    if (p.startsWith(QStringLiteral("\\\\"))) return std::nullopt;
    DosPath out;
    QStringView rest = p;
    const bool hasDrive = p.size() >= 2 && p[1] == u':' && p[0].isLetter() && p[0].unicode() < 128;
    if (hasDrive) {
        out.drive = p[0].toUpper().toLatin1();
        rest = rest.mid(2);
    } else {
        out.drive = currentDrive_;
    }
    // With A\B current on C, `C:X` starts from A\B and gives C:\A\B\X, while `C:\X` starts from
    // the root.
    if (!rest.startsWith(u'\\')) out.names = currentDirs_.value(out.drive);
    for (const QStringView name : rest.tokenize(u'\\', Qt::SkipEmptyParts)) {
        if (name == u".") continue;
        if (name == u"..") {
            // At the root `..` is dropped, so a path cannot climb above its drive.
            if (!out.names.isEmpty()) out.names.removeLast();
            continue;
        }
        out.names << name.toString();
    }
    return out;
}

QString PathMap::hostPath(const DosPath& path, QStringList* spelled) const {
    if (path.isHost()) return path.host;
    const Drive* drive = drives_.find(QChar(path.drive));
    if (!drive) return {};
    QString host = drives_.root(*drive);
    if (host.isEmpty()) return {};
    qsizetype length = host.size();
    for (const QString& name : path.names) length += name.size() + 1;
    host.reserve(length);
    std::optional<FileStamp> stamp;  // of the folder reached, when known
    bool found = true;
    for (const QString& name : path.names) {
        // Once a name is missing or the path too long, `found` stays false: the remaining names
        // are added as written, with no further look at the disk.
        found = found && host.size() + 1 + name.size() < HostPathMax;
        const QString entry = found ? names_.entryFor(host, name, stamp) : QString();
        found = !entry.isEmpty();
        appendName(host, found ? entry : name);
        if (spelled) *spelled << (found ? entry : name);
    }
    return host;
}

std::optional<DosPath> PathMap::fromHost(const QString& hostPath) const {
    // Gives nothing when no drive's root holds the path.
    const auto place = drives_.locate(hostPath);
    if (!place) return std::nullopt;
    return DosPath{place->first, place->second.split(u'/', Qt::SkipEmptyParts), {}};
}

}  // namespace host
