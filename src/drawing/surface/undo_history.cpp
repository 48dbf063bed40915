/*
 * Keeps undo records in one list, split by a position into those in effect and those undone.
 */
#include "drawing/surface/undo_history.h"

namespace korvitan {

void UndoHistory::Add(std::unique_ptr<TUndoObject> record) {
    // With records A, B, C and position 1, adding D gives A, D, B, C and position 2.
    UndoList_.insert(UndoList_.begin() + static_cast<ptrdiff_t>(UndoPosition_), std::move(record));
    ++UndoPosition_;
}

bool UndoHistory::Step(TCustomDrawSurface& surface, UndoDirection direction) {
    const bool back = direction == UndoDirection::Undo;
    if (UndoPosition_ == (back ? 0 : UndoList_.size()))
        return false;
    UndoList_[back ? --UndoPosition_ : UndoPosition_++]->Apply(surface, direction);
    return true;
}

} // namespace korvitan
