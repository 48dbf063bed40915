/*
 * Runs FindSubsequencePositions over a table of patterns, on lines and rings, and compares
 * positions and their order.
 */
#include "sequence/subsequence.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(Subsequence, IsFoundOnTheChosenStrandsAndNeverBeyondTheMap) {
    using enum MapShape;
    // Positions on the given strand come first, then those of the other strand, which name the
    // base behind the match. GATC in AGATCA starts at 2 and, on the other strand, gives 2 + 4 = 6.
    // For GTT at the end of CCGTT that would be 6, which becomes 5 on a line and 1 on a ring.
    const struct {
        const char* What;
        const char* Pattern;
        const char* Sequence;
        MapShape Shape;
        bool BothStrands;
        std::vector<int> Positions;
    } cases[] = {
        {"at both ends, overlapping, in any case", "aRa", "AAAGAcaga", Linear, false, {1, 3, 7}},
        {"the other strand only when asked", "AAC", "CGTTC", Linear, false, {}},
        {"the other strand, behind the match", "AAC", "GTTCGTTC", Linear, true, {8, 4}},
        {"a palindrome on each strand", "GATC", "AGATCA", Linear, true, {2, 6}},
        {"behind the last base of a line", "AAC", "CCGTT", Linear, true, {5}},
        {"behind the last base of a ring", "AAC", "CCGTT", Circular, true, {1}},
        {"across the origin", "GATC", "TCAAAGA", Circular, true, {6, 3}},
        {"not across the ends of a line", "GATC", "TCAAAGA", Linear, true, {}},
        {"longer than the ring", "AAAA", "AAA", Circular, true, {}},
        {"empty", "", "AAA", Circular, true, {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FindSubsequencePositions(test.Pattern, test.Sequence, test.Shape, test.BothStrands), test.Positions)
            << test.What;
}

} // namespace
} // namespace korvitan
