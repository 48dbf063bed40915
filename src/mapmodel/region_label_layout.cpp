#include "mapmodel/region_label_layout.h"

#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace korvitan {
namespace {

constexpr int kReach = 90; ///< How many pixels a label may go from its standard place, along each axis.
constexpr int kStep = 2;
constexpr int kTitleMargin = 8;

/// The way along the ring leads to other regions, so it counts so many times as much as the way across it.
constexpr double kSidewaysCost = 2;

/// Regions of so many pixels or more are the ones that a reader sees first.
constexpr int kProminentLength = 25;

/// No arrangement makes more labels than these readable, so none is tried.
constexpr size_t kMostRegions = 1000;

/// Which parts of an area are taken, in a raster of bounded size.
class RasterOccupancy {
public:
    explicit RasterOccupancy(const TRect& area)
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
    void Take(const QLineF& line) { Painter_.drawLine(line); }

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

    /// Answers IsFree at once for the rectangles that lie in one part of the area, as the ground was when it was made.
    class Window {
    public:
        Window(const RasterOccupancy& ground, const TRect& part) : Ground_(ground) {
            const TRect inside = IntersectRect(part, ground.Area_).Moved(-ground.Area_.TopLeft());
            const int cell = ground.Cell_;
            Corner_ = {inside.Left / cell, inside.Top / cell};
            Columns_ = inside.IsEmpty() ? 0 : (inside.Right - 1) / cell - Corner_.X + 1;
            const int rows = inside.IsEmpty() ? 0 : (inside.Bottom - 1) / cell - Corner_.Y + 1;
            Sums_.assign(static_cast<size_t>(Columns_ + 1) * static_cast<size_t>(rows + 1), 0);
            for (int row = 0; row < rows; ++row) {
                const uchar* cells = ground.Taken_.constScanLine(Corner_.Y + row) + Corner_.X;
                for (int column = 0, taken = 0; column < Columns_; ++column) {
                    taken += cells[column] == kOpaque;
                    SumAt(row + 1, column + 1) = SumAt(row, column + 1) + taken;
                }
            }
        }

        bool IsFree(const TRect& rect) const {
            const RasterOccupancy& ground = Ground_;
            if (IntersectRect(rect, ground.Area_) != rect)
                return false;
            const TRect inside = rect.Moved(-ground.Area_.TopLeft());
            if (inside.IsEmpty())
                return true;
            const int left = inside.Left / ground.Cell_ - Corner_.X;
            const int top = inside.Top / ground.Cell_ - Corner_.Y;
            const int right = (inside.Right - 1) / ground.Cell_ - Corner_.X + 1;
            const int bottom = (inside.Bottom - 1) / ground.Cell_ - Corner_.Y + 1;
            const int rows = static_cast<int>(Sums_.size()) / (Columns_ + 1) - 1;
            if (left < 0 || top < 0 || right > Columns_ || bottom > rows)
                return ground.IsFree(rect);
            return SumAt(bottom, right) - SumAt(top, right) - SumAt(bottom, left) + SumAt(top, left) == 0;
        }

    private:
        /// Of the taken cells above and left of a corner of cells.
        int& SumAt(int row, int column) { return Sums_[PlaceOf(row, column)]; }
        int SumAt(int row, int column) const { return Sums_[PlaceOf(row, column)]; }
        size_t PlaceOf(int row, int column) const {
            return static_cast<size_t>(row) * static_cast<size_t>(Columns_ + 1) + static_cast<size_t>(column);
        }

