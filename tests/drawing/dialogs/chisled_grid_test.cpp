/*
 * Drives a grid of cells with real mouse and key events and checks which cells are selected, which
 * are reported through its callbacks, and what is painted. Cells are numbered row by row, so with
 * four to a row the cell at row 1, column 3 has index 7. The helpers turn a row and column into a
 * point to click and gather the selected indexes. The sizes and pixels expected below all follow
 * from the size that ShowGrid asks for.
 */
#include "drawing/dialogs/brush_grid.h"
#include "support/printers.h"

#include <QTest>

#include <gmock/gmock.h>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The cell must exist: GetCell gives null outside the layout, and the result is used unchecked.
QPoint MiddleOf(const TtvChisledGrid& grid, int row, int column) {
    const TPoint middle = grid.GetCell(row, column)->Rect.Center();
    return {middle.X, middle.Y};
}

void ClickCell(TtvChisledGrid& grid, int row, int column, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(&grid, Qt::LeftButton, keys, MiddleOf(grid, row, column));
}

std::vector<int> SelectedCells(const TtvChisledGrid& grid) {
    std::vector<int> selected;
    for (int row = 0; row < grid.Layout().CellsY; ++row)
        for (int column = 0; column < grid.Layout().CellsX; ++column)
            if (grid.GetCell(row, column)->Selected)
                selected.push_back(grid.GetCell(row, column)->Index);
    return selected;
}

template <class Grid>
void ShowGrid(Grid& grid) {
    // Not an even fit for the cells: the grid settles at 164 by 56. Cells are then 39 by 27 with
    // gaps of 2, so column 3 starts at 3 * 41 = 123 and row 1 at 29.
    grid.resize(166, 57);
    grid.show();
}

TEST(ChisledGrid, CellsShareItsSizeOrGiveItTheirs) {
    TtvChisledGrid grid;
    ShowGrid(grid);
    EXPECT_EQ(grid.size(), QSize(164, 56));
    EXPECT_EQ(grid.GetCell(1, 3)->Rect, TRect::At({123, 29}, 39, 27));
    EXPECT_EQ(grid.GetCell(0, 4), nullptr);
    EXPECT_EQ(grid.GetCell(-1, 0), nullptr);

    // In this style the cells set the size of the grid, whatever was asked for before.
    grid.SetLayout({.GridStyle = TGridStyle::gsNormal});
    EXPECT_EQ(grid.size(), QSize(128, 64));
    grid.SetCtl3d(false);
    EXPECT_EQ(grid.GetCell(1, 3)->Rect, TRect::At({93, 31}, 30, 30));
}

TEST(ChisledGrid, PressesSelectFromTheSecondOnAndShiftToggles) {
    TtvChisledGrid grid;
    ShowGrid(grid);
    std::vector<int> reported;
    grid.OnCellChange = [&] { reported.push_back(grid.SelectedIndex()); };

    // The first press in a fresh grid selects nothing but is still reported, so 1 leads the list
    // at the end.
    ClickCell(grid, 0, 1);
    EXPECT_THAT(SelectedCells(grid), IsEmpty());
    ClickCell(grid, 0, 2);
    ClickCell(grid, 1, 0, Qt::ShiftModifier);
    EXPECT_THAT(SelectedCells(grid), ElementsAre(2, 4));
    // Shift on a selected cell takes it out and leaves the others; the plain press after it
    // replaces the whole selection. Both are reported, the removal with the index of the removed
    // cell, 2.
    ClickCell(grid, 0, 2, Qt::ShiftModifier);
    EXPECT_THAT(SelectedCells(grid), ElementsAre(4));
    ClickCell(grid, 1, 3);
    EXPECT_THAT(SelectedCells(grid), ElementsAre(7));

    QTest::mouseClick(&grid, Qt::LeftButton, {}, {40, 10}); // In a gap.
    QTest::mouseClick(&grid, Qt::RightButton, {}, MiddleOf(grid, 0, 0));
    EXPECT_THAT(reported, ElementsAre(1, 2, 4, 2, 7));
}

