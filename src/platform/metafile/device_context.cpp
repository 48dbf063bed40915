/*
 * Draws shapes, text and images given in a picture's own units on a rectangle of a canvas. The
 * drawing methods turn their coordinates into pixels, estimate the cost and go through Begin,
 * which charges for the work and sets the clip, brush and pen before the canvas is touched. The
 * caller changes Current between calls, and the mapping and styles are read from it afresh for
 * each call. Once the work has gone over its limit, nothing more is drawn.
 */
#include "platform/metafile/device_context.h"

#include "platform/canvas.h"
#include "platform/elliptic_arc.h"
#include "platform/metafile/charsets.h"
#include "platform/qt_geometry.h"

#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>
#include <utility>

namespace korvitan {
namespace {

// Work is counted relative to the picture's size, so that the same records are drawn however large it is shown.
constexpr double kMostWork = 20'000;
constexpr double kWorkOfCall = 0.02;
constexpr double kWorkOfPoint = 0.002;
constexpr double kWorkOfCharacter = 0.05;
constexpr double kWorkOfFontChange = 1;
constexpr double kWorkOfFullArea = 10;
constexpr double kWorkOfFullLetter = 100;
constexpr double kLongestStep = 4;            ///< What lies far outside the picture is cut off cheaply.
constexpr double kLengthThatCostsDouble = 10; ///< The work of a path that keeps crossing itself grows quadratically.

/// No coordinate is handed to the canvas that lies further than this outside the picture.
constexpr double kFarthestPixels = INT16_MAX;

/// The part of the target that an area covers, from 0 to 1.
double Share(const QRectF& area, const TRect& target) {
    // Each side is capped before they are multiplied: an area twice as wide as the target and half
    // as high covers 0.5 of it, not all.
    return std::min(area.width() / target.Width(), 1.0) * std::min(area.height() / target.Height(), 1.0);
}

/// Makes every pixel of one colour transparent.
QImage Without(QImage image, Qt::GlobalColor color) {
    // The conversion gives 32-bit pixels that can be compared as whole words. The alpha is
    // compared too, so only fully opaque pixels of the colour match.
    const QRgb dropped = QColor(color).rgb();
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(row, row + image.width(), dropped, QRgb{0});
    }
    return image;
}

/// How far the text's anchor lies from its top-left corner.
QPointF AnchorOffset(int align, double width, const TFont& font) {
    // Centre includes the bit of right, and baseline that of bottom, so the masked value is
    // compared as a whole instead of testing single bits.
    const int across = align & kAlignCenter;
    const int down = align & kAlignBaseline;
    return QPointF(across == kAlignCenter ? width / 2 : (across == kAlignRight ? width : 0),
                   down == kAlignBaseline ? TextAscent(font) : (down == kAlignBottom ? TextHeight(font) : 0));
}

} // namespace

// The whole frame fills the target until a record changes the window. Neither may have a width or
// height of zero, because both are divided by. A frame of 1000 by 500 on a target of 200 by 200
// has the scales 0.2 and 0.4, so Stretch_ is 0.5; it keeps that value when the window changes
// later.
DeviceContext::DeviceContext(Canvas& canvas, const TRect& frame, const TRect& target)
    : Current{.WindowOrigin = frame.TopLeft(), .WindowExtent = {frame.Width(), frame.Height()}, .Clip = target},
      Canvas_(canvas), Target_(target), CanvasClip_(target),
      Stretch_(std::abs(static_cast<double>(target.Width()) / frame.Width() * frame.Height() / target.Height())) {
    Canvas_.SetClip(target);
}

DeviceContext::~DeviceContext() {
    Canvas_.SetClip(std::nullopt);
}

// Refused work is added as well, so after the first refusal the later calls are refused too.
bool DeviceContext::Spend(double work) {
    Work_ += work;
    return Work_ <= kMostWork;
}

void DeviceContext::IntersectClip(const TRect& rect) {
    // The edges come out in reverse where an axis runs the other way, and have to be put in order
    // before they are intersected.
    TRect pixels = AreaPixels(rect);
    NormalizeRect(pixels);
    Current.Clip = IntersectRect(Current.Clip, pixels);
}

void DeviceContext::Polyline(std::span<const TPoint> points) {
    std::vector<QPointF> path;
    for (const TPoint point : points)
        path.push_back(Middle(point));
    if (BeginPath(path, false))
        Canvas_.Polyline(path);
}

