/*
 * Covers the line whose nodes may each bend the pieces before and after them: drawing it with a
 * tool, editing nodes in a dialog, dragging nodes and control points, closing it, and undo.
 * Control1 shapes the piece that leaves a node and Control2 the one that arrives. Most expected
 * points are middles of cubic pieces, (start + 3 * first control + 3 * second control + end) / 8,
 * where a node that isn't curved on that side serves as its own control point.
 */
#include "drawing/objects/rectangle.h"
#include "drawing/objects/shapes_fixture.h"
#include "drawing/objects/super_line.h"
#include "drawing/tools/tool.h"
#include "support/controls.h"

#include <QCheckBox>
#include <QDialog>

namespace korvitan {
namespace {

using testing::ElementsAre;

// The arch is bent through the dialog and not by writing its nodes, so the tests that use it also
// depend on the dialog. The right-click leaves the top node as the one pressed last.
class SuperLine : public ShapesFixture {
protected:
    /// Right-clicks a node, and clicks these controls of its dialog.
    void EditNode(TPoint node, const std::vector<const char*>& clicks) {
        // The answer is queued before the click, because the dialog runs during it. The handler
        // refers to a parameter, so it must have run before this method returns, which the check
        // below makes sure of.
        User.Dialogs.emplace_back([&](QDialog& dialog) {
            for (const char* control : clicks)
                Click(dialog, control);
        });
        Mouse.Click(node, Qt::RightButton);
        ASSERT_TRUE(User.Dialogs.empty());
    }

