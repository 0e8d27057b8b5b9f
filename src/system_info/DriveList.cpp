/*
 * Turns the platform's NUL-separated drive list into strings by cutting it at fixed steps of four
 * characters.
 */
#include "DriveList.h"

#include "app/App.h"
#include "platform/Platform.h"

namespace system_info {

QStringList readDriveRoots(platform::Platform& platform) {
    platform::DWORD length = 10;
    std::string buffer;
    platform::DWORD result = 0;
    for (;;) {
        buffer.assign(length, ' ');
        result = platform.GetLogicalDriveStringsA(length, buffer);
        if (result <= length) break;
        length = result;
    }
    // Each root is three characters and its NUL.
    QStringList roots;
    // A result of 8 gives the roots at 0 and 4; a result of 0 gives none.
    for (platform::DWORD at = 0; at + 4 <= result; at += 4) roots << fromPlatform(buffer.substr(at, 3));
    return roots;
}

}  // namespace system_info
