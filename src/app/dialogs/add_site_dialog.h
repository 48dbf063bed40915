#pragma once

#include "platform/dialog.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace korvitan {

class TMapBone;

/// Adds one site, entered by hand, to a map.
class TAddSiteDlg : public Dialog {
    Q_OBJECT

public:
    explicit TAddSiteDlg(QWidget* parent);

    void InitAddSiteDialog(TMapBone& map, int proposedPosition);

protected:
    bool OKBtnClick() override;

private:
    QLabel* MapLabel_;
    QLineEdit* Name_;
    QLineEdit* Location_;
    QCheckBox* ShowLocation_;

    QPointer<TMapBone> Map_;
};

} // namespace korvitan
