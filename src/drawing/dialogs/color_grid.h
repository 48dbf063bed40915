#pragma once

#include "drawing/dialogs/chisled_grid.h"

#include <optional>

namespace korvitan {

/// The colour with an index from 0 to 15.
TColor ColorIndexToColor(int index);

/// None for a colour that is not one of the sixteen.
std::optional<int> ColorToColorIndex(TColor color);

/// The sixteen standard colours, to choose one from.
class ColorGrid : public TtvChisledGrid {
public:
    /// The user chose a colour, perhaps the one that was marked already.
    std::function<void(TColor)> OnChange;

    explicit ColorGrid(QWidget* parent = nullptr);

    /// Marks the colour's cell, or none when it has none. OnChange is not called.
    void ShowColor(TColor color);

protected:
    void PaintCell(Canvas& canvas, const TCell& cell) const override;
    void CellChange() override;
};

} // namespace korvitan
