// The standard genetic code, and the six frames in which a sequence can be read.
#pragma once

#include <array>
#include <string_view>

namespace korvitan {

inline constexpr int kCodonLength = 3;

/// What a codon stands for. A stop codon is " . " and '.'.
struct TCodonEntry {
    std::string_view ThreeLetters;
    char OneLetter = 0;

    bool IsStop() const { return OneLetter == '.'; }
};

/// Looks up the first three letters of `codon`, in either case. A codon that holds any other letter than A, C, G and T
/// is "Xaa" and 'X'.
TCodonEntry GeneticCode(std::string_view codon);

/// Frame f begins at base f of the top strand; frame -f at base f of its reverse complement.
inline constexpr std::array kReadingFrames{1, 2, 3, -1, -2, -3};

/// A flag for each of kReadingFrames, in that order.
using FrameChoice = std::array<bool, kReadingFrames.size()>;

} // namespace korvitan
