#pragma once

#include "drawing/dialogs/chisled_grid.h"
#include "platform/brush.h"

namespace korvitan {

/// The eight fill styles, to choose one from.
class TtvBrushGrid : public TtvChisledGrid {
public:
    explicit TtvBrushGrid(QWidget* parent = nullptr);

    /// The style of the cell that was pressed last; clear until then.
    TBrushStyle BrushStyle() const;

    /// The colour in which the styles are shown.
    TColor ColorBrush() const { return ColorBrush_; }
    void SetColorBrush(TColor color);

    /// Solid for an index beyond the eight.
    static TBrushStyle StyleForIndex(int index);

protected:
    void PaintCell(Canvas& canvas, const TCell& cell) const override;

private:
    TColor ColorBrush_ = TColor::clBlack;
};

} // namespace korvitan
