#pragma once

#include "platform/color.h"

#include <string>
#include <string_view>

class QFont;

namespace korvitan {

/// A surface pixel is 1/96 inch on every screen and printer.
inline constexpr int kPixelsPerInch = 96;
inline constexpr int kPointsPerInch = 72;

struct TFont {
    std::string Name = "Times New Roman";
    TColor Color = TColor::clBlack;
    int Size = 10; ///< Points.
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    friend bool operator==(const TFont&, const TFont&) = default;
};

/// The font whose letters are about as many pixels high as `font` is points: its size is round(size x 72 / 96).
TFont SizeAsPixels(TFont font);

/// Width of one line of UTF-8 text and height of a line, in pixels. They are the same on every canvas, and cheap to
/// ask for again.
int TextWidth(const TFont& font, std::string_view text);
int TextHeight(const TFont& font);

/// Pixels from the top of a line to its baseline.
int TextAscent(const TFont& font);

/// The font as canvases draw it: sized in pixels, whatever the screen's resolution.
QFont ToQFont(const TFont& font);

} // namespace korvitan
