#include "DosPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "Drives.h"

namespace host {

namespace {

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

QString join(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The entry of a host folder that a name means: itself when it exists as
// written, else the first one that differs only in case.
QString entryFor(const QString& folder, const QString& name) {
    if (QFileInfo::exists(join(folder, name))) return name;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

}  // namespace

QString DosPath::text() const {
    return isHost() ? host : QString(QChar(drive)) + QStringLiteral(":\\") + names.join(u'\\');
}

bool matchesWildcard(const QString& pattern, const QString& name) {
    if (match(pattern, name)) return true;
    if (name.contains(u'.')) return false;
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
    if (p.startsWith(QStringLiteral("\\\\"))) return std::nullopt;
    DosPath out;
    QString rest = p;
    const bool hasDrive = p.size() >= 2 && p[1] == u':' && p[0].isLetter() && p[0].unicode() < 128;
    if (hasDrive) {
        out.drive = p[0].toUpper().toLatin1();
        rest = p.mid(2);
    } else {
        out.drive = currentDrive_;
    }
    if (!rest.startsWith(u'\\')) out.names = currentDirs_.value(out.drive);
    for (const QString& name : rest.split(u'\\', Qt::SkipEmptyParts)) {
        if (name == u".") continue;
        if (name == u"..") {
            if (!out.names.isEmpty()) out.names.removeLast();
            continue;
        }
        out.names << name;
    }
    return out;
}

QString PathMap::hostPath(const DosPath& path, QStringList* spelled) const {
    if (path.isHost()) return path.host;
    const Drive* drive = drives_.find(QChar(path.drive));
    if (!drive) return {};
    QString host = drives_.root(*drive);
    if (host.isEmpty()) return {};
    bool found = true;
    for (const QString& name : path.names) {
        const QString entry = found ? entryFor(host, name) : QString();
        found = !entry.isEmpty();
        host = join(host, found ? entry : name);
        if (spelled) *spelled << (found ? entry : name);
    }
    return host;
}

std::optional<DosPath> PathMap::fromHost(const QString& hostPath) const {
    const auto place = drives_.locate(hostPath);
    if (!place) return std::nullopt;
    return DosPath{place->first, place->second.split(u'/', Qt::SkipEmptyParts), {}};
}

}  // namespace host
