// Finding room for the region labels of a circular map.
#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace korvitan {
namespace {

constexpr int kReach = 70; ///< How many pixels a label may go from its standard place, along each axis.
constexpr int kStep = 2;

/// A move along the ring leads to other regions, so it counts so many times as much as one across it.
constexpr double kSidewaysCost = 2;

/// When so many labels have found no room the map is full, and the rest are not tried.
constexpr int kMostFailures = 200;

/// Which parts of an area are taken, in a raster of bounded size.
class Occupancy {
public:
    explicit Occupancy(const TRect& area)
        : Area_(area), Cell_(std::max(area.Width(), area.Height()) / kMostCells + 1),
          Taken_(area.Width() / Cell_ + 1, area.Height() / Cell_ + 1, QImage::Format_Alpha8) {
        Taken_.fill(0);
        Painter_.begin(&Taken_);
        Painter_.scale(1.0 / Cell_, 1.0 / Cell_);
        Painter_.translate(-area.Left, -area.Top);
        Painter_.setPen(QPen(Qt::black, 0));
        Painter_.setBrush(Qt::black);
    }

    void Take(const RegionRing& ring) { Painter_.drawPolygon(ring.Outline()); }
    void Take(const TRect& rect) { Painter_.fillRect(rect.Left, rect.Top, rect.Width(), rect.Height(), Qt::black); }

    bool IsFree(const TRect& rect) const {
        if (IntersectRect(rect, Area_) != rect)
            return false;
        const TRect inside = rect.Moved(-Area_.TopLeft());
        const int left = inside.Left / Cell_;
        const size_t width = (inside.Right - 1) / Cell_ - left + 1;
        for (int row = inside.Top / Cell_; row <= (inside.Bottom - 1) / Cell_; ++row)
            if (std::memchr(Taken_.constScanLine(row) + left, kOpaque, width))
                return false;
        return true;
    }

private:
    static constexpr int kMostCells = 2048;
    static constexpr int kOpaque = 255;

    TRect Area_;
    int Cell_;
    QImage Taken_;
    QPainter Painter_;
};

/// The text itself, with a little air at its ends.
TRect TextBox(const TTextLabel& label) {
    const TPoint corner = label.Bounds.TopLeft() + TPoint{kLabelTextOffsetX, kLabelTextOffsetY};
    return TRect::At(corner, label.CaptionWidth(), TextHeight(SizeAsPixels(label.LabelFont))).Grown(2, -1);
}

RegionRing MapLine(const TMapBone& map) {
    RegionRing line = RegionRing::Along(map.CircleRect);
    line.Sweep = RegionRing::kFullTurn;
    line.Thickness = map.DrawPen.Width + 2;
    return line;
}

/// The cheapest move that brings the label of the region onto free ground, without crossing the map's line.
std::optional<TPoint> MoveToFreeSpot(const TGeneSeg& region, const RegionRing& mapLine, const Occupancy& ground) {
    const TRect home = TextBox(*region.NameLabel);
    if (home.IsEmpty() || ground.IsFree(home))
        return TPoint{};

    const auto isInside = [&](const TRect& box) {
        return QLineF(mapLine.Center, QPointF(box.Center().X, box.Center().Y)).length() < mapLine.Radius;
    };
    const bool keepInside = region.Offset <= 0;
    const double angle = region.AngleOf(region.Middle());
    const QPointF outwards(std::cos(angle), std::sin(angle));

    std::optional<TPoint> best;
    double bestCost = INFINITY;
    for (TPoint move{0, -kReach}; move.Y <= kReach; move.Y += kStep) {
        for (move.X = -kReach; move.X <= kReach; move.X += kStep) {
            const double across = move.X * outwards.x() + move.Y * outwards.y();
            const double along = kSidewaysCost * (move.X * outwards.y() - move.Y * outwards.x());
            const double cost = across * across + along * along;
            const TRect box = home.Moved(move);
            if (cost < bestCost && (!keepInside || isInside(box)) && ground.IsFree(box)) {
                bestCost = cost;
                best = move;
            }
        }
    }
    return best;
}

} // namespace

void ArrangeRegionLabelsCircular(TMapBone& map) {
    Refs<TGeneSeg> regions = map.Regions();
    for (TGeneSeg& region : regions)
        PlaceRegion(region);

    const RegionRing mapLine = MapLine(map);
    Occupancy ground(map.ExtentRect());
    ground.Take(mapLine);
    for (const TGeneSeg& region : regions)
        ground.Take(region.Ring());
    for (const TMapLabel* title : {map.NameLabel.data(), map.SizeLabel.data()})
        if (title)
            ground.Take(TextBox(*title).Grown(2));

    // Labels pile up from twelve and six o'clock, in the order of their regions.
    std::erase_if(regions, [](const TGeneSeg& region) { return !region.NameLabel; });
    std::ranges::stable_sort(
        regions, {}, [](const TGeneSeg& region) { return std::abs(std::cos(region.AngleOf(region.Middle()))); });
    int failures = 0;
    for (const TGeneSeg& region : regions) {
        const std::optional<TPoint> move = MoveToFreeSpot(region, mapLine, ground);
        if (!move && ++failures == kMostFailures)
            return;
        region.NameLabel->Bounds.Move(move.value_or(TPoint{}));
        ground.Take(TextBox(*region.NameLabel));
    }
}

} // namespace korvitan
