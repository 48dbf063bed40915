#pragma once

#include "platform/dialog.h"

#include <QPointer>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace korvitan {

class TMapBone;

/// Counts the matches of a subsequence in a map, and shows them on it as sites. The pattern, the count and the other
/// entries stay from one use to the next; the count until the pattern is changed.
class TFindSeqDlg : public Dialog {
    Q_OBJECT

public:
    static constexpr int kMaxPattern = 255;
    /// Up to so many sites are shown without a question.
    static constexpr int kTargetsWithoutQuestion = 50;

    explicit TFindSeqDlg(QWidget* parent);

    void InitFindSequenceDialog(TMapBone& map);

protected:
    /// Shows the matches, of a count made afresh, after asking when they are many.
    bool OKBtnClick() override;

private:
    /// "Find number".
    void Button1Click();
    void ShowTargetCount();

    QLineEdit* Pattern_;
    QLabel* MapLabel_;
    QLabel* Count_;
    QLineEdit* TargetName_;
    QCheckBox* BothStrandsBox_;

    int TargetCount_ = 0;
    std::string SearchPattern_;
    bool BothStrands_ = false;
    QPointer<TMapBone> Map_;
};

} // namespace korvitan
