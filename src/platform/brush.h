#pragma once

#include "platform/color.h"

namespace korvitan {

enum class TBrushStyle : uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};

struct TBrush {
    TColor Color = TColor::clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;

    /// Gives the brush a colour that shows: a clear brush becomes solid.
    void SetColor(TColor color) {
        Color = color;
        if (Style == TBrushStyle::bsClear)
            Style = TBrushStyle::bsSolid;
    }

    friend bool operator==(const TBrush&, const TBrush&) = default;
};

inline constexpr TBrush kClearBrush{TColor::clBlack, TBrushStyle::bsClear};

} // namespace korvitan
