#pragma once

#include <algorithm>

namespace korvitan {

/// Whether x lies between a and b, both included, whichever of them is the larger.
constexpr bool Between(double x, double a, double b) {
    return std::min(a, b) <= x && x <= std::max(a, b);
}

/// As Between, with both bounds left out.
constexpr bool StrictlyBetween(double x, double a, double b) {
    return std::min(a, b) < x && x < std::max(a, b);
}

/// The position in 1..size that `position` names on a ring of `size` bases: 0 is the last base, size + 1 the first.
constexpr int WrapPosition(int position, int size) {
    const int remainder = position % size;
    return remainder > 0 ? remainder : remainder + size;
}

} // namespace korvitan
