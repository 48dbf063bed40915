#pragma once

#include "mapmodel/objects/map_feature.h"
#include "mapmodel/objects/region_bar.h"
#include "mapmodel/objects/region_ring.h"

namespace korvitan {

class TGeneLabel;

/// By so much the top margin of a region's label on a linear map may reach into the margin of a bar above it.
inline constexpr int kRegionLabelTuck = 4;

enum class RegionDirection : int16_t { Clockwise = 0, CounterClockwise = 1 };

enum class Arrowhead : int16_t { None = 0, AtEnd = 5 };

/// Where the label of a region stands on a linear map.
enum class RegionLabelPlacement : int16_t { Below = 1, Beside = 9 };

struct RegionSpan {
    int StartPos = 0;
    int EndPos = 0;
    RegionDirection Direction = RegionDirection::Clockwise;
};

/// The stored fields of a region that nothing acts on, in the order of the tail. Most are named for where they stand.
struct RegionReserved {
    static constexpr int kOrfMark = 20;

    int BeforeName = 0;
    TRect Rect;
    int Mark = 0; ///< kOrfMark on an open reading frame.
    std::array<int, 2> BeforeArrowStyle{};
    int AfterOffset = 0;
    int Attribute = 0; ///< CopyRegionAttributes copies it, and Flag.
    std::array<int, 4> AfterAttribute{0, 0, -1, 0};
    int LongBeforeFlag = 0;
    uint8_t ByteBeforeFlag = 0;
    uint8_t Flag = 1;
    int AfterPlacement = 0;
    std::string Text;
};

/// A region of a map, such as a gene: a piece of a ring on a circular map, a bar on a linear one. A region that crosses
/// the origin keeps its bases when its map becomes linear: it is then a bar at each end of the line.
class TGeneSeg : public MapFeature {
    Q_OBJECT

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
    RegionLabelPlacement LabelPlacement = RegionLabelPlacement::Below;
    int LinkKey = 0; ///< Shared with the label, and with no other region of the map.
    QPointer<TGeneLabel> NameLabel;
    RegionReserved Reserved;

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;

    /// Brings Bounds in line with the fields, and the label's caption with the name. A bar stays at the height to which
    /// it was moved, which becomes its Offset, and takes along a label that was not moved itself.
    void Layout() override;
    int HitTest(TPoint point) const override;
    void TrackMove() override;
    void EndMove() override;

    /// When the map has changed its shape, the next layout places the region and its label afresh.
    void FollowMap(const TMapBone& map) override;
    void MapMoved(TPoint delta) override;

    /// Takes ends and a direction that the user has entered. On a linear map the order of new ends decides the
    /// direction.
    void SetSpan(const RegionSpan& span);

    /// Whether the region runs across the map's origin.
    bool Wraps() const;

    /// In base pairs from the start to the end, 0 to MapSize.
    double Distance() const;

    /// The position half way along the bases that the region covers.
    double Middle() const;

    /// Whether one of its bases lies in the stretch of `length` base pairs around `middle`, reckoned whichever way
    /// round the map is shorter.
    bool Meets(double middle, double length) const;

    /// How many bases it covers, both ends included.
    int Length() const { return Round(Distance() + 1); }

    /// Takes as much of the name as can be stored, for the region and its label.
    void Rename(std::string_view name);

    /// Moves the bar of a region down into a row. Should the map become circular, the region returns to the Offset that
    /// it had before.
    void MoveToRow(int down);

    /// The Offset that the region had before it was moved into a row, while it stands in one; none once the map has
    /// been read from a document, which holds the row's.
    std::optional<int> OffsetBeforeRow() const { return OffsetBeforeRow_; }

    /// The shape that the region has on a circular map.
    RegionRing Ring() const;

    /// On a linear map, what each piece of the bar covers: one, or one at each end of the line for a region across the
    /// origin. Bounds hold them all.
    std::vector<TRect> PieceBounds() const;

protected:
    void Draw(Canvas& canvas) const override;
    void DrawStretch(Canvas& canvas, const Drag& drag) const override;
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;
    void SurfaceChanged() override;

private:
    friend void PlaceRegion(TGeneSeg& region);
    friend void CopyRegionAttributes(const TGeneSeg& source, TGeneSeg& dest);

    int LineMiddle() const { return MapLineRect.Center().Y; }
    bool HasHead() const { return ArrowEnabled && ArrowStyle == Arrowhead::AtEnd; }

    /// The shape that the region has on a linear map; the last piece holds the end.
    std::vector<RegionBar> Bars() const;

    void LayoutRing();
    void LayoutBars();
    void DrawRing(Canvas& canvas) const;
    void DrawBars(Canvas& canvas) const;

    bool Unplaced_ = false;
    bool Dragging_ = false;
    std::optional<int> OffsetBeforeRow_;

    // As the last layout left them.
    RegionRing LastRing_;
    TRect LastRingBounds_;
    TPoint LastCorner_;
    std::optional<TPoint> LastLabelCorner_;
};

inline void LayoutRegion(TGeneSeg& region) {
    region.Layout();
}

/// Lays the region out afresh from its Offset, on either shape of map, and puts its label in its standard place.
void PlaceRegion(TGeneSeg& region);

/// Puts the label of a region in its standard place. Nothing for a label without its region.
void PlaceRegionLabel(TGeneLabel& label);

/// Also places `dest` again.
void CopyRegionAttributes(const TGeneSeg& source, TGeneSeg& dest);

} // namespace korvitan
