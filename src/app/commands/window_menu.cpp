/*
 * Builds the Window menu and its handlers, which arrange the child windows in the MDI area.
 * Cascading and tiling are left to Qt, while minimised windows are placed by hand, and Minimize
 * All ends with that same placing.
 */
#include "app/child_window.h"
#include "app/commands/menus.h"
#include "app/main_form.h"

#include <QMdiArea>

namespace korvitan {
namespace {

void WindowCascadeItemClick(TMainForm& form) {
    form.MdiArea().cascadeSubWindows();
}

void WindowTileItemClick(TMainForm& form) {
    form.MdiArea().tileSubWindows();
}

/// Lines the minimised windows up along the bottom, in as many rows as they need.
void WindowArrangeItemClick(TMainForm& form) {
    const QSize area = form.MdiArea().viewport()->size();
    // The point is the lower left corner of the next free place. It moves right after each window
    // and up at each new row.
    QPoint bottomLeft(0, area.height());
    for (ChildWindow& child : form.Children()) {
        if (!child.isMinimized())
            continue;
        // In an area 500 wide, windows 200 wide stand at 0 and 200, and the third starts a new row
        // because 400 + 200 exceeds 500. A window wider than the area still gets its place, since
        // a row's first window never wraps.
        if (bottomLeft.x() > 0 && bottomLeft.x() + child.width() > area.width())
            bottomLeft = {0, bottomLeft.y() - child.height()};
        child.move(bottomLeft.x(), bottomLeft.y() - child.height());
        bottomLeft.rx() += child.width();
    }
}

void WindowMinimizeItemClick(TMainForm& form) {
    const Refs<ChildWindow> children = form.Children();
    std::for_each(children.rbegin(), children.rend(), [](ChildWindow& child) { child.showMinimized(); });
    // Comes last, since the arranging skips windows that are not yet minimised.
    WindowArrangeItemClick(form);
}

} // namespace

MenuItem WindowMenu() {
    using enum Need;
    return Submenu(
        "Window1", "&Window", {},
        {
            {"WindowCascadeItem", "&Cascade", Child, WindowCascadeItemClick, "", "Arrange windows to overlap"},
            {"WindowTileItem", "&Tile", Child, WindowTileItemClick, "", "Arrange windows without overlap"},
            {"WindowArrangeItem", "&Arrange Icons", Child, WindowArrangeItemClick, "",
             "Arrange window icons at bottom of main window"},
            {"WindowMinimizeItem", "&Minimize All", Child, WindowMinimizeItemClick, "", "Minimize all windows"},
        },
        "Window related commands such as Tile and Cascade");
}

} // namespace korvitan
