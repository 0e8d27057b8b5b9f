/*
 * Assigns drive letters to host folders and answers what the host knows of the file systems behind
 * them. The letters are fixed once, when the map is built, from the settings or else from the
 * mount table; a drive known by its device has its folder looked up at each use, so it follows the
 * medium. Copies of a map share one set of cached host facts. In it the mount table is read again
 * on change and carries a generation number, which the label and UUID links compare to know when
 * they are out of date. Volume figures join a statvfs call with the mount and the links, and are
 * then reshaped into 32-bit cluster counts.
 */
#include "Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include "HostSetup.h"
#include "IniFile.h"
#include "SystemFacts.h"

namespace host {

using namespace platform;

namespace {

// The mount table writes blanks, tabs, line breaks and backslashes as \ooo.
QString unescapeMount(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        bool ok = false;
        // `My\040Disk` becomes `My Disk`, 040 being octal for 32. A backslash without three octal
        // digits behind it stays as it is.
        const int code = s[i] == u'\\' && i + 3 < s.size() ? s.mid(i + 1, 3).toInt(&ok, 8) : 0;
        if (ok) {
            out += QChar(code);
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A file that cannot be opened reads as an empty one, and callers treat both alike.
QByteArray readSmallFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isNetworkType(const QString& type) {
    static const QStringList types{"nfs",   "nfs4",     "cifs",         "smb3",        "smbfs",
                                   "ncpfs", "afs",      "9p",           "ceph",        "davfs",
                                   "fuse.sshfs", "fuse.glusterfs", "fuse.rclone", "fuse.s3fs"};
    return types.contains(type);
}

// The kernel's name of a device, such as sda1 for /dev/sda1 and dm-0 for a
// /dev/mapper link; empty for what is not a device.
QString deviceName(const QString& source) {
    if (!source.startsWith(u"/dev/")) return {};
    QFileInfo info(source);
    // The canonical path of a missing file is empty, so a device that is not there keeps the name
    // it was given.
    const QString real = info.exists() ? info.canonicalFilePath() : source;
    return QFileInfo(real).fileName();
}

// For sdb1 there is no block/sdb1/removable; the loop finds the folder block/sdb/sdb1 and reads
// block/sdb/removable instead.
bool removableDevice(const QString& sysDir, const QString& name) {
    const QString block = sysDir + QStringLiteral("/block/");
    QByteArray flag = readSmallFile(block + name + QStringLiteral("/removable"));
    if (flag.isEmpty()) {
        // A partition sits below its disk, which carries the flag.
        for (const QString& disk : QDir(block).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (QFileInfo(block + disk + u'/' + name).isDir()) flag = readSmallFile(block + disk + QStringLiteral("/removable"));
    }
    return flag.trimmed() == "1";
}

// The order decides where several tests fit: a disc mounted under /media is a CD-ROM, not merely
// removable. The flag in sysfs is read last, when the names have not settled it.
UINT typeOf(const Mount& m, const QString& sysDir) {
    if (isNetworkType(m.type)) return DRIVE_REMOTE;
    const QString name = deviceName(m.source);
    if (m.type == u"iso9660" || m.type == u"udf" || name.startsWith(u"sr")) return DRIVE_CDROM;
    if (name.startsWith(u"ram") || name.startsWith(u"zram")) return DRIVE_RAMDISK;
    if (m.point.startsWith(u"/media/") || m.point.startsWith(u"/run/media/") ||
        (!name.isEmpty() && removableDevice(sysDir, name)))
        return DRIVE_REMOVABLE;
    return DRIVE_FIXED;
}

// The host's own file systems, not the kernel's views and not the
// snapshots and images that come and go under /snap and /run.
bool isUserFileSystem(const Mount& m) {
    // Network mounts are spared this test because their source is a share, not a device.
    if (!isNetworkType(m.type)) {
        if (!m.source.startsWith(u"/dev/") || m.source.startsWith(u"/dev/loop")) return false;
    }
    static const QStringList hiddenTrees{"/proc", "/sys", "/dev", "/run", "/snap", "/boot/efi", "/efi"};
    // The added slash keeps a tree from hiding its namesakes: /dev hides /dev/shm but not
    // /devices. Media under /run/media are let through although /run is hidden.
    for (const QString& tree : hiddenTrees)
        if ((m.point == tree || m.point.startsWith(tree + u'/')) && !m.point.startsWith(u"/run/media/")) return false;
    // Single files bound into containers are no drives.
    return QFileInfo(m.point).isDir();
}

// Case and outer blanks do not count; a word not listed gives DRIVE_UNKNOWN rather than a fixed
// drive.
UINT typeByName(const QString& name) {
    static const QMap<QString, UINT> names{{"removable", DRIVE_REMOVABLE}, {"fixed", DRIVE_FIXED},
                                           {"network", DRIVE_REMOTE},      {"cdrom", DRIVE_CDROM},
                                           {"ramdisk", DRIVE_RAMDISK}};
    return names.value(name.trimmed().toLower(), DRIVE_UNKNOWN);
}

// udev writes unsafe characters of a label as \xNN.
QString decodeUdev(const QString& s) {
    // Gathered as bytes and decoded at the end, because one character may take several escapes:
    // \xc3\xa9 is a single é.
    QByteArray out;
    const QByteArray in = s.toUtf8();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '\\' && i + 3 < in.size() && in[i + 1] == 'x') {
            bool ok = false;
            const int v = in.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += static_cast<char>(v);
                i += 3;
                continue;
            }
        }
        out += in[i];
    }
    return QString::fromUtf8(out);
}

// A FAT serial is written 1A2B-3C4D and an NTFS one as 16 digits whose low
// half is what the platform shows; of longer ids the first 32 bits serve.
std::optional<DWORD> serialFromUuid(const QString& uuid) {
    QString digits = uuid;
    digits.remove(u'-');
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{8,}$"));
    if (!hex.match(digits).hasMatch()) return std::nullopt;
    const QString part = digits.size() == 16 ? digits.right(8) : digits.left(8);
    return part.toUInt(nullptr, 16);
}

// The result points into `mounts` and lasts only as long as that list is unchanged; it is null
// when no mount holds the path. `canonical` must have its links resolved, as only text is
// compared.
const Mount* mountHolding(const QList<Mount>& mounts, const QString& canonical) {
    const Mount* best = nullptr;
    for (const Mount& m : mounts) {
        const bool holds = m.point == u"/" || canonical == m.point || canonical.startsWith(m.point + u'/');
        // The longest mount point wins. On a tie the later line does, since a mount made over
        // another at the same point hides the earlier one.
        if (holds && (!best || m.point.size() >= best->point.size())) best = &m;
    }
    return best;
}

QList<Mount> parseMounts(const QByteArray& text) {
    QList<Mount> mounts;
    for (const QByteArray& line : text.split('\n')) {
        // Split before unescaping, or a blank within a mount point would shift the fields behind
        // it. The empty piece after the last line break falls to the size test.
        const QStringList f = QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
        if (f.size() < 3) continue;
        mounts.append({unescapeMount(f[0]), unescapeMount(f[1]), f[2]});
    }
    return mounts;
}

}  // namespace

// Follows links, so the stamp is that of the target.
FileStamp FileStamp::of(const QString& path) {
    FileStamp s;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        s.settled = true;  // a missing file stays missing until it is made
        return s;
    }
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    // FAT keeps times to 2 s; every other file system more finely.
    constexpr std::int64_t coarsest = 2000000000;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.modified = ns(st.st_mtim);
    s.changed = ns(st.st_ctim);
    // The later of both times counts, because a program can set the modification time back but
    // doing so renews the change time. A file changed at 10 s is unsettled at 11.5 s and settled
    // at 12.5 s; one dated in the future stays unsettled until the clock has passed it.
    s.settled = std::max(s.modified, s.changed) < ns(now) - coarsest;
    return s;
}

