// The main menu as tables: one function, and one file, for each menu.
#pragma once

#include <QFlags>

#include <functional>
#include <vector>

namespace korvitan {

class TDrawChild;
class TMainForm;
class TMapBone;

/// What holds at the moment. An item or button is enabled when all that it needs does.
enum class Need {
    Child = 1 << 0,          ///< There is a child window.
    MapWindow = 1 << 1,      ///< The active child is a map window.
    TextWindow = 1 << 2,     ///< The active child is a text window.
    EditableText = 1 << 3,   ///< It is a text window, and not a finished report.
    Pane = 1 << 4,           ///< It is a map window that shows its sequence pane.
    Map = 1 << 5,            ///< There is a current map.
    Sequence = 1 << 6,       ///< The current map has a sequence.
    Library = 1 << 7,        ///< The enzyme library is usable.
    CopiedFeatures = 1 << 8, ///< Map objects were cut or copied since a map window last became active.
};
using Needs = QFlags<Need>;
Q_DECLARE_OPERATORS_FOR_FLAGS(Needs)

using Handler = std::function<void(TMainForm&)>;

/// A command, a submenu (which has Items), or a separator (which has nothing).
struct MenuItem {
    const char* Name = ""; ///< The action's object name.
    const char* Caption = "";
    Needs Enabled;
    Handler Click;
    const char* Shortcut = "";
    const char* Hint = "";
    std::vector<MenuItem> Items;
};

inline const MenuItem kSeparator;

MenuItem Submenu(const char* name, const char* caption, Needs enabled, std::vector<MenuItem> items,
                 const char* hint = "");

/// A handler that does nothing unless a map window is active.
Handler OnMapWindow(std::function<void(TDrawChild&)> command);

/// The same for a command that takes one argument before the window.
template <class Argument>
Handler OnMapWindow(void (*command)(Argument, TDrawChild&), Argument argument) {
    return OnMapWindow([command, argument](TDrawChild& window) { command(argument, window); });
}

/// A handler that does nothing without a current map.
Handler OnCurrentMap(std::function<void(TMainForm&, TMapBone&)> command);

MenuItem FileMenu();
MenuItem EditMenu();
MenuItem MapMenu();
MenuItem SequenceMenu();
MenuItem FormatMenu();
MenuItem WindowMenu();
MenuItem HelpMenu();

} // namespace korvitan
