/*
 * Finds the object at a point, after doing any pending layout so that the tests see current
 * positions. One search climbs the painting order and prefers handles to bodies, the other
 * descends from the top.
 */
#include "drawing/surface/hits.h"

#include "drawing/surface/draw_surface.h"

#include <ranges>

namespace korvitan {

Hit FindObjectAt(TCustomDrawSurface& surface, TPoint point) {
    surface.UpdateLayout();
    Hit body;
    for (const auto& object : surface.ObjectList()) {
        const int handle = object->Selectable ? object->HitTest(point) : kNoHandle;
        if (handle > kBodyHandle)
            return {object.get(), handle};
        // The search goes on: a later object lies higher, so its body replaces this one, and its
        // handle would still win.
        if (handle == kBodyHandle)
            body = {object.get(), handle};
    }
    return body;
}

Hit HitObjectAt(TCustomDrawSurface& surface, TPoint point) {
    surface.UpdateLayout();
    const DrawObjectList& objects = surface.ObjectList();
    for (const auto& owned : std::views::reverse(objects)) {
        TDrawObject& object = *owned;
        const int handle = object.Selectable ? object.IsHit(point) : kNoHandle;
        if (handle != kNoHandle)
            return {&object, handle};
    }
    return {};
}

} // namespace korvitan
