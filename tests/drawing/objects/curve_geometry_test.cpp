/*
 * Checks the two halves of curve handling: cutting a Bezier piece into straight segments, and
 * telling whether a press lies near a path of such segments. The first is held against the cubic
 * formula itself, the second against a table of presses just inside and just outside the reach.
 */
#include "drawing/objects/curve_subdivision.h"
#include "drawing/objects/segment_hit.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvitan {
namespace {

TEST(CurveSubdivision, SegmentEndsLieOnTheCubicAtEveryDepthAndScale) {
    // The second piece has coordinates at the limits of 16 bits and far beyond, and must meet the
    // same tolerance.
    for (const BezierPiece piece : {BezierPiece{{0, 0}, {10, 90}, {70, -40}, {100, 30}},
                                    BezierPiece{{32767, -32768}, {32767, 32767}, {-32768, 32767}, {900000, 5}}}) {
        for (const int depth : {1, kDefaultDepth, kMaxDepth}) {
            std::vector<QPointF> ends(SegmentsAtDepth(depth));
            SubdivideBezier(piece, ends);
            for (size_t i = 0; i < ends.size(); ++i) {
                // Only the ends of segments are stored, not the start of the curve: with four
                // segments, t runs 0.25, 0.5, 0.75, 1.
                const double t = static_cast<double>(i + 1) / static_cast<double>(ends.size());
                const auto cubic = [&](int TPoint::*axis) {
                    return std::pow(1 - t, 3) * piece.P0.*axis + 3 * t * (1 - t) * (1 - t) * piece.P1.*axis +
                           3 * t * t * (1 - t) * piece.P2.*axis + t * t * t * piece.P3.*axis;
                };
                ASSERT_NEAR(ends[i].x(), cubic(&TPoint::X), 0.01) << "depth " << depth << ", end " << i;
                ASSERT_NEAR(ends[i].y(), cubic(&TPoint::Y), 0.01) << "depth " << depth << ", end " << i;
            }
            // The last end must round to P3 exactly, or pieces drawn one after another would not
            // join.
            EXPECT_EQ(PixelOf(ends.back()), piece.P3);
        }
    }
}

TEST(SegmentHit, ReachesFourPixelsAlongBothAxes) {
    // The reach of four pixels also holds past the ends of a segment. A path is not closed: (45,
    // 45) lies on the line from the last point back to the first and misses. In a segment without
    // length every press counts as in line, so only the distance can rule it out. The long
    // diagonal spans 180000 each way, whose square is over 32 billion.
    const struct {
        const char* Name;
        std::vector<TPoint> Path;
        TPoint Press;
        bool Hit;
    } cases[] = {
        {"four above", {{10, 50}, {90, 50}}, {40, 46}, true},
        {"five above", {{10, 50}, {90, 50}}, {40, 45}, false},
        {"four beside", {{50, 10}, {50, 90}}, {54, 40}, true},
        {"five beside", {{50, 10}, {50, 90}}, {55, 40}, false},
        {"in line, four beyond the end", {{10, 50}, {90, 50}}, {94, 50}, true},
        {"in line, five beyond the end", {{10, 50}, {90, 50}}, {95, 50}, false},
        {"in line, five before the start", {{10, 50}, {90, 50}}, {5, 50}, false},
        {"second segment", {{0, 0}, {90, 0}, {90, 90}}, {88, 40}, true},
        {"no edge from the end to the start", {{0, 0}, {90, 0}, {90, 90}}, {45, 45}, false},
        {"segment without length", {{10, 10}, {10, 10}}, {60, 60}, false},
        {"products beyond 32 bits", {{-90000, -90000}, {90000, 90000}}, {80003, 80000}, true},
        {"no points", {}, {0, 0}, false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(PathNearPoint(row.Press, row.Path), row.Hit) << row.Name;
}

} // namespace
} // namespace korvitan
