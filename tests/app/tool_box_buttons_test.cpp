/*
 * Clicks the buttons of the main form and checks what each one sets off. For the toolbar, answers
 * are queued in User before a click, and the queue that has shrunk afterwards tells which kind of
 * dialog came up. For the drawing tools, a drag on the surface follows the click, and the newest
 * object in the list shows what the tool makes. Both tests share one form from case to case, so
 * each case has to leave it ready for the next.
 */
#include "app/editing_fixture.h"
#include "drawing/objects/ellipse.h"
#include "drawing/objects/rectangle.h"
#include "drawing/objects/round_rect.h"
#include "drawing/tools/tool.h"
#include "mapmodel/objects/fat_arrow.h"

#include <QToolButton>

namespace korvitan {
namespace {

class ToolBoxButtons : public EditingTest {
protected:
    /// Clicks the button and says what the user was then asked: the title of a dialog, the kinds of file that a file
    /// dialog offers, "font" or "printer"; empty when nothing. One answer of each kind is queued, and the one taken
    /// tells what was asked; the others are taken back.
    QString Asked(const char* buttonName) {
        QString asked;
        User.Dialogs.emplace_back([&](QDialog& dialog) { asked = dialog.windowTitle(); });
        // Cancelling the file and font dialogs lets the commands run up to their question without
        // loading, saving or changing anything.
        User.Files.emplace_back(ScriptedPrompts::kCancel);
        User.Fonts.emplace_back(ScriptedPrompts::kCancel);
        User.PdfFiles.emplace_back(Folder.filePath("printed.pdf"));

        Click(*Form, buttonName);
        Settle();
        // An empty queue means that its single answer was used. A plain dialog has already written
        // its title into the result by now, and a button that asks nothing leaves the result
        // empty.
        if (User.Files.empty())
            asked = User.LastFileDialog.Filter;
        if (User.Fonts.empty())
            asked = "font";
        if (User.PdfFiles.empty())
            asked = "printer";
        // An answer left over would be taken by a later click, and that button would then be
        // credited with the wrong question.
        User.Dialogs.clear();
        User.Files.clear();
        User.Fonts.clear();
        User.PdfFiles.clear();
        return asked;
    }
};

TEST_F(ToolBoxButtons, EachToolbarButtonRunsItsCommand) {
    OpenExample(MapShape::Linear);
    // Cleared here so that the check after the loop covers the whole table: none of those buttons,
    // asked or cancelled, may mark the drawing as modified.
    Surface().Modified = false;
    const struct {
        const char* Button;
        QString Asked;
    } cases[] = {
        {"SpeedButton2", "Sequence files (*.SEQ)|*.seq|Text files (*.TXT)|*.txt|All Files(*.*)|*.*"},
        {"NewButton", "New Map"},
        {"Open2", "Map files|*.kvx"},
        {"Save2", "Map files|*.kvx|All Files(*.*)|*.*"},
        {"Print2", "printer"},
        {"SpeedButton10", "Current Map"},
        {"SpeedButton5", "Site List"},
        {"SpeedButton4", "Region List"},
        {"SpeedButton11", "Select Enzymes to Display"},
        {"SpeedButton6", "font"},
        {"LineSpec1", "Line and Fill"},
        {"SpeedButton13", ""},
        {"SpeedButton7", ""},
        {"SpeedButton9", ""},
        {"SpeedButton12", ""},
        {"SpeedButton8", ""},
    };
    for (const auto& test : cases) {
        ASSERT_TRUE(Find<QToolButton>(*Form, test.Button).isEnabled()) << test.Button;
        EXPECT_EQ(Asked(test.Button), test.Asked) << test.Button;
        EXPECT_EQ(&Map(), Form->ActiveMapWindow()->WindowMap.data()) << test.Button;
    }
    EXPECT_FALSE(Surface().Modified);

    // Kept out of the table because it does change the map: the linear example becomes circular,
    // and the drawing counts as modified.
    Click(*Form, "SpeedButton3");
    EXPECT_EQ(Map().Shape, MapShape::Circular);
    EXPECT_TRUE(Surface().Modified);
}

TEST_F(ToolBoxButtons, EachDrawingToolMakesItsOwnKindOfObject) {
    NewMap();
    const struct {
        const char* Tool;
        std::string_view Class;
        bool StaysDown; ///< For the next object, or else the pointer comes back.
    } cases[] = {
        {"Tool6", TArrow::kClassName, false},       {"Tool7", TFatArrow::kClassName, false},
        {"Tool3", TSuperLine::kClassName, true},    {"Tool1", TEllipse::kClassName, false},
        {"Tool2", TRoundRect::kClassName, false},   {"Tool4", TRectangle::kClassName, false},
        {"GelTool", TDrawObject::kClassName, true},
    };
    for (const auto& test : cases) {
        // Counted anew for each tool, since the objects of the earlier cases stay on the surface.
        const size_t count = Surface().ObjectList().size();
        auto& tool = Find<TTool>(*Form, test.Tool);
        Click(*Form, test.Tool);
        TestMouse(Surface()).Drag({400, 300}, {460, 340});
        EXPECT_EQ(Surface().ObjectList().size(), count + 1) << test.Tool;
        EXPECT_EQ(Surface().ObjectList().back()->ClassName(), test.Class) << test.Tool;
        EXPECT_EQ(Surface().CurrentTool() == &tool, test.StaysDown) << test.Tool;
        // The tool tip is the class name without its first character.
        EXPECT_EQ(tool.toolTip().toStdString(), test.Class.substr(1));
        // Needed after the tools that stay down, so that each case starts from the pointer.
        Click(*Form, "PointerTool1");
    }

    // With the pointer down, a drag from empty ground around the objects just drawn adds nothing.
    const size_t count = Surface().ObjectList().size();
    TestMouse(Surface()).Drag({380, 280}, {480, 360});
    EXPECT_EQ(Surface().ObjectList().size(), count);

    Click(*Form, "TextButton");
    TestMouse(Surface()).Click({100, 400});
    EXPECT_EQ(Surface().Objects<TMemoObject>().at(0).get().Bounds, TRect::At({100, 400}, 160, 60));
    EXPECT_EQ(Surface().CurrentTool(), &Find<TTool>(*Form, "PointerTool1"));

    // The drag spans 200 by 80, yet the text object is 160 by 60, just as after a plain click.
    Click(*Form, "TextButton");
    TestMouse(Surface()).Drag({300, 500}, {500, 580}); // Stays where it was pressed, at its own size.
    EXPECT_EQ(Surface().Objects<TMemoObject>().at(1).get().Bounds, TRect::At({300, 500}, 160, 60));
}

} // namespace
} // namespace korvitan
