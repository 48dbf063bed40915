// Which object a point of the drawing belongs to. Only Selectable objects count.
#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

struct Hit {
    QPointer<TDrawObject> Object; ///< None for a miss.
    int Handle = kNoHandle;
};

/// The lowest object with a handle at the point, wherever it lies; else the topmost with its body there.
Hit FindObjectAt(TCustomDrawSurface& surface, TPoint point);

/// The topmost object whose IsHit takes the point.
Hit HitObjectAt(TCustomDrawSurface& surface, TPoint point);

} // namespace korvitan