        const RasterOccupancy& Ground_;
        TPoint Corner_;
        int Columns_ = 0;
        std::vector<int> Sums_;
    };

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

/// Grows with the distance of a label from the middle of its region, where `outwards` leads away from the centre.
double Remoteness(const TRect& box, QPointF middle, QPointF outwards) {
    const QPointF nearest(std::clamp<double>(middle.x(), box.Left, box.Right), box.Center().Y);
    const QPointF way = (nearest * 3 + QPointF(box.Center().X, box.Center().Y)) / 4 - middle;
    const double across = QPointF::dotProduct(way, outwards);
    const double along = kSidewaysCost * (way.x() * outwards.y() - way.y() * outwards.x());
    return across * across + along * along;
}

/// The move that brings a label onto the free ground nearest to its region. Only the label of a
/// region outside the map's line may go outside, where the site labels are, or one that finds no room inside.
TPoint MoveToFreeSpot(const TGeneSeg& region, const RegionRing& mapLine, const RasterOccupancy& ground) {
    const TRect home = TextBox(*region.NameLabel);
    const RasterOccupancy::Window reach(ground, home.Grown(kReach));
    const double angle = region.AngleOf(region.Middle());
    const QPointF middle = mapLine.PointAt(angle, mapLine.Radius + region.Offset);
    const QPointF outwards(std::cos(angle), std::sin(angle));

    const auto nearestFree = [&](bool outsideToo) -> std::optional<TPoint> {
        std::optional<TPoint> best;
        double least = INFINITY;
        for (TPoint move{0, -kReach}; move.Y <= kReach; move.Y += kStep) {
            for (move.X = -kReach; move.X <= kReach; move.X += kStep) {
                const TRect box = home.Moved(move);
                const QLineF fromCenter(mapLine.Center, QPointF(box.Center().X, box.Center().Y));
                const double remoteness = Remoteness(box, middle, outwards);
                if (remoteness < least && (outsideToo || fromCenter.length() < mapLine.Radius) && reach.IsFree(box)) {
                    least = remoteness;
                    best = move;
                }
            }
        }
        return best;
    };
    const std::optional<TPoint> inside = region.Offset > 0 ? std::nullopt : nearestFree(false);
    return inside ? *inside : nearestFree(true).value_or(TPoint{});
}

/// Prominent regions choose first. Labels then pile up from twelve and six o'clock, in the order of their regions.
std::pair<bool, double> TurnOf(const TGeneSeg& region) {
    const RegionRing ring = region.Ring();
    return {ring.Sweep * ring.Radius < kProminentLength, std::abs(std::cos(region.AngleOf(region.Middle())))};
}

bool StandardPlacesAreFree(const Refs<TGeneSeg>& regions, const RasterOccupancy& ground) {
    std::vector<TRect> boxes;
    for (const TGeneSeg& region : regions) {
        const TRect box = TextBox(*region.NameLabel);
        const auto covers = [&](const TRect& other) { return RectsIntersect(box, other); };
        if (!ground.IsFree(box) || std::ranges::any_of(boxes, covers))
            return false;
        boxes.push_back(box);
    }
    return true;
}

/// The shortest move down that brings the label of a bar onto free ground.
TPoint DropToFreeSpot(const TRect& home, const RasterOccupancy& ground) {
    for (TPoint move; move.Y <= kReach; ++move.Y)
        if (ground.IsFree(home.Moved(move)))
            return move;
    return {};
}

/// Takes what the label has to stay clear of, as far as it lies in the area.
void TakeSurroundings(RasterOccupancy& ground, const TRect& area, const TGeneLabel& label, const TMapBone& map) {
    if (map.IsCircular())
        ground.Take(MapLine(map));
    for (const TDrawObject& part : map.Parts()) {
        if (&part == &label || !RectsIntersect(part.Bounds, area))
            continue;
        const auto* region = dynamic_cast<const TGeneSeg*>(&part);
        if (const auto* text = dynamic_cast<const TTextLabel*>(&part))
            ground.Take(TextBox(*text));
        else if (region && map.IsCircular())
            ground.Take(region->Ring());
        else if (region != label.Region)
            ground.Take(part.Bounds);
    }
}

/// The map's name and size, with room around them.
void TakeTitles(RasterOccupancy& ground, const TMapBone& map) {
    for (const TMapLabel* title : {map.NameLabel.data(), map.SizeLabel.data()})
        if (title)
            ground.Take(TextBox(*title).Grown(kTitleMargin, kTitleMargin / 2));
}

QPointF ToPointF(TPoint point) {
    return {static_cast<double>(point.X), static_cast<double>(point.Y)};
}

bool Crosses(const std::vector<QLineF>& lines, const TRect& box) {
    const QRectF area(box.Left, box.Top, box.Width(), box.Height());
    const std::array diagonals{QLineF(area.topLeft(), area.bottomRight()), QLineF(area.topRight(), area.bottomLeft())};
    return std::ranges::any_of(lines, [&](const QLineF& line) {
        return std::ranges::any_of(diagonals, [&](const QLineF& diagonal) {
            return line.intersects(diagonal) == QLineF::BoundedIntersection;
        });
    });
}

} // namespace

void PlaceRegionAmongOthers(TGeneSeg& region, const TMapBone& map) {
    PlaceRegion(region);
    if (!region.NameLabel || region.RegionName.empty())
        return;

    const TRect home = TextBox(*region.NameLabel);
    const TRect area = home.Grown(kReach);
    RasterOccupancy ground(area);
    TakeSurroundings(ground, area, *region.NameLabel, map);
    if (!ground.IsFree(home))
        region.NameLabel->Bounds.Move(map.IsCircular() ? MoveToFreeSpot(region, MapLine(map), ground)
                                                       : DropToFreeSpot(home, ground));
}

void ArrangeRegionLabelsCircular(TMapBone& map) {
    Refs<TGeneSeg> regions = map.Regions();
    for (TGeneSeg& region : regions)
        PlaceRegion(region);
    if (regions.empty() || regions.size() > kMostRegions)
        return;

    const RegionRing mapLine = MapLine(map);
    RasterOccupancy ground(map.ExtentRect());
    ground.Take(mapLine);
    for (const TGeneSeg& region : regions)
        ground.Take(region.Ring());
    TakeTitles(ground, map);

    std::erase_if(regions, [](const TGeneSeg& region) { return !region.NameLabel; });
    if (StandardPlacesAreFree(regions, ground))
        return;
    std::ranges::stable_sort(regions, {}, TurnOf);
    for (const TGeneSeg& region : regions) {
        region.NameLabel->Bounds.Move(MoveToFreeSpot(region, mapLine, ground));
        ground.Take(TextBox(*region.NameLabel));
    }
}

void KeepRegionLabelsOffConnectors(TMapBone& map) {
    std::vector<QLineF> connectors;
    for (const TMapSite& site : map.Sites()) {
        const std::array<TPoint, 3> path = site.ConnectorPath();
        connectors.emplace_back(ToPointF(path[0]), ToPointF(path[1]));
        connectors.emplace_back(ToPointF(path[1]), ToPointF(path[2]));
    }
    const RegionRing mapLine = MapLine(map);
    for (TGeneSeg& region : map.Regions()) {
        if (!region.NameLabel || region.RegionName.empty())
            continue;
        const TRect home = TextBox(*region.NameLabel);
        const QLineF fromCenter(mapLine.Center, ToPointF(home.Center()));
        if (fromCenter.length() < mapLine.Radius || !Crosses(connectors, home))
            continue;
        const TRect area = home.Grown(kReach);
        RasterOccupancy ground(area);
        TakeSurroundings(ground, area, *region.NameLabel, map);
        for (const QLineF& connector : connectors)
            ground.Take(connector);
        TakeTitles(ground, map);
        region.NameLabel->Bounds.Move(MoveToFreeSpot(region, mapLine, ground));
    }
}

} // namespace korvitan
