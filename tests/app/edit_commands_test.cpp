/*
 * Runs the main window's editing commands (cut, copy, two kinds of paste, delete, select and
 * nudging by arrow key) and checks what they leave on the drawing surface. A test makes a map,
 * adds features, selects some of them with Select, and then triggers menu items through Run or
 * keys through Press. Copied objects pass from one command to the next, even into another window,
 * so the order of calls within a test matters. Prompts take their answers from User.Lines, and
 * messages to the user collect in User.Messages.
 */
#include "app/editing_fixture.h"
#include "drawing/objects/ellipse.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/objects/arrow.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/map_label.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kCounterClockwise = RegionDirection::CounterClockwise;

class EditCommands : public EditingTest {
protected:
    // The answer has to be queued before the command runs, because the command asks for the
    // residue while it is running.
    void PasteAt(const QString& residue) {
        User.Lines.emplace_back(residue);
        Run("PasteAt1");
    }

    /// Paste, after the enabling pass that any click on the map runs.
    void Paste() {
        Form->UpdateMenuItems();
        Run("Paste2");
    }

    // Sends the drawing through a file, so that links between objects are checked as they were
    // stored. One test calls this twice, hence the removal of the earlier file. Callers fetch
    // their objects afresh afterwards and keep only copied values, such as bounds, from before.
    void Reopen() {
        QFile::remove("edited.kvx");
        RunWithFile("FileSaveAsItem", "edited.kvx");
        Run("FileCloseItem");
        RunWithFile("FileOpenItem", "edited.kvx");
    }

    // The key goes straight to the drawing surface, whichever widget has the focus.
    void Press(Qt::Key key) {
        QTest::keyClick(&Surface(), key);
        Settle();
    }

    // Passing the map ties the memo to it as its NotesBox; a memo added without a map is a free
    // note.
    TMemoObject& ShowNotes() {
        Map().ShowNotes = true;
        return AddMemo(Surface(), {400, 400, 560, 460}, &Map());
    }

    /// The current map's features, as "400" and "100>900" or, counter-clockwise, "900<100".
    static std::vector<std::string> Features() {
        // Sites come before regions whatever their positions, so expected lists must be written in
        // that order. Names are left out.
        std::vector<std::string> features;
        for (const TMapSite& site : Map().Sites())
            features.push_back(std::to_string(site.Position));
        for (const TGeneSeg& region : Map().Regions())
            features.push_back(std::to_string(region.StartPos) + (region.Direction == kCounterClockwise ? '<' : '>') +
                               std::to_string(region.EndPos));
        return features;
    }
};

// Each pass works on a newly opened example, so the second command does not meet what the first
// one left.
TEST_F(EditCommands, SelectAllThenCutOrDeleteLeavesTheMapItsTitlesAndTheDocumentRecord) {
    for (const char* command : {"Cut2", "Delete1"}) {
        SCOPED_TRACE(command);
        OpenExample();
        Draw<TEllipse>("Tool1", {10, 10}, {40, 40});
        ShowNotes();
        Run("SelectAll1");
        Run(command);
        // The four are the document record, the two map labels and the map itself.
        EXPECT_THAT(Surface().Objects(), SizeIs(4));
        EXPECT_EQ(Count<TDocInfo>(), 1);
        EXPECT_EQ(Count<TMapLabel>(), 2);
        EXPECT_FALSE(Map().NotesBox);
        // Removing the note must also clear the flag, or the map would claim to show notes it no
        // longer has.
        EXPECT_FALSE(Map().ShowNotes);
    }
    // Cut2 in the first pass filled the clipboard; the paste goes into the document that Delete1
    // emptied in the second.
    Paste();
    EXPECT_EQ(Count<TDocInfo>(), 1);
    EXPECT_EQ(Count<TMapBone>(), 1);
    EXPECT_THAT(Surface().Selection(), SizeIs(2)) << "the ellipse and the note";
}

// Tries both directions: first the region is selected and its label has to follow, then only the
// label is selected and the region has to follow. The second also goes through the Delete key
// instead of the menu.
TEST_F(EditCommands, ARegionAndItsLabelGoTogether) {
    NewMap();
    Select({AddRegion(Map(), "cut", {100, 900})});
    Run("Cut2");
    Select({*AddRegion(Map(), "deleted", {100, 900}).NameLabel});
    Press(Qt::Key_Delete);
    EXPECT_EQ(Count<TGeneSeg>(), 0);
    EXPECT_EQ(Count<TGeneLabel>(), 0);
}

