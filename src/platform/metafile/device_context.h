#pragma once

#include "platform/brush.h"
#include "platform/metafile/metafile_records.h"
#include "platform/pen.h"

#include <QPointF>

#include <span>
#include <vector>

class QImage;
class QTransform;

namespace korvitan {

class Canvas;

/// What a metafile's records draw on: it takes their units, and draws on a rectangle of a canvas. It counts the work
/// that this takes, and stops drawing when that is beyond reason.
class DeviceContext {
public:
    /// What SaveDC saves. Lengths and points are in the records' units.
    struct State {
        TPen Pen{.Width = 0};
        TBrush Brush;
        LogicalFont Font;
        TColor TextColor = TColor::clBlack;
        TColor BackgroundColor = TColor::clWhite;
        BackgroundMode Background = BackgroundMode::Opaque;
        MixMode Mix = MixMode::Copy;
        int TextAlign = 0;
        TPoint Position;
        TPoint WindowOrigin;
        TPoint WindowExtent; ///< Never 0; negative where an axis runs the other way.
        TRect Clip;          ///< In the canvas's pixels.
    };

    State Current;

    DeviceContext(Canvas& canvas, const TRect& frame, const TRect& target);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    ~DeviceContext();

    /// Counts work, of which drawing a line across the picture is one. False once too much has been asked for.
    bool Spend(double work);

    void IntersectClip(const TRect& rect);

    void Polyline(std::span<const TPoint> points);

    /// Where an even number of the polygons overlap, there is a hole.
    void PolyPolygon(const std::vector<std::vector<TPoint>>& polygons);

    void Rectangle(const TRect& rect);
    void RoundRect(const TRect& rect, TPoint corner);
    void Ellipse(const TRect& rect);

    /// `kind` is Arc, Pie or Chord.
    void ArcShape(RecordKind kind, const TRect& rect, TPoint from, TPoint to);

    /// `advances` is empty, or gives for each byte the distance to the next.
    void Text(TPoint anchor, QByteArrayView bytes, std::span<const int> advances);

    /// A target whose edges are out of order mirrors the image.
    void Image(const TRect& target, QImage image, RasterOperation operation);

private:
    QPointF Scale() const;

    /// Where a point of the window's grid lies, counted from the corner of the canvas's first pixel.
    QPointF Corner(QPointF point) const;

    /// The point of the canvas for the middle of a unit.
    QPointF Middle(TPoint point) const;
    TPoint Pixel(TPoint point) const;

    TRect AreaPixels(const TRect& rect) const;
    TRect OutlinePixels(TRect rect) const;

    /// Each pays for what is about to be drawn and gives the canvas its style. False when it must not be drawn.
    bool Begin(double work);
    bool BeginPath(std::span<const QPointF> points, bool closed);
    bool BeginShape(const TRect& pixels);

    /// Sets the canvas's font to one near the current font; the result scales and turns its letters to the exact ones.
    QTransform SelectFont();

    Canvas& Canvas_;
    TRect Target_;
    TRect CanvasClip_;
    double Stretch_; ///< How much more the picture is stretched across than down.
    double Work_ = 0;
};

} // namespace korvitan
