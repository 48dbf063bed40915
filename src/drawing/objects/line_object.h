#pragma once

#include "drawing/objects/draw_object.h"
#include "drawing/objects/draw_point.h"

#include <vector>

namespace korvitan {

/// An object that grows part by part while it is being created.
class TMultiPartObject : public TDrawObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TMultiPartObject";

    bool CreateFinished = false; ///< Not stored.

    std::string_view ClassName() const override { return kClassName; }
};

/// A draw object with a path of nodes, which may be empty. Base of the shapes, and of everything else whose line and
/// fill the user can choose.
class TLineObject : public TMultiPartObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TLineObject";

    std::vector<TDrawPoint> Points;
    bool Closed = false;

    TLineObject();

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;
    TRect GetInvalidRect() const override;
    /// With the nodes and their control points.
    TRect StoredArea() const override;

    /// The node with that number, counted from 1; none outside the list.
    TDrawPoint* GetPoint(int number);

protected:
    /// After the button was held still, a move shows the object itself; otherwise the rectangle.
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;
};

} // namespace korvitan
