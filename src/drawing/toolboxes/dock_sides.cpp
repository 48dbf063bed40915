/*
 * Maps window edges to strip directions and to the bands along them.
 */
#include "drawing/toolboxes/dock_sides.h"

namespace korvitan {

Qt::Orientation SideOrientation(TAutoDockOption side) {
    // adNone counts as horizontal.
    return side == TAutoDockOption::adLeft || side == TAutoDockOption::adRight ? Qt::Vertical : Qt::Horizontal;
}

QRect EdgeZone(const QRect& area, TAutoDockOption side, int thickness) {
    switch (side) {
    case TAutoDockOption::adRight:
        // Only the inner side moves: in an area 800 wide, a band of 30 shifts the left side by
        // 770.
        return area.adjusted(area.width() - thickness, 0, 0, 0);
    case TAutoDockOption::adLeft:
        return area.adjusted(0, 0, thickness - area.width(), 0);
    case TAutoDockOption::adTop:
        return area.adjusted(0, 0, 0, thickness - area.height());
    case TAutoDockOption::adBottom:
        return area.adjusted(0, area.height() - thickness, 0, 0);
    case TAutoDockOption::adNone:
        break;
    }
    return {};
}

} // namespace korvitan
