// For tests that give each base of a map an identity that it keeps through edits.
#pragma once

#include "mapmodel/objects/gene_seg.h"
#include "sequence/ranges.h"

#include <vector>

namespace korvitan {

/// The identities of the bases from `start` to `end`, where base n has ids[n - 1]: upwards for a clockwise region,
/// downwards for the other kind, and across the origin where the walk must.
inline std::vector<int> WalkBases(const std::vector<int>& ids, int start, int end, RegionDirection direction) {
    const int size = static_cast<int>(ids.size());
    const auto idAt = [&](int base) { return ids.at(static_cast<size_t>(WrapPosition(base, size) - 1)); };
    const int step = direction == RegionDirection::Clockwise ? 1 : -1;
    std::vector<int> walk{idAt(start)};
    for (int base = start; WrapPosition(base, size) != WrapPosition(end, size);)
        walk.push_back(idAt(base += step));
    return walk;
}

} // namespace korvitan
