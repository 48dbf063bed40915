#pragma once

#include "drawing/dialogs/cell.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace korvitan {

enum class TCellStyle { ssCell3d, ssBox, ssNone, ssCustom };

enum class TGridStyle {
    gsNormal,       ///< Cells have the given size.
    gsStretchCells, ///< Cells share the grid's size.
};

struct TGridOptions {
    bool goAutoSize = true; ///< With gsNormal, the grid takes the size of its cells.
    bool goCellFrame = true;
    bool goMultiSelect = true;   ///< A press with Shift toggles a cell.
    bool goAllowDragging = true; ///< One cell can be dragged onto another.
};

struct CellGridLayout {
    int CellsX = 4;
    int CellsY = 2;
    int CellWidth = 30;
    int CellHeight = 30;
    int XGap = 2;
    int YGap = 2;
    TCellStyle CellStyle = TCellStyle::ssCell3d;
    TGridStyle GridStyle = TGridStyle::gsStretchCells;
    TGridOptions GridOptions;
};

/// The frames' colours: Up at the top and left, Down at the bottom and right.
struct CellGridColors {
    TColor ColorSelectUp = TColor::clGreen;
    TColor ColorSelectDown = TColor::clLime; ///< Also of a selected box.
    TColor ColorUp = TColor::clGray;
    TColor ColorDown = TColor::clWhite;
    TColor ColorCtl3d = TColor::clBlack; ///< Of a box.
};

using TPaintCellEvent = std::function<void(Canvas&, TCell&)>;
using TDragEvent = std::function<void(TCell& from, TCell& to)>;

/// Rows of framed cells, which are chosen with the mouse or the arrow keys. The first press on new cells reports its
/// cell without selecting it.
class TtvCustomChisledGrid : public QWidget {
    Q_OBJECT

public:
    bool AllowSelection = true;

    std::function<void()> OnBeginPainting;
    TPaintCellEvent OnPaintCell;
    std::function<void()> OnEndPainting;
    std::function<void()> OnCellChange; ///< A cell was pressed, perhaps the same one again.
    TDragEvent OnEndInternalDrag;

    explicit TtvCustomChisledGrid(QWidget* parent = nullptr);

    const CellGridLayout& Layout() const { return Layout_; }

    /// Other numbers of rows or columns, at least 1 each, replace all cells. Changing to gsStretchCells ends
    /// goAutoSize.
    void SetLayout(const CellGridLayout& layout);

    /// Chiselled frames, or plain boxes.
    void SetCtl3d(bool chiselled);

    const CellGridColors& Colors() const { return Colors_; }
    void SetColors(const CellGridColors& colors);

    /// Rows and columns count from 0. Outside the grid there is no cell, and none is replaced.
    TCell* GetCell(int row, int column) const;
    void ReplaceCell(int row, int column, std::unique_ptr<TCell> cell);

    /// The cell that was pressed last, and its Index; none and -1 at first.
    TCell* PressedCell() const { return PressedCell_; }
    int SelectedIndex() const { return PressedCell_ ? PressedCell_->Index : -1; }

    void DeselectAllCells();

protected:
    /// Paints the cell's DrawRect.
    virtual void PaintCell(Canvas& canvas, const TCell& cell) const;
    virtual void CellChange();

    /// Makes a cell, or none, the pressed and only selected one, without CellChange.
    void ShowPressed(TCell* cell);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildCells();
    void ArrangeCells();
    void PaintCells(Canvas& canvas, const TRect& clip);
    TCell* CellAt(QPoint point) const;
    TCell& FocusedCell() const;
    void PressCell(TCell& cell, bool shift);
    void EndInternalDrag(TCell& target, bool shift);

    CellGridLayout Layout_;
    CellGridColors Colors_;
    std::vector<std::unique_ptr<TCell>> Cells_; ///< Row by row.
    TCell* PressedCell_ = nullptr;
    TCell* HoverCell_ = nullptr; ///< Under the mouse during a drag, and shown inverted.
    bool MouseIsDown_ = false;
};

using TtvChisledGrid = TtvCustomChisledGrid;

} // namespace korvitan
