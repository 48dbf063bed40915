#pragma once

#include "drawing/objects/line.h"

namespace korvitan {

/// A line whose last node is joined to its first, once it has been read. It is never filled.
class TPolyLine : public TLine {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TPolyLine";

    bool PolyClosed = false; ///< Not stored.

    std::string_view ClassName() const override { return kClassName; }
    void Loaded() override;

protected:
    std::vector<TPoint> GetPolyPoints() const override;
    void DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const override;
};

} // namespace korvitan
