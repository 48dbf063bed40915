#pragma once

#include "drawing/objects/line_object.h"

namespace korvitan {

/// A freehand line through its nodes. Until its creation has finished, dragging its first handle draws it further.
class TFreeLine : public TLineObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TFreeLine";

    TFreeLine();

    std::string_view ClassName() const override { return kClassName; }
    TRect GetInvalidRect() const override;
    void Reshape(TPoint delta, int handle) override;
    int IsHit(TPoint point) const override;
    bool TrackMouse(TPoint point, int handle) override;
    void Setup(SetupKind kind, TDrawObject* madeFrom) override;

    /// Takes a drag back by the opposite drag, because the saved bounds say nothing of the nodes.
    void Undo(const TUndoObject& record, UndoDirection direction) override;

protected:
    /// Does to `nodes`, which are Points or a copy of them, what the drag does. Here only the body moves them.
    virtual void MovePoints(TPoint delta, std::vector<TDrawPoint>& nodes, int handle) const;

    /// The pixels that the line runs through, in order, back to the first when it is closed.
    virtual std::vector<TPoint> GetPolyPoints() const;

    void Draw(Canvas& canvas) const override;
};

} // namespace korvitan