void DeviceContext::PolyPolygon(const std::vector<std::vector<TPoint>>& polygons) {
    // One path goes round every polygon and back the way it came; the links between them enclose nothing.
    std::vector<std::vector<QPointF>> outlines;
    // For two polygons that start at a and b, the path is round A to a, round B to b, and then
    // back to a. The link between a and b is drawn once each way.
    std::vector<QPointF> joined;
    for (const std::vector<TPoint>& polygon : polygons) {
        if (polygon.empty())
            continue;
        std::vector<QPointF>& outline = outlines.emplace_back();
        for (const TPoint point : polygon)
            outline.push_back(Middle(point));
        joined.insert(joined.end(), outline.begin(), outline.end());
        joined.push_back(outline.front());
    }
    for (const std::vector<QPointF>& outline : std::views::reverse(outlines))
        joined.push_back(outline.front());
    if (!BeginPath(joined, true))
        return;

    if (outlines.size() > 1) {
        // The joined path is filled without a pen, or its links would show as lines. The outlines
        // are then drawn over it with a clear brush, so that they do not fill the holes. A single
        // polygon skips this, and the loop below both fills and outlines it.
        const TPenStyle style = std::exchange(Canvas_.Pen.Style, TPenStyle::psClear);
        Canvas_.Polygon(joined);
        Canvas_.Pen.Style = style;
        Canvas_.Brush = kClearBrush;
    }
    for (const std::vector<QPointF>& outline : outlines)
        Canvas_.Polygon(outline);
}

void DeviceContext::Rectangle(const TRect& rect) {
    if (const TRect pixels = OutlinePixels(rect); BeginShape(pixels))
        Canvas_.Rectangle(pixels);
}

void DeviceContext::RoundRect(const TRect& rect, TPoint corner) {
    if (const TRect pixels = OutlinePixels(rect); BeginShape(pixels))
        Canvas_.RoundRect(pixels, Round(std::abs(corner.X * Scale().x())), Round(std::abs(corner.Y * Scale().y())));
}

void DeviceContext::Ellipse(const TRect& rect) {
    if (const TRect pixels = OutlinePixels(rect); BeginShape(pixels))
        Canvas_.Ellipse(pixels);
}

void DeviceContext::ArcShape(RecordKind kind, const TRect& rect, TPoint from, TPoint to) {
    const TRect pixels = OutlinePixels(rect);
    if (Pixel(from) == Pixel(to) && from != to) // A sliver, which the canvas would take for the whole ellipse.
        return;
    // The ellipse runs through the middles of the outermost pixels: a box from 0 to 10 gives a
    // curve from 0.5 to 9.5. The outline is then shifted into the coordinates that Middle gives.
    const QRectF ellipse(pixels.Left + 0.5, pixels.Top + 0.5, pixels.Width() - 1, pixels.Height() - 1);
    QPainterPath path = EllipticArc(ellipse, Pixel(from), Pixel(to));
    if (kind == RecordKind::Pie)
        path.lineTo(ellipse.center());
    const QPolygonF outline = path.toFillPolygon().translated(-kPixelMiddle);
    if (!BeginPath(outline, kind != RecordKind::Arc))
        return;
    // For an arc the outline has served only to work out the cost.
    if (kind == RecordKind::Arc)
        Canvas_.Arc(pixels, Pixel(from), Pixel(to));
    else
        Canvas_.Polygon(outline);
}

void DeviceContext::Text(TPoint anchor, QByteArrayView bytes, std::span<const int> advances) {
    const QString text = DecodeInCharset(bytes, Current.Font.Charset);
    if (text.isEmpty() || !Begin(static_cast<double>(text.size()) * kWorkOfCharacter))
        return;
    QTransform placement = SelectFont();
    const int height = TextHeight(Canvas_.Font);
    // This is how many of the font's own pixels make one unit of the records. At a scale of 0.5
    // and letters shrunk to 0.25 it is 2, and an advance of 30 becomes 60.
    const double unitWidth = std::abs(Scale().x()) / placement.map(QLineF(0, 0, 1, 0)).length();
    // Advances go with bytes. In a double-byte set the text can have fewer characters than bytes,
    // and it is then drawn with the font's own spacing.
    const bool spaced = std::ssize(advances) == text.size();
    const double width = spaced ? std::accumulate(advances.begin(), advances.end(), 0.0) * unitWidth
                                : TextWidth(Canvas_.Font, text.toStdString());

    if (Current.TextAlign & kAlignFromPosition) {
        anchor = Current.Position;
        // Only text aligned to the left moves the position. The width is turned back into units,
        // and takes the sign of the scale so that the position moves to the right on the canvas on
        // a reversed axis too.
        if ((Current.TextAlign & kAlignCenter) == 0)
            Current.Position.X = Round(anchor.X + std::copysign(width / unitWidth, Scale().x()));
    }
    const QPointF origin = Corner(ToQPointF(anchor));
    const QPointF offset = AnchorOffset(Current.TextAlign, width, Canvas_.Font);
    // The offset is applied before the scaling and turning, and the origin after them, so the
    // anchor stays in its place at whatever angle the text runs.
    placement.translate(-offset.x(), -offset.y());
    placement *= QTransform::fromTranslate(origin.x(), origin.y());

    const QRectF letter = placement.mapRect(QRectF(0, 0, height, height));
    // The size of a letter is known only now, so its area is charged separately. Ten letters that
    // each cover a hundredth of the target cost 10 × 0.01 × 100 = 10.
    if (!Spend(static_cast<double>(text.size()) * Share(letter, Target_) * kWorkOfFullLetter))
        return;
    if (Current.Background == BackgroundMode::Opaque) {
        const QPolygonF ground = placement.map(QPolygonF(QRectF(0, 0, width, height))).translated(-kPixelMiddle);
        // The changed pen and brush need no restoring, because the next Begin sets both again.
        Canvas_.Pen.Style = TPenStyle::psClear;
        Canvas_.Brush = {Current.BackgroundColor};
        Canvas_.Polygon(ground);
    }
    if (!spaced) {
        Canvas_.TransformedTextOut(placement, text.toStdString());
        return;
    }
    for (size_t index = 0; index < advances.size(); ++index) {
        Canvas_.TransformedTextOut(placement, text.mid(static_cast<qsizetype>(index), 1).toStdString());
        // The step is made in the turned coordinates, and so follows the line of text.
        placement.translate(advances[index] * unitWidth, 0);
    }
}

