/*
 * Edits a working copy of the loaded enzyme library as text lines and hands it to the file layer
 * when Done is pressed. The constructor fills the copy and gives each line its number in the
 * loaded library. List rows and indexes of the copy agree because every saved or deleted line ends
 * in ListLines, which sorts the copy and rebuilds the list from it. Sorting moves lines, so an
 * index held for editing is void after a change and is reset right after the rebuild.
 */
#include "app/dialogs/enzyme_edit_dialog.h"

#include "app/dialogs/form_parts.h"
#include "app/enzyme_files.h"
#include "app/fixed_font.h"
#include "mapmodel/map_context.h"
#include "platform/prompts.h"
#include "sequence/enzyme_library.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace korvitan {
namespace {

constexpr int kListPointSize = 10;
constexpr int kListWidthInCharacters = 40;
constexpr int kListRowsShown = 16;

QString CountText(size_t count) {
    return QString("Number of  Restriction Enzymes in the Library: %1").arg(count);
}

QString SkippedLinesQuestion(int skipped) {
    const QString lines = skipped == 1 ? "the line" : QString("the %1 lines").arg(skipped);
    return "Writing the enzyme library drops " + lines +
           " of it that could not be read when it was loaded. Write it all the same?";
}

} // namespace

TEnzEditDlg::TEnzEditDlg(EnzymeFiles& files, QWidget* parent)
    : Dialog("Edit Enzymes", parent), Files_(files), LineList_(Named<QListWidget>("ListBox1")),
      NameEdit_(TextEdit("Edit1", kMaxEnzymeNameLength)), SiteEdit_(TextEdit("Edit2", kMaxSiteLength)),
      Cut5Edit_(NumberEdit("Edit3")), Cut3Edit_(NumberEdit("Edit4")), CountLabel_(PlainLabel("Label3")) {
    LineList_->setFont(FixedFont(kListPointSize));
    LineList_->setFixedSize(kListWidthInCharacters * LineList_->fontMetrics().horizontalAdvance('0'),
                            kListRowsShown * LineList_->fontMetrics().height());
    // Both signals are needed: the first follows the keyboard, while a click on the row that is
    // already current changes no row, yet has to bring its values back, for instance after New
    // Enzyme.
    connect(LineList_, &QListWidget::currentRowChanged, this, &TEnzEditDlg::EditChosenLine);
    connect(LineList_, &QListWidget::itemClicked, this, &TEnzEditDlg::EditChosenLine);

    QVBoxLayout* editing = Column({Fields({{"Enzyme Name", NameEdit_},
                                           {"Sequence", SiteEdit_},
                                           {"5' Cut Site", Cut5Edit_},
                                           {"3' Cut Site", Cut3Edit_}}),
                                   Row({CommandButton("Button1", "New Enzyme", [this] { NewEnzyme(); }),
                                        CommandButton("Button2", "Save Enzyme", [this] { SaveEnzyme(); }),
                                        CommandButton("Button3", "Delete Enzyme", [this] { DeleteEnzyme(); })})});
    editing->addStretch();
    QDialogButtonBox* buttons = CreateButtons("EditEnzymes");
    buttons->findChild<QPushButton*>("OKBtn")->setText("Done");
    SetContent(*this, {Row({LineList_, editing}), CountLabel_, buttons});

    // Counted from 1 before ListLines sorts, so the numbers are those of the loaded library and 0
    // stays free for lines added here.
    int number = 0;
    for (const TEnzymeRec& enzyme : Context().Enzymes())
        Lines_.push_back({EnzymeLine(enzyme), ++number});
    ListLines();
    NewEnzyme();
}

// With A, B and C loaded as 1, 2 and 3, deleting A and adding D gives {2, 3, 0}.
std::vector<int> TEnzEditDlg::FormerNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(Lines_.size());
    for (const LibraryLine& line : Lines_)
        numbers.push_back(line.FormerNumber);
    return numbers;
}

