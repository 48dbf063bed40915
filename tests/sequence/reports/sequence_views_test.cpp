#include "sequence/genetic_code.h"
#include "sequence/reports/sequence_views.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(SequenceViews, BasesComeInNumberedLinesOfSixty) {
    const std::string line(60, 'a');
    EXPECT_EQ(SequenceReport("pX", line), ">pX Sequence\n" + line + "  60\n");
    EXPECT_EQ(SequenceReport("pX", line + "C"), ">pX Sequence\n" + line + "  60\nC  61\n");
}

TEST(SequenceViews, TranslatesTheWholeCodonsOfEachFrame) {
    EXPECT_EQ(TranslationReport("pX", "ATGAAA", kReadingFrames), ">Frame 1 of pX\nMK\n \n"
                                                                 ">Frame 2 of pX\n.\n \n"
                                                                 ">Frame 3 of pX\nE\n \n"
                                                                 ">Frame -1 of pX\nFH\n \n"
                                                                 ">Frame -2 of pX\nF\n \n"
                                                                 ">Frame -3 of pX\nS\n \n\n");
    EXPECT_EQ(TranslationReport("pX", "ATGA", std::array{3}), ">Frame 3 of pX\n \n\n");
    EXPECT_EQ(TranslationReport("pX", std::string(180, 'a') + "ann", std::array{1}),
              ">Frame 1 of pX\n" + std::string(60, 'K') + "\nX\n \n\n");
}

TEST(SequenceViews, TheComplementOfATextKeepsItsLineEndsAndCharacters) {
    const ComplementedText legal = ReverseComplementText("acgN\nAA C\r\nG");
    EXPECT_EQ(legal.Text, "C\r\nG TT\nNcgt");
    EXPECT_FALSE(legal.HasIllegalBases);

    const ComplementedText illegal = ReverseComplementText("Aα1");
    EXPECT_EQ(illegal.Text, "1αT");
    EXPECT_TRUE(illegal.HasIllegalBases);
}

TEST(SequenceViews, TheRulerNumbersEveryTenthColumnBelowTheLength) {
    EXPECT_EQ(SequenceRuler(30), "         10        20        ");
    EXPECT_EQ(SequenceRuler(21), "         10        20");
    EXPECT_EQ(SequenceRuler(20'000).substr(12'339, 11), "12340     1");
}

TEST(SequenceViews, ThePaneShortensOnlyWhatIsTooLong) {
    EXPECT_EQ(SequencePaneText("acg"), "  \nacg");
    EXPECT_TRUE(SequencePaneText(std::string(32'767, 'a')).ends_with('\n' + std::string(32'767, 'a')));
    EXPECT_TRUE(SequencePaneText(std::string(32'768, 'a')).ends_with('\n' + std::string(32'747, 'a')));
}

} // namespace
} // namespace korvitan
