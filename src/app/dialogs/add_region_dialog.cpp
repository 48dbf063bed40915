/*
 * Lets the user enter a region by hand and adds it to a map. InitAddRegionDialog must run before
 * the dialog is shown, since it sets the map that the length, the direction and the final check
 * depend on. Typing an end chooses a direction, and clicking a direction may swap the ends, after
 * which the length is worked out again. OKBtnClick checks the ends before it touches the map.
 */
#include "app/dialogs/add_region_dialog.h"

#include "app/dialogs/form_parts.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/region_label_layout.h"
#include "mapmodel/regions.h"
#include "platform/numbers.h"
#include "sequence/ranges.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>

namespace korvitan {

TAddGeneDlg::TAddGeneDlg(QWidget* parent)
    : Dialog("Add Region", parent), MapLabel_(PlainLabel("Label1")), Name_(TextEdit("Edit1", TGeneSeg::kMaxName)),
      Start_(NumberEdit("Edit2")), End_(NumberEdit("Edit3")), Length_(PlainLabel("Panel1")),
      CWButton_(Named<QRadioButton>("CWButton", "CW")), CCWButton_(Named<QRadioButton>("CCWButton", "CCW")),
      ShowArrow_(Named<QCheckBox>("CheckBox1", "Show arrow at end")) {
    ShowArrow_->setChecked(true);
    SetContent(*this,
               {Heading("Heading", "Add a new region:"), MapLabel_,
                Fields({{"Name", Name_}, {"Starting base", Start_}, {"Ending base", End_}, {"Length:", Length_}}),
                Group("Direction", Row({CWButton_, CCWButton_})), ShowArrow_, CreateButtons("manuregionentry")});

    // textEdited reports only the user's typing, so the setText calls in this class do not come
    // back to EndsChanged.
    for (QLineEdit* end : {Start_, End_})
        connect(end, &QLineEdit::textEdited, this, &TAddGeneDlg::EndsChanged);
    for (QRadioButton* direction : {CWButton_, CCWButton_})
        connect(direction, &QRadioButton::clicked, this, &TAddGeneDlg::DirectionClicked);
}

void TAddGeneDlg::InitAddRegionDialog(TMapBone& map, int proposedPosition) {
    const FragmentRange& fragment = map.FragmentSelection;
    Map_ = &map;
    MapLabel_->setText(MapSummary(map));
    Start_->setText(QString::number(fragment.FirstBaseOr(proposedPosition)));
    End_->setText(QString::number(fragment.LastBaseOr(proposedPosition)));
    Name_->setText("New gene");
    Name_->selectAll();
    Name_->setFocus();
    // The fields were filled by code, which sends no signal, so direction and length are brought
    // up to date by hand. Map_ must be set by now.
    EndsChanged();
}

RegionSpan TAddGeneDlg::Span() const {
    return {static_cast<int>(StrToPosition(Start_->text())), static_cast<int>(StrToPosition(End_->text())),
            CCWButton_->isChecked() ? RegionDirection::CounterClockwise : RegionDirection::Clockwise};
}

bool TAddGeneDlg::EndsAreNumbers() const {
    return TryStrToPosition(Start_->text()) && TryStrToPosition(End_->text());
}

void TAddGeneDlg::EndsChanged() {
    // Each edit chooses the direction anew: 100 to 400 gives CW and 400 to 100 gives CCW. On a
    // circle the user can then click the other button, to go the other way round between the same
    // ends.
    if (EndsAreNumbers()) {
        const RegionSpan span = Span();
        (span.EndPos >= span.StartPos ? CWButton_ : CCWButton_)->setChecked(true);
    }
    UpdateRegionLength();
}

void TAddGeneDlg::DirectionClicked() {
    // A line has no other way round: the region turns by changing its ends.
    if (!Map_->IsCircular() && EndsAreNumbers()) {
        const RegionSpan span = Span();
        // Swaps only when ends and button disagree. On a line from 100 to 400, clicking CCW makes
        // it 400 to 100, and clicking it again changes nothing.
        if ((span.EndPos >= span.StartPos) != CWButton_->isChecked()) {
            Start_->setText(QString::number(span.EndPos));
            End_->setText(QString::number(span.StartPos));
        }
    }
    UpdateRegionLength();
}

void TAddGeneDlg::UpdateRegionLength() {
    // While an end is empty or no number, the length is left blank, because Span would throw.
    Length_->setText(EndsAreNumbers() ? QString::number(RegionLength(Span(), *Map_)) : QString());
}

bool TAddGeneDlg::OKBtnClick() {
    const RegionSpan span = Span();
    // Both refusals come before AddRegion, so a refused entry leaves the map as it was and the
    // dialog's fields as typed.
    if (!Between(span.StartPos, 0, Map_->MapSize) || !Between(span.EndPos, 0, Map_->MapSize))
        return Refuse("Region boundary out of range.");
    if (span.StartPos == span.EndPos)
        return Refuse("A region must be at least 2 bp in length.");

    TGeneSeg& region = AddRegion(*Map_, Name_->text().toStdString(), span);
    region.ArrowStyle = ShowArrow_->isChecked() ? Arrowhead::AtEnd : Arrowhead::None;
    // Placed last, when the region has its final name, ends and arrow.
    PlaceEditedRegion(region, *Map_);
    return true;
}

} // namespace korvitan
