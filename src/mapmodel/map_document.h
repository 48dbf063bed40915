// What a map document needs after its objects have been read.
#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

/// Restores the links among the objects: between maps and their title labels and notes boxes, and between regions and
/// their labels.
void RelinkMapObjects(const Refs<TDrawObject>& objects);

/// For the surface's OnObjectsRead. Relinks the objects, searches every map that has a sequence, and makes the last map
/// current. An opened document (`replaced`) gives the window its map counter; the maps of a placed one get fresh ids,
/// and its record is dropped. Returns whether the document asks for the sequence pane.
bool AdoptMapObjects(TCustomDrawSurface& surface, const Refs<TDrawObject>& read, bool replaced);

} // namespace korvitan
