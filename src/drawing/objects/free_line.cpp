/*
 * Collects nodes while the mouse draws, and afterwards moves, paints and undoes them as one line.
 * Setup adds the first node, TrackMouse the others until Setup hears that creation has finished.
 * Bounds and Points are separate state, so whatever changes one must keep the other in step.
 */
#include "drawing/objects/free_line.h"

#include "drawing/surface/undo_records.h"
#include "platform/canvas.h"

#include <algorithm>

namespace korvitan {

TFreeLine::TFreeLine() {
    EffectTool = false;
}

TRect TFreeLine::GetInvalidRect() const {
    constexpr int kMitreReach = 2; // Of a sharp corner, in pen widths.
    // A pen 5 wide reaches 10 pixels past a node; a thin one still leaves room for the handles.
    const int reach = std::max(HalfHandle, kMitreReach * DrawPen.Width);
    TRect area = TLineObject::GetInvalidRect();
    for (const TDrawPoint& node : Points)
        area = UnionRect(area, TRect::At(node.Point, 1, 1).Grown(reach));
    return area;
}

void TFreeLine::Reshape(TPoint delta, int handle) {
    // Moves the bounds first; the nodes follow through the virtual MovePoints, so a subclass can
    // let single nodes be dragged.
    TLineObject::Reshape(delta, handle);
    MovePoints(delta, Points, handle);
    // A dragged node or control point stops where a document can store it and the bounds around it, which reach a
    // handle beyond; the surface holds moves back.
    const TRect room = kDocumentArea.Grown(-HalfHandle);
    for (TDrawPoint& node : Points)
        for (TPoint* point : {&node.Point, &node.Control1, &node.Control2})
            *point = KeptInside(*point, room);
}

int TFreeLine::IsHit(TPoint /*point*/) const {
    return kNoHandle;
}

bool TFreeLine::TrackMouse(TPoint point, int handle) {
    // Returns true even when no node is added, which keeps the standard stretch feedback away.
    if (handle == kTopLeftHandle && !CreateFinished) {
        Points.push_back(TDrawPoint::CreateAt(point));
        IncludePoint(Bounds, point);
        Invalidate();
    }
    return true;
}

void TFreeLine::Setup(SetupKind kind, TDrawObject* madeFrom) {
    TLineObject::Setup(kind, madeFrom);
    // MousePoint must already hold the place of the press, as the line starts there.
    if (kind == SetupKind::Created)
        Points.push_back(TDrawPoint::CreateAt(MousePoint));
    else if (kind == SetupKind::Finished)
        CreateFinished = true;
}

void TFreeLine::Undo(const TUndoObject& record, UndoDirection direction) {
    const auto* drag = dynamic_cast<const TUndoPosition*>(&record);
    if (!drag)
        return;
    // A move by (5, 3) is undone by a move of (-5, -3), which carries nodes and control points
    // back as well.
    Reshape(direction == UndoDirection::Undo ? -drag->Delta : drag->Delta, drag->Handle);
    Invalidate();
}

void TFreeLine::MovePoints(TPoint delta, std::vector<TDrawPoint>& nodes, int handle) const {
    if (handle != kBodyHandle)
        return;
    for (TDrawPoint& node : nodes)
        node.Move(delta);
}

std::vector<TPoint> TFreeLine::GetPolyPoints() const {
    std::vector<TPoint> path;
    path.reserve(Points.size());
    for (const TDrawPoint& node : Points)
        path.push_back(node.Point);
    return path;
}

void TFreeLine::Draw(Canvas& canvas) const {
    // A single node makes no line.
    if (Points.size() > 1)
        canvas.Polyline(GetPolyPoints());
}

} // namespace korvitan
