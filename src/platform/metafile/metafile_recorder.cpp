/*
 * Turns drawing calls into metafile records: positions in canvas pixels become record units, and
 * what is drawn is appended to `Records_` in drawing order. A shape first brings pen, brush and
 * mix mode up to date through `Select` and `Set`, which compare with `State_` and write only
 * changes, and then writes its own record. `Objects_` numbers the distinct pens, brushes and fonts
 * in the order they are created. None is ever deleted, so that a number stays good for the whole
 * file.
 */
#include "platform/metafile/metafile_recorder.h"

#include "platform/archive.h"
#include "platform/bitmap_file.h"
#include "platform/metafile/charsets.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace korvitan {
namespace {

/// Odd, so that one unit lies in the very middle of each pixel.
constexpr int kMostUnitsPerPixel = 5;
// A path's count is itself written as a signed 16-bit word. A larger one would be clamped there
// and no longer match the points behind it.
constexpr size_t kMostPoints = INT16_MAX;
// Goes into the same word as the pen's style, so that a flat-capped pen counts as another object
// than the usual one.
constexpr int kFlatCapBits = 0x200;

/// Only what lies outside the frame can be out of range.
int Clamped(int value) {
    // Cutting to 16 bits would wrap 40000 round to -25536, on the other side of the picture;
    // clamped, it stays on its own side as 32767.
    return std::clamp<int>(value, INT16_MIN, INT16_MAX);
}

// What shows through becomes white, which changes nothing when it is combined by And. A
// half-transparent pixel comes out as its blend with white.
QImage OnWhite(const QImage& image) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so painting is over before the
    // image is returned.
    QPainter(&flat).drawImage(flat.rect(), image);
    return flat;
}

/// White where the image shows at all, and black elsewhere.
QImage ShapeOf(const QImage& image) {
    QImage shape(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            shape.setPixelColor(x, y, qAlpha(image.pixel(x, y)) == 0 ? Qt::black : Qt::white);
    return shape;
}

} // namespace

// Appends its arguments in the order given, so callers list them as the file has them, mostly last
// to first. A point goes in as y, x and a rectangle as bottom, right, top, left. The constructor
// converts implicitly, which lets a braced list stand for the parameters of `Record`.
class MetafileRecorder::Words {
public:
    QByteArray Bytes;

    template <class... Values>
    Words(const Values&... values) {
        (Add(values), ...);
    }

    void Add(int value) {
        value = Clamped(value);
        Archive::Writing(Bytes).Int16(value);
    }
    void Add(TPoint point) { Add(Words(point.Y, point.X).Bytes); }
    void Add(const TRect& rect) { Add(Words(rect.BottomRight(), rect.TopLeft()).Bytes); }
    void Add(RasterOperation operation) { Archive::Writing(Bytes).Int32(operation); }
    // Bytes are filled up to whole words: a text of 5 letters takes 6 bytes, while its count,
    // written separately, stays 5.
    void Add(const QByteArray& bytes) { Bytes.append(bytes).append(bytes.size() % 2, '\0'); }
    void Add(TColor color) {
        color = FromQColor(ToQColor(color)); // A colour of the desktop becomes its shade.
        Archive::Writing(Bytes).Int32(color);
    }
};

// The division goes down from 5 units to 3 and then 1 until the longer side fits. A side of 8000
// pixels would need 40000 units at 5, which is over 32767, and gets 3, for 24000. Steps of 2 keep
// the number odd.
MetafileRecorder::MetafileRecorder(const TRect& frame) : Frame_(frame), UnitsPerPixel_(kMostUnitsPerPixel) {
    while (UnitsPerPixel_ > 1 && std::max(frame.Width(), frame.Height()) * UnitsPerPixel_ > kLongestSide)
        UnitsPerPixel_ -= 2;
    // The window comes first, since the coordinates of all later records are measured in it.
    // `CornerUnits` subtracts the frame's corner, so the origin is 0, 0 and the bottom right
    // corner is the extent.
    Record(RecordKind::SetWindowOrg, TPoint{});
    Record(RecordKind::SetWindowExt, AreaUnits(frame).BottomRight());
    Record(RecordKind::SetBkMode, static_cast<int>(BackgroundMode::Transparent));
}

QByteArray MetafileRecorder::FileBytes() const {
    // The header counts in the units of the records, so that a reader may take its frame as the window.
    return WriteMetafile({AreaUnits(Frame_), kPixelsPerInch * UnitsPerPixel_, Records_},
                         static_cast<int>(Objects_.size()));
}

