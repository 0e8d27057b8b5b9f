#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace host {

// The arguments of a command line by the platform's rules: blanks and tabs
// part them; quotes group, and inside quotes "" is a quote; 2n backslashes
// before a quote are n backslashes, 2n+1 are n and a literal quote;
// other backslashes are themselves.
QStringList splitArguments(const QString& text);

// The places where the program's name may end, in the order the platform
// tries them: a quoted name alone; else the text up to each blank in turn,
// so that C:\Program Files\Tool.exe is found without quotes. Each pair is
// the name and the rest of the line.
QList<QPair<QString, QString>> programCandidates(const QString& commandLine);

}  // namespace host
