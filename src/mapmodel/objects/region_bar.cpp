/*
 * Works out the pixel geometry of a level region bar. Arrow and Bounds both start from Body and
 * add the same WingHeight, so the wings stay within the height of Bounds.
 */
#include "mapmodel/objects/region_bar.h"

#include "mapmodel/objects/region_ring.h"

#include <algorithm>
#include <cstdlib>

namespace korvitan {
namespace {

int HeadLength(int thickness) {
    return thickness <= 10 ? thickness : thickness - 2;
}

/// How far the head stands out on each side of the bar.
int WingHeight(int thickness) {
    // A thickness of 8 has a head of 8 and wings of 5; 12 has a head of 10 and wings of 6.
    return Round(0.6 * HeadLength(thickness));
}

} // namespace

std::array<TPoint, 7> RegionBar::Arrow() const {
    const int sign = Rightwards ? 1 : -1;
    const int length = std::max(std::abs(ToX - FromX), kShortestHead);
    // The tip stays at ToX and a short bar grows backwards: rightwards from 100 to 100 at
    // thickness 8, tail and neck both lie at 97.
    const int tail = ToX - sign * length;
    const int neck = ToX - sign * std::min(HeadLength(Thickness), length);
    const int top = Body().Top;
    const int bottom = Body().Bottom - 1;
    const int wing = WingHeight(Thickness);
    return {{{tail, bottom},
             {neck, bottom},
             {neck, bottom + wing - 1},
             {ToX, LineY - 1},
             {neck, top - wing},
             {neck, top},
             {tail, top}}};
}

TRect RegionBar::Body() const {
    const int left = std::min(FromX, ToX);
    // At least 1, so that a bar of thickness 0 or 1 is still two rows high.
    const int half = std::max(Thickness / 2, 1);
    return {left, LineY - half, std::max({FromX, ToX, left + 1}), LineY + half};
}

TRect RegionBar::Bounds() const {
    return Body().Grown(0, WingHeight(Thickness));
}

} // namespace korvitan
