/*
 * Reads a node's four curve flags as one value and writes them back, placing control points to
 * suit.
 */
#include "drawing/objects/node_type.h"

#include "drawing/objects/draw_point.h"

namespace korvitan {
namespace {

constexpr TPoint kDefaultControlOffset{50, 0};

void InitNodeControls(TDrawPoint& node) {
    // A fully smooth node gets its controls on opposite sides: at (100, 80), Control2 goes to (50,
    // 80) and Control1 to (150, 80).
    if (node.CurveBefore && node.CurveAfter && node.SameLength && node.SameAngle) {
        node.Control2 = node.Point - kDefaultControlOffset;
        node.Control1 = node.Point + kDefaultControlOffset;
    } else if (node.CurveAfter) {
        node.Control1 = node.Point - kDefaultControlOffset;
    } else if (node.CurveBefore) {
        node.Control2 = node.Point + kDefaultControlOffset;
    }
}

} // namespace

NodeType NodeType::Of(const TDrawPoint& node) {
    return {node.CurveBefore, node.CurveAfter, node.SameLength, node.SameAngle};
}

void NodeType::ApplyTo(TDrawPoint& node) const {
    node.CurveBefore = CurveBefore;
    node.CurveAfter = CurveAfter;
    node.SameLength = SameLength;
    node.SameAngle = SameAngle;
    // This reads the flags from the node, so it must follow the assignments.
    InitNodeControls(node);
}

} // namespace korvitan
