#pragma once

#include "platform/dialog.h"
#include "sequence/reports/sites_and_sequence.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace korvitan {

/// The options of the restriction site summary with sequence.
class TsitesSeqDlg : public Dialog {
    Q_OBJECT

public:
    explicit TsitesSeqDlg(QWidget* parent);

    /// Has the range end with the map; everything else stays as it was left.
    void SetMapSize(int mapSize);

    /// After OK.
    const SitesAndSequenceOptions& SequenceViewOptions() const { return Options_; }

protected:
    bool OKBtnClick() override;

private:
    QRadioButton* DrawnSitesRadio_;
    QCheckBox* TranslationCheck_;
    QRadioButton* OneLetterRadio_;
    std::array<QCheckBox*, kReadingFrames.size()> FrameChecks_{};
    QCheckBox* ComplementCheck_;
    QCheckBox* RegionsCheck_;
    QCheckBox* SummaryCheck_;
    QLineEdit* FromEdit_;
    QLineEdit* ToEdit_;
    SitesAndSequenceOptions Options_;
};

} // namespace korvitan
