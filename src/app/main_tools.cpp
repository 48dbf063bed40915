/*
 * Builds the strip of tool boxes above the client and wires its buttons to the main form.
 * DockAround runs once the form has its menus, and fills the toolbar first, then the drawing
 * tools. Toolbar buttons are made from table rows, and those built with ForwardTo trigger the menu
 * item of the same command, so menu and button share one path. Drawing tools instead set the
 * form's mouse mode, and take their shape from a template object. Both kinds are registered with
 * the form's enabling pass.
 */
#include "app/main_tools.h"

#include "app/main_form.h"
#include "drawing/objects/ellipse.h"
#include "drawing/objects/rectangle.h"
#include "drawing/objects/round_rect.h"
#include "drawing/objects/super_line.h"
#include "drawing/toolboxes/dock_host.h"
#include "drawing/toolboxes/tool_box.h"
#include "drawing/tools/line_spec_tool.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/objects/fat_arrow.h"
#include "platform/artwork.h"
#include "platform/dialog.h"
#include "platform/error.h"

#include <QAction>

namespace korvitan {
namespace {

struct ToolbarButton {
    const char* Name;
    const char* Icon;
    const char* Hint;
    Needs Enabled;
    // May be left out of a row; NewButton then makes no connection.
    Handler Click;
};

// The item is looked up at the click, not when the table is built. Only the pointer to the name is
// kept, so the name has to be a literal or live as long as the button.
Handler ForwardTo(const char* itemName) {
    return [itemName](TMainForm& form) { form.Item(itemName).trigger(); };
}

void ArrangeOverlappingSites(TMainForm& /*form*/, TMapBone& map) {
    ArrangeSiteLabels(map);
}

/// The hint shows beside the button and in the status line.
void SetHint(QToolButton& button, const QString& hint) {
    button.setToolTip(hint);
    button.setStatusTip(hint);
    // Buttons that show only an icon have no text for a screen reader, so the hint serves as their
    // name.
    button.setAccessibleName(hint);
}

QToolButton& NewButton(TMainForm& form, const ToolbarButton& row) {
    auto& button = *Named<QToolButton>(row.Name);
    button.setIcon(LoadIcon(row.Icon));
    SetHint(button, row.Hint);
    form.EnableBy(button, row.Enabled);
    // The handler is copied into the connection because the row is a temporary of the table and is
    // gone by the time of the click.
    if (row.Click)
        QObject::connect(&button, &QToolButton::clicked, &form,
                         [&form, click = row.Click] { Guarded([&] { click(form); }); });
    return button;
}

} // namespace

QWidget* MainTools::DockAround(QWidget& client) {
    auto* host = new DockHost(client);
    host->TopStrip().setObjectName("tvDockingPanel1");

    TtvToolBox& toolbar = host->AddToolBox("Toolbar");
    toolbar.setObjectName("tvToolBox4");
    FillToolbar(toolbar);

    TtvToolBox& drawObjects = host->AddToolBox("Draw Objects");
    drawObjects.setObjectName("tvToolBox1");
    FillDrawObjects(drawObjects);

    // About sits directly in the strip, outside both tool boxes, as a square one tool box line
    // thick.
    QToolButton& about = NewButton(Form_, {"SpeedButton1", "", "About", {}, ForwardTo("HelpAboutItem")});
    about.setText("!");
    about.setAutoRaise(true);
    // A click must leave the keyboard focus where it was.
    about.setFocusPolicy(Qt::NoFocus);
    about.resize(TtvToolBox::kLineThickness, TtvToolBox::kLineThickness);
    host->TopStrip().AddControl(about);
    return host;
}

// The shape goes into Templates_, which lasts as long as MainTools; the tool gets the bare
// pointer.
template <class Shape>
Shape* MainTools::NewTemplate(const char* name) {
    auto* shape = new Shape;
    Templates_.emplace_back(shape);
    shape->Name = name;
    return shape;
}

void MainTools::FillDrawObjects(TtvToolBox& box) {
    struct DrawingTool {
        TTool* Tool;
        TDrawObject* Template = nullptr; ///< It gives the tool its icon and hint.
        MouseMode Mode = MouseMode::mmNormal;
        const char* Hint = nullptr;
        const char* Icon = nullptr;
    };
    // The two arrows use the templates of the shared context, while the other shapes get their own
    // here. A row without a mode keeps mmNormal.
    const DrawingTool tools[] = {
        {.Tool = Named<TPointerTool>("PointerTool1"), .Hint = "Pointer"},
        {Named<TTool>("TextButton"), nullptr, MouseMode::mmPlaceNote, "Create text notes", "text_note"},
        {Named<TTool>("Tool6"), Context().ArrowTemplate.get()},
        {Named<TTool>("Tool7"), Context().FatArrowTemplate.get()},
        {Named<TTool>("Tool3"), NewTemplate<TSuperLine>("SuperLine2")},
        {Named<TTool>("Tool1"), NewTemplate<TEllipse>("Ellipse1")},
        {Named<TTool>("Tool2"), NewTemplate<TRoundRect>("RoundRect1")},
        {Named<TTool>("Tool4"), NewTemplate<TRectangle>("Rectangle1")},
        {Named<TTool>("GelTool"), NewTemplate<TDrawObject>("DrawObject1"), MouseMode::mmGelTool},
        {Named<TTool>("Tool5"), nullptr, MouseMode::mmPlaceNewMap, "Create new map", "create_map"},
    };
    for (const DrawingTool& row : tools) {
        TTool& tool = *row.Tool;
        if (row.Template)
            tool.SetDrawObject(row.Template);
        if (row.Icon)
            tool.setIcon(LoadIcon(row.Icon));
        // A row with a template has no hint of its own, so the tool's tip from SetDrawObject is
        // used. This has to come after that call.
        SetHint(tool, row.Hint ? row.Hint : tool.toolTip());
        // Shape tools set mmNormal too, which ends a pending mode: a click on TextButton sets
        // mmPlaceNote, and a click on Tool1 after it sets mmNormal again.
        tool.OnClick = [this, mode = row.Mode] { Form_.SetMouseMode(mode); };
        Form_.EnableBy(tool, Need::MapWindow);
        box.AddButton(tool);
    }
    // Comes after the loop, when the pointer has its handler and is in the box.
    tools[0].Tool->Click();
}

// Buttons stand in the order they are added, so the rows are split in two to place the line
// attributes tool between them.
void MainTools::FillToolbar(TtvToolBox& box) {
    using enum Need;
    const auto addButtons = [&](std::initializer_list<ToolbarButton> rows) {
        for (const ToolbarButton& row : rows)
            box.AddButton(NewButton(Form_, row));
    };

    addButtons({
        {"SpeedButton2", "map_from_sequence", "New map from sequence", {}, ForwardTo("ImportSequence1")},
        {"NewButton", "new_map", "New map without sequence", {}, ForwardTo("FileNewItem")},
        {"Open2", "open", "Open files", {}, ForwardTo("FileOpenItem")},
        {"Save2", "save", "Save files", {}, ForwardTo("FileSaveItem")},
        {"Print2", "print", "Print document", Child, ForwardTo("P1")},
        {"SpeedButton10", "map_options", "Map options", MapWindow, ForwardTo("MapOptions2")},
        {"SpeedButton5", "site_list", "Show site list", MapWindow, ForwardTo("SiteList2")},
        {"SpeedButton4", "region_list", "Show gene list", MapWindow, ForwardTo("GeneList2")},
        {"SpeedButton3", "toggle_shape", "linearize/circularize", MapWindow, ForwardTo("Circularize2")},
        {"SpeedButton11", "choose_enzymes", "Choose enzymes to show on map", MapWindow | Sequence | Library,
         ForwardTo("ChooseEnzymes1")},
        {"SpeedButton6", "font", "Change font", MapWindow, ForwardTo("Font1")},
    });

    // LineSpec() dereferences this pointer, so it may be called only after DockAround.
    LineSpec_ = Named<TLineSpec>("LineSpec1");
    SetHint(*LineSpec_, "Change object attributes");
    Form_.EnableBy(*LineSpec_, MapWindow);
    box.AddButton(*LineSpec_);

    // The first row calls its function through OnCurrentMap instead of triggering a menu item.
    addButtons({
        {"SpeedButton13", "arrange_sites", "Arrange overlapping sites", MapWindow | Map,
         OnCurrentMap(ArrangeOverlappingSites)},
        {"SpeedButton7", "define_fragment", "Define fragment", MapWindow},
        {"SpeedButton9", "ligation", "ligation", MapWindow},
        {"SpeedButton12", "view_sequence", "View sequence", MapWindow | Sequence},
        {"SpeedButton8", "sites_with_sequence", "Show sites with sequence", MapWindow | Sequence},
    });
}

} // namespace korvitan
