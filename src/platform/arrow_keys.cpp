/*
 * Maps Qt key codes to unit steps; any key but the four arrows gives nullopt, not a zero step.
 */
#include "platform/arrow_keys.h"

#include <Qt>

namespace korvitan {

std::optional<TPoint> ArrowStep(int key) {
    switch (key) {
    case Qt::Key_Left:
        return TPoint{-1, 0};
    case Qt::Key_Right:
        return TPoint{1, 0};
    case Qt::Key_Up:
        return TPoint{0, -1};
    case Qt::Key_Down:
        return TPoint{0, 1};
    default:
        return std::nullopt;
    }
}

} // namespace korvitan
