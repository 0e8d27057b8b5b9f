/*
 * Asks the platform for hardware, folder, drive and version facts and turns the raw answers into
 * text or numbers for a report. Names and paths arrive in blank-filled buffers that cutText trims,
 * and the three folder queries share directoryText, which retries with a larger buffer. A failed
 * query mostly shows as zero, an empty string or a fixed placeholder, so a caller can print what
 * it gets. No results are kept, so calls can come in any order, but FastDiskSpace changes the
 * current drive while it runs.
 */
#include "System.h"

#include "DriveList.h"
#include "Grouping.h"
#include "app/App.h"
#include "platform/Platform.h"

using namespace platform;

namespace {

constexpr DWORD TextBuffer = 50;

std::string trimTrailingBlanks(std::string s) {
    const auto end = s.find_last_not_of(' ');
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

QString withBackslash(QString s) {
    if (!s.endsWith(QLatin1Char('\\'))) s += QLatin1Char('\\');
    return s;
}

std::int64_t bytes(DWORD sectorsPerCluster, DWORD bytesPerSector, DWORD clusters) {
    // The cast comes first so that the product is formed in 64 bits: 8 sectors of 512 bytes times
    // 2,000,000 clusters is 8,192,000,000, more than a DWORD holds.
    return static_cast<std::int64_t>(sectorsPerCluster) * bytesPerSector * clusters;
}

// Nearest whole number of KB, an exact half going to the even neighbour.
std::int64_t kilobytes(std::uint64_t byteCount) {
    std::uint64_t kb = byteCount / 1024;
    const std::uint64_t rest = byteCount % 1024;
    // 1,536 bytes give 1 with rest 512, and 1 is odd, so the result is 2; 2,560 bytes give 2 with
    // rest 512 and stay at 2.
    if (rest > 512 || (rest == 512 && kb % 2 == 1)) ++kb;
    return static_cast<std::int64_t>(kb);
}

}  // namespace

std::string System::TrimAtNull(const std::string& text) {
    const auto nul = text.find('\0');
    return nul == std::string::npos ? text : text.substr(0, nul);
}

void System::DriveInfo(const QString& strRoot, std::int64_t& lngTotalSpace, std::int64_t& lngFreeSpace) {
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!platform_.GetDiskFreeSpaceA(toPlatform(strRoot), sectorsPerCluster, bytesPerSector, freeClusters,
                                     totalClusters)) {
        // The report takes a total of 0 as no disk loaded, so the outputs must be set on failure
        // too.
        lngTotalSpace = 0;
        lngFreeSpace = 0;
        return;
    }
    lngTotalSpace = bytes(sectorsPerCluster, bytesPerSector, totalClusters);
    lngFreeSpace = bytes(sectorsPerCluster, bytesPerSector, freeClusters);
}

void System::Drives(std::int16_t& intRemovable, std::int16_t& intNotRemovable, std::int16_t& intCD,
                    std::int16_t& intRAM, std::int16_t& intNetwork) {
    for (const QString& root : system_info::readDriveRoots(platform_)) {
        // The tests below compare with DriveType's exact texts, so a text changed there must
        // change here too, or its drives go uncounted. A root of another type gives an empty text
        // and adds to no counter.
        const QString type = DriveType(root);
        if (type == QLatin1String("Removable drive"))
            ++intRemovable;
        else if (type == QLatin1String("Fixed drive"))
            ++intNotRemovable;
        else if (type == QLatin1String("Network drive"))
            ++intNetwork;
        else if (type == QLatin1String("CD-ROM drive"))
            ++intCD;
        else if (type == QLatin1String("RAM-disk"))
            ++intRAM;
    }
}

QString System::DriveType(const QString& strRoot) {
    switch (platform_.GetDriveTypeA(toPlatform(strRoot))) {
    case DRIVE_REMOVABLE: return QStringLiteral("Removable drive");
    case DRIVE_FIXED: return QStringLiteral("Fixed drive");
    case DRIVE_REMOTE: return QStringLiteral("Network drive");
    case DRIVE_CDROM: return QStringLiteral("CD-ROM drive");
    case DRIVE_RAMDISK: return QStringLiteral("RAM-disk");
    default: return {};
    }
}

QString System::PutPoints(std::int64_t lngNumber) {
    return system_info::groupInThrees(lngNumber, QStringLiteral("."));
}

std::int64_t System::FastDiskSpace(const QString& strRoot) {
    std::string remembered;
    bool haveRemembered = false;
    // Both calls are needed, because ChDir does not switch the current drive: for C:\Work, ChDrive
    // gets C: and ChDir the whole path.
    auto putBack = [&] {
        platform_.ChDrive(remembered.substr(0, 2));
        platform_.ChDir(remembered);
    };
    try {
        remembered = platform_.CurDir("");
        haveRemembered = true;
        platform_.ChDrive(toPlatform(strRoot.left(1)));
        const std::int64_t result = platform_.DISKSPACEFREE();
        putBack();
        return result;
    } catch (const RuntimeError&) {
        // Without a remembered directory there is nothing to put back; a
        // failure to put it back leaves the 0 as the answer.
        if (haveRemembered) {
            try {
                putBack();
            } catch (const RuntimeError&) {
            }
        }
        return 0;
    }
}

void System::FreeMemory(std::uint8_t& btePercentUsed, std::int64_t& lngTotalRam, std::int64_t& lngFreeRam) {
    MEMORYSTATUS status{};
    status.dwLength = 32;
    platform_.GlobalMemoryStatus(status);
    // dwMemoryLoad is a percentage from 0 to 100, so one byte is enough for it.
    btePercentUsed = static_cast<std::uint8_t>(status.dwMemoryLoad);
    lngTotalRam = kilobytes(status.dwTotalPhys);
    lngFreeRam = kilobytes(status.dwAvailPhys);
}

