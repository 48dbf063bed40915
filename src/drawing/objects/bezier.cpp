/*
 * Draws a chain of Bezier pieces from a flat list of nodes and shows how they change while a node
 * is dragged. Four nodes form a piece, stored as start, its control, end, its control, and PieceAt
 * puts them into curve order. Draw works from the nodes, while Layout keeps the points of the last
 * piece in CurveBuffer_, whose size has to fit Depth_.
 */
#include "drawing/objects/bezier.h"

#include "platform/archive.h"
#include "platform/canvas.h"

#include <algorithm>

namespace korvitan {
namespace {

constexpr int kNodesPerPiece = 4;

size_t PieceCount(const std::vector<TDrawPoint>& nodes) {
    // An unfinished group at the end does not count: 6 nodes make one piece, 3 make none.
    return nodes.size() / kNodesPerPiece;
}

BezierPiece PieceAt(const std::vector<TDrawPoint>& nodes, size_t index) {
    const auto group = std::span(nodes).subspan(index * kNodesPerPiece, kNodesPerPiece);
    return {.P0 = group[0].Point, .P1 = group[1].Point, .P2 = group[3].Point, .P3 = group[2].Point};
}

/// The node to which a dragged node is shown tied, both counted from 1.
int PartnerOf(int node, int nodeCount) {
    if (node == nodeCount)
        return node - 2;
    // Counted from 1, ends are odd and controls even: of 8 nodes, end 3 gives 4 and control 2
    // gives 1.
    const bool isControl = node % 2 == 0;
    return isControl ? node - 1 : node + 1;
}

} // namespace

TBezier::TBezier() {
    SetDepth(kDefaultDepth);
    EffectTool = true;
}

void TBezier::SetDepth(int depth) {
    Depth_ = std::clamp(depth, kDepthRule.Min, kDepthRule.Max);
    // Layout fills one entry for the start and one for each segment's end, so this leaves one to
    // spare.
    CurveBuffer_.assign(SegmentsAtDepth(Depth_) + 2, TDrawPoint{});
}

void TBezier::PublishProperties(Properties& properties) {
    TLine::PublishProperties(properties);
    properties.Integer("Depth", Depth_, kDepthRule);
}

void TBezier::Transfer(Archive& tail) {
    TLine::Transfer(tail);
    tail.List(CurveBuffer_, TDrawPoint::kStoredBytes, [&](TDrawPoint& entry) { entry.Transfer(tail); });
    // A list from the archive may be too short for Depth_, and Layout would then write past its
    // end.
    if (CurveBuffer_.size() <= SegmentsAtDepth(Depth_))
        SetDepth(Depth_);
}

void TBezier::Layout() {
    if (PieceCount(Points) == 0)
        return;
    const BezierPiece last = PieceAt(Points, PieceCount(Points) - 1);
    std::vector<QPointF> ends(SegmentsAtDepth(Depth_));
    SubdivideBezier(last, ends);
    CurveBuffer_.front().Point = last.P0;
    for (size_t i = 0; i < ends.size(); ++i)
        CurveBuffer_[i + 1].Point = PixelOf(ends[i]);
}

int TBezier::GetHandleAt(TPoint point) const {
    // Nodes are tried first, because one inside Bounds would otherwise be taken for the body.
    if (const int node = NodeAt(point); node != kNoHandle)
        return node;
    return Bounds.Contains(point) ? kBodyHandle : kNoHandle;
}

void TBezier::Draw(Canvas& canvas) const {
    for (size_t piece = 0; piece < PieceCount(Points); ++piece)
        DrawPiece(canvas, PieceAt(Points, piece), Depth_);
}

void TBezier::DrawHandles(Canvas& canvas, const TRect& /*rect*/) const {
    for (const TDrawPoint& node : Points)
        InvertHandle(canvas, node.Point);
    // Joins index 1 to 0, 3 to 2 and so on; a last node that has no control yet gets no line.
    for (size_t control = 1; control < Points.size(); control += 2)
        canvas.Polyline({Points[control].Point, Points[control - 1].Point});
}

void TBezier::DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const {
    const int partner = PartnerOf(handle, static_cast<int>(moved.size()));
    if (HasNode(handle) && HasNode(partner))
        canvas.Polyline({moved[partner - 1].Point, moved[handle - 1].Point});
    if (handle <= kNodesPerPiece && PieceCount(moved) > 0)
        DrawPiece(canvas, PieceAt(moved, 0), Depth_);
}

} // namespace korvitan
