#include "app/commands/enzyme_commands.h"

#include "app/dialogs/enzyme_edit_dialog.h"
#include "app/dialogs/enzyme_select_dialog.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"

namespace korvitan {
namespace {

/// Replaces the sites that the search made, also those that a document brought, by the sites of the search just run,
/// through the map's filter. Sites entered by hand stay.
void RedrawEnzymeSites(TMapBone& map) {
    for (TMapSite& site : map.Sites())
        if (site.Origin == SiteOrigin::SiteSearch)
            site.Keep = false;
    ShowEnzymeSites(map, true);
}

/// After Done has written the library and the renumbered filters: no filter and no map keeps a number of the library
/// before, and every map shows the sites of the library as it is now.
void AdoptEditedLibrary(TMainForm& form, const std::vector<int>& formerNumbers) {
    form.Enzymes.LoadLibrary();

    for (TEnzymeFilter& filter : form.Enzymes.EnzymeFilterList)
        FollowRenumbering(filter, formerNumbers);
    for (TDrawChild& window : form.MapWindows()) {
        for (TMapBone& map : window.DrawSurface().Objects<TMapBone>()) {
            FollowRenumbering(map.MapFilter, formerNumbers);
            if (!map.HasSequence())
                continue;
            RunSiteSearch(map);
            RedrawEnzymeSites(map);
        }
    }
    form.Reused<TEnzSelectDlg>().FollowLibrary(formerNumbers);
    form.BuildFilterMenu();
    form.UpdateMenuItems();
}

} // namespace

void FilterMenuClick(TMapBone& map, const TEnzymeFilter& filter) {
    map.MapFilter = filter;
    ShowEnzymeSites(map, true);
}

void ChooseEnzymes1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TEnzSelectDlg>();
    dialog.PrepareEnzymeDialog(map, form.Enzymes);
    if (!dialog.ShowModal())
        return;
    if (dialog.FiltersSaved())
        form.BuildFilterMenu();
    dialog.ApplyEnzymeSelection();
}

void EditEnzymeLibrary1Click(TMainForm& form) {
    TEnzEditDlg dialog(form.Enzymes, &form);
    if (dialog.ShowModal() && dialog.LibraryModified())
        AdoptEditedLibrary(form, dialog.FormerNumbers());
}

} // namespace korvitan
