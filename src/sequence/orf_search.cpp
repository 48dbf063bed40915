#include "sequence/orf_search.h"

#include "sequence/bases.h"

#include <cstdlib>

namespace korvitan {
namespace {

/// `strand` is the one that the frame reads, in upper case and from its own 5' end.
void AddOrfsOfFrame(std::vector<Orf>& orfs, std::string_view strand, int frame, const OrfOptions& options) {
    constexpr int kNoStart = -1;
    const std::string startCodon = UpCaseBases(options.StartCodon);
    const int length = static_cast<int>(strand.size());
    // The base number of the first base of the codon at `index`, as the top strand counts from 1.
    const auto regionEnd = [&](int index) { return frame > 0 ? index + 1 : length - index; };

    int start = kNoStart;
    int number = 0;
    for (int index = std::abs(frame) - 1; index + kCodonLength <= length; index += kCodonLength) {
        const std::string_view codon = strand.substr(index, kCodonLength);
        if (start == kNoStart) {
            if (codon == startCodon)
                start = index;
        } else if (GeneticCode(codon).IsStop()) {
            const int codonsBetween = (index - start) / kCodonLength - 1;
            if (codonsBetween >= options.MinOrfLength)
                orfs.push_back({regionEnd(start), regionEnd(index), frame, ++number});
            start = kNoStart;
        }
    }
}

} // namespace

std::vector<Orf> FindOrfs(std::string_view sequence, const OrfOptions& options) {
    const std::string top = UpCaseBases(sequence);
    const std::string bottom = ReverseComplement(top);
    std::vector<Orf> orfs;
    for (std::size_t i = 0; i < kReadingFrames.size(); ++i)
        if (options.FramesChosen[i])
            AddOrfsOfFrame(orfs, kReadingFrames[i] > 0 ? top : bottom, kReadingFrames[i], options);
    return orfs;
}

} // namespace korvitan
