/*
 * Records taken pixels as bits in square tiles, which come into being when Take first reaches
 * them; a tile that is absent is free. TakenRows merges the columns under a rectangle into one
 * word per band, so that ShiftToFree and FreeStretches can search for free rows without looking at
 * single pixels.
 */
#include "mapmodel/occupancy.h"

#include <algorithm>
#include <bit>

namespace korvitan {
namespace {

constexpr uint64_t kAllRows = ~uint64_t{0};

uint64_t TileKey(int column, int band) {
    // The casts keep a negative band from spilling its sign bits into the column's half.
    return uint64_t{static_cast<uint32_t>(column)} << 32 | static_cast<uint32_t>(band);
}

} // namespace

void Occupancy::Take(const TRect& rect) {
    if (rect.IsEmpty())
        return;
    // The shift rounds down, so row -1 falls in band -1, where a division would give 0.
    for (int band = rect.Top >> kTileBits; band <= (rect.Bottom - 1) >> kTileBits; ++band) {
        for (int column = rect.Left >> kTileBits; column <= (rect.Right - 1) >> kTileBits; ++column) {
            const TRect inTile =
                IntersectRect(rect.Moved({-column * kTileSide, -band * kTileSide}), {0, 0, kTileSide, kTileSide});
            // Height 3 from row 10 sets bits 10 to 12. The height is 1 to 64 here, which keeps the
            // shift below 64.
            const uint64_t rows = kAllRows >> (kTileSide - inTile.Height()) << inTile.Top;
            Tile& tile = Tiles_[TileKey(column, band)];
            for (int x = inTile.Left; x < inTile.Right; ++x)
                tile[x] |= rows;
        }
    }
}

uint64_t Occupancy::TakenRows(const TRect& rect, int band) const {
    uint64_t rows = 0;
    for (int column = rect.Left >> kTileBits; column <= (rect.Right - 1) >> kTileBits && rows != kAllRows; ++column) {
        const auto tile = Tiles_.find(TileKey(column, band));
        if (tile == Tiles_.end())
            continue;
        const int left = column * kTileSide;
        for (int x = std::max(rect.Left - left, 0); x < std::min(rect.Right - left, kTileSide); ++x)
            rows |= tile->second[x];
    }
    return rows;
}

int Occupancy::ShiftToFree(const TRect& rect, Direction direction) const {
    // The search starts at the edge that trails in the move. With rows 10 to 12 wanted and row 11
    // taken, going down finds 12 to 14 free and returns 2; going up finds 8 to 10 and returns -2.
    const int firstRow = direction == kDown ? rect.Top : rect.Bottom - 1;
    int runStart = firstRow; // The rows from here up to y are free.
    int y = firstRow;
    const auto fits = [&] { return (y - runStart) * direction >= rect.Height(); };

    while (!fits()) {
        const int band = y >> kTileBits;
        const uint64_t taken = TakenRows(rect, band);
        // Skips the whole band: y is now outside it, so the loop below doesn't run.
        if (taken == kAllRows)
            runStart = y = direction == kDown ? (band + 1) * kTileSide : band * kTileSide - 1;
        for (; y >> kTileBits == band && !fits(); y += direction)
            if (taken >> (y & (kTileSide - 1)) & 1)
                runStart = y + direction;
    }
    return runStart - firstRow;
}

std::vector<TRect> Occupancy::FreeStretches(const TRect& rect) const {
    std::vector<TRect> stretches;
    for (int y = rect.Top; y < rect.Bottom;) {
        const int row = y & (kTileSide - 1);
        const uint64_t taken = TakenRows(rect, y >> kTileBits) >> row;
        // The shift brings in zeros from above, which say nothing about the next tile, so the
        // count stops at the tile's end.
        const int free = std::min({std::countr_zero(taken), kTileSide - row, rect.Bottom - y});
        // Joins a stretch that goes on across the border of two tiles.
        if (!stretches.empty() && stretches.back().Bottom == y)
            stretches.back().Bottom += free;
        else if (free > 0)
            stretches.push_back({rect.Left, y, rect.Right, y + free});
        // If no row is free here, at least one is taken, so y always advances.
        y += std::max(free, std::countr_one(taken));
    }
    return stretches;
}

} // namespace korvitan
