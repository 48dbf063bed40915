#pragma once

#include <string>

namespace korvitan {

/// The legal bases among the first 32,767 bytes of the clipboard's text. Tells the user when there is no text, and
/// when the text was longer.
std::string SequenceFromClipboard();

} // namespace korvitan
