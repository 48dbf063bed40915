/*
 * Drives a text note through real key and mouse events and checks its text, its box, its painted
 * and printed look and its stored bytes. A note is edited in a QPlainTextEdit that is a child of
 * the surface, and ending the edit leaves the surface to draw the text itself. The tests therefore
 * follow two things together: the note's own state, and whether an editor exists or has the focus.
 */
#include "drawing/surface/object_clipboard.h"
#include "drawing/surface/picture_export.h"
#include "drawing/surface/printout.h"
#include "mapmodel/objects/memo_object.h"
#include "mapmodel/shown_map_fixture.h"
#include "mapmodel/stored_tail.h"
#include "support/measuring_printer.h"

#include <QPlainTextEdit>

namespace korvitan {
namespace {

constexpr TRect kBox{100, 100, 260, 160};

class MemoObject : public ShownMapTest {
protected:
    qsizetype EditorCount() const { return Surface.findChildren<QPlainTextEdit*>().size(); }
    // Gives null when the focus is on something other than an editor, so it also serves as the
    // test for whether a note is being edited.
    QPlainTextEdit* FocusedEditor() const { return dynamic_cast<QPlainTextEdit*>(Window.focusWidget()); }
};

TEST_F(MemoObject, NewNoteTakesTheKeysUntilEscape) {
    TMemoObject& note = AddMemo(Surface, kBox);
    // Cleared after the note is added, so only the typing can set it again.
    Surface.Modified = false;
    ASSERT_TRUE(FocusedEditor());

    QTest::keyClicks(FocusedEditor(), "ab");
    // Left puts the cursor between a and b, Delete takes the b, and Return adds the line end.
    // Escape adds nothing to the text and hands the focus back to the surface.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(FocusedEditor(), key);

    EXPECT_EQ(note.Text(), "a\n");
    EXPECT_TRUE(note.TextModified() && Surface.Modified);
    EXPECT_EQ(Window.focusWidget(), &Surface);
}

TEST_F(MemoObject, DragsMoveAndStretchItAndOnlyASecondClickEditsIt) {
    TMemoObject& note = AddMemo(Surface, kBox);
    note.SetText("text");
    note.EndEditing();
    // Text set by code does not count as an edit by the user.
    EXPECT_FALSE(note.TextModified());
    EXPECT_EQ(Surface.viewport()->childAt(Surface.ToViewport({150, 120})), nullptr);

    // The first click only selects. The first drag moves the box by (10, 20) to (110, 120, 270,
    // 180), and the second starts at its new bottom right corner, so it stretches the box instead
    // of moving it.
    Mouse.Click({150, 120});
    Mouse.Drag({150, 120}, {160, 140});
    Mouse.Drag({270, 180}, {300, 200});
    EXPECT_EQ(note.Bounds, (TRect{110, 120, 300, 200}));
    EXPECT_FALSE(FocusedEditor());

    Mouse.Click({150, 140});
    ASSERT_TRUE(FocusedEditor());
    // The editor sits three pixels inside the box, whose corner is now (110, 120).
    EXPECT_EQ(FocusedEditor()->pos(), Surface.ToViewport({113, 123}));
    QTest::keyClicks(FocusedEditor(), "s");
    EXPECT_EQ(note.Text(), "texts");

    Mouse.Click({400, 400});
    EXPECT_FALSE(FocusedEditor());
    EXPECT_TRUE(note.TextModified()) << "deselecting it forgot the edit, so that Delete would take it";
}

TEST_F(MemoObject, BoxOfAMapsNotesIsLinkedAndNeverEdited) {
    TMapBone& map = Window.NewMap(MapShape::Linear, 100);
    const TMemoObject& box = AddMemo(Surface, kBox, &map);
    Mouse.DoubleClick({150, 120});

    EXPECT_FALSE(FocusedEditor());
    EXPECT_EQ(std::tuple(map.NotesBox.data(), box.OwnerMap.data(), box.MapId), std::tuple(&box, &map, map.MapId));
}

TEST_F(MemoObject, DrawnTextStandsWhereTheEditorShowsIt) {
    TMemoObject& note = AddMemo(Surface, kBox);
    note.SetText(
        "A note long enough to be wrapped at a word.\n\nA\ttab\nAndAWordThatIsMuchTooLongForOneLineOfIt\nhidden");
    // A visible caret would be in the first screenshot but not in the second, and the two must
    // match pixel for pixel.
    FocusedEditor()->setCursorWidth(0);
    const QImage edited = Screenshot(Surface);
    note.EndEditing();
    EXPECT_EQ(Screenshot(Surface), edited);

    const QByteArray withText = CreatePicture(Surface, PictureKind::Metafile).FileBytes();
    note.SetText("");
    EXPECT_NE(CreatePicture(Surface, PictureKind::Metafile).FileBytes(), withText);
}

TEST_F(MemoObject, TextIsPrintedWhereItStands) {
    TMemoObject& note = AddMemo(Surface, kBox);
    const auto printed = [this] {
        MeasuringPrinter printer(600);
        Print(Surface, printer);
        return printer.Filled();
    };
    // An empty note prints nothing, so whatever is measured afterwards comes from the text.
    EXPECT_EQ(printed(), TRect());

    note.SetText("printed");
    const TRect text = printed();
    EXPECT_FALSE(text.IsEmpty());
    // The union equals the box only if the printed text lies wholly inside it.
    EXPECT_EQ(UnionRect(text, kBox), kBox);
}

TEST_F(MemoObject, EditorIsOnTheSurfaceExactlyWhileTheNoteIs) {
    TMemoObject& note = AddMemo(Surface, kBox);
    QTest::keyClicks(FocusedEditor(), "kept");
    Surface.Select(note);

    CutToClipboard(Surface);
    EXPECT_EQ(EditorCount(), 0);
    // Undoing the cut brings back the editor with its text, while the clipboard keeps its copy for
    // the paste below. The pasted note gets an editor on its own surface, so the count here stays
    // at one.
    Surface.UndoRedo(UndoDirection::Undo);
    EXPECT_EQ(Surface.findChild<QPlainTextEdit*>()->toPlainText(), "kept");

    BareMapWindow other;
    PasteFromClipboard(other.Surface);
    EXPECT_EQ(other.Surface.findChild<QPlainTextEdit*>()->toPlainText(), "kept");
    EXPECT_EQ(EditorCount(), 1);
}

TEST_F(MemoObject, StoredTailHoldsFontAndTextWithBothLineEndCharacters) {
    TMemoObject& note = AddMemo(Surface, kBox);
    note.Framed = 1;
    // The line end is one character in the note but two in the stored form, so these three
    // characters take four bytes; reading turns the pair back into one.
    note.SetText("é\nb");
    const QByteArray stored =
        Hex("0000 0000 0100 0000") + Field("Times New Roman", 31) + Hex("00000000 0800 00  04000000 e90d0a62");
    EXPECT_EQ(TailBehind<TDrawObject>(note), stored);

    TMemoObject read;
    ReadTailBehind<TDrawObject>(read, stored);
    EXPECT_EQ(std::tuple(read.Text(), read.Font(), read.Framed), std::tuple(note.Text(), note.Font(), 1));
}

} // namespace
} // namespace korvitan
