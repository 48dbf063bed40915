#pragma once

#include <string>

namespace korvitan {

/// The legal bases of the first sequence record among the first 32,767 bytes of the clipboard's text; a FASTA header
/// line is no bases. Tells the user when there is no text, when the record was longer, and when there were others.
std::string SequenceFromClipboard();

/// The same bases, for a command that has told the user of them already.
std::string SilentSequenceFromClipboard();

} // namespace korvitan
