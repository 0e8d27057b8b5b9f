#pragma once

#include <QString>

#include "platform/Platform.h"

namespace host {

// The platform's records filled from the host's /proc.
void fillMemoryStatus(const QString& procDir, platform::MEMORYSTATUS& status);
void fillSystemInfo(const QString& procDir, platform::SYSTEM_INFO& info);

// SM_CLEANBOOT: 1 when the kernel command line asked for the single-user
// or rescue mode, the host's safe mode; else 0.
std::int32_t cleanBoot(const QString& procDir);

// The host name in the platform's form: the first label, upper case, at
// most 15 characters.
QString computerName(const QString& hostName);
QString userName();

}  // namespace host