bool FileStamp::unchanged(const FileStamp& o) const {
    return exists == o.exists && device == o.device && inode == o.inode && size == o.size && modified == o.modified &&
           changed == o.changed;
}

// The descriptor stays open for the object's life, as poll() reports changes relative to it. If it
// cannot be opened, or is not on a proc file system, changes are found by stamp instead.
MountTable::MountTable(const QString& procDir) : path_(procDir + QStringLiteral("/self/mounts")) {
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
    struct statfs fs {};
    constexpr long procMagic = 0x9fa0;
    kernelSignals_ = fd_ >= 0 && ::fstatfs(fd_, &fs) == 0 && fs.f_type == procMagic;
}

MountTable::~MountTable() {
    if (fd_ >= 0) ::close(fd_);
}

void MountTable::read() {
    QByteArray text;
    if (kernelSignals_) {
        // The descriptor stands at the end after the last read, so it must be wound back.
        if (::lseek(fd_, 0, SEEK_SET) == 0) text = readToEnd(fd_);
    } else {
        // The stamp before the text: a change while reading shows next time.
        stamp_ = FileStamp::of(path_);
        text = readSmallFile(path_);
    }
    ++reads_;
    // The generation moves only when the text differs, so a table rewritten with the same content
    // does not make others drop what they derived from it. The first load counts even when the
    // text is empty.
    if (!loaded_ || text != text_) {
        text_ = text;
        mounts_ = parseMounts(text_);
        ++generation_;
    }
    loaded_ = true;
}

