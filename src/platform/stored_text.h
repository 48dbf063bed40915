// Text is UTF-8 in memory and 8-bit in files: Windows-1252 where it fits, else UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvitan {

/// The bytes that store the text, cut at a character boundary to at most `maxBytes`.
std::string EncodeStoredText(std::string_view text, size_t maxBytes = std::string::npos);

/// The text of stored bytes: they are taken as UTF-8 where that is valid, else as Windows-1252.
std::string DecodeStoredText(std::string_view bytes);

/// As much of the text as survives in a stored field of `maxBytes`.
std::string FitStoredText(std::string_view text, size_t maxBytes);

/// Compares two identifiers of a stored record, in which the case of letters does not count.
bool SameIdentifier(std::string_view a, std::string_view b);

} // namespace korvitan
