/*
 * Declares a box shape that adds nothing to BoxShape but its class name and its outline.
 */
#pragma once

#include "drawing/objects/box_shape.h"

namespace korvitan {

/// The rectangle of its bounds.
class TRectangle : public BoxShape {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TRectangle";

    std::string_view ClassName() const override { return kClassName; }

protected:
    // Draws in `rect` and does not look at Bounds.
    void DrawShape(Canvas& canvas, const TRect& rect) const override;
};

} // namespace korvitan
