#pragma once

namespace korvitan {

struct TDrawPoint;

/// The four flags that say how a super line passes through a node.
struct NodeType {
    bool CurveBefore = false;
    bool CurveAfter = false;
    bool SameLength = false;
    bool SameAngle = false;

    static NodeType Of(const TDrawPoint& node);

    /// Gives the node these flags, and the control point of a curved side its default place.
    void ApplyTo(TDrawPoint& node) const;

    friend bool operator==(const NodeType&, const NodeType&) = default;
};

} // namespace korvitan
