// How the sites and regions of a map follow it to a new size or shape.
#pragma once

#include "platform/geometry.h"

namespace korvitan {

class TMapBone;

/// Lays them out afresh on the map as it is now, and stacks their labels.
void RelayoutMapParts(TMapBone& map);

/// The map was stretched from the bounds `before`. Site labels keep their places in proportion, and are not stacked.
void StretchMapParts(TMapBone& map, const TRect& before);

} // namespace korvitan
