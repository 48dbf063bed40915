#include "platform/system_prompts.h"

#include "platform/help_viewer.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <ranges>
#include <vector>

namespace korvitan {
namespace {

QWidget* FrontWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

/// Shows the dialog modally, and without the hourglass of the command that it interrupts.
int Run(QDialog& dialog) {
    std::vector<QCursor> suspended;
    while (const QCursor* cursor = QApplication::overrideCursor()) {
        suspended.push_back(*cursor);
        QApplication::restoreOverrideCursor();
    }
    const int result = dialog.exec();
    for (const QCursor& cursor : std::views::reverse(suspended))
        QApplication::setOverrideCursor(cursor);
    return result;
}

bool Confirmed(QDialog& dialog) {
    return Run(dialog) == QDialog::Accepted;
}

int ShowMessage(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), {}, buttons, FrontWindow());
    box.setTextFormat(Qt::PlainText); // The text may quote a file.
    box.setText(text);
    return Run(box);
}

/// Widens the input box's field so far that a title bar can show the whole title beside the window's icon and buttons.
/// The box takes the size of its contents.
void FitTitle(QInputDialog& dialog) {
    constexpr int kTitleBarControls = 160;
    QFont titleFont = dialog.font(); // Title bars commonly use the bold form of the desktop's font.
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle());
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMinimumWidth(std::max(field->minimumWidth(), titleWidth + kTitleBarControls));
}

/// "Maps|*.kvx;*.bmp|All|*.*" in Qt's form. Qt's own dialog ignores case, but a desktop's dialog may not.
QStringList ToNameFilters(const QString& filter) {
    const QStringList fields = filter.split('|');
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QStringList patterns;
        for (const QString& field : fields[i + 1].split(';', Qt::SkipEmptyParts)) {
            const QString pattern = field.trimmed() == "*.*" ? "*" : field.trimmed();
            patterns << pattern.toLower() << pattern.toUpper() << pattern;
        }
        patterns.removeDuplicates();
        nameFilters << QString("%1 (%2)").arg(fields[i], patterns.join(' '));
    }
    return nameFilters;
}

/// The first extension of the chosen filter, with its dot; empty for a filter that takes all files.
QString ChosenExtension(const QFileDialog& dialog) {
    static const QRegularExpression firstExtension(R"(\(\*(\.\w+)[^(]*$)");
    const QString chosen = dialog.selectedNameFilter(); // Some dialogs give the label without its patterns.
    for (const QString& nameFilter : dialog.nameFilters())
        if (nameFilter == chosen || nameFilter.section(" (", 0, -2) == chosen)
            return firstExtension.match(nameFilter).captured(1);
    return {};
}

/// Qt's font dialog has no colour of its own. The button shows `color`, and changes it.
void AddColorButton(QFontDialog& dialog, TColor& color) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons)
        return;
    QPushButton* button = buttons->addButton("&Color...", QDialogButtonBox::ActionRole);
    button->setObjectName("ColorBtn");
    const auto showColor = [button, &color] {
        QPixmap swatch(button->iconSize());
        swatch.fill(ToQColor(color));
        button->setIcon(swatch);
    };
    showColor();
    QObject::connect(button, &QPushButton::clicked, button, [showColor, &color] {
        color = Prompt().ChooseColor(color).value_or(color);
        showColor();
    });
}

} // namespace

void SystemPrompts::Inform(const QString& text) {
    ShowMessage(QMessageBox::Information, text, QMessageBox::Ok);
}

void SystemPrompts::ShowError(const QString& text) {
    ShowMessage(QMessageBox::Critical, text, QMessageBox::Ok);
}

Answer SystemPrompts::Ask(const Question& question) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    buttons.setFlag(QMessageBox::Cancel, question.OffersCancel);
    const QMessageBox::Icon icon = question.InformationIcon ? QMessageBox::Information : QMessageBox::Question;
    const int button = ShowMessage(icon, question.Text, buttons);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    return button == QMessageBox::No || !question.OffersCancel ? Answer::No : Answer::Cancel;
}

std::optional<QString> SystemPrompts::InputLine(const QString& title, const QString& label, const QString& preset) {
    QInputDialog dialog(FrontWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(preset);
    FitTitle(dialog);
    return Confirmed(dialog) ? std::optional(dialog.textValue()) : std::nullopt;
}

std::optional<QString> SystemPrompts::ChooseFileToOpen(const FileDialog& dialog) {
    return ChooseFile(dialog, Purpose::Open);
}

std::optional<QString> SystemPrompts::ChooseFileToSave(const FileDialog& dialog) {
    return ChooseFile(dialog, Purpose::Save);
}

std::optional<TFont> SystemPrompts::ChooseFont(const TFont& initial) {
    QFont preset = ToQFont(initial);
    preset.setPointSize(std::max(initial.Size, 1));
    // The dialog lists installed faces only. Leaving it at the one that stands in for the font's own is no change.
    const QString shownFace = QFontInfo(preset).family();
    preset.setFamily(shownFace);
    QFontDialog dialog(FrontWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(preset);
    TColor color = initial.Color;
    AddColorButton(dialog, color);
    if (!Confirmed(dialog))
        return std::nullopt;

    const QFont chosen = dialog.selectedFont();
    return TFont{.Name = chosen.family() == shownFace ? initial.Name : chosen.family().toStdString(),
                 .Color = color,
                 .Size = chosen.pointSize(),
                 .Bold = chosen.bold(),
                 .Italic = chosen.italic(),
                 .Underline = chosen.underline(),
                 .StrikeOut = chosen.strikeOut()};
}

std::optional<TColor> SystemPrompts::ChooseColor(TColor initial) {
    QColorDialog dialog(ToQColor(initial), FrontWindow());
    return Confirmed(dialog) ? std::optional(FromQColor(dialog.selectedColor())) : std::nullopt;
}

bool SystemPrompts::ChoosePrinter(QPrinter& printer) {
    // The dialog proposes a PDF file in the current directory, which is the enzyme library's and not the user's.
    const QString current = QDir::currentPath();
    QDir::setCurrent(Folder);
    QPrintDialog dialog(&printer, FrontWindow());
    QDir::setCurrent(current);
    return Confirmed(dialog);
}

bool SystemPrompts::SetUpPrinter(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, FrontWindow());
    return Confirmed(dialog);
}

bool SystemPrompts::Execute(QDialog& dialog) {
    return Confirmed(dialog);
}

void SystemPrompts::ShowHelp(const QString& topic) {
    HelpViewer::Open(topic);
}

std::optional<QString> SystemPrompts::ChooseFile(const FileDialog& request, Purpose purpose) {
    const bool saving = purpose == Purpose::Save;
    QFileDialog dialog(FrontWindow(), request.Title, Folder);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(ToNameFilters(request.Filter));
    dialog.selectFile(request.FileName);
    if (!Confirmed(dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    Folder = chosen.absolutePath();
    if (saving && chosen.suffix().isEmpty())
        return chosen.absoluteFilePath() + ChosenExtension(dialog);
    return chosen.absoluteFilePath();
}

} // namespace korvitan
