#include "mapmodel/label_layout.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/occupancy.h"
#include "mapmodel/region_label_layout.h"
#include "mapmodel/region_rows.h"
#include "platform/qt_geometry.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace korvitan {
namespace {

/// A staircase of labels begins again at the bottom where it would rise higher above the line.
constexpr int kMaxStaircaseRise = 240;

/// A stack goes on in a further column where it would grow higher, since a document's coordinates have 16 bits.
constexpr int kMaxStackHeight = 8000;

/// Of a label that is wider or higher, only this much keeps others away.
constexpr int kMaxLabelSide = 2000;

/// How far labels may reach into each other.
constexpr TPoint kLinearOverlap{1, 5};
constexpr TPoint kCircularOverlap{0, 4};

enum Side { kLeft = -1, kRight = 1 };

TRect WithinLimit(const TRect& label) {
    return TRect::At(label.TopLeft(), std::clamp(label.Width(), 1, kMaxLabelSide),
                     std::clamp(label.Height(), 1, kMaxLabelSide));
}

/// Labels that give way to those placed before them by moving in one direction.
class LabelStack {
public:
    LabelStack(Occupancy& taken, TPoint overlap, Occupancy::Direction direction, Side furtherColumns)
        : Taken_(taken), Overlap_(overlap), Direction_(direction), FurtherColumns_(furtherColumns) {}

    /// The first place, from where the label is now, at which it covers no other.
    TRect FindPlace(const TRect& label) {
        for (;; ColumnShift_ += FurtherColumns_ * Core(label).Width()) {
            const int shift = Taken_.ShiftToFree(Core(label).Moved({ColumnShift_, 0}), Direction_);
            if (std::abs(shift) <= kMaxStackHeight)
                return label.Moved({ColumnShift_, shift});
        }
    }

    /// The first place past `passed`, an earlier place of the same label, at which it covers no other.
    TRect FindPlacePast(const TRect& label, const TRect& passed) {
        const int past =
            Direction_ == Occupancy::kDown ? Core(passed).Bottom - label.Top : Core(passed).Top - Core(label).Bottom;
        return FindPlace(label.Moved({0, past}));
    }

    /// Whether the stack has gone on in a further column, whose connectors run across the columns before it.
    bool GoesOnInFurtherColumns() const { return ColumnShift_ != 0; }

    /// A label that lies wholly beyond the further columns taken so far stacks from its own column again.
    void ComeBackBeyondColumns(const TRect& label) {
        const bool beyond = FurtherColumns_ == kLeft ? label.Right <= ColumnsEdge_ : label.Left >= ColumnsEdge_;
        if (ColumnShift_ != 0 && beyond)
            ColumnShift_ = 0;
    }

    /// Keeps later labels off this one, and off the `path` pixels behind it along which its connector runs.
    void Take(const TRect& label, int path = 0) {
        Taken_.Take(UnionRect(Core(label), Core(label).Moved({0, -Direction_ * path})));
        if (ColumnShift_ != 0)
            ColumnsEdge_ =
                FurtherColumns_ == kLeft ? std::min(ColumnsEdge_, label.Left) : std::max(ColumnsEdge_, label.Right);
    }

private:
    TRect Core(const TRect& label) const {
        return WithinLimit({label.Left, label.Top, label.Right - Overlap_.X, label.Bottom - Overlap_.Y});
    }

    Occupancy& Taken_;
    TPoint Overlap_;
    Occupancy::Direction Direction_;
    Side FurtherColumns_;
    int ColumnShift_ = 0;
    int ColumnsEdge_ = FurtherColumns_ == kLeft ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
};

/// With their labels fitted to their texts. Of two at one position, the one that is painted first comes first.
Refs<TMapSite> SitesByFallingPosition(const TMapBone& map) {
    Refs<TMapSite> sites = map.Sites();
    for (TMapSite& site : sites)
        site.Layout();
    std::stable_sort(sites.begin(), sites.end(),
                     [](const TMapSite& a, const TMapSite& b) { return a.Position > b.Position; });
    return sites;
}

/// Where the label of `site` tries to stand: a step above its right neighbour's if it reaches into that, else at home.
int StaircaseTop(const TMapSite& site, const TMapSite& neighbour, int lineTop) {
    const int step = neighbour.Bounds.Top - (neighbour.SiteFont.Size + kLabelExtraHeight - kLinearOverlap.Y);
    const bool climbs = site.Bounds.Right - neighbour.Bounds.Left > kLinearOverlap.X;
    return climbs && lineTop - step <= kMaxStaircaseRise ? step : lineTop - kLinearLabelRise;
}

/// Whether one of the region's bases lies in that quarter of its map.
bool Enters(const TGeneSeg& region, Quadrant quadrant) {
    const double quarter = region.MapSize / 4.0;
    return region.Meets((static_cast<int>(quadrant) + 0.5) * quarter, quarter);
}

/// The circle of a map out to the outermost region of one quadrant, which that quadrant's site labels stay outside of.
class MapDisc {
public:
    MapDisc(const TMapBone& map, Quadrant quadrant) : Circle_(map.CircleRect) {
        for (const TGeneSeg& region : map.Regions())
            if (Enters(region, quadrant))
                Rim_ = std::max(Rim_, region.Offset + region.Thickness);
    }

