#pragma once

#include "platform/geometry.h"
#include "platform/pen.h"

namespace korvitan {

class Canvas;

enum class TGridType { gtDot, gtLine, gtBlank };

/// The dots or lines behind a drawing, on multiples of GridX and GridY.
struct TGrid {
    int GridX = 8;
    int GridY = 8;
    TPen Pen;
    TGridType GridType = TGridType::gtDot;

    TPoint Step() const { return {GridX, GridY}; }

    /// Paints the part of the grid that lies in `area`.
    void Paint(Canvas& canvas, const TRect& area) const;
};

/// The nearest grid point; negative coordinates round towards zero. With a step of 0 the point stays as it is.
TPoint SnapToGrid(TPoint point, TPoint step);

} // namespace korvitan
