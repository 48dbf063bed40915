#pragma once

#include "mapmodel/objects/map_feature.h"

namespace korvitan {

class TGeneLabel;

enum class RegionDirection : int16_t { Clockwise = 0, CounterClockwise = 1 };

enum class Arrowhead : int16_t { None = 0, AtEnd = 5 };

/// A region of a map, such as a gene: a piece of a ring on a circular map, a bar on a linear one.
class TGeneSeg : public MapFeature {
public:
    static constexpr std::string_view kClassName = "TGeneSeg";

    std::string RegionName;
    int StartPos = 0; ///< The region runs from here, in its Direction, to EndPos; both are counted from 1.
    int EndPos = 0;
    RegionDirection Direction = RegionDirection::Clockwise;
    int Thickness = 0;
    int Offset = 0; ///< Pixels of its centre line outside the map's circle, or below its line.
    bool ArrowEnabled = true;
    Arrowhead ArrowStyle = Arrowhead::AtEnd;
    Arrowhead ArrowAtEnd = Arrowhead::AtEnd; ///< Stored only.
    int LinkKey = 0;                         ///< Shared with the label, and with no other region of the map.
    QPointer<TGeneLabel> NameLabel;

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;

    /// LayoutRegion, unless nothing that it depends on has changed.
    void Layout() override;
    TRect GetInvalidRect() const override;
    int HitTest(TPoint point) const override;
    void TrackMove() override;
    void EndMove() override;
    void FollowMap(const TMapBone& map) override;
    void MapMoved(TPoint delta) override;

    /// Whether the region runs across the map's origin.
    bool Wraps() const;

    /// The position half way along the bases that the region covers.
    double Middle() const;

    /// Takes as much of the name as can be stored, for the region and its label.
    void Rename(std::string_view name);

protected:
    void Draw(Canvas& canvas) const override;
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;
};

/// Brings the region's shape and bounds in line with its fields. The label stays where it is, and on a linear map so
/// does the bar's height on the page once it has one.
void LayoutRegion(TGeneSeg& region);

/// Lays the region out afresh from its Offset, on either shape of map, and puts its label in its standard place.
void PlaceRegion(TGeneSeg& region);

/// Puts the label of a region in its standard place. Nothing for a label without its region.
void PlaceRegionLabel(TGeneLabel& label);

void CopyRegionAttributes(const TGeneSeg& source, TGeneSeg& dest);

} // namespace korvitan
