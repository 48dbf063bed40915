#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class QColor;

namespace korvitan {

/// A colour as it is stored: 0x00BBGGRR. A negative value names a colour of the desktop, which is shown in its
/// customary shade so that a drawing looks the same everywhere.
enum class TColor : int32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clSilver = 0xC0C0C0,
    clGray = 0x808080,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
};

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

/// The name under which a colour is stored, such as "clRed" or "clWindow"; empty for a colour without one.
std::string_view ColorToIdent(TColor color);
std::optional<TColor> IdentToColor(std::string_view identifier);

} // namespace korvitan
