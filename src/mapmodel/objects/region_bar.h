#pragma once

#include "platform/geometry.h"

#include <array>

namespace korvitan {

/// The shape of a region, or of one piece of it, on a linear map: a level bar that points from FromX to ToX.
struct RegionBar {
    int FromX = 0;
    int ToX = 0;
    int LineY = 0; ///< Of the centre line.
    int Thickness = 0;
    bool Rightwards = true; ///< Tells the direction also where both ends fall on one pixel.

    /// The bar as an arrow. One that is no longer than its head is all head.
    std::array<TPoint, 7> Arrow() const;

    /// The bar without a head.
    TRect Body() const;

    /// Leaves room for the wings of a head, and is at least one pixel wide.
    TRect Bounds() const;
};

} // namespace korvitan
