/*
 * Keeps a grid of cells, places and paints them, and turns mouse and key input into presses,
 * selection and drags. Cells_ owns the cells, while PressedCell_ and HoverCell_ point into it, so
 * whatever replaces cells must redirect or clear both. BuildCells has to run before ArrangeCells,
 * which gives the cells their Rect; painting derives DrawRect from that, and the hover and focus
 * marks rely on it. Being pressed and being selected are separate states: a cell can have one
 * without the other.
 */
#include "drawing/dialogs/chisled_grid.h"

#include "platform/arrow_keys.h"
#include "platform/error.h"
#include "platform/painter_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

namespace korvitan {
namespace {

constexpr int kFocusInset = 3;

bool HasShift(const QInputEvent& event) {
    return event.modifiers().testFlag(Qt::ShiftModifier);
}

/// The columns and rows from the focused cell to the one that a key presses.
std::optional<TPoint> StepOfKey(int key) {
    // A step of zero is still a step: Space presses the focused cell again, while no value means
    // that the key is not for the grid.
    return key == Qt::Key_Space ? TPoint{0, 0} : ArrowStep(key);
}

} // namespace

TtvCustomChisledGrid::TtvCustomChisledGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    BuildCells();
    ArrangeCells();
}

void TtvCustomChisledGrid::SetLayout(const CellGridLayout& layout) {
    const CellGridLayout earlier = std::exchange(Layout_, layout);
    // One cell must exist at least, because FocusedCell falls back to Cells_.front() and
    // ArrangeCells divides by both counts.
    Layout_.CellsX = std::max(Layout_.CellsX, 1);
    Layout_.CellsY = std::max(Layout_.CellsY, 1);
    if (Layout_.GridStyle == TGridStyle::gsStretchCells && earlier.GridStyle != TGridStyle::gsStretchCells)
        Layout_.GridOptions.goAutoSize = false;
    if (Layout_.CellsX != earlier.CellsX || Layout_.CellsY != earlier.CellsY)
        BuildCells();
    ArrangeCells();
}

void TtvCustomChisledGrid::SetCtl3d(bool chiselled) {
    Layout_.CellStyle = chiselled ? TCellStyle::ssCell3d : TCellStyle::ssBox;
    // Boxes sit one pixel closer together than chiselled cells, so a repaint alone would not do.
    ArrangeCells();
}

void TtvCustomChisledGrid::SetColors(const CellGridColors& colors) {
    Colors_ = colors;
    update();
}

TCell* TtvCustomChisledGrid::GetCell(int row, int column) const {
    if (!TRect{0, 0, Layout_.CellsX, Layout_.CellsY}.Contains({column, row}))
        return nullptr;
    return Cells_[row * Layout_.CellsX + column].get();
}

void TtvCustomChisledGrid::ReplaceCell(int row, int column, std::unique_ptr<TCell> cell) {
    const TCell* replaced = GetCell(row, column);
    if (!replaced || !cell)
        return;
    // Redirected before the assignment below destroys the old cell, and while `cell` still owns
    // the new one. The new cell keeps the Index it came with; ArrangeCells sets just its Rect.
    for (TCell** link : {&PressedCell_, &HoverCell_})
        if (*link == replaced)
            *link = cell.get();
    Cells_[row * Layout_.CellsX + column] = std::move(cell);
    ArrangeCells();
}

void TtvCustomChisledGrid::DeselectAllCells() {
    for (const auto& cell : Cells_)
        if (cell->Selected)
            cell->SetSelected(*this, false);
}

void TtvCustomChisledGrid::PaintCell(Canvas& /*canvas*/, const TCell& /*cell*/) const {}

void TtvCustomChisledGrid::CellChange() {
    if (OnCellChange)
        OnCellChange();
}

void TtvCustomChisledGrid::ShowPressed(TCell* cell) {
    for (const auto& other : Cells_)
        other->Selected = other.get() == cell;
    PressedCell_ = cell;
    update();
}

void TtvCustomChisledGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    const QRect& clip = event->rect();
    Guarded([&] { PaintCells(canvas, TRect::At({clip.x(), clip.y()}, clip.width(), clip.height())); });
    if (HoverCell_)
        canvas.InvertRect(HoverCell_->DrawRect);
    if (hasFocus()) {
        canvas.Pen = {.Mode = TPenMode::pmNotXor, .Style = TPenStyle::psDot};
        canvas.Brush = kClearBrush;
        canvas.Rectangle(FocusedCell().DrawRect.Grown(-kFocusInset));
    }
}

void TtvCustomChisledGrid::resizeEvent(QResizeEvent* /*event*/) {
    ArrangeCells();
}

void TtvCustomChisledGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    MouseIsDown_ = true;
    if (TCell* cell = CellAt(event->pos()))
        Guarded([&] { PressCell(*cell, HasShift(*event)); });
}

void TtvCustomChisledGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!MouseIsDown_ || !Layout_.GridOptions.goAllowDragging)
        return;
    setCursor(Qt::DragMoveCursor);
    // Null where there is no cell, so a release there drops nothing.
    HoverCell_ = CellAt(event->pos());
    update();
}

