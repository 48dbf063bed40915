/*
 * Passes drawing calls on to another canvas with their coordinates moved by a fixed shift. Callers
 * set the style on this canvas, so StyledTarget copies it to the target before each shape, text or
 * image is drawn. The target must outlive this object, which holds a reference to it.
 */
#include "drawing/objects/shifted_canvas.h"

#include "platform/qt_geometry.h"

#include <QTransform>

#include <vector>

namespace korvitan {
namespace {

void CopyStyle(const Canvas& from, Canvas& to) {
    to.Pen = from.Pen;
    to.Brush = from.Brush;
    to.Font = from.Font;
}

} // namespace

// TargetStyle_ takes hold of the target's style before any drawing call can replace it.
ShiftedCanvas::ShiftedCanvas(Canvas& target, TPoint shift) : Target_(target), TargetStyle_(target), Shift_(shift) {
    CopyStyle(target, *this);
}

void ShiftedCanvas::Rectangle(const TRect& rect) {
    StyledTarget().Rectangle(rect.Moved(Shift_));
}

void ShiftedCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
    StyledTarget().RoundRect(rect.Moved(Shift_), cornerWidth, cornerHeight);
}

void ShiftedCanvas::Ellipse(const TRect& rect) {
    StyledTarget().Ellipse(rect.Moved(Shift_));
}

void ShiftedCanvas::Arc(const TRect& rect, TPoint from, TPoint to) {
    StyledTarget().Arc(rect.Moved(Shift_), from + Shift_, to + Shift_);
}

void ShiftedCanvas::TransformedTextOut(const QTransform& placement, std::string_view text) {
    // In Qt the right-hand factor is applied last, so the shift is in canvas pixels and is not
    // turned or scaled by `placement`.
    StyledTarget().TransformedTextOut(placement * QTransform::fromTranslate(Shift_.X, Shift_.Y), text);
}

void ShiftedCanvas::DrawImage(const TRect& rect, const QImage& image) {
    StyledTarget().DrawImage(rect.Moved(Shift_), image);
}

void ShiftedCanvas::SetClip(const std::optional<TRect>& clip) {
    // No clip stays no clip. Clipping does not depend on the style, so none is copied.
    Target_.SetClip(clip ? std::optional(clip->Moved(Shift_)) : std::nullopt);
}

void ShiftedCanvas::DrawPath(std::span<const QPointF> points, bool closed) {
    // The caller's points are read-only, so the shift is added to a copy.
    std::vector<QPointF> shifted(points.begin(), points.end());
    for (QPointF& point : shifted)
        point += ToQPointF(Shift_);
    if (closed)
        StyledTarget().Polygon(shifted);
    else
        StyledTarget().Polyline(shifted);
}

Canvas& ShiftedCanvas::StyledTarget() {
    CopyStyle(*this, Target_);
    return Target_;
}

} // namespace korvitan
