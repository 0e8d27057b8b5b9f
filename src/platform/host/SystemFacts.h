#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "platform/Platform.h"

namespace host {

// The platform's records filled from the host: memory from its /proc, the
// processors from the kernel's answers for this process.
void fillMemoryStatus(const QString& procDir, platform::MEMORYSTATUS& status);
void fillSystemInfo(platform::SYSTEM_INFO& info);

// What is left of an open file, read to its end; /proc's files tell no size.
QByteArray readToEnd(int fd);

// The host name in the platform's form: the first label, upper case, at
// most 15 characters.
QString computerName(const QString& hostName);
QString userName();

// The user's account entry; none when the account has no entry.
struct Account {
    QString name;
    QString home;
};
std::optional<Account> account();

}  // namespace host
