// The whole drawing as a picture, one unit to a surface pixel, without handles, grid or feedback.
#pragma once

#include "platform/picture.h"

namespace korvitan {

class TCustomDrawSurface;

/// The union of the objects' bounds, grown where something drawn lies outside it.
TRect DrawingExtent(TCustomDrawSurface& surface);

/// Throws for an icon, an empty drawing, and one too large for the format.
TPicture CreatePicture(TCustomDrawSurface& surface, PictureKind kind);

/// Writes the picture of the kind that the name's extension gives.
void ExportPicture(TCustomDrawSurface& surface, const QString& fileName);

} // namespace korvitan
