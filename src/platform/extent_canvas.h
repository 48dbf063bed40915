#pragma once

#include "platform/canvas.h"

class QPainterPath;
class QRectF;

namespace korvitan {

/// A canvas that draws nothing and measures the area that would be drawn on.
class ExtentCanvas final : public Canvas {
public:
    /// Holds every pixel touched so far; empty when there is none.
    const TRect& Extent() const { return Extent_; }

    void Rectangle(const TRect& rect) override;
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) override;
    void Ellipse(const TRect& rect) override;
    void Arc(const TRect& rect, TPoint from, TPoint to) override;
    void TransformedTextOut(const QTransform& placement, std::string_view text) override;
    void DrawImage(const TRect& rect, const QImage& image) override;
    void SetClip(const std::optional<TRect>& clip) override { Clip_ = clip; }

private:
    void DrawPath(std::span<const QPointF> points, bool closed) override;

    bool Shows(bool closed) const;
    void IncludeStroke(const QPainterPath& path);
    void Include(const QRectF& area);
    void Include(TRect area);

    TRect Extent_;
    std::optional<TRect> Clip_;
};

} // namespace korvitan
