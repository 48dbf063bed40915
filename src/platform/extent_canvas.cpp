/*
 * Measures drawing by collecting bounding rectangles instead of painting. Each operation works out
 * the area its pen, brush or text would touch and passes it to Include, which clips it and joins
 * it to the running extent. Pen, Brush, Font and the clip must therefore be set before the call
 * they apply to. The extent only grows.
 */
#include "platform/extent_canvas.h"

#include "platform/elliptic_arc.h"
#include "platform/painter_canvas.h"
#include "platform/qt_geometry.h"

#include <QFontMetricsF>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace korvitan {

void ExtentCanvas::Rectangle(const TRect& rect) {
    TRect area = rect;
    NormalizeRect(area);
    // Such an outline is centred on the edge and reaches half its width outside: a pen 3 wide adds
    // 3 / 2 = 1 pixel.
    const bool straddlesEdge = Pen.Style != TPenStyle::psClear && Pen.Style != TPenStyle::psInsideFrame;
    if (Shows(true))
        Include(area.Grown(straddlesEdge ? std::max(Pen.Width, 1) / 2 : 0));
}

void ExtentCanvas::RoundRect(const TRect& rect, int /*cornerWidth*/, int /*cornerHeight*/) {
    Rectangle(rect);
}

void ExtentCanvas::Ellipse(const TRect& rect) {
    Rectangle(rect);
}

void ExtentCanvas::Arc(const TRect& rect, TPoint from, TPoint to) {
    // An inside-frame pen 4 wide is inset by 2, so its outer edge meets the rectangle. Other pens
    // run through the middle of the edge pixels.
    const double inset = Pen.Style == TPenStyle::psInsideFrame ? std::max(Pen.Width, 1) / 2.0 : 0.5;
    const QRectF whole = ToQRectF(rect).normalized();
    IncludeStroke(EllipticArc(whole.adjusted(inset, inset, -inset, -inset), from, to));
}

void ExtentCanvas::TransformedTextOut(const QTransform& placement, std::string_view text) {
    // The ink box is relative to the baseline; adding the ascent makes it relative to the top of
    // the line, as placement expects.
    QRectF ink =
        QFontMetricsF(ToQFont(Font)).tightBoundingRect(QString::fromUtf8(text)).translated(0, TextAscent(Font));
    // These lines span the full text width, under blanks as well, where there is no ink.
    if (Font.Underline || Font.StrikeOut)
        ink |= QRectF(0, 0, TextWidth(Font, text), TextHeight(Font));
    if (!ink.isEmpty())
        Include(placement.mapRect(ink));
}

void ExtentCanvas::DrawImage(const TRect& rect, const QImage& /*image*/) {
    Include(rect);
}

void ExtentCanvas::DrawPath(std::span<const QPointF> points, bool closed) {
    if (points.size() < 2 || !Shows(closed))
        return;
    QPainterPath path;
    path.addPolygon(QPolygonF(QList(points.begin(), points.end())).translated(kPixelMiddle));
    if (closed)
        path.closeSubpath();
    // The stroke below is made with flat caps, so room for caps that extend past the ends is added
    // here.
    const double capReach = Pen.Style == TPenStyle::psClear ? 0 : std::max(Pen.Width, 1) / 2.0;
    Include(path.boundingRect().adjusted(-capReach, -capReach, capReach, capReach));
    IncludeStroke(path);
}

bool ExtentCanvas::Shows(bool closed) const {
    return Pen.Style != TPenStyle::psClear || (closed && Brush.Style != TBrushStyle::bsClear);
}

void ExtentCanvas::IncludeStroke(const QPainterPath& path) {
    if (Pen.Style == TPenStyle::psClear)
        return;
    QPainterPathStroker stroker(ToQPen({.Width = Pen.Width}, Qt::FlatCap));
    Include(stroker.createStroke(path).boundingRect());
}

void ExtentCanvas::Include(const QRectF& area) {
    // A pixel that is only grazed, as by the corner of a slanted line's end, does not count.
    constexpr double kGraze = 0.25;
    // A left edge at 2.8 gives floor(3.05) = 3 and drops pixel 2, which is covered by only 0.2; at
    // 2.7 the pixel counts.
    Include(TRect{Round(std::floor(area.left() + kGraze)), Round(std::floor(area.top() + kGraze)),
                  Round(std::ceil(area.right() - kGraze)), Round(std::ceil(area.bottom() - kGraze))});
}

void ExtentCanvas::Include(TRect area) {
    NormalizeRect(area);
    // An area clipped away entirely is empty, and UnionRect ignores it.
    Extent_ = UnionRect(Extent_, Clip_ ? IntersectRect(area, *Clip_) : area);
}

} // namespace korvitan
