#pragma once

#include "sequence/enzyme.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvitan {

/// One cut of the top strand. Position counts from 1 and names the first base behind the cut.
struct TCutEntry {
    int32_t Position = 0;
    int16_t Enzyme = 0;

    friend bool operator==(TCutEntry, TCutEntry) = default;
};

/// What a site search found in one sequence. Its enzyme numbers are those of the table that was searched with.
struct CutTable {
    /// By ascending position; cuts at the same position in the order in which they were found.
    std::vector<TCutEntry> Entries;

    /// The number of entries of each enzyme, by its number; place 0 is not used.
    std::array<int, kMaxEnzymes + 1> CutCounts{};

    /// Set when the table filled up: the start position, counted from 0, at which the search ended.
    std::optional<int> StoppedAt;

    int CutCount(int enzyme) const { return CutCounts.at(static_cast<std::size_t>(enzyme)); }
};

} // namespace korvitan
