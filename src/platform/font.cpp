/*
 * Converts between point and pixel sizes and answers text measurements from the Typeface shared by
 * equal requests for a font.
 */
#include "platform/font.h"

#include "platform/geometry.h"
#include "platform/typeface.h"

#include <algorithm>
#include <cmath>

namespace korvitan {

TFont SizeAsPixels(TFont font) {
    // 12 points become 9; 10 give 7.5, which rounds to the even 8.
    font.Size = Round(static_cast<double>(font.Size) * kPointsPerInch / kPixelsPerInch);
    return font;
}

int TextWidth(const TFont& font, std::string_view text) {
    return Typeface::Of(font).Shape(text).Width;
}

int TextHeight(const TFont& font) {
    return Typeface::Of(font).Height();
}

int TextAscent(const TFont& font) {
    return Typeface::Of(font).Ascent();
}

QFont ToQFont(const TFont& font) {
    constexpr int kMaxPixelSize = 1000;
    // The sign of the size is ignored. 10 points give 13.33, so 13 pixels.
    const int pixels = Round(std::abs(static_cast<double>(font.Size)) * kPixelsPerInch / kPointsPerInch);

    QFont result(QString::fromStdString(font.Name));
    // Qt accepts only pixel sizes above zero, so size 0 becomes 1.
    result.setPixelSize(std::clamp(pixels, 1, kMaxPixelSize));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    // Hinting would make widths depend on the resolution, and programs that play a metafile do not kern.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

} // namespace korvitan
