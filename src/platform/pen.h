#pragma once

#include "platform/color.h"

namespace korvitan {

/// In the order in which metafiles number them.
enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

/// How strokes and fills combine with what is already there. Drawings use pmCopy and drag feedback pmNotXor; the
/// others can arrive in a document, are kept, and paint like pmCopy.
enum class TPenMode : uint8_t {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor,
};

struct TPen {
    TColor Color = TColor::clBlack;
    TPenMode Mode = TPenMode::pmCopy;
    TPenStyle Style = TPenStyle::psSolid;
    int Width = 1; ///< Pixels; 0 draws like 1.

    friend bool operator==(const TPen&, const TPen&) = default;
};

} // namespace korvitan
