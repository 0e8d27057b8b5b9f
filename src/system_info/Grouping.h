#pragma once

#include <QString>

#include <cstdint>

namespace system_info {

// The decimal digits of n with mark before each group of three counted from
// the right; a negative number keeps its minus sign in front.
QString groupInThrees(std::int64_t n, const QString& mark);

}  // namespace system_info
