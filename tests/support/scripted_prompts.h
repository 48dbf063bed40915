#pragma once

#include "platform/prompts.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace korvitan {

/// Stands in for the user while it lives. A test queues the answers, in the order in which the prompts come; a prompt
/// that finds its queue empty fails the test, and so does an answer still queued when the prompts go. A cancel is
/// queued like any answer: `Answer::Cancel`, `kCancel` in the queues of optionals, `CancelDialog` for a dialog.
class ScriptedPrompts : public Prompts {
public:
    /// Queued where an optional is asked for: the user cancels that prompt.
    static constexpr std::nullopt_t kCancel = std::nullopt;

    /// Queued for a dialog: the user cancels it without touching it.
    static void CancelDialog(QDialog& dialog);

    std::deque<Answer> Answers;
    std::deque<std::optional<QString>> Lines;
    std::deque<std::optional<QString>> Files;
    std::deque<std::optional<TFont>> Fonts;
    std::deque<std::optional<TColor>> Colors;

    /// Where the next print jobs go, as PDF; `kCancel` cancels the print dialog.
    std::deque<std::optional<QString>> PdfFiles;

    /// Whether the next page set-up dialogs are confirmed.
    std::deque<bool> PageSetups;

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
