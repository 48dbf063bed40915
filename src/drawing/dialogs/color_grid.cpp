/*
 * Shows sixteen colours in a 4 by 4 grid and reports the one that is chosen. A colour's place in
 * kColors is also the Index of its cell, which ties painting, marking and reporting together.
 * ShowColor marks a cell silently, while a press or a key goes through CellChange and ends in
 * OnChange.
 */
#include "drawing/dialogs/color_grid.h"

#include "platform/canvas.h"

#include <algorithm>
#include <array>

namespace korvitan {
namespace {

using enum TColor;

constexpr int kCellsPerSide = 4;
constexpr std::array kColors{clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
                             clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

} // namespace

TColor ColorIndexToColor(int index) {
    // at() throws std::out_of_range for an index outside the table, such as the -1 that
    // SelectedIndex gives when no cell is pressed.
    return kColors.at(index);
}

std::optional<int> ColorToColorIndex(TColor color) {
    const auto found = std::ranges::find(kColors, color);
    if (found == kColors.end())
        return std::nullopt;
    return static_cast<int>(found - kColors.begin());
}

ColorGrid::ColorGrid(QWidget* parent) : TtvChisledGrid(parent) {
    SetLayout({.CellsX = kCellsPerSide, .CellsY = kCellsPerSide, .GridOptions = {.goAllowDragging = false}});
    SetColors({.ColorSelectUp = clBlack, .ColorSelectDown = clBlack});
    ShowColor(clBlack);
}

void ColorGrid::ShowColor(TColor color) {
    const std::optional<int> index = ColorToColorIndex(color);
    // clRed has index 9, so its cell is in row 2, column 1.
    ShowPressed(index ? GetCell(*index / kCellsPerSide, *index % kCellsPerSide) : nullptr);
}

void ColorGrid::PaintCell(Canvas& canvas, const TCell& cell) const {
    const TColor color = ColorIndexToColor(cell.Index);
    constexpr int kMarkWidth = 2; // A white ring inside the black frame shows on every colour.
    canvas.Pen = cell.Selected ? TPen{.Color = clWhite, .Style = TPenStyle::psInsideFrame, .Width = kMarkWidth}
                               : TPen{.Color = color};
    canvas.Brush = {color};
    canvas.Rectangle(cell.DrawRect);
}

void ColorGrid::CellChange() {
    // The base class does not select the first cell pressed, and Shift can select several. This
    // leaves just the pressed one marked before the callbacks run.
    ShowPressed(PressedCell());
    TtvChisledGrid::CellChange();
    if (OnChange)
        OnChange(ColorIndexToColor(SelectedIndex()));
}

} // namespace korvitan
