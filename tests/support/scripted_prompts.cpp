#include "support/scripted_prompts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPrinter>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

template <class Value>
std::optional<Value> TakeNext(std::deque<Value>& queue) {
    if (queue.empty())
        return std::nullopt;
    Value next = std::move(queue.front());
    queue.pop_front();
    return next;
}

} // namespace

ScriptedPrompts::ScriptedPrompts() : Previous_(InstallPrompts(this)) {}

ScriptedPrompts::~ScriptedPrompts() {
    InstallPrompts(Previous_);
}

void ScriptedPrompts::Inform(const QString& text) {
    Messages << text;
}

void ScriptedPrompts::ShowError(const QString& text) {
    Messages << text;
}

Answer ScriptedPrompts::Ask(const Question& question) {
    Messages << question.Text;
    return TakeNext(Answers).value_or(question.OffersCancel ? Answer::Cancel : Answer::No);
}

std::optional<QString> ScriptedPrompts::InputLine(const QString& /*title*/, const QString& /*label*/,
                                                  const QString& /*preset*/) {
    return TakeNext(Lines);
}

std::optional<QString> ScriptedPrompts::ChooseFileToOpen(const FileDialog& dialog) {
    LastFileDialog = dialog;
    return TakeNext(Files);
}

std::optional<QString> ScriptedPrompts::ChooseFileToSave(const FileDialog& dialog) {
    return ChooseFileToOpen(dialog);
}

std::optional<TFont> ScriptedPrompts::ChooseFont(const TFont& initial) {
    LastInitialFont = initial;
    return TakeNext(Fonts);
}

std::optional<TColor> ScriptedPrompts::ChooseColor(TColor /*initial*/) {
    return TakeNext(Colors);
}

bool ScriptedPrompts::ChoosePrinter(QPrinter& printer) {
    const std::optional<QString> file = TakeNext(PdfFiles);
    if (!file)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*file);
    return true;
}

bool ScriptedPrompts::SetUpPrinter(QPrinter& /*printer*/) {
    return false;
}

bool ScriptedPrompts::Execute(QDialog& dialog) {
    const auto script = TakeNext(Dialogs);
    dialog.setResult(QDialog::Rejected);
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    try {
        if (script)
            (*script)(dialog);
    } catch (const std::exception& failure) {
        // The command that showed the dialog would turn this into a message, and the test might pass.
        ADD_FAILURE() << failure.what();
    }
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result() == QDialog::Accepted;
}

void ScriptedPrompts::ShowHelp(const QString& topic) {
    HelpTopics << topic;
}

} // namespace korvitan
