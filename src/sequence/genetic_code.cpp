#include "sequence/genetic_code.h"

#include "sequence/bases.h"

namespace korvitan {
namespace {

constexpr std::string_view kOneLetterCodes = "FLSY.CWPHQRIMTNKVADEG";
constexpr std::string_view kThreeLetterCodes = "PheLeuSerTyr . CysTrpProHisGlnArgIleMetThrAsnLysValAlaAspGluGly";
constexpr TCodonEntry kUnknownCodon{"Xaa", 'X'};

/// The residues of the codons AAA, AAT, AAC, AAG, ATA and so on to GGG: a codon is three digits of BaseIndex.
constexpr std::string_view kResidues = "KNNKIIIMTTTTRSSR"
                                       ".YY.LFFLSSSS.CCW"
                                       "QHHQLLLLPPPPRRRR"
                                       "EDDEVVVVAAAAGGGG";

} // namespace

TCodonEntry GeneticCode(std::string_view codon) {
    if (codon.size() < kCodonLength)
        return kUnknownCodon;
    int number = 0;
    for (const char base : codon.substr(0, kCodonLength)) {
        const int digit = BaseIndex(base);
        if (digit == kUnknownBase)
            return kUnknownCodon;
        number = number * 4 + digit;
    }
    const char residue = kResidues[number];
    return {kThreeLetterCodes.substr(3 * kOneLetterCodes.find(residue), 3), residue};
}

} // namespace korvitan