    /// Whether the label lies on the circle, or among the regions around it.
    bool RimCovers(const TRect& label) const {
        const TPoint center = Circle_.Center();
        const TPoint nearest{std::max(label.Left, std::min(center.X, label.Right)),
                             std::max(label.Top, std::min(center.Y, label.Bottom))};
        const TPoint farthest{label.Center().X < center.X ? label.Left : label.Right,
                              label.Center().Y < center.Y ? label.Top : label.Bottom};
        const int radius = Circle_.Width() / 2;
        return PointDistance(nearest, center) < radius + Rim_ && PointDistance(farthest, center) > radius;
    }

    /// Puts the label in its standard place, or straight out from there beyond the regions.
    void SendHome(TMapSite& site) const {
        constexpr int kGap = 2;
        LayoutSite(site);
        if (PointDistance(site.TickAnchor, Circle_.Center()) < Circle_.Width() / 2 + Rim_)
            site.Bounds.Move(PointOnEllipse(Circle_.Grown(Rim_ + kGap), site.AngleOf(site.Position)) - site.TickAnchor);
    }

private:
    TRect Circle_;
    int Rim_ = 0;
};

/// Whether a label stands outside the circle, where the label of a region goes that finds no room inside.
bool StandsOutside(const TRect& label, const TMapBone& map) {
    return PointDistance(label.Center(), map.CircleRect.Center()) > map.CircleRect.Width() / 2;
}

/// The lines from the tick to the label, as a site on a circular map draws them; none when it draws no connector.
class ConnectorLines {
public:
    explicit ConnectorLines(const TMapSite& site) {
        if (site.ConnectStyle >= SiteConnection::TickOnly)
            return;
        const std::array<TPoint, 3> path = site.ConnectorPath();
        Lines_ = {QLineF(ToQPointF(path[0]), ToQPointF(path[1])), QLineF(ToQPointF(path[1]), ToQPointF(path[2]))};
        Count_ = Lines_.size();
    }

    const QLineF* begin() const { return Lines_.data(); }
    const QLineF* end() const { return Lines_.data() + Count_; }

private:
    std::array<QLineF, 2> Lines_{};
    size_t Count_ = 0;
};

/// Whether the boxes around two lines, or around a line and the rectangle from `low` to `high`, meet.
bool BoxesMeet(const QLineF& line, QPointF low, QPointF high) {
    return std::max(line.x1(), line.x2()) >= low.x() && std::min(line.x1(), line.x2()) <= high.x() &&
           std::max(line.y1(), line.y2()) >= low.y() && std::min(line.y1(), line.y2()) <= high.y();
}

bool BoxesMeet(const QLineF& one, const QLineF& other) {
    return BoxesMeet(one, {std::min(other.x1(), other.x2()), std::min(other.y1(), other.y2())},
                     {std::max(other.x1(), other.x2()), std::max(other.y1(), other.y2())});
}

bool LinesCross(const QLineF& one, const QLineF& other) {
    return BoxesMeet(one, other) && one.intersects(other) == QLineF::BoundedIntersection;
}

bool LineMeetsRect(const QLineF& line, const TRect& rect) {
    if (rect.IsEmpty())
        return false;
    const QRectF area(rect.Left, rect.Top, rect.Width(), rect.Height());
    if (!BoxesMeet(line, area.topLeft(), area.bottomRight()))
        return false;
    if (area.contains(line.p1()) || area.contains(line.p2()))
        return true;
    const std::array edges{QLineF(area.topLeft(), area.topRight()), QLineF(area.topRight(), area.bottomRight()),
                           QLineF(area.bottomRight(), area.bottomLeft()), QLineF(area.bottomLeft(), area.topLeft())};
    return std::ranges::any_of(
        edges, [&](const QLineF& edge) { return line.intersects(edge) == QLineF::BoundedIntersection; });
}

/// The box around the site's tick, connector and label, and a pixel more: two sites whose boxes do not meet are not
/// tangled.
TRect ReachOf(const TMapSite& site) {
    TRect reach = UnionRect(site.Bounds, site.TextArea());
    for (const TPoint point : site.ConnectorPath())
        reach = UnionRect(reach, TRect::At(point, 1, 1));
    return reach.Grown(1);
}

/// What of a site can tangle with another: its connector, the text of its label and its tick, and the box around them.
struct ConnectorShape {
    explicit ConnectorShape(const TMapSite& site)
        : Lines(ConnectorLines(site)), Text(site.TextArea()), Tick(site.TickStart), Reach(ReachOf(site)) {}

