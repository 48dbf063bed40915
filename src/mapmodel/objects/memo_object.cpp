/*
 * Holds a note's text twice, in Text_ and in the editor that exists while the note is on a
 * surface, and keeps the two in step: SetText fills the editor, and the textChanged handler takes
 * typed text back. MouseDownQuery and MouseUp together recognise a click on a note that was
 * already selected, which leads to BeginEditing. Deselection, a change of surface and the editor's
 * OnLeave lead to EndEditing. Draw paints Text_ itself, so the note shows while the editor is
 * hidden.
 */
#include "mapmodel/objects/memo_object.h"

#include "drawing/objects/object_list.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_context.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/note_text_edit.h"
#include "platform/archive.h"
#include "platform/canvas.h"

#include <utility>

namespace korvitan {
namespace {

constexpr int kFrameMargin = 3;

// The pair "\r\n" goes first, or it would turn into two line ends: "a\r\nb\rc" becomes "a\nb\nc",
// and then each "\n" becomes `lineEnd`.
std::string WithLineEnds(const std::string& text, const QString& lineEnd) {
    return QString::fromStdString(text).replace("\r\n", "\n").replace('\r', '\n').replace('\n', lineEnd).toStdString();
}

} // namespace

TMemoObject::TMemoObject() = default;

TMemoObject::~TMemoObject() {
    // The callback holds `this`; called during the deletion, it would run EndEditing on a
    // half-destroyed note.
    if (NoteEditor_)
        NoteEditor_->OnLeave = nullptr;
    delete NoteEditor_;
}

void TMemoObject::Transfer(Archive& tail) {
    // Stored text ends its lines in "\r\n", while Text_ has "\n". When reading, LongText replaces
    // this value and SetText converts it back.
    std::string stored = WithLineEnds(Text_, "\r\n");
    TDrawObject::Transfer(tail);
    tail.Int16(Reserved_, MapId, Framed, NoteKind);
    tail.Font(Font_);
    tail.LongText(stored);
    if (tail.IsReading())
        SetText(stored);
}

void TMemoObject::Layout() {
    if (!NoteEditor_)
        return;
    const TRect area = TextArea();
    const bool filled = Framed > 0 && DrawBrush.Style == TBrushStyle::bsSolid;
    NoteEditor_->SetLook(Font_, filled ? DrawBrush.Color : Surface()->Color);
    NoteEditor_->setGeometry({Surface()->ToViewport(area.TopLeft()), QSize(area.Width(), area.Height())});
}

TRect TMemoObject::GetInvalidRect() const {
    return UnionRect(TDrawObject::GetInvalidRect(), FrameRect().Grown(DrawPen.Width));
}

TRect TMemoObject::FrameRect() const {
    return Bounds.Grown(kFrameMargin);
}

bool TMemoObject::MouseDownQuery(int& handle, TPoint point) {
    // Remembers the point only if the note was selected before this press, and tests `handle`
    // before the base call can change it.
    PressOnSelected_ = Selected() && handle == kBodyHandle ? std::optional(point) : std::nullopt;
    return TDrawObject::MouseDownQuery(handle, point);
}

void TMemoObject::MouseUp(const MouseEvent& event) {
    TDrawObject::MouseUp(event);
    // The press is used up here, whatever the outcome. A release even one pixel away from it is no
    // click.
    const bool clicked = std::exchange(PressOnSelected_, std::nullopt) == event.Point;
    if (!clicked || !Selected() || !NoteEditor_)
        return;
    BeginEditing();
    const TPoint inEditor = event.Point - TextArea().TopLeft();
    NoteEditor_->setTextCursor(NoteEditor_->cursorForPosition({inEditor.X, inEditor.Y}));
}

void TMemoObject::SetText(const std::string& text) {
    Text_ = WithLineEnds(text, "\n");
    if (NoteEditor_) {
        // The editor may give text back changed, such as a non-breaking space as a plain one,
        // which would then count as typed.
        const QSignalBlocker notTyped(NoteEditor_);
        NoteEditor_->setPlainText(QString::fromStdString(Text_));
    }
    Invalidate();
}

void TMemoObject::SetFont(const TFont& font) {
    Font_ = font;
    Invalidate();
}

void TMemoObject::BeginEditing() {
    if (!NoteEditor_ || NoteKind == MemoKind::MapNotes)
        return;
    Layout();
    NoteEditor_->show();
    NoteEditor_->setFocus();
}

void TMemoObject::EndEditing() {
    if (!NoteEditor_)
        return;
    // Hiding a focused widget would let Qt pass the focus to the next one in line. Moving it first
    // makes focusOutEvent call EndEditing again, but hasFocus is false by then, so the inner call
    // just hides the editor.
    if (NoteEditor_->hasFocus())
        NoteEditor_->parentWidget()->setFocus();
    NoteEditor_->hide();
}

void TMemoObject::Draw(Canvas& canvas) const {
    if (Framed > 0)
        canvas.Rectangle(FrameRect());
    canvas.Font = Font_;
    // DrawWrappedText may let its last line overhang the area.
    canvas.SetClip(TextArea());
    DrawWrappedText(canvas, TextArea(), Text_);
    canvas.SetClip(std::nullopt);
}

void TMemoObject::SelectedChanged() {
    if (!Selected())
        EndEditing();
}

void TMemoObject::SurfaceChanged() {
    EndEditing();
    delete NoteEditor_;
    if (!Surface())
        return;

    NoteEditor_ = new NoteTextEdit(Surface()->viewport());
    NoteEditor_->hide();
    NoteEditor_->setPlainText(QString::fromStdString(Text_));
    NoteEditor_->OnLeave = [this] { EndEditing(); };
    connect(NoteEditor_, &QPlainTextEdit::textChanged, this, [this] {
        std::string typed = NoteEditor_->toPlainText().toStdString();
        // Qt also emits textChanged when only the formatting changes, which must not mark the note
        // as typed into.
        if (typed == Text_)
            return;
        Text_ = std::move(typed);
        TextModified_ = true;
        Surface()->Modified = true;
    });
}

TMemoObject& AddMemo(TCustomDrawSurface& surface, const TRect& bounds, TMapBone* notesOf) {
    TMemoObject& memo = surface.AddObject(CloneObject(*Context().MemoTemplate));
    memo.Bounds = bounds;
    memo.SetFont(SizeAsPixels(surface.Font));
    if (notesOf) {
        memo.NoteKind = MemoKind::MapNotes;
        memo.MapId = notesOf->MapId;
        memo.OwnerMap = notesOf;
        notesOf->NotesBox = &memo;
    }
    // Does nothing for a map's notes, as NoteKind is already set.
    memo.BeginEditing();
    surface.Modified = true;
    return memo;
}

} // namespace korvitan
