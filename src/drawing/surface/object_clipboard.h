// Draw objects on the clipboard.
#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

/// Both do nothing without a selection.
void CutToClipboard(TCustomDrawSurface& surface);
void CopyToClipboard(TCustomDrawSurface& surface);

/// Puts the clipboard's objects on top of the drawing, shifted by PasteOffset; they become the selection.
void PasteFromClipboard(TCustomDrawSurface& surface);

/// The clipboard's objects, in the order in which they were copied; empty when it holds none.
DrawObjectList ClipboardObjects();

} // namespace korvitan
