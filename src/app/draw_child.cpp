/*
 * Hosts one map drawing in a child window and turns its mouse, key and read events into work on
 * the maps. The constructor hooks the surface's callbacks to handlers here, which make a map
 * current, place notes or maps, or trigger commands of the main form by item name. WindowMap
 * decides what the sequence pane and the mouse readout show, and CurrentMapChanged refreshes the
 * pane and the menus.
 */
#include "app/draw_child.h"

#include "app/commands/feature_commands.h"
#include "app/commands/new_maps.h"
#include "app/fragment_selection.h"
#include "app/main_form.h"
#include "app/sequence_pane.h"
#include "drawing/surface/document_file.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_document.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/objects/memo_object.h"
#include "platform/arrow_keys.h"
#include "platform/dialog.h"
#include "platform/error.h"

#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>

namespace korvitan {
namespace {

constexpr QSize kWindowSize(640, 480);
constexpr QSize kPageSize(800, 1000);
constexpr QSize kNoteSize(160, 60);
constexpr int kFenceInterval = 255;
constexpr int kSplitBarHeight = 5;

} // namespace

TDrawChild::TDrawChild(TMainForm& mainForm, const QString& caption)
    : ChildWindow(mainForm, caption, "korvitan"), SplitBar_(new QSplitter(Qt::Vertical, this)),
      PaneEditor_(new SequencePane(SplitBar_)), DrawSurface_(Named<TDrawSurface>("DrawSurface1", SplitBar_)) {
    PaneEditor_->hide();
    SplitBar_->setHandleWidth(kSplitBarHeight);
    SplitBar_->setChildrenCollapsible(false);
    // Index 1 is the drawing: it takes the extra height when the window grows, while the pane
    // keeps its own.
    SplitBar_->setStretchFactor(1, 1);
    // TMainForm::Activate gives the focus to this splitter, which hands it on to the drawing.
    SplitBar_->setFocusProxy(DrawSurface_);
    setWidget(SplitBar_);
    resize(kWindowSize);

    TCustomDrawSurface& surface = *DrawSurface_;
    surface.setFrameShape(QFrame::NoFrame);
    surface.FileName = caption + '.' + surface.NoNameExtension;
    surface.SetOptions({.doShowModifiedDlg = true, .doSingleFence = true});
    surface.SetFenceInterval(kFenceInterval);
    surface.SetPageSize(kPageSize.width(), kPageSize.height());
    surface.OnMouseDown = [this](const MouseEvent& event) { DrawSurface1MouseDown(event); };
    surface.OnMouseMove = [this](const MouseEvent& event) { DrawSurface1MouseMove(event); };
    surface.OnMouseUp = [this](const MouseEvent& event) { DrawSurface1MouseUp(event); };
    surface.OnClick = [this] { DrawSurface1Click(); };
    // Only a flag is set here. DrawSurface1MouseUp does the editing, once the button is up again.
    surface.OnDblClick = [this] { DblClickPending_ = true; };
    surface.OnObjectsRead = [this](const Refs<TDrawObject>& read, bool replaced) { ObjectsRead(read, replaced); };
    surface.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&surface, &QWidget::customContextMenuRequested, this,
            [this](QPoint point) { ShowPopupMenu(DrawSurface_->viewport()->mapToGlobal(point)); });
    EnsureDocInfo(surface);
}

TDrawChild::~TDrawChild() {
    // The drawing goes while its host is still whole.
    delete DrawSurface_;
}

bool TDrawChild::PaneShown() const {
    // isHidden() reads the pane's own state. isVisible() would also be false while the window
    // around it is not on the screen.
    return !PaneEditor_->isHidden();
}

void TDrawChild::ToggleSequencePane() {
    // The pane changes its state first, because CurrentMapChanged fills it only while it is shown.
    // Positioning it at base 1 comes after that, when the text is there.
    PaneEditor_->setHidden(PaneShown());
    CurrentMapChanged();
    if (PaneShown()) {
        const int paneHeight = PaneEditor_->sizeHint().height();
        // The drawing gets what the pane and the handle leave: of a height of 600 with a pane of
        // 120 that is 475. The lower limit of 1 keeps the size positive in a very low window.
        SplitBar_->setSizes({paneHeight, std::max(SplitBar_->height() - kSplitBarHeight - paneHeight, 1)});
        // A pane shown again starts afresh, whatever was selected or scrolled to before it was hidden.
        PaneEditor_->ShowBase(1);
        PaneEditor_->setFocus();
    }
}