void DeviceContext::Image(const TRect& target, QImage image, RasterOperation operation) {
    TRect pixels = AreaPixels(target);
    // The signs of the width and height tell whether to mirror, and NormalizeRect removes them, so
    // this has to come first.
    image.mirror(pixels.Width() < 0, pixels.Height() < 0);
    NormalizeRect(pixels);
    if (pixels.IsEmpty() || !Begin(Share(QRectF(0, 0, pixels.Width(), pixels.Height()), Target_) * kWorkOfFullArea))
        return;
    // These operations serve to draw a shape through its mask, and each leaves the ground alone under one colour.
    if (operation == RasterOperation::And)
        image = Without(std::move(image), Qt::white);
    else if (operation == RasterOperation::Or || operation == RasterOperation::Xor)
        image = Without(std::move(image), Qt::black);
    Canvas_.DrawImage(pixels, image);
}

// Pixels per unit, negative on a reversed axis: a target 300 wide with an extent of -600 gives
// -0.5.
QPointF DeviceContext::Scale() const {
    return {static_cast<double>(Target_.Width()) / Current.WindowExtent.X,
            static_cast<double>(Target_.Height()) / Current.WindowExtent.Y};
}

QPointF DeviceContext::Corner(QPointF point) const {
    const double x = Target_.Left + (point.x() - Current.WindowOrigin.X) * Scale().x();
    const double y = Target_.Top + (point.y() - Current.WindowOrigin.Y) * Scale().y();
    // A small extent makes the scale huge: with an extent of 1 on 1000 pixels, the coordinate
    // 30000 would land at 30 million. The limit keeps later rounding to int within range.
    return {std::clamp(x, Target_.Left - kFarthestPixels, Target_.Right + kFarthestPixels),
            std::clamp(y, Target_.Top - kFarthestPixels, Target_.Bottom + kFarthestPixels)};
}

QPointF DeviceContext::Middle(TPoint point) const {
    // The half unit takes the sign of the scale, so their product is a shift right and down on
    // either kind of axis. With the origin at 0, unit 3 at scale 2 and unit -3 at scale -2 both
    // have their middle 7 pixels in.
    const QPointF halfUnit(std::copysign(0.5, Scale().x()), std::copysign(0.5, Scale().y()));
    return Corner(ToQPointF(point) + halfUnit) - kPixelMiddle;
}

TPoint DeviceContext::Pixel(TPoint point) const {
    const QPointF middle = Middle(point);
    return {Round(middle.x()), Round(middle.y())};
}

// The edges keep their order, so the result can have a negative width or height. Areas that share
// an edge round it to the same pixel and neither overlap nor leave a gap.
TRect DeviceContext::AreaPixels(const TRect& rect) const {
    const QPointF first = Corner(QPointF(rect.Left, rect.Top));
    const QPointF last = Corner(QPointF(rect.Right, rect.Bottom));
    return {Round(first.x()), Round(first.y()), Round(last.x()), Round(last.y())};
}

TRect DeviceContext::OutlinePixels(TRect rect) const {
    // The edges that a shape leaves out are those that end up right and below, whichever way the axes run.
    NormalizeRect(rect);
    // On a reversed axis the lowest unit ends up at the right or below, so it is the one to leave
    // out: edges 0 and 10 then cover the units 1 to 10, not 0 to 9.
    rect.Move({Scale().x() < 0 ? 1 : 0, Scale().y() < 0 ? 1 : 0});
    TRect pixels = TRect::At(Pixel(rect.TopLeft()));
    IncludePoint(pixels, Pixel(rect.BottomRight() - TPoint{1, 1}));
    // The last pixel belongs to the shape, but a rectangle's right and bottom edges lie beyond it.
    return TRect::At(pixels.TopLeft(), pixels.Width() + 1, pixels.Height() + 1);
}

