/*
 * Runs formatting commands by their menu item names and checks what they do to the objects on a
 * drawing. A test places sites, regions, arrows or boxes, selects some of them, runs an item and
 * reads the objects back. Where a command opens a dialog, a callback works its fields while Run is
 * still waiting. Thickness and font have two targets: with a selection they change those objects,
 * without one they set the default for objects made afterwards. The Modified flag is checked too,
 * so tests clear it just before the command in question.
 */
#include "app/editing_fixture.h"
#include "drawing/objects/rectangle.h"
#include "drawing/surface/document_file.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/fat_arrow.h"
#include "mapmodel/objects/map_label.h"

#include <QLineEdit>
#include <QTest>

namespace korvitan {
namespace {

using testing::SizeIs;

class FormatCommands : public EditingTest {
protected:
    // The tests start from an empty linear map in an open window, so Map() and Surface() are valid
    // from the first line on.
    FormatCommands() { NewMap(MapShape::Linear); }

    /// Returns the thickness that the dialog proposed.
    QString SetThickness(const QString& thickness) {
        QString proposed;
        Run("GeneThickness1", [&](QDialog& dialog) {
            // The proposal has to be read before Type overwrites the field. The callback runs
            // before Run returns, so capturing the local by reference is sound.
            proposed = TextOf(dialog, "Edit1");
            Type(dialog, "Edit1", thickness);
            Click(dialog, "OKBtn");
        });
        return proposed;
    }

