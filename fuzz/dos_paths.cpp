// Mapping the platform's paths to host paths: whatever is typed, a path on a
// drive maps inside that drive's root folder, never above it.
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "platform/host/DosPaths.h"
#include "platform/host/Drives.h"
#include "platform/host/HostSetup.h"
#include "platform/host/IniFile.h"

#include "Check.h"

namespace {

struct World {
    QTemporaryDir dir;
    QString c, d;
    host::DriveMap drives;
    World()
        : c(dir.filePath(QStringLiteral("c"))), d(dir.filePath(QStringLiteral("d"))),
          drives(host::DriveMap::build(c, settings(d), host::HostSetup{})) {
        // Names that differ from what is typed only in case, so lookups search.
        for (const char* folder : {"c/WINDOWS/System", "c/Windows Two", "d/Data/Sub", "d/data2"})
            QDir(dir.path()).mkpath(QString::fromLatin1(folder));
    }
    static host::IniFile settings(const QString& d) {
        host::IniFile ini;
        ini.setValue(QStringLiteral("Drives"), QStringLiteral("D"), d + QStringLiteral(";fixed"));
        return ini;
    }
};

bool inside(const QString& hostPath, const QString& root) {
    const QString clean = QDir::cleanPath(hostPath);
    return clean == root || clean.startsWith(root + u'/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    host::PathMap paths(world.drives);
    // The first line becomes the current directory, the rest the path.
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf(u'\n');
    if (cut >= 0) {
        const auto current = paths.absolute(input.left(cut));
        if (current && !current->isHost()) {
            paths.setCurrentDrive(current->drive);
            paths.setCurrentDir(*current);
        }
    }
    const auto path = paths.absolute(input.mid(cut + 1));
    if (!path || path->isHost()) return 0;
    for (const QString& name : path->names) {
        FUZZ_CHECK(!name.isEmpty() && name != u"." && name != u"..");
        FUZZ_CHECK(!name.contains(u'\\') && !name.contains(u'/'));
    }
    const QString mapped = paths.hostPath(*path);
    if (path->drive == 'C' && !mapped.isEmpty()) FUZZ_CHECK(inside(mapped, world.c));
    if (path->drive == 'D' && !mapped.isEmpty()) FUZZ_CHECK(inside(mapped, world.d));
    if (path->drive != 'C' && path->drive != 'D') FUZZ_CHECK(mapped.isEmpty());
    return 0;
}
