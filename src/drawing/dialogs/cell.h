#pragma once

#include "platform/color.h"
#include "platform/geometry.h"

#include <any>
#include <memory>

namespace korvitan {

class Canvas;
class TtvCustomChisledGrid;

/// Draws a frame two pixels wide inside the rectangle, `light` at the top and left and `dark` at the bottom and right.
/// Returns what it leaves free.
TRect DrawChiselFrame(Canvas& canvas, const TRect& rect, TColor light, TColor dark);

/// One framed cell of a grid.
class TCell {
public:
    TRect Rect;     ///< In the grid's coordinates.
    TRect DrawRect; ///< What the frame left of Rect at the last paint.
    int Index = 0;  ///< Counted from 0, row by row.
    bool Selected = false;
    std::any Data; ///< For the grid's user.

    virtual ~TCell() = default;

    /// Draws the frame that the grid's style asks for, and returns the rectangle inside it.
    virtual TRect FrameCell(Canvas& canvas, const TtvCustomChisledGrid& grid) const;
    virtual bool HitTest(TPoint point) const { return Rect.Contains(point); }

    /// A cell with the same Rect, Index and Data.
    virtual std::unique_ptr<TCell> Clone() const;

    void SetSelected(TtvCustomChisledGrid& grid, bool selected);
    void InvalidateCell(TtvCustomChisledGrid& grid) const;
};

} // namespace korvitan
