#pragma once

#include "app/child_window.h"
#include "drawing/objects/draw_object.h"
#include "mapmodel/map_host.h"

class QPlainTextEdit;
class QSplitter;

namespace korvitan {

class SequencePane;
class TMemoObject;

/// The window of one map document: its drawing and, on demand, the sequence pane above it. Closing it asks first
/// whether to save a changed document.
class TDrawChild : public ChildWindow, public MapHost {
    Q_OBJECT

public:
    /// The drawing starts with its document record, and without a name.
    TDrawChild(TMainForm& mainForm, const QString& caption);
    ~TDrawChild() override;

    TCustomDrawSurface& DrawSurface() const { return *DrawSurface_; }

    bool PaneShown() const override;
    void ToggleSequencePane();
    SequencePane& PaneEditor() const { return *PaneEditor_; }

    /// Where the mouse last moved or was pressed on the drawing, in surface pixels.
    TPoint LastMouse() const { return LastMouse_; }

    /// The editor of the note that the user is typing into, if any.
    QPlainTextEdit* OpenNoteEditor() const;

    void CurrentMapChanged() override;
    void FormActivate() override;

    /// Scrolls to the maps with their labels, as far as the window allows, and else to their top left: a linear map's
    /// sites stand above its line, and its regions below it.
    void ShowMaps();

protected:
    bool FormCloseQuery() override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void DrawSurface1MouseDown(const MouseEvent& event);
    void DrawSurface1MouseMove(const MouseEvent& event);
    void DrawSurface1MouseUp(const MouseEvent& event);
    void DrawSurface1Click();
    void TrackMouseDelta(TPoint point);
    void EditObjectUnderMouse();
    void ObjectsRead(const Refs<TDrawObject>& read, bool replaced);
    void ShowPopupMenu(QPoint screenPoint);

    QSplitter* SplitBar_;
    SequencePane* PaneEditor_;
    TCustomDrawSurface* DrawSurface_;

    TPoint LastMouse_;
    bool DblClickPending_ = false;
    QPointer<TMemoObject> ActiveNote_; ///< The free note made last; a press outside it ends its editing.
};

} // namespace korvitan
