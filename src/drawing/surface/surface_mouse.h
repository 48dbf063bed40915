#pragma once

#include "drawing/surface/hits.h"
#include "drawing/surface/mouse_actions.h"

#include <QCursor>
#include <QTimer>

class QMouseEvent;

namespace korvitan {

/// The mouse on one surface: hovering and its cursors, the choice of what a press begins, place mode, and the handles
/// and fences that show all this.
///
/// The surface's handlers and the objects may open dialogs, which can swallow the release. A drag then ends with the
/// next event that shows the button to be up.
class SurfaceMouse {
public:
    explicit SurfaceMouse(TCustomDrawSurface& surface);

    /// Takes the mouse events of the viewport; false for any other event.
    bool HandleEvent(QEvent& event);

    /// The handles of the selection, and the fence of a drag.
    void PaintFeedback(Canvas& canvas) const;

    void SetFenceInterval(int milliseconds) { FenceTimer_.setInterval(milliseconds); }
    void BeginPlacing(std::unique_ptr<TDrawObject> picture);
    bool PlaceMode() const { return PlaceMode_; }
    void SetModeCursor(std::optional<Qt::CursorShape> shape);
    void SuppressContextMenu() { ContextMenuSuppressed_ = true; }
    void SkipPress() { PressSkipped_ = true; }

private:
    /// Qt's events. Each runs the surface's handlers first, and carries on even when one of them fails.
    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);

    void MouseDown(const MouseEvent& event);
    void MouseMove(TPoint point);
    void MouseUp(const MouseEvent& event);

    void PlacePicture(const MouseEvent& event);
    void CreateObjectFromTool(TDrawObject& madeFrom, bool shift);
    void PressWithPointer(const MouseEvent& event);
    void Begin(std::unique_ptr<MouseAction> action);
    void Track(TPoint point);
    void Finish();

    MouseEvent Translate(const QMouseEvent& event) const;
    TPoint Snapped(TPoint point) const;
    TDrawObject* ActiveObject() const;
    TDrawObject* ToolTemplate() const;
    QCursor Cursor() const;
    void UpdateCursor();

    TCustomDrawSurface& Surface_;
    Hit Active_; ///< What is under the mouse; during a drag, what was pressed.

    std::unique_ptr<MouseAction> Action_; ///< None unless the left button is down.
    Drag Drag_;
    TPoint DownPoint_;
    TPoint PrevMovePoint_;
    bool FenceShown_ = false;
    QTimer FenceTimer_;

    std::unique_ptr<TDrawObject> PendingPicture_;
    bool PlaceMode_ = false;
    QCursor PlaceCursor_;
    std::optional<Qt::CursorShape> ModeCursor_;
    bool ClickPending_ = false;
    bool ContextMenuSuppressed_ = false;
    bool PressSkipped_ = false;
};

} // namespace korvitan
