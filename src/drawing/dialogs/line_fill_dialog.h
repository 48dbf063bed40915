#pragma once

#include "platform/color.h"
#include "platform/dialog.h"

class QAbstractButton;
class QLayout;

namespace korvitan {

class ColorGrid;
class TDrawObject;

/// The "Line and Fill" dialog. It edits the pen and brush of a sample, which the caller sets before and reads after.
class TLineFillDlg : public Dialog {
    Q_OBJECT

public:
    explicit TLineFillDlg(QWidget* parent = nullptr);

    /// At first it has a thin black pen and a clear brush.
    TDrawObject& SampleShape() { return *SampleShape_; }

private:
    QLayout* CreateColorControls();
    QWidget* CreateLineThickness();
    QWidget* CreateBrushGrid();
    QWidget* CreateSample();

    /// Of the line or of the fill, whichever button is down.
    TColor SampleColor() const;
    void SetSampleColor(TColor color);
    void MoreButtonClick();

    ColorGrid* ColorGrid_ = nullptr;
    QAbstractButton* LineButton_ = nullptr;
    TDrawObject* SampleShape_ = nullptr; ///< Owned by the dialog's own surface.
};

} // namespace korvitan
