#pragma once

#include "platform/geometry.h"

#include <cstddef>

namespace korvitan {

class Archive;

/// One node of a line-like object.
struct TDrawPoint {
    static constexpr size_t kStoredBytes = 18;
    static constexpr int kActiveEnd = 1;
    static constexpr int kOppositeEnd = -1;

    TPoint Point;
    TPoint Control1; ///< The control point after the node.
    TPoint Control2; ///< The control point before the node.
    bool CurveBefore = false;
    bool CurveAfter = false;
    bool SameLength = false;
    bool SameAngle = false;
    int Reserved = 0;
    int EndMark = 0;           ///< kActiveEnd or kOppositeEnd, once an end of the line was pressed. Not stored.
    bool ShowControls = false; ///< Not stored.

    /// A node without curves, whose control points lie on it.
    static TDrawPoint CreateAt(TPoint point) { return {point, point, point}; }

    /// Moves the node together with its control points.
    void Move(TPoint delta);

    void Transfer(Archive& archive);

    friend bool operator==(const TDrawPoint&, const TDrawPoint&) = default;
};

} // namespace korvitan
