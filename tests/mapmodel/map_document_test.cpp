/*
 * Saves a small circular map and loads it into an empty window or back into its own, then checks
 * that the loaded objects are linked to one another and not to the originals. A last test skips
 * the stream and hands AdoptMapObjects copies of the objects with one left out, to see that the
 * rest can still be laid out, painted and saved.
 */
#include "drawing/objects/object_list.h"
#include "mapmodel/map_document.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"

namespace korvitan {
namespace {

class MapDocument : public MapTest {
protected:
    MapDocument() {
        Map.SeqHeader = "lacZα";
        // Two regions share a name, so a label that sought its region by name alone could end up
        // at the wrong one after loading.
        AddRegion(Map, "twin", {1, 4});
        AddRegion(Map, "twin", {6, 9});
        AddSite(Map, "mark", 3);
        RunSiteSearch(Map);
    }

    // Initialised before the constructor's body runs, and after Window, which belongs to the base
    // class.
    TMapBone& Map = Window.NewMapOf(MapShape::Circular, "aaGAATTCaa");
};

TEST_F(MapDocument, OpenedDocumentIsLinkedSearchedAndSavesToTheSameBytes) {
    Window.NextMapId = 7;
    Window.Pane = true;
    const QByteArray saved = SaveToStream(Surface);

    BareMapWindow opened;
    LoadFromStream(opened.Surface, saved);

    ASSERT_TRUE(opened.WindowMap);
    const TMapBone& map = *opened.WindowMap;
    EXPECT_EQ(Shared.CurrentMap, &map);
    EXPECT_EQ(opened.NextMapId, 7);
    EXPECT_TRUE(opened.Pane);
    EXPECT_EQ(map.SeqHeader, "lacZα");
    EXPECT_EQ(map.Cuts.Entries, Map.Cuts.Entries);
    // These pointers must lead to the newly read objects, since the originals still exist in the
    // other window.
    EXPECT_EQ(map.NameLabel->LabelMap, &map);
    for (const TGeneSeg& region : map.Regions())
        EXPECT_EQ(region.NameLabel->Region, &region);
    EXPECT_EQ(SaveToStream(opened.Surface), saved);
    EXPECT_FALSE(opened.Surface.Modified);
}

TEST_F(MapDocument, PlacedDocumentStaysApartFromTheMapsOfTheWindow) {
    const size_t parts = Map.Parts().size();

    // The surface still holds the first map, so the document is placed beside it and the new map
    // has to take an id of its own.
    LoadFromStream(Surface, SaveToStream(Surface));

    const TMapBone& placed = *Window.WindowMap;
    EXPECT_EQ(placed.MapId, 2);
    EXPECT_EQ(placed.Parts().size(), parts);
    EXPECT_EQ(Map.Parts().size(), parts);
    EXPECT_EQ(placed.SizeLabel->LabelMap, &placed);
    EXPECT_EQ(Map.SizeLabel->LabelMap, &Map);
    EXPECT_EQ(Surface.Objects<TDocInfo>().size(), 1U);
}

TEST_F(MapDocument, AnyOneObjectMayBeMissing) {
    for (size_t missing = 0; missing < Surface.ObjectList().size(); ++missing) {
        // Erasing takes the object off this list of references only. The surface keeps it for the
        // next round.
        Refs<TDrawObject> objects = Surface.Objects();
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(missing));
        BareMapWindow opened;
        for (auto& copy : CopyObjectList(objects))
            opened.Surface.AddObject(std::move(copy));

        AdoptMapObjects(opened.Surface, opened.Surface.Objects(), true);
        for (TMapBone& map : opened.Surface.Objects<TMapBone>())
            map.NeedsRelayout = true;
        // Selecting, moving and grabbing the widget's picture drive the code that might follow a
        // link to the missing object.
        opened.Surface.SelectInRect({-1000, -1000, 1000, 1000});
        opened.Surface.MoveSelection({1, 1});
        opened.Surface.grab();

        EXPECT_EQ(opened.NextMapId, 1);
        // One document info is expected in every round, even if that was the object left out.
        EXPECT_EQ(opened.Surface.Objects<TDocInfo>().size(), 1U);
        EXPECT_THAT(opened.Surface.Selection<TDocInfo>(), testing::IsEmpty());
        EXPECT_NO_THROW(SaveToStream(opened.Surface));
    }
}

} // namespace
} // namespace korvitan
