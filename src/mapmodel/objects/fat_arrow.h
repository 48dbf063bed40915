#pragma once

#include "mapmodel/objects/arrow.h"

namespace korvitan {

/// A broad, filled arrow. One that has no thickness yet takes the region thickness of the window that it is put into.
class TFatArrow : public TArrow {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TFatArrow";

    TFatArrow();

    std::string_view ClassName() const override { return kClassName; }
    TRect GetInvalidRect() const override;

    /// Sizes the shaft and the head.
    void SetThickness(int thickness);

protected:
    std::vector<TPoint> Polygon(TPoint tail, TPoint tip) const override;
    void SurfaceChanged() override;
};

} // namespace korvitan
