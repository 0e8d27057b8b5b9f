#include "modShortCuts.h"

#include <string>

#include "app/App.h"
#include "platform/Platform.h"

namespace modShortCuts {

QString ProperCase(QString& text) {
    text = text.toLower();
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar before = i == 0 ? QChar() : text[i - 1];
        const bool capital = i == 0 || before == QLatin1Char(' ') || before == QLatin1Char('\\');
        result += capital ? text[i].toUpper() : text[i].toLower();
    }
    return result;
}

QString AfterBackslash(const QString& text) {
    // The scan stops one past the first backslash, or at the last character.
    const qsizetype n = text.size();
    if (n == 0) return {};
    qsizetype i = 1;
    QChar last;
    while (last != QLatin1Char('\\') && i != n) {
        last = text[i - 1];
        ++i;
    }
    return text.mid(i - 1);
}

QString WindowsDir(platform::Platform& platform) {
    constexpr platform::UINT Size = 255;
    std::string buffer(Size, ' ');
    const platform::UINT r = platform.GetWindowsDirectoryA(buffer, Size);
    // A count past the buffer means the path did not fit: nothing of it is there.
    if (r == 0 || r > Size) return {};
    return fromPlatform(buffer.substr(0, r));
}

}  // namespace modShortCuts
