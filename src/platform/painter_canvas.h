#pragma once

#include "platform/canvas.h"

class QPainter;

namespace korvitan {

/// The canvas of the screen, of bitmaps and of the printer. Curves and text are antialiased; level and upright lines
/// stay sharp. The painter's own transformation shifts or scales what is drawn.
class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);

    void Rectangle(const TRect& rect) override;
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) override;
    void Ellipse(const TRect& rect) override;
    void Arc(const TRect& rect, TPoint from, TPoint to) override;
    void TextOut(TPoint topLeft, std::string_view text) override;
    void DrawImage(const TRect& rect, const QImage& image) override;

private:
    void DrawPath(std::span<const QPointF> points, bool closed) override;

    QPainter& Painter_;
};

} // namespace korvitan
