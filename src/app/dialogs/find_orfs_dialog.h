#pragma once

#include "platform/dialog.h"
#include "sequence/orf_search.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QLineEdit;

namespace korvitan {

class TMapBone;

/// Finds the open reading frames of a map in the frames that the user chooses, and adds a region for each. The choice
/// of frames stays from one use to the next; the length and the start codon return to 100 and ATG.
class TFindORFDlg : public Dialog {
    Q_OBJECT

public:
    explicit TFindORFDlg(QWidget* parent);

    void InitFindOrfDialog(TMapBone& map);

protected:
    bool OKBtnClick() override;

private:
    void FindOrfs();

    QLineEdit* MinLength_;
    QLineEdit* StartCodon_;
    std::array<QCheckBox*, kReadingFrames.size()> Frames_;

    OrfOptions Options_;
    QPointer<TMapBone> Map_;
};

} // namespace korvitan
