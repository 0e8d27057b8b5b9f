#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace host {

// The arguments of a command line by the platform's rules: blanks and tabs
// part them; quotes group, and inside quotes "" is a quote; 2n backslashes
// before a quote are n backslashes, 2n+1 are n and a literal quote;
// other backslashes are themselves.
QStringList splitArguments(const QString& text);

// Offers `take` the places where the program's name may end, in the order
// the platform tries them, until it takes one: a quoted name alone; else
// the text up to each blank in turn, so that C:\Program Files\Tool.exe is
// found without quotes. Each offer is the name and the rest of the line,
// both views into `commandLine`. Whether one was taken.
bool takeProgramCandidate(QStringView commandLine,
                          const std::function<bool(QStringView name, QStringView rest)>& take);

}  // namespace host
