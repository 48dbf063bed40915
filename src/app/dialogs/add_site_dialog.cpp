/*
 * Lets the user enter a site by hand and adds it to a map. InitAddSiteDialog sets the map and
 * proposes a position, and must run before the dialog is accepted, because OKBtnClick checks the
 * location against that map.
 */
#include "app/dialogs/add_site_dialog.h"

#include "app/dialogs/form_parts.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"
#include "platform/numbers.h"
#include "sequence/ranges.h"

#include <QCheckBox>
#include <QDialogButtonBox>

namespace korvitan {

TAddSiteDlg::TAddSiteDlg(QWidget* parent)
    : Dialog("Add Site", parent), MapLabel_(PlainLabel("Label2")), Name_(TextEdit("Edit1", TMapSite::kMaxName)),
      Location_(NumberEdit("Edit2")), ShowLocation_(Named<QCheckBox>("CheckBox1", "Show site name with location")) {
    ShowLocation_->setChecked(true);
    SetContent(*this, {Heading("Heading", "Add a new site:"), MapLabel_,
                       Fields({{"Site name:", Name_}, {"Location (bp):", Location_}}), ShowLocation_,
                       CreateButtons("manuSiteEntry")});
}

void TAddSiteDlg::InitAddSiteDialog(TMapBone& map, int proposedPosition) {
    Map_ = &map;
    MapLabel_->setText(MapSummary(map));
    Location_->setText(QString::number(proposedPosition));
    Name_->setText("New site");
    // Selected and focused, so that typing replaces the proposed name at once.
    Name_->selectAll();
    Name_->setFocus();
}

bool TAddSiteDlg::OKBtnClick() {
    // Kept in 64 bits until the range check has passed, so a huge number is refused and not cut
    // down to some valid position.
    const int64_t typedPosition = StrToPosition(Location_->text());
    if (!Between(typedPosition, 0, Map_->MapSize))
        return Refuse("Site location out of range.");
    const int position = static_cast<int>(typedPosition);

    TMapSite& site = AddSite(*Map_, Name_->text().toStdString(), position);
    site.ShowLocation = ShowLocation_->isChecked();
    // Follows the ShowLocation setting, so that the site is placed with its final choice of label.
    PlaceSiteAmongOthers(site, *Map_);
    return true;
}

} // namespace korvitan
