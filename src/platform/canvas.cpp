/*
 * Reduces the drawing calls to a few virtual ones: shapes in whole points become a DrawPath,
 * closed for polygons, and upright text becomes a TransformedTextOut with a mere shift.
 */
#include "platform/canvas.h"

#include <QTransform>

#include <vector>

namespace korvitan {
namespace {

std::vector<QPointF> ToPath(std::span<const TPoint> points) {
    std::vector<QPointF> path;
    path.reserve(points.size());
    for (const TPoint point : points)
        path.emplace_back(point.X, point.Y);
    return path;
}

} // namespace

void Canvas::Polyline(std::initializer_list<TPoint> points) {
    DrawPath(ToPath(points), false);
}

void Canvas::Polyline(std::span<const TPoint> points) {
    DrawPath(ToPath(points), false);
}

void Canvas::Polygon(std::span<const TPoint> points) {
    DrawPath(ToPath(points), true);
}

void Canvas::TextOut(TPoint topLeft, std::string_view text) {
    TransformedTextOut(QTransform::fromTranslate(topLeft.X, topLeft.Y), text);
}

void Canvas::InvertRect(const TRect& rect) {
    const CanvasStyleGuard guard(*this);
    // Not-xor with black, whose bits are all 0, flips each bit of the ground. The clear pen keeps
    // an outline from being drawn as well.
    Pen = {.Mode = TPenMode::pmNotXor, .Style = TPenStyle::psClear};
    Brush = {.Color = TColor::clBlack};
    Rectangle(rect);
}

CanvasStyleGuard::~CanvasStyleGuard() {
    Canvas_.Pen = SavedPen_;
    Canvas_.Brush = SavedBrush_;
    Canvas_.Font = std::move(SavedFont_);
}

} // namespace korvitan
