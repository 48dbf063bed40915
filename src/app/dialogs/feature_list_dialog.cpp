/*
 * Puts one table of map features, a summary line and the buttons together in a dialog, and settles
 * an open cell edit before the dialog is left. OK goes through FinishEdit and is refused while the
 * editor holds a faulty text, whereas reject() goes through CloseEdit, which drops such a text. An
 * event filter on the OK button hands typing and navigation keys to the table.
 */
#include "app/dialogs/feature_list_dialog.h"

#include "app/dialogs/feature_list_model.h"
#include "app/dialogs/feature_list_view.h"
#include "app/dialogs/form_parts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace korvitan {
namespace {

// Space, Tab and Enter trim to an empty text and are not in the list, so they keep their meaning
// for the button.
bool IsMeantForTable(const QKeyEvent& event) {
    static constexpr Qt::Key kTableKeys[] = {Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left, Qt::Key_Right,
                                             Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Home, Qt::Key_End,
                                             Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2};
    const QString typed = event.text().trimmed();
    return (!typed.isEmpty() && typed.front().isPrint()) ||
           std::ranges::find(kTableKeys, event.key()) != std::end(kTableKeys);
}

} // namespace

FeatureListDialog::FeatureListDialog(const QString& caption, const QString& helpTopic,
                                     std::unique_ptr<FeatureListModel> model, QWidget* parent)
    : Dialog(caption, parent), Model_(model.release()), Table_(Named<FeatureListView>("Table", *Model_)) {
    // The unique_ptr gave the model up above, so from here on the table owns and deletes it.
    Model_->setParent(Table_);
    QLabel* summary = PlainLabel("Label1", Model_->Summary());
    connect(Model_, &QAbstractItemModel::rowsInserted, summary, [=, this] { summary->setText(Model_->Summary()); });

    QDialogButtonBox* buttons = CreateButtons(helpTopic, {.Ok = "BitBtn1", .Help = "BitBtn2"});
    delete buttons->button(QDialogButtonBox::Cancel);
    SetContent(*this, {summary, Table_, buttons});
    // SetContent fixes the dialog at its size hint; this must follow it to make the dialog
    // resizable again.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    Table_->setMinimumWidth(Table_->sizeHint().width());

    // In the table Enter moves on, so OK needs a key of its own.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText("&OK");
    ok->installEventFilter(this);
    ok->setFocus();
}

void FeatureListDialog::OpenAt(const TDrawObject* object) {
    // Scrolling needs the size that the table will have.
    adjustSize();
    layout()->activate();
    Table_->setCurrentIndex(Model_->index(Model_->RowOf(object), 0));
    Table_->scrollTo(Table_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void FeatureListDialog::reject() {
    Table_->CloseEdit();
    Dialog::reject();
}

bool FeatureListDialog::OKBtnClick() {
    if (!Table_->FinishEdit())
        return false;
    // Comes after FinishEdit, so that a name just emptied in an open editor is already stored and
    // counts as unnamed.
    Model_->DeleteUnnamed();
    return true;
}

bool FeatureListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsMeantForTable(static_cast<QKeyEvent&>(*event)))
        return Dialog::eventFilter(watched, event);
    Table_->setFocus();
    QCoreApplication::sendEvent(Table_, event);
    return true;
}

} // namespace korvitan
