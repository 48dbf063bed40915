/*
 * Asks for a range of bases and deletes it from a map. FormShow binds the map and proposes its
 * selected fragment, and must come before the checks, which all read Map_. Each edit runs
 * CheckDeleteRange, which reports bad input and then refreshes the length and new size through
 * ShowRangeLength. OKBtnClick reads the fields again, fills FragmentParams and applies the
 * deletion unless it is refused.
 */
#include "app/dialogs/delete_fragment_dialog.h"

#include "app/commands/fragment_commands.h"
#include "app/dialogs/form_parts.h"
#include "mapmodel/objects/map_bone.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "sequence/ranges.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace korvitan {
namespace {

/// The bases from `first` to `last`, across the origin when `last` is the smaller.
int64_t RangeLength(int64_t first, int64_t last, int size) {
    // On a map of 1000 bases, 101 to 200 is 100 bases, while 901 to 100 is 100 up to the origin
    // and 100 after it, so 200.
    return first <= last ? last - first + 1 : size - first + last + 1;
}

} // namespace

TDeleteDlg::TDeleteDlg(QWidget* parent)
    : Dialog("Delete Fragment", parent), MapLabel_(PlainLabel("name", "Name")), First_(NumberEdit("Edit1", "0")),
      Last_(NumberEdit("Edit2", "0")), Length_(PlainLabel("ds")), NewSize_(PlainLabel("ms")),
      KeepScale_(Named<QCheckBox>("c1", "Keep map scale")) {
    KeepScale_->setChecked(true);
    QGroupBox* range = Group("Range of fragment to be deleted",
                             Fields({{"First base", First_}, {"Last base", Last_}, {"Length:", Length_}}));
    range->setObjectName("GroupBox1");
    SetContent(*this,
               {MapLabel_, range, Fields({{"New map size:", NewSize_}}), KeepScale_, CreateButtons("MapFragments")});

    for (QLineEdit* end : {First_, Last_})
        connect(end, &QLineEdit::textEdited, this, &TDeleteDlg::CheckDeleteRange);
}

void TDeleteDlg::FormShow(TMapBone& map, int proposedPosition) {
    const FragmentRange& fragment = map.FragmentSelection;
    Map_ = &map;
    MapLabel_->setText(MapSummary(map));
    First_->setText(QString::number(fragment.FirstBaseOr(proposedPosition)));
    Last_->setText(QString::number(fragment.LastBaseOr(proposedPosition)));
    // Cleared at each showing, so that an earlier deletion does not count as accepting this one.
    Accepted = false;
    findChild<QPushButton*>("OKBtn")->setFocus();
    // Setting the text by code sends no textEdited, so the first check is run by hand.
    CheckDeleteRange();
}

void TDeleteDlg::CheckDeleteRange() {
    for (const QLineEdit* end : {First_, Last_}) {
        // Text that may still become a number is let through, so the user is not interrupted in
        // the middle of typing.
        if (!IsUnfinishedNumber(end->text()) && !TryStrToPosition(end->text())) {
            Guarded([end] { StrToPosition(end->text()); }); // Tells the user what is wrong with it.
            // One end is no number here, so this blanks the length and the new size.
            ShowRangeLength();
            return;
        }
    }
    const std::optional<int64_t> first = TryStrToPosition(First_->text());
    const std::optional<int64_t> last = TryStrToPosition(Last_->text());
    // The range is judged only when both ends are numbers. If either is off the map, both go back
    // to the map's own fragment.
    if (first && last && !(Between(*first, 0, Map_->MapSize) && Between(*last, 0, Map_->MapSize))) {
        Prompt().Inform("Number out of range.");
        First_->setText(QString::number(Map_->FragmentSelection.From));
        Last_->setText(QString::number(Map_->FragmentSelection.To));
    }
    ShowRangeLength();
}

void TDeleteDlg::ShowRangeLength() {
    const std::optional<int64_t> first = TryStrToPosition(First_->text());
    const std::optional<int64_t> last = TryStrToPosition(Last_->text());
    const int size = Map_->MapSize;
    // Both results depend on this: deleting 101 to 200 from 1000 bases shows 100 and 900, and
    // anything incomplete or off the map shows blanks.
    const bool onMap = first && last && Between(*first, 0, size) && Between(*last, 0, size);
    const int64_t length = onMap ? RangeLength(*first, *last, size) : 0;
    Length_->setText(onMap ? QString::number(length) : QString());
    NewSize_->setText(onMap ? QString::number(size - length) : QString());
}

bool TDeleteDlg::OKBtnClick() {
    const int size = Map_->MapSize;
    // The first base is raised to at least 1 and the last lowered to at most the map's size. The
    // values stay in 64 bits until they are known to fit.
    const int64_t typedFirst = std::max<int64_t>(StrToPosition(First_->text()), 1);
    const int64_t typedLast = std::min<int64_t>(StrToPosition(Last_->text()), size);
    if (typedFirst > size || typedLast < 0) // Left by a check that the typing has not yet run.
        return Refuse("Number out of range.");
    const int first = static_cast<int>(typedFirst);
    const int last = static_cast<int>(typedLast);
    const int length = static_cast<int>(RangeLength(first, last, size));
    // All fields are set together, so nothing remains from an earlier fragment edit. The insert
    // length of 0 makes this a pure deletion, and RangeInOrder is false when the range crosses the
    // origin, as in 901 to 100.
    FragmentParams = {.DeleteFirst = length > 0,
                      .MarkInsertion = true,
                      .RangeInOrder = last >= first,
                      .KeepScale = KeepScale_->isChecked(),
                      .RangeFrom = first,
                      .RangeTo = last,
                      .DeleteLength = length,
                      .Position = first,
                      .InsertLength = 0};
    // Asked before anything is changed, so a refusal leaves the map untouched and Accepted false.
    if (const QString refusal = FragmentEditRefusal(*Map_, FragmentParams); !refusal.isEmpty())
        return Refuse(refusal);
    Accepted = true;
    ApplyDeleteFragment(*Map_, FragmentParams);
    return true;
}

} // namespace korvitan
