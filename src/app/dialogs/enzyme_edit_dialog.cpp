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
    : Dialog("Edit Enzymes", parent), Files_(files), ListBox1_(Named<QListWidget>("ListBox1")),
      Edit1_(TextEdit("Edit1", kMaxEnzymeNameLength)), Edit2_(TextEdit("Edit2", kMaxSiteLength)),
      Edit3_(NumberEdit("Edit3")), Edit4_(NumberEdit("Edit4")), Label3_(PlainLabel("Label3")) {
    ListBox1_->setFont(FixedFont(kListPointSize));
    ListBox1_->setFixedSize(kListWidthInCharacters * ListBox1_->fontMetrics().horizontalAdvance('0'),
                            kListRowsShown * ListBox1_->fontMetrics().height());
    connect(ListBox1_, &QListWidget::currentRowChanged, this, &TEnzEditDlg::ListBox1Click);
    connect(ListBox1_, &QListWidget::itemClicked, this, &TEnzEditDlg::ListBox1Click);

    QVBoxLayout* editing = Column(
        {Fields({{"Enzyme Name", Edit1_}, {"Sequence", Edit2_}, {"5' Cut Site", Edit3_}, {"3' Cut Site", Edit4_}}),
         Row({CommandButton("Button1", "New Enzyme", [this] { Button1Click(); }),
              CommandButton("Button2", "Save Enzyme", [this] { Button2Click(); }),
              CommandButton("Button3", "Delete Enzyme", [this] { Button3Click(); })})});
    editing->addStretch();
    QDialogButtonBox* buttons = CreateButtons("EditEnzymes");
    buttons->findChild<QPushButton*>("OKBtn")->setText("Done");
    SetContent(*this, {Row({ListBox1_, editing}), Label3_, buttons});

    int number = 0;
    for (const TEnzymeRec& enzyme : Context().Enzymes())
        Lines_.push_back({EnzymeLine(enzyme), ++number});
    ListLines();
    Button1Click();
}

std::vector<int> TEnzEditDlg::FormerNumbers() const {
    std::vector<int> numbers;
    numbers.reserve(Lines_.size());
    for (const LibraryLine& line : Lines_)
        numbers.push_back(line.FormerNumber);
    return numbers;
}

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

void TEnzEditDlg::ListBox1Click() {
    const int row = ListBox1_->currentRow();
    if (row < 0)
        return;
    const EnzymeFields fields = SplitEnzymeLine(Lines_.at(static_cast<size_t>(row)).Text);
    Edit1_->setText(QString::fromStdString(fields.Name));
    Edit2_->setText(QString::fromStdString(fields.Site));
    Edit3_->setText(QString::fromStdString(fields.Cut5));
    Edit4_->setText(QString::fromStdString(fields.Cut3));
    EditIndex_ = row;
}

void TEnzEditDlg::Button1Click() {
    Edit1_->setText("New");
    Edit2_->clear();
    Edit3_->setText("0");
    Edit4_->setText("0");
    EditIndex_ = -1;
}

void TEnzEditDlg::Button2Click() {
    const QLineEdit* const edits[] = {Edit1_, Edit2_, Edit3_, Edit4_};
    if (std::ranges::any_of(edits, [](const QLineEdit* edit) { return edit->text().isEmpty(); }))
        return;
    const std::string line =
        (Edit1_->text() + ',' + Edit2_->text() + ',' + Edit3_->text() + ',' + Edit4_->text()).toStdString();
    if (const std::optional<std::string_view> fault = EnzymeLineFault(line)) {
        Prompt().Inform(QString::fromUtf8(fault->data(), static_cast<qsizetype>(fault->size())));
        return;
    }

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
    Button1Click();
}

void TEnzEditDlg::Button3Click() {
    const int row = ListBox1_->currentRow();
    if (row < 0 || !ListBox1_->item(row)->isSelected())
        return;
    Lines_.erase(Lines_.begin() + row);
    LibraryModified_ = true;
    ListLines();
    Button1Click();
}

void TEnzEditDlg::ListLines() {
    std::ranges::stable_sort(Lines_, {}, &LibraryLine::Text);
    const QSignalBlocker blocker(ListBox1_);
    ListBox1_->clear();
    for (const LibraryLine& line : Lines_)
        ListBox1_->addItem(QString::fromStdString(line.Text));
    ListBox1_->setCurrentRow(-1);
    Label3_->setText(CountText(Lines_.size()));
}

} // namespace korvitan
