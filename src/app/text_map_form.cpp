/*
 * The text window's content, its files and its closing. ShowSequence and ShowFile first record
 * where the text came from, then pass it to ShowText, which sets the view mode. Those records
 * steer later commands: ComplementText works on the stored sequence of a sequence view, and Save
 * restores the encoding and line ends found by ShowFile. Both ways of saving end in WriteTo, which
 * clears the modified mark that FormCloseQuery checks.
 */
#include "app/text_map_form.h"

#include "app/fixed_font.h"
#include "app/main_form.h"
#include "platform/dialog.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/stored_text.h"
#include "sequence/reports/sequence_views.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>

#include <algorithm>
#include <string_view>

namespace korvitan {
namespace {

constexpr QSize kWindowSize(612, 439);
constexpr int kFontSize = 8;

/// Wrapping a longer line takes the editor longer than the user would wait; such lines run on to the right.
constexpr size_t kLongestWrappedLine = 10'000;

// Lengths are in bytes, and a line of exactly the given length does not count: with 4, "abcd"
// passes and "abcde" is too long. The last line needs no "\n", since a failed find is capped at
// the end of the text.
bool HasLineLongerThan(std::string_view text, size_t length) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > length)
            return true;
        start = end + 1;
    }
    return false;
}

/// The name with ".BAK" in place of its extension; a backup's own backup gets it on top.
QString BackupNameOf(const QString& fileName) {
    const QString extension = ExtensionOf(fileName);
    const bool replaces = !extension.isEmpty() && extension != "bak";
    // The extra 1 is the dot: "a.txt" gives "a.BAK", "notes" gives "notes.BAK" and "a.bak" gives
    // "a.bak.BAK", so a backup never overwrites the file it is made from.
    return (replaces ? fileName.chopped(extension.size() + 1) : fileName) + ".BAK";
}

} // namespace

TTextMapForm::TTextMapForm(TMainForm& mainForm, const QString& caption)
    : ChildWindow(mainForm, caption, "view_sequence"), Editor_(Named<QPlainTextEdit>("Editor1", this)) {
    Editor_->setFont(FixedFont(kFontSize));
    Editor_->setFrameShape(QFrame::NoFrame);
    setWidget(Editor_);
    resize(kWindowSize);
}

void TTextMapForm::ShowText(const std::string& text, ViewMode mode) {
    // Set before the text goes in, so that a very long line is never laid out wrapped.
    Editor_->setLineWrapMode(HasLineLongerThan(text, kLongestWrappedLine) ? QPlainTextEdit::NoWrap
                                                                          : QPlainTextEdit::WidgetWidth);
    Editor_->setPlainText(QString::fromStdString(text));
    if (mode == ViewMode::vmSequence) {
        Editor_->setReadOnly(true);
        Editor_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    ViewMode_ = mode;
    MainForm().UpdateMenuItems();
}

void TTextMapForm::ShowSequence(const std::string& mapName, const std::string& sequence) {
    MapName_ = mapName;
    Sequence_ = sequence;
    ShowText(SequenceReport(mapName, sequence), ViewMode::vmSequence);
}

void TTextMapForm::ShowFile(const QString& fileName, const QByteArray& bytes) {
    const std::string stored = bytes.toStdString();
    const std::string text = DecodeStoredText(stored);
    FileName_ = fileName;
    // Text that decoding left unchanged is written back as it is; only text that it changed is
    // encoded again on saving.
    EightBit_ = text != stored;
    // One such line end is enough, so a file with mixed line ends is saved with "\r\n" throughout.
    CrLf_ = bytes.contains("\r\n");
    ShowText(text, ViewMode::vmText);
}

std::string TTextMapForm::Text() const {
    // Unlike the plain text, the raw text keeps no-break spaces.
    QString text = Editor_->document()->toRawText();
    return text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n').toStdString();
}

// A sequence view uses its stored bases, because the editor holds the formatted report. The new
// window has no file name, so its first Save asks for one.
void TTextMapForm::ComplementText() {
    const bool ofSequence = ViewMode_ == ViewMode::vmSequence;
    const std::string text = ofSequence ? Sequence_ : Text();
    if (text.empty()) {
        Prompt().Inform("Nothing to complement.");
        return;
    }
    const ComplementedText complement = ReverseComplementText(text);
    const QString source = ofSequence ? QString::fromStdString(MapName_) : windowTitle();
    MainForm().CreateTextWindow("Complement of " + source).ShowText(complement.Text, ViewMode::vmText);
    if (complement.HasIllegalBases && !ofSequence)
        Prompt().Inform("Illegal bases detected, check result carefully.");
}

bool TTextMapForm::Save() {
    if (FileName_.isEmpty())
        return SaveAs();
    WriteTo(FileName_);
    return true;
}

bool TTextMapForm::SaveAs() {
    const std::optional<QString> fileName = Prompt().ChooseFileToSave(
        {.Filter = "Text files (*.TXT)|*.txt|Sequence files (*.SEQ)|*.seq|All Files(*.*)|*.*", .FileName = FileName_});
    // Cancelling the dialog and declining to replace a file both return false before anything is
    // written.
    if (!fileName || !MayReplaceFile(*fileName))
        return false;
    WriteTo(*fileName);
    return true;
}

// The name, title and modified mark change only after the file is written, so a failure leaves the
// text marked as unsaved under its old name.
void TTextMapForm::WriteTo(const QString& fileName) {
    QByteArray bytes = QByteArray::fromStdString(EightBit_ ? EncodeStoredText(Text()) : Text());
    if (CrLf_)
        bytes.replace("\n", "\r\n");

    // The old content is copied first, so a backup that fails stops the save while the file is
    // still intact. An earlier backup of that name is overwritten.
    if (QFileInfo(fileName).isFile())
        WriteFile(BackupNameOf(fileName), ReadFile(fileName));
    WriteFile(fileName, bytes);

    FileName_ = fileName;
    setWindowTitle(fileName);
    Editor_->document()->setModified(false);
}

void TTextMapForm::Print(QPrinter& printer) const {
    printer.setDocName(windowTitle());
    Editor_->print(&printer);
    // The editor's print call returns nothing, so the printer's state is the only sign of failure.
    if (printer.printerState() == QPrinter::Error)
        throw Error("The text could not be printed.");
}

bool TTextMapForm::FormCloseQuery() {
    if (!Editor_->document()->isModified())
        return true;
    // Brings the window forward so the user sees which text the question is about.
    MainForm().Activate(*this);
    const Answer answer =
        Prompt().Ask({.Text = "Data has changed, do you wish to save?", .OffersCancel = true, .InformationIcon = true});
    // Yes closes the window only when Save succeeds; cancelling its file dialog keeps the window
    // open, as Cancel does here.
    return answer == Answer::No || (answer == Answer::Yes && Save());
}

} // namespace korvitan
