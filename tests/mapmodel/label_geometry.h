// What a reader sees of the labels of a map, measured on its geometry: which label stands by which region, which texts
// cover each other or lie under a region, which regions cover each other, which region labels a site's connector
// strikes through, and which site labels stand far out.
#pragma once

#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/qt_geometry.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvitan::label_geometry {

/// The pixels that a label's letters may take, one pixel in from the box that the font gives them.
inline QRectF TextOf(TPoint corner, const TFont& font, std::string_view text) {
    const TFont pixels = SizeAsPixels(font);
    return QRectF(corner.X, corner.Y, TextWidth(pixels, text), TextHeight(pixels)).adjusted(1, 1, -1, -1);
}

inline QRectF TextOf(const TTextLabel& label) {
    return TextOf(label.Bounds.TopLeft() + TPoint{kLabelTextOffsetX, kLabelTextOffsetY}, label.LabelFont,
                  label.Caption);
}

inline QRectF TextOf(const TMapSite& site) {
    return TextOf({site.TextArea().Left, site.Bounds.Top + kLabelTextOffsetY}, site.SiteFont, site.LabelText());
}

inline double PointToSegment(QPointF point, QLineF segment) {
    const QPointF along = segment.p2() - segment.p1();
    const double length = QPointF::dotProduct(along, along);
    const double share =
        length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - segment.p1(), along) / length, 0.0, 1.0);
    return QLineF(point, segment.p1() + along * share).length();
}

inline bool Strikes(QLineF segment, const QRectF& box) {
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    return std::ranges::any_of(
        edges, [&](const QLineF& edge) { return segment.intersects(edge) == QLineF::BoundedIntersection; });
}

/// The lines of a site's connector: its tick, and the line on to its label unless it has a tick only.
inline std::vector<QLineF> ConnectorOf(const TMapSite& site) {
    const auto [tickStart, tickEnd, corner] = site.ConnectorPath();
    std::vector<QLineF> lines{{ToQPointF(tickStart), ToQPointF(tickEnd)}};
    if (site.ConnectStyle < SiteConnection::TickOnly)
        lines.emplace_back(ToQPointF(tickEnd), ToQPointF(corner));
    return lines;
}

/// The shortest way from a text to a point.
inline double DistanceTo(const QRectF& text, TPoint point) {
    const QPointF nearest(std::clamp<double>(point.X, text.left(), text.right()),
                          std::clamp<double>(point.Y, text.top(), text.bottom()));
    return QLineF(nearest, ToQPointF(point)).length();
}

/// The shapes of a region: its arc on a circle, its bars on a line.
inline std::vector<QPolygonF> ShapesOf(const TGeneSeg& region, bool circular) {
    if (circular)
        return {region.Ring().Outline()};
    std::vector<QPolygonF> shapes;
    for (const TRect& box : region.PieceBounds())
        shapes.emplace_back(ToQRectF(box));
    return shapes;
}

/// The shortest way from a text to a shape; 0 where they touch.
inline double DistanceTo(const QRectF& text, const QPolygonF& shape) {
    if (shape.containsPoint(text.center(), Qt::WindingFill))
        return 0;
    const QPointF corners[] = {text.topLeft(), text.topRight(), text.bottomRight(), text.bottomLeft()};
    double least = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < shape.size(); ++i) {
        const QLineF edge(shape[i], shape[(i + 1) % shape.size()]);
        if (Strikes(edge, text))
            return 0;
        for (const QPointF point : {edge.p1(), edge.p2()}) {
            const QPointF nearest(std::clamp(point.x(), text.left(), text.right()),
                                  std::clamp(point.y(), text.top(), text.bottom()));
            least = std::min(least, QLineF(point, nearest).length());
        }
        for (const QPointF corner : corners)
            least = std::min(least, PointToSegment(corner, edge));
    }
    return least;
}

inline double DistanceTo(const QRectF& text, const TGeneSeg& region, bool circular) {
    double least = std::numeric_limits<double>::infinity();
    for (const QPolygonF& shape : ShapesOf(region, circular))
        least = std::min(least, DistanceTo(text, shape));
    return least;
}

