#pragma once

#include "drawing/objects/draw_object.h"
#include "drawing/surface/grid.h"
#include "drawing/surface/scroll_view.h"
#include "drawing/surface/undo_history.h"
#include "platform/font.h"

namespace korvitan {

class SurfaceMouse;
class TTool;

struct TDrawSurfaceOptions {
    bool doMaintainOrdinals = false; ///< New objects get an ordinal.
    bool doUniqueOrdinals = false;
    bool doUseGrid = false;        ///< The grid is painted, and the mouse snaps to it.
    bool doShowModifiedDlg = true; ///< Closing asks to save a modified document.
    bool doSingleFence = false;    ///< A multiple selection is dragged as one rectangle.
};

/// A drawing and its scrolling view: the objects in painting order, the selection, the undo history and the document's
/// name. Surface coordinates are independent of the scroll position, and may be negative.
///
/// Whatever changes the drawing calls Invalidate(); the operations of this class do so themselves. Modified is left to
/// the caller unless an operation says otherwise.
class TCustomDrawSurface : public ScrollView {
    Q_OBJECT

public:
    using ObjectTest = std::function<bool(const TDrawObject&)>;
    using MouseHandler = std::function<void(const MouseEvent&)>;

    bool Modified = false;
    QString FileName;
    QString FileExtension = "kvx";
    QString NoNameExtension = "tmp"; ///< Marks a document that has no name yet.
    TColor Color = TColor::clWhite;
    TFont Font;         ///< Of new labels.
    TPoint PasteOffset; ///< By which the next paste is shifted.

    /// Each runs before the surface's own handling of the event. OnClick runs at the release, before OnMouseUp, but not
    /// at the end of a double click; OnDblClick runs at the second press, before OnMouseDown.
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

    /// Paints below the grid and the objects.
    std::function<void(Canvas&)> OnPaint;

    /// Objects were read from a document, also from the sound beginning of a damaged one, and now lie on top of the
    /// drawing. `replaced` tells an opened document from a placed one.
    std::function<void(const Refs<TDrawObject>& read, bool replaced)> OnObjectsRead;

    explicit TCustomDrawSurface(QWidget* parent = nullptr);
    ~TCustomDrawSurface() override;

    const TDrawSurfaceOptions& Options() const { return Options_; }
    void SetOptions(const TDrawSurfaceOptions& options);
    const TGrid& Grid() const { return Grid_; }
    void SetGrid(const TGrid& grid);
    void SetFenceInterval(int milliseconds);

    /// Every surface there is; the one that was active last stands at the end.
    static const std::vector<TCustomDrawSurface*>& SurfaceList();

    /// Makes this the surface on which the command tools act. Getting the focus does the same.
    void Activate();

    // The objects

    /// The first is painted first, the last lies on top.
    const DrawObjectList& ObjectList() const { return ObjectList_; }

    /// The objects of one class or its descendants, in painting order.
    template <class Object = TDrawObject>
    Refs<Object> Objects() const {
        return OfClass<Object>(ObjectList_);
    }

    /// Puts the object on top of the drawing, unselected.
    template <class Object>
    Object& AddObject(std::unique_ptr<Object> object) {
        Object& added = *object;
        InsertObject(std::move(object), ObjectList_.size());
        return added;
    }
    void InsertObject(std::unique_ptr<TDrawObject> object, size_t index);

    /// Takes objects out of the drawing and the selection, without a record for undo.
    DrawObjectList RemoveObjects(const ObjectTest& test);

    /// Destroys the objects and the undo history, and clears Modified.
    void ClearDocument();

    TDrawObject& CreateObjectFromTemplate(TDrawObject& madeFrom, const TRect& bounds, bool select);

    /// A clone of the template with its bounds and ordinal for this drawing, not yet added to it.
    std::unique_ptr<TDrawObject> NewObject(TDrawObject& madeFrom, const TRect& bounds) const;

    /// Gives objects that were read or pasted their templates, and brings their bounds up to date.
    void RelinkObjects(const Refs<TDrawObject>& objects);

    /// One more than the largest ordinal of the drawing.
    int NextOrdinal() const;

