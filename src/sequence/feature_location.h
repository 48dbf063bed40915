// The location of a feature as GenBank and EMBL write it: "5..80", "complement(<5..80)", "join(5..80,120..>200)".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace korvitan {

/// The bases from First to Last along the top strand, counted from 1. It crosses the origin when First is the greater.
struct LocationSegment {
    int First = 0;
    int Last = 0;
    bool Reverse = false; ///< The feature lies on the bottom strand.
};

struct FeatureLocation {
    /// In the order written, without those that are not plain numbers of this entry.
    std::vector<LocationSegment> Segments;
    bool Joined = false;
    bool EndsInFirstSegment = false; ///< A complemented join lists its segments against their reading order.
};

/// A position: nothing but digits, and at least 1.
std::optional<int> ParsePosition(std::string_view text);

/// Reads a range or a join; any other location has no segments. A join that is cut short keeps its whole segments.
FeatureLocation ParseLocation(std::string_view text);

} // namespace korvitan
