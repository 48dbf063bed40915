#pragma once

#include "drawing/objects/draw_object.h"
#include "platform/font.h"

namespace korvitan {

class NoteTextEdit;
class TMapBone;

enum class MemoKind : int16_t { FreeNote = 0, MapNotes = 1 };

/// A box of text on the drawing: a free note that the user types into, or the read-only box of a map's notes. It has an
/// editor exactly while it is on a surface. The editor shows only while the user types, which a click on a selected
/// free note begins; it then has the keyboard focus, as a QPlainTextEdit.
class TMemoObject : public TDrawObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TMemoObject";

    int MapId = 0;  ///< Of the map whose notes it shows, else 0.
    int Framed = 0; ///< Above 0, the box has a frame.
    MemoKind NoteKind = MemoKind::FreeNote;
    QPointer<TMapBone> OwnerMap;

    TMemoObject();
    ~TMemoObject() override;

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;
    void Layout() override;
    TRect GetInvalidRect() const override;
    bool MouseDownQuery(int& handle, TPoint point) override;
    void MouseUp(const MouseEvent& event) override;

    /// Lines end in "\n".
    const std::string& Text() const { return Text_; }
    void SetText(const std::string& text);

    /// Its size is in points.
    const TFont& Font() const { return Font_; }
    void SetFont(const TFont& font);

    /// Whether the user has typed into the note since it was made or read; such a note survives Delete.
    bool TextModified() const { return TextModified_; }

    /// Gives the keyboard to the editor of a free note that is on a surface.
    void BeginEditing();

    /// Gives the keyboard back to the surface. Deselecting the note, Escape and a loss of the focus do so too.
    void EndEditing();

protected:
    void Draw(Canvas& canvas) const override;
    void SelectedChanged() override;
    void SurfaceChanged() override;

private:
    /// Between the handles, so that the editor covers none of them.
    TRect TextArea() const { return Bounds.Grown(-HalfHandle); }
    TRect FrameRect() const;

    int Reserved_ = 0;
    std::string Text_;
    TFont Font_;
    bool TextModified_ = false;
    std::optional<TPoint> PressOnSelected_;
    QPointer<NoteTextEdit> NoteEditor_;
};

/// Adds a note box: the box of the map's notes when a map is given, else a free note, which takes the keyboard. Marks
/// the surface modified.
TMemoObject& AddMemo(TCustomDrawSurface& surface, const TRect& bounds, TMapBone* notesOf = nullptr);

} // namespace korvitan
