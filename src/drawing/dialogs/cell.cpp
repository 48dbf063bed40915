/*
 * Draws a cell's frame in the grid's style and passes changes of a cell to its grid as repaint
 * requests. FrameCell takes style and colours from the grid and returns the room left for the
 * content, which PaintCells stores as DrawRect. Selected picks the frame's colours here; which
 * cells are selected is the grid's business.
 */
#include "drawing/dialogs/cell.h"

#include "drawing/dialogs/chisled_grid.h"
#include "platform/canvas.h"

namespace korvitan {
namespace {

constexpr int kChiselWidth = 2;

} // namespace

TRect DrawChiselFrame(Canvas& canvas, const TRect& rect, TColor light, TColor dark) {
    canvas.Brush = kClearBrush;
    for (int inset = 0; inset < kChiselWidth; ++inset) {
        // Right and bottom lie just outside the rectangle: a 30 by 30 cell at the origin has its
        // dark lines at 29 and 28, and 2 to 28 is returned.
        const auto [left, top, right, bottom] = rect.Grown(-inset);
        canvas.Pen.Color = light;
        canvas.Polyline({{left, bottom - 2}, {left, top}, {right - 2, top}});
        canvas.Pen.Color = dark;
        canvas.Polyline({{left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top}});
    }
    return rect.Grown(-kChiselWidth);
}

TRect TCell::FrameCell(Canvas& canvas, const TtvCustomChisledGrid& grid) const {
    if (!grid.Layout().GridOptions.goCellFrame)
        return Rect;
    const CellGridColors& colors = grid.Colors();
    // Painting the previous cell may have left a wide or coloured pen on the shared canvas.
    canvas.Pen = TPen{};
    switch (grid.Layout().CellStyle) {
    case TCellStyle::ssCell3d:
        return Selected ? DrawChiselFrame(canvas, Rect, colors.ColorSelectUp, colors.ColorSelectDown)
                        : DrawChiselFrame(canvas, Rect, colors.ColorUp, colors.ColorDown);
    case TCellStyle::ssBox:
        canvas.Pen.Color = Selected ? colors.ColorSelectDown : colors.ColorCtl3d;
        canvas.Brush = kClearBrush;
        canvas.Rectangle(Rect);
        return Rect.Grown(-1);
    // Leaves as much room as the chiselled frame does, so the content has the same size in both
    // styles.
    case TCellStyle::ssNone:
        return Rect.Grown(-kChiselWidth);
    case TCellStyle::ssCustom:
        break;
    }
    return Rect;
}

std::unique_ptr<TCell> TCell::Clone() const {
    auto clone = std::make_unique<TCell>();
    // Selected and DrawRect keep their defaults; the next paint fills DrawRect.
    clone->Rect = Rect;
    clone->Index = Index;
    clone->Data = Data;
    return clone;
}

void TCell::SetSelected(TtvCustomChisledGrid& grid, bool selected) {
    Selected = selected;
    InvalidateCell(grid);
}

void TCell::InvalidateCell(TtvCustomChisledGrid& grid) const {
    grid.update(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
}

} // namespace korvitan
