#pragma once

#include "platform/canvas.h"
#include "platform/metafile/metafile_records.h"
#include "platform/qt_geometry.h"

#include <map>

namespace korvitan {

/// A canvas that writes what is drawn on it as a placeable Windows metafile, at 96 pixels an inch. Each pixel is
/// divided into units, as far as 16-bit coordinates allow, so that curves stay smooth when the picture is enlarged.
class MetafileRecorder final : public Canvas {
public:
    static constexpr int kLongestSide = INT16_MAX;

    /// `frame` is the area of the canvas that becomes the picture; neither side is 0 or longer than kLongestSide.
    explicit MetafileRecorder(const TRect& frame);

    /// The file of what has been drawn so far.
    QByteArray FileBytes() const;

    void Rectangle(const TRect& rect) override;
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) override;
    void Ellipse(const TRect& rect) override;
    void Arc(const TRect& rect, TPoint from, TPoint to) override;
    void TransformedTextOut(const QTransform& placement, std::string_view text) override;
    void DrawImage(const TRect& rect, const QImage& image) override;
    void SetClip(const std::optional<TRect>& clip) override;

private:
    /// The parameters of a record, as 16-bit words.
    class Words;

    void DrawPath(std::span<const QPointF> points, bool closed) override;

    /// The record unit at the corner of a pixel.
    TPoint CornerUnits(QPointF point) const;

    /// The record unit in the middle of a pixel.
    TPoint Units(QPointF point) const;
    TPoint Units(TPoint point) const { return Units(ToQPointF(point)); }

    /// A shape's outline runs through the middle of its edge pixels; an area covers them whole.
    TRect OutlineUnits(TRect rect) const;
    TRect AreaUnits(TRect rect) const;

    void Record(RecordKind kind, const Words& parameters);
    void RecordImage(const TRect& rect, const QImage& image, RasterOperation operation);

    /// These record only what differs from the state that the records have built up.
    void Set(RecordKind kind, const Words& parameters);
    void Select(RecordKind create, const QByteArray& parameters);
    void SelectPen(int capBits = 0);
    void SelectPenAndBrush();

    TRect Frame_;
    int UnitsPerPixel_ = 1;
    QByteArray Records_;
    std::map<RecordKind, QByteArray> State_;
    std::map<std::pair<RecordKind, QByteArray>, int> Objects_;
    bool Clipped_ = false;
};

} // namespace korvitan
