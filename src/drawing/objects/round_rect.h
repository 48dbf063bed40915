#pragma once

#include "drawing/objects/box_shape.h"

namespace korvitan {

/// A rectangle whose corners are the quarters of an ellipse.
class TRoundRect : public BoxShape {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TRoundRect";
    static constexpr int kDefaultCornerSize = 20;

    int CornerWidth = kDefaultCornerSize; ///< Of the whole ellipse.
    int CornerHeight = kDefaultCornerSize;

    std::string_view ClassName() const override { return kClassName; }
    void PublishProperties(Properties& properties) override;

protected:
    void DrawShape(Canvas& canvas, const TRect& rect) const override;
};

} // namespace korvitan
