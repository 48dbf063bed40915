/*
 * Runs the line and fill tool on selected objects and works its dialog as a user would, by mouse
 * or keyboard. AddSelected prepares the objects, and RunTool queues a piece of work that is
 * carried out on the dialog while the tool's click is still running. What the dialog did is then
 * read from the objects, or from its sample shape while it is open.
 */
#include "drawing/dialogs/chisled_grid.h"
#include "drawing/dialogs/line_fill_dialog.h"
#include "drawing/objects/rectangle.h"
#include "drawing/surface_fixture.h"
#include "drawing/tools/line_spec_tool.h"
#include "support/controls.h"

#include <QSpinBox>
#include <QTest>

namespace korvitan {
namespace {

using enum TColor;
using enum TBrushStyle;

// Cells are counted row by row, four to a row: index 11 is row 2, column 3.
void ClickCell(QDialog& dialog, const char* gridName, int index) {
    auto& grid = Find<TtvChisledGrid>(dialog, gridName);
    const TPoint middle = grid.GetCell(index / 4, index % 4)->Rect.Center();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, {middle.X, middle.Y});
}

int MarkedColor(QDialog& dialog) {
    return Find<TtvChisledGrid>(dialog, "ColorGrid1").SelectedIndex();
}

class LineSpec : public SurfaceFixture {
protected:
    template <class Object = TRectangle>
    TDrawObject& AddSelected(const TPen& pen = {}, const TBrush& brush = kClearBrush) {
        Object& object = Add<Object>({10, 10, 90, 90});
        object.DrawPen = pen;
        object.DrawBrush = brush;
        Surface.Select(object);
        return object;
    }

    void RunTool(const std::function<void(TLineFillDlg&)>& work) {
        // Capturing by reference is fine because the work runs inside Tool.Click(), before RunTool
        // returns. A dialog of another type makes the cast throw.
        User.Dialogs.emplace_back([&](QDialog& dialog) { work(dynamic_cast<TLineFillDlg&>(dialog)); });
        Tool.Click();
        // The entry is used up only if a dialog really opened; otherwise the checks in the work
        // would be skipped unnoticed.
        ASSERT_TRUE(User.Dialogs.empty());
    }

    TLineSpec Tool;
};

TEST_F(LineSpec, OpensWithWhatTheLineObjectsShareAndGivesAllTheSame) {
    const TDrawObject& first = AddSelected({.Color = clRed, .Style = TPenStyle::psDot, .Width = 2}, {clBlue, bsCross});
    const TDrawObject& second = AddSelected({.Color = clRed, .Style = TPenStyle::psDot, .Width = 5}, {clLime, bsCross});
    // A plain TDrawObject is no line object: though selected, it neither spoils the shared red nor
    // receives it.
    const TDrawObject& other = AddSelected<TDrawObject>({.Color = clNavy});
    RunTool([](TLineFillDlg& dialog) { Click(dialog, "BitBtn1"); });

    for (const TDrawObject* object : {&first, &second}) {
        // The widths 2 and 5 differ, so both objects get the default width; likewise blue and lime
        // give way to black, while the shared styles stay.
        EXPECT_EQ(object->DrawPen, (TPen{.Color = clRed, .Style = TPenStyle::psDot}));
        EXPECT_EQ(object->DrawBrush, (TBrush{clBlack, bsCross}));
    }
    EXPECT_EQ(other.DrawPen.Color, clNavy);
    EXPECT_TRUE(Surface.Modified);
    EXPECT_EQ(Surface.UndoPosition(), 0U);
    EXPECT_EQ(TTool::TargetSurface(), &Surface);
}

TEST_F(LineSpec, NothingIsModifiedByCancelOrAnUnchangedOk) {
    const TDrawObject& object = AddSelected({.Color = clRed, .Width = 4}, {clTeal});
    RunTool([](TLineFillDlg& dialog) {
        // A choice that Cancel has to throw away.
        ClickCell(dialog, "ColorGrid1", 11);
        Click(dialog, "BitBtn2");
    });
    RunTool([](TLineFillDlg& dialog) { Click(dialog, "BitBtn1"); });
    EXPECT_EQ(object.DrawBrush.Color, clTeal);
    EXPECT_FALSE(Surface.Modified);
}

TEST_F(LineSpec, ColourGridFollowsTheButtonsAndEveryChoiceReachesTheSample) {
    AddSelected({.Color = clRed});
    User.Colors = {static_cast<TColor>(0x123456)};
    RunTool([](TLineFillDlg& dialog) {
        const TDrawObject& sample = dialog.SampleShape();
        EXPECT_FALSE(sample.Selected());
        EXPECT_EQ(MarkedColor(dialog), 0);
        // Cell 0 is marked already, yet clicking it must still count: it turns the clear fill into
        // solid black.
        ClickCell(dialog, "ColorGrid1", 0);
        EXPECT_EQ(ColorAt(*sample.Surface(), sample.Bounds.Center()), clBlack);

        Click(dialog, "LineButton");
        EXPECT_EQ(MarkedColor(dialog), 9);
        ClickCell(dialog, "ColorGrid1", 4);
        EXPECT_EQ(sample.DrawPen.Color, clNavy);
        Click(dialog, "MoreButton");
        EXPECT_EQ(sample.DrawPen.Color, static_cast<TColor>(0x123456));
        // A colour from outside the grid doesn't move the mark at once. Only switching to Fill and
        // back to Line shows that no cell matches, as -1.
        EXPECT_EQ(MarkedColor(dialog), 4);

        Click(dialog, "FillButton");
        EXPECT_EQ(MarkedColor(dialog), 0);
        ClickCell(dialog, "tvBrushGrid1", 7);
        Click(dialog, "LineButton");
        EXPECT_EQ(MarkedColor(dialog), -1);
        EXPECT_EQ(sample.DrawBrush, (TBrush{clBlack, bsDiagCross}));
    });
}

TEST_F(LineSpec, CanBeWorkedWithTheKeyboardAlone) {
    const TDrawObject& object = AddSelected();
    RunTool([](TLineFillDlg& dialog) {
        dialog.activateWindow();
        // Key presses go to the focus widget, which is only dependable once the window is active.
        // It is looked up for each key, since Tab moves it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        const auto press = [&](std::initializer_list<Qt::Key> keys) {
            for (const Qt::Key key : keys)
                QTest::keyClick(dialog.focusWidget(), key);
        };
        using enum Qt::Key;
        // From cell 0, two rows down and one to the right is 4 + 4 + 1 = 9, the red cell.
        press({Key_Down, Key_Down, Key_Right});                     // A red fill.
        // Right switches from fill to line, and Backtab returns to the colour grid, where one row
        // down from black is cell 4, navy.
        press({Key_Tab, Key_Right, Key_Backtab, Key_Down});         // A navy line.
        press({Key_Tab, Key_Tab, Key_Tab, Key_Up, Key_Up, Key_Up}); // Three pixels thick.
        press({Key_Tab, Key_Down, Key_Left, Key_Return});           // Upright stripes.
    });
    EXPECT_EQ(object.DrawPen, (TPen{.Color = clNavy, .Width = 3}));
    EXPECT_EQ(object.DrawBrush, (TBrush{clRed, bsVertical}));
}

} // namespace
} // namespace korvitan
