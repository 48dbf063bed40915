/*
 * Keeps a feature's own copy of its map's geometry and turns positions into angles and x
 * coordinates from that copy alone, without asking the map.
 */
#include "mapmodel/objects/map_feature.h"

#include "mapmodel/objects/map_bone.h"
#include "platform/archive.h"

#include <numbers>

namespace korvitan {

void MapFeature::FollowMap(const TMapBone& map) {
    MapId = map.MapId;
    MapCircleRect = map.CircleRect;
    MapLineRect = map.LineRect;
    MapSize = map.MapSize;
    MapShape = map.Shape;
}

void MapFeature::MapMoved(TPoint delta) {
    MapCircleRect.Move(delta);
    MapLineRect.Move(delta);
}

double MapFeature::AngleOf(double position) const {
    using std::numbers::pi;
    // The quarter turn puts position 0 at twelve o'clock: of 4000 base pairs, position 1000 gives
    // angle 0, three o'clock.
    return RoundToReal48(position / MapSize * 2 * pi - pi / 2);
}

int MapFeature::XOf(int position) const {
    const double pixelsPerBase = RoundToReal48(static_cast<double>(MapLineRect.Width()) / MapSize);
    return MapLineRect.Left + Round(pixelsPerBase * position);
}

void MapFeature::TransferMapGeometry(Archive& tail) {
    korvitan::TransferMapGeometry(tail, MapCircleRect, MapLineRect, MapSize, MapShape);
}

} // namespace korvitan
