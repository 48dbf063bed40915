// The changes to a drawing that can be taken back. A record whose objects are no longer where it left them does
// nothing to them.
#pragma once

#include "drawing/objects/draw_object.h"

#include <unordered_map>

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

/// Several objects were moved together.
class TUndoMove : public TUndoObject {
public:
    TUndoMove(const Refs<TDrawObject>& objects, TPoint delta);
    void Apply(TCustomDrawSurface& surface, UndoDirection direction) override;

private:
    std::vector<TUndoPosition> Positions_;
};

/// Objects were deleted: applying it as a redo deletes them. They come back on top, selected, in the order given here.
class TUndoDelete : public TUndoObject {
public:
    explicit TUndoDelete(const Refs<TDrawObject>& objects);
    void Apply(TCustomDrawSurface& surface, UndoDirection direction) override;

private:
    void Remove(TCustomDrawSurface& surface);
    void Restore(TCustomDrawSurface& surface);

    std::vector<QPointer<TDrawObject>> Objects_;

    /// The record owns what it took out of the drawing, so no other record can put that back a second time.
    std::unordered_map<const TDrawObject*, std::unique_ptr<TDrawObject>> DeletedList_;
};

/// An object was created, which is a deletion the other way round.
class TUndoCreate : public TUndoDelete {
public:
    explicit TUndoCreate(TDrawObject& created) : TUndoDelete(Refs<TDrawObject>{created}) {}
    void Apply(TCustomDrawSurface& surface, UndoDirection direction) override;
};

} // namespace korvitan