void MetafileRecorder::Rectangle(const TRect& rect) {
    SelectPenAndBrush();
    Record(RecordKind::Rectangle, OutlineUnits(rect));
}

void MetafileRecorder::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
    SelectPenAndBrush();
    Record(RecordKind::RoundRect, {cornerHeight * UnitsPerPixel_, cornerWidth * UnitsPerPixel_, OutlineUnits(rect)});
}

void MetafileRecorder::Ellipse(const TRect& rect) {
    SelectPenAndBrush();
    Record(RecordKind::Ellipse, OutlineUnits(rect));
}

void MetafileRecorder::Arc(const TRect& rect, TPoint from, TPoint to) {
    // Flat caps end the arc at its end points instead of half a pen width beyond them. The brush
    // is left alone, as an arc has no inside.
    SelectPen(kFlatCapBits);
    Record(RecordKind::Arc, {Units(to), Units(from), OutlineUnits(rect)});
}

// A text record has no transform, so the placement is broken up into a letter height, an angle and
// a starting point for each run.
void MetafileRecorder::TransformedTextOut(const QTransform& placement, std::string_view text) {
    const QFont drawn = ToQFont(Font);
    const double scale = placement.map(QLineF(0, 0, 0, 1)).length();
    // Letters of 16 pixels, unscaled at 5 units a pixel, give -80. The height is kept from
    // reaching 0, which would ask for a default size.
    LogicalFont font{.Height = Clamped(-std::max(1, Round(drawn.pixelSize() * scale * UnitsPerPixel_))),
                     .Escapement = Round(placement.map(QLineF(0, 0, 1, 0)).angle() * LogicalFont::kTenthsPerDegree),
                     .Weight = Font.Bold ? LogicalFont::kBoldWeight : LogicalFont::kNormalWeight,
                     .Italic = Font.Italic,
                     .Underline = Font.Underline,
                     .StrikeOut = Font.StrikeOut,
                     .Face = Font.Name};
    Set(RecordKind::SetTextAlign, kAlignBaseline);
    Set(RecordKind::SetTextColor, Font.Color);

    QPointF baseline(0, TextAscent(Font));
    // A font record names a single charset, so each run gets its own font and text record. The
    // runs share a baseline, which is followed in untransformed pixels and mapped only when a run
    // is written.
    for (const CharsetRun& run : SplitByCharset(QString::fromUtf8(text))) {
        font.Charset = run.Charset;
        QByteArray parameters;
        Archive archive = Archive::Writing(parameters);
        font.Transfer(archive);
        Select(RecordKind::CreateFontIndirect, parameters);

        // Cut here, so that the count and the bytes agree; `Words` would clamp the count alone.
        const QByteArray bytes = run.Bytes.left(INT16_MAX);
        const TPoint start = CornerUnits(placement.map(baseline));
        Record(RecordKind::TextOut, {static_cast<int>(bytes.size()), bytes, start});
        baseline.rx() += QFontMetricsF(drawn).horizontalAdvance(run.Text);
    }
}

void MetafileRecorder::DrawImage(const TRect& rect, const QImage& image) {
    if (!image.hasAlphaChannel()) {
        RecordImage(rect, image, RasterOperation::Copy);
        return;
    }
    // The format has no transparency: the image's shape is whitened, and then tinted with its colours.
    RecordImage(rect, ShapeOf(image), RasterOperation::Or);
    RecordImage(rect, OnWhite(image), RasterOperation::And);
}

void MetafileRecorder::SetClip(const std::optional<TRect>& clip) {
    // Clip records can only narrow the clip, so the state from before the old one is brought back
    // first. The new clip thus replaces the old one. `Objects_` is kept, because created objects
    // outlive a RestoreDC.
    if (std::exchange(Clipped_, clip.has_value()))
        Record(RecordKind::RestoreDC, -1);
    State_.clear(); // Not every program carries all of the state over a SaveDC.
    if (!clip)
        return;
    Record(RecordKind::SaveDC, {});
    Record(RecordKind::IntersectClipRect, AreaUnits(*clip));
}

