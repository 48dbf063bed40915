/*
 * Tests how maps are made, from the dialog, files, the clipboard and the tool, and how the options
 * dialog changes them. A test starts a menu command by its object name with Run, passing a script
 * that works the dialog where one opens, and then reads the map, its surface and the messages
 * gathered in User. Answers, typed lines and dialog scripts for actions started in other ways are
 * queued in User before the action that needs them. Messages pile up within a test, so those that
 * count them after an earlier action clear them first. UpdateLayout is called where positions are
 * read after a change.
 */
#include "app/app_fixture.h"
#include "app/commands/new_maps.h"
#include "drawing/surface/document_file.h"
#include "mapmodel/label_geometry.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"

#include <QClipboard>
#include <QGuiApplication>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using NewMaps = AppTest;

// Two maps are made so that the counter is seen to advance. The default circle is 200 across; the
// default line is 500 long and 2 high.
TEST_F(NewMaps, WithoutSequenceAreNumberedAndPlacedByShape) {
    EXPECT_EQ(NewMap().Bounds, (TRect{150, 50, 350, 250}));
    EXPECT_EQ(MapWindow().windowTitle(), "NONAME1");
    EXPECT_EQ(NewMap(MapShape::Linear).Bounds, (TRect{50, 200, 550, 202}));
    EXPECT_EQ(Surface().FileName, "NONAME2.tmp");
}

