// The drawing: its objects, their order, the selection and undo. The widget's side is in draw_surface_view.cpp.
#include "drawing/surface/draw_surface.h"

#include "drawing/objects/object_list.h"
#include "drawing/objects/templates.h"

#include <algorithm>
#include <unordered_set>

namespace korvitan {
namespace {

bool Any(const TDrawObject& /*object*/) {
    return true;
}

/// Runs the test over the whole list before anything changes, so that the test may look at the drawing.
template <class List>
Refs<TDrawObject> Passing(const List& list, const TCustomDrawSurface::ObjectTest& test) {
    Refs<TDrawObject> passing;
    for (const auto& object : list)
        if (test(*object))
            passing.emplace_back(*object);
    return passing;
}

std::unordered_set<const TDrawObject*> SetOf(const Refs<TDrawObject>& objects) {
    std::unordered_set<const TDrawObject*> set;
    for (const TDrawObject& object : objects)
        set.insert(&object);
    return set;
}

template <class List>
TRect ListBounds(const List& list) {
    TRect bounds;
    for (const auto& object : list)
        bounds = UnionRect(bounds, object->Bounds);
    return bounds;
}

} // namespace

// Takes ownership. `index` may equal the list's size, which appends, but not exceed it. Surface_
// is set before SurfaceChanged, so that the hook finds the object already on its drawing.
void TCustomDrawSurface::InsertObject(std::unique_ptr<TDrawObject> object, size_t index) {
    TDrawObject& inserted = *object;
    ObjectList_.insert(ObjectList_.begin() + static_cast<ptrdiff_t>(index), std::move(object));
    inserted.Surface_ = this;
    inserted.SurfaceChanged();
    Invalidate();
}

DrawObjectList TCustomDrawSurface::RemoveObjects(const ObjectTest& test) {
    // Raising gathers the chosen objects at the end of the list in their old order, so they can be
    // moved out as one block. Ownership passes to the caller; a caller that drops the result
    // destroys them.
    const auto first = Raise(test);
    DrawObjectList removed(std::make_move_iterator(first), std::make_move_iterator(ObjectList_.end()));
    ObjectList_.erase(first, ObjectList_.end());

    // The order matters: the Deselect test recognises removed objects by their cleared Surface_,
    // and the SurfaceChanged hooks run only when none of them is left in the list or the
    // selection.
    for (const auto& object : removed)
        object->Surface_ = nullptr;
    Deselect([](const TDrawObject& object) { return !object.Surface(); });
    for (const auto& object : removed)
        object->SurfaceChanged();
    return removed;
}

std::unique_ptr<TDrawObject> TCustomDrawSurface::NewObject(TDrawObject& madeFrom, const TRect& bounds) const {
    std::unique_ptr<TDrawObject> object = CloneObject(madeFrom);
    object->Bounds = bounds;
    object->ChangeObjects = false;
    if (Options_.doMaintainOrdinals)
        object->Ordinal = NextOrdinal();
    return object;
}

TDrawObject& TCustomDrawSurface::CreateObjectFromTemplate(TDrawObject& madeFrom, const TRect& bounds, bool select) {
    TDrawObject& object = AddObject(NewObject(madeFrom, bounds));
    object.Setup(SetupKind::Finished, &madeFrom);
    if (select)
        SelectObject(object);
    object.Reshape({}, kBodyHandle);
    return object;
}

void TCustomDrawSurface::RelinkObjects(const Refs<TDrawObject>& objects) {
    for (TDrawObject& object : objects) {
        // TemplateFor may find none, so a Linked setup has to accept a null template.
        object.Setup(SetupKind::Linked, TemplateFor(object));
        object.Reshape({}, kBodyHandle);
    }
    Invalidate();
}

int TCustomDrawSurface::NextOrdinal() const {
    int largest = 0;
    // Ordinals are read as signed 16-bit numbers, and negative ones lose to the starting 0.
    // Ordinals 3 and 7 give 8; 65535 reads as -1 and is ignored; an empty drawing gives 1.
    for (const auto& object : ObjectList_)
        largest = std::max<int>(largest, static_cast<int16_t>(object->Ordinal));
    return largest + 1;
}

TRect TCustomDrawSurface::ObjectsRect() const {
    return ListBounds(ObjectList_);
}

// Moves the passing objects to the end of the list, which is the front, and returns where they
// begin. Both groups keep their inner order: with B and D passing, A B C D becomes A C B D, and
// the result points at B.
DrawObjectList::iterator TCustomDrawSurface::Raise(const ObjectTest& test) {
    const auto raised = SetOf(Passing(ObjectList_, test));
    Invalidate();
    return std::stable_partition(ObjectList_.begin(), ObjectList_.end(),
                                 [&raised](const auto& object) { return !raised.contains(object.get()); });
}

void TCustomDrawSurface::BringToFront() {
    BringToFront(&TDrawObject::Selected);
}

void TCustomDrawSurface::BringToFront(const ObjectTest& test) {
    Raise(test);
}

void TCustomDrawSurface::SendToBack() {
    SendToBack(&TDrawObject::Selected);
}

void TCustomDrawSurface::SendToBack(const ObjectTest& test) {
    // Raising all the others leaves the passing objects at the start: with B passing, A B C
    // becomes B A C.
    Raise(std::not_fn(test));
}

// Only the places of the listed objects are refilled, in the given order; the rest stay put. For A
// B C D and the order D, B the result is A D C B.
void TCustomDrawSurface::Reorder(const Refs<TDrawObject>& objects) {
    std::unordered_map<const TDrawObject*, std::unique_ptr<TDrawObject>> lifted;
    const auto listed = SetOf(objects);
    for (auto& place : ObjectList_)
        if (listed.contains(place.get()))
            lifted.emplace(place.get(), std::move(place));

    auto place = ObjectList_.begin();
    for (const TDrawObject& object : objects) {
        // Each object can be extracted once, so a repeated one, or one not in this drawing, is
        // skipped. There are as many empty places as held objects, so the search below always
        // finds one.
        if (auto held = lifted.extract(&object)) {
            place = std::find(place, ObjectList_.end(), nullptr);
            *place = std::move(held.mapped());
        }
    }
    Invalidate();
}

TRect TCustomDrawSurface::SelectionRect() const {
    return ListBounds(SelectionList_);
}

void TCustomDrawSurface::SelectObject(TDrawObject& object, bool shift, int handle) {
    // A false SelectOnClick spares the selection for this one call and is set back to true.
    // Otherwise shift toggles the object, and a plain click on one already selected keeps the
    // whole selection.
    if (std::exchange(object.SelectOnClick, true)) {
        if (!object.Selected()) {
            if (!shift)
                DeselectAll();
            Select(object);
        } else if (shift) {
            Deselect([&object](const TDrawObject& selected) { return &selected == &object; });
        }
    }
    object.MouseDownSelected(shift, handle);
    Invalidate();
}

void TCustomDrawSurface::Select(TDrawObject& object) {
    // Skipping an object already selected keeps SelectionList_ free of duplicates.
    if (object.Selected_ || !object.Selectable || object.Surface_ != this)
        return;
    SelectionList_.push_back(&object);
    object.Selected_ = true;
    object.SelectedChanged();
    Invalidate();
}

// Adds to the selection; what was selected before stays so.
void TCustomDrawSurface::SelectInRect(const TRect& rect) {
    UpdateLayout();
    for (TDrawObject& object : Objects())
        if (object.IntersectsRect(rect))
            Select(object);
}

void TCustomDrawSurface::Deselect(const ObjectTest& test) {
    const Refs<TDrawObject> leaving = Passing(SelectionList_, test);
    if (leaving.empty())
        return;
    for (TDrawObject& object : leaving)
        object.Selected_ = false;
    // Relies on the flags cleared above. The hooks follow only when flags and list agree again.
    std::erase_if(SelectionList_, std::not_fn(&TDrawObject::Selected));
    for (TDrawObject& object : leaving)
        object.SelectedChanged();
    Invalidate();
}

void TCustomDrawSurface::DeselectAll() {
    Deselect(Any);
}

void TCustomDrawSurface::MoveSelection(TPoint delta) {
    const Refs<TDrawObject> selection = Selection();
    TRect moved;
    for (const TDrawObject& object : selection)
        moved = UnionRect(moved, object.StoredArea());
    // One delta, limited by the area of the whole selection, serves every object, so their
    // relative positions hold. If nothing of it remains, neither an undo record nor Modified
    // results.
    delta = DeltaWithin(moved, delta, kDocumentArea); // A drag or a nudge stops at the edge of what a file holds.
    if (delta == TPoint{} || selection.empty())
        return;
    AddUndo(std::make_unique<TUndoMove>(selection, delta));
    Modified = true;
    Invalidate();
    ChangeTogether(selection, [&] {
        for (TDrawObject& object : selection)
            object.Move(delta);
    });
}

void TCustomDrawSurface::DeleteSelection() {
    Modified = true;
    Delete(Selection());
}

void TCustomDrawSurface::DeleteObject(TDrawObject& object) {
    Delete({object});
}

size_t TCustomDrawSurface::DeleteObjects(const ObjectTest& test) {
    const Refs<TDrawObject> objects = Passing(ObjectList_, test);
    Delete(objects);
    return objects.size();
}

void TCustomDrawSurface::Delete(const Refs<TDrawObject>& objects) {
    if (objects.empty())
        return;
    // The record itself carries out the deletion, as a first Redo, so deleting and redoing share
    // one path. It enters the history only after that has succeeded.
    auto record = std::make_unique<TUndoDelete>(objects);
    record->Apply(*this, UndoDirection::Redo);
    AddUndo(std::move(record));
}

void TCustomDrawSurface::AddUndo(std::unique_ptr<TUndoObject> record) {
    History_.Add(std::move(record));
}

void TCustomDrawSurface::ClearUndo() {
    History_ = {};
}

void TCustomDrawSurface::ClearDocument() {
    // The returned list is dropped, which destroys the objects.
    RemoveObjects(Any);
    ClearUndo();
    Modified = false;
}

void TCustomDrawSurface::UndoRedo(UndoDirection direction) {
    // When no step was taken, Modified keeps its value.
    if (!History_.Step(*this, direction))
        return;
    Modified = true;
    Invalidate();
}

} // namespace korvitan