    ConnectorLines Lines;
    TRect Text;
    TPoint Tick;
    TRect Reach;
};

/// Whether the connector of one crosses that of the other, or runs through the other's text. The connectors of two
/// sites whose ticks stand within a pixel or two of each other start together, which misleads nobody.
bool Tangled(const ConnectorShape& one, const ConnectorShape& other) {
    constexpr int kTogether = 2;
    if (!RectsIntersect(one.Reach, other.Reach))
        return false;
    const auto strikes = [](const ConnectorShape& lines, const ConnectorShape& text) {
        return std::ranges::any_of(lines.Lines, [&](const QLineF& line) { return LineMeetsRect(line, text.Text); });
    };
    if (strikes(one, other) || strikes(other, one))
        return true;
    const TPoint apart = one.Tick - other.Tick;
    if (apart.X * apart.X + apart.Y * apart.Y <= kTogether * kTogether)
        return false;
    return std::ranges::any_of(one.Lines, [&](const QLineF& line) {
        return std::ranges::any_of(other.Lines, [&](const QLineF& mine) { return LinesCross(line, mine); });
    });
}

/// The labels of a quarter stacked so far, in their order.
class StackedLabels {
public:
    explicit StackedLabels(Occupancy::Direction direction = Occupancy::kDown) : Direction_(direction) {}

    void Add(TMapSite& site) {
        Sites_.emplace_back(site);
        Shapes_.emplace_back(site);
    }

    /// The last of them whose connector the site's crosses, or that one or the site's runs through the other's text.
    /// Only a label that reaches on ahead of the site's middle in the direction of the stack can: the others stand
    /// between their ticks and it.
    const TMapSite* TangledWith(const TMapSite& site) const {
        const int middle = Ahead(TRect::At(site.Bounds.Center()));
        const ConnectorShape shape(site);
        for (size_t index = Shapes_.size(); index-- > 0;)
            if (Ahead(Shapes_[index].Reach) > middle && Tangled(shape, Shapes_[index]))
                return &Sites_[index].get();
        return nullptr;
    }

private:
    /// How far the box reaches in the direction of the stack.
    int Ahead(const TRect& box) const { return Direction_ == Occupancy::kDown ? box.Bottom : -box.Top; }