TEST_F(NewMaps, TheDialogKeepsScaleAndScreenInStepWithoutTouchingWhatIsTyped) {
    Run("FileNewItem", [](QDialog& dialog) {
        Type(dialog, "EditScreen", "240");
        // The scale is bases per screen point along the map. For 10,000 bases on a circle 240
        // across it is 10,000 / (240 * pi) = 13.26.
        EXPECT_EQ(TextOf(dialog, "EditScale"), "13.26");
        Click(dialog, "RadioLinear");
        EXPECT_EQ(TextOf(dialog, "EditScreen"), "500");
        // A line is measured by its length, so 10,000 / 500 = 20.00.
        EXPECT_EQ(TextOf(dialog, "EditScale"), "20.00");
        Type(dialog, "EditScale", "0.5");
        // Only the other field is recalculated. Rewriting this one as "0.50" would disturb the
        // user while typing.
        EXPECT_EQ(TextOf(dialog, "EditScale"), "0.5");
        EXPECT_EQ(TextOf(dialog, "EditScreen"), "20000");
        Type(dialog, "EditScreen", "241");
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(Map().Bounds.Width(), 240);
    EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(NewMaps, TheDialogRefusesImpossibleNumbers) {
    // Each case spoils one field and leaves the others at their defaults, so the single message
    // can only be due to that field.
    const std::pair<const char*, const char*> cases[] = {
        {"EditSize", "0"}, {"EditSize", "1e3"}, {"EditScreen", "1"}, {"EditScreen", "40000"}, {"EditScale", "x"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.second);
        User.Messages.clear();
        Run("FileNewItem", [&](QDialog& dialog) {
            Type(dialog, entry.first, entry.second);
            Click(dialog, "OKBtn");
            // Checked inside the script, while the dialog is still being worked: a refusal must
            // leave it open for correction.
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_EQ(User.Messages.size(), 1);
        EXPECT_THAT(Form->Children(), IsEmpty());
    }
}

TEST_F(NewMaps, FromAFileHaveItsFeaturesAndUniqueCuttersInView) {
    const TMapBone& map = OpenExample();
    EXPECT_EQ(map.Bounds, (TRect{100, 70, 300, 270}));
    EXPECT_EQ(map.SizeLabel->Caption, "4923 bp");
    EXPECT_EQ(map.Regions().size(), 13u);
    EXPECT_TRUE(MapWindow().PaneShown());
    EXPECT_TRUE(std::ranges::any_of(
        map.Sites(), [](const TMapSite& site) { return site.SiteName == "EcoRI" && site.Position == 2293; }));
    // A negative x in the viewport would mean a label cut off at the left edge.
    EXPECT_TRUE(std::ranges::all_of(
        map.Sites(), [&](const TMapSite& site) { return Surface().ToViewport(site.Bounds.TopLeft()).x() >= 0; }));
}

TEST_F(NewMaps, ThatDoNotFitTheWindowShowTheirTopLabelsFirst) {
    OpenExample(MapShape::Linear);
    int top = INT_MAX;
    int bottom = INT_MIN;
    for (const TDrawObject& object : Surface().Objects()) {
        // Objects that belong to no map are left out, so the extent is that of the map with its
        // labels.
        if (MapIdOf(object)) {
            top = std::min(top, object.Bounds.Top);
            bottom = std::max(bottom, object.Bounds.Bottom);
        }
    }
    const TRect view = Surface().VisibleRect();
    // If the example fitted, the check below would say nothing about which end is shown first, so
    // the test stops here.
    ASSERT_GT(bottom - top, view.Height()) << "the example fits the window";
    EXPECT_LE(view.Top, top);
}

TEST_F(NewMaps, ReadingFaultsAreReportedInTheirOwnWords) {
    RunWithFile("ImportSequence1", "missing.seq");
    EXPECT_THAT(Form->Children(), IsEmpty());

    // One base more than a file may give, so that exactly the last one is dropped.
    const TMapBone& map = OpenSequence(QByteArray(64'000, 'A'));
    EXPECT_EQ(map.MapSize, 63'999);
    // The messages are not cleared in between, so the first is still the one about the file that
    // does not exist. Taking a slice also copes with an empty list.
    EXPECT_THAT(User.Messages.mid(0, 1), ElementsAre("Sorry, an error occurred, file not read. Error=-1."));
    EXPECT_TRUE(User.Messages.contains("Sequence too long, only 63999bp was read."));
}

TEST_F(NewMaps, AreNotMadeOfAFileThatIsNoText) {
    // The length is given because the data holds zero bytes; without it the array would end after
    // the first 8 of its 20 bytes.
    WriteFile("logo.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0d", 20));
    RunWithFile("ImportSequence1", "logo.png");
    EXPECT_THAT(Form->Children(), IsEmpty());
    EXPECT_THAT(User.Messages,
                ElementsAre("\"logo.png\" is not a text file, so it holds no sequence that could be read."));
}

TEST_F(NewMaps, WhoseHeaderIsNoMoreThanAMarkTakeTheFilesPathForIt) {
    // A lone ">" is a header line with no text, so there is no name to take from it.
    EXPECT_EQ(OpenSequence(">\nACGT").SeqHeader, Folder.filePath("test.seq").toStdString());
}

TEST_F(NewMaps, FromTheClipboardKeepOnlyBasesAndSayWhenTheTextWasCut) {
    QGuiApplication::clipboard()->clear();
    Run("PasteTextAsMap1");
    EXPECT_THAT(User.Messages, ElementsAre("There is no text on the Clipboard"));

    // Digits, spaces, the hyphen and the line break are dropped and the case of the letters is
    // kept, which leaves 6 + 6 = 12 bases.
    QGuiApplication::clipboard()->setText("1 gaattc 61\nAAGG-TT");
    Run("PasteTextAsMap1");
    EXPECT_EQ(Map().Sequence, "gaattcAAGGTT");
    EXPECT_EQ(Map().SeqHeader, "Map created from text in the clipboard (12) bp");
    EXPECT_EQ(Map().Bounds.Width(), 400);

    User.Messages.clear();
    // Text from the clipboard is cut at 32,767 bases, well below the 63,999 that a file may give.
    QGuiApplication::clipboard()->setText(QString(40'000, 'A'));
    Run("PasteTextAsMap1");
    EXPECT_EQ(Map().MapSize, 32'767);
    EXPECT_EQ(User.Messages.size(), 1);
}

TEST_F(NewMaps, FromTheClipboardTakeTheFirstFastaRecordWithoutItsHeader) {
    // The header contains letters that are also bases, so a header not removed would show up in
    // the sequence. The record's two lines are joined, and the next ">" ends it.
    QGuiApplication::clipboard()->setText(">pBAD30 synthetic vector\nGAATTC\nAAGGTT\n>pUC19 cloning vector\nCCCGGG\n");
    Run("PasteTextAsMap1");
    EXPECT_EQ(Map().Sequence, "GAATTCAAGGTT");
    EXPECT_EQ(Map().MapSize, 12);
    EXPECT_THAT(User.Messages,
                ElementsAre("The text on the Clipboard holds 2 sequences. Only the first (12 bp) was read."));
}

TEST_F(NewMaps, TheToolPutsAFurtherMapAtTheClickedPoint) {
    NewMap();
    Click(*Form, "Tool5");
    // Queued before the click, because the click itself opens the dialog.
    User.Dialogs.emplace_back([](QDialog& dialog) {
        Click(dialog, "RadioLinear");
        Click(dialog, "OKBtn");
    });
    TestMouse(Surface()).Click({80, 400});
    EXPECT_EQ(Surface().Objects<TMapBone>().size(), 2u);
    EXPECT_EQ(Map().MapId, 2);
    // The clicked point becomes the top left corner of the map, not its middle.
    EXPECT_EQ(Map().Bounds.TopLeft(), (TPoint{80, 400}));
    EXPECT_GT(Map().NameLabel->Bounds.Top, 400);
    // The tool serves for one map only, after which the mouse is back in its normal mode.
    EXPECT_EQ(Form->Mode(), MouseMode::mmNormal);
}

TEST_F(NewMaps, AMapThatWouldReachBeyondWhatADocumentHoldsIsRefused) {
    const auto longLine = [](QDialog& dialog) {
        Click(dialog, "RadioLinear");
        Type(dialog, "EditScreen", "30000");
        Click(dialog, "OKBtn");
    };
    const struct {
        const char* Fault;
        std::function<void(TMapBone&)> Step;
    } cases[] = {
        {"the create-new-map tool at x = 29,500",
         [&](TMapBone&) {
             User.Dialogs.emplace_back(longLine);
             // A line of 30,000 from here would end at x = 59,500.
             PlaceNewMap(MapWindow(), {29'500, 400});
         }},
        {"map options that lengthen a line far right",
         [&](TMapBone& map) {
             // The map itself still fits after the move; only the longer line, from 20,050 to
             // 50,050, goes too far.
             map.Bounds.Move({20'000, 0});
             Surface().UpdateLayout();
             Run("MapOptions2", longLine);
         }},
    };
    for (const auto& step : cases) {
        TMapBone& map = NewMap(MapShape::Linear);
        User.Messages.clear();
        step.Step(map);
        Surface().UpdateLayout();

        EXPECT_EQ(Surface().Objects<TMapBone>().size(), 1u) << step.Fault;
        // The 500 of a new line shows that the refusal left the existing map as it was.
        EXPECT_EQ(map.Bounds.Width(), 500) << step.Fault;
        // Stops the test if there is no message, since the first one is read next.
        ASSERT_EQ(User.Messages.size(), 1) << step.Fault;
        EXPECT_TRUE(User.Messages[0].contains("beyond")) << User.Messages[0].toStdString();
        EXPECT_NO_THROW(SaveToStream(Surface())) << step.Fault;
        // Answers the question about saving the changed drawing, so that the window closes and the
        // next case starts with a new one.
        User.Answers.push_back(Answer::No);
        Run("FileCloseItem");
    }
}

using MapOptions = AppTest;

TEST_F(MapOptions, RenameAndResizeTheMapWhoseSitesAndTitlesFollow) {
    const struct {
        MapShape Shape;
        const char* Screen;
        const char* Scale;
        const char* Typed;
        QSize Expected;
    } cases[] = {
        {MapShape::Circular, "200", "15.92", "301", {300, 300}},
        {MapShape::Linear, "500", "20.00", "801", {801, 2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Typed);
        TMapBone& map = NewMap(test.Shape);
        const TMapSite& site = AddSite(map, "S", 7500);
        const TPoint corner = map.Bounds.TopLeft();
        // Making the map and adding the site may have set the flag, so it is cleared to show that
        // the dialog sets it.
        Surface().Modified = false;
        Run("MapOptions2", [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Current Map");
            EXPECT_EQ(TextOf(dialog, "Label6"), "Current map parameters...");
            EXPECT_EQ(TextOf(dialog, "EditName"), "Untitled Map");
            // The number of bases belongs to the existing map and cannot be changed here.
            EXPECT_FALSE(Find<QWidget>(dialog, "EditSize").isEnabled());
            EXPECT_EQ(TextOf(dialog, "EditScreen"), test.Screen);
            EXPECT_EQ(TextOf(dialog, "EditScale"), test.Scale);
            Type(dialog, "EditName", "pX");
            Type(dialog, "EditScreen", test.Typed);
            Click(dialog, "OKBtn");
        });
        Surface().UpdateLayout();
        EXPECT_EQ(map.Bounds, TRect::At(corner, test.Expected.width(), test.Expected.height()));
        EXPECT_EQ(map.MapSize, 10'000);
        EXPECT_EQ(map.NameLabel->Caption, "pX");
        EXPECT_EQ(map.NameLabel->Bounds.Center().X, map.Bounds.Center().X);
        EXPECT_EQ(map.SizeLabel->Bounds.Center().X, map.Bounds.Center().X);
        // The tick ends on a whole point, so the position read back from it is only exact to
        // within the map's scale.
        EXPECT_NEAR(map.PositionAt(site.TickStart), 7500, map.Scale());
        EXPECT_TRUE(Surface().Modified);
    }
}

TEST_F(MapOptions, TheRowsOfALineStretchedIntoABandMakeRoomForTheTitlesWhereTheyWillStand) {
    // The titles keep to the middle of the band, among the rows of the regions below it.
    TMapBone& map = OpenExample(MapShape::Linear);
    Surface().Select(map);
    TestMouse(Surface()).Drag(map.Bounds.Center(), map.Bounds.Center() + TPoint{0, 88});
    // Makes sure that the drag did turn the line into a band, without which the checks below would
    // cover a different case.
    ASSERT_GT(map.Bounds.Height(), 80);
    Run("MapOptions2", [](QDialog& dialog) {
        Type(dialog, "EditScreen", "300");
        Click(dialog, "OKBtn");
    });
    Surface().UpdateLayout();
    EXPECT_THAT(label_geometry::TextsUnderRegions(map), IsEmpty());
    EXPECT_THAT(label_geometry::CoveringTexts(map), IsEmpty());
}

TEST_F(MapOptions, MoveTheNextNewMapToTheLastMousePointAsTheNewMapDialogDoes) {
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        const TMapBone& map = NewMap(shape);
        const TRect bounds = map.Bounds;
        // The mouse must move before the command, as its last point is what the dialog takes over.
        TestMouse(Surface()).MoveTo({333, 77});
        Run("MapOptions2", [](QDialog& dialog) { Click(dialog, "OKBtn"); });
        EXPECT_EQ(Context().NewMapParams.Rect.TopLeft(), (TPoint{333, 77})) << "not at the map's corner";
        // The dialog was accepted unchanged, so the point applies to the next new map and this one
        // stays put.
        EXPECT_EQ(map.Bounds, bounds);
    }
}

TEST_F(MapOptions, ChangeNothingWhenRefusedOrCancelled) {
    const TMapBone& map = NewMap();
    const TRect bounds = map.Bounds;
    Surface().Modified = false;
    Run("MapOptions2", [](QDialog& dialog) {
        Type(dialog, "EditName", "renamed");
        // An empty text, a word and a size too small are each refused with a message, which makes
        // the three counted below.
        for (const char* screen : {"", "wide", "1"}) {
            Type(dialog, "EditScreen", screen);
            Click(dialog, "OKBtn");
        }
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "EditScreen", "240");
        EXPECT_EQ(TextOf(dialog, "EditScale"), "13.26");
        Click(dialog, "RadioLinear");
        // Here the scale is kept when the shape changes, so the line gets the circle's
        // circumference: 240 * pi = 754. The dialog for new maps goes to 500 instead.
        EXPECT_EQ(TextOf(dialog, "EditScreen"), "754");
        EXPECT_EQ(TextOf(dialog, "Label4"), "Screen length:");
        // By now name, size and shape have all been altered in the dialog, so the checks below
        // show that none of it reached the map.
        Click(dialog, "CancelBtn");
    });
    EXPECT_EQ(User.Messages.size(), 3);
    EXPECT_EQ(map.MapName, "Untitled Map");
    EXPECT_EQ(map.Bounds, bounds);
    EXPECT_TRUE(map.IsCircular());
    EXPECT_FALSE(Surface().Modified);
}

TEST_F(MapOptions, TheOtherShapeTurnsTheMapToTheChosenSize) {
    TMapBone& map = NewMap();
    const TMapSite& site = AddSite(map, "S", 7500);
    // Meant for the prompt that turning the map brings up. The last check of the test makes sure
    // that the line was used.
    User.Lines.emplace_back("1");
    Run("MapOptions2", [](QDialog& dialog) {
        Click(dialog, "RadioLinear");
        // The circumference of the default circle, 200 * pi = 628.3, to the nearest whole number.
        EXPECT_EQ(TextOf(dialog, "EditScreen"), "628");
        Type(dialog, "EditScreen", "501");
        Click(dialog, "OKBtn");
    });
    Surface().UpdateLayout();
    EXPECT_FALSE(map.IsCircular());
    EXPECT_EQ(map.Bounds.Width(), 501);
    EXPECT_NEAR(map.PositionAt(site.TickStart), 7500, map.Scale());

    Run("MapOptions2", [](QDialog& dialog) {
        Click(dialog, "RadioCircle");
        // The way back divides by pi: 501 / pi = 159.5 before rounding, shown as 159.
        EXPECT_EQ(TextOf(dialog, "EditScreen"), "159");
        Type(dialog, "EditScreen", "241");
        Click(dialog, "OKBtn");
    });
    Surface().UpdateLayout();
    EXPECT_TRUE(map.IsCircular());
    EXPECT_EQ(map.Bounds.Width(), 240);
    EXPECT_NEAR(map.PositionAt(site.TickStart), 7500, map.Scale());
    EXPECT_TRUE(User.Lines.empty());
}

TEST_F(MapOptions, OpenForTheMapThatWasDoubleClickedOrByTheToolButton) {
    const TMapBone& first = NewMap(MapShape::Linear);
    TMapBone& second = NewMapBone(Surface(), "second");
    // Moved well away from the first map, so that a double click in its middle cannot land on the
    // other one.
    second.Move({0, 300});
    // The order matters: the tool button opens the current map, which is the second only until the
    // double click on the first.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"second", [&] { Click(*Form, "SpeedButton10"); }},
        {"Untitled Map", [&] { TestMouse(Surface()).DoubleClick(first.NameLabel->Bounds.Center()); }},
        {"second", [&] { TestMouse(Surface()).DoubleClick(second.Bounds.Center()); }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        User.Dialogs.emplace_back([name](QDialog& dialog) { EXPECT_EQ(TextOf(dialog, "EditName"), name); });
        open();
        // An unused script would mean that no dialog came up, and its check of the name would have
        // been passed over silently.
        EXPECT_TRUE(User.Dialogs.empty());
    }
}

} // namespace
} // namespace korvitan
