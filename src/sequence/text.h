// Small text routines. Names are UTF-8, so widths and lengths count characters, not bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvitan {

/// The text cut into its characters. The views point into `text`.
std::vector<std::string_view> SplitCharacters(std::string_view text);

int CharacterCount(std::string_view text);

/// The first `count` characters, or the whole text when it is shorter.
std::string_view FirstCharacters(std::string_view text, int count);

/// The text followed by blanks up to `width` characters. A longer text is not cut.
std::string PadRight(std::string_view text, int width);

bool Contains(std::string_view text, std::string_view part);

/// The text without the blanks and tabs at its two ends.
std::string_view Trimmed(std::string_view text);

/// The rest of the text, which is empty when the text has no more bytes than that.
std::string_view WithoutFirst(std::string_view text, std::size_t byteCount);

/// Takes what stands before the first separator, or else everything, off the text. The separator is dropped.
std::string_view TakeField(std::string_view& text, char separator);

/// True when every character is a digit, and so for the empty text.
bool IsAllDigits(std::string_view text);

/// The value of a text made of an optional sign and digits; none for any other text, and when it does not fit.
std::optional<int> ParseInteger(std::string_view text);

} // namespace korvitan