bool DeviceContext::Begin(double work) {
    // The work is charged before the clip is looked at, so records that show nothing use up the
    // limit too.
    if (!Spend(kWorkOfCall + work) || Current.Clip.IsEmpty())
        return false;
    // CanvasClip_ is what the canvas was last given, which saves setting the same clip for each
    // call.
    if (std::exchange(CanvasClip_, Current.Clip) != Current.Clip)
        Canvas_.SetClip(Current.Clip);
    Canvas_.Brush = Current.Brush;
    Canvas_.Pen = Current.Pen;
    Canvas_.Pen.Mode = Current.Mix == MixMode::NotXor ? TPenMode::pmNotXor : TPenMode::pmCopy;
    // A width of 0 still draws a line of one pixel, and a very wide pen is cut to the width of the
    // target.
    Canvas_.Pen.Width = std::clamp(Round(std::abs(Current.Pen.Width * Scale().x())), 1, Target_.Width());
    return true;
}

bool DeviceContext::BeginPath(std::span<const QPointF> points, bool closed) {
    if (points.size() < 2)
        return false;
    double length = 0;
    for (size_t index = 1; index < points.size(); ++index) {
        const QPointF step = points[index] - points[index - 1];
        // Steps are measured in widths and heights of the target, so a line straight across counts
        // as 1.
        length += std::min(std::hypot(step.x() / Target_.Width(), step.y() / Target_.Height()), kLongestStep);
    }
    const auto count = static_cast<double>(points.size());
    const double penWidth = std::min(std::abs(static_cast<double>(Current.Pen.Width) / Current.WindowExtent.X), 1.0);
    // Each point adds the width of the pen, or a path of many points in one place would cost
    // almost nothing under a wide pen.
    length += count * penWidth;

    double area = std::min(length * penWidth, 1.0);
    if (closed && Current.Brush.Style != TBrushStyle::bsClear)
        area += Share(QPolygonF(QList(points.begin(), points.end())).boundingRect(), Target_);
    // A thin line straight across costs 2 × 0.002 + 1 × 1.1, and Begin adds 0.02. A path a hundred
    // times as long counts 100 × 11 = 1100 for its length.
    return Begin(count * kWorkOfPoint + length * (1 + length / kLengthThatCostsDouble) + area * kWorkOfFullArea);
}

bool DeviceContext::BeginShape(const TRect& pixels) {
    // The polygon of a rectangle repeats its first corner, so all four sides are counted.
    const QPolygonF corners(ToQRectF(pixels));
    return BeginPath(corners, true);
}

QTransform DeviceContext::SelectFont() {
    constexpr int kDefaultPixels = 16;
    constexpr int kLargestPoints = 200;
    constexpr double kLettersPerLine = 0.87;

    const LogicalFont& font = Current.Font;
    // A negative height is that of the letters, a positive one that of the whole line: -100 asks
    // for 100 units and 100 for 87.
    const double units = font.Height < 0 ? -font.Height : font.Height * kLettersPerLine;
    const double tallest = 2.0 * std::max(Target_.Width(), Target_.Height());
    const double pixels = font.Height == 0 ? kDefaultPixels : std::min(units * std::abs(Scale().y()), tallest);
    // Symbols have been decoded, and any face can show them.
    const TFont nearest = {.Name = font.Charset == kSymbolCharset || font.Face.empty() ? TFont{}.Name : font.Face,
                           .Color = Current.TextColor,
                           .Size = std::clamp(Round(pixels * kPointsPerInch / kPixelsPerInch), 1, kLargestPoints),
                           .Bold = font.Weight > (LogicalFont::kNormalWeight + LogicalFont::kBoldWeight) / 2,
                           .Italic = font.Italic,
                           .Underline = font.Underline,
                           .StrikeOut = font.StrikeOut};

    // The result can be dropped, because Text spends again before it draws.
    if (std::exchange(Canvas_.Font, nearest) != nearest)
        Spend(kWorkOfFontChange);

    // This makes up for the rounding and the limits of the font's size. If 100 pixels are wanted
    // and the font has 80, the scale is 1.25.
    const double scale = pixels / ToQFont(Canvas_.Font).pixelSize();
    QTransform placement = QTransform::fromScale(scale * Stretch_, scale);
    // The turn acts on the letters before the scaling does, so turned text is stretched along the
    // picture's axes and not its own. Escapement counts counterclockwise and Qt clockwise, hence
    // the minus.
    return placement.rotate(-static_cast<double>(font.Escapement) / LogicalFont::kTenthsPerDegree);
}

} // namespace korvitan
