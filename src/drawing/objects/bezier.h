#pragma once

#include "drawing/objects/curve_subdivision.h"
#include "drawing/objects/line.h"

namespace korvitan {

/// Separate cubic pieces, each given by four nodes: its start, the start's control point, its end, and the end's
/// control point. Nodes that are left over draw nothing.
class TBezier : public TLine {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TBezier";

    TBezier();

    int GetDepth() const { return Depth_; }

    /// From 1 to kMaxDepth.
    void SetDepth(int depth);

    std::string_view ClassName() const override { return kClassName; }
    void PublishProperties(Properties& properties) override;
    void Transfer(Archive& tail) override;
    void Layout() override;
    int GetHandleAt(TPoint point) const override;

protected:
    void Draw(Canvas& canvas) const override;
    void DrawHandles(Canvas& canvas, const TRect& rect) const override;
    void DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const override;

private:
    int Depth_ = kDefaultDepth;

    /// Stored with the curve: the start and the segment ends of its last piece, and a spare entry.
    std::vector<TDrawPoint> CurveBuffer_;
};

} // namespace korvitan
