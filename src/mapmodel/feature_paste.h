// Map objects that come from the clipboard. Wherever they land, an enzyme site stays one only where the map has that
// cut; elsewhere it becomes a site like one entered by hand, which no new choice of enzymes removes.
#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

class TMapBone;

/// Adds copies of the sites and regions among the objects to the map, so that the lowest position lands on the residue
/// and the others keep their distances. On a circular map they wrap around the origin. A region keeps its length and
/// direction, also one that crossed the origin of its own map. Throws, and adds nothing, when they do not fit.
void CopyFeaturesTo(TMapBone& map, const Refs<TDrawObject>& objects, int residue);

/// Settles objects that were just pasted on the surface as they were copied. Sites and regions join the
/// map that their id names, else the window's current map; those that do not fit on it stay loose drawings. The box of
/// a map's notes becomes a free note.
void AdoptPastedObjects(TCustomDrawSurface& surface, const Refs<TDrawObject>& pasted);

} // namespace korvitan
