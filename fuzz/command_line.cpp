// The command-line splitter: quoting each argument it found by the same rules
// and splitting again gives the same arguments; the program names it offers
// grow with each offer, and an unquoted name and its rest make up the line.
#include <cstddef>
#include <cstdint>

#include "platform/host/CommandLine.h"

#include "Check.h"

namespace {

// One argument in quotes: a quote becomes \", and backslashes before a quote
// or before the closing quote are doubled.
QString quoted(const QString& argument) {
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') out += QString(2 * backslashes + 1, u'\\');
        else out += QString(backslashes, u'\\');
        backslashes = 0;
        out += c;
    }
    out += QString(2 * backslashes, u'\\');
    out += u'"';
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList arguments = host::splitArguments(line);
    QStringList parts;
    for (const QString& a : arguments) parts << quoted(a);
    FUZZ_CHECK(host::splitArguments(parts.join(u' ')) == arguments);

    QStringView rest = line;
    while (!rest.isEmpty() && (rest.front() == u' ' || rest.front() == u'\t')) rest = rest.mid(1);
    const bool quotedName = rest.startsWith(u'"');
    qsizetype last = -1;
    host::takeProgramCandidate(line, [&](QStringView name, QStringView after) {
        FUZZ_CHECK(name.size() > last);
        last = name.size();
        if (!quotedName) FUZZ_CHECK(name.size() + after.size() == rest.size() && rest.startsWith(name) && rest.endsWith(after));
        return false;
    });
    return 0;
}
