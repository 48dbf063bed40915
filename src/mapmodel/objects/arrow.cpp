/*
 * Gives a straight arrow its shape for drawing, dragging and hit testing. Each of these takes its
 * corners from Outline, which turns the first two nodes into a tail and a tip for the virtual
 * Polygon, so a subclass changes the shape by overriding that alone.
 */
#include "mapmodel/objects/arrow.h"

#include "mapmodel/arrow_polygons.h"
#include "platform/archive.h"
#include "platform/canvas.h"

#include <QPolygon>

namespace korvitan {

void TArrow::Transfer(Archive& tail) {
    TSuperLine::Transfer(tail);
    tail.Int16(ArrowKind, HeadWidth, HeadLength, ArrowThickness);
}

int TArrow::IsHit(TPoint point) const {
    QPolygon area;
    for (const TPoint corner : Outline(Points))
        area << QPoint(corner.X, corner.Y);
    // Outside the area, or with an empty one, the line's own test decides.
    return area.containsPoint({point.X, point.Y}, Qt::WindingFill) ? kBodyHandle : TSuperLine::IsHit(point);
}

std::vector<TPoint> TArrow::Polygon(TPoint tail, TPoint tip) const {
    return ArrowHeadPolygon(tail, tip, HeadWidth, HeadLength);
}

std::vector<TPoint> TArrow::Outline(const std::vector<TDrawPoint>& nodes) const {
    // Polygon must not be given coinciding points.
    if (nodes.size() < 2 || nodes[0].Point == nodes[1].Point)
        return {};
    return Polygon(nodes[1].Point, nodes[0].Point);
}

std::vector<TPoint> TArrow::GetPolyPoints() const {
    std::vector<TPoint> path = Outline(Points);
    // The first corner is repeated to close the path.
    if (!path.empty())
        path.push_back(path.front());
    return path;
}

void TArrow::Draw(Canvas& canvas) const {
    if (const std::vector<TPoint> outline = Outline(Points); !outline.empty())
        canvas.Polygon(outline);
}

void TArrow::DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int /*handle*/) const {
    canvas.Brush = kClearBrush;
    canvas.Polygon(Outline(moved));
}

} // namespace korvitan