// The reference stays, but a later call may replace the list behind it; copy what must outlast
// another call, including one made through generation() or a link lookup.
const QList<Mount>& MountTable::mounts() {
    bool stale = !loaded_;
    if (!stale && kernelSignals_) {
        // The zero timeout asks without waiting.
        pollfd p{fd_, POLLPRI, 0};
        stale = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR));
    } else if (!stale) {
        stale = !FileStamp::of(path_).sameAs(stamp_);
    }
    if (stale) read();
    return mounts_;
}

// Checks the table first, so the number belongs to its present state.
std::uint64_t MountTable::generation() {
    mounts();
    return generation_;
}

// `device` is the kernel's bare name, such as sdb1. A link DATA to ../../sdb1 is held as sdb1 to
// DATA.
QString DiskLinks::nameOf(const QString& device) {
    const std::uint64_t generation = mounts_.generation();
    // Stamped before the listing, so that a link added meanwhile shows at the next call. While the
    // folder has only just changed, its stamp is unsettled and each call lists it anew.
    const FileStamp now = FileStamp::of(folder_);
    if (!loaded_ || generation != generation_ || !now.sameAs(stamp_)) {
        names_.clear();
        // The System filter below is needed, as QDir otherwise leaves out links that lead to
        // device files.
        const QDir dir(folder_);
        // Sorted by name, so the first link to a device wins, as before.
        for (const QFileInfo& link : dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (link.isSymLink()) {
                const QString target = QFileInfo(link.symLinkTarget()).fileName();
                if (!names_.contains(target)) names_.insert(target, link.fileName());
            }
        stamp_ = now;
        generation_ = generation;
        loaded_ = true;
        ++reads_;
    }
    return names_.value(device);
}

DriveMap DriveMap::build(const QString& driveC, const IniFile& settings, const HostSetup& setup) {
    DriveMap map;
    // Made first, because the mount table in it supplies the letters when the settings have none.
    map.disks_ = std::make_shared<HostDisks>(setup.procDir, setup.devDiskDir);
    map.sysDir_ = setup.sysDir;
    map.drives_.insert('C', {'C', DRIVE_FIXED, driveC, {}});
    // The lowest free letter from D on, or 0 when all are taken, at which the loops below stop.
    auto nextLetter = [&map]() -> char {
        for (char l = 'D'; l <= 'Z'; ++l)
            if (!map.drives_.contains(l)) return l;
        return 0;
    };

    const QString section = QStringLiteral("Drives");
    // The section replaces detection altogether: even an empty one leaves just C.
    if (settings.hasSection(section)) {
        for (const QString& key : settings.keys(section)) {
            const QString k = key.trimmed().toUpper();
            if (k.size() != 1 || k[0] < u'A' || k[0] > u'Z' || k[0] == u'C') continue;
            // "folder;type": the last ';' parts them, so a folder may hold one.
            const QString value = settings.value(section, key);
            // `/mnt/a;b;cdrom` gives the folder /mnt/a;b as a CD-ROM; with no ';' at all the drive
            // is fixed.
            const qsizetype cut = value.lastIndexOf(u';');
            QString folder = (cut < 0 ? value : value.left(cut)).trimmed();
            const UINT type = cut < 0 ? DRIVE_FIXED : typeByName(value.mid(cut + 1));
            if (folder.isEmpty()) continue;
            // Counted from the folder that contains drive_c: with /p/drive_c, `data` means
            // /p/data.
            if (QFileInfo(folder).isRelative()) folder = QFileInfo(driveC).dir().filePath(folder);
            map.drives_.insert(k[0].toLatin1(), {k[0].toLatin1(), type, QDir::cleanPath(folder), {}});
        }
    } else {
        const QList<Mount> mounts = map.disks_->mounts.mounts();
        const Mount* rootMount = mountHolding(mounts, QStringLiteral("/"));
        // The host's root is always a drive, so every host path has a name.
        map.drives_.insert('D', {'D', rootMount ? typeOf(*rootMount, setup.sysDir) : DRIVE_FIXED,
                                 QStringLiteral("/"), {}});
        // One letter for each source: a device mounted at several places is taken at the first
        // that qualifies, and the root's device is not offered again.
        QSet<QString> seen;
        if (rootMount) seen << rootMount->source;
        for (const Mount& m : mounts) {
            if (m.point == u"/" || seen.contains(m.source) || !isUserFileSystem(m)) continue;
            seen << m.source;
            const char l = nextLetter();
            if (!l) break;
            // The device is stored and the folder left empty, so that root() finds the mount point
            // of the moment.
            map.drives_.insert(l, {l, typeOf(m, setup.sysDir), {}, m.source});
        }
        // Optical drives without a disc still have a letter.
        const QString block = setup.sysDir + QStringLiteral("/block");
        for (const QString& name : QDir(block).entryList({QStringLiteral("sr*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString device = QStringLiteral("/dev/") + name;
            // A drive whose disc is mounted got its letter in the loop above.
            if (seen.contains(device)) continue;
            const char l = nextLetter();
            if (!l) break;
            map.drives_.insert(l, {l, DRIVE_CDROM, {}, device});
        }
    }
    return map;
}

// A letter outside Latin-1 becomes 0, which is no key, and so gives null.
const Drive* DriveMap::find(QChar letter) const {
    auto it = drives_.constFind(letter.toUpper().toLatin1());
    return it == drives_.constEnd() ? nullptr : &*it;
}

QString DriveMap::root(const Drive& drive) const {
    QString folder = drive.folder;
    if (folder.isEmpty()) {
        for (const Mount& m : disks_->mounts.mounts())
            if (m.source == drive.device) {
                folder = m.point;
                break;
            }
    }
    // Checked at each call, so a folder from the settings that has vanished also counts as a drive
    // without a medium.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

std::optional<std::pair<char, QString>> DriveMap::locate(const QString& hostPath) const {
    // Links are resolved where the path exists, to compare with the canonical roots below. A path
    // yet to be made is only tidied as text.
    const QString path = QFileInfo(hostPath).exists() ? QFileInfo(hostPath).canonicalFilePath()
                                                      : QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    std::optional<std::pair<char, QString>> best;
    qsizetype bestLength = -1;
    for (const Drive& d : drives_) {
        const QString r = root(d);
        if (r.isEmpty()) continue;
        const QString base = QFileInfo(r).canonicalFilePath();
        // With D at / and C at /p/drive_c, /p/drive_c/A fits both and goes to C as `A`. Of two
        // drives with the same root the lower letter stays, as the map runs in letter order.
        if (base.size() <= bestLength) continue;
        if (base == u"/" || path == base || path.startsWith(base + u'/')) {
            QString below = path.mid(base.size());
            while (below.startsWith(u'/')) below.remove(0, 1);
            best = std::make_pair(d.letter, below);
            bestLength = base.size();
        }
    }
    return best;
}

UINT DriveMap::typeOfFolder(const QString& hostPath) const {
    if (!QFileInfo(hostPath).isDir()) return DRIVE_NO_ROOT_DIR;
    // The drive is asked before the mount, so a type given in the settings overrides what the file
    // system suggests.
    if (const auto place = locate(hostPath)) return drives_.value(place->first).type;
    const Mount* m = mountHolding(disks_->mounts.mounts(), QFileInfo(hostPath).canonicalFilePath());
    return m ? typeOf(*m, sysDir_) : DRIVE_FIXED;
}

// Fails only when the folder is empty or statvfs does. Without a mount or a device the sizes still
// stand, while the label stays empty and the serial is the one made from the file system's id.
std::optional<VolumeFacts> volumeFacts(const QString& folder, HostDisks& disks) {
    struct statvfs fs {};
    if (folder.isEmpty() || ::statvfs(QFile::encodeName(folder).constData(), &fs) != 0) return std::nullopt;
    VolumeFacts facts;
    facts.blockSize = fs.f_frsize;
    facts.totalBytes = static_cast<std::uint64_t>(fs.f_blocks) * fs.f_frsize;
    // f_bavail leaves out the blocks reserved for the superuser, which f_bfree would count.
    facts.freeBytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    facts.maxComponentLength = static_cast<DWORD>(fs.f_namemax);
    const std::uint64_t fsid = fs.f_fsid;
    // Folds both halves into 32 bits: 0x1234567800000001 gives 0x12345679. A serial found through
    // the UUID replaces it below.
    facts.serial = static_cast<DWORD>(fsid ^ (fsid >> 32));

    // A copy: the links below may read the table again.
    const Mount* holding = mountHolding(disks.mounts.mounts(), QFileInfo(folder).canonicalFilePath());
    if (const std::optional<Mount> m = holding ? std::optional(*holding) : std::nullopt) {
        facts.fileSystem = m->type.toUpper();
        const QString device = deviceName(m->source);
        if (!device.isEmpty()) {
            facts.label = decodeUdev(disks.labels.nameOf(device));
            if (auto serial = serialFromUuid(disks.uuids.nameOf(device)))
                facts.serial = *serial;
        }
    }
    return facts;
}

// A block of 4096 gives 8 sectors of 512 bytes; one of 1000 is not made of 512s and becomes a
// single sector of 1000. An unknown block size of 0 counts as 512, which also keeps the divisions
// from failing.
DiskClusters clustersOf(const VolumeFacts& facts) {
    // The file system's own block is the cluster, so that the products are
    // its byte counts to the byte; 512-byte sectors where it is made of them.
    const std::uint64_t block = facts.blockSize ? facts.blockSize : 512;
    const std::uint64_t bytesPerSector = block % 512 == 0 ? 512 : block;
    // With 4096-byte blocks, 32 TiB would be 2^33 clusters. Doubling to 16 sectors leaves 2^32,
    // still one too many, and 32 sectors give 2^31, which fits.
    std::uint64_t sectorsPerCluster = block / bytesPerSector;
    // Larger clusters only where the count would not fit 32 bits.
    while (facts.totalBytes / (sectorsPerCluster * bytesPerSector) > 0xFFFFFFFFull) sectorsPerCluster *= 2;
    const std::uint64_t cluster = sectorsPerCluster * bytesPerSector;
    DiskClusters out;
    out.sectorsPerCluster = static_cast<DWORD>(sectorsPerCluster);
    out.bytesPerSector = static_cast<DWORD>(bytesPerSector);
    // Both counts round down, so a last part smaller than a cluster is not reported.
    out.totalClusters = static_cast<DWORD>(facts.totalBytes / cluster);
    out.freeClusters = static_cast<DWORD>(facts.freeBytes / cluster);
    return out;
}

}  // namespace host
