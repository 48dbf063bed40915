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

} // namespace korvitan
