#pragma once

#include <QStringList>

#include "FakePlatform.h"

// The machine of the worked example: a floppy drive and a CD-ROM drive,
// both empty, beside the fake's fixed drive C.
inline void makeExampleMachine(FakePlatform& fake) {
    FakeDrive a;
    a.type = platform::DRIVE_REMOVABLE;
    a.ready = false;
    fake.drives['A'] = a;
    FakeDrive d;
    d.type = platform::DRIVE_CDROM;
    d.ready = false;
    fake.drives['D'] = d;
}

inline QString crlfLines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }
