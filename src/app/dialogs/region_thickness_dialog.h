#pragma once

#include "platform/dialog.h"

class QLineEdit;

namespace korvitan {

/// Asks for the thickness of regions, in pixels, and shows a bar of that height.
class TGeneThickDlg : public Dialog {
    Q_OBJECT

public:
    explicit TGeneThickDlg(QWidget* parent);

    void ShowThickness(int thickness);

    /// After OK: 1 to 50.
    int ChosenThickness() const { return ChosenThickness_; }

protected:
    bool OKBtnClick() override;

private:
    QWidget* CreateSpinner();
    void Spin(int step);
    void ThicknessTyped();

    QLineEdit* ThicknessEdit_;
    QWidget* PreviewBar_;
    int ChosenThickness_ = 0;
};

} // namespace korvitan
