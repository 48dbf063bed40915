#pragma once

#include "drawing/objects/gesture.h"
#include "drawing/objects/transform.h"
#include "platform/brush.h"
#include "platform/component.h"
#include "platform/pen.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvitan {

class Canvas;
class TCustomDrawSurface;
class TDrawObject;
class TUndoObject;

enum class SetupKind {
    Created = 1, ///< A tool has just made the object from its template.
    Finished,    ///< The drag that creates it has ended.
    Linked,      ///< It was read from a document or pasted.
};

enum class UndoDirection { Undo, Redo };

/// A template's events apply to every object made from it. The last two return false to replace the standard drawing.
using TPaintObjectEvent = std::function<void(Canvas&, const TDrawObject&)>;
using TPaintHandlesEvent = std::function<bool(Canvas&, const TDrawObject&)>;
using TStretchFenceEvent = std::function<bool(Canvas&, const TDrawObject&, const TRect& dragged, const Drag&)>;

/// Base of everything on a drawing surface: a rectangle with a pen and a brush that can be painted, hit, selected,
/// moved, stretched by eight handles, and stored.
///
/// Painting changes nothing. What an object derives from its other fields, it brings up to date in Layout().
class TDrawObject : public TComponent {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TDrawObject";
    static constexpr int kDefaultHalfHandle = 3;

    TRect Bounds;
    TPen DrawPen;
    TBrush DrawBrush = kClearBrush;
    int HalfHandle = kDefaultHalfHandle; ///< Half the side of a handle, and the hit tolerance.
    int Ordinal = 0;
    bool Selectable = true;
    bool SelectOnClick = true;  ///< A line clears it to pass over one click.
    bool EffectTool = false;    ///< On a template: the pointer tool returns after one object was made from it.
    bool ChangeObjects = false; ///< Stored only.
    TPoint MousePoint;          ///< Where the current mouse action is; set by the surface.
    TTransForm Transform;

    QPointer<TDrawObject> Template;
    QPointer<TDrawObject> Container; ///< Its bounds limit moves and stretches.

    TPaintObjectEvent OnPaint;
    TPaintHandlesEvent OnPaintHandles;
    TStretchFenceEvent OnStretchFence;

    /// The surface whose drawing holds the object; none for a template, a loose copy or a deleted object.
    TCustomDrawSurface* Surface() const { return Surface_; }

    /// True exactly while the object is in its surface's selection.
    bool Selected() const { return Selected_; }

    std::string_view ClassName() const override { return kClassName; }
    void PublishProperties(Properties& properties) override;
    void DefineProperties(Properties& properties) override;
    void Transfer(Archive& tail) override;

    // Geometry

    /// Called for every object before a changed drawing is painted, hit, exported, printed or saved.
    virtual void Layout() {}

    /// An area that holds all that the object draws. The surface scrolls to it, and skips the object outside it.
    virtual TRect GetInvalidRect() const;

    /// An area that holds every coordinate that the object, and the parts that move with it, store. A drawing keeps it
    /// inside kDocumentArea, so that it can always be saved.
    virtual TRect StoredArea() const { return Bounds; }

    /// Where `rect` ends up when it is dragged by a handle, kept inside the container. A stretched edge also stays
    /// inside kDocumentArea; the surface keeps moves there.
    virtual TRect ApplyDrag(TRect rect, TPoint delta, int handle) const;

    /// Carries out a drag. Without movement, by the body, it only brings Bounds up to date.
    virtual void Reshape(TPoint delta, int handle);

    /// Called before (`after` false) and after the surface moves or stretches the object.
    virtual void Changed(bool after);

    /// Moves the object with all its parts.
    void Move(TPoint delta) { Reshape(delta, kBodyHandle); }

    /// Reshapes the object as the mouse does: dragged edges go exactly as far as `delta`, and the others stay.
    void DragBy(TPoint delta, int handle);

    /// Has the object's surface, if any, lay out and paint again.
    void Invalidate() const;

    // Painting

