#include "mapmodel/region_label_layout.h"

#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "platform/qt_geometry.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

namespace korvitan {
namespace {

constexpr int kReach = 90; ///< How many pixels a label may go from the edge of its region's ring, or down from a bar.
constexpr int kStep = 2;
constexpr int kGap = 2; ///< The least room between a label and its region's ring.

/// Of the free places nearest to its region, so many are measured for whether a label stands by it there.
constexpr int kMostTries = 200;

/// How far, along each axis, a label without any room beside its region's ring may go from the middle of its arc.
constexpr int kFarthestStep = 300;

/// Past each end of its region's arc, so many pixels of the way along it are tried for a label too, and what it costs
/// to stand there rather than beside the arc, in pixels of way across the ring.
constexpr int kBeyondTheEnds = 30;
constexpr double kBeyondCost = 10;

/// What it costs a label of a region on or inside the map's line to stand outside, in pixels of way across the ring.
constexpr double kOutsideCost = 24;
constexpr int kTitleMargin = 8;

/// The way along the ring leads to other regions, so it counts so many times as much as the way across it.
constexpr double kSidewaysCost = 2;

/// Regions of so many pixels or more are the ones that a reader sees first.
constexpr int kProminentLength = 25;

/// No arrangement makes more labels than these readable, so none is tried.
constexpr size_t kMostRegions = 1000;

constexpr int kTextAir = 2;       ///< The air at the ends of a text's box, beyond the box that the font gives it.
constexpr int kLetterInset = 1;   ///< How far a text's letters stand in from the box that the font gives them.
constexpr int kLineClearance = 2; ///< The least room between the letters of a label and any line or shape.

int FloorDiv(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Which parts of an area are taken, in a raster of bounded size: by texts, and apart from them by lines and shapes,
/// which a text keeps clear of all around. The boxes that are asked for are the boxes of texts with air at their ends.
class RasterOccupancy {
public:
    explicit RasterOccupancy(const TRect& area)
        : Area_(area), Cell_(std::max(area.Width(), area.Height()) / kMostCells + 1), Texts_(Layer(area, Cell_)),
          Lines_(Layer(area, Cell_)) {
        Painter_.begin(&Lines_);
        Painter_.scale(1.0 / Cell_, 1.0 / Cell_);
        Painter_.translate(-area.Left, -area.Top);
        Painter_.setPen(QPen(Qt::black, 0));
        Painter_.setBrush(Qt::black);
    }

    /// The cells whose middles lie within the ring's shape: as near as the raster comes to the shape itself, where an
    /// outline drawn around it would take half a cell more.
    void Take(const RegionRing& ring) {
        Painter_.setPen(Qt::NoPen);
        Painter_.drawPolygon(ring.Outline());
        Painter_.setPen(QPen(Qt::black, 0));
    }
    /// Every cell that the rectangle reaches into.
    void Take(const TRect& rect) {
        ForEachCell(rect, [](uchar& takers) {
            if (takers < kMostTakers)
                ++takers;
        });
    }
    /// Gives back what Take took for the same rectangle: its cells are free again unless another text takes them too.
    void Release(const TRect& rect) {
        ForEachCell(rect, [](uchar& takers) {
            if (takers > 0 && takers < kMostTakers)
                --takers;
        });
    }
    void Take(const QLineF& line) { Painter_.drawLine(line); }

    bool IsFree(const TRect& text) const { return IsFreeIn(Texts_, text) && IsFreeIn(Lines_, LinesClearOf(text)); }

private:
    /// Up to so many pixels along a side, a cell is a pixel: the labels of a circle up to some 3,000 px across find
    /// places as narrow as those of a small one. Each layer then takes up to 16 MB while the labels are placed.
    static constexpr int kMostCells = 4096;
    /// A cell of the texts counts the texts that take it, up to so many; one that so many take stays taken.
    static constexpr uchar kMostTakers = 255;

    template <typename Change>
    void ForEachCell(const TRect& rect, Change change) {
        const TRect inside = rect.Moved(-Area_.TopLeft());
        const int left = std::max(FloorDiv(inside.Left, Cell_), 0);
        const int right = std::min(FloorDiv(inside.Right - 1, Cell_) + 1, Texts_.width());
        if (left >= right)
            return;
        const int bottom = std::min(FloorDiv(inside.Bottom - 1, Cell_) + 1, Texts_.height());
        for (int row = std::max(FloorDiv(inside.Top, Cell_), 0); row < bottom; ++row)
            std::for_each(Texts_.scanLine(row) + left, Texts_.scanLine(row) + right, change);
    }

    static bool AnyTaken(const uchar* cells, size_t count) {
        size_t cell = 0;
        for (std::uint64_t eight = 0; cell + sizeof eight <= count; cell += sizeof eight) {
            std::memcpy(&eight, cells + cell, sizeof eight);
            if (eight != 0)
                return true;
        }
        return std::any_of(cells + cell, cells + count, [](uchar taken) { return taken != 0; });
    }

    static QImage Layer(const TRect& area, int cell) {
        QImage layer(area.Width() / cell + 1, area.Height() / cell + 1, QImage::Format_Alpha8);
        layer.fill(0);
        return layer;
    }

    /// What must be free of lines around a text: its letters and the room around them.
    static TRect LinesClearOf(const TRect& text) {
        return text.Grown(kLineClearance - kLetterInset - kTextAir, kLineClearance - kLetterInset);
    }

    bool IsFreeIn(const QImage& layer, const TRect& rect) const {
        if (IntersectRect(rect, Area_) != rect)
            return false;
        const TRect inside = rect.Moved(-Area_.TopLeft());
        const int left = inside.Left / Cell_;
        const size_t width = (inside.Right - 1) / Cell_ - left + 1;
        for (int row = inside.Top / Cell_; row <= (inside.Bottom - 1) / Cell_; ++row)
            if (AnyTaken(layer.constScanLine(row) + left, width))
                return false;
        return true;
    }

    TRect Area_;
    int Cell_;
    QImage Texts_;
    QImage Lines_;
    QPainter Painter_;
};

/// The text itself, with a little air at its ends.
TRect TextBox(const TTextLabel& label) {
    return label.Letters().Grown(kTextAir, 0);
}

/// The letters alone, which tell the reader which region a label stands by.
QRectF LettersOf(const TTextLabel& label) {
    return ToQRectF(label.Letters()).adjusted(kLetterInset, kLetterInset, -kLetterInset, -kLetterInset);
}

RegionRing MapLine(const TMapBone& map) {
    RegionRing line = RegionRing::Along(map.CircleRect);
    line.Sweep = RegionRing::kFullTurn;
    line.Thickness = map.DrawPen.Width + 2;
    return line;
}

double DistanceToBox(QPointF point, const QRectF& box) {
    const double across = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double down = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::sqrt(across * across + down * down);
}

double DistanceToSegment(QPointF point, const QLineF& segment) {
    const QPointF along = segment.p2() - segment.p1();
    const double squared = QPointF::dotProduct(along, along);
    const double share =
        squared == 0 ? 0 : std::clamp(QPointF::dotProduct(point - segment.p1(), along) / squared, 0.0, 1.0);
    const QPointF way = segment.p1() + along * share - point;
    return std::sqrt(QPointF::dotProduct(way, way));
}

bool Strikes(const QLineF& segment, const QRectF& box) {
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const std::array edges{QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                           QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    return std::ranges::any_of(
        edges, [&](const QLineF& edge) { return segment.intersects(edge) == QLineF::BoundedIntersection; });
}

/// The shortest way from a box to a closed shape; 0 where they meet.
double DistanceBetween(const QRectF& box, const QPolygonF& shape) {
    if (shape.isEmpty())
        return INFINITY;
    if (shape.containsPoint(box.center(), Qt::WindingFill))
        return 0;
    const std::array corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    double least = INFINITY;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        const QLineF edge(shape[i], shape[(i + 1) % shape.size()]);
        const double across =
            std::max({std::min(edge.x1(), edge.x2()) - box.right(), 0.0, box.left() - std::max(edge.x1(), edge.x2())});
        const double down =
            std::max({std::min(edge.y1(), edge.y2()) - box.bottom(), 0.0, box.top() - std::max(edge.y1(), edge.y2())});
        if (across * across + down * down >= least * least)
            continue; // Not even the edge's bounds come nearer.
        if (Strikes(edge, box))
            return 0;
        least = std::min(least, DistanceToBox(edge.p1(), box));
        for (const QPointF corner : corners)
            least = std::min(least, DistanceToSegment(corner, edge));
    }
    return least;
}

double DistanceBetween(const QRectF& box, const QRectF& other) {
    const double across = std::max({other.left() - box.right(), 0.0, box.left() - other.right()});
    const double down = std::max({other.top() - box.bottom(), 0.0, box.top() - other.bottom()});
    return std::sqrt(across * across + down * down);
}

/// Tells whether a label stands nearer to its own region than to every region of another name, by the shapes that the
/// regions have on a circular map. A region that lies on its own, such as a gene on the bases of a feature inside it,
/// can come as near as its own wherever the label stands; it must only come no nearer.
class Nearness {
public:
    explicit Nearness(const Refs<TGeneSeg>& regions) {
        for (const TGeneSeg& region : regions) {
            const RegionRing ring = region.Ring();
            QPolygonF outline = ring.Outline();
            Shape shape{&region, ring.Center, {}, outline.boundingRect(), INFINITY, 0};
            for (const QPointF point : outline) {
                shape.Inner = std::min(shape.Inner, QLineF(ring.Center, point).length());
                shape.Outer = std::max(shape.Outer, QLineF(ring.Center, point).length());
            }
            shape.Outline = std::move(outline);
            Shapes_.push_back(std::move(shape));
        }
        for (size_t one = 0; one < Shapes_.size(); ++one)
            for (size_t other = 0; other < one; ++other)
                if (Shapes_[one].Bounds.intersects(Shapes_[other].Bounds) &&
                    Shapes_[one].Outline.intersects(Shapes_[other].Outline))
                    Overlapping_.insert({Shapes_[one].Region, Shapes_[other].Region});
    }

    /// How much farther the nearest region of another name is than the label's own region: the larger, the plainer
    /// it is which region the label names. Once it is no more than `toBeat`, it is not measured further.
    double Lead(const TGeneSeg& region, const QRectF& letters, double toBeat) const {
        const Shape* own = OwnShape(region);
        if (!own)
            return INFINITY;
        const double mine = DistanceBetween(letters, own->Outline);
        double nearest = INFINITY;
        for (const Shape& other : Shapes_) {
            if (other.Region->RegionName == region.RegionName || other.LeastWay(letters) >= nearest)
                continue;
            nearest = std::min(nearest, DistanceBetween(letters, other.Outline));
            if (nearest - mine <= toBeat)
                break;
        }
        return nearest - mine;
    }

    enum class Standing { ByItsOwn, NoNearer, Away };

    /// How far the letters stand from their own region.
    double DistanceToItsOwn(const TGeneSeg& region, const QRectF& letters) const {
        const Shape* own = OwnShape(region);
        return own ? DistanceBetween(letters, own->Outline) : 0;
    }

    /// Whether the letters stand plainly by their own region: by half a pixel at least, or for a region that lies on
    /// its own, less than a quarter of one nearer; or else no nearer to a region of another name than a reader can
    /// tell, half a pixel; or nearer to one. Once they stand no better than `enough`, they are not measured further.
    Standing StandingOf(const TGeneSeg& region, const QRectF& letters, Standing enough = Standing::Away) const {
        return StandingOf(region, letters, DistanceToItsOwn(region, letters), enough);
    }

    /// The same for letters that stand `mine` away from their own region, as DistanceToItsOwn measures it.
    Standing StandingOf(const TGeneSeg& region, const QRectF& letters, double mine, Standing enough) const {
        if (!OwnShape(region))
            return Standing::ByItsOwn;
        Standing standing = Standing::ByItsOwn;
        for (const Shape& other : Shapes_) {
            if (other.Region->RegionName == region.RegionName || other.LeastWay(letters) >= mine + kClearer)
                continue;
            const double distance = DistanceBetween(letters, other.Outline);
            if (distance <= mine - kSeenNearer)
                return Standing::Away;
            if (distance < Least(region, *other.Region, mine)) {
                standing = Standing::NoNearer;
                if (enough == Standing::NoNearer)
                    return standing;
            }
        }
        return standing;
    }

    bool ByItsOwn(const TGeneSeg& region, const QRectF& letters) const {
        return StandingOf(region, letters, Standing::NoNearer) == Standing::ByItsOwn;
    }

    bool NoNearerThanItsOwn(const TGeneSeg& region, const QRectF& letters) const {
        return StandingOf(region, letters) != Standing::Away;
    }

    static constexpr double kSeenNearer = 0.5;

private:
    static constexpr double kClearer = 0.5;
    static constexpr double kNoNearer = 0.25;

    /// How near a region of another name may come to a label that stands plainly by its own, `mine` away.
    double Least(const TGeneSeg& region, const TGeneSeg& other, double mine) const {
        return Overlap(region, other) ? mine - kNoNearer : mine + kClearer;
    }

    struct Shape {
        const TGeneSeg* Region;
        QPointF Center;
        QPolygonF Outline;
        QRectF Bounds;
        double Inner; ///< The band around the centre in which the outline lies.
        double Outer;

        /// At most the distance of a box from the shape.
        double LeastWay(const QRectF& box) const {
            // The corner farthest from the centre.
            const double farAcross = std::max(std::abs(box.left() - Center.x()), std::abs(box.right() - Center.x()));
            const double farDown = std::max(std::abs(box.top() - Center.y()), std::abs(box.bottom() - Center.y()));
            const double farthest = std::sqrt(farAcross * farAcross + farDown * farDown);
            const double across = std::max({Inner - farthest, DistanceToBox(Center, box) - Outer, 0.0});
            return std::max(across, DistanceBetween(box, Bounds));
        }
    };

    bool Overlap(const TGeneSeg& one, const TGeneSeg& other) const {
        return Overlapping_.contains({&one, &other}) || Overlapping_.contains({&other, &one});
    }

    const Shape* OwnShape(const TGeneSeg& region) const {
        const auto own = std::ranges::find(Shapes_, &region, &Shape::Region);
        return own == Shapes_.end() ? nullptr : &*own;
    }

    std::vector<Shape> Shapes_;
    std::set<std::pair<const TGeneSeg*, const TGeneSeg*>> Overlapping_;
};

/// A place for a label, as a move of its box.
struct Spot {
    double Cost = 0;
    TPoint Move;

    friend bool operator<(const Spot& a, const Spot& b) { return a.Cost < b.Cost; }
};

/// The places, at that cost, of letters standing at `letters` that bring one of their corners or the middle of one of
/// their sides onto `point`.
void AddLettersAt(QPointF point, double cost, const QRectF& letters, std::vector<Spot>& spots) {
    constexpr std::array kShares{0.0, 0.5, 1.0};
    for (const double shareAcross : kShares)
        for (const double shareDown : kShares)
            spots.push_back({cost,
                             {Round(point.x() - shareAcross * letters.width() - letters.left()),
                              Round(point.y() - shareDown * letters.height() - letters.top())}});
}

/// Where a box stands whose side or corner that faces the point `towards` touches `point`: a corner where the way to
/// `towards` is slanting, the middle of a side where it is upright or level, and a point in between near those.
TRect BoxTouching(QPointF point, QPointF towards, const TRect& box) {
    constexpr double kCornerShare = 2; ///< The steeper, the sooner the corner.
    const QLineF way(point, towards);
    const double length = std::max(way.length(), 1.0);
    const double across = std::clamp(0.5 + kCornerShare * way.dx() / length, 0.0, 1.0);
    const double down = std::clamp(0.5 + kCornerShare * way.dy() / length, 0.0, 1.0);
    return TRect::At({Round(point.x() - across * box.Width()), Round(point.y() - down * box.Height())}, box.Width(),
                     box.Height());
}

/// The places beside a region's ring for a label of that box, nearest first, as moves from `home`: inside and outside
/// the ring with the label's nearest corner at an angle of the arc, from its middle towards its ends; then past the
/// ends, also in line with the ring. The way along the ring costs more than the way across it, and a label of a region
/// on or inside the map's line goes outside, where the site labels are, only for a nearer place.
std::vector<Spot> SpotsAlong(const RegionRing& ring, const TRect& home, bool insidePreferred) {
    const double radius = std::max(ring.Radius, 1.0);
    const double middle = ring.MiddleAngle();
    const double step = kStep / radius;
    const int steps = static_cast<int>(std::ceil((ring.Sweep / 2 + kBeyondTheEnds / radius) / step));
    const double halfThickness = ring.Thickness / 2.0;
    const double outsideCost = insidePreferred ? kOutsideCost * kOutsideCost : 0;

    std::vector<Spot> spots;
    const auto add = [&](const TRect& box, double cost, bool beyond) {
        spots.push_back({beyond ? cost + kBeyondCost * kBeyondCost : cost, box.TopLeft() - home.TopLeft()});
    };
    for (int turn = -steps; turn <= steps; ++turn) {
        const double angle = middle + turn * step;
        const double along = kSidewaysCost * std::abs(turn) * kStep;
        const bool beyond = std::abs(turn) * step > ring.Sweep / 2;
        for (int gap = kGap; gap <= kReach; gap += kStep) {
            const double cost = along * along + gap * gap;
            const QPointF outer = ring.PointAt(angle, radius + halfThickness + gap);
            add(BoxTouching(outer, ring.Center, home), cost + outsideCost, beyond);
            if (radius - halfThickness - gap > 0) {
                const QPointF inner = ring.PointAt(angle, radius - halfThickness - gap);
                add(BoxTouching(inner, 2 * inner - ring.Center, home), cost, beyond);
            }
        }
        for (int across = -kBeyondTheEnds / 2; beyond && across <= kBeyondTheEnds / 2; across += kStep) {
            const QPointF inLine = ring.PointAt(angle, radius + across);
            add(home.Moved({Round(inLine.x()) - home.Center().X, Round(inLine.y()) - home.Center().Y}),
                along * along + across * across, true);
        }
    }
    std::sort(spots.begin(), spots.end());
    return spots;
}

/// Every place within its region's arc for a label whose letters stand at `letters`, nearest first, as moves from
/// there: with any corner of the letters or the middle of any side at an angle of the arc, kGap to kReach pixels inside
/// or outside the ring, and so as near to the ring as letters may come.
std::vector<Spot> EveryPlaceAlong(const RegionRing& ring, const QRectF& letters) {
    const double radius = std::max(ring.Radius, 1.0);
    const double middle = ring.MiddleAngle();
    const double step = kStep / radius;
    const int steps = static_cast<int>(ring.Sweep / 2 / step);
    const double halfThickness = ring.Thickness / 2.0;

    std::vector<Spot> spots;
    for (int turn = -steps; turn <= steps; ++turn) {
        const double angle = middle + turn * step;
        const double along = kSidewaysCost * std::abs(turn) * kStep;
        for (int gap = kGap; gap <= kReach; gap += kStep) {
            for (const double across : {radius + halfThickness + gap, radius - halfThickness - gap}) {
                if (across <= 0)
                    continue;
                AddLettersAt(ring.PointAt(angle, across), along * along + gap * gap, letters, spots);
            }
        }
    }
    std::sort(spots.begin(), spots.end());
    return spots;
}

/// The same places and more, a pixel apart: wherever a corner of the letters or the middle of a side stands on a pixel
/// kGap to kReach pixels inside or outside the ring, at an angle of the arc or so near one that a point at that angle
/// rounds to the pixel, as the arc of a short region may pass between the pixels. Where `within` names parts of the
/// ground, only the pixels in them count.
std::vector<Spot> EveryPixelAlong(const RegionRing& ring, const QRectF& letters,
                                  const std::vector<QRectF>& within = {}) {
    constexpr double kHalfDiagonal = std::numbers::sqrt2 / 2;
    const double radius = std::max(ring.Radius, 1.0);
    const double middle = ring.MiddleAngle();
    const double halfThickness = ring.Thickness / 2.0;

    struct Pixel {
        double Cost;
        QPointF Point;
    };
    std::vector<Pixel> pixels;
    // The ring widened by the reach on both sides, without a head, is the stretch of ground to look at.
    RegionRing reach = ring;
    reach.HasHead = false;
    reach.Thickness += 2 * (kReach + 1);
    const TRect around = reach.Bounds();
    for (int y = around.Top; y < around.Bottom; ++y)
        for (int x = around.Left; x < around.Right; ++x) {
            if (!within.empty() &&
                std::ranges::none_of(within, [&](const QRectF& part) { return part.contains(x, y); }))
                continue;
            const QPointF way = QPointF(x, y) - ring.Center;
            const double distance = std::sqrt(QPointF::dotProduct(way, way));
            const double gap = std::abs(distance - radius) - halfThickness;
            if (gap < kGap || gap > kReach)
                continue;
            const double turn = std::abs(std::remainder(std::atan2(way.y(), way.x()) - middle, RegionRing::kFullTurn));
            if (turn > ring.Sweep / 2 + kHalfDiagonal / distance)
                continue;
            const double along = kSidewaysCost * turn * radius;
            pixels.push_back({along * along + gap * gap, QPointF(x, y)});
        }
    std::ranges::sort(pixels, {}, &Pixel::Cost);
    std::vector<Spot> spots;
    for (const Pixel& pixel : pixels)
        AddLettersAt(pixel.Point, pixel.Cost, letters, spots);
    return spots;
}

/// Every move of up to kFarthestStep along each axis, the shortest first.
const std::vector<TPoint>& WaysOutward() {
    static const std::vector<TPoint> ways = [] {
        std::vector<TPoint> all;
        for (TPoint way{0, -kFarthestStep}; way.Y <= kFarthestStep; way.Y += kStep)
            for (way.X = -kFarthestStep; way.X <= kFarthestStep; way.X += kStep)
                all.push_back(way);
        std::ranges::stable_sort(all, {}, [](TPoint way) { return way.X * way.X + way.Y * way.Y; });
        return all;
    }();
    return ways;
}

/// The places tried lie on grids of a step of two pixels, which may pass by a place a pixel or two beside `move` from
/// which no region of another name is seen nearer: the nearest such, else `move`.
TPoint NudgedBesideItsOwn(const TGeneSeg& region, TPoint move, const RasterOccupancy& ground,
                          const Nearness& nearness) {
    constexpr int kNudge = 2 * kStep;
    const TRect home = TextBox(*region.NameLabel);
    const QRectF letters = LettersOf(*region.NameLabel);
    TPoint nearest = move;
    int least = std::numeric_limits<int>::max();
    for (TPoint way{0, -kNudge}; way.Y <= kNudge; ++way.Y)
        for (way.X = -kNudge; way.X <= kNudge; ++way.X) {
            const TPoint there = move + way;
            const int length = way.X * way.X + way.Y * way.Y;
            if (length < least && ground.IsFree(home.Moved(there)) &&
                nearness.NoNearerThanItsOwn(region, letters.translated(there.X, there.Y))) {
                nearest = there;
                least = length;
            }
        }
    return nearest;
}

/// The move that brings a label onto the free ground nearest to the middle of its region's arc, where it stands nearer
/// to its region than to any of another name. Failing such a place anywhere along the arc, it takes the place nearest
/// to its region from which no region of another name is seen nearer, which may be where it stands; failing that too,
/// as among features too short and too close together for their labels, the one of the nearest free places from which
/// the regions of other names stand farthest, or a place beside it from which none is seen nearer: it then stands at
/// least beside its own stretch of the map. Where there is no free place beside the ring at all, it goes to the free
/// ground nearest to the middle of the arc, or else stays.
TPoint MoveToFreeSpot(const TGeneSeg& region, const RasterOccupancy& ground, const Nearness& nearness) {
    const TGeneLabel& label = *region.NameLabel;
    const TRect home = TextBox(label);
    const QRectF letters = LettersOf(label);
    const RegionRing ring = region.Ring();
    // A label that stands on free ground already, no nearer to a region of another name, may stay.
    const bool mayStay = ground.IsFree(home) && nearness.NoNearerThanItsOwn(region, letters);
    std::optional<TPoint> plainest;
    double plainestLead = -INFINITY;
    // Many places of the one list and the other round to the same move: each is weighed once.
    std::unordered_set<std::uint64_t> weighed;
    const auto firstWeighing = [&weighed](TPoint move) {
        return weighed
            .insert(std::uint64_t{std::bit_cast<std::uint32_t>(move.X)} << 32U | std::bit_cast<std::uint32_t>(move.Y))
            .second;
    };
    // Failing a place plainly by the region, the place nearest to it from which no region of another name is seen
    // nearer will do: where the label stands, one of the nearest free places, or one of those along the arc.
    std::optional<TPoint> noNearer;
    double noNearerWay = INFINITY;
    const auto take = [&](TPoint move, double way) {
        noNearer = move;
        noNearerWay = way;
    };
    const auto offer = [&](TPoint move) {
        if (const double way = nearness.DistanceToItsOwn(region, letters.translated(move.X, move.Y)); way < noNearerWay)
            take(move, way);
    };
    if (mayStay)
        offer({});
    int tries = 0;
    for (const Spot& spot : SpotsAlong(ring, home, region.Offset <= 0)) {
        if (!firstWeighing(spot.Move) || !ground.IsFree(home.Moved(spot.Move)))
            continue;
        const QRectF there = letters.translated(spot.Move.X, spot.Move.Y);
        if (nearness.ByItsOwn(region, there))
            return spot.Move;
        const double lead = nearness.Lead(region, there, std::min(plainestLead, -Nearness::kSeenNearer));
        if (lead > -Nearness::kSeenNearer)
            offer(spot.Move);
        if (lead > plainestLead) {
            plainest = spot.Move;
            plainestLead = lead;
        }
        if (++tries == kMostTries)
            break;
    }
    // None of the nearest free places was plainly by the region: look at every place along its arc, a step apart and
    // then a pixel apart, for crowded maps leave gaps of a pixel or two.
    const auto firstByItsOwn = [&](const std::vector<Spot>& spots) -> std::optional<TPoint> {
        for (const Spot& spot : spots) {
            if (!firstWeighing(spot.Move) || !ground.IsFree(home.Moved(spot.Move)))
                continue;
            const QRectF there = letters.translated(spot.Move.X, spot.Move.Y);
            const double way = nearness.DistanceToItsOwn(region, there);
            // A place no nearer to the region than the one at hand is measured only for whether it is plainly by it.
            const bool nearer = way < noNearerWay;
            const Nearness::Standing standing = nearness.StandingOf(
                region, there, way, nearer ? Nearness::Standing::Away : Nearness::Standing::NoNearer);
            if (standing == Nearness::Standing::ByItsOwn)
                return spot.Move;
            if (nearer && standing == Nearness::Standing::NoNearer)
                take(spot.Move, way);
        }
        return std::nullopt;
    };
    if (const std::optional<TPoint> move = firstByItsOwn(EveryPlaceAlong(ring, letters)))
        return *move;
    if (const std::optional<TPoint> move = firstByItsOwn(EveryPixelAlong(ring, letters)))
        return *move;
    if (noNearer)
        return *noNearer;
    if (plainest)
        return NudgedBesideItsOwn(region, *plainest, ground, nearness);

    // The free ground nearest to the middle of the arc, whichever way it lies.
    const QPointF middle = ring.PointAt(ring.MiddleAngle(), ring.Radius);
    const TPoint fromHome = TPoint{Round(middle.x()), Round(middle.y())} - home.Center();
    for (const TPoint way : WaysOutward())
        if (ground.IsFree(home.Moved(fromHome + way)))
            return fromHome + way;
    return {};
}

/// Prominent regions choose first. Labels then pile up from twelve and six o'clock, in the order of their regions.
std::pair<bool, double> TurnOf(const TGeneSeg& region) {
    const RegionRing ring = region.Ring();
    return {ring.Sweep * ring.Radius < kProminentLength, std::abs(std::cos(region.AngleOf(region.Middle())))};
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

/// The texts of the site labels, and the connectors that lead to them.
void TakeSites(RasterOccupancy& ground, const TMapBone& map) {
    for (const TMapSite& site : map.Sites()) {
        ground.Take(site.Bounds);
        const std::array<TPoint, 3> path = site.ConnectorPath();
        ground.Take(QLineF(ToQPointF(path[0]), ToQPointF(path[1])));
        if (site.ConnectStyle < SiteConnection::TickOnly)
            ground.Take(QLineF(ToQPointF(path[1]), ToQPointF(path[2])));
    }
}

/// Where the region labels of a circular map may stand: around its circle and its regions, as far as they may go.
TRect LabelArea(const TMapBone& map) {
    TRect area = map.CircleRect;
    int widest = 0;
    for (const TGeneSeg& region : map.Regions()) {
        area = UnionRect(area, region.Bounds);
        if (region.NameLabel)
            widest = std::max({widest, region.NameLabel->Bounds.Width(), region.NameLabel->Bounds.Height()});
    }
    return area.Grown(kFarthestStep + widest + kStep);
}

/// The moves that put a box where another stands: by their middles, or by their left or right ends, so that texts of
/// different widths can take each other's place.
std::array<TPoint, 3> MovesOnto(const TRect& box, const TRect& onto) {
    return {onto.Center() - box.Center(), TPoint{onto.Left - box.Left, onto.Top - box.Top},
            TPoint{onto.Right - box.Right, onto.Top - box.Top}};
}

/// Labels that were placed one after another may each stand where the other would stand by its own region: a label
/// that stands nearer to a region of another name changes places with a label near it where it then stands no nearer,
/// and the other no worse than before. Gives the places that labels left.
std::vector<TRect> ExchangePlaces(const Refs<TGeneSeg>& labelled, RasterOccupancy& ground, const Nearness& nearness) {
    constexpr int kMostRounds = 4;
    constexpr double kNear = kReach; ///< Labels farther apart than this would leave their regions too far behind.
    using Standing = Nearness::Standing;
    std::vector<TRect> boxes;
    std::vector<Standing> standings;
    for (const TGeneSeg& region : labelled) {
        boxes.push_back(TextBox(*region.NameLabel));
        standings.push_back(nearness.StandingOf(region, LettersOf(*region.NameLabel)));
    }
    const auto standingAt = [&](size_t label, TPoint move) {
        const TGeneSeg& region = labelled[label];
        return nearness.StandingOf(region, LettersOf(*region.NameLabel).translated(move.X, move.Y));
    };
    // The moves that put `one` where `other` stands and `other` where `one` stands, if that does the good above.
    const auto exchange = [&](size_t one, size_t other) -> std::optional<std::pair<TPoint, TPoint>> {
        for (const TPoint oneMove : MovesOnto(boxes[one], boxes[other])) {
            const TRect oneThere = boxes[one].Moved(oneMove);
            if (!ground.IsFree(oneThere))
                continue;
            const Standing oneStanding = standingAt(one, oneMove);
            if (oneStanding == Standing::Away)
                continue;
            for (const TPoint otherMove : MovesOnto(boxes[other], boxes[one])) {
                const TRect otherThere = boxes[other].Moved(otherMove);
                if (RectsIntersect(oneThere, otherThere) || !ground.IsFree(otherThere))
                    continue;
                const Standing otherStanding = standingAt(other, otherMove);
                if (otherStanding > standings[other])
                    continue;
                standings[one] = oneStanding;
                standings[other] = otherStanding;
                return std::pair(oneMove, otherMove);
            }
        }
        return std::nullopt;
    };
    std::vector<TRect> left;
    for (int round = 0; round < kMostRounds; ++round) {
        bool exchanged = false;
        for (size_t one = 0; one < labelled.size(); ++one) {
            if (standings[one] != Standing::Away)
                continue;
            for (size_t other = 0; other < labelled.size(); ++other) {
                if (other == one || DistanceBetween(ToQRectF(boxes[one]), ToQRectF(boxes[other])) > kNear)
                    continue;
                ground.Release(boxes[one]);
                ground.Release(boxes[other]);
                const auto moves = exchange(one, other);
                if (moves) {
                    for (const auto& [label, move] : {std::pair(one, moves->first), std::pair(other, moves->second)}) {
                        left.push_back(boxes[label]);
                        labelled[label].get().NameLabel->Bounds.Move(move);
                        boxes[label].Move(move);
                    }
                }
                ground.Take(boxes[one]);
                ground.Take(boxes[other]);
                if (moves) {
                    exchanged = true;
                    break;
                }
            }
        }
        if (!exchanged)
            break;
    }
    return left;
}

/// Where labels have left a place, a label that stands not plainly by its region may find a place there that is, or
/// one from which no region of another name is seen nearer, nearer to its own than where it stands: it moves to the
/// nearest, until none moves.
void LookAgain(const Refs<TGeneSeg>& labelled, std::vector<TRect> left, RasterOccupancy& ground,
               const Nearness& nearness) {
    constexpr int kMostRounds = 4;
    using Standing = Nearness::Standing;
    for (int round = 0; round < kMostRounds && !left.empty(); ++round) {
        std::vector<TRect> leftNow;
        for (const TGeneSeg& region : labelled) {
            const TRect box = TextBox(*region.NameLabel);
            const QRectF letters = LettersOf(*region.NameLabel);
            // The pixels on which a corner or the middle of a side of the letters stands when they cover a place left.
            std::vector<QRectF> over;
            over.reserve(left.size());
            for (const TRect& place : left)
                over.push_back(ToQRectF(place).adjusted(-letters.width() - 1, -letters.height() - 1,
                                                        letters.width() + 1, letters.height() + 1));
            const RegionRing ring = region.Ring();
            const QRectF reach = ToQRectF(ring.Bounds().Grown(kReach + 1));
            std::erase_if(over, [&](const QRectF& part) { return !part.intersects(reach); });
            if (over.empty())
                continue;
            const double wayHere = nearness.DistanceToItsOwn(region, letters);
            const Standing standing = nearness.StandingOf(region, letters, wayHere, Standing::Away);
            if (standing == Standing::ByItsOwn)
                continue;
            ground.Release(box);
            std::optional<TPoint> nearest;
            double nearestWay = standing == Standing::Away ? INFINITY : wayHere;
            for (const Spot& spot : EveryPixelAlong(ring, letters, over)) {
                if (!ground.IsFree(box.Moved(spot.Move)))
                    continue;
                const QRectF there = letters.translated(spot.Move.X, spot.Move.Y);
                const double way = nearness.DistanceToItsOwn(region, there);
                const Standing thereStanding = nearness.StandingOf(region, there, way, Standing::Away);
                if (thereStanding == Standing::ByItsOwn) {
                    nearest = spot.Move;
                    break;
                }
                if (thereStanding == Standing::NoNearer && way < nearestWay) {
                    nearest = spot.Move;
                    nearestWay = way;
                }
            }
            if (nearest) {
                region.NameLabel->Bounds.Move(*nearest);
                leftNow.push_back(box);
            }
            ground.Take(TextBox(*region.NameLabel));
        }
        left = std::move(leftNow);
    }
}

/// Leaves every label of a circular map that stands on free ground nearer to its region than to any of another name
/// where it is, and moves the others to the nearest such place along their regions. A label left nearer to a region of
/// another name may then change places with one near it. The site labels and their connectors count only `amongSites`.
void SettleRegionLabelsCircular(const TMapBone& map, bool amongSites) {
    const Refs<TGeneSeg> all = map.Regions();
    Refs<TGeneSeg> labelled = all;
    std::erase_if(labelled, [](const TGeneSeg& region) { return !region.NameLabel || region.RegionName.empty(); });
    if (labelled.empty() || all.size() > kMostRegions)
        return;

    RasterOccupancy ground(LabelArea(map));
    ground.Take(MapLine(map));
    for (const TGeneSeg& region : all)
        ground.Take(region.Ring());
    TakeTitles(ground, map);
    if (amongSites)
        TakeSites(ground, map);
    const Nearness nearness(all);

    std::ranges::stable_sort(labelled, {}, TurnOf);
    Refs<TGeneSeg> astray;
    for (TGeneSeg& region : labelled) {
        const TRect box = TextBox(*region.NameLabel);
        if (ground.IsFree(box) && nearness.ByItsOwn(region, LettersOf(*region.NameLabel)))
            ground.Take(box);
        else
            astray.emplace_back(region);
    }
    for (const TGeneSeg& region : astray) {
        region.NameLabel->Bounds.Move(MoveToFreeSpot(region, ground, nearness));
        ground.Take(TextBox(*region.NameLabel));
    }
    LookAgain(labelled, ExchangePlaces(labelled, ground, nearness), ground, nearness);
}

} // namespace

void PlaceRegionAmongOthers(TGeneSeg& region, const TMapBone& map) {
    PlaceRegion(region);
    if (!region.NameLabel || region.RegionName.empty())
        return;

    const TRect home = TextBox(*region.NameLabel);
    if (!map.IsCircular()) {
        const TRect area = home.Grown(kReach);
        RasterOccupancy ground(area);
        TakeSurroundings(ground, area, *region.NameLabel, map);
        if (!ground.IsFree(home))
            region.NameLabel->Bounds.Move(DropToFreeSpot(home, ground));
        return;
    }

    const TRect area = LabelArea(map);
    RasterOccupancy ground(area);
    TakeSurroundings(ground, area, *region.NameLabel, map);
    TakeSites(ground, map);
    TakeTitles(ground, map);
    const Nearness nearness(map.Regions());
    if (!ground.IsFree(home) || !nearness.ByItsOwn(region, LettersOf(*region.NameLabel)))
        region.NameLabel->Bounds.Move(MoveToFreeSpot(region, ground, nearness));
}

void PlaceEditedRegion(TGeneSeg& region, TMapBone& map) {
    PlaceRegionAmongOthers(region, map);
    if (map.IsCircular())
        KeepRegionLabelsOffConnectors(map);
}

void ArrangeRegionLabelsCircular(TMapBone& map) {
    for (TGeneSeg& region : map.Regions())
        PlaceRegion(region);
    SettleRegionLabelsCircular(map, false);
}

void KeepRegionLabelsOffConnectors(TMapBone& map) {
    SettleRegionLabelsCircular(map, true);
}

} // namespace korvitan