// Without a saved or deleted line nothing is written, even if sorting has reordered the list. Each
// refused question returns false before the file is touched, and the edits stay as they are.
bool TEnzEditDlg::OKBtnClick() {
    if (!LibraryModified_)
        return true;
    if (const int skipped = Files_.SkippedLines();
        skipped > 0 && Prompt().Ask({.Text = SkippedLinesQuestion(skipped)}) != Answer::Yes)
        return false;
    if (!Files_.MayDropUnreadFilters())
        return false;

    std::vector<std::string> lines;
    lines.reserve(Lines_.size());
    for (const LibraryLine& line : Lines_)
        lines.push_back(line.Text);
    Files_.SaveLibrary(lines, FormerNumbers());
    return true;
}

void TEnzEditDlg::EditChosenLine() {
    const int row = LineList_->currentRow();
    if (row < 0)
        return;
    const EnzymeFields fields = SplitEnzymeLine(Lines_.at(static_cast<size_t>(row)).Text);
    NameEdit_->setText(QString::fromStdString(fields.Name));
    SiteEdit_->setText(QString::fromStdString(fields.Site));
    Cut5Edit_->setText(QString::fromStdString(fields.Cut5));
    Cut3Edit_->setText(QString::fromStdString(fields.Cut3));
    EditIndex_ = row;
}

void TEnzEditDlg::NewEnzyme() {
    NameEdit_->setText("New");
    SiteEdit_->clear();
    Cut5Edit_->setText("0");
    Cut3Edit_->setText("0");
    EditIndex_ = -1;
}

void TEnzEditDlg::SaveEnzyme() {
    const QLineEdit* const edits[] = {NameEdit_, SiteEdit_, Cut5Edit_, Cut3Edit_};
    if (std::ranges::any_of(edits, [](const QLineEdit* edit) { return edit->text().isEmpty(); }))
        return;
    const std::string line =
        (NameEdit_->text() + ',' + SiteEdit_->text() + ',' + Cut5Edit_->text() + ',' + Cut3Edit_->text()).toStdString();
    if (const std::optional<std::string_view> fault = EnzymeLineFault(line)) {
        Prompt().Inform(QString::fromUtf8(fault->data(), static_cast<qsizetype>(fault->size())));
        return;
    }

    // Only the text is replaced, so an edited enzyme keeps its former number even when it gets a
    // new name. A new line takes the default 0. The limit applies to additions alone: a full
    // library can still be edited.
    if (EditIndex_ >= 0) {
        Lines_.at(static_cast<size_t>(EditIndex_)).Text = line;
    } else if (Lines_.size() < kMaxEnzymes) {
        Lines_.push_back({line});
    } else {
        Prompt().Inform(QString("The library holds %1 enzymes, as many as it can.").arg(kMaxEnzymes));
        return;
    }
    LibraryModified_ = true;
    ListLines();
    NewEnzyme();
}

void TEnzEditDlg::DeleteEnzyme() {
    // The current row need not be a selected one, so both are checked before a line is dropped.
    const int row = LineList_->currentRow();
    if (row < 0 || !LineList_->item(row)->isSelected())
        return;
    Lines_.erase(Lines_.begin() + row);
    LibraryModified_ = true;
    ListLines();
    NewEnzyme();
}

void TEnzEditDlg::ListLines() {
    std::ranges::stable_sort(Lines_, {}, &LibraryLine::Text);
    // Clearing and refilling changes the current row. Without the blocker that would call
    // EditChosenLine in the middle of the rebuild and overwrite the edits.
    const QSignalBlocker blocker(LineList_);
    LineList_->clear();
    for (const LibraryLine& line : Lines_)
        LineList_->addItem(QString::fromStdString(line.Text));
    LineList_->setCurrentRow(-1);
    CountLabel_->setText(CountText(Lines_.size()));
}

} // namespace korvitan
