// Whole-pixel points and rectangles as Qt's floating-point geometry.
#pragma once

#include "platform/geometry.h"

#include <QPointF>
#include <QRectF>

namespace korvitan {

inline QPointF ToQPointF(TPoint point) {
    return {static_cast<double>(point.X), static_cast<double>(point.Y)};
}

/// The same edges; a rectangle with its edges in the wrong order keeps a negative size.
inline QRectF ToQRectF(const TRect& rect) {
    return {static_cast<double>(rect.Left), static_cast<double>(rect.Top), static_cast<double>(rect.Width()),
            static_cast<double>(rect.Height())};
}

} // namespace korvitan
