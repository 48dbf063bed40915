/*
 * Lets the user type or spin a thickness and shows it as a bar of that height. Typing, the spin
 * buttons and the arrow keys all end in a change of the edit's text, so ThicknessTyped is the one
 * place that limits the number and resizes the bar. OKBtnClick then just reads the field.
 */
#include "app/dialogs/region_thickness_dialog.h"

#include "app/dialogs/form_parts.h"
#include "platform/numbers.h"

#include <QDialogButtonBox>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace korvitan {
namespace {

constexpr int kMinThickness = 1;
// The spinner stops at 2, but 1 can still be typed.
constexpr int kMinSpunThickness = 2;
constexpr int kMaxThickness = 50;
constexpr int kPreviewWidth = 20;

} // namespace

TGeneThickDlg::TGeneThickDlg(QWidget* parent)
    : Dialog("RegionThickness", parent), ThicknessEdit_(NumberEdit("Edit1")), PreviewBar_(Named<QWidget>("Button1")) {
    PreviewBar_->setFixedWidth(kPreviewWidth);
    PreviewBar_->setBackgroundRole(QPalette::WindowText);
    PreviewBar_->setAutoFillBackground(true);

    QHBoxLayout* row = Row({ThicknessEdit_, CreateSpinner()});
    row->addWidget(PreviewBar_, 0, Qt::AlignVCenter);
    row->addStretch();
    // Reserves the height of the thickest bar, so that the bar can grow within the dialog's fixed
    // size.
    row->addStrut(kMaxThickness);
    SetContent(*this, {new QLabel("Please specify region thickness:"), row, CreateButtons("start")});
    // textChanged, unlike textEdited, also reports setText, which is how spinning reaches the bar.
    connect(ThicknessEdit_, &QLineEdit::textChanged, this, [this] { ThicknessTyped(); });
}

QWidget* TGeneThickDlg::CreateSpinner() {
    const auto button = [this](const char* name, Qt::ArrowType arrow, Qt::Key key, int step) {
        auto* spin = Named<QToolButton>(name);
        spin->setArrowType(arrow);
        spin->setAutoRepeat(true);
        // Not the button's own shortcut: that animates a click, and drops the presses of the next 100 ms.
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, step] { Spin(step); });
        // The focus stays in the edit, with its text selected.
        spin->setFocusPolicy(Qt::NoFocus);
        // Half the edit's height, rounded up: 23 gives two buttons of 12. Margins and spacing are
        // zero below so that the pair stays about as high as the edit.
        spin->setFixedHeight((ThicknessEdit_->sizeHint().height() + 1) / 2);
        connect(spin, &QToolButton::clicked, this, [this, step] { Spin(step); });
        return spin;
    };
    QVBoxLayout* buttons =
        Column({button("SpinUp", Qt::UpArrow, Qt::Key_Up, 1), button("SpinDown", Qt::DownArrow, Qt::Key_Down, -1)});
    buttons->setContentsMargins({});
    buttons->setSpacing(0);

    auto* spinner = Named<QWidget>("OvcSpinner1");
    spinner->setLayout(buttons);
    spinner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return spinner;
}

void TGeneThickDlg::ShowThickness(int thickness) {
    ThicknessEdit_->setText(QString::number(thickness));
    ThicknessEdit_->selectAll();
    ThicknessEdit_->setFocus();
}

void TGeneThickDlg::Spin(int step) {
    const std::optional<int> thickness = TryStrToInt(ThicknessEdit_->text());
    // There is no upper test here: 50 + 1 is shown as 51, and ThicknessTyped at once turns it into
    // 50.
    if (thickness && *thickness + step >= kMinSpunThickness)
        ShowThickness(*thickness + step);
}

void TGeneThickDlg::ThicknessTyped() {
    const std::optional<int> typed = TryStrToInt(ThicknessEdit_->text());
    // An empty field is left alone while the user types, and the bar keeps its height.
    if (!typed)
        return;
    const int thickness = std::clamp(*typed, kMinThickness, kMaxThickness);
    // This setText calls ThicknessTyped once more, but the clamped number then passes unchanged,
    // so it ends there.
    if (thickness != *typed)
        ThicknessEdit_->setText(QString::number(thickness));
    PreviewBar_->setFixedHeight(thickness);
}

bool TGeneThickDlg::OKBtnClick() {
    ChosenThickness_ = StrToInt(ThicknessEdit_->text());
    return true;
}

} // namespace korvitan
