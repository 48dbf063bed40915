#pragma once

#include "platform/dialog.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace korvitan {

class TMapBone;
struct RegionSpan;

/// Adds one region, entered by hand, to a map.
class TAddGeneDlg : public Dialog {
    Q_OBJECT

public:
    explicit TAddGeneDlg(QWidget* parent);

    /// Proposes the map's selected fragment, and `proposedPosition` for an end that it lacks.
    void InitAddRegionDialog(TMapBone& map, int proposedPosition);

protected:
    bool OKBtnClick() override;

private:
    /// Throws an Error when an end is no number.
    RegionSpan Span() const;
    bool EndsAreNumbers() const;

    void EndsChanged();
    void DirectionClicked();
    void UpdateRegionLength();

    QLabel* MapLabel_;
    QLineEdit* Name_;
    QLineEdit* Start_;
    QLineEdit* End_;
    QLabel* Length_;
    QRadioButton* CWButton_;
    QRadioButton* CCWButton_;
    QCheckBox* ShowArrow_;

    QPointer<TMapBone> Map_;
};

} // namespace korvitan
