/*
 * Supplies the helpers from which the menu tables are built: one makes submenus, the others wrap
 * commands as handlers that look up their target at each click.
 */
#include "app/commands/menus.h"

#include "app/main_form.h"
#include "mapmodel/objects/map_bone.h"

namespace korvitan {

MenuItem Submenu(const char* name, const char* caption, Needs enabled, std::vector<MenuItem> items, const char* hint) {
    return {name, caption, enabled, nullptr, "", hint, std::move(items)};
}

Handler OnMapWindow(std::function<void(TDrawChild&)> command) {
    return [command = std::move(command)](TMainForm& form) {
        if (TDrawChild* window = form.ActiveMapWindow())
            command(*window);
    };
}

// The map is looked up when the handler runs, so one menu item serves whichever map is current
// then.
Handler OnCurrentMap(std::function<void(TMainForm&, TMapBone&)> command) {
    return [command = std::move(command)](TMainForm& form) {
        if (TMapBone* map = Context().CurrentMap)
            command(form, *map);
    };
}

} // namespace korvitan
