#pragma once

#include "platform/dialog.h"
#include "platform/geometry.h"

#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace korvitan {

class TMapBone;

/// The longest line that a map may be drawn with, and the widest circle that can still be opened into such a line.
/// Together with their labels they stay within the coordinates that a document can hold.
inline constexpr int kMaxScreenLength = 30'000;
inline constexpr int kMaxScreenDiameter = 9'500;

/// Asks for the name, size, shape and scale of a new map or of the current one. OK leaves them in
/// Context().NewMapParams.
class TNewMapDlg : public Dialog {
    Q_OBJECT

public:
    explicit TNewMapDlg(QWidget* parent);

    /// For a new map whose rectangle is to have that top-left corner.
    void InitDisplay(TPoint corner);

    /// For the options of a map, whose size cannot be changed here. The rectangle of the next new map gets the top-left
    /// corner given, as in the other mode.
    void InitDisplay(const TMapBone& map, TPoint corner);

    /// After OK: the diameter or length as it was typed, which the parameters hold rounded down to an even number.
    int ScreenValue() const { return ScreenValue_; }

protected:
    bool OKBtnClick() override;

private:
    void ShowMode(bool creating, const QString& name, int size, int screenValue);
    void ShapeClicked();

    /// Pixels of the map's line for each pixel of the screen value.
    double ShapeFactor() const;

    /// Size / (the field's value x ShapeFactor): the scale from the screen value, and the other way round.
    std::optional<double> Counterpart(const QLineEdit& field) const;
    void UpdateScale();
    void UpdateScreen();

    QLabel* Heading_;
    QLineEdit* EditName_;
    QLineEdit* EditSize_;
    QLabel* ScreenLabel_;
    QLineEdit* EditScreen_;
    QLineEdit* EditScale_;
    QRadioButton* RadioCircle_;
    QRadioButton* RadioLinear_;

    bool CreatingNewMap_ = true;
    TPoint Corner_;
    int ScreenValue_ = 0;
};

} // namespace korvitan
