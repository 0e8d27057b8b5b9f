#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "platform/Platform.h"

namespace host {

struct RegValue {
    platform::DWORD type = platform::REG_NONE;
    QByteArray data;  // the value's bytes as the platform stores them, a text's NUL included
};

// A registry read from a file in the platform's export format (REGEDIT4).
// Key paths start with the root's name, such as
// "HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft"; keys and value names compare
// without case, and a key's parents exist with it.
class RegistryFile {
public:
    // A text without the "REGEDIT4" header gives an empty registry, as the
    // registry editor refuses such a file. Lines it cannot read are skipped.
    static RegistryFile parse(const QByteArray& text);

    bool hasKey(const QString& path) const;
    // Null when the key or the value does not exist. The default value is
    // the one with the empty name.
    const RegValue* value(const QString& path, const QString& name) const;

private:
    static QString fold(const QString& path);
    void addKey(const QString& folded);
    void removeKey(const QString& folded);

    QHash<QString, QHash<QString, RegValue>> keys_;
};

}  // namespace host
