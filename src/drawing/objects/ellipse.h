#pragma once

#include "drawing/objects/box_shape.h"

namespace korvitan {

/// The ellipse that touches the four sides of its bounds.
class TEllipse : public BoxShape {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TEllipse";

    std::string_view ClassName() const override { return kClassName; }

protected:
    void DrawShape(Canvas& canvas, const TRect& rect) const override;
};

} // namespace korvitan
