/*
 * Fills a window with a map and free-standing objects, then sends them through the ways a drawing
 * can leave the surface: a saved document, the clipboard and both picture exports. Each test takes
 * a screenshot first and compares it with the picture afterwards. Storage and clipboard must match
 * it exactly, while the exports may differ a little.
 */
#include "drawing/objects/object_list.h"
#include "drawing/objects/picture_wrapper.h"
#include "drawing/surface/object_clipboard.h"
#include "drawing/tools/tool.h"
#include "mapmodel/objects/fat_arrow.h"
#include "mapmodel/objects/memo_object.h"
#include "mapmodel/objects/text_label.h"
#include "mapmodel/regions.h"
#include "mapmodel/shown_map_fixture.h"
#include "mapmodel/sites.h"
#include "platform/picture_fixture.h"

namespace korvitan {
namespace {

/// A map with all its parts beside one object of every other class that a map window holds.
class MapDrawingStorage : public ShownMapTest {
protected:
    MapDrawingStorage() {
        TMapBone& map = Window.NewMapOf(MapShape::Circular, "aaGAATTCaaGGATCCaaaaaaaaaaaaaaaaaaaa");
        AddRegion(map, "lacZ", {3, 20});
        AddSite(map, "mark", 30);
        RunSiteSearch(map);
        ShowEnzymeSites(map, true);

        TTextLabel& label = Surface.AddObject(CloneObject(*Shared.TextLabelTemplate));
        label.Bounds = TRect::At({380, 40}, 0, 0);
        label.SetCaption("Free label");

        TMemoObject& note = AddMemo(Surface, {380, 100, 540, 160});
        note.SetText("A note whose text is long enough to be wrapped.\nIts second line");
        note.Framed = 1;
        note.EndEditing();

        Draw(*Shared.ArrowTemplate, {380, 200}, {520, 230});
        // Set before the drag, because a fat arrow takes the window's thickness at the time it is
        // drawn.
        Window.DefaultRegionThickness = 16;
        Draw(*Shared.FatArrowTemplate, {380, 260}, {520, 290});

        auto& picture = Surface.AddObject(std::make_unique<TPictureWrapper>());
        picture.Picture.emplace(PictureKind::Bitmap, SmallBitmapFile());
        picture.Bounds = {380, 320, 420, 340};
        Surface.AddObject(std::make_unique<TDrawObject>()).Bounds = {440, 320, 480, 340};

        // Clears what the building left behind, so that no selection marks get into the
        // screenshots.
        Surface.DeselectAll();
        Surface.Modified = false;
    }

    // Draws by mouse, as a user would. The tool is local, so the pointer tool must be chosen again
    // before returning, or the surface would keep the address of a dead object.
    void Draw(TDrawObject& arrowTemplate, TPoint tail, TPoint tip) {
        TTool tool;
        tool.SetDrawObject(&arrowTemplate);
        Surface.SetCurrentTool(&tool);
        Mouse.Drag(tail, tip);
        Surface.SelectPointerTool();
    }

    void DeleteEverything() {
        Surface.DeleteObjects([](const TDrawObject&) { return true; });
    }
};

TEST_F(MapDrawingStorage, EveryObjectIsSavedAndOpened) {
    const QImage shown = Screenshot(Surface);
    const QByteArray document = SaveToStream(Surface);
    // Without this the document would be placed beside the objects already there instead of
    // replacing them.
    DeleteEverything();
    LoadFromStream(Surface, document);
    EXPECT_EQ(PixelsFarApart(Screenshot(Surface), shown), 0);
    EXPECT_EQ(SaveToStream(Surface), document);
}

TEST_F(MapDrawingStorage, EveryObjectIsCutAndPasted) {
    const QImage shown = Screenshot(Surface);
    const size_t count = Surface.ObjectList().size();
    // Pasted objects may land elsewhere. If the corner was {100, 70} and comes back at {110, 80},
    // the selection is moved by {-10, -10}, which relies on the paste leaving its objects
    // selected.
    const TPoint corner = Surface.ObjectsRect().TopLeft();
    Surface.SelectInRect({-1000, -1000, 1000, 1000});
    CutToClipboard(Surface);
    // If the cut had left the objects in place, the later picture could look right without any
    // paste.
    ASSERT_EQ(Surface.Objects<TMemoObject>().size(), 0U);
    PasteFromClipboard(Surface);
    Surface.MoveSelection(corner - Surface.ObjectsRect().TopLeft());
    Surface.DeselectAll();
    EXPECT_EQ(Surface.ObjectList().size(), count);
    EXPECT_EQ(PixelsFarApart(Screenshot(Surface), shown), 0);
}

TEST_F(MapDrawingStorage, EveryObjectLooksInBothExportsAsOnTheScreen) {
    const QImage shown = Screenshot(Surface);
    // Exports are drawn by other means than the screen, so fewer than 40 differing pixels are
    // tolerated.
    for (const PictureKind kind : {PictureKind::Bitmap, PictureKind::Metafile})
        EXPECT_LT(PixelsFarApart(shown, PictureAsShown(Surface, kind)), 40) << static_cast<int>(kind);
}

} // namespace
} // namespace korvitan