/// A region as the measures below name it: "name at start".
inline std::string NameAndStart(const TGeneSeg& region) {
    return region.RegionName + " at " + std::to_string(region.StartPos);
}

/// The region of another name to which the label of a region stands nearer than to its own, by half a pixel or more;
/// none where the label stands by its own region.
inline const TGeneSeg* RegionNearerToTheLabel(const TMapBone& map, const TGeneSeg& region) {
    constexpr double kSeenNearer = 0.5;
    if (!region.NameLabel || region.RegionName.empty())
        return nullptr;
    const QRectF text = TextOf(*region.NameLabel);
    const double own = DistanceTo(text, region, map.IsCircular());
    for (const TGeneSeg& other : map.Regions())
        if (other.RegionName != region.RegionName && DistanceTo(text, other, map.IsCircular()) <= own - kSeenNearer)
            return &other;
    return nullptr;
}

/// The region labels of a map that stand nearer to a region of another name than to their own, by half a
/// pixel or more, as "name at start by name at start".
inline std::vector<std::string> LabelsAwayFromTheirRegions(const TMapBone& map) {
    std::vector<std::string> astray;
    for (const TGeneSeg& region : map.Regions())
        if (const TGeneSeg* other = RegionNearerToTheLabel(map, region))
            astray.push_back(NameAndStart(region) + " by " + NameAndStart(*other));
    return astray;
}

/// The shortest way between two shapes; 0 where they meet.
inline double DistanceBetween(const QPolygonF& one, const QPolygonF& other) {
    if (one.intersects(other))
        return 0;
    double least = std::numeric_limits<double>::infinity();
    for (const auto& [from, to] : {std::pair(&one, &other), std::pair(&other, &one)})
        for (const QPointF point : *from)
            for (qsizetype i = 0; i < to->size(); ++i)
                least = std::min(least, PointToSegment(point, QLineF((*to)[i], (*to)[(i + 1) % to->size()])));
    return least;
}

/// The shortest way between a shape and a line; 0 where they meet.
inline double DistanceBetween(const QPolygonF& shape, const QLineF& line) {
    if (shape.containsPoint(line.p1(), Qt::WindingFill))
        return 0;
    double least = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < shape.size(); ++i) {
        const QLineF edge(shape[i], shape[(i + 1) % shape.size()]);
        if (edge.intersects(line) == QLineF::BoundedIntersection)
            return 0;
        least = std::min(
            {least, PointToSegment(line.p1(), edge), PointToSegment(line.p2(), edge), PointToSegment(shape[i], line)});
    }
    return least;
}

/// Of the region labels that stand nearer to a region of another name than to their own, those of regions that lie
/// farther than `room` from every region of another name and from every site's connector: regions that leave room for
/// their labels.
inline std::vector<std::string> RoomyLabelsAway(const TMapBone& map, double room) {
    std::vector<std::string> roomy;
    const Refs<TGeneSeg> regions = map.Regions();
    std::vector<QLineF> connectors;
    for (const TMapSite& site : map.Sites())
        std::ranges::copy(ConnectorOf(site), std::back_inserter(connectors));
    for (const TGeneSeg& region : regions) {
        const TGeneSeg* nearer = RegionNearerToTheLabel(map, region);
        if (!nearer)
            continue;
        const std::vector<QPolygonF> own = ShapesOf(region, map.IsCircular());
        const bool crowded = std::ranges::any_of(own, [&](const QPolygonF& mine) {
            return std::ranges::any_of(
                       connectors, [&](const QLineF& connector) { return DistanceBetween(mine, connector) < room; }) ||
                   std::ranges::any_of(regions, [&](const TGeneSeg& other) {
                       return other.RegionName != region.RegionName &&
                              std::ranges::any_of(ShapesOf(other, map.IsCircular()), [&](const QPolygonF& theirs) {
                                  return DistanceBetween(mine, theirs) < room;
                              });
                   });
        });
        if (!crowded)
            roomy.push_back(NameAndStart(region) + " by " + NameAndStart(*nearer));
    }
    return roomy;
}

