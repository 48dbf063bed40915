// The edges of a window, and geometry that serves rows and columns alike.
#pragma once

#include <QRect>

namespace korvitan {

enum class TAutoDockOption { adRight, adLeft, adTop, adBottom, adNone };

/// The direction in which a strip along that edge runs.
Qt::Orientation SideOrientation(TAutoDockOption side);

/// The band of the given thickness inside `area` along one of its edges; empty for adNone.
QRect EdgeZone(const QRect& area, TAutoDockOption side, int thickness);

/// Exchanges x and y for a column, so that x runs along the strip and y across it. It is its own inverse.
template <class PointOrSize>
PointOrSize Oriented(PointOrSize value, Qt::Orientation orientation) {
    return orientation == Qt::Horizontal ? value : value.transposed();
}

} // namespace korvitan
