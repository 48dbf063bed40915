// Draw objects as bytes: a 16-bit count and one component image for each.
#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

void WriteObjectList(Archive& archive, const Refs<TDrawObject>& objects);

/// Appends to `objects`, so that after a failure the caller has what was read before it. A list whose count leaves
/// bytes behind it (a count of 0 or less included) is damaged: the images that follow are read as far as they are
/// whole, and then the damage is thrown.
void ReadObjectList(Archive& archive, DrawObjectList& objects);

/// A deep copy, made through the object's component image: not selected, and on no surface.
std::unique_ptr<TDrawObject> CloneDrawObject(TDrawObject& object);

template <class Object>
std::unique_ptr<Object> CloneObject(Object& object) {
    return std::unique_ptr<Object>(static_cast<Object*>(CloneDrawObject(object).release()));
}

/// Deep copies, in the same order.
DrawObjectList CopyObjectList(const Refs<TDrawObject>& objects);

} // namespace korvitan