    /// Draws the object with its own pen and brush, then runs its template's OnPaint. The canvas keeps its style.
    void Paint(Canvas& canvas) const;

    /// Draws the handles of the selected object, inverted.
    void PaintHandles(Canvas& canvas) const;

    /// Draws the feedback of a drag in not-xor mode. The canvas keeps its style.
    void DrawFence(Canvas& canvas, const Drag& drag) const;

    // Hitting

    virtual int HitTest(TPoint point) const { return GetHandleAt(point); }
    virtual int GetHandleAt(TPoint point) const;

    /// The second chance of a press that found nothing: the handle, or kNoHandle.
    virtual int IsHit(TPoint point) const { return HitTest(point); }

    /// Whether a rubber band selects the object.
    virtual bool IntersectsRect(const TRect& rect) const;

    /// None for the surface's own size cursors.
    virtual std::optional<Qt::CursorShape> GetHandleCursor(int handle) const;

    // The mouse, in the order of a gesture

    /// Asked at a press, before the object is selected. It may change the handle, or return false to keep the present
    /// selection.
    virtual bool MouseDownQuery(int& handle, TPoint point);
    virtual void MouseDownSelected(bool shift, int handle);
    virtual void ClickAt(int handle, TPoint gridStep);

    /// Any button. An object that answers the right one itself calls its surface's SuppressContextMenu().
    virtual void MouseDown(const MouseEvent& event);

    /// A mouse move during a stretch. True when the object took care of it, so that there is no standard feedback.
    virtual bool TrackMouse(TPoint point, int handle);

    /// A mouse move while the object is dragged by its body with a fence of its own.
    virtual void TrackMove() {}

    /// The release that ends a move, for every selected object, whether or not the selection went anywhere.
    virtual void EndMove() {}
    virtual void MouseUp(const MouseEvent& event);

    // Life on a surface

    virtual void Setup(SetupKind kind, TDrawObject* madeFrom);

    /// Called on the template when a tool has finished creating `created` from it.
    virtual void AfterCreate(TDrawObject& created);

    /// Applies an undo record that concerns this object's geometry.
    virtual void Undo(const TUndoObject& record, UndoDirection direction);

protected:
    /// Draws the object on a canvas that has its pen and brush. It may leave the canvas's style changed.
    virtual void Draw(Canvas& canvas) const;

    /// The steps of DrawFence, on a canvas in not-xor mode. `dragged` is Bounds after the drag.
    virtual void DrawStretch(Canvas& canvas, const Drag& drag) const;
    virtual void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const;
    virtual void DrawHandlesAt(Canvas& canvas, const TRect& dragged, int handle) const;

    /// The step of PaintHandles: the handles that the object has when `rect` is its bounds.
    virtual void DrawHandles(Canvas& canvas, const TRect& rect) const;

    TRect GetHandleRect(TPoint center) const { return TRect::At(center).Grown(HalfHandle); }
    void InvertHandle(Canvas& canvas, TPoint center) const;

    /// The value of EffectTool that is not stored; none when it always is.
    virtual std::optional<bool> EffectToolDefault() const { return std::nullopt; }

    /// Called after Selected() or Surface() has changed.
    virtual void SelectedChanged() {}
    virtual void SurfaceChanged() {}

private:
    friend class TCustomDrawSurface;

    TRect ConstrainRect(TRect rect) const;

    TCustomDrawSurface* Surface_ = nullptr;
    bool Selected_ = false;
    uint8_t DrawState_ = 1;
    int Reserved_ = 1;
};

/// Objects in an order, with their owner.
using DrawObjectList = std::vector<std::unique_ptr<TDrawObject>>;

/// Objects owned elsewhere. It is a snapshot: the drawing may change while it is walked.
template <class Object>
using Refs = std::vector<std::reference_wrapper<Object>>;

/// Runs a move or stretch of the objects between the two calls of their Changed(). None of them has changed yet at the
/// first calls and all have at the second, so an object that takes others along can tell which have gone already.
void ChangeTogether(const Refs<TDrawObject>& objects, const std::function<void()>& change);

} // namespace korvitan
