/*
 * Counts the places where a pattern occurs in a map and, on OK, adds sites for them.
 * InitFindSequenceDialog has to supply the map first. Both buttons read the pattern and the choice
 * of strands anew and end by showing the count, but only OK changes the map, and it asks first
 * when the count is high.
 */
#include "app/dialogs/find_sequence_dialog.h"

#include "app/dialogs/form_parts.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"
#include "platform/prompts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace korvitan {

TFindSeqDlg::TFindSeqDlg(QWidget* parent)
    : Dialog("Find Sequence", parent), Pattern_(TextEdit("Edit1", kMaxPattern)),
      MapLabel_(PlainLabel("Label2", "Current Map: Map 1")), Count_(PlainLabel("Label4")),
      TargetName_(TextEdit("Edit2", TMapSite::kMaxName)),
      BothStrandsBox_(Named<QCheckBox>("CheckBox1", "Find in reversse strand too")) {
    TargetName_->setText("target");
    auto* countButton = Named<QPushButton>("Button1", "Find number");
    // Push buttons in a dialog are auto-default; without this, Enter could press this one in place
    // of OK.
    countButton->setAutoDefault(false);
    QDialogButtonBox* buttons = CreateButtons("FindingSeq");
    buttons->button(QDialogButtonBox::Ok)->setText("Show On Map");
    SetContent(*this, {PlainLabel("Label1", "Find what subsequence?"), Pattern_, MapLabel_,
                       Row({PlainLabel("Label3", "Num of targets found:"), Count_, countButton}),
                       PlainLabel("Label5", "Name of this target"), TargetName_, BothStrandsBox_, buttons});

    connect(Pattern_, &QLineEdit::textChanged, this, [this] { TargetCount_ = 0; });
    connect(countButton, &QPushButton::clicked, this, &TFindSeqDlg::Button1Click);
}

void TFindSeqDlg::InitFindSequenceDialog(TMapBone& map) {
    Map_ = &map;
    // Replaces the text set at construction; the other entries are left as they were.
    MapLabel_->setText("Current Map: " + QString::fromStdString(map.MapName));
    findChild<QPushButton*>("OKBtn")->setFocus();
}

void TFindSeqDlg::Button1Click() {
    SearchPattern_ = Pattern_->text().toStdString();
    // An empty pattern leaves the count and its label as they are.
    if (SearchPattern_.empty())
        return;
    BothStrands_ = BothStrandsBox_->isChecked();
    TargetCount_ = CountSubsequence(*Map_, SearchPattern_, BothStrands_);
    ShowTargetCount();
}

bool TFindSeqDlg::OKBtnClick() {
    SearchPattern_ = Pattern_->text().toStdString();
    // With nothing to find, OK succeeds without touching the map.
    if (SearchPattern_.empty())
        return true;
    BothStrands_ = BothStrandsBox_->isChecked();
    // The count that "Find number" left may be of another map, or of the other choice of strands.
    TargetCount_ = CountSubsequence(*Map_, SearchPattern_, BothStrands_);
    const auto wanted = [this] {
        return Prompt().Ask({QString("%1 targets found. Are you sure you want to display this many sites?")
                                 .arg(TargetCount_)}) == Answer::Yes;
    };
    // 50 targets are shown at once, while 51 bring up the question. After a No the map stays
    // unchanged, the count made above remains, and OK still succeeds. After a Yes the count
    // becomes what FindSubsequence returns.
    if (TargetCount_ <= kTargetsWithoutQuestion || wanted())
        TargetCount_ = FindSubsequence(*Map_, SearchPattern_, BothStrands_, TargetName_->text().toStdString());
    ShowTargetCount();
    return true;
}

void TFindSeqDlg::ShowTargetCount() {
    Count_->setText(QString::number(TargetCount_));
}

} // namespace korvitan