    /// The union of the bounds of all objects.
    TRect ObjectsRect() const;

    /// Raise or lower the selection, or the objects that pass a test. They keep their order among themselves.
    void BringToFront();
    void BringToFront(const ObjectTest& test);
    void SendToBack();
    void SendToBack(const ObjectTest& test);

    /// Puts the given objects, in the given order, into the places of the painting order that they hold between them.
    void Reorder(const Refs<TDrawObject>& objects);

    // The selection

    /// The selected objects of one class or its descendants, in the order in which they were selected.
    template <class Object = TDrawObject>
    Refs<Object> Selection() const {
        return OfClass<Object>(SelectionList_);
    }
    const std::vector<TDrawObject*>& SelectionList() const { return SelectionList_; }
    TRect SelectionRect() const;

    /// What a click does: with Shift the object is toggled; otherwise an unselected one replaces the selection.
    void SelectObject(TDrawObject& object, bool shift = false, int handle = kNoHandle);

    /// Appends to the selection, unless the object is in it already or is not Selectable.
    void Select(TDrawObject& object);
    void SelectInRect(const TRect& rect);
    void Deselect(const ObjectTest& test);
    void DeselectAll();

    /// Moves the selected objects, each between two calls of its Changed(), and records it for undo. Sets Modified.
    void MoveSelection(TPoint delta);

    // Deleting and undo. Deleted objects live on until the undo history is cleared.

    /// Sets Modified.
    void DeleteSelection();
    void DeleteObject(TDrawObject& object);

    /// Deletes any number of objects in one pass, as one step of undo. Returns how many.
    size_t DeleteObjects(const ObjectTest& test);

    void AddUndo(std::unique_ptr<TUndoObject> record);
    void ClearUndo();

    /// One step back or forward, where there is one. That sets Modified.
    void UndoRedo(UndoDirection direction);

    /// How many undo records are in effect.
    size_t UndoPosition() const { return History_.Position(); }

    // Tools

    /// The tool that the next press uses; none, or one without a template, acts as the pointer.
    TTool* CurrentTool();
    void SetCurrentTool(TTool* tool);

    /// Presses the pointer tool and makes it current.
    void SelectPointerTool();

    /// Enters place mode: the next press puts the object's top-left corner there.
    void BeginPlacing(std::unique_ptr<TDrawObject> picture);
    bool PlaceMode() const;

    /// A cursor that is shown in place of the surface's own, until none is given.
    void SetModeCursor(std::optional<Qt::CursorShape> shape);

    /// Keeps the context menu from popping up for the press that is being handled.
    void SuppressContextMenu();

    /// For OnMouseDown: the press that is being handled has done its work, and the surface neither selects, drags nor
    /// creates anything with it.
    void SkipPress();

    // The view

    /// Lays the objects out and paints them again, soon.
    void Invalidate();

    /// Does the pending layout now: every object's Layout(), then the scroll ranges.
    void UpdateLayout();

    /// Paints the objects alone: no grid, handles or feedback.
    void PaintObjects(Canvas& canvas) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    template <class Object, class List>
    static Refs<Object> OfClass(const List& list) {
        Refs<Object> found;
        for (const auto& item : list)
            if (auto* object = dynamic_cast<Object*>(std::to_address(item)))
                found.emplace_back(*object);
        return found;
    }

    /// Raises the objects that pass the test, and returns where they now begin.
    DrawObjectList::iterator Raise(const ObjectTest& test);
    void Delete(const Refs<TDrawObject>& objects);
    void Paint(Canvas& canvas, const TRect& area) const;

    DrawObjectList ObjectList_;
    std::vector<TDrawObject*> SelectionList_;
    UndoHistory History_;
    TDrawSurfaceOptions Options_;
    TGrid Grid_;
    QPointer<TTool> CurrentTool_;
    std::unique_ptr<SurfaceMouse> Mouse_;
    bool LayoutPending_ = false;
    bool LayingOut_ = false;
    bool PaintFailed_ = false;
};

using TDrawSurface = TCustomDrawSurface;

} // namespace korvitan
