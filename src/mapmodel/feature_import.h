#pragma once

#include "sequence/feature_table.h"

#include <span>

namespace korvitan {

class TMapBone;

/// Makes a site or a region of every feature, and arranges the regions and their labels for the map's shape. Joined
/// features of arcs apart share a lane.
void ImportSequenceFeatures(TMapBone& map, std::span<const SequenceFeature> features);

} // namespace korvitan
