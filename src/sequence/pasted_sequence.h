// The bases of text that the user copied from elsewhere: bare sequence, numbered lines or FASTA records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvitan {

struct PastedSequence {
    std::string Bases;     ///< The legal bases of the first record, in their order and case.
    int RecordCount = 0;   ///< In the whole text; more than 1 when records were left out.
    bool CutShort = false; ///< The first record runs on beyond the bytes that were read.
};

/// A line that begins with ">" is the header of a record, not bases; of every other line the legal bases count. The
/// first record runs from the start of the text to the next header behind its bases or its own header. Its bases are
/// taken from the first `maxBytes` bytes of the text; the records of the whole text are counted.
PastedSequence ReadPastedSequence(std::string_view text, std::size_t maxBytes);

} // namespace korvitan