/// A label's text and where its letters are.
struct LabelText {
    std::string Text;
    QRectF Box;
};

/// Of the titles, the region labels and the site labels of a map.
inline std::vector<LabelText> TextsOf(const TMapBone& map) {
    std::vector<LabelText> texts;
    for (const TMapLabel* title : {map.NameLabel.data(), map.SizeLabel.data()})
        if (title && !title->Caption.empty())
            texts.push_back({title->Caption, TextOf(*title)});
    for (const TGeneSeg& region : map.Regions())
        if (region.NameLabel && !region.RegionName.empty())
            texts.push_back({region.RegionName, TextOf(*region.NameLabel)});
    for (const TMapSite& site : map.Sites())
        texts.push_back({site.LabelText(), TextOf(site)});
    return texts;
}

/// Where a region label of a circle could stand, by the arc of its region and nearer to it than to any region of
/// another name, clear of the circle, every ring, every other text and every connector: with a corner or the middle of
/// a side at a point within the arc's angles, up to `reach` pixels inside or outside the ring. None where there is no
/// such place.
inline std::optional<QRectF> FreePlaceByItsOwn(const TMapBone& map, const TGeneSeg& region, int reach = 90) {
    constexpr int kStep = 2;
    constexpr int kClear = 2; ///< The least room around the letters,
    constexpr int kApart = 6; ///< and between them and the letters of another text on the same line.
    constexpr double kSeenNearer = 0.5;
    constexpr double kTitleRoom = 8; ///< The map's name and size keep some air around them.
    const QRectF letters = TextOf(*region.NameLabel);
    const Refs<TGeneSeg> regions = map.Regions();
    std::vector<QRectF> texts;
    for (const LabelText& text : TextsOf(map))
        if (text.Box != letters)
            texts.push_back(text.Box);
    for (const TMapLabel* title : {map.NameLabel.data(), map.SizeLabel.data()})
        if (title && !title->Caption.empty())
            texts.push_back(TextOf(*title).adjusted(-kTitleRoom, -kTitleRoom / 2, kTitleRoom, kTitleRoom / 2));
    std::vector<QLineF> connectors;
    for (const TMapSite& site : map.Sites()) {
        // A site's label takes its whole box, below its letters too, where the connector meets it.
        texts.emplace_back(site.Bounds.Left, site.Bounds.Top, site.Bounds.Width(), site.Bounds.Height());
        std::ranges::copy(ConnectorOf(site), std::back_inserter(connectors));
    }
    std::vector<QPolygonF> rings;
    for (const TGeneSeg& any : regions)
        rings.push_back(any.Ring().Outline());
    const RegionRing line = RegionRing::Along(map.CircleRect);
    const double lineHalf = map.DrawPen.Width / 2.0 + 1 + kClear;

    const auto isFree = [&](const QRectF& box) {
        const QRectF clear = box.adjusted(-kClear, -kClear, kClear, kClear);
        const QRectF apart = box.adjusted(-kApart, -kClear, kApart, kClear);
        double farthest = 0;
        for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()})
            farthest = std::max(farthest, QLineF(line.Center, corner).length());
        const QPointF inBox(std::clamp(line.Center.x(), box.left(), box.right()),
                            std::clamp(line.Center.y(), box.top(), box.bottom()));
        const double nearest = QLineF(line.Center, inBox).length();
        if (nearest <= line.Radius + lineHalf && farthest >= line.Radius - lineHalf)
            return false;
        if (std::ranges::any_of(texts, [&](const QRectF& text) { return text.intersects(apart); }) ||
            std::ranges::any_of(connectors, [&](const QLineF& connector) { return Strikes(connector, clear); }))
            return false;
        // The room is whole pixels around the letters, and a pixel counts as a ring's where its middle lies on the
        // ring: a ring that passes a corner of the letters obliquely may take one a little farther than the room.
        const QRectF pixelsAround = box.adjusted(-kClear + 0.5, -kClear + 0.5, kClear - 0.5, kClear - 0.5);
        return std::ranges::none_of(rings, [&](const QPolygonF& ring) {
            return DistanceTo(box, ring) < kClear || DistanceTo(pixelsAround, ring) == 0;
        });
    };
    const auto isByItsOwn = [&](const QRectF& box) {
        const double own = DistanceTo(box, region, true);
        return std::ranges::none_of(regions, [&](const TGeneSeg& other) {
            return other.RegionName != region.RegionName && DistanceTo(box, other, true) <= own - kSeenNearer;
        });
    };

    const RegionRing ring = region.Ring();
    const double radius = std::max(ring.Radius, 1.0);
    const double half = ring.Thickness / 2.0;
    for (int along = 0; along <= ring.Sweep * radius; along += kStep) {
        const double angle = ring.StartAngle + (ring.Clockwise ? 1 : -1) * along / radius;
        for (int gap = kClear; gap <= reach; gap += kStep) {
            for (const double across : {radius + half + gap, radius - half - gap}) {
                if (across <= 0)
                    continue;
                const QPointF point = ring.PointAt(angle, across);
                for (const double x : {0.0, 0.5, 1.0})
                    for (const double y : {0.0, 0.5, 1.0}) {
                        // A label stands on whole pixels.
                        const QPointF corner = point - QPointF(x * letters.width(), y * letters.height());
                        const QRectF box = letters.translated(std::round(corner.x() - letters.left()),
                                                              std::round(corner.y() - letters.top()));
                        if (isFree(box) && isByItsOwn(box))
                            return box;
                    }
            }
        }
    }
    return std::nullopt;
}

