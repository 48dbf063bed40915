/*
 * Builds the Help menu, whose two entries open the help at its start topic and show the about box,
 * which the main form keeps for reuse.
 */
#include "app/commands/menus.h"
#include "app/dialogs/about_box.h"
#include "app/main_form.h"
#include "platform/prompts.h"

namespace korvitan {
namespace {

void Help2Click(TMainForm& /*form*/) {
    Prompt().ShowHelp("start");
}

void HelpAboutItemClick(TMainForm& form) {
    form.Reused<TAboutBox>().ShowAbout();
}

} // namespace

MenuItem HelpMenu() {
    return Submenu("Help1", "&Help", {},
                   {
                       {"Help2", "Help...", {}, Help2Click, "F1"},
                       {"HelpAboutItem", "&About Korvitan...", {}, HelpAboutItemClick},
                   },
                   "Help topics");
}

} // namespace korvitan
