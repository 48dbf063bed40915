// Reads the first entry of a sequence file, whose layout is recognised from its first lines.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace korvitan {

enum class TSeqFormat {
    IntelliGenetics = 1,
    GenBank = 2,
    Nbrf = 3,
    Embl = 4,
    Gcg = 5,
    DnaStrider = 6,
    Fasta = 8,
    Parenthesis = 9,
    Unknown = 10, ///< Any other text, read whole as bare sequence.
};

/// The numbers are the ones shown to the user.
enum class TReadSeqResult {
    rsOk = 0,
    rsCannotOpen = -1,  ///< Also when reading fails half-way.
    rsNoSequence = -2,  ///< The entry has not a single base.
    rsSeqTooLong = -3,  ///< The first kMaxSequenceLength bases were kept. Stands when the header is too long as well.
    rsInfoTooLong = -6, ///< The first kMaxSequenceLength bytes of the header were kept.
    rsNotText = -7,     ///< A NUL byte among the first kTextTestBytes: a program, a picture or the like, not read.
};

/// How far a file is looked at for a NUL byte, which no text layout has.
inline constexpr std::size_t kTextTestBytes = 4096;

/// Header and Identifier are the file's own 8-bit text; the caller converts them.
struct SequenceEntry {
    TReadSeqResult Result = TReadSeqResult::rsOk;
    TSeqFormat Format = TSeqFormat::Unknown;
    std::string Sequence; ///< Letters in their own case, and the marks * - . ? _
    std::string Header;   ///< The lines in front of the sequence, run together without line ends.
    std::string Identifier;

    /// True when there is a sequence to make a map of, even one that was cut short.
    bool IsUsable() const {
        return Result != TReadSeqResult::rsCannotOpen && Result != TReadSeqResult::rsNoSequence &&
               Result != TReadSeqResult::rsNotText;
    }
};

/// Whether this is the line of a GCG file behind which the sequence begins.
bool IsGcgDivider(std::string_view line);

/// The stream has to be seekable. `fileName` serves only as the identifier of a file of unknown layout. Memory use does
/// not grow with the file.
SequenceEntry ReadSequenceFile(std::istream& file, std::string_view fileName);
SequenceEntry ReadSequenceFile(const std::filesystem::path& path);

} // namespace korvitan
