#pragma once
// Minute arithmetic that cannot overflow. A block file may hold any int in a time, duration or
// credit (a damaged or hostile file); sums and day offsets of such values are taken in 64 bits
// and, where an int must hold the result, kept at the nearest int. Sane values come out exactly
// as in plain int arithmetic.
#include <climits>

namespace tq {

constexpr int ClampToInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

constexpr int AddSaturated(long long a, long long b) {
    return ClampToInt(a + b);
}

} // namespace tq
