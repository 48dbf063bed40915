/*
 * Prints the drawing on a single page, shrunk if it is too large. Painting happens in surface
 * pixels, which the painter scales to printer dots.
 */
#include "drawing/surface/printout.h"

#include "drawing/surface/draw_surface.h"
#include "drawing/surface/picture_export.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/painter_canvas.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace korvitan {
namespace {

/// Moves and shrinks `drawing` no more than it takes to lie on a page whose corner is (0, 0).
QTransform FitOnPage(const TRect& drawing, QSizeF page) {
    // Also keeps a width or height of 0 from becoming a divisor.
    if (drawing.IsEmpty())
        return {};
    // The 1.0 keeps small drawings from being enlarged.
    const double scale = std::min({1.0, page.width() / drawing.Width(), page.height() / drawing.Height()});
    const auto shift = [scale](int first, int last, double room) {
        // On a page 800 wide at scale 1, a drawing from 100 to 900 shifts by -100, one from -50 to
        // 200 by 50, and one from 20 to 300 stays.
        return std::max(-first * scale, std::min(0.0, room - last * scale));
    };
    return QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate(shift(drawing.Left, drawing.Right, page.width()),
                                     shift(drawing.Top, drawing.Bottom, page.height()));
}

} // namespace

void Print(TCustomDrawSurface& surface, QPrinter& printer) {
    const TRect extent = DrawingExtent(surface);
    printer.setDocName(StripPath(surface.FileName));
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error("Printing could not be started.");

    const double dotsPerPixel = static_cast<double>(printer.resolution()) / kPixelsPerInch;
    painter.scale(dotsPerPixel, dotsPerPixel);
    // The page size is converted to pixels to match the extent, and `true` adds the fit to the
    // scale set above instead of replacing it.
    painter.setTransform(FitOnPage(extent, QSizeF(printer.width(), printer.height()) / dotsPerPixel), true);
    PainterCanvas canvas(painter);
    surface.PaintObjects(canvas);
    // Ended explicitly, since a failure in the painter's destructor would go unnoticed.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error("Printing failed.");
}

} // namespace korvitan
