#pragma once

#include "drawing/objects/line_object.h"
#include "sequence/map_shape.h"

namespace korvitan {

class TMapBone;

/// Shorter notes, headers and texts of map objects are stored as their length alone.
inline constexpr int kShortestStoredText = 3;

/// What sites and regions share: the map they lie on, and a copy of its geometry, by which they can be laid out and
/// drawn even when that map is missing.
class MapFeature : public TLineObject {
    Q_OBJECT

public:
    static constexpr size_t kMaxName = 20;

    int MapId = 0;
    TRect MapCircleRect;
    TRect MapLineRect;
    int MapSize = 1;
    korvitan::MapShape MapShape = korvitan::MapShape::Circular;

    /// Takes the map's id and present geometry. It does not lay the feature out.
    virtual void FollowMap(const TMapBone& map);

    /// The map has moved: the copy of its geometry and what hangs on it move along. Bounds are left to the caller.
    virtual void MapMoved(TPoint delta);

    bool OnCircularMap() const { return MapShape == korvitan::MapShape::Circular; }

    /// The angle of a position on the circle: radians, 0 at three o'clock, growing clockwise.
    double AngleOf(double position) const;

    /// The x of a position on the line.
    int XOf(int position) const;

protected:
    /// The two rectangles, the size and the shape, which both tails hold in this order. Refuses impossible ones.
    void TransferMapGeometry(Archive& tail);
};

} // namespace korvitan
