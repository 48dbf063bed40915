// The commands that decide which enzymes a map shows.
#pragma once

namespace korvitan {

class TMapBone;
struct TEnzymeFilter;

/// Gives the map a copy of the filter and shows the sites that pass it.
void FilterMenuClick(TMapBone& map, const TEnzymeFilter& filter);

} // namespace korvitan
