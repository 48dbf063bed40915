/*
 * Carries objects between a surface and the clipboard inside a TDrawObjects holder. PasteOffset
 * links the operations: a copy sets it to one step, a cut to zero, and each paste uses it and then
 * adds a step. Pastes after a copy are thus shifted by 10, 20 and 30, after a cut by 0, 10 and 20.
 */
#include "drawing/surface/object_clipboard.h"

#include "drawing/objects/draw_objects.h"
#include "drawing/objects/object_list.h"
#include "drawing/surface/draw_surface.h"
#include "platform/clipboard.h"
#include "platform/prompts.h"

#include <ranges>
#include <utility>

namespace korvitan {
namespace {

constexpr TPoint kPasteStep{10, 10};

} // namespace

void CutToClipboard(TCustomDrawSurface& surface) {
    if (surface.SelectionList().empty())
        return;
    CopyToClipboard(surface);
    // Must follow the copy, which sets the offset to a full step.
    surface.PasteOffset = {};
    surface.DeleteSelection();
}

void CopyToClipboard(TCustomDrawSurface& surface) {
    if (surface.SelectionList().empty())
        return;
    surface.UpdateLayout();
    TDrawObjects holder;
    holder.Objects = CopyObjectList(surface.Selection());
    SetClipboardComponent(holder);
    surface.PasteOffset = kPasteStep;
}

void PasteFromClipboard(TCustomDrawSurface& surface) {
    const TPoint offset = std::exchange(surface.PasteOffset, surface.PasteOffset + kPasteStep);
    DrawObjectList objects = ClipboardObjects();
    TRect pastedArea;
    for (std::unique_ptr<TDrawObject>& object : objects) {
        object->Move(offset);
        pastedArea = UnionRect(pastedArea, object->StoredArea());
    }
    // Checked before the surface's objects or selection are touched, so a refusal leaves both as
    // they were.
    if (!FitsDocument(pastedArea)) {
        Prompt().Inform("Nothing was pasted: the objects would lie beyond the edge of what a document can hold.");
        return;
    }
    surface.DeselectAll();

    int ordinal = surface.NextOrdinal();
    Refs<TDrawObject> pasted;
    for (std::unique_ptr<TDrawObject>& object : std::views::reverse(objects)) {
        // Keeps ordinals rising and clear of those in the drawing. If the next one is 5, pasted
        // objects with 3 and 9 get 5 and 10.
        object->Ordinal = std::max(ordinal, object->Ordinal + 1);
        ordinal = object->Ordinal + 1;
        pasted.emplace_back(surface.AddObject(std::move(object)));
    }
    surface.RelinkObjects(pasted);
    for (TDrawObject& object : pasted)
        surface.Select(object);
}

DrawObjectList ClipboardObjects() {
    const std::unique_ptr<TComponent> component = ClipboardComponent();
    auto* holder = dynamic_cast<TDrawObjects*>(component.get());
    // The list is moved out because the component is destroyed on return. A missing component or
    // one of another class gives an empty list.
    return holder && holder->Objects ? std::move(*holder->Objects) : DrawObjectList{};
}

} // namespace korvitan
