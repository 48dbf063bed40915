/*
 * Translates stored colours to and from Qt's colours and their names. Desktop colours are negative
 * codes that index a table, so DesktopColor is asked first, and whatever it does not know is
 * treated as a plain colour.
 */
#include "platform/color.h"

#include "platform/stored_text.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace korvitan {
namespace {

using enum TColor;

struct NamedColor {
    std::string_view Identifier;
    TColor Shade;
};

constexpr auto kPlainColors = std::to_array<NamedColor>({
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
});

/// Stored as -1 - index.
constexpr auto kDesktopColors = std::to_array<NamedColor>({
    {"clScrollBar", clSilver},    {"clBackground", clTeal},
    {"clActiveCaption", clNavy},  {"clInactiveCaption", clGray},
    {"clMenu", clSilver},         {"clWindow", clWhite},
    {"clWindowFrame", clBlack},   {"clMenuText", clBlack},
    {"clWindowText", clBlack},    {"clCaptionText", clWhite},
    {"clActiveBorder", clSilver}, {"clInactiveBorder", clSilver},
    {"clAppWorkSpace", clGray},   {"clHighlight", clNavy},
    {"clHighlightText", clWhite}, {"clBtnFace", clSilver},
    {"clBtnShadow", clGray},      {"clGrayText", clGray},
    {"clBtnText", clBlack},       {"clInactiveCaptionText", clSilver},
    {"clBtnHighlight", clWhite},
});

const NamedColor* DesktopColor(TColor color) {
    // Example: -6 gives index 5, "clWindow". Plain colours, being 0 or more, give a negative
    // index. The order of the table therefore fixes the meaning of stored values, and entries must
    // keep their places.
    const int index = -1 - static_cast<int>(color);
    return index >= 0 && index < std::ssize(kDesktopColors) ? &kDesktopColors[index] : nullptr;
}

} // namespace

QColor ToQColor(TColor color) {
    if (const NamedColor* desktop = DesktopColor(color))
        color = desktop->Shade;
    // A negative value beyond the table becomes 0 and shows as black.
    const int bits = std::max(static_cast<int>(color), 0);
    // Red is in the lowest byte: clNavy, 0x800000, gives red 0, green 0 and blue 128.
    return {bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF};
}

TColor FromQColor(const QColor& color) {
    // Alpha is dropped, and the result is never a desktop colour.
    return static_cast<TColor>(color.red() | color.green() << 8 | color.blue() << 16);
}

std::string_view ColorToIdent(TColor color) {
    if (const NamedColor* desktop = DesktopColor(color))
        return desktop->Identifier;
    for (const NamedColor& plain : kPlainColors)
        if (plain.Shade == color)
            return plain.Identifier;
    return {};
}

std::optional<TColor> IdentToColor(std::string_view identifier) {
    for (const NamedColor& plain : kPlainColors)
        if (SameIdentifier(plain.Identifier, identifier))
            return plain.Shade;
    for (int index = 0; index < std::ssize(kDesktopColors); ++index)
        if (SameIdentifier(kDesktopColors[index].Identifier, identifier))
            return static_cast<TColor>(-1 - index);
    // Reached when neither table has the name. A desktop name gives its code, not its shade:
    // "clWindow" becomes -6, which ColorToIdent turns back into "clWindow" and not "clWhite".
    return std::nullopt;
}

} // namespace korvitan
