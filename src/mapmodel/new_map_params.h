#pragma once

#include "platform/geometry.h"
#include "sequence/map_shape.h"

#include <string>

namespace korvitan {

/// What the next new map is like.
struct TNewMapParams {
    TRect Rect{50, 50, 250, 250}; ///< The circle's box; of a linear map only the width counts.
    std::string Name = "Untitled Map";
    int Size = 10'000; ///< Base pairs.
    MapShape Shape = MapShape::Circular;
    int Radius = 100;
    int TickLength = 12; ///< Of the sites of every map.
    int MapCount = 1;    ///< Counts the maps made from sequences.
};

} // namespace korvitan
