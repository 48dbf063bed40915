/*
 * Edits a node's type with four check boxes that depend on each other. ShowType fills them from a
 * NodeType, the two handlers adjust the Same boxes after each change, and Type reads the result
 * back from the boxes, which hold the dialog's only copy of it. When the user checks Same length,
 * Same angle is checked and locked with it.
 */
#include "drawing/dialogs/node_status_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace korvitan {
namespace {

constexpr QSize kSmallestSize(227, 112);

/// Room for the window's frame, whose size is not known before it is shown.
constexpr QMargins kFrameRoom(0, 0, 16, 48);

} // namespace

TNodeStatusForm::TNodeStatusForm(const NodeType& type, NodeSides sides, QWidget* parent)
    : Dialog("Node type", parent), CurveBeforeCheck_(Named<QCheckBox>("CurveBeforeCheck", "Curve before", this)),
      CurveAfterCheck_(Named<QCheckBox>("CurveAfterCheck", "Curve after", this)),
      SameLengthCheck_(Named<QCheckBox>("SameLengthCheck", "Same length", this)),
      SameAngleCheck_(Named<QCheckBox>("SameAngleCheck", "Same angle", this)) {
    auto* checks = new QVBoxLayout;
    for (QCheckBox* check : {CurveBeforeCheck_, CurveAfterCheck_, SameLengthCheck_, SameAngleCheck_})
        checks->addWidget(check);
    QDialogButtonBox* buttons = CreateButtons({}, {.Ok = "Ok", .Cancel = "Cancel"});
    buttons->setOrientation(Qt::Vertical);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(checks, 1);
    layout->addWidget(buttons, 0, Qt::AlignBottom);
    setFixedSize(sizeHint().expandedTo(kSmallestSize));
    setTabOrder(SameAngleCheck_, buttons->button(QDialogButtonBox::Cancel));
    setTabOrder(buttons->button(QDialogButtonBox::Cancel), buttons->button(QDialogButtonBox::Ok));

    // Connected before ShowType, so the handlers also run for each box that its setChecked calls
    // change.
    connect(CurveBeforeCheck_, &QCheckBox::toggled, this, [this] { CurveCheckClick(); });
    connect(CurveAfterCheck_, &QCheckBox::toggled, this, [this] { CurveCheckClick(); });
    connect(SameLengthCheck_, &QCheckBox::toggled, this, [this] { SameLengthCheckClick(); });
    ShowType(type, sides);
}

void TNodeStatusForm::MoveNear(QPoint pointer) {
    const QScreen* pointerScreen = QGuiApplication::screenAt(pointer);
    // screenAt returns null for a point that is on no screen; the dialog's own screen then serves.
    const QRect room = (pointerScreen ? pointerScreen : screen())->availableGeometry().marginsRemoved(kFrameRoom);
    // If all of a 1920 by 1080 screen is available, room.right() is 1903, and a dialog 227 wide
    // goes no further right than 1676. The outer max wins for a dialog larger than the room, which
    // keeps its top-left corner in view.
    move(std::max(room.left(), std::min(pointer.x(), room.right() - width())),
         std::max(room.top(), std::min(pointer.y(), room.bottom() - height())));
}

NodeType TNodeStatusForm::Type() const {
    // A disabled box counts as it stands, checked or not.
    return {CurveBeforeCheck_->isChecked(), CurveAfterCheck_->isChecked(), SameLengthCheck_->isChecked(),
            SameAngleCheck_->isChecked()};
}

void TNodeStatusForm::ShowType(const NodeType& type, NodeSides sides) {
    // A side without a piece gets a cleared box that the user cannot check, so Type returns false
    // for it.
    CurveBeforeCheck_->setEnabled(sides.Before);
    CurveBeforeCheck_->setChecked(sides.Before && type.CurveBefore);
    CurveAfterCheck_->setEnabled(sides.After);
    CurveAfterCheck_->setChecked(sides.After && type.CurveAfter);

    const bool curvesOnlyAfter = type.CurveAfter && !type.CurveBefore;
    SameLengthCheck_->setChecked(type.SameLength && !curvesOnlyAfter);
    SameAngleCheck_->setChecked(type.SameAngle && !curvesOnlyAfter);
    // Comes last, since the handlers that run during the calls above also enable and disable these
    // boxes.
    for (QCheckBox* same : {SameLengthCheck_, SameAngleCheck_})
        same->setEnabled(type.CurveBefore && type.CurveAfter);
}

void TNodeStatusForm::CurveCheckClick() {
    const bool curvesBothSides = CurveBeforeCheck_->isChecked() && CurveAfterCheck_->isChecked();
    SameLengthCheck_->setEnabled(curvesBothSides);
    SameAngleCheck_->setEnabled(curvesBothSides && !SameLengthCheck_->isChecked());
}

void TNodeStatusForm::SameLengthCheckClick() {
    if (SameLengthCheck_->isChecked())
        SameAngleCheck_->setChecked(true);
    // Unchecking frees Same angle but leaves it checked.
    SameAngleCheck_->setEnabled(!SameLengthCheck_->isChecked());
}

} // namespace korvitan
