#pragma once

#include "drawing/objects/node_line.h"

namespace korvitan {

/// Straight segments from node to node. It is hit on its nodes and segments, not in the rest of its bounds.
class TLine : public NodeLine {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TLine";

    std::string_view ClassName() const override { return kClassName; }
    int GetHandleAt(TPoint point) const override;

protected:
    void MovePoints(TPoint delta, std::vector<TDrawPoint>& nodes, int handle) const override;
    void DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const override;

    /// The number of the first node whose handle lies at the point, or kNoHandle.
    int NodeAt(TPoint point) const;
};

} // namespace korvitan
