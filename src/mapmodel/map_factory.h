#pragma once

#include <string>
#include <string_view>

namespace korvitan {

class TCustomDrawSurface;
class TMapBone;

/// Puts a document record at the front of a drawing that has none.
void EnsureDocInfo(TCustomDrawSurface& surface);

/// Adds a map, as Context().NewMapParams describes it, with its two title labels, and makes it current. Marks the
/// surface modified.
TMapBone& NewMapBone(TCustomDrawSurface& surface, std::string_view name);

/// Gives the title labels the map's present name and size.
void UpdateTitleCaptions(TMapBone& map);

/// Centres the title labels in the circle, or below the line.
void PlaceTitleLabels(TMapBone& map);

/// Moves the titles of a circle down from their places as far as they must go so that no region's ring runs through
/// them, as on a small circle, until the name stands at the centre; where none of those places is clear, to the first
/// that the fewest rings run through. Titles that stand neither where a new map nor a change of size put them, as the
/// user may have moved them, stay.
void KeepTitlesOffRings(TMapBone& map);

} // namespace korvitan
