/*
 * Runs modal dialogs through Prompt() and lets OK close one only after its input is taken. The
 * button box leads to accept(), which asks OKBtnClick under Guarded. Refusal and failure both
 * leave the dialog open.
 */
#include "platform/dialog.h"

#include "platform/error.h"
#include "platform/prompts.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace korvitan {

Dialog::Dialog(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
}

bool Dialog::ShowModal() {
    return Prompt().Execute(*this);
}

void Dialog::accept() {
    // Stays false when OKBtnClick throws, since Guarded shows the exception and returns normally.
    bool taken = false;
    Guarded([&] { taken = OKBtnClick(); });
    if (taken)
        QDialog::accept();
}

QDialogButtonBox* Dialog::CreateButtons(const QString& helpTopic, const DialogButtonNames& names) {
    auto* box = new QDialogButtonBox(this);
    const auto addButton = [box](QDialogButtonBox::StandardButton which, const char* objectName) {
        QPushButton* button = box->addButton(which);
        button->setObjectName(objectName);
        return button;
    };
    addButton(QDialogButtonBox::Ok, names.Ok)->setDefault(true);
    addButton(QDialogButtonBox::Cancel, names.Cancel);
    // accept is virtual, so this still reaches the check in Dialog::accept.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (!helpTopic.isEmpty()) {
        addButton(QDialogButtonBox::Help, names.Help)->setShortcut(QKeySequence::HelpContents);
        // The topic is captured by value because the connection outlives this call.
        connect(box, &QDialogButtonBox::helpRequested, this, [helpTopic] { Prompt().ShowHelp(helpTopic); });
    }
    return box;
}

bool Dialog::Refuse(const QString& reason) {
    Prompt().Inform(reason);
    return false;
}

} // namespace korvitan