QPlainTextEdit* TDrawChild::OpenNoteEditor() const {
    for (QPlainTextEdit* editor : DrawSurface_->findChildren<QPlainTextEdit*>())
        if (!editor->isHidden())
            return editor;
    return nullptr;
}

void TDrawChild::CurrentMapChanged() {
    // A window without a map empties the pane, so that no sequence of an earlier map stays in it.
    if (PaneShown())
        PaneEditor_->FillSequencePane(WindowMap ? WindowMap->Sequence : std::string());
    MainForm().UpdateMenuItems();
}

void TDrawChild::FormActivate() {
    DrawSurface_->Activate();
    // The first map of the drawing becomes current each time the window is activated. A drawing
    // without maps clears the current map, so that commands do not act on a map of the window left
    // behind.
    const Refs<TMapBone> maps = DrawSurface_->Objects<TMapBone>();
    if (maps.empty())
        Context().CurrentMap = nullptr;
    else
        MakeCurrent(maps.front());
}

bool TDrawChild::FormCloseQuery() {
    if (DrawSurface_->Modified)
        MainForm().Activate(*this);
    return CloseQuery(*DrawSurface_, this);
}

void TDrawChild::ShowMaps() {
    constexpr int kMargin = 10;

    // The layout has to be up to date before the loop below reads the bounds of the objects.
    DrawSurface_->UpdateLayout();
    TRect area;
    for (const TDrawObject& object : DrawSurface_->Objects())
        if (MapIdOf(object))
            area = UnionRect(area, object.Bounds);
    if (!area.IsEmpty())
        DrawSurface_->ScrollIntoView(area.Grown(kMargin), Overflow::TopLeft);
}

void TDrawChild::ObjectsRead(const Refs<TDrawObject>& read, bool replaced) {
    const bool wantsPane = AdoptMapObjects(*DrawSurface_, read, replaced);
    // Only a replaced drawing touches the pane and the scroll position; objects added to an
    // existing drawing leave the view alone. The pane opens only if it is wanted and the map has a
    // sequence to show, and is closed otherwise.
    if (replaced) {
        EnsureDocInfo(*DrawSurface_);
        if (PaneShown() != (wantsPane && WindowMap && WindowMap->HasSequence()))
            ToggleSequencePane();
        ShowMaps();
    }
    CurrentMapChanged();
}

// Must run before anything else in a mouse handler uses the delta, and once per event, since it
// overwrites the point it compares with. A move from (10, 20) to (13, 18) gives (3, -2).
void TDrawChild::TrackMouseDelta(TPoint point) {
    Context().MouseDelta = point - LastMouse_;
    LastMouse_ = point;
}

void TDrawChild::DrawSurface1MouseMove(const MouseEvent& event) {
    TrackMouseDelta(event.Point);
    if (!WindowMap) {
        MainForm().ShowMousePosition("No map selected");
        return;
    }
    const int position = WindowMap->PositionAt(event.Point);
    MainForm().LastMousePosition = position;
    MainForm().ShowMousePosition(QString::fromStdString(WindowMap->MapName) + ':' + QString::number(position));
}

void TDrawChild::DrawSurface1MouseDown(const MouseEvent& event) {
    TrackMouseDelta(event.Point);
    // ActiveNote_ is a QPointer and turns null when the note is deleted, so the test also covers a
    // note that is gone.
    if (ActiveNote_ && !ActiveNote_->Bounds.Contains(event.Point))
        ActiveNote_->EndEditing();

    // The mode stays mmPlaceNote until the release, where DrawSurface1MouseUp sets it back to
    // normal.
    if (MainForm().Mode() == MouseMode::mmPlaceNote) {
        DrawSurface_->SelectPointerTool();
        ActiveNote_ = &AddMemo(*DrawSurface_, TRect::At(event.Point, kNoteSize.width(), kNoteSize.height()));
        DrawSurface_->SkipPress(); // The press lies on the new note's corner, where a drag would stretch it.
    }
}

