/*
 * Takes a minimal length, a start codon and a choice of reading frames, and adds regions to a map
 * for the open reading frames found with them. InitFindOrfDialog must run before OK, since it
 * supplies the map and resets the options. OKBtnClick then copies the entries into the options and
 * starts the search.
 */
#include "app/dialogs/find_orfs_dialog.h"

#include "app/dialogs/form_parts.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/orf_regions.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/wait_cursor.h"
#include "sequence/bases.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include <algorithm>

namespace korvitan {
namespace {

bool IsCodon(const std::string& text) {
    return text.size() == kCodonLength &&
           std::ranges::none_of(text, [](char base) { return BaseIndex(base) == kUnknownBase; });
}

} // namespace

TFindORFDlg::TFindORFDlg(QWidget* parent)
    : Dialog("Dialog", parent), MinLength_(NumberEdit("Edit1")), StartCodon_(NumberEdit("Edit2")) {
    for (std::size_t i = 0; i < Frames_.size(); ++i) {
        const QByteArray name = "CheckBox" + QByteArray::number(static_cast<int>(i) + 1);
        // Box i stands for kReadingFrames[i], and OKBtnClick stores its state under the same
        // index.
        Frames_[i] = Named<QCheckBox>(name.constData(), QString("Frame %1").arg(kReadingFrames[i]));
    }
    // Done only at construction, so that a later choice of frames is kept.
    Frames_[0]->setChecked(true);
    QGroupBox* frames =
        Group("Which Frames?",
              Row({Column({Frames_[0], Frames_[1], Frames_[2]}), Column({Frames_[3], Frames_[4], Frames_[5]})}));
    frames->setObjectName("GroupBox1");
    SetContent(*this, {Heading("Label1", "Find Open Reading Frames:"),
                       Fields({{"Minimal ORF length:", Row({MinLength_, PlainLabel("Label3", "Residues")})},
                               {"Start codon: ", StartCodon_}}),
                       frames, CreateButtons("FindingORFs")});
}

void TFindORFDlg::InitFindOrfDialog(TMapBone& map) {
    Map_ = &map;
    Options_ = {};
    MinLength_->setText(QString::number(Options_.MinOrfLength));
    StartCodon_->setText(QString::fromStdString(Options_.StartCodon));
    findChild<QPushButton*>("OKBtn")->setFocus();
}

bool TFindORFDlg::OKBtnClick() {
    Options_.MinOrfLength = StrToInt(MinLength_->text());
    const std::string codon = StartCodon_->text().toStdString();
    // Three characters are refused as well when one of them is not a known base.
    if (!IsCodon(codon))
        return Refuse("Start codon must be 3 bases long.");

    for (std::size_t i = 0; i < Frames_.size(); ++i)
        Options_.FramesChosen[i] = Frames_[i]->isChecked();
    Options_.StartCodon = UpCaseBases(codon);
    FindOrfs();
    return true;
}

void TFindORFDlg::FindOrfs() {
    // This only informs the user: OKBtnClick returns true all the same.
    if (!Map_->HasSequence()) {
        Prompt().Inform("Sorry, cannot start search. Sequence invalid.");
        return;
    }
    // Made after the check, so that the message above does not appear under a wait cursor.
    const WaitCursor waitCursor;
    // The namespace is needed, because the member function of the same name hides the free one.
    AddOrfRegions(*Map_, korvitan::FindOrfs(Map_->Sequence, Options_));
}

} // namespace korvitan