TEST_F(EditCommands, CuttingPastingAndDeletingMarkTheDrawingModified) {
    NewMap();
    Select({Draw<TEllipse>("Tool1", {10, 10}, {40, 40})});
    // The order matters: cut removes the ellipse and fills the clipboard, paste brings it back and
    // leaves it selected, and delete then removes that selected copy.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"cut", [this] { Run("Cut2"); }},
        {"paste", [this] { Paste(); }},
        {"delete", [this] { Run("Delete1"); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // The preceding step has set the flag, so it is cleared to show that this command sets it
        // by itself.
        Surface().Modified = false;
        const size_t objects = Surface().Objects().size();
        command();
        // Guards against a command that marks the drawing modified without doing anything.
        EXPECT_NE(Surface().Objects().size(), objects);
        EXPECT_TRUE(Surface().Modified);
    }
}

// The features named "other" are decoys on the first map. Adding the second map makes that one
// current, and only its objects may be selected.
TEST_F(EditCommands, SelectSpecialTakesOneKindOfTheCurrentMapOnly) {
    NewMap();
    AddSite(Map(), "other", 1);
    AddRegion(Map(), "other", {1, 2});
    TMapBone& map = NewMapBone(Surface(), "second");
    TMapSite& site = AddSite(map, "S", 1);
    TGeneSeg& region = AddRegion(map, "R", {1, 2});

    const std::pair<const char*, std::vector<TDrawObject*>> cases[] = {
        {"SelectAllSites1", {&site}},
        {"SelectAllGeneSegments1", {&region}},
        {"SelectAllGeneNames1", {region.NameLabel}},
        {"SelectAll2", {&map, map.NameLabel, map.SizeLabel, &site, &region, region.NameLabel}},
        {"SelectSingleSites1", {}},
    };
    for (const auto& [item, selected] : cases) {
        Select({});
        // The second run shows that repeating the command neither toggles the selection off nor
        // lists an object twice.
        Run(item);
        Run(item);
        // Compares pointers in order, so both the identity of the objects and their sequence
        // count.
        EXPECT_EQ(Surface().SelectionList(), selected) << item;
    }
}

TEST_F(EditCommands, CopyOffersThePasteThatSuitsWhatWasCopied) {
    NewMap();
    EXPECT_FALSE(Enabled("PasteAt1"));
    Select({AddSite(Map(), "S", 400)});
    Run("Copy2");
    EXPECT_TRUE(Enabled("PasteAt1"));
    EXPECT_FALSE(Enabled("Paste2"));

    Select({Draw<TEllipse>("Tool1", {10, 10}, {40, 40})});
    Run("Copy2");
    EXPECT_FALSE(Enabled("PasteAt1"));
    Run("Paste2");
    // The ellipse was drawn from 10, 10, and a paste moves the copy by 10 pixels each way.
    EXPECT_EQ(Surface().Selection().at(0).get().Bounds.TopLeft(), (TPoint{20, 20}));
}

// The source map is a circle of 10000 bp, so a region from 9500 to 200 is 700 long. Pasted on a
// circle of 3000, a position past the end wraps: with 400 put at 2900, 900 becomes 3400 and so
// 400.
TEST_F(EditCommands, PastedFeaturesKeepTheirDistancesAndStayOnTheMap) {
    using enum MapShape;
    // A line has no wrapping, and its limit is exact: from 400 to 900 is 500, so residue 2500 ends
    // at 3000 and fits, while 2501 would end at 3001 and is refused. A region of 4000 cannot fit a
    // circle of 3000 at any residue. Across the origin, 9500, 9900 and 200 lie 0, 400 and 700
    // along, which gives 300, 700 and 1000 on the circle and 1, 401 and 701 on the line.
    const struct {
        const char* Name;
        int Site;
        RegionSpan Region;
        MapShape Onto;
        const char* Residue;
        std::vector<std::string> Expected; ///< On a map of 3000 bp; none when the paste is refused.
    } cases[] = {
        {"shifted", 400, {700, 900}, Circular, "1000", {"1000", "1300>1500"}},
        {"wrapped", 400, {450, 900}, Circular, "2900", {"2900", "2950>400"}},
        {"wrapped backwards", 950, {900, 400, kCounterClockwise}, Circular, "2900", {"450", "400<2900"}},
        {"up to the end", 400, {900, 700, kCounterClockwise}, Linear, "2500", {"2500", "3000<2800"}},
        {"beyond the end", 400, {700, 900}, Linear, "2501", {}},
        {"longer than the circle", 400, {1000, 5000}, Circular, "1", {}},
        {"from across the origin", 9900, {9500, 200}, Circular, "1000", {"700", "300>1000"}},
        {"from across the origin to a line", 9900, {200, 9500, kCounterClockwise}, Linear, "1", {"401", "701<1"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        NewMap();
        Select({AddSite(Map(), "S", test.Site), AddRegion(Map(), "R", test.Region)});
        Run("Copy2");
        NewMap(test.Onto, 3000);
        User.Messages.clear();
        PasteAt(test.Residue);
        EXPECT_EQ(Features(), test.Expected);
        // Only the region was selected for copying, yet each pasted region must have a label.
        EXPECT_EQ(Count<TGeneLabel>(), Count<TGeneSeg>());
        // A refusal pastes nothing at all and is reported once.
        EXPECT_THAT(User.Messages, SizeIs(test.Expected.empty() ? 1 : 0));
    }
}

// Cancelling and numbers off the map are turned down without a message; only text that is no
// number brings one. The single site at the end is the original.
TEST_F(EditCommands, ABadResiduePastesNothing) {
    NewMap();
    Select({AddSite(Map(), "S", 400)});
    Run("Copy2");
    User.Lines = {ScriptedPrompts::kCancel};
    Run("PasteAt1");
    PasteAt("-1");
    PasteAt("10001");
    EXPECT_THAT(User.Messages, IsEmpty());
    PasteAt("ten");
    EXPECT_THAT(User.Messages, SizeIs(1));
    EXPECT_THAT(Features(), ElementsAre("400"));
}

// At the old position the enzyme cuts, so the pasted site counts as found by the search. One
// residue further it does not, and the site becomes one entered by hand.
TEST_F(EditCommands, APastedEnzymeSiteIsOneOnlyWhereTheEnzymeCuts) {
    OpenExample();
    TMapSite& site = Map().Sites().at(0);
    // Copied before the cut, which removes the site that the reference names.
    const int cut = site.Position;
    Select({site});
    Run("Cut2");

    PasteAt(QString::number(cut));
    EXPECT_EQ(Context().LastSite->Origin, SiteOrigin::SiteSearch);
    PasteAt(QString::number(cut + 1));
    // Redrawing renews the searched sites. The entered one must survive it, once, and LastSite
    // must still be set.
    ShowEnzymeSites(Map(), true);
    ASSERT_TRUE(Context().LastSite);
    EXPECT_EQ(std::ranges::count_if(Map().Sites(),
                                    [&](const TMapSite& other) {
                                        return other.Position == cut + 1 && other.Origin == SiteOrigin::Entered;
                                    }),
              1);
}

TEST_F(EditCommands, PastedCopiesDoNotTakeTheLinksOfTheirOriginals) {
    NewMap();
    TGeneSeg& original = AddRegion(Map(), "R", {100, 900});
    const TRect labelBounds = original.NameLabel->Bounds;
    const TRect notesBounds = ShowNotes().Bounds;
    // The three passes copy a region with its label and the notes, the region alone, and the label
    // alone. Two of them add a region, which makes three with the original.
    for (const Refs<TDrawObject>& copied :
         {Refs<TDrawObject>{original, *original.NameLabel, *Map().NotesBox}, {original}, {*original.NameLabel}}) {
        Select(copied);
        Run("Copy2");
        Paste();
    }
    Reopen();

    const Refs<TGeneSeg> regions = Map().Regions();
    ASSERT_THAT(regions, SizeIs(3));
    EXPECT_EQ(regions[0].get().NameLabel->Bounds, labelBounds);
    // The label copied along with its region belongs to the copy, 10 pixels away from the
    // original's.
    EXPECT_EQ(regions[1].get().NameLabel->Bounds, labelBounds.Moved({10, 10}));
    // This region was copied without its label, and must not claim the original's.
    EXPECT_FALSE(regions[2].get().NameLabel);
    EXPECT_EQ(Map().NotesBox->Bounds, notesBounds);
    // A pasted notes box turns into a free note, as the map keeps the one it has.
    EXPECT_EQ(Surface().Objects<TMemoObject>().at(1).get().NoteKind, MemoKind::FreeNote);
    EXPECT_THAT(User.Messages, IsEmpty());
}

// Unlike a paste at a residue, this one keeps the positions. On 3000 bp the site at 9000 and the
// region ending there are left out, while the others join the map.
TEST_F(EditCommands, FeaturesPastedInAnotherWindowJoinItsMapOnlyWhereTheyFit) {
    NewMap();
    NewMapBone(Surface(), "second");
    AddSite(Map(), "near", 1500);
    AddSite(Map(), "far", 9000);
    AddRegion(Map(), "near", {100, 900});
    AddRegion(Map(), "far", {100, 9000});
    Run("SelectAll2");
    Run("Copy2");

    NewMap(MapShape::Linear, 3000);
    Paste();
    EXPECT_THAT(Surface().Selection(), IsEmpty());
    Reopen();
    EXPECT_THAT(Features(), ElementsAre("1500", "100>900"));
    // Residue 1500 is half of 3000, so the tick stands at the middle of the line.
    EXPECT_EQ(Map().Sites().at(0).get().TickStart.X, Map().Bounds.Center().X);
    EXPECT_TRUE(Map().Regions().at(0).get().NameLabel);

    // With no map to measure against, both sites come over. They stay without one: maps added
    // later must not adopt them.
    Form->CreateMapWindow("no map");
    Paste();
    Reopen();
    EXPECT_EQ(Count<TMapSite>(), 2);
    NewMapBone(Surface(), "first");
    NewMapBone(Surface(), "second");
    EXPECT_THAT(Features(), IsEmpty());
    EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(EditCommands, WhileANoteIsTypedTheyActOnItsTextAndAfterwardsDeleteSparesIt) {
    NewMap();
    // Without an active window there may be no focus widget to type into.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    TMemoObject& note = AddMemo(Surface(), {400, 400, 560, 460});
    Select({note, AddSite(Map(), "S", 400)});
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    // Cut takes "ab" into the clipboard, two pastes make "abab", and Delete1 then finds no
    // selected text. The selected site must survive all of this.
    for (const char* item : {"SelectAll1", "Cut2", "Paste2", "Paste2", "Delete1"})
        Run(item);
    EXPECT_EQ(note.Text(), "abab");
    EXPECT_EQ(Count<TMapSite>(), 1);

    // Once typing has ended, Delete1 acts on the selected objects again, but passes over the note
    // that was typed in.
    note.EndEditing();
    Run("Delete1");
    EXPECT_EQ(Count<TMapSite>(), 0);
    EXPECT_TRUE(note.Selected());

    // This note never received any text from the keyboard, so it is deleted while the edited one
    // beside it stays.
    TMemoObject& untouched = AddMemo(Surface(), {100, 400, 260, 460});
    untouched.EndEditing();
    Select({note, untouched});
    Run("Delete1");
    const Refs<TMemoObject> notes = Surface().Objects<TMemoObject>();
    ASSERT_THAT(notes, SizeIs(1)) << "selecting it again forgot the edit";
    ASSERT_EQ(&notes.front().get(), &note);
    EXPECT_TRUE(note.Selected());
    // The text field of the deleted note must go with it.
    EXPECT_THAT(Surface().findChildren<QPlainTextEdit*>(), SizeIs(1));
}

TEST_F(EditCommands, ANudgeMovesEverythingByOnePixelWhicheverPartsAreSelectedWithTheMap) {
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        TMapBone& map = NewMap(shape);
        TMapSite& site = AddSite(map, "S", 400);
        TGeneSeg& region = AddRegion(map, "R", {100, 3000}, 20);
        const Refs<TDrawObject> all{site, region, *region.NameLabel, *map.NameLabel, map, *map.SizeLabel};
        for (const Refs<TDrawObject>& selected : {all, {map}, {region, map}, {map, site, *region.NameLabel}}) {
            Select(selected);
            // Taken anew in each round, because the nudges of earlier rounds add up. The index
            // matches that of the list of all objects.
            std::vector<TRect> expected;
            for (const TDrawObject& object : all)
                expected.push_back(object.Bounds.Moved({1, -1}));
            // The tick is stored apart from the bounds, so it could be left behind or moved twice.
            const TPoint tick = site.TickStart;

            Press(Qt::Key_Right);
            Press(Qt::Key_Up);
            for (size_t index = 0; index < all.size(); ++index)
                EXPECT_EQ(all[index].get().Bounds, expected[index]) << all[index].get().ClassName();
            EXPECT_EQ(site.TickStart, (tick + TPoint{1, -1}));
            // The region moved with its map, so its distance from the map must not have changed.
            EXPECT_EQ(region.Offset, 20);
        }
    }
}

// An arrow moves freely. A region's place along the map is given by its bases, so on a line only
// the vertical key shifts it, and its label follows.
TEST_F(EditCommands, ANudgedArrowTakesItsNodesAlongAndANudgedRegionStaysOnItsBases) {
    NewMap(MapShape::Linear);
    auto& arrow = Draw<TArrow>("Tool6", {10, 10}, {60, 40});
    TGeneSeg& bar = AddRegion(Map(), "R", {100, 3000}, 20);
    Select({arrow, bar});
    const TPoint node = arrow.Points.at(0).Point;
    const TRect barBounds = bar.Bounds;
    const TRect labelBounds = bar.NameLabel->Bounds;
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    EXPECT_EQ(arrow.Points.at(0).Point, (node + TPoint{1, 1}));
    EXPECT_EQ(bar.Bounds, barBounds.Moved({0, 1}));
    EXPECT_EQ(bar.NameLabel->Bounds, labelBounds.Moved({0, 1}));

    // On a circle a sideways nudge has no effect on a region selected without its map.
    NewMap();
    TGeneSeg& ring = AddRegion(Map(), "R", {100, 3000});
    Select({ring});
    const TRect ringBounds = ring.Bounds;
    Press(Qt::Key_Right);
    EXPECT_EQ(ring.Bounds, ringBounds);
}

} // namespace
} // namespace korvitan
