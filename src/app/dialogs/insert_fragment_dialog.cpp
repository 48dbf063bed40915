/*
 * Collects position, length and source of a fragment to insert and hands them over as
 * FragmentParams; the map itself is not changed here. FormShow has to come first, since it sets
 * Map_, which Edit1Change and OKBtnClick dereference. While the user types, Edit1Change holds the
 * position to the map's size and remembers the last good value. A click on the clipboard choice
 * measures the sequence and writes its length into a label, from which OKBtnClick reads it back.
 */
#include "app/dialogs/insert_fragment_dialog.h"

#include "app/clipboard_sequence.h"
#include "app/dialogs/form_parts.h"
#include "mapmodel/objects/map_bone.h"
#include "platform/clipboard.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "sequence/ranges.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

namespace korvitan {
namespace {

constexpr QLatin1StringView kBpSuffix(" bp");

} // namespace

TInsertDlg::TInsertDlg(QWidget* parent)
    : Dialog("Insert Fragment", parent), MapLabel_(PlainLabel("name")), Position_(NumberEdit("Edit1", "0")),
      FromClipboard_(Named<QRadioButton>("r1", "Sequence from clipboard:")),
      ClipboardLength_(PlainLabel("Label3", "0 bp")), Unknown_(Named<QRadioButton>("r2", "A unknown fragment of ")),
      Length_(NumberEdit("Edit2", "0")), KeepScale_(Named<QCheckBox>("c1", "Keep map scale")) {
    FromClipboard_->setEnabled(false);
    Unknown_->setChecked(true);
    KeepScale_->setChecked(true);
    QGroupBox* source =
        Group("Source of fragment",
              Column({Row({FromClipboard_, ClipboardLength_}), Row({Unknown_, Length_, PlainLabel("Label2", "bp")})}));
    source->setObjectName("source");
    SetContent(*this, {MapLabel_, Row({PlainLabel("Label1", "Insert BEFORE which base? "), Position_}), source,
                       KeepScale_, CreateButtons("MapFragments")});

    connect(FromClipboard_, &QRadioButton::clicked, this, &TInsertDlg::FromClipboardClick);
    connect(Position_, &QLineEdit::textEdited, this, &TInsertDlg::Edit1Change);
}

void TInsertDlg::FormShow(TMapBone& map, int proposedPosition) {
    Map_ = &map;
    MapLabel_->setText(MapSummary(map));
    const int to = map.FragmentSelection.To;
    Position_->setText(QString::number(to > 0 ? to : proposedPosition));
    // The value that Edit1Change falls back to if the very first entry is too large.
    LastValidPosition_ = to > 0 ? to : proposedPosition;
    Length_->setText("0");
    Unknown_->setChecked(true);
    // Text on the clipboard is enough to enable the choice. Whether it holds a sequence is found
    // out on the click.
    FromClipboard_->setEnabled(map.HasSequence() && !ClipboardText().isEmpty());
    // An acceptance from an earlier showing must not remain.
    Accepted = false;
    findChild<QPushButton*>("OKBtn")->setFocus();
}

void TInsertDlg::FromClipboardClick() {
    const size_t length = SequenceFromClipboard().size();
    if (length > 0) {
        ClipboardLength_->setText(QString::number(length) + kBpSuffix);
        return;
    }
    ClipboardLength_->setText("No sequence");
    // Neither source is chosen then, until the user picks one.
    FromClipboard_->setAutoExclusive(false);
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity has
    // to be off for this line.
    FromClipboard_->setChecked(false);
    FromClipboard_->setAutoExclusive(true);
}

// With a map of 2686 bp, typing 2686 is remembered; one more 0 makes 26860, which brings the
// message and puts 2686 back. setText does not emit textEdited, so the correction does not call
// this again.
void TInsertDlg::Edit1Change() {
    const QString text = Position_->text();
    if (IsUnfinishedNumber(text))
        return;
    Guarded([&] {
        const int64_t position = StrToPosition(text);
        if (position <= Map_->MapSize) {
            LastValidPosition_ = static_cast<int>(position);
            return;
        }
        Prompt().Inform("Number out of range.");
        Position_->setText(QString::number(LastValidPosition_));
    });
}

bool TInsertDlg::OKBtnClick() {
    if (!FromClipboard_->isChecked() && !Unknown_->isChecked())
        return Refuse("Please choose the source of the fragment.");
    const bool fromClipboard = FromClipboard_->isChecked();
    const int64_t typedPosition = StrToPosition(Position_->text());
    if (!Between(typedPosition, 0, Map_->MapSize)) // In front of the map it would insert nothing.
        return Refuse("Number out of range.");
    const int position = static_cast<int>(typedPosition);
    // "1234 bp" loses its last three characters and gives 1234.
    const QString shownLength = ClipboardLength_->text().chopped(kBpSuffix.size());

    // Both ends of the range are the same and nothing is deleted, so this describes a pure
    // insertion.
    FragmentParams = {.DeleteFirst = false,
                      .MarkInsertion = true,
                      .RangeInOrder = false,
                      .KeepScale = KeepScale_->isChecked(),
                      .RangeFrom = position,
                      .RangeTo = position,
                      .DeleteLength = 0,
                      .Position = position,
                      .InsertLength = fromClipboard ? TryStrToInt(shownLength).value_or(0) : StrToInt(Length_->text()),
                      .Source = fromClipboard ? FragmentSource::Clipboard : FragmentSource::UnknownBases,
                      .FragmentName = fromClipboard ? "Clipboard" : "Inserted"};
    // Set last, so that a refusal above leaves it false, as FormShow set it.
    Accepted = true;
    return true;
}

} // namespace korvitan
