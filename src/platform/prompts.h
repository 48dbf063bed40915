#pragma once

#include "platform/font.h"

#include <QString>

#include <optional>

class QDialog;
class QPrinter;

namespace korvitan {

enum class Answer { Yes, No, Cancel };

struct Question {
    QString Text;
    bool OffersCancel = false; ///< Yes, No and Cancel in place of Yes and No.
    bool InformationIcon = false;
};

struct FileDialog {
    QString Title;    ///< Empty for the customary one.
    QString Filter;   ///< "Map files|*.kvx|All Files(*.*)|*.*"; patterns match in any case.
    QString FileName; ///< Proposed at first; may be empty.
};

/// Everything that stops the program to tell or ask the user something, so that a test can script the answers.
/// Whatever returns an optional returns none when the user cancels.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void Inform(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    virtual Answer Ask(const Question& question) = 0;
    virtual std::optional<QString> InputLine(const QString& title, const QString& label, const QString& preset) = 0;

    /// Both give a full path. The question before replacing a file is the caller's (MayReplaceFile), because only the
    /// caller knows the final name.
    virtual std::optional<QString> ChooseFileToOpen(const FileDialog& dialog) = 0;
    virtual std::optional<QString> ChooseFileToSave(const FileDialog& dialog) = 0;

    virtual std::optional<TFont> ChooseFont(const TFont& initial) = 0;
    virtual std::optional<TColor> ChooseColor(TColor initial) = 0;

    /// The print dialog, and the page set-up dialog. False when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
    virtual bool SetUpPrinter(QPrinter& printer) = 0;

    /// Shows one of the program's own dialogs modally. True when it was confirmed.
    virtual bool Execute(QDialog& dialog) = 0;

    /// Opens the help viewer at a topic id.
    virtual void ShowHelp(const QString& topic) = 0;
};

/// The prompts in force: the system's dialogs, unless others were installed.
Prompts& Prompt();

/// Puts other prompts in force (none: the system's) and returns the ones installed before.
Prompts* InstallPrompts(Prompts* prompts);

/// Sets the folder in which the next file dialog opens. After that, they open where the user last was.
void SetFileDialogFolder(const QString& folder);

} // namespace korvitan
