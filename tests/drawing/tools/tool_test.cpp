/*
 * Clicks the tool buttons and checks their effect on the drawing, the window captions and the
 * files written. The tools share one current tool and one target surface, so a click on one button
 * shows on others and on every surface. File names and dialog answers are queued in User before
 * the click that asks for them. The fixture's drawing starts with one object, which is why several
 * tests expect a count of 1 or 2.
 */
#include "drawing/document_fixture.h"
#include "drawing/objects/round_rect.h"
#include "drawing/tools/edit_tools.h"
#include "drawing/tools/file_tools.h"
#include "drawing/tools/print_tool.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Tools = DocumentFixture;

TEST_F(Tools, OneToolOfAGroupIsDownAndCurrentOnEverySurface) {
    TDrawSurface other;
    TRoundRect shape;
    TPointerTool pointer;
    // A child of Form, but destroyed first at the end of the test, which takes it off the form's
    // list of children. It also goes before the shape it draws.
    TTool drawing(&Form);
    TUndo command;
    drawing.SetDrawObject(&shape);
    EXPECT_EQ(drawing.toolTip(), "RoundRect");
    EXPECT_FALSE(drawing.icon().isNull());
    // The pointer tool is current without having been clicked.
    EXPECT_EQ(Surface.CurrentTool(), &pointer);

    pointer.click();
    drawing.click();
    // A second click must leave the button down rather than toggle it up.
    drawing.click();
    command.click();
    EXPECT_TRUE(drawing.isChecked());
    EXPECT_FALSE(pointer.isChecked());
    EXPECT_FALSE(command.isChecked());
    EXPECT_EQ(Surface.CurrentTool(), &drawing);
    EXPECT_EQ(other.CurrentTool(), &drawing);

    Surface.SelectPointerTool();
    EXPECT_TRUE(pointer.isChecked());
    EXPECT_EQ(other.CurrentTool(), &pointer);
}

TEST_F(Tools, NothingIsCreatedAfterAModeButtonOrTheEndOfTheTemplate) {
    auto shape = std::make_unique<TRoundRect>();
    TTool drawing;
    TTool mode;
    drawing.SetDrawObject(shape.get());
    drawing.click();
    // This button has no draw object, so it takes over from the drawing tool and the drag creates
    // nothing.
    mode.click();
    Mouse.Drag({200, 200}, {300, 300});

    drawing.click();
    // The tool is still down, but its template is gone; it must notice this instead of cloning a
    // dead object.
    shape.reset();
    Mouse.Drag({200, 200}, {300, 300});
    EXPECT_THAT(Surface.ObjectList(), SizeIs(1));
}

TEST_F(Tools, ActOnTheSurfaceThatWasActivatedLast) {
    TTool tool;
    std::vector<TCustomDrawSurface*> targets;
    tool.OnToolClick = [&targets](TCustomDrawSurface& surface, TTool&) { targets.push_back(&surface); };
    auto other = std::make_unique<TDrawSurface>();
    // Creating a surface doesn't make it the target, so this click still goes to the fixture's
    // one.
    tool.Click();
    other->Activate();
    tool.Click();
    // Compared before the reset, while the second pointer still refers to a living surface.
    EXPECT_THAT(targets, ElementsAre(&Surface, other.get()));
    other.reset();
    EXPECT_EQ(TTool::TargetSurface(), &Surface);
}

TEST_F(Tools, EditTheSelection) {
    TDrawObject& top = Add({200, 200, 250, 250});
    Surface.Select(top);
    TSendToBack().Click();
    // The front of the list is the bottom of the drawing, the back is the top.
    EXPECT_EQ(Surface.ObjectList().front().get(), &top);
    TBringToFront().Click();
    EXPECT_EQ(Surface.ObjectList().back().get(), &top);

    TCut().Click();
    EXPECT_THAT(Surface.ObjectList(), SizeIs(1));
    TUndo().Click();
    EXPECT_THAT(Surface.ObjectList(), SizeIs(2));
    // Copied while the undo has the object back; the redo then cuts it again, leaving 1, and the
    // paste makes 2.
    TCopy().Click();
    TRedo().Click();
    TPaste().Click();
    EXPECT_THAT(Surface.ObjectList(), SizeIs(2));
    // The pasted copy is selected and lies 10 further right and down than the original at 200.
    EXPECT_EQ(Surface.SelectionRect(), (TRect{210, 210, 260, 260}));
}

TEST_F(Tools, SaveAsAsksForANameAndCaptionsTheActiveChildWindow) {
    QMdiArea frame(&Form);
    QMdiSubWindow* child = frame.addSubWindow(new QWidget);
    Form.show();
    frame.setActiveSubWindow(child);
    TSave save(&Form);

    // Given without an extension, which the tool adds from the map filter.
    User.Files = {Path("a")};
    save.Click();
    EXPECT_EQ(User.LastFileDialog.Filter, "Map files|*.kvx|Windows Metafile (.wmf)|*.wmf|Bitmap Files(*.bmp)|*.bmp");
    EXPECT_EQ(child->windowTitle(), Path("a.kvx"));

    Surface.Modified = true;
    // Saves under the name chosen before, so no further name is queued.
    save.SaveType = TSaveType::stSave;
    save.Click();
    EXPECT_FALSE(Surface.Modified);
}

TEST_F(Tools, OpenReadsIntoTheSurfaceThatItsHandlerGives) {
    SaveToFile(Surface, Path("a.kvx"), nullptr);
    TDrawSurface fresh;
    TOpen open;
    // Fills in both the surface to read into and the window to caption.
    open.OnLoadObjects = [&](const QString&, LoadTarget& target, TOpenMode) { target = {&fresh, &Form}; };

    open.OpenMode = TOpenMode::omPlace;
    User.Files = {ScriptedPrompts::kCancel};
    open.Click();
    EXPECT_TRUE(open.Cancelled);
    EXPECT_EQ(User.LastFileDialog.Title, "Place object");

    open.OpenMode = TOpenMode::omOpen;
    User.Files = {Path("a.kvx")};
    open.Click();
    EXPECT_FALSE(open.Cancelled);
    EXPECT_THAT(fresh.ObjectList(), SizeIs(1));
    EXPECT_EQ(Form.windowTitle(), Path("a.kvx"));
}

TEST_F(Tools, FailureOfAButtonIsShown) {
    TOpen open;
    User.Files = {Path("missing.kvx")};
    // Goes through Qt's click(), as a user's press does, rather than calling Click() directly; the
    // failure has to end as one message.
    open.click();
    EXPECT_THAT(User.Messages, SizeIs(1));
}

TEST_F(Tools, PrintsOnlyWhenTheDialogIsAccepted) {
    TPrint print;
    User.PdfFiles = {ScriptedPrompts::kCancel};
    print.Click();
    // A cancelled print must not even leave an empty file.
    EXPECT_THAT(Files(), IsEmpty());
    User.PdfFiles = {Path("a.pdf")};
    print.Click();
    EXPECT_THAT(Files(), ElementsAre("a.pdf"));
}

} // namespace
} // namespace korvitan
