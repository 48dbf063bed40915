#include "sequence/bases.h"
#include "sequence/orf_search.h"
#include "sequence/sequence_file.h"
#include "support/project_files.h"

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
    EXPECT_THAT(FindOrfs(ReverseComplement(Gene(100)), {kAllFrames}), ElementsAre(Orf{306, 3, -1, 1}));
    EXPECT_THAT(FindOrfs(ReverseComplement(Gene(99)), {kAllFrames}), IsEmpty());
}

TEST(OrfSearch, NumbersTheOrfsOfEachChosenFrame) {
    const std::string sequence = "c" + Gene(2) + Gene(2) + ReverseComplement(Gene(2)) + "cc";
    EXPECT_THAT(FindOrfs(sequence, {kAllFrames, 2}),
                ElementsAre(Orf{2, 11, 2, 1}, Orf{14, 23, 2, 2}, Orf{37, 28, -3, 1}));
    EXPECT_THAT(FindOrfs(sequence, {{true, false, true, true, true, false}, 2}), IsEmpty());
}

TEST(OrfSearch, RunsFromTheFirstStartCodonToTheFirstStop) {
    EXPECT_THAT(FindOrfs("GTGGTGCCCTGA", {.MinOrfLength = 1, .StartCodon = "gtg"}), ElementsAre(Orf{1, 10, 1, 1}));
    EXPECT_THAT(FindOrfs("ATGTAGCCCCCCTGAATGCCCCCC", {.MinOrfLength = 1}), IsEmpty());
}

TEST(OrfSearch, AReverseFrameMirrorsTheForwardFrameOfTheOtherStrand) {
    const std::string sequence = ReadSequenceFile(ProjectFile("examples/pBAD30.seq")).Sequence;
    const int length = static_cast<int>(sequence.size());
    const OrfOptions options{.FramesChosen = {true, true, true, false, false, false}, .MinOrfLength = 30};
    std::vector<Orf> mirrored;
    for (const Orf& orf : FindOrfs(sequence, options))
        mirrored.push_back({length + 1 - orf.StartPos, length + 1 - orf.EndPos, -orf.Frame, orf.Number});
    ASSERT_GE(mirrored.size(), 5U);
    EXPECT_EQ(FindOrfs(ReverseComplement(sequence),
                       {.FramesChosen = {false, false, false, true, true, true}, .MinOrfLength = 30}),
              mirrored);
}

} // namespace
} // namespace korvitan
