#include "app/commands/menus.h"

namespace korvitan {

MenuItem FormatMenu() {
    using enum Need;
    return Submenu("Format1", "F&ormat", {},
                   {
                       {"Font1", "Font...", MapWindow, nullptr, "Ctrl+F"},
                   });
}

} // namespace korvitan
