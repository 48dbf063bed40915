#pragma once

#include <QDialog>

class QDialogButtonBox;

namespace korvitan {

/// The object names of a dialog's own buttons. Most dialogs name them so; a few forms have names of their own.
struct DialogButtonNames {
    const char* Ok = "OKBtn";
    const char* Cancel = "CancelBtn";
    const char* Help = "HelpBtn";
};

/// Base of the program's modal dialogs: Enter confirms, Escape cancels, and input that OK refuses keeps the dialog
/// open.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(const QString& caption, QWidget* parent = nullptr);

    /// Shows the dialog through Prompt(). True when it was confirmed.
    bool ShowModal();

    void accept() override;

protected:
    /// OK, Cancel and, with a topic, Help. The caller adds the box to its layout.
    QDialogButtonBox* CreateButtons(const QString& helpTopic = {}, const DialogButtonNames& names = {});

    /// Checks and takes the input. Returning false, or throwing an Error (which is shown), keeps the dialog open.
    virtual bool OKBtnClick() { return true; }

    /// Shows an information box and returns false, for `return Refuse("...")` in OKBtnClick.
    static bool Refuse(const QString& reason);
};

/// A new widget or action with the given object name: `Named<QLineEdit>("Edit1", this)`.
template <class Object, class... Arguments>
Object* Named(const char* objectName, Arguments&&... arguments) {
    auto* object = new Object(std::forward<Arguments>(arguments)...);
    object->setObjectName(objectName);
    return object;
}

} // namespace korvitan