TEST(ChisledGrid, ArrowKeysPressTheNeighbourUpToTheEdgeAndSpaceTheCellItself) {
    TtvChisledGrid grid;
    ShowGrid(grid);
    std::vector<int> reported;
    grid.OnCellChange = [&] { reported.push_back(grid.SelectedIndex()); };

    ClickCell(grid, 0, 2);
    // From cell 2: Right gives 3, the next Right is at the edge, Down gives 7, the next Down is at
    // the edge, Left gives 6, Up gives 2, the next Up is at the edge, and Space presses 2 again.
    // Presses at the edge and Home report nothing.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up,
                              Qt::Key_Up, Qt::Key_Space, Qt::Key_Home})
        QTest::keyClick(&grid, key);
    EXPECT_THAT(reported, ElementsAre(2, 3, 7, 6, 2, 2));
}

TEST(ChisledGrid, PressedCellFollowsAReplacementAndGoesWithTheCells) {
    TtvChisledGrid grid;
    ShowGrid(grid);
    ClickCell(grid, 1, 1);
    grid.ReplaceCell(1, 1, grid.GetCell(1, 1)->Clone());
    // A new gap keeps the cells, so the pressed one is still the clone put in above.
    grid.SetLayout({.XGap = 5});
    EXPECT_EQ(grid.PressedCell(), grid.GetCell(1, 1));

    // Another number of columns makes new cells and forgets the pressed one. Row 1, column 1 now
    // has index 1 * 3 + 1 = 4, where it had 5.
    grid.SetLayout({.CellsX = 3});
    EXPECT_EQ(grid.PressedCell(), nullptr);
    EXPECT_EQ(grid.GetCell(1, 1)->Index, 4);
}

TEST(ChisledGrid, DragReportsBothCellsAndLeavesNoMark) {
    TtvChisledGrid grid;
    ShowGrid(grid);
    // Without focus, the press and release can change the picture only through the drag itself.
    grid.setFocusPolicy(Qt::NoFocus);
    grid.clearFocus();
    std::vector<int> dragged;
    grid.OnEndInternalDrag = [&](TCell& from, TCell& to) { dragged = {from.Index, to.Index}; };
    const QImage before = grid.grab().toImage();

    QTest::mousePress(&grid, Qt::LeftButton, {}, MiddleOf(grid, 0, 1));
    QTest::mouseMove(&grid, MiddleOf(grid, 1, 2));
    EXPECT_NE(grid.grab().toImage(), before);
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, MiddleOf(grid, 1, 2));
    EXPECT_THAT(dragged, ElementsAre(1, 6));
    EXPECT_EQ(grid.grab().toImage(), before);
}

TEST(BrushGrid, ShowsEachStyleInItsFrameAndTheChosenFrameInGreen) {
    TtvBrushGrid grid;
    ShowGrid(grid);
    grid.SetColorBrush(TColor::clRed);
    EXPECT_EQ(grid.BrushStyle(), TBrushStyle::bsClear);
    ClickCell(grid, 0, 2);
    EXPECT_EQ(grid.BrushStyle(), TBrushStyle::bsSolid);
    ClickCell(grid, 1, 1);
    EXPECT_EQ(grid.BrushStyle(), TBrushStyle::bsCross);

    const QImage image = grid.grab().toImage();
    // Cell 2 covers x 82 to 120 and y 0 to 26: its frame lies one pixel in and the brush starts
    // two pixels in. The pressed cell starts at (41, 29), and its green reaches the outermost
    // pixels, up to (79, 55).
    const std::pair<QPoint, TColor> pixels[] = {
        {{83, 1}, TColor::clGray},    {{84, 2}, TColor::clRed},    {{118, 24}, TColor::clRed},
        {{119, 25}, TColor::clWhite}, {{41, 29}, TColor::clGreen}, {{79, 55}, TColor::clLime},
    };
    for (const auto& [point, color] : pixels)
        EXPECT_EQ(image.pixelColor(point), ToQColor(color)) << point.x() << ", " << point.y();
}

} // namespace
} // namespace korvitan
