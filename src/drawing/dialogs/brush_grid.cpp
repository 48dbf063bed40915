/*
 * Paints one fill style per cell and reports the style of the pressed cell. Painting and choosing
 * both go through StyleForIndex, so the user gets the style that the cell shows.
 */
#include "drawing/dialogs/brush_grid.h"

#include "platform/canvas.h"

#include <array>

namespace korvitan {

TtvBrushGrid::TtvBrushGrid(QWidget* parent) : TtvChisledGrid(parent) {
    SetLayout({.GridOptions = {.goAllowDragging = false}});
}

TBrushStyle TtvBrushGrid::BrushStyle() const {
    return PressedCell() ? StyleForIndex(SelectedIndex()) : TBrushStyle::bsClear;
}

void TtvBrushGrid::SetColorBrush(TColor color) {
    ColorBrush_ = color;
    update();
}

TBrushStyle TtvBrushGrid::StyleForIndex(int index) {
    using enum TBrushStyle;
    // The order is that of the cells: index 0 is clear, 2 is solid and 8 falls back to solid.
    constexpr std::array kStyles{bsClear,    bsHorizontal, bsSolid,     bsBDiagonal,
                                 bsVertical, bsCross,      bsFDiagonal, bsDiagCross};
    return index >= 0 && index < std::ssize(kStyles) ? kStyles[index] : bsSolid;
}

void TtvBrushGrid::PaintCell(Canvas& canvas, const TCell& cell) const {
    // Without a pen the cell shows the fill alone, with no outline.
    canvas.Pen = {.Style = TPenStyle::psClear};
    canvas.Brush = {ColorBrush_, StyleForIndex(cell.Index)};
    canvas.Rectangle(cell.DrawRect);
}

} // namespace korvitan
