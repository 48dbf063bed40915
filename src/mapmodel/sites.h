// Putting sites on a map. The map is on a surface.
#pragma once

#include <string_view>

namespace korvitan {

class TMapBone;
class TMapSite;

/// Adds a site as a clone of `madeFrom`, or else of the site template, and lays it out. Marks the surface modified.
TMapSite& AddSite(TMapBone& map, std::string_view name, int position, TMapSite* madeFrom = nullptr);

/// Fills the map's cut table, and tells the user when the map has no sequence or the table filled up.
void RunSiteSearch(TMapBone& map);

/// Gives every cut of an enzyme that passes the map's filter a site, unless it has one, and stacks the labels. With
/// `replace`, the sites that are not to be kept go first.
void ShowEnzymeSites(TMapBone& map, bool replace);

/// Deletes the sites that are not to be kept between the two positions, both included, in either order.
void DeleteSitesInRange(TMapBone& map, int from, int to);

/// Puts the map's sites in the order of their positions, within the places of the painting order that they hold
/// between them. Sites at one position, and every other object, keep their order.
void SortSites(TMapBone& map);

/// Makes the map's filter pass exactly the enzymes after which one of its sites is named.
void MarkEnzymesOnMap(TMapBone& map);

/// Adds a site of the given name at every match of the pattern, stacks the labels, and returns how many there are.
int FindSubsequence(TMapBone& map, std::string_view pattern, bool bothStrands, std::string_view siteName);

/// How many sites FindSubsequence would add. The map stays as it is.
int CountSubsequence(const TMapBone& map, std::string_view pattern, bool bothStrands);

} // namespace korvitan
