#pragma once

#include "drawing/objects/line_object.h"

namespace korvitan {

/// A shape that has no nodes and fills its bounds. While it is stretched, the shape itself is the feedback.
class BoxShape : public TLineObject {
    Q_OBJECT

protected:
    virtual void DrawShape(Canvas& canvas, const TRect& rect) const = 0;

    void Draw(Canvas& canvas) const override;
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;
};

} // namespace korvitan