void TtvCustomChisledGrid::mouseReleaseEvent(QMouseEvent* event) {
    MouseIsDown_ = false;
    unsetCursor();
    // A click without a move leaves HoverCell_ null and so keeps the selection. After a move in a
    // grid that allows dragging, even within one cell, a drag ends here.
    if (TCell* target = std::exchange(HoverCell_, nullptr))
        Guarded([&] { EndInternalDrag(*target, HasShift(*event)); });
}

void TtvCustomChisledGrid::keyPressEvent(QKeyEvent* event) {
    const std::optional<TPoint> step = StepOfKey(event->key());
    if (!step) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The place in Cells_ counts, not Index, which a replacing cell brings along. With 4 columns,
    // place 5 is row 1, column 1; a step of one row down in a two-row grid finds no cell, so the
    // key does nothing and the focus does not wrap.
    const auto place =
        static_cast<int>(std::ranges::find(Cells_, &FocusedCell(), &std::unique_ptr<TCell>::get) - Cells_.begin());
    TCell* cell = GetCell(place / Layout_.CellsX + step->Y, place % Layout_.CellsX + step->X);
    if (!cell || !AllowSelection)
        return;
    ShowPressed(cell);
    Guarded([this] { CellChange(); });
}

void TtvCustomChisledGrid::BuildCells() {
    // Both point to cells that are about to be destroyed, as do pointers that callers kept from
    // GetCell or PressedCell.
    PressedCell_ = nullptr;
    HoverCell_ = nullptr;
    Cells_.clear();
    for (int index = 0; index < Layout_.CellsX * Layout_.CellsY; ++index)
        Cells_.emplace_back(std::make_unique<TCell>())->Index = index;
}

void TtvCustomChisledGrid::ArrangeCells() {
    const int columns = Layout_.CellsX;
    const int rows = Layout_.CellsY;
    const bool stretches = Layout_.GridStyle == TGridStyle::gsStretchCells;
    // Rounds down to a multiple of the counts: 150 pixels for 4 columns become 148. Called from
    // resizeEvent, this may lead to ArrangeCells once more, but it settles, since Qt sends no
    // resize event for an unchanged size.
    if (stretches || !Layout_.GridOptions.goAutoSize)
        resize(width() / columns * columns, height() / rows * rows);
    else
        resize((Layout_.CellWidth + Layout_.XGap) * columns, (Layout_.CellHeight + Layout_.YGap) * rows);

    // With a gap of 0, neighbouring boxes overlap by one pixel and so share a border line.
    const int sharedBorder = Layout_.CellStyle == TCellStyle::ssBox ? 1 : 0;
    const int xGap = Layout_.XGap - sharedBorder;
    const int yGap = Layout_.YGap - sharedBorder;
    // 148 pixels, 4 columns and a gap of 2 give (148 - 6) / 4 = 35, so the cells start at 0, 37,
    // 74 and 111.
    const int cellWidth = stretches ? (width() - (columns - 1) * xGap) / columns : Layout_.CellWidth;
    const int cellHeight = stretches ? (height() - (rows - 1) * yGap) / rows : Layout_.CellHeight;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            GetCell(row, column)->Rect =
                TRect::At({column * (cellWidth + xGap), row * (cellHeight + yGap)}, cellWidth, cellHeight);
    update();
}

void TtvCustomChisledGrid::PaintCells(Canvas& canvas, const TRect& clip) {
    if (OnBeginPainting)
        OnBeginPainting();
    for (const auto& owned : std::views::reverse(Cells_)) {
        TCell& cell = *owned;
        if (!RectsIntersect(cell.Rect, clip))
            continue;
        cell.DrawRect = cell.FrameCell(canvas, *this);
        if (OnPaintCell)
            OnPaintCell(canvas, cell);
        PaintCell(canvas, cell);
    }
    if (OnEndPainting)
        OnEndPainting();
}

TCell* TtvCustomChisledGrid::CellAt(QPoint point) const {
    const auto found = std::find_if(Cells_.rbegin(), Cells_.rend(), [point](const auto& cell) {
        return cell->HitTest({point.x(), point.y()});
    });
    return found == Cells_.rend() ? nullptr : found->get();
}

TCell& TtvCustomChisledGrid::FocusedCell() const {
    return PressedCell_ ? *PressedCell_ : *Cells_.front();
}

void TtvCustomChisledGrid::PressCell(TCell& cell, bool shift) {
    if (!AllowSelection)
        return;
    // A press on a selected cell keeps the others selected, so a group survives it; a press on an
    // unselected cell clears them first. With Shift but without goMultiSelect the selection stays
    // as it is and just PressedCell_ moves.
    if (PressedCell_ && !shift) {
        if (!cell.Selected)
            DeselectAllCells();
        cell.SetSelected(*this, true);
    } else if (PressedCell_ && Layout_.GridOptions.goMultiSelect) {
        cell.SetSelected(*this, !cell.Selected);
    }
    PressedCell_ = &cell;
    update();
    CellChange();
}

void TtvCustomChisledGrid::EndInternalDrag(TCell& target, bool shift) {
    update();
    if (PressedCell_ && OnEndInternalDrag)
        OnEndInternalDrag(*PressedCell_, target);
    // PressedCell_ is not cleared along with the selection, so the focus mark stays on it.
    if (!shift)
        DeselectAllCells();
}

} // namespace korvitan
