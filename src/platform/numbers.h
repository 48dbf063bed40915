// Numbers as the user types them. Blanks around them do not count.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace korvitan {

std::optional<int> TryStrToInt(const QString& text);

/// Takes a full stop as the decimal sign; never gives infinity or not-a-number.
std::optional<double> TryStrToFloat(const QString& text);

/// Throws an Error that quotes the text when it is no 32-bit whole number.
int StrToInt(const QString& text);

/// A position, length or count as the user types it: a 32-bit whole number, given in 64 bits so that the sums and
/// differences that check it against its bounds cannot overflow, whatever was typed. Narrow it only once it is checked.
/// None for text that is no such number.
std::optional<int64_t> TryStrToPosition(const QString& text);

/// As TryStrToPosition, and throws the Error of StrToInt for text that is no such number.
int64_t StrToPosition(const QString& text);

/// True for an empty field or a lone "-", which is unfinished typing and not yet an error.
bool IsUnfinishedNumber(const QString& text);

} // namespace korvitan
