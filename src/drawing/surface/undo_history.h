#pragma once

#include "drawing/surface/undo_records.h"

namespace korvitan {

/// The undo records of one drawing, and how many of them are in effect.
class UndoHistory {
public:
    size_t Position() const { return UndoPosition_; }

    /// Enters a change that has been made. Records that were undone stay behind it, and can still be redone.
    void Add(std::unique_ptr<TUndoObject> record);

    /// Takes one step back or forward. False at that end of the history.
    bool Step(TCustomDrawSurface& surface, UndoDirection direction);

private:
    std::vector<std::unique_ptr<TUndoObject>> UndoList_;
    size_t UndoPosition_ = 0;
};

} // namespace korvitan