void MetafileRecorder::DrawPath(std::span<const QPointF> points, bool closed) {
    if (points.size() < 2)
        return;
    SelectPenAndBrush();
    // A path with more points than a record can count is thinned out evenly.
    const size_t count = std::min(points.size(), kMostPoints);
    Words words(static_cast<int>(count));
    for (size_t index = 0; index < count; ++index) {
        // The first and last points are always kept. Of 65533 points every second one is taken, as
        // 65532 / 32766 is 2; a path within the limit keeps them all. The check for two points
        // above also keeps the divisor from being 0.
        const TPoint point = Units(points[index * (points.size() - 1) / (count - 1)]);
        // Points of a path go in as x before y, so they cannot be added as a `TPoint`.
        words.Add(point.X);
        words.Add(point.Y);
    }
    Record(closed ? RecordKind::Polygon : RecordKind::Polyline, words);
}

TPoint MetafileRecorder::CornerUnits(QPointF point) const {
    return {Round((point.x() - Frame_.Left) * UnitsPerPixel_), Round((point.y() - Frame_.Top) * UnitsPerPixel_)};
}

// With 5 units a pixel, the pixel 3 to the right of the frame's edge starts at unit 15, and its
// middle is 17. With 1 unit the shift is 0.
TPoint MetafileRecorder::Units(QPointF point) const {
    return CornerUnits(point) + TPoint{UnitsPerPixel_ / 2, UnitsPerPixel_ / 2};
}

// A side from 0 to 10 pixels covers units 0 to 50 and is drawn from 2 to 48.
TRect MetafileRecorder::OutlineUnits(TRect rect) const {
    return AreaUnits(rect).Grown(-(UnitsPerPixel_ / 2));
}

TRect MetafileRecorder::AreaUnits(TRect rect) const {
    NormalizeRect(rect);
    const TPoint first = CornerUnits(QPointF(rect.Left, rect.Top));
    const TPoint last = CornerUnits(QPointF(rect.Right, rect.Bottom));
    return {first.X, first.Y, last.X, last.Y};
}

void MetafileRecorder::Record(RecordKind kind, const Words& parameters) {
    AppendRecord(Records_, kind, parameters.Bytes);
}

void MetafileRecorder::RecordImage(const TRect& rect, const QImage& image, RasterOperation operation) {
    constexpr int kLiteralColors = 0;
    const TRect target = AreaUnits(rect);
    Record(RecordKind::StretchDib,
           {operation, kLiteralColors, TPoint{image.width(), image.height()}, TPoint{},
            TPoint{target.Width(), target.Height()}, target.TopLeft(), EncodePackedBitmap(image)});
}

// Stores the new parameters and compares them with the old. A kind that was not set yet, or was
// forgotten by `SetClip`, has an empty entry and so differs from any real parameters.
void MetafileRecorder::Set(RecordKind kind, const Words& parameters) {
    if (std::exchange(State_[kind], parameters.Bytes) != parameters.Bytes)
        Record(kind, parameters);
}

void MetafileRecorder::Select(RecordKind create, const QByteArray& parameters) {
    if (std::exchange(State_[create], parameters) == parameters)
        return;
    // The size is taken before the insertion, so the first object gets number 0. A player puts a
    // new object into the lowest free slot, which is the same number as long as no object is
    // deleted.
    const auto [object, isNew] = Objects_.try_emplace({create, parameters}, static_cast<int>(Objects_.size()));
    if (isNew)
        Record(create, parameters);
    Record(RecordKind::SelectObject, object->second);
}

void MetafileRecorder::SelectPen(int capBits) {
    // Other programs break a line into dashes only when it is a hairline.
    const bool broken = Pen.Style > TPenStyle::psSolid && Pen.Style < TPenStyle::psClear;
    // A dashed pen of 1 pixel becomes a hairline of width 0, a solid one 5 units wide at 5 units a
    // pixel. Clamping before the multiplication keeps the product from overflowing.
    const int width = broken && Pen.Width <= 1 ? 0 : Clamped(std::max(Pen.Width, 1)) * UnitsPerPixel_;
    Select(RecordKind::CreatePenIndirect, Words(static_cast<int>(Pen.Style) | capBits, width, 0, Pen.Color).Bytes);
    Set(RecordKind::SetROP2, static_cast<int>(Pen.Mode == TPenMode::pmNotXor ? MixMode::NotXor : MixMode::Copy));
}

void MetafileRecorder::SelectPenAndBrush() {
    SelectPen();
    const int style = static_cast<int>(Brush.Style);
    // Styles from 2 up are hatches: style 4 is written as kind 2 with hatch 2. Solid and clear
    // brushes keep their own number, with hatch 0.
    const int kind = std::min(style, static_cast<int>(BrushKind::Hatched));
    Select(RecordKind::CreateBrushIndirect, Words(kind, Brush.Color, style - kind).Bytes);
}

} // namespace korvitan
