// The bytes of the enzyme filter file: records of 786 bytes, with no header. Name and Description pass through here as
// the 8-bit text that is stored; the caller converts them.
#pragma once

#include "sequence/enzyme_filter.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvitan {

inline constexpr int kMaxEnzymeFilters = 100;

/// The sound records of a filter file in their order, and what had to be left out.
struct FilterFile {
    std::vector<TEnzymeFilter> Filters;
    int DamagedRecords = 0;       ///< Records whose name is longer than its field.
    bool ShortLastRecord = false; ///< The file ends within a record.
    bool TooManyRecords = false;  ///< Records follow the first kMaxEnzymeFilters sound ones.
    int LeftOutRecords = 0;       ///< Whole or partial records of the file that are not among Filters.

    bool IsSound() const { return DamagedRecords == 0 && !ShortLastRecord && !TooManyRecords; }
};

FilterFile ParseFilterFile(std::string_view bytes);

/// A name or description with more bytes than its field holds is cut.
std::string FilterFileBytes(std::span<const TEnzymeFilter> filters);

} // namespace korvitan
