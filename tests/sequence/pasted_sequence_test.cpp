#include "sequence/pasted_sequence.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(PastedSequence, TakesTheBasesOfTheFirstRecordAndCountsTheOthers) {
    const struct {
        const char* What;
        const char* Text;
        const char* Bases;
        int RecordCount;
    } cases[] = {
        {"numbered lines", "1 gaattc 61\nAAGG-TT", "gaattcAAGGTT", 1},
        {"a header is no bases", ">pBAD30 synthetic vector\nacgt\nAC\n", "acgtAC", 1},
        {"a header behind blank lines", "\r\n\r\n>pX\r\nacgt\r\n", "acgt", 1},
        {"a second record is left out", ">pX\nacgt\n>pY\ngg\n>pZ\ntt", "acgt", 3},
        {"bases in front of a record", "acgt\n>pY\ngg", "acgt", 2},
        {"a record without bases", ">pX\n>pY\ngg", "", 2},
        {"a mark inside a line", "ac>gt\n", "acgt", 1},
        {"no bases at all", "12 34\n", "", 0},
    };
    for (const auto& test : cases) {
        const PastedSequence pasted = ReadPastedSequence(test.Text, 100);
        EXPECT_EQ(pasted.Bases, test.Bases) << test.What;
        EXPECT_EQ(pasted.RecordCount, test.RecordCount) << test.What;
        EXPECT_FALSE(pasted.CutShort) << test.What;
    }
}

TEST(PastedSequence, ReadsOnlyTheFirstBytesButCountsEveryRecord) {
    const PastedSequence cut = ReadPastedSequence(">pX\nacgtacgt\nacgt\n>pY\ngg\n", 8);
    EXPECT_EQ(cut.Bases, "acgt");
    EXPECT_TRUE(cut.CutShort);
    EXPECT_EQ(cut.RecordCount, 2);

    const PastedSequence whole = ReadPastedSequence(">pX\nacgt\n>pY\n" + std::string(100, 'g'), 12);
    EXPECT_EQ(whole.Bases, "acgt");
    EXPECT_FALSE(whole.CutShort);
}

} // namespace
} // namespace korvitan