    /// An arch whose top node, (200, 100), has its control points 50 pixels to either side.
    TSuperLine& AddArch() {
        auto& line = AddLine<TSuperLine>({{100, 200}, {200, 100}, {300, 200}});
        EditNode({200, 100}, {"CurveBeforeCheck", "CurveAfterCheck", "SameLengthCheck", "Ok"});
        return line;
    }
};

TEST_F(SuperLine, ToolDrawsLinesInARowAndAClickLeavesNothing) {
    TSuperLine lineTemplate;
    TPointerTool pointer;
    TTool tool;
    tool.SetDrawObject(&lineTemplate);
    tool.Click();

    Mouse.Press({50, 60});
    Mouse.MoveTo({150, 160});
    EXPECT_TRUE(IsInked({100, 110}));
    // The release position counts and not the last move. The new line has the released point as
    // its first node and the pressed point as its last.
    Mouse.Release({150, 100});
    const size_t records = Surface.UndoPosition();
    // Reset after the real line, so that the click and the drag back to its start are seen to
    // leave no object, no undo record and no change mark.
    Surface.Modified = false;
    Mouse.Click({300, 300});
    Mouse.Press({200, 200});
    Mouse.MoveTo({250, 250});
    Mouse.Release({200, 200});

    const Refs<TSuperLine> lines = Surface.Objects<TSuperLine>();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(PathOf(lines[0]), ElementsAre(TPoint{150, 100}, TPoint{50, 60}));
    EXPECT_EQ(lines[0].get().Bounds, (TRect{47, 57, 153, 103}));
    EXPECT_EQ(Surface.UndoPosition(), records);
    EXPECT_FALSE(Surface.Modified);
}

TEST_F(SuperLine, IsSelectedOnlyNearWhatItDraws) {
    auto& below = Add<TRectangle>({170, 150, 230, 180});
    TSuperLine& line = AddArch();
    // The middle of the left piece: x = (100 + 3 * 100 + 3 * 150 + 200) / 8 = 131 and y = (200 + 3
    // * 200 + 3 * 100 + 100) / 8 = 150.
    const TPoint onCurve{131, 150};
    const TPoint betweenEnds{200, 200};

    Mouse.Click(onCurve + TPoint{3, 0});
    EXPECT_TRUE(line.Selected());
    // Inside the box of the arch but far from its curve, so the click passes through to the
    // rectangle below.
    Mouse.Click({190, 165});
    EXPECT_THAT(Surface.SelectionList(), ElementsAre(&below));
    Mouse.Click(betweenEnds);
    EXPECT_FALSE(line.Selected());

    // Closing adds a straight side from (300, 200) to (100, 200), which runs through the clicked
    // point.
    line.Closed = true;
    Mouse.Click(betweenEnds);
    EXPECT_TRUE(line.Selected());
}

TEST_F(SuperLine, NodeDialogBendsTheLineAndUndoRestoresEitherNode) {
    auto& line = AddLine<TSuperLine>({{100, 100}, {100, 200}});
    const std::vector<TDrawPoint> straight = line.Points;
    EditNode({100, 100}, {"CurveAfterCheck", "Cancel"});
    EXPECT_FALSE(line.Points[0].CurveAfter);
    EXPECT_FALSE(Surface.Modified);

    EditNode({100, 100}, {"CurveAfterCheck", "Ok"});
    // The control point lies square to the piece, at half its length of 100. The curve's furthest
    // point is then 50 * 4 / 9, about 22, left of the nodes, and with 3 pixels of margin the left
    // bound is 74.
    EXPECT_EQ(line.Points[0].Control1, (TPoint{50, 100}));
    EXPECT_EQ(line.Bounds, (TRect{74, 97, 103, 203}));
    // The middle of the bent piece, x = 100 - 50 * 3 / 8. The middle of the old straight piece
    // must be bare.
    EXPECT_TRUE(IsInked({81, 150}));
    EXPECT_FALSE(IsInked({100, 150}));
    EXPECT_TRUE(Surface.Modified);

    Undo();
    EXPECT_FALSE(line.Points[0].CurveAfter);
    EXPECT_EQ(line.Points[0].Control1, straight[0].Control1);
    EXPECT_EQ(line.Bounds.Left, 97);
    Redo();
    EXPECT_TRUE(line.Points[0].CurveAfter);
    EXPECT_EQ(line.Bounds.Left, 74);
}

TEST_F(SuperLine, OkWithoutAChangeResetsTheControlPointsAndRecordsNothing) {
    TSuperLine& line = AddArch();
    Mouse.Drag({250, 100}, {260, 60});
    // Counted after the drag, which makes a record of its own.
    const size_t records = Surface.UndoPosition();
    EditNode({200, 100}, {"Ok"});
    // Ok puts the control points back at their computed places even if no box was changed, so the
    // drag to (260, 60) is lost.
    EXPECT_EQ(line.Points[1].Control1, (TPoint{250, 100}));
    EXPECT_EQ(Surface.UndoPosition(), records);
}

TEST_F(SuperLine, NodeDialogOpensByThePointerAndOffersNoCurveBeyondAnOpenEnd) {
    auto& line = AddLine<TSuperLine>({{100, 200}, {200, 100}, {300, 200}});
    for (const bool closed : {false, true}) {
        line.Closed = closed;
        User.Dialogs.emplace_back([&](QDialog& dialog) {
            EXPECT_EQ(dialog.pos(), Surface.viewport()->mapToGlobal(Surface.ToViewport({300, 200})));
            EXPECT_TRUE(Find<QCheckBox>(dialog, "CurveBeforeCheck").isEnabled());
            // The last node of an open line has no piece after it. Closing the line gives it one.
            EXPECT_EQ(Find<QCheckBox>(dialog, "CurveAfterCheck").isEnabled(), closed);
        });
        Mouse.Click({300, 200}, Qt::RightButton);
    }
    // The expectations above run only if the dialogs open, so an empty queue is what proves that
    // they ran.
    EXPECT_TRUE(User.Dialogs.empty());
}

TEST_F(SuperLine, ControlDragIsUndoneOnThatControlWhateverWasHitSince) {
    TSuperLine& line = AddArch();
    // Refers into the node list, so the steps below must not add or remove nodes.
    const TDrawPoint& top = line.Points[1];
    const auto topPoints = [&] { return std::vector{top.Control2, top.Point, top.Control1}; };

    // With equal lengths the opposite control point mirrors the move: (10, 5) here takes the other
    // one from (150, 100) to (140, 95).
    Mouse.Drag({250, 100}, {260, 105});
    const std::vector<TPoint> dragged{{140, 95}, {200, 100}, {260, 105}};
    EXPECT_EQ(topPoints(), dragged);
    // Changes which handle was hit last. Undo and redo have to use the handle kept in their
    // record, or they would move the node instead of the control point.
    Mouse.Click({200, 100});
    Undo();
    EXPECT_THAT(topPoints(), ElementsAre(TPoint{150, 100}, TPoint{200, 100}, TPoint{250, 100}));
    Mouse.MoveTo({150, 100});
    Redo();
    EXPECT_EQ(topPoints(), dragged);

    line.Points[1].SameLength = false;
    // Without equal lengths the other control point stays at (260, 105).
    Mouse.Drag({140, 95}, {130, 60});
    EXPECT_THAT(topPoints(), ElementsAre(TPoint{130, 60}, TPoint{200, 100}, TPoint{260, 105}));
    // Dragging the node carries both control points along by the same (10, 20).
    Mouse.Drag({200, 100}, {210, 120});
    EXPECT_THAT(topPoints(), ElementsAre(TPoint{140, 80}, TPoint{210, 120}, TPoint{270, 125}));
}

TEST_F(SuperLine, FeedbackFollowsTheMouseAndChangesNothing) {
    TSuperLine& line = AddArch();
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        if (selected)
            Surface.Select(line);
        Mouse.Press({250, 100});
        // Taken after the press, so that whatever the press itself changes is not blamed on the
        // move.
        const std::vector<TDrawPoint> pressed = line.Points;
        const QImage before = Screenshot(Surface);

        Mouse.MoveTo({250, 20});
        // Halfway from the node (200, 100) to the mouse. The middle of the piece is at y = (100 +
        // 3 * 20 + 3 * 200 + 200) / 8 = 120, and was at 150 with the control point at y = 100.
        EXPECT_TRUE(IsInked({225, 60}));   // The line to the control point.
        EXPECT_TRUE(IsInked({269, 120}));  // The middle of the piece, where it is now...
        EXPECT_FALSE(IsInked({269, 150})); // ...and where it was.
        EXPECT_EQ(line.Points, pressed);

        Mouse.Release({250, 100});
        EXPECT_EQ(Screenshot(Surface), before);
    }
}

TEST_F(SuperLine, OnlyThePressedNodesShowTheirControlPoints) {
    TSuperLine& line = AddArch();
    Surface.Select(line);
    const TPoint control{250, 100};
    // Visible already, since AddArch pressed this node to open its dialog.
    EXPECT_TRUE(IsInked(control));
    EXPECT_TRUE(line.GetInvalidRect().Contains(control - TPoint{0, 3}));
    // Shift adds the end node to the pressed ones, so the top node keeps its control points. The
    // plain click on the other end replaces them all.
    Mouse.ShiftClick({100, 200});
    EXPECT_TRUE(IsInked(control));
    Mouse.Click({300, 200});
    EXPECT_FALSE(IsInked(control));
    EXPECT_TRUE(line.Selected());
}

TEST_F(SuperLine, EndDroppedOnTheOtherEndClosesAndFillsItUntilUndone) {
    const std::vector<TPoint> open{{100, 100}, {300, 100}, {300, 300}, {100, 300}};
    auto& line = AddLine<TSuperLine>(open);
    line.DrawBrush = {TColor::clRed};
    const TPoint inside{250, 150};
    EXPECT_FALSE(IsInked(inside));

    // Five pixels off on each axis is still near enough. The joined node takes the dropped
    // position, and one of the two ends disappears.
    Mouse.Drag({100, 300}, {105, 95});
    EXPECT_TRUE(line.Closed);
    EXPECT_THAT(PathOf(line), ElementsAre(TPoint{105, 95}, open[1], open[2]));
    EXPECT_EQ(ColorAt(Surface, inside), TColor::clRed);

    // A closing drag takes two steps to undo, and so two to redo.
    Undo();
    Undo();
    EXPECT_FALSE(line.Closed);
    EXPECT_EQ(PathOf(line), open);
    Redo();
    Redo();
    EXPECT_TRUE(line.Closed);
    EXPECT_EQ(line.Points.size(), 3U);
}

TEST_F(SuperLine, ClosingACurvedLineKeepsTheShapeOfEveryPiece) {
    // The first piece bulges up and the last one to the left; the other pieces are straight.
    const auto curvedLine = [&]() -> TSuperLine& {
        auto& line = AddLine<TSuperLine>({{100, 100}, {300, 100}, {300, 300}, {100, 300}});
        line.Points.front().CurveAfter = true;
        line.Points.front().Control1 = {200, 40};
        line.Points.back().CurveBefore = true;
        line.Points.back().Control2 = {40, 200};
        // The nodes were written directly, so the line has to be told.
        line.NodesChanged();
        return line;
    };
    const struct {
        const char* Name;
        TPoint From, To;
        // The index after closing. A dropped last end merges into node 0. If the first end is
        // dropped, node 0 goes and the joined node is the last of three, number 2.
        size_t Joined;
        TPoint Leaving, Arriving; ///< The control points of the joined node, which were dragged with their end.
    } cases[] = {
        {"last end dropped on the first", {100, 300}, {100, 100}, 0, {200, 40}, {40, 0}},
        {"first end dropped on the last", {100, 100}, {100, 300}, 2, {200, 240}, {40, 200}},
    };
    for (const auto& row : cases) {
        TSuperLine& line = curvedLine();
        Mouse.Drag(row.From, row.To);
        ASSERT_TRUE(line.Closed) << row.Name;
        ASSERT_EQ(line.Points.size(), 3U) << row.Name;
        const TDrawPoint& joined = line.Points[row.Joined];
        EXPECT_EQ(joined.Point, row.To) << row.Name;
        EXPECT_TRUE(joined.CurveAfter && joined.CurveBefore) << row.Name;
        // The dragged end brings its control point along and the other end keeps its own. In the
        // first row the move is (0, -200), so (40, 200) becomes (40, 0) and (200, 40) stays.
        EXPECT_EQ(joined.Control1, row.Leaving) << row.Name;
        EXPECT_EQ(joined.Control2, row.Arriving) << row.Name;
        // In both rows a straight closing side would run through (200, 200).
        EXPECT_FALSE(IsInked({200, 200})) << row.Name << ": the closing piece is no straight line";
        Surface.DeleteObject(line);
    }
}

TEST_F(SuperLine, OtherDropsLeaveItOpenWithAllItsNodes) {
    // Each row fails one condition for closing: the first is 6 pixels off where 5 would do, the
    // second has too few nodes, and the third drags a node that is no end.
    const struct {
        const char* Name;
        std::vector<TPoint> Path;
        TPoint From, To;
    } cases[] = {
        {"a pixel too far", {{100, 100}, {300, 100}, {300, 300}}, {300, 300}, {106, 100}},
        {"only two nodes", {{100, 100}, {300, 100}}, {300, 100}, {101, 100}},
        {"inner node on an end", {{100, 100}, {300, 100}, {300, 300}}, {300, 100}, {300, 300}},
    };
    for (const auto& row : cases) {
        auto& line = AddLine<TSuperLine>(row.Path);
        Mouse.Drag(row.From, row.To);
        // The drop still counts as an ordinary move of the node.
        EXPECT_THAT(PathOf(line), testing::Contains(row.To)) << row.Name;
        EXPECT_EQ(line.Points.size(), row.Path.size()) << row.Name;
        EXPECT_FALSE(line.Closed) << row.Name;
        Surface.DeleteObject(line);
    }
}

} // namespace
} // namespace korvitan
