/*
 * Builds the Map menu as one table of items for options, notes, sites, regions and fragment edits.
 * Each command is wrapped in OnCurrentMap, which finds the map at the click and passes it on with
 * the main form.
 */
#include "app/commands/feature_commands.h"
#include "app/commands/fragment_commands.h"
#include "app/commands/menus.h"

namespace korvitan {

MenuItem MapMenu() {
    using enum Need;
    // The menu itself needs nothing, while its commands need an active map window. That does not
    // promise a current map, so OnCurrentMap still checks for one. Braces fill the MenuItem fields
    // in order, so a hint can only follow a shortcut.
    return Submenu("Map1", "&Map", {},
                   {
                       {"MapOptions2", "&Map Options...", MapWindow, OnCurrentMap(MapOptions2Click), "Ctrl+M"},
                       {"MapNotes1", "Map &Notes...", MapWindow, OnCurrentMap(MapNotes1Click)},
                       kSeparator,
                       {"AddASite1", "&Add A Site...", MapWindow, OnCurrentMap(AddASite1Click), "Ctrl+H"},
                       {"SiteList2", "&Site List...", MapWindow, OnCurrentMap(SiteList2Click), "Ctrl+L",
                        "List all sites in the current map"},
                       kSeparator,
                       {"AddAGene1", "Add A R&egion...", MapWindow, OnCurrentMap(AddAGene1Click), "Ctrl+G"},
                       {"GeneList2", "&Region List...", MapWindow, OnCurrentMap(GeneList2Click), "Ctrl+R"},
                       kSeparator,
                       {"Circularize2", "&Circularize...", MapWindow, OnCurrentMap(Circularize2Click), "F3"},
                       {"Insert1", "&Insert Fragment...", MapWindow, OnCurrentMap(Insert1Click), "Ctrl+I"},
                       {"Delete2", "&Delete Fragment...", MapWindow, OnCurrentMap(Delete2Click), "Ctrl+D"},
                   });
}

} // namespace korvitan
