/*
 * Edits and draws a line whose pieces between nodes are straight or Bezier curves. One handle
 * number names both a node and the part of it that is dragged, and NodeHandle splits it wherever a
 * handle comes in. DrawnPath turns nodes into points for drawing, and GetPolyPoints rounds them to
 * pixels for hit tests and bounds. A left press remembers its node in DragNode_, and the release
 * may join the two ends into a closed path. A right press on a node opens a dialog for its type.
 */
#include "drawing/objects/super_line.h"

#include "drawing/dialogs/node_status_form.h"
#include "drawing/objects/segment_hit.h"
#include "drawing/objects/super_line_undo.h"
#include "drawing/surface/draw_surface.h"
#include "platform/canvas.h"
#include "platform/qt_geometry.h"

#include <algorithm>
#include <utility>

namespace korvitan {
namespace {

constexpr int kHandlesPerPart = 1 << 16; ///< More than a line can have nodes.
constexpr int kReservedForNoHandle = 2;
constexpr TColor kControlColor = TColor::clGray;

bool IsCurved(const TDrawPoint& from, const TDrawPoint& to) {
    // Either end is enough to bend the piece between two nodes.
    return from.CurveAfter || to.CurveBefore;
}

BezierPiece PieceBetween(const TDrawPoint& from, const TDrawPoint& to) {
    // An end that is not curved uses its own node as control point, so one Bezier form serves
    // pieces curved at one end or both.
    return {from.Point, from.CurveAfter ? from.Control1 : from.Point, to.CurveBefore ? to.Control2 : to.Point,
            to.Point};
}

/// Whether dragging the part moves the control point, and so the piece, on that side of the node.
bool MovesSide(const TDrawPoint& node, DragPart dragged, DragPart side) {
    // With SameLength and SameAngle both set, the two control points mirror each other, so
    // dragging one changes both sides.
    return dragged == side || dragged == DragPart::Node || (node.SameLength && node.SameAngle);
}

/// Makes the kept end the node in which the ends meet, where the dropped end came to lie. It keeps its own side of the
/// path, which it takes along as a drag of the node would, and takes the dropped end's side, so that the pieces on
/// either side keep their shapes.
void JoinEnds(TDrawPoint& keep, const TDrawPoint& drop, bool keepIsFirst) {
    // The shift is the gap between the ends: a kept end at (100, 50) and a dropped one at (103,
    // 48) give (3, -2).
    keep.Move(drop.Point - keep.Point);
    // If the first node is kept, the last one was dropped, and the piece that led into it now
    // leads into the first. That is the Control2 side.
    if (keepIsFirst) {
        keep.Control2 = drop.Control2;
        keep.CurveBefore = drop.CurveBefore;
    } else {
        keep.Control1 = drop.Control1;
        keep.CurveAfter = drop.CurveAfter;
    }
    keep.SameLength = keep.SameLength || drop.SameLength;
    // SameLength has been merged by now, so a node that keeps equal lengths also keeps equal
    // angles.
    keep.SameAngle = keep.SameAngle || drop.SameAngle || keep.SameLength;
}

} // namespace

NodeHandle NodeHandle::FromNumber(int handle) {
    // The node is the remainder and the part the quotient: 65539 is node 3 of part 1. For
    // kNoHandle, -1, the node stays -1 and the part is 0.
    return {handle % kHandlesPerPart, static_cast<DragPart>(handle / kHandlesPerPart)};
}

int NodeHandle::Number() const {
    return Node + static_cast<int>(Part) * kHandlesPerPart;
}

void TSuperLine::SetDepth(int depth) {
    Depth_ = std::clamp(depth, kDepthRule.Min, kDepthRule.Max);
}

// EditNodeType and ClosePath call this after they have changed Points directly, outside a drag.
void TSuperLine::NodesChanged() {
    Move({});
    Invalidate();
    if (Surface())
        Surface()->Modified = true;
}

void TSuperLine::PublishProperties(Properties& properties) {
    NodeLine::PublishProperties(properties);
    properties.Integer("Depth", Depth_, kDepthRule);
}

TRect TSuperLine::GetInvalidRect() const {
    TRect area = NodeLine::GetInvalidRect();
    // Control points may lie far from the path, and their handles have to be repainted too.
    for (const TDrawPoint& node : Points)
        area = UnionRect(area, UnionRect(GetHandleRect(node.Control1), GetHandleRect(node.Control2)));
    return area;
}

int TSuperLine::GetHandleAt(TPoint point) const {
    for (int number = 1; HasNode(number); ++number) {
        const TDrawPoint& node = Points[number - 1];
        // Control points are tried before their node, so one that lies on the node can still be
        // pulled off it.
        if (node.CurveBefore && IsOnHandle(point, node.Control2))
            return NodeHandle{number, DragPart::Control2}.Number();
        if (node.CurveAfter && IsOnHandle(point, node.Control1))
            return NodeHandle{number, DragPart::Control1}.Number();
        if (IsOnHandle(point, node.Point))
            return number;
    }
    // The whole bounds count as the body here; MouseDownQuery narrows that down to the drawn path.
    return Bounds.Contains(point) ? kBodyHandle : kNoHandle;
}

int TSuperLine::IsHit(TPoint point) const {
    return PathNearPoint(point, GetPolyPoints()) ? kBodyHandle : kNoHandle;
}

bool TSuperLine::MouseDownQuery(int& handle, TPoint point) {
    // A press inside the bounds but away from the path becomes kNoHandle, and so does not select
    // the line.
    if (handle == kBodyHandle)
        handle = IsHit(point);
    SelectOnClick = handle == kBodyHandle;
    return handle <= kBodyHandle; // Dragging a node leaves the selection as it is.
}

void TSuperLine::MouseDownSelected(bool shift, int handle) {
    // A control point counts as its node here: pressing one of node 1 also makes that end active.
    const int number = NodeHandle::FromNumber(handle).Node;
    ShowNodeControls(number, shift);
    NodeLine::MouseDownSelected(shift, number);
}

void TSuperLine::MouseDown(const MouseEvent& event) {
    const int number = NodeHandle::FromNumber(GetHandleAt(event.Point)).Node;
    if (event.Button == Qt::LeftButton)
        DragNode_ = number;
    else if (event.Button == Qt::RightButton && HasNode(number) && Surface())
        EditNodeType(number, event.Point);
    Invalidate();
}

void TSuperLine::MouseUp(const MouseEvent& event) {
    if (event.Button != Qt::LeftButton)
        return;
    // DragNode_ is cleared whatever follows, so a release without a new press cannot close the
    // path.
    const int dropped = std::exchange(DragNode_, kNoHandle);
    const bool isEnd = dropped == 1 || dropped == std::ssize(Points);
    // EndsMeet also covers an empty list, where a body press gives 0 and so equals the node count.
    if (isEnd && !Closed && EndsMeet() && Surface())
        ClosePath(dropped);
}

void TSuperLine::Setup(SetupKind kind, TDrawObject* madeFrom) {
    NodeLine::Setup(kind, madeFrom);
    // Creation adds a node at the mouse position. If the second node still lies on the first at
    // the finish, it is removed.
    if (kind == SetupKind::Created)
        Points.push_back(TDrawPoint::CreateAt(MousePoint));
    else if (kind == SetupKind::Finished && Points.size() > 1 && Points[1].Point == Points[0].Point)
        Points.erase(Points.begin() + 1);
}

void TSuperLine::MovePoints(TPoint delta, std::vector<TDrawPoint>& nodes, int handle) const {
    const auto [number, part] = NodeHandle::FromNumber(handle);
    // Body and missing handles have no node and would index outside the list, so the base class
    // takes them.
    if (!HasNode(number)) {
        NodeLine::MovePoints(delta, nodes, handle);
        return;
    }
    TDrawPoint& node = nodes[number - 1];
    if (part == DragPart::Node) {
        node.Move(delta);
        return;
    }
    // The dragged control point follows the mouse and a linked one goes the opposite way: (5, -2)
    // on Control1 moves Control2 by (-5, 2).
    if (MovesSide(node, part, DragPart::Control1))
        node.Control1 += part == DragPart::Control1 ? delta : -delta;
    if (MovesSide(node, part, DragPart::Control2))
        node.Control2 += part == DragPart::Control2 ? delta : -delta;
}

std::vector<TPoint> TSuperLine::GetPolyPoints() const {
    const std::vector<QPointF> drawn = DrawnPath();
    std::vector<TPoint> path(drawn.size());
    std::ranges::transform(drawn, path.begin(), PixelOf);
    // DrawnPath stops before the return to the first node. Polygon closes the shape by itself in
    // Draw, but here the closing point has to be added.
    if (Closed && !path.empty())
        path.push_back(Points.front().Point);
    return path;
}

void TSuperLine::Draw(Canvas& canvas) const {
    const std::vector<QPointF> path = DrawnPath();
    if (path.empty())
        return;
    if (Closed)
        canvas.Polygon(path);
    else
        canvas.Polyline(path);
}

void TSuperLine::DrawPointHandle(Canvas& canvas, const TDrawPoint& node) const {
    // The active end shows its handle even where Reserved turns it off.
    if (node.EndMark == TDrawPoint::kActiveEnd || node.Reserved != kReservedForNoHandle)
        NodeLine::DrawPointHandle(canvas, node);
    if (node.ShowControls && node.CurveBefore)
        DrawControlHandle(canvas, node.Point, node.Control2);
    if (node.ShowControls && node.CurveAfter)
        DrawControlHandle(canvas, node.Point, node.Control1);
}

void TSuperLine::DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const {
    const NodeHandle dragged = NodeHandle::FromNumber(handle);
    if (!HasNode(dragged.Node))
        return;
    if (Surface()) { // The pieces seem to follow the mouse, so they are painted out where they were.
        // The guard ends with this block, so the moved pieces below are drawn in the style the
        // canvas came with.
        const CanvasStyleGuard guard(canvas);
        constexpr int kSmoothedEdges = 2;
        // The pen is 2 wider than the line to cover its soft edges: a width of 0 gives 3, a width
        // of 5 gives 7.
        canvas.Pen = {.Color = Surface()->Color, .Width = std::max(DrawPen.Width, 1) + kSmoothedEdges};
        DrawDraggedPieces(canvas, Points, dragged);
    }
    DrawDraggedPieces(canvas, moved, dragged);
    if (dragged.Part == DragPart::Node || Selected()) // A selected line shows its control points among its handles.
        return;
    const TDrawPoint& node = moved[dragged.Node - 1];
    if (MovesSide(node, dragged.Part, DragPart::Control1))
        DrawControlHandle(canvas, node.Point, node.Control1);
    if (MovesSide(node, dragged.Part, DragPart::Control2))
        DrawControlHandle(canvas, node.Point, node.Control2);
}

std::vector<QPointF> TSuperLine::DrawnPath() const {
    if (Points.size() < 2)
        return {};
    const auto after = [this](size_t index) -> const TDrawPoint& { return Points[(index + 1) % Points.size()]; };
    const auto curvesAfter = [&](size_t index) {
        // The last node of an open path has no piece after it. That is tested first, because
        // after() would wrap round to the first node.
        return (Closed || index + 1 < Points.size()) && IsCurved(Points[index], after(index));
    };
    const size_t segments = SegmentsAtDepth(Depth_);
    size_t count = 0;
    // A curved piece takes `segments` points, its start node included, and any other node takes
    // one. Three open nodes with a curve of 8 segments and then a straight piece need 8 + 1 + 1 =
    // 10.
    for (size_t index = 0; index < Points.size(); ++index)
        count += curvesAfter(index) ? segments : 1;

    std::vector<QPointF> path(count + 1); // A curved piece also writes its end, where the next node goes.
    size_t next = 0;
    for (size_t index = 0; index < Points.size(); ++index) {
        path[next++] = ToQPointF(Points[index].Point);
        if (curvesAfter(index)) {
            SubdivideBezier(PieceBetween(Points[index], after(index)), std::span(path).subspan(next, segments));
            // One less than was written, so the next node overwrites the curve's end. In the
            // example the curve fills 1 to 8 and the second node goes to 8.
            next += segments - 1;
        }
    }
    // The spare place is needed when a closed path ends in a curve, whose end is the first node
    // again.
    path.pop_back();
    return path;
}

void TSuperLine::DrawDraggedPieces(Canvas& canvas, const std::vector<TDrawPoint>& nodes, NodeHandle handle) const {
    const auto drawBetween = [&](const TDrawPoint& from, const TDrawPoint& to) {
        if (IsCurved(from, to))
            DrawPiece(canvas, PieceBetween(from, to), Depth_);
        else
            canvas.Polyline({from.Point, to.Point});
    };
    const size_t count = nodes.size();
    // The handle must name an existing node; DrawSegmentsAround has checked that.
    const size_t index = handle.Node - 1;
    const TDrawPoint& node = nodes[index];
    // Control2 shapes the piece before the node. Adding `count` keeps the unsigned index from
    // going below 0: index 0 of 4 gives 3.
    if ((Closed || index > 0) && MovesSide(node, handle.Part, DragPart::Control2))
        drawBetween(nodes[(index + count - 1) % count], node);
    if ((Closed || index + 1 < count) && MovesSide(node, handle.Part, DragPart::Control1))
        drawBetween(node, nodes[(index + 1) % count]);
}

void TSuperLine::DrawControlHandle(Canvas& canvas, TPoint node, TPoint control) const {
    const CanvasStyleGuard guard(canvas);
    canvas.Pen.Color = kControlColor;
    InvertHandle(canvas, control);
    canvas.Polyline({control, node});
}

void TSuperLine::ShowNodeControls(int number, bool shift) {
    TDrawPoint* node = GetPoint(number);
    if (!node)
        return;
    // Without shift the other nodes hide their control points, unless this node already shows its
    // own. A press on one of several shown nodes thus keeps them all.
    if (!shift && !node->ShowControls)
        for (TDrawPoint& other : Points)
            other.ShowControls = false;
    node->ShowControls = true;
}

// Needs a surface and an existing node, both of which MouseDown checks.
void TSuperLine::EditNodeType(int number, TPoint pointer) {
    ShowNodeControls(number, false);
    Invalidate();
    TCustomDrawSurface& surface = *Surface();
    surface.SuppressContextMenu();
    // A copy, since ApplyTo overwrites the node and the undo step needs its earlier state.
    const TDrawPoint earlier = Points[number - 1];
    // The ends of an open path have a piece on one side only: node 1 of 4 has one after it and
    // none before.
    const NodeSides sides{.Before = Closed || number > 1, .After = Closed || HasNode(number + 1)};

    TNodeStatusForm dialog(NodeType::Of(earlier), sides, &surface);
    dialog.MoveNear(surface.viewport()->mapToGlobal(surface.ToViewport(pointer)));
    if (!dialog.ShowModal())
        return;

    dialog.Type().ApplyTo(Points[number - 1]);
    if (dialog.Type() != NodeType::Of(earlier))
        surface.AddUndo(std::make_unique<TUndoDrawPointChange>(*this, number, earlier));
    if (Points[number - 1] != earlier)
        NodesChanged();
}

bool TSuperLine::EndsMeet() const {
    // Overlapping handles are close enough. Two nodes are too few, as closing them would just
    // retrace the same piece.
    return Points.size() > 2 && RectsIntersect(GetHandleRect(Points.front().Point), GetHandleRect(Points.back().Point));
}

void TSuperLine::ClosePath(int droppedEnd) {
    // The undo step is made first, while both ends are still in the list and the path is open.
    Surface()->AddUndo(std::make_unique<UndoClosePath>(*this));
    const bool firstDropped = droppedEnd == 1;
    // The end that was not dropped survives, at the place of the dropped one. With 5 nodes and end
    // 5 dropped, node 1 is kept.
    JoinEnds(firstDropped ? Points.back() : Points.front(), Points[droppedEnd - 1], !firstDropped);
    Closed = true;
    // The dropped node goes only after JoinEnds has read it; erasing earlier would also invalidate
    // the references passed there.
    Points.erase(Points.begin() + (droppedEnd - 1));
    NodesChanged();
    Surface()->SelectPointerTool();
}

} // namespace korvitan
