/*
 * Cuts command-line text in two independent ways without touching the file system. One turns the
 * whole text into arguments, undoing quotes and backslashes; the other leaves the text as it
 * stands and lets a callback judge where the program's name ends.
 */
#include "CommandLine.h"

namespace host {

namespace {
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
}  // namespace

QStringList splitArguments(const QString& text) {
    QStringList args;
    QString current;
    // Kept apart from `current`, so that "" gives an empty argument while a run of blanks gives
    // none.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (isBlank(c) && !quoted) {
            if (inArgument) args << current;
            current.clear();
            inArgument = false;
            ++i;
            continue;
        }
        inArgument = true;
        if (c == u'\\') {
            qsizetype n = 0;
            while (i < text.size() && text[i] == u'\\') {
                ++n;
                ++i;
            }
            if (i < text.size() && text[i] == u'"') {
                // Three backslashes and a quote add one backslash and a literal quote. After an
                // even count `i` stays on the quote, which the next round takes as a delimiter.
                current += QString(n / 2, u'\\');
                if (n % 2) {
                    current += u'"';
                    ++i;
                }
            } else {
                current += QString(n, u'\\');
            }
            continue;
        }
        if (c == u'"') {
            if (quoted && i + 1 < text.size() && text[i + 1] == u'"') {
                current += u'"';
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    if (inArgument) args << current;
    return args;
}

bool takeProgramCandidate(QStringView commandLine,
                          const std::function<bool(QStringView name, QStringView rest)>& take) {
    qsizetype start = 0;
    while (start < commandLine.size() && isBlank(commandLine[start])) ++start;
    const QStringView line = commandLine.mid(start);
    if (line.startsWith(u'"')) {
        const qsizetype close = line.indexOf(u'"', 1);
        if (close < 0) return take(line.mid(1), QStringView());
        return take(line.mid(1, close - 1), line.mid(close + 1));
    }
    // For `a b  c` the offers are `a`, `a b` and `a b  c`: a run of blanks ends a name once, and
    // so does the end of the line.
    for (qsizetype i = 1; i <= line.size(); ++i)
        if ((i == line.size() || isBlank(line[i])) && !isBlank(line[i - 1]))
            if (take(line.left(i), line.mid(i))) return true;
    return false;
}

}  // namespace host
