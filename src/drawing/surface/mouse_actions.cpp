/*
 * Carries out a drag with the left button: selecting by a band, moving the selection, stretching
 * an object or sizing a new one. While the mouse moves, Track decides whether a fence is shown and
 * DrawFence previews the result from the drag; Finish then applies it. The two handle drags share
 * a base class that checks before each step that the object is still there. Undo records and
 * Modified are set here for those two, while a move leaves both to the surface's MoveSelection.
 */
#include "drawing/surface/mouse_actions.h"

#include "drawing/surface/draw_surface.h"
#include "drawing/surface/undo_records.h"
#include "platform/extent_canvas.h"

namespace korvitan {
namespace {

/// The rubber band: it starts as a point, and one of its corners follows the mouse.
class TSelectionRect : public TDrawObject {
    Q_OBJECT

public:
    // The handle does not matter: the rectangle's corner is the press point, and the point reached
    // by the mouse is added to it, so the band can be pulled in any direction.
    TRect ApplyDrag(TRect rect, TPoint delta, int /*handle*/) const override {
        IncludePoint(rect, rect.TopLeft() + delta);
        return rect;
    }
};

/// The one rectangle that stands for a whole multiple selection while it is moved.
using TSingleFence = TDrawObject;

class BandAction : public MouseAction {
public:
    BandAction(TCustomDrawSurface& surface, TPoint downPoint) : Surface_(surface) {
        Band_.Bounds = TRect::At(downPoint);
    }

    bool Track(TPoint /*point*/, const Drag& /*drag*/) override { return true; }
    void DrawFence(Canvas& canvas, const Drag& drag) const override { Band_.DrawFence(canvas, drag); }

    // A release without movement leaves the selection as it is. Otherwise the band takes its final
    // shape only here, since until then its bounds are still the press point.
    void Finish(const Drag& drag) override {
        if (drag.Delta == TPoint{})
            return;
        Band_.Reshape(drag.Delta, drag.Handle);
        Surface_.SelectInRect(Band_.Bounds);
    }

private:
    TCustomDrawSurface& Surface_;
    TSelectionRect Band_;
};

class MoveAction : public MouseAction {
public:
    explicit MoveAction(TCustomDrawSurface& surface) : Surface_(surface) {}

    // Under a single fence the objects are not told of the movement, as none of them shows a fence
    // of its own.
    bool Track(TPoint /*point*/, const Drag& /*drag*/) override {
        if (!HasSingleFence())
            for (TDrawObject& object : Surface_.Selection())
                object.TrackMove();
        return true;
    }

    void DrawFence(Canvas& canvas, const Drag& drag) const override {
        if (HasSingleFence()) {
            // Built anew for each painting, so it follows the selection if that changes during the
            // drag.
            TSingleFence singleFence;
            singleFence.Bounds = Surface_.SelectionRect();
            singleFence.DrawFence(canvas, drag);
            return;
        }
        for (const TDrawObject* object : Surface_.SelectionList())
            object->DrawFence(canvas, drag);
    }

    void Finish(const Drag& drag) override {
        Surface_.MoveSelection(drag.Delta);
        // Every selected object gets EndMove, even if a single fence kept TrackMove from it.
        for (TDrawObject& object : Surface_.Selection())
            object.EndMove();
    }

private:
    // One selected object keeps its own fence even with the option on.
    bool HasSingleFence() const { return Surface_.Options().doSingleFence && Surface_.SelectionList().size() > 1; }

    TCustomDrawSurface& Surface_;
};

/// A drag by one handle of one object.
class HandleAction : public MouseAction {
public:
    explicit HandleAction(TDrawObject& object) : Object_(&object) {}

    bool Track(TPoint point, const Drag& drag) override {
        if (!InDrawing())
            return false;
        Object_->MousePoint = point;
        // False means that the object leaves the drag to the fence. True means that it has dealt
        // with the movement itself, so the document counts as modified at once and no fence is
        // wanted.
        if (!Object_->TrackMouse(point, drag.Handle))
            return true;
        Object_->Surface()->Modified = true;
        Object_->Invalidate();
        return false;
    }

    void DrawFence(Canvas& canvas, const Drag& drag) const override {
        if (InDrawing())
            Object_->DrawFence(canvas, drag);
    }

    void Finish(const Drag& drag) override {
        if (InDrawing())
            Reshape(*Object_, drag);
    }

private:
    virtual void Reshape(TDrawObject& object, const Drag& drag) = 0;

    // An object can be gone in two ways: destroyed, which empties the QPointer, or alive but on no
    // surface. Either way the rest of the drag does nothing.
    bool InDrawing() const { return Object_ && Object_->Surface(); }

    QPointer<TDrawObject> Object_;
};

class StretchAction : public HandleAction {
public:
    using HandleAction::HandleAction;

private:
    void Reshape(TDrawObject& object, const Drag& drag) override {
        // Pressing a handle without moving it leaves no undo step and does not modify the
        // document.
        if (drag.Delta == TPoint{})
            return;
        // The record is made before the drag is applied, while the object still has its old
        // position.
        object.Surface()->AddUndo(std::make_unique<TUndoPosition>(object, drag.Delta, drag.Handle));
        object.Surface()->Modified = true;
        ChangeTogether({object}, [&] { object.DragBy(drag.Delta, drag.Handle); });
    }
};

class CreateAction : public HandleAction {
public:
    using HandleAction::HandleAction;

private:
    // Unlike a stretch, this also runs for a delta of zero, because a click may create an object
    // too. Setup comes before the test for an empty object, so whatever it adds to the object
    // counts.
    void Reshape(TDrawObject& object, const Drag& drag) override {
        ChangeTogether({object}, [&] { object.Reshape(drag.Delta, drag.Handle); });
        object.Setup(SetupKind::Finished, object.Template);
        TCustomDrawSurface& surface = *object.Surface();
        // What a mere click makes, such as a line of one node, would only be an invisible handle in the way of later
        // clicks. So it goes as if it had never been. (A plain object that is dragged out is meant to be invisible.)
        if (drag.Delta == TPoint{} && DrawsNothing(object)) {
            // The returned list is dropped at once and the object dies with it, so nothing may use
            // `object` afterwards.
            surface.RemoveObjects([&object](const TDrawObject& added) { return &added == &object; });
            return;
        }
        // Recorded only now, so that a discarded object leaves no undo step. AfterCreate comes
        // last and finds the creation already recorded.
        surface.AddUndo(std::make_unique<TUndoCreate>(object));
        surface.Modified = true;
        if (object.Template)
            object.Template->AfterCreate(object);
    }

    // Judged by a trial painting onto a canvas that measures what is drawn, so it works for any
    // class of object.
    static bool DrawsNothing(const TDrawObject& object) {
        ExtentCanvas canvas;
        object.Paint(canvas);
        return canvas.Extent().IsEmpty();
    }
};

} // namespace

std::unique_ptr<MouseAction> BeginBand(TCustomDrawSurface& surface, TPoint downPoint) {
    return std::make_unique<BandAction>(surface, downPoint);
}

std::unique_ptr<MouseAction> BeginMove(TCustomDrawSurface& surface) {
    return std::make_unique<MoveAction>(surface);
}

std::unique_ptr<MouseAction> BeginStretch(TDrawObject& object) {
    return std::make_unique<StretchAction>(object);
}

// The object must already be on a surface, or each step of the drag is skipped.
std::unique_ptr<MouseAction> BeginCreation(TDrawObject& object) {
    return std::make_unique<CreateAction>(object);
}

} // namespace korvitan

#include "mouse_actions.moc"
