/*
 * Adapts the plain arrow to a thick shaft by replacing its polygon and sizing the head from the
 * thickness.
 */
#include "mapmodel/objects/fat_arrow.h"

#include "mapmodel/arrow_polygons.h"
#include "mapmodel/map_host.h"

namespace korvitan {

TFatArrow::TFatArrow() {
    ArrowKind = ArrowType::FatArrow;
}

TRect TFatArrow::GetInvalidRect() const {
    return TArrow::GetInvalidRect().Grown(ArrowThickness + 2);
}

void TFatArrow::SetThickness(int thickness) {
    ArrowThickness = thickness;
    HeadLength = thickness;
    // A thickness of 10 gives a head 10 long and 18 wide.
    HeadWidth = 2 * thickness - 2;
    Move({});
    Invalidate();
}

std::vector<TPoint> TFatArrow::Polygon(TPoint tail, TPoint tip) const {
    return FatArrowPolygon(tail, tip, HeadWidth, HeadLength, ArrowThickness);
}

void TFatArrow::SurfaceChanged() {
    TArrow::SurfaceChanged();
    // A thickness above zero is kept when the surface changes.
    if (Surface() && ArrowThickness <= 0)
        SetThickness(HostOf(*Surface()).DefaultRegionThickness);
}

} // namespace korvitan
