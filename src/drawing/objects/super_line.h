#pragma once

#include "drawing/objects/curve_subdivision.h"
#include "drawing/objects/node_line.h"

namespace korvitan {

/// The part of a node that a handle drags.
enum class DragPart { Node, Control1, Control2 };

/// What a super line's handle number names. A node's own handle is simply its number.
struct NodeHandle {
    int Node = kNoHandle; ///< Counted from 1.
    DragPart Part = DragPart::Node;

    static NodeHandle FromNumber(int handle);
    int Number() const;
};

/// A path whose pieces are straight or curved, as the types of their two nodes say. A right click on a node sets its
/// type. Dropping one end on the other closes the path, which is then filled.
class TSuperLine : public NodeLine {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TSuperLine";

    int GetDepth() const { return Depth_; }

    /// From 1 to kMaxDepth.
    void SetDepth(int depth);

    /// Lets the bounds and the picture follow a change of Points, and marks the drawing as modified.
    void NodesChanged();

    std::string_view ClassName() const override { return kClassName; }
    void PublishProperties(Properties& properties) override;
    TRect GetInvalidRect() const override;

    /// A control point is found whenever its side is curved, shown or not. All else within the bounds is the body.
    int GetHandleAt(TPoint point) const override;

    /// Only near the drawn path.
    int IsHit(TPoint point) const override;

    bool MouseDownQuery(int& handle, TPoint point) override;
    void MouseDownSelected(bool shift, int handle) override;
    void MouseDown(const MouseEvent& event) override;
    void MouseUp(const MouseEvent& event) override;
    void Setup(SetupKind kind, TDrawObject* madeFrom) override;

protected:
    void MovePoints(TPoint delta, std::vector<TDrawPoint>& nodes, int handle) const override;
    std::vector<TPoint> GetPolyPoints() const override;
    void Draw(Canvas& canvas) const override;
    void DrawPointHandle(Canvas& canvas, const TDrawPoint& node) const override;
    void DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const override;

private:
    /// Every node, with the inner segment ends of the curved pieces between them. Empty with fewer than two nodes.
    std::vector<QPointF> DrawnPath() const;

    /// The pieces that a drag by the handle changes.
    void DrawDraggedPieces(Canvas& canvas, const std::vector<TDrawPoint>& nodes, NodeHandle handle) const;
    void DrawControlHandle(Canvas& canvas, TPoint node, TPoint control) const;

    void ShowNodeControls(int number, bool shift);
    void EditNodeType(int number, TPoint pointer);
    bool EndsMeet() const;
    void ClosePath(int droppedEnd);

    int Depth_ = kDefaultDepth;
    int DragNode_ = kNoHandle; ///< The number of the node that the left button is down on.
};

} // namespace korvitan
