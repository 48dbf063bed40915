#pragma once

#include "sequence/map_shape.h"

#include <string_view>
#include <vector>

namespace korvitan {

/// The positions, all in 1..length, at which the IUPAC pattern matches by BaseMatches; on a circular sequence also
/// across the origin. An empty pattern, or one longer than the sequence, matches nowhere.
///
/// The matches of the top strand come first, ascending, each at its first base. With `bothStrands` those of the bottom
/// strand follow, descending, each at the base behind its highest one; so a palindrome counts twice. Behind the last
/// base comes base 1 on a circular sequence, and the last base itself stands in on a linear one.
std::vector<int> FindSubsequencePositions(std::string_view pattern, std::string_view sequence, MapShape shape,
                                          bool bothStrands);

} // namespace korvitan
