/*
 * Shows the preferences for opening sequence files and gathers the user's changes in a copy.
 * FillPreferencesDialog must run before the dialog is used, as it takes the copy and sets the
 * controls. OKBtnClick checks the number of cuts before it changes the copy, and the caller then
 * fetches the result through Chosen().
 */
#include "app/dialogs/preferences_dialog.h"

#include "app/dialogs/form_parts.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>

namespace korvitan {

TPrefDlg::TPrefDlg(QWidget* parent)
    : Dialog("Preferences", parent), LinearRadio_(Named<QRadioButton>("r1", "Linear map")),
      CircularRadio_(Named<QRadioButton>("r2", "Circular map")),
      EnzCheck_(Named<QCheckBox>("enzCheck", "Show enzymes that cut")), CutOffEdit_(NumberEdit("Edit1")),
      FeatureCheck_(Named<QCheckBox>("featureCheck", "Show sequence features automatically")),
      SeqViewCheck_(Named<QCheckBox>("seqViewCheck", "Map window contains sequence view")) {
    SetContent(*this,
               {Group("When reading a sequence file",
                      Column({Row({new QLabel("Create a"), LinearRadio_, CircularRadio_}),
                              Row({EnzCheck_, CutOffEdit_, new QLabel("times")}), FeatureCheck_, SeqViewCheck_})),
                CreateButtons("Preferences")});
}

void TPrefDlg::FillPreferencesDialog(const Preferences& preferences) {
    // The whole set is copied, so a preference without a control here comes back unchanged.
    Chosen_ = preferences;
    (preferences.OnOpenSequence == OpenSequenceAs::Linear ? LinearRadio_ : CircularRadio_)->setChecked(true);
    EnzCheck_->setChecked(preferences.ShowSites);
    CutOffEdit_->setText(QString::number(preferences.SiteCutOff));
    FeatureCheck_->setChecked(preferences.ShowFeatures);
    SeqViewCheck_->setChecked(preferences.ShowSeqView);
}

bool TPrefDlg::OKBtnClick() {
    const int cutOff = StrToInt(CutOffEdit_->text());
    // Both limits are allowed. The number is checked and stored even if EnzCheck_ is off.
    if (cutOff < 0 || cutOff > kMaxSiteCutOff)
        return Refuse(QString("The number of cuts must be between 0 and %1.").arg(kMaxSiteCutOff));

    // The radio buttons exclude each other, so one of them tells the choice.
    Chosen_.OnOpenSequence = LinearRadio_->isChecked() ? OpenSequenceAs::Linear : OpenSequenceAs::Circular;
    Chosen_.ShowSites = EnzCheck_->isChecked();
    Chosen_.SiteCutOff = cutOff;
    Chosen_.ShowFeatures = FeatureCheck_->isChecked();
    Chosen_.ShowSeqView = SeqViewCheck_->isChecked();
    return true;
}

} // namespace korvitan
