#pragma once

#include "platform/prompts.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace korvitan {

/// Stands in for the user while it lives. A test queues the answers; a prompt that finds its queue empty is cancelled
/// (a question without Cancel is answered No).
class ScriptedPrompts : public Prompts {
public:
    std::deque<Answer> Answers;
    std::deque<QString> Lines;
    std::deque<QString> Files;
    std::deque<TFont> Fonts;
    std::deque<TColor> Colors;

    /// Where the next print jobs go, as PDF.
    std::deque<QString> PdfFiles;

    /// Each works the controls of the next dialog, which is really shown. A dialog left open is then cancelled.
    std::deque<std::function<void(QDialog&)>> Dialogs;

    /// The text of every message, error and question so far.
    QStringList Messages;
    QStringList HelpTopics;
    FileDialog LastFileDialog;
    TFont LastInitialFont;

    ScriptedPrompts();
    ~ScriptedPrompts() override;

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
    Prompts* Previous_;
};

} // namespace korvitan
