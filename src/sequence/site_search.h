#pragma once

#include "sequence/cut_table.h"
#include "sequence/map_shape.h"
#include "sequence/site_index.h"

#include <string_view>

namespace korvitan {

/// Finds the cuts of every enzyme of the index, on both strands, in one pass over the sequence.
///
/// On a circular sequence sites are found across the origin and cuts wrap into 1..length. On a linear one the site has
/// to lie wholly inside, and its cut in 2..length. Within a site's first six places a sequence letter other than A, C,
/// G and T matches only the site letter N; beyond them BaseMatches decides.
///
/// The search ends early, and says so in StoppedAt, when the entries reach one less than CutCapacity.
CutTable SearchSites(const SiteIndex& index, std::string_view sequence, MapShape shape);

/// The room of a cut table: 10,000 entries for every started 20,000 bases, but no more than 40,000 or than the bases.
int CutCapacity(int mapSize);

} // namespace korvitan