    Occupancy::Direction Direction_;
    Refs<TMapSite> Sites_;
    std::vector<ConnectorShape> Shapes_;
};

/// Whether the site's connector would run through one of the labels, were the site's label at `place`.
bool ConnectorStrikes(TMapSite& site, const TRect& place, const std::vector<TRect>& labels) {
    if (labels.empty())
        return false;
    const TRect before = site.Bounds;
    site.Bounds = place;
    const ConnectorLines lines(site);
    site.Bounds = before;
    return std::ranges::any_of(labels, [&](const TRect& label) {
        return std::ranges::any_of(lines, [&](const QLineF& line) { return LineMeetsRect(line, label); });
    });
}

/// Stacks the site's label outside the map, on past the places from which its connector would run through one of the
/// region labels outside the circle, which have no other place beside their regions. Where none of the next few places
/// clears them, as where a region label stands across the way out from the tick, none farther out does: the label then
/// takes the first place rather than one far from its map.
void StackOutside(const MapDisc& disc, TMapSite& site, LabelStack& stack, const std::vector<TRect>& regionLabels,
                  const StackedLabels& stackedBefore) {
    constexpr int kMostDetours = 8;
    constexpr int kMostUntangles = 4;
    if (disc.RimCovers(site.Bounds))
        disc.SendHome(site);
    TRect place = stack.FindPlace(site.Bounds);
    if (disc.RimCovers(place)) {
        disc.SendHome(site);
        place = stack.FindPlace(site.Bounds);
    }
    TRect detour = place;
    bool strikes = ConnectorStrikes(site, detour, regionLabels);
    for (int tries = 0; strikes && tries < kMostDetours; ++tries) {
        detour = stack.FindPlacePast(site.Bounds, detour);
        strikes = ConnectorStrikes(site, detour, regionLabels);
    }
    if (!strikes)
        place = detour;

    // A free place between a label stacked before and its tick tangles the two connectors: the label then stacks on
    // past that one, unless that does not untangle it.
    const TRect start = site.Bounds;
    const auto tangledWith = [&](const TRect& there) {
        site.Bounds = there;
        return stackedBefore.TangledWith(site);
    };
    TRect untangled = place;
    const TMapSite* other = stack.GoesOnInFurtherColumns() ? nullptr : tangledWith(untangled);
    for (int tries = 0; other && tries < kMostUntangles; ++tries) {
        untangled = stack.FindPlacePast(untangled, other->Bounds);
        other = tangledWith(untangled);
    }
    if (!other)
        place = untangled;
    stack.Take(place, std::abs(place.Top - start.Top));
    site.Bounds = place;
}

} // namespace

void ArrangeSiteLabelsLinear(TMapBone& map) {
    Occupancy taken;
    LabelStack stack(taken, kLinearOverlap, Occupancy::kUp, kLeft);
    const TMapSite* neighbour = nullptr;
    for (TMapSite& site : SitesByFallingPosition(map)) {
        if (neighbour)
            MoveRectTo(site.Bounds, {site.Bounds.Left, StaircaseTop(site, *neighbour, map.LineRect.Top)});
        stack.ComeBackBeyondColumns(site.Bounds);
        site.Bounds = stack.FindPlace(site.Bounds);
        stack.Take(site.Bounds);
        neighbour = &site;
    }
    map.Invalidate();
}

namespace {

/// The labels of the regions that the site labels of a circle stack around: those of outer lanes, and those outside.
std::vector<TRect> OutsideRegionLabels(const TMapBone& map) {
    std::vector<TRect> labels;
    for (const TGeneSeg& region : map.Regions())
        if (region.NameLabel && (region.Offset > 0 || StandsOutside(region.NameLabel->Bounds, map)))
            labels.push_back(region.NameLabel->Bounds);
    return labels;
}

/// Takes the region labels outside, which the site labels stack around, and gives them.
std::vector<TRect> TakeOutsideRegionLabels(const TMapBone& map, Occupancy& taken) {
    std::vector<TRect> labels = OutsideRegionLabels(map);
    for (const TRect& label : labels)
        taken.Take(WithinLimit(label));
    return labels;
}

/// Stacks the site labels of a circle, quadrant by quadrant, around the region labels outside; where `detours`, also
/// on past the places from which a connector would run through one of those. Gives whether a stack went on in further
/// columns.
bool StackSitesCircular(TMapBone& map, bool detours) {
    Occupancy taken;
    const std::vector<TRect> regionLabels = TakeOutsideRegionLabels(map, taken);

    Refs<TMapSite> sites = SitesByFallingPosition(map);
    bool inColumns = false;
    const auto stackQuadrant = [&](Quadrant quadrant, Occupancy::Direction direction, Side side) {
        const MapDisc disc(map, quadrant);
        LabelStack stack(taken, kCircularOverlap, direction, side);
        StackedLabels stacked(direction);
        for (TMapSite& site : sites) {
            if (site.MapQuadrant() != quadrant)
                continue;
            StackOutside(disc, site, stack, detours ? regionLabels : std::vector<TRect>{}, stacked);
            stacked.Add(site);
        }
        inColumns = inColumns || stack.GoesOnInFurtherColumns();
    };

    // Each quadrant begins with the site that is nearest to three or nine o'clock.
    stackQuadrant(Quadrant::UpperRight, Occupancy::kUp, kRight);
    stackQuadrant(Quadrant::LowerLeft, Occupancy::kDown, kLeft);
    std::ranges::reverse(sites);
    stackQuadrant(Quadrant::LowerRight, Occupancy::kDown, kRight);
    stackQuadrant(Quadrant::UpperLeft, Occupancy::kUp, kLeft);
    return inColumns;
}

/// Stacks the site labels of a circle from where they stand. The site labels stack as closely as they can, and the
/// region labels that their connectors strike move off them. Only where one of those finds no other place outside do
/// the connectors go around it, which spreads the stacks. Gives whether a stack went on in further columns.
bool StackSiteLabelsCircular(TMapBone& map) {
    std::vector<TRect> homes;
    for (const TMapSite& site : map.Sites())
        homes.push_back(site.Bounds);
    bool inColumns = StackSitesCircular(map, false);
    KeepRegionLabelsOffConnectors(map);
    const std::vector<TRect> regionLabels = OutsideRegionLabels(map);
    const bool struck = std::ranges::any_of(
        map.Sites(), [&](TMapSite& site) { return ConnectorStrikes(site, site.Bounds, regionLabels); });
    if (struck) {
        auto home = homes.begin();
        for (TMapSite& site : map.Sites())
            site.Bounds = *home++;
        inColumns = StackSitesCircular(map, true);
        KeepRegionLabelsOffConnectors(map);
    }
    return inColumns;
}

/// Where the labels of a map stand: those of its sites, in their order, and those of its regions.
struct LabelPlaces {
    explicit LabelPlaces(const TMapBone& map) : Sites(map.Sites()) {
        SiteLabels.reserve(Sites.size());
        for (const TMapSite& site : Sites)
            SiteLabels.push_back(site.Bounds);
        for (const TGeneSeg& region : map.Regions())
            if (region.NameLabel)
                RegionLabels.emplace_back(region.NameLabel.data(), region.NameLabel->Bounds);
    }

