#pragma once

#include "platform/canvas.h"

namespace korvitan {

/// Draws on another canvas, a fixed distance away from where it is told to. It starts with that canvas's style, and
/// gives it back at the end.
class ShiftedCanvas final : public Canvas {
public:
    ShiftedCanvas(Canvas& target, TPoint shift);

    void Rectangle(const TRect& rect) override;
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) override;
    void Ellipse(const TRect& rect) override;
    void Arc(const TRect& rect, TPoint from, TPoint to) override;
    void TransformedTextOut(const QTransform& placement, std::string_view text) override;
    void DrawImage(const TRect& rect, const QImage& image) override;
    void SetClip(const std::optional<TRect>& clip) override;

private:
    void DrawPath(std::span<const QPointF> points, bool closed) override;
    Canvas& StyledTarget();

    Canvas& Target_;
    CanvasStyleGuard TargetStyle_;
    TPoint Shift_;
};

} // namespace korvitan
