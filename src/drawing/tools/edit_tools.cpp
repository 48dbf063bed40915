/*
 * Turns each button's click into one call on the surface that comes with it.
 */
#include "drawing/tools/edit_tools.h"

#include "drawing/surface/draw_surface.h"
#include "drawing/surface/object_clipboard.h"

namespace korvitan {

void TBringToFront::DoToolClick(TCustomDrawSurface& surface) {
    surface.BringToFront();
}

void TSendToBack::DoToolClick(TCustomDrawSurface& surface) {
    surface.SendToBack();
}

void TUndo::DoToolClick(TCustomDrawSurface& surface) {
    // Undo and redo share this call and differ only in the direction, whereas cut, copy and paste
    // go through the clipboard functions, with the surface as argument.
    surface.UndoRedo(UndoDirection::Undo);
}

void TRedo::DoToolClick(TCustomDrawSurface& surface) {
    surface.UndoRedo(UndoDirection::Redo);
}

void TCut::DoToolClick(TCustomDrawSurface& surface) {
    CutToClipboard(surface);
}

void TCopy::DoToolClick(TCustomDrawSurface& surface) {
    CopyToClipboard(surface);
}

void TPaste::DoToolClick(TCustomDrawSurface& surface) {
    PasteFromClipboard(surface);
}

} // namespace korvitan
