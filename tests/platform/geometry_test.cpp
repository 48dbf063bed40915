/*
 * Pins down the edge cases of rounding and of rectangles whose right and bottom edges lie outside
 * them.
 */
#include "platform/geometry.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvitan {
namespace {

TEST(Geometry, RoundSendsHalvesToTheEvenNeighbourAndNeverOverflows) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    // Values too large are clamped to 268435456, well inside an int, and NaN becomes 0.
    EXPECT_EQ(Round(1e300), 1 << 28);
    EXPECT_EQ(Round(std::nan("")), 0);
}

TEST(Geometry, EmptyRectanglesNeitherGrowAUnionNorIntersect) {
    const TRect box{10, 10, 20, 20};
    // Counting the empty rectangle's corner would stretch the union to -1.
    EXPECT_EQ(UnionRect(box, {-1, -1, -1, -1}), box);
    EXPECT_EQ(UnionRect({}, box), box);
    // The two share only the edge at x = 20, which is no overlap.
    EXPECT_FALSE(RectsIntersect(box, {20, 10, 30, 20}));
    EXPECT_EQ(IntersectRect(box, {19, 0, 30, 15}), (TRect{19, 10, 20, 15}));
}

} // namespace
} // namespace korvitan
