// Numbers as the user types them. Blanks around them do not count.
#pragma once

#include <QString>

#include <optional>

namespace korvitan {

std::optional<int> TryStrToInt(const QString& text);

/// Takes a full stop as the decimal sign; never gives infinity or not-a-number.
std::optional<double> TryStrToFloat(const QString& text);

/// Throws an Error that quotes the text when it is no 32-bit whole number.
int StrToInt(const QString& text);

/// True for an empty field or a lone "-", which is unfinished typing and not yet an error.
bool IsUnfinishedNumber(const QString& text);

} // namespace korvitan
