#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Platform;
}

// The questions the system information report asks of the running system.
// It keeps nothing: every member asks the platform afresh. Byte counts,
// memory figures and the processor mask are 64-bit so today's figures come
// out true.
class System {
public:
    explicit System(platform::Platform& platform) : platform_(platform) {}

    // Total and free bytes of the drive; 0 and 0 when it cannot be queried.
    void DriveInfo(const QString& strRoot, std::int64_t& lngTotalSpace, std::int64_t& lngFreeSpace);
    // Adds the number of roots of each type to its counter; never resets them.
    void Drives(std::int16_t& intRemovable, std::int16_t& intNotRemovable, std::int16_t& intCD,
                std::int16_t& intRAM, std::int16_t& intNetwork);
    QString DriveType(const QString& strRoot);
    // Digits grouped in threes by ".", whatever the locale.
    QString PutPoints(std::int64_t lngNumber);
    // Free bytes of the drive through the setup toolkit; leaves the current
    // drive and directory as it found them. 0 on any error.
    std::int64_t FastDiskSpace(const QString& strRoot);
    void FreeMemory(std::uint8_t& btePercentUsed, std::int64_t& lngTotalRam, std::int64_t& lngFreeRam);
    std::uint8_t FunctionKeys();
    QString KeyboardType();
    // strProcessor is left as passed for a processor type without a name.
    void SystemInfo(QString& strProcessor, std::int32_t& lngNumOfProcessors, std::uint64_t& lngActiveProcessor);
    QString TempDir();
    QString SystemDir();
    QString ComputerName();
    QString UserName();
    QString SerialNumber(const QString& strRoot);
    QString VolumeLabel(const QString& strRoot);
    QString WinDir();
    // strPlatform is left as passed for a platform code without a name.
    void WinVer(std::int16_t& intMajor, std::int16_t& intMinor, QString& strPlatform);

private:
    static std::string TrimAtNull(const std::string& text);
    // Trailing blanks off the buffer, then cut at its first NUL.
    static QString cutText(const std::string& buffer);
    QString directoryText(const std::function<std::uint32_t(std::string&, std::uint32_t)>& call);

    platform::Platform& platform_;
};