/// The region labels of a circle that stand nearer to a region of another name than to their own although a free place
/// by their own is there, as "name at start could stand at x, y".
inline std::vector<std::string> LabelsAwayWithAPlaceByTheirOwn(const TMapBone& map) {
    std::vector<std::string> astray;
    for (const TGeneSeg& region : map.Regions()) {
        if (!RegionNearerToTheLabel(map, region))
            continue;
        if (const std::optional<QRectF> place = FreePlaceByItsOwn(map, region))
            astray.push_back(NameAndStart(region) + " could stand at " + std::to_string(place->x()) + ", " +
                             std::to_string(place->y()));
    }
    return astray;
}

/// The region labels of a circle that stand not plainly by their own region and more than `slack` pixels farther from
/// it than a free place by it, as "name at start could stand at x, y". A label stands plainly by its region where every
/// region of another name is half a pixel farther, or, where that region lies on the same stretch of the ring, no more
/// than a quarter of one nearer.
inline std::vector<std::string> LabelsFartherThanAPlaceByTheirOwn(const TMapBone& map, double slack) {
    std::vector<std::string> far;
    const Refs<TGeneSeg> regions = map.Regions();
    for (const TGeneSeg& region : regions) {
        if (!region.NameLabel || region.RegionName.empty())
            continue;
        const QRectF letters = TextOf(*region.NameLabel);
        const double own = DistanceTo(letters, region, true);
        const QPolygonF ring = region.Ring().Outline();
        const bool plainlyByItsOwn = std::ranges::none_of(regions, [&](const TGeneSeg& other) {
            if (other.RegionName == region.RegionName)
                return false;
            const double theirs = DistanceTo(letters, other, true);
            const bool overlapping = DistanceBetween(ring, other.Ring().Outline()) == 0;
            return overlapping ? theirs < own - 0.25 : theirs < own + 0.5;
        });
        if (plainlyByItsOwn || own <= slack + 2)
            continue;
        if (const std::optional<QRectF> place = FreePlaceByItsOwn(map, region, static_cast<int>(own - slack)))
            far.push_back(NameAndStart(region) + " could stand at " + std::to_string(place->x()) + ", " +
                          std::to_string(place->y()));
    }
    return far;
}

/// The pairs of label texts that cover each other, as "one / other".
inline std::vector<std::string> CoveringTexts(const TMapBone& map) {
    std::vector<std::string> pairs;
    const std::vector<LabelText> texts = TextsOf(map);
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (texts[i].Box.intersects(texts[j].Box))
                pairs.push_back(texts[i].Text + " / " + texts[j].Text);
    return pairs;
}