void TDrawChild::DrawSurface1MouseUp(const MouseEvent& event) {
    // Reads and clears the flag in one step, so that one double click leads to one edit. The early
    // return leaves the mouse mode as it is.
    if (std::exchange(DblClickPending_, false)) {
        EditObjectUnderMouse();
        return;
    }
    // The mode is kept in a local because it is reset before it is acted on. That way it is back
    // to normal even if PlaceNewMap throws.
    const MouseMode mode = MainForm().Mode();
    MainForm().SetMouseMode(MouseMode::mmNormal);
    if (mode == MouseMode::mmPlaceNewMap) {
        DrawSurface_->SelectPointerTool();
        PlaceNewMap(*this, event.Point);
    }
}

void TDrawChild::DrawSurface1Click() {
    const SelectedFragment fragment = FragmentOfSelection(*DrawSurface_);
    if (fragment.Map) {
        MakeCurrent(*fragment.Map);
        if (fragment.Positions) {
            // A single selected site gives a range whose ends are equal. A selected map comes
            // without positions, so its former fragment selection stays.
            const FragmentRange range{fragment.Positions->Lowest.Position, fragment.Positions->Highest.Position};
            fragment.Map->FragmentSelection = range;
            if (PaneShown()) {
                PaneEditor_->ShowBase(range.From);
                PaneEditor_->SelectBases(range.From, range.To);
            }
        }
    }
    // With nothing selected the text is empty, which clears the panel.
    if (!fragment.MapItself)
        MainForm().ShowSelection(fragment.SelectionText());
    MainForm().UpdateMenuItems();
}

void TDrawChild::EditObjectUnderMouse() {
    for (TDrawObject& object : DrawSurface_->Selection()) {
        const auto* note = dynamic_cast<TMemoObject*>(&object);
        // A note of kind MapNotes carries the id of its map itself; any other object is asked
        // through MapIdOf. Objects that lead to no map are passed over.
        const std::optional<int> mapId = note && note->NoteKind == MemoKind::MapNotes ? note->MapId : MapIdOf(object);
        TMapBone* map = mapId ? FindMapById(*DrawSurface_, *mapId) : nullptr;
        if (!map)
            continue;

        MakeCurrent(*map);
        if (note) {
            MainForm().Item("MapNotes1").trigger();
        } else if (&object == map || dynamic_cast<TMapLabel*>(&object)) {
            MainForm().Item("MapOptions2").trigger();
        } else {
            ShowListOf(MainForm(), *map, object);
            DrawSurface_->Deselect([&](const TDrawObject& other) { return &other == &object; });
        }
        // The first object with a map ends the search. The steps above may change the selection
        // that the loop is running over, so it must not go on.
        return;
    }
}

void TDrawChild::ShowPopupMenu(QPoint screenPoint) {
    static constexpr std::pair<const char*, const char*> kItems[] = {
        {"Add Site...", "AddASite1"},
        {"Add Region...", "AddAGene1"},
        {"Insert Fragment...", "Insert1"},
        {"Delete Fragment...", "Delete2"},
    };
    auto* menu = Named<QMenu>("PopupMenu2", this);
    // popup() returns at once, so the menu has to free itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [caption, command] : kItems)
        menu->addAction(caption, &MainForm().Item(command), &QAction::trigger);
    menu->popup(screenPoint);
}

void TDrawChild::keyReleaseEvent(QKeyEvent* event) {
    const std::optional<TPoint> nudge = ArrowStep(event->key());
    // While a note is being typed, the arrows and Delete belong to its text and must not move or
    // delete drawing objects. The same branch passes on the keys that mean nothing here.
    if (OpenNoteEditor() || (!nudge && event->key() != Qt::Key_Delete))
        ChildWindow::keyReleaseEvent(event);
    else if (nudge)
        Guarded([&] { DrawSurface_->MoveSelection(*nudge); });
    else
        MainForm().Item("Delete1").trigger();
}

} // namespace korvitan
