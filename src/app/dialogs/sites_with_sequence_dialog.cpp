/*
 * Lays out a dialog of radio buttons, check boxes and a base range, and turns their state into one
 * SitesAndSequenceOptions value. The constructor sets the starting choices and ties the frame and
 * letter code controls to the translation check box. SetMapSize fills in the end of the range, and
 * OKBtnClick copies the controls into Options_. Between those steps the widgets alone hold the
 * choices, so Options_ does not follow a change until OK.
 */
#include "app/dialogs/sites_with_sequence_dialog.h"

#include "app/dialogs/form_parts.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>

namespace korvitan {

TsitesSeqDlg::TsitesSeqDlg(QWidget* parent)
    : Dialog("Sites with sequence", parent),
      DrawnSitesRadio_(Named<QRadioButton>("rs2", "Show only sites displayed on map")),
      TranslationCheck_(Named<QCheckBox>("c4", "Show translation")),
      OneLetterRadio_(Named<QRadioButton>("rt1", "One-letter code")),
      ComplementCheck_(Named<QCheckBox>("c1", "Show complement sequence")),
      RegionsCheck_(Named<QCheckBox>("c2", "Show gene features")),
      SummaryCheck_(Named<QCheckBox>("c3", "Include restriction site summary")), FromEdit_(NumberEdit("Edit1", "1")),
      ToEdit_(NumberEdit("Edit2", "1")) {
    auto* allSitesRadio = Named<QRadioButton>("rs1", "Show all sites");
    auto* threeLetterRadio = Named<QRadioButton>("rt2", "Three-letter code");
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             allSitesRadio, TranslationCheck_, OneLetterRadio_, ComplementCheck_, RegionsCheck_, SummaryCheck_})
        button->setChecked(true);

    auto* frames = new QHBoxLayout;
    frames->addWidget(new QLabel("Frames:"));
    for (size_t index = 0; index < FrameChecks_.size(); ++index) {
        auto* check = new QCheckBox(QString::number(kReadingFrames[index]));
        // The names count from 1 while the array counts from 0: index 0 is named f1.
        check->setObjectName('f' + QString::number(index + 1));
        check->setChecked(kReadingFrames[index] > 0);
        // The translation box was checked before this connection exists, so no signal reaches the
        // new box. The two agree at the start because a new widget is enabled.
        connect(TranslationCheck_, &QCheckBox::toggled, check, &QWidget::setEnabled);
        frames->addWidget(check);
        FrameChecks_[index] = check;
    }
    for (QRadioButton* radio : {OneLetterRadio_, threeLetterRadio})
        connect(TranslationCheck_, &QCheckBox::toggled, radio, &QWidget::setEnabled);

    SetContent(
        *this,
        {Heading("Label1", "Options for showing sites with sequence"),
         Group("Restriction sites", Column({allSitesRadio, DrawnSitesRadio_})),
         Group("Translation", Column({TranslationCheck_, Row({OneLetterRadio_, threeLetterRadio}), frames})),
         Group("Other options", Column({ComplementCheck_, RegionsCheck_, SummaryCheck_,
                                        Row({new QLabel("Range: From"), FromEdit_, new QLabel("to"), ToEdit_})})),
         CreateButtons("showsiteswithsequence")});
}

void TsitesSeqDlg::SetMapSize(int mapSize) {
    ToEdit_->setText(QString::number(mapSize));
}

bool TsitesSeqDlg::OKBtnClick() {
    // The user counts bases from 1, the options from 0, and the end is kept as typed: 1 to 100
    // becomes 0 and 100, a span of 100. A start of 0 is first raised to 1, so it also gives 0.
    Options_.RangeStart = static_cast<int>(std::max<int64_t>(StrToPosition(FromEdit_->text()), 1) - 1);
    Options_.RangeEnd = static_cast<int>(StrToPosition(ToEdit_->text()));
    Options_.DrawnSitesOnly = DrawnSitesRadio_->isChecked();
    Options_.TranslationRows = TranslationCheck_->isChecked();
    Options_.OneLetterCode = OneLetterRadio_->isChecked();
    for (size_t index = 0; index < FrameChecks_.size(); ++index)
        Options_.Frames[index] = FrameChecks_[index]->isChecked();
    Options_.ComplementRow = ComplementCheck_->isChecked();
    Options_.RegionRows = RegionsCheck_->isChecked();
    Options_.AppendSummary = SummaryCheck_->isChecked();
    return true;
}

} // namespace korvitan
