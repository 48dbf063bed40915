/*
 * Answers each prompt from a queue of its kind and records what the user would have seen. The
 * constructor installs the object as the current prompts and the destructor puts the former ones
 * back, so such objects must end in the reverse order of their creation. A test fills the queues
 * before it starts the command that prompts, since nothing here waits for an answer.
 */
#include "support/scripted_prompts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPrinter>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

/// The next answer of the queue; a queue found empty fails the test, which then goes on as if the user had cancelled.
template <class Value>
std::optional<Value> TakeNext(std::deque<Value>& queue, const char* prompt, const QString& about) {
    if (queue.empty()) {
        ADD_FAILURE() << "Nobody scripted an answer to " << prompt << ": " << about.toStdString();
        return std::nullopt;
    }
    Value next = std::move(queue.front());
    queue.pop_front();
    return next;
}

// For queues whose values are themselves optional: a queued cancel and an empty queue both come
// out as nullopt, but only the empty queue fails the test.
template <class Value>
std::optional<Value> TakeNext(std::deque<std::optional<Value>>& queue, const char* prompt, const QString& about) {
    // The explicit template argument selects the overload above; this one would need an optional
    // within an optional.
    return TakeNext<std::optional<Value>>(queue, prompt, about).value_or(std::nullopt);
}

template <class Queue>
void ExpectUsed(const Queue& queue, const char* name) {
    EXPECT_TRUE(queue.empty()) << queue.size() << " scripted " << name << " never asked for";
}

} // namespace

void ScriptedPrompts::CancelDialog(QDialog& dialog) {
    dialog.reject();
}

ScriptedPrompts::ScriptedPrompts() : Previous_(InstallPrompts(this)) {}

ScriptedPrompts::~ScriptedPrompts() {
    InstallPrompts(Previous_);
    ExpectUsed(Answers, "answers");
    ExpectUsed(Lines, "input lines");
    ExpectUsed(Files, "file names");
    ExpectUsed(Fonts, "fonts");
    ExpectUsed(Colors, "colours");
    ExpectUsed(PdfFiles, "print jobs");
    ExpectUsed(PageSetups, "page set-ups");
    ExpectUsed(Dialogs, "dialogs");
}

void ScriptedPrompts::Inform(const QString& text) {
    Messages << text;
}

void ScriptedPrompts::ShowError(const QString& text) {
    Messages << text;
}

Answer ScriptedPrompts::Ask(const Question& question) {
    Messages << question.Text;
    // With the queue empty, a question that offers no cancel is answered with No.
    return TakeNext(Answers, "the question", question.Text)
        .value_or(question.OffersCancel ? Answer::Cancel : Answer::No);
}

std::optional<QString> ScriptedPrompts::InputLine(const QString& title, const QString& label,
                                                  const QString& /*preset*/) {
    return TakeNext(Lines, "the input line", title + " " + label);
}

std::optional<QString> ScriptedPrompts::ChooseFileToOpen(const FileDialog& dialog) {
    LastFileDialog = dialog;
    return TakeNext(Files, "the file dialog", dialog.Title + " " + dialog.Filter);
}

std::optional<QString> ScriptedPrompts::ChooseFileToSave(const FileDialog& dialog) {
    // Opening and saving share the Files queue and LastFileDialog, so their answers are queued in
    // one common order.
    return ChooseFileToOpen(dialog);
}

std::optional<TFont> ScriptedPrompts::ChooseFont(const TFont& initial) {
    LastInitialFont = initial;
    return TakeNext(Fonts, "the font dialog", QString::fromStdString(initial.Name));
}

std::optional<TColor> ScriptedPrompts::ChooseColor(TColor /*initial*/) {
    return TakeNext(Colors, "the colour dialog", {});
}

bool ScriptedPrompts::ChoosePrinter(QPrinter& printer) {
    const std::optional<QString> file = TakeNext(PdfFiles, "the print dialog", {});
    if (!file)
        return false;
    // The job goes to a PDF file, so no real printer is needed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*file);
    return true;
}

bool ScriptedPrompts::SetUpPrinter(QPrinter& /*printer*/) {
    return TakeNext(PageSetups, "the page set-up dialog", {}).value_or(false);
}

bool ScriptedPrompts::Execute(QDialog& dialog) {
    const auto script = TakeNext(Dialogs, "the dialog", dialog.windowTitle());
    // Set beforehand, so that a dialog that is closed without a result counts as cancelled.
    dialog.setResult(QDialog::Rejected);
    // Has to come before show(), as a change of modality has no effect on a visible window.
    dialog.setModal(true);
    dialog.show();
    // Lets the dialog handle its pending show and layout events before the script works its
    // controls.
    QCoreApplication::processEvents();
    try {
        // An empty function is skipped, as calling it would throw.
        if (script && *script)
            (*script)(dialog);
    } catch (const std::exception& failure) {
        // The command that showed the dialog would turn this into a message, and the test might pass.
        ADD_FAILURE() << failure.what();
    }
    // Also reached after a script has thrown. An accepted dialog is already hidden and keeps its
    // result.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result() == QDialog::Accepted;
}

void ScriptedPrompts::ShowHelp(const QString& topic) {
    HelpTopics << topic;
}

} // namespace korvitan
