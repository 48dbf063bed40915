#pragma once

#include "mapmodel/fragment_edits.h"
#include "platform/dialog.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace korvitan {

class TMapBone;

/// Deletes a range of bases from a map, also one that runs across the origin. OK applies the edit.
class TDeleteDlg : public Dialog {
    Q_OBJECT

public:
    TFragmentParams FragmentParams;
    bool Accepted = false;

    explicit TDeleteDlg(QWidget* parent);

    /// Proposes the map's selected fragment, and `proposedPosition` for an end that it lacks.
    void FormShow(TMapBone& map, int proposedPosition);

protected:
    bool OKBtnClick() override;

private:
    /// Shows the length of the range as it is typed. A base that is not on the map brings back the selected fragment.
    void CheckDeleteRange();
    void ShowRangeLength();

    QLabel* MapLabel_;
    QLineEdit* First_;
    QLineEdit* Last_;
    QLabel* Length_;
    QLabel* NewSize_;
    QCheckBox* KeepScale_;

    QPointer<TMapBone> Map_;
};

} // namespace korvitan
