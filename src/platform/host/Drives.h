#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <memory>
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

// What stat() tells of a file, to see whether it changed since it was read.
// A time stamp counts only once it is older than the coarsest clock a file
// system keeps, so that a change in the same tick is not missed.
struct FileStamp {
    static FileStamp of(const QString& path);
    // Unchanged and both old enough for that to be sure.
    bool sameAs(const FileStamp& other) const { return settled && other.settled && unchanged(other); }
    // The same figures, whatever their age.
    bool unchanged(const FileStamp& other) const;

    bool exists = false;
    bool settled = false;  // old enough to be trusted when unchanged
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;  // ns
};

// The host's mount table, <proc>/self/mounts, read again only when it
// changed. The kernel marks each change for poll() on a descriptor kept
// open; a plain file (a test's fixture) is read again when its stamp changed.
class MountTable {
public:
    explicit MountTable(const QString& procDir);
    ~MountTable();
    MountTable(const MountTable&) = delete;
    MountTable& operator=(const MountTable&) = delete;

    const QList<Mount>& mounts();
    // Grows with each change of the table's text, for what is derived from it.
    std::uint64_t generation();
    // How often the table was read; for tests.
    int reads() const { return reads_; }

private:
    void read();

    QString path_;
    int fd_ = -1;
    bool kernelSignals_ = false;
    bool loaded_ = false;
    FileStamp stamp_;
    QByteArray text_;
    QList<Mount> mounts_;
    std::uint64_t generation_ = 0;
    int reads_ = 0;
};

// The links of a /dev/disk/by-* folder, by the device they point to, read
// again when the mount table or the folder changed.
class DiskLinks {
public:
    DiskLinks(const QString& folder, MountTable& mounts) : folder_(folder), mounts_(mounts) {}
    // The name of the first link to the device, such as a label; empty when none.
    QString nameOf(const QString& device);
    int reads() const { return reads_; }

private:
    QString folder_;
    MountTable& mounts_;
    bool loaded_ = false;
    FileStamp stamp_;
    std::uint64_t generation_ = 0;
    QHash<QString, QString> names_;
    int reads_ = 0;
};

// What the host tells of its file systems, kept between calls.
struct HostDisks {
    HostDisks(const QString& procDir, const QString& devDiskDir)
        : mounts(procDir), labels(devDiskDir + QStringLiteral("/by-label"), mounts),
          uuids(devDiskDir + QStringLiteral("/by-uuid"), mounts) {}
    MountTable mounts;
    DiskLinks labels;
    DiskLinks uuids;
};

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

    // The type of a host folder named by its host path: that of the drive
    // holding it, else that of its file system; 1 when it is no folder.
    platform::UINT typeOfFolder(const QString& hostPath) const;
    HostDisks& disks() const { return *disks_; }

private:
    std::shared_ptr<HostDisks> disks_;
    QString sysDir_;
    QMap<char, Drive> drives_;
};

// What GetVolumeInformationA and GetDiskFreeSpaceA tell about the file
// system that holds a folder.
struct VolumeFacts {
    QString label;
    platform::DWORD serial = 0;
    platform::DWORD maxComponentLength = 255;
    QString fileSystem;
    std::uint64_t blockSize = 0;  // the file system's fundamental block
    std::uint64_t totalBytes = 0;
    std::uint64_t freeBytes = 0;  // what the user may still write
};

std::optional<VolumeFacts> volumeFacts(const QString& folder, HostDisks& disks);

// The file system's figures as GetDiskFreeSpaceA gives them.
struct DiskClusters {
    platform::DWORD sectorsPerCluster = 0;
    platform::DWORD bytesPerSector = 0;
    platform::DWORD freeClusters = 0;
    platform::DWORD totalClusters = 0;
};
DiskClusters clustersOf(const VolumeFacts& facts);

}  // namespace host
