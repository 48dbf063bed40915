#pragma once

#include "mapmodel/fragment_edits.h"
#include "platform/dialog.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace korvitan {

class TMapBone;

/// Asks where to insert a fragment into a map, and whether it is the sequence on the Clipboard or a run of unknown
/// bases. The caller applies the edit that it accepted.
class TInsertDlg : public Dialog {
    Q_OBJECT

public:
    TFragmentParams FragmentParams;
    bool Accepted = false;

    explicit TInsertDlg(QWidget* parent);

    /// Proposes the end of the map's selected fragment, else `proposedPosition`.
    void FormShow(TMapBone& map, int proposedPosition);

protected:
    bool OKBtnClick() override;

private:
    void FromClipboardClick();
    void Edit1Change();

    QLabel* MapLabel_;
    QLineEdit* Position_;
    QRadioButton* FromClipboard_;
    QLabel* ClipboardLength_;
    QRadioButton* Unknown_;
    QLineEdit* Length_;
    QCheckBox* KeepScale_;

    int LastValidPosition_ = 0;
    QPointer<TMapBone> Map_;
};

} // namespace korvitan
