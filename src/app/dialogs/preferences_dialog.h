#pragma once

#include "app/preferences.h"
#include "platform/dialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace korvitan {

/// Chooses what happens when a sequence file is read.
class TPrefDlg : public Dialog {
    Q_OBJECT

public:
    explicit TPrefDlg(QWidget* parent);

    void FillPreferencesDialog(const Preferences& preferences);

    /// After OK: the preferences that were filled in, with the user's changes.
    const Preferences& Chosen() const { return Chosen_; }

protected:
    bool OKBtnClick() override;

private:
    QRadioButton* LinearRadio_;
    QRadioButton* CircularRadio_;
    QCheckBox* EnzCheck_;
    QLineEdit* CutOffEdit_;
    QCheckBox* FeatureCheck_;
    QCheckBox* SeqViewCheck_;
    Preferences Chosen_;
};

} // namespace korvitan