std::uint8_t System::FunctionKeys() { return static_cast<std::uint8_t>(platform_.GetKeyboardType(2)); }

QString System::KeyboardType() {
    switch (platform_.GetKeyboardType(0)) {
    case 1: return QStringLiteral("IBM PC/XT or compatible (83 key)");
    case 2: return QStringLiteral("Olivetti \"ico\" (102 key)");
    case 3: return QStringLiteral("IBM PC/AT or compatible (84 key)");
    case 4: return QStringLiteral("IBM enhanced (101 or 102 key)");
    case 5: return QStringLiteral("Nokia 1050 or compatible");
    case 6: return QStringLiteral("Nokia 9140 or compatible");
    case 7: return QStringLiteral("Japanese");
    default: return {};
    }
}

void System::SystemInfo(QString& strProcessor, std::int32_t& lngNumOfProcessors, std::uint64_t& lngActiveProcessor) {
    SYSTEM_INFO info{};
    platform_.GetSystemInfo(info);
    lngActiveProcessor = info.dwActiveProcessorMask;
    lngNumOfProcessors = static_cast<std::int32_t>(info.dwNumberOfProcessors);
    switch (info.dwProcessorType) {
    case 386: strProcessor = QStringLiteral("80386"); break;
    case 486: strProcessor = QStringLiteral("80486"); break;
    case 586: strProcessor = QStringLiteral("Intel Pentium"); break;
    default: break;
    }
}

QString System::cutText(const std::string& buffer) {
    // A buffer of PC, a NUL and 47 blanks loses the blanks, then the NUL, and leaves PC. Blanks in
    // front of the NUL stay, since the trim stops at the NUL.
    return fromPlatform(TrimAtNull(trimTrailingBlanks(buffer)));
}

QString System::directoryText(const std::function<DWORD(std::string&, DWORD)>& call) {
    std::string buffer(TextBuffer, ' ');
    DWORD result = call(buffer, TextBuffer);
    if (result == 0) return {};
    if (result > TextBuffer) {
        // The path does not fit the usual buffer: ask once more with room
        // for it, rather than show a path of blanks.
        buffer.assign(result, ' ');
        const DWORD size = result;
        result = call(buffer, size);
        // On success the count leaves out the closing NUL, so it must be below the size offered. A
        // 60-character path first returns 61, then 60 with a buffer of 61; a count of 61 or more
        // would mean that it still did not fit.
        if (result == 0 || result >= size) return {};
    }
    // Failed calls have returned by now; withBackslash would turn their empty text into a lone
    // backslash.
    return withBackslash(cutText(buffer));
}

QString System::TempDir() {
    return directoryText([this](std::string& b, DWORD n) { return platform_.GetTempPathA(n, b); });
}

QString System::SystemDir() {
    return directoryText([this](std::string& b, DWORD n) { return platform_.GetSystemDirectoryA(b, n); });
}

QString System::WinDir() {
    return directoryText([this](std::string& b, DWORD n) { return platform_.GetWindowsDirectoryA(b, n); });
}

QString System::ComputerName() {
    std::string buffer(TextBuffer, ' ');
    // The call reads the available room from size and writes a length back, so it needs a
    // variable. The length goes unused, as cutText finds the end itself.
    DWORD size = TextBuffer;
    if (platform_.GetComputerNameA(buffer, size) <= 0) return {};
    return cutText(buffer);
}

QString System::UserName() {
    std::string buffer(TextBuffer, ' ');
    DWORD size = TextBuffer;
    if (platform_.GetUserNameA(buffer, size) <= 0) return {};
    return cutText(buffer);
}

QString System::SerialNumber(const QString& strRoot) {
    DWORD serial = 0, maximumComponentLength = 0, fileSystemFlags = 0;
    if (!platform_.GetVolumeInformationA(toPlatform(strRoot), nullptr, 0, &serial, &maximumComponentLength,
                                         &fileSystemFlags, nullptr, 0))
        return QStringLiteral("0000-0000");
    // Padding to eight digits keeps the split in the middle: serial 0x1A2B3C becomes 001A2B3C and
    // then 001A-2B3C.
    const QString hex = QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper();
    return hex.left(4) + QLatin1Char('-') + hex.mid(4);
}

QString System::VolumeLabel(const QString& strRoot) {
    try {
        // Three outcomes stay distinct: the label, NoName for an empty one, and an empty string
        // when the lookup raises an error.
        const QString label = fromPlatform(TrimAtNull(platform_.Dir(toPlatform(strRoot), vbVolume)));
        return label.isEmpty() ? QStringLiteral("NoName") : label;
    } catch (const RuntimeError&) {
        return {};
    }
}

void System::WinVer(std::int16_t& intMajor, std::int16_t& intMinor, QString& strPlatform) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = 148;
    if (!platform_.GetVersionExA(info)) {
        intMajor = 0;
        intMinor = 0;
        strPlatform.clear();
        return;
    }
    intMajor = static_cast<std::int16_t>(info.dwMajorVersion);
    intMinor = static_cast<std::int16_t>(info.dwMinorVersion);
    switch (info.dwPlatformId) {
    // Only code 0 puts the version into the text: 3 and 10 give Windows 3.10.
    case 0: strPlatform = QStringLiteral("Windows %1.%2").arg(intMajor).arg(intMinor); break;
    case 1: strPlatform = QStringLiteral("Windows 95"); break;
    case 2: strPlatform = QStringLiteral("Windows NT"); break;
    default: break;
    }
}
