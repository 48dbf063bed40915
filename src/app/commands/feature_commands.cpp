#include "app/commands/feature_commands.h"

#include "app/dialogs/add_region_dialog.h"
#include "app/dialogs/add_site_dialog.h"
#include "app/dialogs/map_note_dialog.h"
#include "app/dialogs/region_list_dialog.h"
#include "app/dialogs/site_list_dialog.h"
#include "app/main_form.h"
#include "mapmodel/objects/map_site.h"

namespace korvitan {
namespace {

template <class List>
void ShowList(TMainForm& form, TMapBone& map, const TDrawObject* sender = nullptr) {
    List list(map, &form);
    list.OpenAt(sender);
    list.ShowModal();
}

} // namespace

void MapNotes1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TMapNoteDlg>();
    dialog.InitMapNoteDialog(map);
    dialog.ShowModal();
}

void AddASite1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TAddSiteDlg>();
    dialog.InitAddSiteDialog(map, form.LastMousePosition);
    dialog.ShowModal();
}

void AddAGene1Click(TMainForm& form, TMapBone& map) {
    auto& dialog = form.Reused<TAddGeneDlg>();
    dialog.InitAddRegionDialog(map, form.LastMousePosition);
    dialog.ShowModal();
}

void SiteList2Click(TMainForm& form, TMapBone& map) {
    ShowList<TSiteTable>(form, map);
}

void GeneList2Click(TMainForm& form, TMapBone& map) {
    ShowList<TGeneTable>(form, map);
}

void ShowListOf(TMainForm& form, TMapBone& map, const TDrawObject& object) {
    if (dynamic_cast<const TMapSite*>(&object))
        ShowList<TSiteTable>(form, map, &object);
    else
        ShowList<TGeneTable>(form, map, &object);
}

} // namespace korvitan
