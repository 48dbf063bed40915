#pragma once

#include "drawing/objects/draw_object.h"
#include "platform/font.h"

namespace korvitan {

class TMapBone;

enum class MemoKind : int16_t { FreeNote = 0, MapNotes = 1 };

/// A box of text on the drawing: a free note that the user types into, or the read-only box of a map's notes. It has an
/// editor exactly while it is on a surface.
class TMemoObject : public TDrawObject {
public:
    static constexpr std::string_view kClassName = "TMemoObject";

    int MapId = 0;  ///< Of the map whose notes it shows, else 0.
    int Framed = 0; ///< Above 0, the box has a frame.
    MemoKind NoteKind = MemoKind::FreeNote;
    QPointer<TMapBone> OwnerMap;

    ~TMemoObject() override;

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;
    void Layout() override;
    TRect GetInvalidRect() const override;

    /// Lines end in "\n".
    std::string Text() const;
    void SetText(const std::string& text);

    /// Its size is in points.
    const TFont& Font() const;
    void SetFont(const TFont& font);

    /// Whether the user has typed into the note since it was last deselected.
    bool TextModified() const;

    /// Takes the keyboard away from the editor, until the note is selected again.
    void EndEditing();

protected:
    void Draw(Canvas& canvas) const override;
    void SelectedChanged() override;
    void SurfaceChanged() override;
};

/// Adds a note box: the box of the map's notes when a map is given, else a free note, which takes the keyboard. Marks
/// the surface modified.
TMemoObject& AddMemo(TCustomDrawSurface& surface, const TRect& bounds, TMapBone* notesOf = nullptr);

} // namespace korvitan