    /// The region labels go back, and the site labels take the places given, one for each site.
    void PutBack(const std::vector<TRect>& siteLabels) const {
        for (size_t index = 0; index < Sites.size(); ++index)
            Sites[index].get().Bounds = siteLabels[index];
        for (const auto& [label, bounds] : RegionLabels)
            label->Bounds = bounds;
    }

    Refs<TMapSite> Sites;
    std::vector<TRect> SiteLabels;
    std::vector<std::pair<TGeneLabel*, TRect>> RegionLabels;
};

/// Whether the connectors of two of the sites cross, or one runs through the other's label, of all the pairs or of
/// those where `counts` holds for one of the two sites, given by its index.
bool ConnectorsTangle(const Refs<TMapSite>& sites, const std::function<bool(size_t)>& counts = {}) {
    std::vector<ConnectorShape> shapes;
    shapes.reserve(sites.size());
    for (const TMapSite& site : sites)
        shapes.emplace_back(site);
    for (size_t one = 0; one < shapes.size(); ++one)
        for (size_t other = 0; other < one; ++other)
            if ((!counts || counts(one) || counts(other)) && Tangled(shapes[one], shapes[other]))
                return true;
    return false;
}

/// The standard places of the sites' labels.
std::vector<TRect> StandardPlaces(const Refs<TMapSite>& sites) {
    std::vector<TRect> places;
    places.reserve(sites.size());
    for (TMapSite& site : sites) {
        const TRect stands = site.Bounds;
        LayoutSite(site);
        places.push_back(site.Bounds);
        site.Bounds = stands;
    }
    return places;
}

} // namespace

void ArrangeSiteLabelsCircular(TMapBone& map) {
    const LabelPlaces before(map);
    const Refs<TMapSite>& sites = before.Sites;
    const bool inColumns = StackSiteLabelsCircular(map);

    // Labels that stack from places of their own (dragged there, or standing since before the sites that came after
    // them) can leave a label that the stack moved off its standard place with its connector across another or through
    // a label, where there is room for them all. The labels that moved then start again from their standard places,
    // and where that does not untangle them, all the labels do. The stack had no part in the other tangles, which stay
    // as they were made; nor have those of stacks that go on in further columns, whose connectors cross the columns
    // before them. Labels that all started from their standard places have no other stack.
    const std::vector<TRect> standard = StandardPlaces(sites);
    const auto movedAway = [&](size_t index) {
        const TRect& label = sites[index].get().Bounds;
        return label != before.SiteLabels[index] && label != standard[index];
    };
    if (!inColumns && before.SiteLabels != standard && ConnectorsTangle(sites, movedAway)) {
        std::vector<TRect> start = before.SiteLabels;
        bool anySent = false;
        for (size_t index = 0; index < start.size(); ++index)
            if (sites[index].get().Bounds != start[index] && start[index] != standard[index]) {
                start[index] = standard[index];
                anySent = true;
            }
        bool sentInColumns = false;
        if (anySent) {
            before.PutBack(start);
            sentInColumns = StackSiteLabelsCircular(map);
        }
        if (!anySent || (!sentInColumns && ConnectorsTangle(sites, movedAway))) {
            before.PutBack(standard);
            StackSiteLabelsCircular(map);
        }
    }
    if (!sites.empty())
        map.Surface()->Modified = true;
    map.Invalidate();
}

