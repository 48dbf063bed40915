#pragma once

#include "drawing/objects/super_line.h"

namespace korvitan {

enum class ArrowType : int16_t { Arrow = 1, FatArrow = 2 };

/// A straight arrow from the second node of a line to its first, with a filled head. Further nodes are not drawn.
class TArrow : public TSuperLine {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TArrow";

    ArrowType ArrowKind = ArrowType::Arrow; ///< Stored only.
    int HeadWidth = 4;                      ///< Half the head's width; of a fat arrow, the whole.
    int HeadLength = 8;
    int ArrowThickness = 0; ///< Of a fat arrow's shaft.

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;

    /// Near the outline or inside it.
    int IsHit(TPoint point) const override;

protected:
    /// The two points differ.
    virtual std::vector<TPoint> Polygon(TPoint tail, TPoint tip) const;

    std::vector<TPoint> GetPolyPoints() const override;
    void Draw(Canvas& canvas) const override;
    void DrawSegmentsAround(Canvas& canvas, const std::vector<TDrawPoint>& moved, int handle) const override;

private:
    /// Empty for nodes that give no direction.
    std::vector<TPoint> Outline(const std::vector<TDrawPoint>& nodes) const;
};

} // namespace korvitan
