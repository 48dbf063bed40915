/*
 * Checks the order of scaling, translation and rounding, and the direction of rotation.
 */
#include "drawing/objects/transform.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(Transform, ScalesBeforeItTranslatesAndRounds) {
    TTransForm transform;
    transform.SetTranslation(100, 200);
    transform.SetScale(2, 0.3);
    // x = 10 * 2 + 100. y = 9 * 0.3 + 200 = 202.7, rounded to 203.
    EXPECT_EQ(transform.Apply({10, 9}), (TPoint{120, 203}));

    transform.Reset();
    EXPECT_EQ(transform.Apply({10, 9}), (TPoint{10, 9}));
}

TEST(Transform, RotatesANodeWithItsControlPointsClockwiseAboutTheOrigin) {
    TDrawPoint node{{60, 20}, {70, 20}, {50, 15}};
    // The node's offset (10, 0) turns into (0, 10), which is clockwise as y grows downwards.
    TTransForm().RotateAbout({50, 20}, 90, {&node, 1});
    EXPECT_EQ(node.Point, (TPoint{50, 30}));
    EXPECT_EQ(node.Control1, (TPoint{50, 40}));
    EXPECT_EQ(node.Control2, (TPoint{55, 20}));
}

} // namespace
} // namespace korvitan
