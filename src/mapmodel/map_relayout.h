// How the sites and regions of a map follow it to a new size or shape.
#pragma once

#include "platform/geometry.h"

namespace korvitan {

class TMapBone;

/// Lays them out afresh on the map as it is now, and stacks their labels.
void RelayoutMapParts(TMapBone& map);

/// The map was stretched from the bounds `before`. On a line the site labels slide along, and are stacked again where
/// their texts then meet. On a circle they keep their places in proportion, except those that then stand on another
/// label, which give way as the stacking moves them; where connectors then cross or run through a label, all of them
/// start again from their standard places.
void StretchMapParts(TMapBone& map, const TRect& before);

} // namespace korvitan
