// The changes to a drawing that can be taken back. A record whose objects are no longer where it left them does
// nothing to them.
#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

class TUndoObject {
public:
    QPointer<TDrawObject> Target;

    explicit TUndoObject(TDrawObject* target) : Target(target) {}
    virtual ~TUndoObject() = default;

    /// Here: hands the record to the target's Undo.
    virtual void Apply(TCustomDrawSurface& surface, UndoDirection direction);
};

/// One object was moved or stretched.
class TUndoPosition : public TUndoObject {
public:
    TPoint Delta;
    int Handle;
    TRect SavedBounds; ///< Before the drag.

    TUndoPosition(TDrawObject& target, TPoint delta, int handle);
    void Apply(TCustomDrawSurface& surface, UndoDirection direction) override;
};

} // namespace korvitan