    TDrawObject& Box(const TRect& bounds) {
        // The surface takes ownership of the rectangle, and the reference stays usable for as long
        // as the surface keeps the object. Bounds are set directly, without a drawing tool.
        auto& box = Surface().AddObject(std::make_unique<TRectangle>());
        box.Bounds = bounds;
        return box;
    }
};

TEST_F(FormatCommands, StylesChangeTheSelectedSitesAndRegionsOnly) {
    TMapSite& site = AddSite(Map(), "S", 400);
    const TMapSite& other = AddSite(Map(), "T", 5000);
    TGeneSeg& region = AddRegion(Map(), "R", {100, 3000}, 20);
    Select({site, region});
    const std::pair<const char*, SiteConnection> connections[] = {{"PartialConnection1", SiteConnection::TickOnly},
                                                                  {"NoConnection1", SiteConnection::None},
                                                                  {"ConnectToMap1", SiteConnection::Connected}};
    for (const auto& [item, connection] : connections) {
        // Cleared in each round, since the flag left by one command would otherwise satisfy the
        // check of the next.
        Surface().Modified = false;
        Run(item);
        EXPECT_EQ(site.ConnectStyle, connection);
        EXPECT_TRUE(Surface().Modified);
    }
    Run("ShowNameOnly1");
    EXPECT_EQ(site.LabelText(), "S");
    EXPECT_EQ(other.LabelText(), "T 5000");
    Run("ShowNameAndLocation1");
    EXPECT_EQ(site.LabelText(), "S 400");

    // A command that changes nothing must not mark the document as modified: the region shows its
    // arrowhead already, so only NoArrowhead1 may set the flag.
    Surface().Modified = false;
    Run("ShowArrowhead1");
    EXPECT_FALSE(Surface().Modified);
    Run("NoArrowhead1");
    EXPECT_EQ(region.ArrowStyle, Arrowhead::None);
    // 20 is the offset given to AddRegion; losing the arrowhead must not shift the region.
    EXPECT_EQ(region.Offset, 20);
    EXPECT_TRUE(Surface().Modified);
}

TEST_F(FormatCommands, ThicknessGoesToTheSelectionOrElseToWhatIsMadeLater) {
    // Nothing is selected yet, so 20 becomes the default in place of 10, and both the arrow and
    // the region made next take it over.
    EXPECT_EQ(SetThickness("20"), "10");
    auto& arrow = Draw<TFatArrow>("Tool7", {10, 10}, {90, 40});
    TGeneSeg& region = AddRegion(Map(), "R", {100, 3000}, 20);
    EXPECT_EQ(arrow.ArrowThickness, 20);
    EXPECT_EQ(region.Thickness, 20);

    // The label is moved by hand to show that a new thickness keeps its horizontal place, while it
    // still has to end up below the region, whose bottom edge moves when it grows from 20 to 40.
    region.NameLabel->Bounds.Move({30, 0});
    const TRect label = region.NameLabel->Bounds;
    Select({region, arrow});
    SetThickness("40");
    EXPECT_EQ(arrow.ArrowThickness, 40);
    EXPECT_EQ(region.Thickness, 40);
    EXPECT_EQ(region.Offset, 20);
    EXPECT_EQ(region.NameLabel->Bounds.Left, label.Left);
    EXPECT_GT(region.NameLabel->Bounds.Center().Y, region.Bounds.Bottom);
    // With a selection the default stays as it was, at the 20 set above.
    EXPECT_EQ(MapWindow().DefaultRegionThickness, 20);

    // The dialog now proposes the 40 of the selected objects, not the default of 20. Text that is
    // no number brings one message and changes nothing.
    EXPECT_EQ(SetThickness("thick"), "40");
    EXPECT_THAT(User.Messages, SizeIs(1));
    EXPECT_EQ(region.Thickness, 40);
}

TEST_F(FormatCommands, TypingAllowsAThinnerRegionThanTheSpinner) {
    // Typed values are held within 1 to 50, but SpinDown does not go below 2. So 0 becomes 1 and
    // stays there, 2 stays 2, and 75 is first taken as 50 and then stepped down to 49.
    const struct {
        const char* Typed;
        const char* Button;
        int Shown;
    } cases[] = {{"0", "SpinDown", 1}, {"1", "SpinUp", 2},   {"2", "SpinDown", 2},
                 {"9", "SpinDown", 8}, {"50", "SpinUp", 50}, {"75", "SpinDown", 49}};
    Run("GeneThickness1", [&](QDialog& dialog) {
        for (const auto& test : cases) {
            Type(dialog, "Edit1", test.Typed);
            Click(dialog, test.Button);
            EXPECT_EQ(TextOf(dialog, "Edit1"), QString::number(test.Shown)) << test.Typed;
            // Button1 is the preview: its height in pixels follows the thickness shown.
            EXPECT_EQ(Find<QWidget>(dialog, "Button1").height(), test.Shown);
        }
    });
    // The callback never clicks OKBtn, so none of the values tried may reach the default.
    EXPECT_EQ(MapWindow().DefaultRegionThickness, 10) << "cancelled";
}

TEST_F(FormatCommands, EveryKeyPressOfTheSpinnerCountsHoweverFastTheyCome) {
    Run("GeneThickness1", [](QDialog& dialog) {
        auto& edit = Find<QLineEdit>(dialog, "Edit1");
        // A failed ASSERT leaves only this callback, not the test; the check after Run would still
        // be carried out.
        ASSERT_EQ(edit.text(), "10");
        // The three presses follow each other without a pause, and each must count: 10, 9, 8, 7.
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(&edit, Qt::Key_Down);
        EXPECT_EQ(edit.text(), "7") << "presses within 100 ms were dropped";
        QTest::keyClick(&edit, Qt::Key_Up);
        EXPECT_EQ(edit.text(), "8");
        EXPECT_EQ(Find<QWidget>(dialog, "Button1").height(), 8);
        Click(dialog, "OKBtn");
    });
    EXPECT_EQ(MapWindow().DefaultRegionThickness, 8);
}

TEST_F(FormatCommands, TheFontGoesToTheSelectionOrElseToWhatIsMadeLater) {
    const TFont large{.Name = "Arial", .Size = 20};
    User.Fonts = {large};
    // With nothing selected the font goes to the surface, and the site added next takes it from
    // there.
    Run("Font1");
    TMapSite& site = AddSite(Map(), "S", 400);
    EXPECT_EQ(site.SiteFont, large);

    TMemoObject& note = AddMemo(Surface(), {400, 400, 560, 460});
    Select({site, *Map().NameLabel, note});
    const TFont bold{.Size = 12, .Bold = true};
    User.Fonts = {bold};
    Run("Font1");
    EXPECT_EQ(site.SiteFont, bold);
    EXPECT_EQ(site.Bounds.Height(), 22);
    EXPECT_EQ(Map().NameLabel->LabelFont, bold);
    // The memo reports 9 for the size of 12 it was just given, so it counts in another measure.
    // The font dialog has to open with 12 again, as checked below, because confirming a 9 would
    // make the text smaller.
    EXPECT_EQ(note.Font().Size, 9);
    EXPECT_EQ(Surface().Font, large);

    User.Fonts = {ScriptedPrompts::kCancel};
    Run("Font1");
    EXPECT_EQ(User.LastInitialFont, bold) << "confirming it must not shrink the note";
    EXPECT_EQ(site.SiteFont, bold) << "cancelled";
}

TEST_F(FormatCommands, ObjectsAreAlignedAndDistributedInTheirBox) {
    // The common box of the three objects runs from -90 to -30 across and from 100 to 400 down.
    // AlignRight1 puts the left edges at -30 less the widths 10, 20 and 30, which gives -40, -50
    // and -60. Width1 divides the 60 px by three and places the left edges 20 px apart, in the
    // order of selection and not of position.
    const std::pair<const char*, std::vector<TPoint>> cases[] = {
        {"AlignLeft1", {{-90, 100}, {-90, 380}, {-90, 150}}}, {"AlignRight1", {{-40, 100}, {-50, 380}, {-60, 150}}},
        {"AlignTop1", {{-90, 100}, {-50, 100}, {-70, 100}}},  {"AlignBottom1", {{-90, 390}, {-50, 380}, {-70, 370}}},
        {"Width1", {{-90, 100}, {-70, 380}, {-50, 150}}},     {"Height1", {{-90, 100}, {-50, 200}, {-70, 300}}},
    };
    for (const auto& [item, expected] : cases) {
        // The boxes of earlier rounds stay on the surface but drop out of the selection, so three
        // corners are compared in each round. The braces evaluate from left to right, which fixes
        // the order of the boxes.
        Select({Box({-90, 100, -80, 110}), Box({-50, 380, -30, 400}), Box({-70, 150, -40, 180})});
        Run(item);
        std::vector<TPoint> corners;
        for (const TDrawObject& box : Surface().Selection())
            corners.push_back(box.Bounds.TopLeft());
        EXPECT_EQ(corners, expected) << item;
    }
}

TEST_F(FormatCommands, ObjectsSpreadOverTheirBoxStayWithinWhatADocumentHolds) {
    // Spread over a box that reaches the edge, the wide last box would reach 14,000 px beyond it.
    Select({Box({-30'000, 0, -29'990, 10}), Box({0, 0, 10, 10}), Box({2'000, 0, 32'000, 10})});
    Run("Width1");
    for (const TDrawObject& box : Surface().Selection())
        EXPECT_TRUE(FitsDocument(box.StoredArea())) << testing::PrintToString(box.Bounds);
    // Beyond the check of the single areas, the writer itself has to accept the coordinates.
    EXPECT_NO_THROW(SaveToStream(Surface()));
}

TEST_F(FormatCommands, AnAlignedArrowTakesItsNodesAlongAndTheMapStays) {
    const TRect mapBounds = Map().Bounds;
    auto& arrow = Draw<TArrow>("Tool6", {200, 40}, {260, 40});
    // The nodes are stored apart from Bounds, so aligning has to move both by the same amount. The
    // distance from the corner to the first node shows whether it did.
    const TPoint fromCorner = arrow.Points.at(0).Point - arrow.Bounds.TopLeft();
    Select({Map(), arrow, Box({100, 100, 110, 110})});
    Run("AlignLeft1");
    // 100 is the left edge of the plain box. The map is selected as well but must not move.
    EXPECT_EQ(arrow.Bounds.Left, 100);
    EXPECT_EQ(arrow.Points.at(0).Point - arrow.Bounds.TopLeft(), fromCorner);
    EXPECT_EQ(Map().Bounds, mapBounds);
}

TEST_F(FormatCommands, TheDocumentRecordStaysBehindWhatIsSentToTheBack) {
    TDrawObject& box = Box({100, 100, 110, 110});
    Select({box});
    Surface().Modified = false;
    Run("SendToBack2");
    // The document record keeps index 0 of the object list, so the back of the drawing is index 1.
    // The front is the end of the list.
    EXPECT_EQ(Surface().ObjectList().at(0)->ClassName(), TDocInfo::kClassName);
    EXPECT_EQ(Surface().ObjectList().at(1).get(), &box);
    EXPECT_TRUE(Surface().Modified);
    Run("BringToFront2");
    EXPECT_EQ(Surface().ObjectList().back().get(), &box);
}

TEST_F(FormatCommands, RecalculatingPutsASelectedSiteLabelBack) {
    TMapSite& site = AddSite(Map(), "S", 400);
    const TRect home = site.Bounds;
    site.Move({40, -60});
    Select({site});
    Run("ReCalcLabelPositions1");
    EXPECT_EQ(site.Bounds, home);
}

TEST_F(FormatCommands, CtrlBOpensTheObjectAttributes) {
    // Shortcuts work only in an active window, and the window system may activate it late.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // The empty handler waits in the queue and is taken out when a dialog opens, so an empty queue
    // afterwards proves that the key opened one.
    User.Dialogs.emplace_back([](QDialog&) {});
    QTest::keyClick(&Surface(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(User.Dialogs.empty());
}

} // namespace
} // namespace korvitan
