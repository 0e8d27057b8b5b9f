#pragma once

#include <QStringList>

namespace platform {
class Platform;
}

namespace system_info {

// The drive roots of the platform's drive list, in list order ("A:\", "C:\"):
// asked first with a buffer of 10 characters, then again with the length
// the platform asks for until the list fits. A failed list gives no root.
QStringList readDriveRoots(platform::Platform& platform);

}  // namespace system_info