/// The pairs of regions whose bars or rings cover each other by more than their outlines, as "one / other".
inline std::vector<std::string> RegionsOnEachOther(const TMapBone& map) {
    const auto covered = [&](const TGeneSeg& one, const TGeneSeg& other) {
        for (const QPolygonF& mine : ShapesOf(one, map.IsCircular()))
            for (const QPolygonF& theirs : ShapesOf(other, map.IsCircular()))
                if (const QRectF both = mine.intersected(theirs).boundingRect(); both.width() > 1 && both.height() > 1)
                    return true;
        return false;
    };
    std::vector<std::string> pairs;
    const Refs<TGeneSeg> regions = map.Regions();
    for (size_t i = 0; i < regions.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (covered(regions[i], regions[j]))
                pairs.push_back(NameAndStart(regions[i]) + " / " + NameAndStart(regions[j]));
    return pairs;
}

/// Keeps what is drawn on it, and draws nothing: the lines of every path piece by piece, and the rectangles and closed
/// paths as shapes.
class OutlineRecorder final : public Canvas {
public:
    std::vector<QLineF> Lines;
    std::vector<QPolygonF> Shapes;

    void Rectangle(const TRect& rect) override { Shapes.emplace_back(ToQRectF(rect)); }
    void RoundRect(const TRect& rect, int /*cornerWidth*/, int /*cornerHeight*/) override { Rectangle(rect); }
    void Ellipse(const TRect& /*rect*/) override {}
    void Arc(const TRect& /*rect*/, TPoint /*from*/, TPoint /*to*/) override {}
    void TransformedTextOut(const QTransform& /*placement*/, std::string_view /*text*/) override {}
    void DrawImage(const TRect& /*rect*/, const QImage& /*image*/) override {}
    void SetClip(const std::optional<TRect>& /*clip*/) override {}

private:
    void DrawPath(std::span<const QPointF> points, bool closed) override {
        for (size_t i = 1; i < points.size(); ++i)
            Lines.emplace_back(points[i - 1], points[i]);
        if (closed && points.size() > 2) {
            Lines.emplace_back(points.back(), points.front());
            Shapes.emplace_back(QList<QPointF>(points.begin(), points.end()));
        }
    }
};

/// The label texts that the bars or the ring of a region run through, as "region / text"; its own label aside, which
/// hangs from its bars on a line. A shape strikes a text where it takes the middle of a pixel of it: one that reaches
/// less than half a pixel into the text paints none of its pixels.
inline std::vector<std::string> TextsUnderRegions(const TMapBone& map) {
    constexpr double kHalf = 0.5;
    std::vector<std::string> struck;
    const std::vector<LabelText> texts = TextsOf(map);
    for (const TGeneSeg& region : map.Regions()) {
        const bool named = region.NameLabel && !region.RegionName.empty();
        const QRectF own = named ? TextOf(*region.NameLabel) : QRectF();
        OutlineRecorder painted;
        region.Paint(painted);
        for (const QPolygonF& shape : painted.Shapes)
            for (const LabelText& text : texts)
                if (!(named && text.Box == own) &&
                    shape.intersects(QPolygonF(text.Box.adjusted(kHalf, kHalf, -kHalf, -kHalf))))
                    struck.push_back(NameAndStart(region) + " / " + text.Text);
    }
    return struck;
}

/// The region labels that a site's label or its connector covers, as "region / site".
inline std::vector<std::string> RegionLabelsOnSites(const TMapBone& map) {
    std::vector<std::string> struck;
    for (const TGeneSeg& region : map.Regions()) {
        if (!region.NameLabel || region.RegionName.empty())
            continue;
        const QRectF text = TextOf(*region.NameLabel);
        for (const TMapSite& site : map.Sites()) {
            const std::vector<QLineF> connector = ConnectorOf(site);
            if (text.intersects(TextOf(site)) ||
                std::ranges::any_of(connector, [&](const QLineF& line) { return Strikes(line, text); })) {
                struck.push_back(region.RegionName + " / " + site.LabelText());
                break;
            }
        }
    }
    return struck;
}

/// How far a site's label stands past everything between it and its tick: the empty stretch from its edge that faces
/// the tick to the nearest label of its own stack (a quarter of a circle, or the whole of a line), to the nearest other
/// text or region within its width, or to the tick itself.
inline double EmptyStretchBefore(const TMapSite& site, const TMapBone& map) {
    const QRectF text = TextOf(site);
    const double tick = site.TickStart.Y;
    const bool below = text.top() > tick;
    double nearest = below ? text.top() - tick : tick - text.bottom();
    const auto passBy = [&](const QRectF& box, bool anywhereAcross) {
        if (box.isEmpty() || (!anywhereAcross && (box.right() <= text.left() || box.left() >= text.right())))
            return;
        const double gap = below ? text.top() - box.bottom() : box.top() - text.bottom();
        if (gap >= 0)
            nearest = std::min(nearest, gap);
    };
    for (const TMapSite& other : map.Sites())
        if (&other != &site)
            passBy(TextOf(other), !map.IsCircular() || other.MapQuadrant() == site.MapQuadrant());
    for (const TMapLabel* title : {map.NameLabel.data(), map.SizeLabel.data()})
        if (title && !title->Caption.empty())
            passBy(TextOf(*title), false);
    const QRectF way = below ? QRectF(text.left(), tick, text.width(), text.top() - tick)
                             : QRectF(text.left(), text.bottom(), text.width(), tick - text.bottom());
    for (const TGeneSeg& region : map.Regions()) {
        if (region.NameLabel && !region.RegionName.empty())
            passBy(TextOf(*region.NameLabel), false);
        for (const QPolygonF& shape : ShapesOf(region, map.IsCircular()))
            if (shape.boundingRect().intersects(way))
                passBy(shape.intersected(QPolygonF(way)).boundingRect(), false);
    }
    return std::max(nearest, 0.0);
}

/// Farther than this past everything between it and its tick, a site label has left its map. The labels of a circle
/// begin past the rings of their quarter of it, which a record with many lanes of joined features puts some 200 px out.
constexpr double kAdrift = 300;

/// The site labels that stand more than `reach` pixels past everything between them and their ticks, as "name, N px":
/// stacked so far out that a reader sees an empty stretch with nothing in it but a line.
inline std::vector<std::string> SiteLabelsAdrift(const TMapBone& map, double reach) {
    std::vector<std::string> adrift;
    for (const TMapSite& site : map.Sites())
        if (const double stretch = EmptyStretchBefore(site, map); stretch > reach)
            adrift.push_back(site.LabelText() + ", " + std::to_string(std::lround(stretch)) + " px");
    return adrift;
}

/// What misleads in the drawn connectors, as "A crosses B" or "A through B": pairs of sites whose lines cross, unless
/// their ticks stand within two pixels of each other, and lines that run through the text of another site's label.
inline std::vector<std::string> TangledConnectors(const TMapBone& map) {
    const Refs<TMapSite> sites = map.Sites();
    std::vector<std::vector<QLineF>> lines;
    for (const TMapSite& site : sites) {
        OutlineRecorder recorder;
        site.Paint(recorder);
        lines.push_back(std::move(recorder.Lines));
    }
    std::vector<std::string> tangles;
    for (size_t i = 0; i < sites.size(); ++i) {
        for (size_t j = 0; j < sites.size(); ++j) {
            if (i == j)
                continue;
            const TMapSite& site = sites[i];
            const TMapSite& other = sites[j];
            const QRectF text = ToQRectF(other.TextArea().Grown(-1));
            if (std::ranges::any_of(lines[i], [&](const QLineF& line) { return Strikes(line, text); }))
                tangles.push_back(site.LabelText() + " through " + other.LabelText());
            if (j < i && PointDistance(site.TickStart, other.TickStart) > 2 &&
                std::ranges::any_of(lines[i], [&](const QLineF& line) {
                    return std::ranges::any_of(lines[j], [&](const QLineF& mine) {
                        return line.intersects(mine) == QLineF::BoundedIntersection;
                    });
                }))
                tangles.push_back(site.LabelText() + " crosses " + other.LabelText());
        }
    }
    return tangles;
}

} // namespace korvitan::label_geometry
