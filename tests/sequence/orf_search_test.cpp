#include "sequence/bases.h"
#include "sequence/orf_search.h"

#include <gmock/gmock.h>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr FrameChoice kAllFrames{true, true, true, true, true, true};

/// A start codon, that many further codons and a stop codon.
std::string Gene(int codons) {
    return "atg" + std::string(kCodonLength * codons, 'c') + "TAA";
}

TEST(OrfSearch, FindsAGeneOfTheMinimalLengthThatFillsTheSequence) {
    EXPECT_THAT(FindOrfs(Gene(100), {}), ElementsAre(Orf{1, 304, 1, 1}));
    EXPECT_THAT(FindOrfs(Gene(99), {}), IsEmpty());
    EXPECT_THAT(FindOrfs(ReverseComplement(Gene(100)), {kAllFrames}), ElementsAre(Orf{306, 4, -1, 1}));
    EXPECT_THAT(FindOrfs(ReverseComplement(Gene(99)), {kAllFrames}), IsEmpty());
}

TEST(OrfSearch, NumbersTheOrfsOfEachChosenFrame) {
    const std::string sequence = "c" + Gene(2) + Gene(2) + ReverseComplement(Gene(2)) + "cc";
    EXPECT_THAT(FindOrfs(sequence, {kAllFrames, 2}),
                ElementsAre(Orf{2, 11, 2, 1}, Orf{14, 23, 2, 2}, Orf{38, 29, -3, 1}));
    EXPECT_THAT(FindOrfs(sequence, {{true, false, true, true, true, false}, 2}), IsEmpty());
}

TEST(OrfSearch, RunsFromTheFirstStartCodonToTheFirstStop) {
    EXPECT_THAT(FindOrfs("GTGGTGCCCTGA", {.MinOrfLength = 1, .StartCodon = "gtg"}), ElementsAre(Orf{1, 10, 1, 1}));
    EXPECT_THAT(FindOrfs("ATGTAGCCCCCCTGAATGCCCCCC", {.MinOrfLength = 1}), IsEmpty());
}

} // namespace
} // namespace korvitan
