#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

#include "platform/Platform.h"

namespace host {

class IniFile;
struct HostSetup;

struct Mount {
    QString source;  // a device such as /dev/sdb1, or a share such as server:/export
    QString point;
    QString type;
};

// The host's mount table, as <proc>/self/mounts lists it.
QList<Mount> readMounts(const QString& procDir);

struct Drive {
    char letter = 0;  // upper case
    platform::UINT type = platform::DRIVE_FIXED;
    QString folder;   // the host folder of the root; empty: wherever `device` is mounted now
    QString device;   // for media that come and go
};

// The drive letters and the host folders behind them. C: is always the
// prefix's drive_c. The other letters come from the settings' [Drives]
// section when it has one (letter = host folder;type, a relative folder
// taken from the prefix), else from the host's file systems.
class DriveMap {
public:
    static DriveMap build(const QString& driveC, const IniFile& settings, const HostSetup& setup);

    QList<Drive> drives() const { return drives_.values(); }
    const Drive* find(QChar letter) const;
    // The host folder of the drive's root; empty when no medium is in it.
    QString root(const Drive& drive) const;
    // The drive and the path below its root that hold a host path, the
    // drive with the longest root winning.
    std::optional<std::pair<char, QString>> locate(const QString& hostPath) const;

private:
    QString procDir_;
    QMap<char, Drive> drives_;
};

// What GetVolumeInformationA and GetDiskFreeSpaceA tell about the file
// system that holds a folder.
struct VolumeFacts {
    QString label;
    platform::DWORD serial = 0;
    platform::DWORD maxComponentLength = 255;
    QString fileSystem;
    std::uint64_t totalBytes = 0;
    std::uint64_t freeBytes = 0;  // what the user may still write
};

std::optional<VolumeFacts> volumeFacts(const QString& folder, const HostSetup& setup);

}  // namespace host
