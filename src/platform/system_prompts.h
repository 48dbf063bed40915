#pragma once

#include "platform/prompts.h"

namespace korvitan {

/// The prompts of the running program: Qt's message boxes and standard dialogs, over the active window.
class SystemPrompts final : public Prompts {
public:
    /// Where the next file dialog opens.
    QString Folder;

    void Inform(const QString& text) override;
    void ShowError(const QString& text) override;
    Answer Ask(const Question& question) override;
    std::optional<QString> InputLine(const QString& title, const QString& label, const QString& preset) override;
    std::optional<QString> ChooseFileToOpen(const FileDialog& dialog) override;
    std::optional<QString> ChooseFileToSave(const FileDialog& dialog) override;
    std::optional<TFont> ChooseFont(const TFont& initial) override;
    std::optional<TColor> ChooseColor(TColor initial) override;
    bool ChoosePrinter(QPrinter& printer) override;
    bool SetUpPrinter(QPrinter& printer) override;
    bool Execute(QDialog& dialog) override;
    void ShowHelp(const QString& topic) override;

private:
    enum class Purpose { Open, Save };

    std::optional<QString> ChooseFile(const FileDialog& request, Purpose purpose);
};

} // namespace korvitan
