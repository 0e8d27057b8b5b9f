#include "Grouping.h"

namespace system_info {

QString groupInThrees(std::int64_t n, const QString& mark) {
    // Unsigned negation so that the smallest 64-bit value has a magnitude too.
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const QString digits = QString::number(magnitude);
    const qsizetype len = digits.size();
    QString out;
    out.reserve(len + (len / 3) * mark.size() + 1);
    if (n < 0) out += QLatin1Char('-');
    for (qsizetype i = 0; i < len; ++i) {
        if (i > 0 && (len - i) % 3 == 0) out += mark;
        out += digits[i];
    }
    return out;
}

}  // namespace system_info
