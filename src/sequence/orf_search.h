#pragma once

#include "sequence/genetic_code.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvitan {

/// One open reading frame, with the ends of the region that shows it: the first bases of the start codon and of the
/// stop codon, as the frame reads them, so that a reverse frame's region runs downwards from the start codon's highest
/// base to the stop codon's highest base. Base numbers count the top strand from 1.
struct Orf {
    int StartPos = 0;
    int EndPos = 0;
    int Frame = 1;  ///< One of kReadingFrames.
    int Number = 1; ///< Counts the ORFs of its frame from 1.

    friend bool operator==(const Orf&, const Orf&) = default;
};

struct OrfOptions {
    FrameChoice FramesChosen{true};
    int MinOrfLength = 100;         ///< The least number of codons between the start codon and the stop codon.
    std::string StartCodon = "ATG"; ///< Three letters, in either case.
};

/// The ORFs frame by frame, each frame's in reading order. None is looked for across the origin.
std::vector<Orf> FindOrfs(std::string_view sequence, const OrfOptions& options);

} // namespace korvitan
