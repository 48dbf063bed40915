#pragma once

#include "platform/canvas.h"

class QPainter;
class QPainterPath;
class QPen;
class QRectF;

namespace korvitan {

/// The pen as it strokes a path: its dashes and its mitred corners.
QPen ToQPen(const TPen& pen, Qt::PenCapStyle cap);

/// The canvas of the screen, of bitmaps and of the printer. Curves and text are antialiased; level and upright lines
/// stay sharp. The painter's own transformation shifts or scales what is drawn.
///
/// A wide pen is centred on a shape's outermost pixels, unless it is psInsideFrame. A line includes both its ends.
class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);

    void Rectangle(const TRect& rect) override;
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) override;
    void Ellipse(const TRect& rect) override;
    void Arc(const TRect& rect, TPoint from, TPoint to) override;
    void TextOut(TPoint topLeft, std::string_view text) override;
    void TransformedTextOut(const QTransform& placement, std::string_view text) override;
    void DrawImage(const TRect& rect, const QImage& image) override;
    void SetClip(const std::optional<TRect>& clip) override;

private:
    void DrawPath(std::span<const QPointF> points, bool closed) override;

    /// The line that the middle of the pen follows round a shape, or the shape's very edge when the pen is clear.
    QRectF OutlineOf(const TRect& rect) const;

    /// The painter's window, in the coordinates of what is drawn.
    QRectF VisibleArea() const;

    /// The shift that keeps the edges of a level or upright stroke off the middle of the device's pixels.
    QPointF SharpeningShift() const;

    void Fill(const QPainterPath& path);
    void Hatch(const QPainterPath& path);
    void Stroke(const QPainterPath& path, Qt::PenCapStyle cap);
    void FillAndStroke(const QPainterPath& path);

    QPainter& Painter_;
    bool Clipped_ = false;
};

} // namespace korvitan
