/*
 * Edits the name, size, shape and drawn size of a new map or the current one, keeping screen value
 * and scale in step. Both InitDisplay overloads set the shape first and then let ShowMode fill the
 * fields. After that, a change of size or screen value recomputes the scale, and a change of scale
 * recomputes the screen value, both through Counterpart. OKBtnClick checks the entries and only
 * then writes the shared Context().NewMapParams, so a refusal leaves those as they were.
 */
#include "app/dialogs/new_map_dialog.h"

#include "app/dialogs/form_parts.h"
#include "mapmodel/map_context.h"
#include "mapmodel/objects/map_bone.h"
#include "platform/numbers.h"

#include <QDialogButtonBox>
#include <QRadioButton>

#include <numbers>

namespace korvitan {
namespace {

constexpr int kStandardDiameter = 240;
constexpr int kStandardLength = 500;
// A value of 1 would give a radius of 1 / 2 = 0 and an empty rectangle.
constexpr int kMinScreenValue = 2;
constexpr double kMinScale = 0.01;

QString ScaleText(double scale) {
    // A scale of 0.004 is shown as 0.01. As 0.00 it would be no use to Counterpart, which needs a
    // value above zero.
    return QString::number(std::max(scale, kMinScale), 'f', 2);
}

} // namespace

TNewMapDlg::TNewMapDlg(QWidget* parent)
    : Dialog("New Map", parent), Heading_(Heading("Label6")), EditName_(Named<QLineEdit>("EditName")),
      EditSize_(NumberEdit("EditSize")), ScreenLabel_(PlainLabel("Label4")), EditScreen_(NumberEdit("EditScreen")),
      EditScale_(NumberEdit("EditScale")), RadioCircle_(Named<QRadioButton>("RadioCircle", "Circular")),
      RadioLinear_(Named<QRadioButton>("RadioLinear", "Linear")) {
    constexpr int kNameWidth = 220;

    EditName_->setMinimumWidth(kNameWidth);
    EditName_->setMaxLength(TMapBone::kMaxName);
    RadioCircle_->setChecked(true);
    QFormLayout* fields = Fields({{"Plasmid name:", EditName_}, {"Plasmid size (bp):", EditSize_}});
    fields->addRow(ScreenLabel_, EditScreen_);
    fields->addRow("Map scale (bp/pixel):", EditScale_);
    fields->addRow("Map form:", Row({RadioCircle_, RadioLinear_}));
    SetContent(*this, {Heading_, fields, CreateButtons("newwithoutseq")});

    // Only the user's own edits recompute, and never the field that is being typed in.
    connect(EditSize_, &QLineEdit::textEdited, this, &TNewMapDlg::UpdateScale);
    connect(EditScreen_, &QLineEdit::textEdited, this, &TNewMapDlg::UpdateScale);
    connect(EditScale_, &QLineEdit::textEdited, this, &TNewMapDlg::UpdateScreen);
    // While typing, "0" may be the start of "0.5", so zero and negative scales are replaced only
    // once the field is left. Text that is no number is not touched here; OK refuses it.
    connect(EditScale_, &QLineEdit::editingFinished, this, [this] {
        if (TryStrToFloat(EditScale_->text()).value_or(kMinScale) <= 0) {
            EditScale_->setText(ScaleText(kMinScale));
            UpdateScreen();
        }
    });
    // The two buttons exclude each other, so listening to one catches a change either way, and
    // just once.
    connect(RadioCircle_, &QRadioButton::toggled, this, &TNewMapDlg::ShapeClicked);
}

void TNewMapDlg::InitDisplay(TPoint corner) {
    const TNewMapParams defaults;
    // Has to be read before the circle is checked below, which would hide that the dialog last
    // showed a line.
    const int diameter = RadioLinear_->isChecked() ? kStandardDiameter : defaults.Rect.Width();
    Corner_ = corner;
    RadioCircle_->setChecked(true);
    // Checking a button can run ShapeClicked, still in the previous mode, which rewrites the
    // fields. ShowMode therefore comes afterwards and overwrites them.
    ShowMode(true, QString::fromStdString(defaults.Name), defaults.Size, diameter);
}

void TNewMapDlg::InitDisplay(const TMapBone& map, TPoint corner) {
    Corner_ = corner;
    (map.IsCircular() ? RadioCircle_ : RadioLinear_)->setChecked(true);
    ShowMode(false, QString::fromStdString(map.MapName), map.MapSize, map.Bounds.Width());
}

void TNewMapDlg::ShowMode(bool creating, const QString& name, int size, int screenValue) {
    CreatingNewMap_ = creating;
    setWindowTitle(creating ? "New Map" : "Current Map");
    Heading_->setText(creating ? "Creating a new map..." : "Current map parameters...");
    EditName_->setText(name);
    EditName_->selectAll();
    EditName_->setFocus();
    EditSize_->setText(QString::number(size));
    EditSize_->setEnabled(creating);
    EditScreen_->setText(QString::number(screenValue));
    UpdateScale();
    ScreenLabel_->setText(RadioCircle_->isChecked() ? "Screen Diameter:" : "Screen Length:");
}

// A new map goes to the standard screen value of its shape, and the scale follows. The current map
// keeps its scale, and the screen value follows: 2686 bp at 3.56 bp per pixel is a circle 240 wide
// or a line of 754.
void TNewMapDlg::ShapeClicked() {
    if (CreatingNewMap_) {
        EditScreen_->setText(QString::number(RadioCircle_->isChecked() ? kStandardDiameter : kStandardLength));
        UpdateScale();
    } else {
        UpdateScreen();
    }
}

double TNewMapDlg::ShapeFactor() const {
    return RadioCircle_->isChecked() ? std::numbers::pi : 1;
}

// For a circle of 2686 bp, a diameter of 240 gives 2686 / (240 x pi) = 3.56, and 3.56 gives back
// 240.16, rounded to 240. Without a positive size and value there is no result, and the callers
// leave the other field as it is.
std::optional<double> TNewMapDlg::Counterpart(const QLineEdit& field) const {
    ScreenLabel_->setText(RadioCircle_->isChecked() ? "Screen diameter:" : "Screen length:");
    const double size = TryStrToFloat(EditSize_->text()).value_or(0);
    const double value = TryStrToFloat(field.text()).value_or(0);
    if (size <= 0 || value <= 0)
        return std::nullopt;
    return size / (value * ShapeFactor());
}

void TNewMapDlg::UpdateScale() {
    if (const std::optional<double> scale = Counterpart(*EditScreen_))
        EditScale_->setText(ScaleText(*scale));
}

void TNewMapDlg::UpdateScreen() {
    if (const std::optional<double> screenValue = Counterpart(*EditScale_))
        EditScreen_->setText(QString::number(Round(*screenValue)));
}

bool TNewMapDlg::OKBtnClick() {
    const bool circular = RadioCircle_->isChecked();
    const int size = StrToInt(EditSize_->text());
    const int screenValue = StrToInt(EditScreen_->text());
    const int maxScreenValue = circular ? kMaxScreenDiameter : kMaxScreenLength;
    if (size < 1)
        return Refuse("The plasmid size must be at least 1 bp.");
    if (screenValue < kMinScreenValue || screenValue > maxScreenValue)
        return Refuse(QString("The screen %1 must be between %2 and %3 pixels.")
                          .arg(circular ? "diameter" : "length")
                          .arg(kMinScreenValue)
                          .arg(maxScreenValue));
    if (!TryStrToFloat(EditScale_->text()))
        return Refuse("The map scale must be a number.");

    // The scale is not stored, since it follows from size and screen value.
    ScreenValue_ = screenValue;
    TNewMapParams& params = Context().NewMapParams;
    params.Name = EditName_->text().toStdString();
    params.Size = size;
    params.Shape = circular ? MapShape::Circular : MapShape::Linear;
    // A typed 241 gives a radius of 120 and a square of 240, while ScreenValue_ keeps 241. A
    // linear map gets such a square too.
    params.Radius = screenValue / 2;
    params.Rect = TRect::At(Corner_, 2 * params.Radius, 2 * params.Radius);
    return true;
}

} // namespace korvitan