void UntangleSiteLabelsCircular(TMapBone& map) {
    const Refs<TMapSite> sites = map.Sites();
    if (ConnectorsTangle(sites)) {
        for (TMapSite& site : sites)
            LayoutSite(site);
        ArrangeSiteLabelsCircular(map);
    }
}

void ArrangeSiteLabels(TMapBone& map) {
    if (map.IsCircular())
        ArrangeSiteLabelsCircular(map);
    else
        ArrangeSiteLabelsLinear(map);
}

void PlaceSiteAmongOthers(TMapSite& site, TMapBone& map) {
    const Quadrant quadrant = site.MapQuadrant();
    const bool down = map.IsCircular() && (quadrant == Quadrant::LowerRight || quadrant == Quadrant::LowerLeft);
    const bool right = map.IsCircular() && quadrant <= Quadrant::LowerRight;
    Occupancy taken;
    LabelStack stack(taken, map.IsCircular() ? kCircularOverlap : kLinearOverlap,
                     down ? Occupancy::kDown : Occupancy::kUp, right ? kRight : kLeft);
    for (const TMapSite& other : map.Sites())
        if (&other != &site)
            stack.Take(other.Bounds);

    LayoutSite(site);
    if (!map.IsCircular()) {
        site.Bounds = stack.FindPlace(site.Bounds);
        map.Invalidate();
        return;
    }
    // Like the others, the label stacks around the region labels outside.
    const std::vector<TRect> regionLabels = TakeOutsideRegionLabels(map, taken);
    StackOutside(MapDisc(map, quadrant), site, stack, {}, StackedLabels{});
    // In a crowd the first free place may lie beyond the labels of the sites further on, so that the connectors
    // cross, or the connector may run through a region label: then the site takes its turn in the stacking of them
    // all, which moves such region labels aside.
    const Refs<TMapSite> sites = map.Sites();
    if (ConnectorStrikes(site, site.Bounds, regionLabels) ||
        std::ranges::any_of(sites, [&, shape = ConnectorShape(site)](const TMapSite& other) {
            return &other != &site && Tangled(shape, ConnectorShape(other));
        })) {
        LayoutSite(site);
        ArrangeSiteLabelsCircular(map);
    }
    map.Invalidate();
}

bool SiteLabelTextsMeet(const TMapBone& map) {
    Occupancy texts;
    for (const TMapSite& site : map.Sites()) {
        const TRect text = WithinLimit(site.TextArea());
        if (texts.ShiftToFree(text, Occupancy::kDown) != 0)
            return true;
        texts.Take(text);
    }
    return false;
}

void ShareLabelTexts(const TMapBone& map) {
    const auto texts = std::make_shared<Occupancy>();
    for (TMapSite& site : map.Sites()) {
        site.Layout();
        texts->Take(WithinLimit(site.TextArea()));
        site.LabelTexts = texts;
    }
}

void RecalcLabelPositions(TMapBone& map) {
    for (TMapSite& site : map.Sites())
        if (site.Selected())
            LayoutSite(site);
    for (TGeneSeg& region : map.Regions())
        if (region.Selected())
            PlaceRegion(region);
    if (!map.IsCircular()) // On a circle, the stacking of the site labels sees to the region labels.
        ArrangeRegionsLinear(map);
    ArrangeSiteLabels(map);
}

void RaiseRegionsAndLabels(TMapBone& map) {
    map.Surface()->BringToFront([](const TDrawObject& object) {
        return dynamic_cast<const TGeneSeg*>(&object) || dynamic_cast<const TMapLabel*>(&object);
    });
}

} // namespace korvitan
