// The texts that show a sequence by itself: its bases, its translations, its complement and its ruler.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korvitan {

/// A title line, and the bases in numbered lines of 60.
std::string SequenceReport(std::string_view mapName, std::string_view sequence);

/// The one-letter translation in each of `frames`, which are some or all of kReadingFrames.
std::string TranslationReport(std::string_view mapName, std::string_view sequence, std::span<const int> frames);

struct ComplementedText {
    std::string Text;
    bool HasIllegalBases = false; ///< It holds something else than legal bases, blanks and line ends.
};

/// The reverse complement of a whole UTF-8 text. Its line ends stay what they were, be they LF, CR LF or CR.
ComplementedText ReverseComplementText(std::string_view text);

/// The line that stands above `length` bases: each multiple of 10 below the length, beginning in its own column.
std::string SequenceRuler(int length);

/// The two lines of the sequence pane, with no line end after the second: the ruler and the bases. Of a sequence of
/// more than 32,767 bases it shows the first 32,747.
std::string SequencePaneText(std::string_view sequence);

} // namespace korvitan
