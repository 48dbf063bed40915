#pragma once

#include "platform/geometry.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace korvitan {

/// The pixels of a drawing that are taken, for finding room among any number of rectangles. What an operation costs
/// depends on the area that it passes over, not on how many rectangles were taken before.
class Occupancy {
public:
    enum Direction { kUp = -1, kDown = 1 };

    void Take(const TRect& rect);

    /// By how much the rectangle has to move in that direction to lie on free pixels only; negative is up.
    int ShiftToFree(const TRect& rect, Direction direction) const;

    /// The stretches of rows, from the top down, in which the rectangle lies on free pixels only.
    std::vector<TRect> FreeStretches(const TRect& rect) const;

private:
    static constexpr int kTileBits = 6;
    static constexpr int kTileSide = 1 << kTileBits;

    /// A word for each column of a square of pixels, with a bit for each row.
    using Tile = std::array<uint64_t, kTileSide>;

    /// A bit for each row of a band of tiles in which one of the rectangle's columns is taken.
    uint64_t TakenRows(const TRect& rect, int band) const;

    std::unordered_map<uint64_t, Tile> Tiles_;
};

} // namespace korvitan
