#pragma once

#include "platform/brush.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/pen.h"

#include <QPointF>

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

class QImage;
class QTransform;

namespace korvitan {

/// From the corner of a pixel, where Qt has its whole coordinates, to its middle.
inline constexpr QPointF kPixelMiddle{0.5, 0.5};

/// Something to draw on: the screen, a bitmap, a printer's page or a metafile. A point names the middle of a pixel; a
/// shape lies inside its rectangle, whose right and bottom edges are excluded. Outlines are drawn with Pen and filled
/// with Brush.
class Canvas {
public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    virtual ~Canvas() = default;

    void Polyline(std::initializer_list<TPoint> points);
    void Polyline(std::span<const TPoint> points);
    void Polygon(std::span<const TPoint> points);

    /// Curves pass their points unrounded, so that they stay smooth when printed or on a scaled screen.
    void Polyline(std::span<const QPointF> points) { DrawPath(points, false); }
    void Polygon(std::span<const QPointF> points) { DrawPath(points, true); }

    virtual void Rectangle(const TRect& rect) = 0;
    virtual void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) = 0;
    virtual void Ellipse(const TRect& rect) = 0;

    /// The part of the ellipse that runs counter-clockwise from the ray through `from` to the ray through `to`, with
    /// ends cut off square.
    virtual void Arc(const TRect& rect, TPoint from, TPoint to) = 0;

    /// One line of UTF-8 text in Font, on a transparent ground.
    virtual void TextOut(TPoint topLeft, std::string_view text);

    /// The same, turned or scaled: `placement` takes the text from a top-left corner of (0, 0) to its place.
    virtual void TransformedTextOut(const QTransform& placement, std::string_view text) = 0;

    /// The image, stretched to fill the rectangle.
    virtual void DrawImage(const TRect& rect, const QImage& image) = 0;

    /// Confines what is drawn to the rectangle, until another or none is given.
    virtual void SetClip(const std::optional<TRect>& clip) = 0;

    /// Inverts every pixel of the rectangle. For feedback on the screen.
    void InvertRect(const TRect& rect);

protected:
    virtual void DrawPath(std::span<const QPointF> points, bool closed) = 0;
};

/// Gives a canvas its pen, brush and font back at the end of the scope.
class CanvasStyleGuard {
public:
    explicit CanvasStyleGuard(Canvas& canvas)
        : Canvas_(canvas), SavedPen_(canvas.Pen), SavedBrush_(canvas.Brush), SavedFont_(canvas.Font) {}
    CanvasStyleGuard(const CanvasStyleGuard&) = delete;
    CanvasStyleGuard& operator=(const CanvasStyleGuard&) = delete;
    ~CanvasStyleGuard();

private:
    Canvas& Canvas_;
    TPen SavedPen_;
    TBrush SavedBrush_;
    TFont SavedFont_;
};

} // namespace korvitan
