/*
 * Lays out the Format menu as nested tables of items, with one function for each submenu. Entries
 * that differ only in a style or a direction share one command function, and the value is bound to
 * it when the menu is built. The commands themselves work on the map window that they are handed,
 * so hardly anything is decided here.
 */
#include "app/commands/format_commands.h"
#include "app/commands/menus.h"
#include "app/main_form.h"
#include "app/main_tools.h"
#include "drawing/tools/line_spec_tool.h"
#include "mapmodel/label_layout.h"

namespace korvitan {
namespace {

void ObjectAttributes1Click(TMainForm& form) {
    // The work is left to the LineSpec tool, which is set off as a click on it would do.
    form.Tools().LineSpec().Click();
}

// An adapter: OnCurrentMap calls with the form and the map, while RecalcLabelPositions needs the
// map alone.
void RecalcLabelPositions1Click(TMainForm& /*form*/, TMapBone& map) {
    RecalcLabelPositions(map);
}

// A function bound in this way takes the bound value first and the window last, as
// AlignOrDistributeLabels does.
Handler Arrange(Arrangement arrangement) {
    return OnMapWindow(AlignOrDistributeLabels, arrangement);
}

MenuItem SiteStyleMenu() {
    // SetSiteStyle has two overloads, and the type of the bound value picks one: a SiteConnection
    // sets ConnectStyle, a SiteLabelText sets ShowLocation. A further style therefore needs a type
    // of its own.
    return Submenu(
        "SiteStyle1", "Site Style", Need::MapWindow,
        {
            {"ConnectToMap1", "Connect To Map", {}, OnMapWindow(SetSiteStyle, SiteConnection::Connected)},
            {"PartialConnection1", "Partial Connection", {}, OnMapWindow(SetSiteStyle, SiteConnection::TickOnly)},
            {"NoConnection1", "No Connection", {}, OnMapWindow(SetSiteStyle, SiteConnection::None)},
            kSeparator,
            {"ShowNameAndLocation1",
             "Show Name And Location",
             {},
             OnMapWindow(SetSiteStyle, SiteLabelText::NameAndLocation)},
            {"ShowNameOnly1", "Show Name Only", {}, OnMapWindow(SetSiteStyle, SiteLabelText::NameOnly)},
        });
}

// Each entry sets a fixed value and does not toggle, so regions that differed before are alike
// afterwards.
MenuItem RegionStyleMenu() {
    return Submenu("RegionStyle1", "Region Style", Need::MapWindow,
                   {
                       {"ShowArrowhead1", "Show Arrowhead", {}, OnMapWindow(SetRegionArrowhead, Arrowhead::AtEnd)},
                       {"NoArrowhead1", "No Arrowhead", {}, OnMapWindow(SetRegionArrowhead, Arrowhead::None)},
                   });
}

// Objects line up with the edge of the box around them, not with the one selected first. With left
// edges at 90 and 40, Align Left brings both to 40.
MenuItem AlignMenu() {
    return Submenu("AlignLabels1", "A&lign Labels", Need::MapWindow,
                   {
                       {"AlignLeft1", "Align Left", {}, Arrange(Arrangement::AlignLeft)},
                       {"AlignRight1", "Align Right", {}, Arrange(Arrangement::AlignRight)},
                       {"AlignTop1", "Align Top", {}, Arrange(Arrangement::AlignTop)},
                       {"AlignBottom1", "Align Bottom", {}, Arrange(Arrangement::AlignBottom)},
                   });
}

// Width moves objects only sideways and Height only up or down, so each leaves the other
// coordinate alone.
MenuItem DistributeMenu() {
    return Submenu("DistributeLabels1", "D&istribute Labels", Need::MapWindow,
                   {
                       {"Width1", "Width", {}, Arrange(Arrangement::DistributeWidth)},
                       {"Height1", "Height", {}, Arrange(Arrangement::DistributeHeight)},
                   });
}

} // namespace

MenuItem FormatMenu() {
    using enum Need;
    // Re-calculate Label Positions goes through OnCurrentMap and not OnMapWindow, because it works
    // on a whole map whatever is selected.
    return Submenu("Format1", "F&ormat", {},
                   {
                       SiteStyleMenu(),
                       RegionStyleMenu(),
                       {"GeneThickness1", "RegionThickness...", MapWindow, OnMapWindow(SetRegionThickness), "Ctrl+T"},
                       {"ObjectAttributes1", "Object Attributes...", MapWindow, ObjectAttributes1Click, "Ctrl+B"},
                       {"Font1", "Font...", MapWindow, OnMapWindow(ApplyLabelFont), "Ctrl+F"},
                       kSeparator,
                       // It only shows the key: a shortcut that two items have runs neither.
                       {"BringToFront2", "Bring To Front\tCtrl+B", MapWindow, OnMapWindow(BringSelectionToFront)},
                       {"SendToBack2", "Send To Back", MapWindow, OnMapWindow(SendSelectionToBack), "Ctrl+K"},
                       kSeparator,
                       AlignMenu(),
                       DistributeMenu(),
                       {"ReCalcLabelPositions1", "&Re-calculate Label Positions", MapWindow,
                        OnCurrentMap(RecalcLabelPositions1Click)},
                   });
}

} // namespace korvitan
