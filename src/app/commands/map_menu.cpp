#include "app/commands/menus.h"

namespace korvitan {

MenuItem MapMenu() {
    using enum Need;
    return Submenu(
        "Map1", "&Map", {},
        {
            {"MapOptions2", "&Map Options...", MapWindow, nullptr, "Ctrl+M"},
            {"MapNotes1", "Map &Notes...", MapWindow, nullptr},
            kSeparator,
            {"AddASite1", "&Add A Site...", MapWindow, nullptr, "Ctrl+H"},
            {"SiteList2", "&Site List...", MapWindow, nullptr, "Ctrl+L", "List all sites in the current map"},
            kSeparator,
            {"AddAGene1", "Add A R&egion...", MapWindow, nullptr, "Ctrl+G"},
            {"GeneList2", "&Region List...", MapWindow, nullptr, "Ctrl+R"},
            kSeparator,
            {"Circularize2", "&Circularize...", MapWindow, nullptr, "F3"},
            {"Insert1", "&Insert Fragment...", MapWindow, nullptr, "Ctrl+I"},
            {"Delete2", "&Delete Fragment...", MapWindow, nullptr, "Ctrl+D"},
        });
}

} // namespace korvitan
