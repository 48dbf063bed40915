/*
 * Takes changes to a drawing back and makes them again. Moves and stretches go through
 * ApplyTogether, while deletions and creations pass ownership of the objects between the surface
 * and DeletedList_. Objects are referred to by QPointer, so one that has been destroyed reads as
 * null and is skipped.
 */
#include "drawing/surface/undo_records.h"

#include "drawing/surface/draw_surface.h"

#include <span>
#include <unordered_set>

namespace korvitan {
namespace {

void ApplyTogether(std::span<TUndoPosition> positions, TCustomDrawSurface& surface, UndoDirection direction) {
    Refs<TDrawObject> targets;
    for (const TUndoPosition& position : positions)
        if (position.Target)
            targets.emplace_back(*position.Target);

    ChangeTogether(targets, [&] {
        // The qualified call hands the record to its target; the virtual one would come back here
        // without end. Reshaping waits until every record has been applied.
        for (TUndoPosition& position : positions)
            position.TUndoObject::Apply(surface, direction);
        for (TDrawObject& target : targets)
            target.Reshape({}, kBodyHandle);
    });
}

} // namespace

void TUndoObject::Apply(TCustomDrawSurface& surface, UndoDirection direction) {
    if (Target && Target->Surface() == &surface)
        Target->Undo(*this, direction);
}

TUndoPosition::TUndoPosition(TDrawObject& target, TPoint delta, int handle)
    : TUndoObject(&target), Delta(delta), Handle(handle), SavedBounds(target.Bounds) {}

void TUndoPosition::Apply(TCustomDrawSurface& surface, UndoDirection direction) {
    ApplyTogether({this, 1}, surface, direction);
}

TUndoMove::TUndoMove(const Refs<TDrawObject>& objects, TPoint delta) : TUndoObject(nullptr) {
    for (TDrawObject& object : objects)
        Positions_.emplace_back(object, delta, kBodyHandle);
}

void TUndoMove::Apply(TCustomDrawSurface& surface, UndoDirection direction) {
    ApplyTogether(Positions_, surface, direction);
}

TUndoDelete::TUndoDelete(const Refs<TDrawObject>& objects) : TUndoObject(nullptr) {
    for (TDrawObject& object : objects)
        Objects_.emplace_back(&object);
}

void TUndoDelete::Apply(TCustomDrawSurface& surface, UndoDirection direction) {
    if (direction == UndoDirection::Redo)
        Remove(surface);
    else
        Restore(surface);
}

void TUndoDelete::Remove(TCustomDrawSurface& surface) {
    const std::unordered_set<const TDrawObject*> listed(Objects_.begin(), Objects_.end());
    // Only objects that are still on the surface come over, and the record owns them until
    // Restore.
    for (auto& removed : surface.RemoveObjects([&listed](const auto& object) { return listed.contains(&object); }))
        DeletedList_.emplace(removed.get(), std::move(removed));
}

void TUndoDelete::Restore(TCustomDrawSurface& surface) {
    // Follows Objects_, because the map has no order of its own. The same object goes back, not a
    // copy, so other records that point to it work again.
    for (const TDrawObject* object : Objects_)
        if (auto held = DeletedList_.extract(object))
            surface.Select(surface.AddObject(std::move(held.mapped())));
}

void TUndoCreate::Apply(TCustomDrawSurface& surface, UndoDirection direction) {
    TUndoDelete::Apply(surface, direction == UndoDirection::Undo ? UndoDirection::Redo : UndoDirection::Undo);
}

} // namespace korvitan
