/*
 * Collects an enzyme choice for one map and edits the shared list of named filters. The picks live
 * in a bit set indexed by enzyme number, and the list of picked names is only a view of it, so
 * code that replaces the set must rebuild the list. PrepareEnzymeDialog has to run before each
 * showing, since the filter handlers use the file object without a check. OK validates the limits
 * and writes changed filters; ApplyEnzymeSelection then hands limits, kind and picks to the map.
 * Saving or deleting a filter changes the list in memory at once, and its file only on OK.
 */
#include "app/dialogs/enzyme_select_dialog.h"

#include "app/dialogs/form_parts.h"
#include "app/enzyme_files.h"
#include "mapmodel/map_context.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/sites.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "sequence/filter_file.h"
#include "sequence/ranges.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <numeric>

namespace korvitan {
namespace {

// Both the filling of the grid and EnzGridPick use this to convert between a cell and an enzyme
// number.
constexpr int kGridColumns = 4;
constexpr int kGridRowsShown = 12;
constexpr int kFilterRowsShown = 6;
constexpr int kShortestNameInDigits = 8;

// Name becomes the object name of the menu action; Caption is shown in the menu and on the panel.
struct KindItem {
    const char* Name;
    const char* Caption;
    EndKindChoice Kind;
};

// All must stay first, because KindItemOf falls back on the first entry.
constexpr KindItem kKindItems[] = {
    {"All1", "All", EndKindChoice::All},
    {"N5Overhang1", "5' Overhang", EndKindChoice::Overhang5},
    {"N3Overhang1", "3' Overhang", EndKindChoice::Overhang3},
    {"Blunt1", "Blunt", EndKindChoice::Blunt},
    {"NotBlunt1", "Not Blunt", EndKindChoice::NotBlunt},
    {"Not5Overhang1", "Not 5' Overhang", EndKindChoice::NotOverhang5},
    {"Not3Overhang1", "Not 3' Overhang", EndKindChoice::NotOverhang3},
};

const char* CaptionOf(CountComparison test) {
    return test == CountComparison::Exactly ? " =" : "<=";
}

const char* CaptionOf(SizeComparison test) {
    return test == SizeComparison::Exactly ? " =" : ">=";
}

/// The item of the kind; All for a value that no item stands for, such as a damaged filter file may hold.
const KindItem& KindItemOf(EndKindChoice kind) {
    const auto item = std::ranges::find(kKindItems, kind, &KindItem::Kind);
    return item == std::end(kKindItems) ? kKindItems[0] : *item;
}

/// The table of enzyme names. Space or Enter picks the name of the current cell, as a click does; moving on to
/// another control clears the selection.
class EnzymeGrid : public QTableWidget {
    Q_OBJECT

public:
    // Must be set before the grid gets a key: calling an empty std::function throws.
    std::function<void(int, int)> Picked;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool picks =
            event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!picks)
            return QTableWidget::keyPressEvent(event);
        // There is no current item when no cell is current or when the cell lies behind the last
        // enzyme in the bottom row.
        if (currentItem())
            Picked(currentRow(), currentColumn());
        // The key ends here even if nothing was picked. Handed on, Enter could reach the dialog
        // and press its default button.
        event->accept();
    }

    void focusOutEvent(QFocusEvent* event) override {
        // Switching to another window or opening a popup is not moving on, as the focus comes back
        // afterwards, so the selection survives both.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            clearSelection();
        QTableWidget::focusOutEvent(event);
    }
};

/// A small panel that shows the present choice, and opens the menu of choices at its top right corner.
QPushButton* ChoicePanel(const char* objectName, QMenu* menu, std::initializer_list<const char*> captions) {
    // The width is fixed by the widest caption given, so that the panel does not change its size
    // with the choice. The caller need not pass every caption, but has to include the longest.
    auto* panel = Named<QPushButton>(objectName);
    int widest = 0;
    for (const char* caption : captions)
        widest = std::max(widest, panel->fontMetrics().horizontalAdvance(caption));
    panel->setMinimumWidth(widest + 4 * panel->fontMetrics().averageCharWidth());
    QObject::connect(panel, &QPushButton::clicked, panel,
                     [panel, menu] { menu->popup(panel->mapToGlobal(panel->rect().topRight())); });
    return panel;
}

void AddChoice(QMenu& menu, const char* objectName, const char* caption, std::function<void()> chosen) {
    QAction* action = Named<QAction>(objectName, caption, &menu);
    QObject::connect(action, &QAction::triggered, &menu, std::move(chosen));
    menu.addAction(action);
}

/// The order in which a list shows the filters: by name, and equal names in their order.
std::vector<size_t> ByName(const std::vector<TEnzymeFilter>& filters) {
    std::vector<size_t> order(filters.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) -> const std::string& { return filters[index].Name; });
    return order;
}

/// Sorts the filters by name, and returns the new place of the one that was at `followed`.
size_t SortFilters(std::vector<TEnzymeFilter>& filters, size_t followed) {
    // The order lists old places by new place. For the names C, A, B it is {1, 2, 0}, so a filter
    // followed from 0 is found at 2. It is complete before the first filter is moved, because
    // sorting reads the names that the moves take away.
    const std::vector<size_t> order = ByName(filters);
    std::vector<TEnzymeFilter> sorted;
    sorted.reserve(order.size());
    for (const size_t index : order)
        sorted.push_back(std::move(filters[index]));
    filters = std::move(sorted);
    return static_cast<size_t>(std::ranges::find(order, followed) - order.begin());
}

/// The number of a limit field, or none after telling the user.
std::optional<int16_t> LimitIn(const QLineEdit& edit, const QString& what, bool blankIsZero) {
    if (blankIsZero && edit.text().trimmed().isEmpty())
        return 0;
    // The number is checked as an int before it is narrowed: 40000 is refused here, while a plain
    // cast to 16 bits would turn it into a negative limit.
    const std::optional<int> limit = TryStrToInt(edit.text());
    if (limit && Between(*limit, 0, INT16_MAX))
        return static_cast<int16_t>(*limit);
    Prompt().Inform(QString("The %1 must be a whole number from 0 to %2.").arg(what).arg(INT16_MAX));
    return std::nullopt;
}

QString NameOf(const TEnzymeRec& enzyme) {
    return QString::fromStdString(enzyme.Name);
}

} // namespace

TEnzSelectDlg::TEnzSelectDlg(QWidget* parent)
    : Dialog("Select Enzymes to Display", parent), MapLabel_(Heading("Heading")), EditFreq_(NumberEdit("EditFreq")),
      EditSize_(NumberEdit("EditSize")), PickedList_(Named<QListWidget>("ListBox1")),
      FilterList_(Named<QListWidget>("FilterList")), FilterName_(TextEdit("Edit1", kMaxFilterNameLength)),
      FilterDescription_(TextEdit("Edit2", kMaxFilterDescriptionLength)) {
    auto* freqMenu = Named<QMenu>("PopupMenu1", this);
    AddChoice(*freqMenu, "FreqMenu1", "<=", [this] { SetCountTest(CountComparison::AtMost); });
    AddChoice(*freqMenu, "FreqMenu2", " =", [this] { SetCountTest(CountComparison::Exactly); });
    auto* sizeMenu = Named<QMenu>("PopupMenu2", this);
    AddChoice(*sizeMenu, "SizeMenu1", ">=", [this] { SetSizeTest(SizeComparison::AtLeast); });
    AddChoice(*sizeMenu, "SizeMenu2", " =", [this] { SetSizeTest(SizeComparison::Exactly); });
    auto* kindMenu = Named<QMenu>("PopupMenu3", this);
    for (const KindItem& item : kKindItems)
        AddChoice(*kindMenu, item.Name, item.Caption, [this, kind = item.Kind] { SetEndKind(kind); });

    CountTestPanel_ = ChoicePanel("Panel1", freqMenu, {"<=", " ="});
    SizeTestPanel_ = ChoicePanel("Panel2", sizeMenu, {">=", " ="});
    EndKindPanel_ = ChoicePanel("Panel3", kindMenu, {"Not 5' Overhang", "Not 3' Overhang"});
    // These calls put the first captions on the panels, so they must follow the creation of the
    // panels. No map is set yet, and only the dialog's own state changes.
    SetCountTest(CountTest_);
    SetSizeTest(SizeTest_);
    SetEndKind(SelectedEndKind_);

    // Held by its own type until Picked is set, since the member is a plain QTableWidget. Keys
    // reach EnzGridPick through Picked, mouse clicks through the cellClicked connection below.
    auto* grid = new EnzymeGrid;
    grid->setObjectName("EnzGrid");
    grid->Picked = [this](int row, int column) { EnzGridPick(row, column); };
    EnzGrid_ = grid;
    EnzGrid_->setColumnCount(kGridColumns);
    EnzGrid_->horizontalHeader()->hide();
    EnzGrid_->verticalHeader()->hide();
    EnzGrid_->verticalHeader()->setDefaultSectionSize(EnzGrid_->fontMetrics().height() + 6);
    EnzGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EnzGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    EnzGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EnzGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EnzGrid_->setFixedHeight(kGridRowsShown * EnzGrid_->verticalHeader()->defaultSectionSize() +
                             2 * EnzGrid_->frameWidth());
    connect(EnzGrid_, &QTableWidget::cellClicked, this, &TEnzSelectDlg::EnzGridPick);

    // Sorting by name means that a row says nothing about the enzyme's number, which is why each
    // item carries it.
    PickedList_->setSortingEnabled(true);
    PickedList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPushButton* deleteBtn = CommandButton("DeleteBtn", "Remove", [this] { DeleteBtnClick(); });

    FilterList_->setSelectionMode(QAbstractItemView::SingleSelection);
    FilterList_->setFixedHeight(kFilterRowsShown * FilterList_->fontMetrics().height() + 2 * FilterList_->frameWidth());
    FilterList_->setMinimumWidth((kMaxFilterNameLength + 4) * FilterList_->fontMetrics().averageCharWidth());
    // The selection signal covers the keyboard. The click signal covers a filter that is selected
    // already, whose values a click loads again over changed fields. A click on another filter
    // raises both, and the second call shows the same values again.
    connect(FilterList_, &QListWidget::itemClicked, this, &TEnzSelectDlg::FilterListClick);
    connect(FilterList_, &QListWidget::itemSelectionChanged, this, &TEnzSelectDlg::FilterListClick);
    FilterName_->setText("New filter");

    auto* available = Column({PlainLabel("Label2", "Enzymes Available"), EnzGrid_});
    auto* picked = Column({PlainLabel("Label3", "Enzymes Picked"), PickedList_, deleteBtn});
    auto* automatic = Fields(
        {{"Cut Frequency", Row({CountTestPanel_, EditFreq_})}, {"Cutter Size", Row({SizeTestPanel_, EditSize_})}});
    automatic->addRow("Kind", EndKindPanel_);
    auto* filterButtons = Column({CommandButton("NewButton", "New", [this] { NewButtonClick(); }),
                                  CommandButton("DeleteButton", "Delete", [this] { DeleteButtonClick(); }),
                                  CommandButton("SaveButton", "Save", [this] { SaveButtonClick(); })});
    filterButtons->addStretch();
    QVBoxLayout* automaticTop = Column({automatic});
    automaticTop->addStretch();

    SetContent(
        *this,
        {MapLabel_, Row({Group("Automatic Selection", automaticTop), Group("Manual Pick", Row({available, picked}))}),
         Group("Enzyme Filters",
               Row({FilterList_, filterButtons, Fields({{"Name", FilterName_}, {"Description", FilterDescription_}})})),
         CreateButtons("SelectEnzymes")});
}

void TEnzSelectDlg::PrepareEnzymeDialog(TMapBone& map, EnzymeFiles& files) {
    Map_ = &map;
    Files_ = &files;
    MapLabel_->setText("Enzyme display options for " + QString::fromStdString(map.MapName));

    const EnzymeTable& enzymes = Context().Enzymes();
    EnzGrid_->clear();
    // Rounds up to whole rows: 9 enzymes in 4 columns need (9 + 3) / 4 = 3 rows.
    EnzGrid_->setRowCount((enzymes.EnzymeCount() + kGridColumns - 1) / kGridColumns);
    int columnWidth = kShortestNameInDigits * EnzGrid_->fontMetrics().horizontalAdvance('0');
    for (int enzyme = 1; enzyme <= enzymes.EnzymeCount(); ++enzyme) {
        const QString name = NameOf(enzymes[enzyme]);
        // Enzymes count from 1 and cells from 0, filled row by row: enzyme 6 goes to row 1, column
        // 1.
        EnzGrid_->setItem((enzyme - 1) / kGridColumns, (enzyme - 1) % kGridColumns, new QTableWidgetItem(name));
        columnWidth = std::max(columnWidth, EnzGrid_->fontMetrics().horizontalAdvance(name));
    }
    columnWidth += 2 * EnzGrid_->fontMetrics().averageCharWidth();
    for (int column = 0; column < kGridColumns; ++column)
        EnzGrid_->setColumnWidth(column, columnWidth);
    EnzGrid_->setFixedWidth(kGridColumns * columnWidth + EnzGrid_->verticalScrollBar()->sizeHint().width() +
                            2 * EnzGrid_->frameWidth());
    PickedList_->setFixedWidth(columnWidth + PickedList_->verticalScrollBar()->sizeHint().width() +
                               2 * PickedList_->frameWidth());
    EnzGrid_->clearSelection();

    EditFreq_->setText(QString::number(map.MapFilter.CountLimit));
    EditSize_->setText(QString::number(map.MapFilter.SizeLimit));
    FilterName_->setText(QString::fromStdString(map.MapFilter.Name));
    // Reset before ListFilters, which selects the filter that this number names; with 0 the list
    // starts without a selection, and Save adds a filter.
    SelectedFilter_ = 0;
    FiltersModified_ = Files_->FiltersUnsaved(); // Filters saved before a Cancel are written by the next OK.
    FiltersSaved_ = false;
    ListFilters();
}

bool TEnzSelectDlg::OKBtnClick() {
    // Read before anything is written, so that a wrong limit keeps the dialog open with the filter
    // file untouched.
    const std::optional<std::pair<int16_t, int16_t>> limits = Limits();
    if (!limits)
        return false;
    if (FiltersModified_) {
        if (!Files_->MayDropUnreadFilters())
            return false;
        // The flags change only after the save has returned. If it throws, the filters still count
        // as modified and the next OK tries again.
        Files_->SaveEnzymeFilters(Files_->EnzymeFilterList);
        FiltersSaved_ = true;
        FiltersModified_ = false;
    }
    // Kept as numbers, so that ApplyEnzymeSelection needs no second reading of the fields, which
    // could fail.
    AcceptedLimits_ = *limits;
    return true;
}

void TEnzSelectDlg::ApplyEnzymeSelection() {
    // The QPointer is null before the first preparation, and becomes null again when the map is
    // destroyed.
    if (!Map_)
        return;
    // Edited in place: the name and description of the map's filter stay as they were.
    TEnzymeFilter& filter = Map_->MapFilter;
    std::tie(filter.CountLimit, filter.SizeLimit) = AcceptedLimits_;
    filter.EndKindTest = SelectedEndKind_;
    filter.CountTest = CountTest_;
    filter.SizeTest = SizeTest_;
    filter.Picks = PickedEnzymes();
    ShowEnzymeSites(*Map_, true);
}

void TEnzSelectDlg::FollowLibrary(std::span<const int> formerNumbers) {
    // Built in a fresh set, because old and new numbers overlap and shifting picks in place could
    // overwrite one not yet read. With former numbers {2, 3, 0} and picks 1 and 3, the second
    // entry turns pick 3 into 2; pick 1 has no entry left and is dropped. The new library must be
    // loaded first, as its size bounds the loop.
    std::bitset<kMaxEnzymes + 1> followed;
    const size_t count = std::min(formerNumbers.size(), static_cast<size_t>(Context().Enzymes().EnzymeCount()));
    for (size_t index = 0; index < count; ++index)
        if (const int former = formerNumbers[index]; former > 0 && Picked_.test(static_cast<size_t>(former)))
            followed.set(index + 1);
    Picked_ = followed;
    ListPicks();
}

void TEnzSelectDlg::SetCountTest(CountComparison test) {
    CountTest_ = test;
    CountTestPanel_->setText(CaptionOf(test));
    if (Map_)
        Map_->MapFilter.CountTest = test;
}

void TEnzSelectDlg::SetSizeTest(SizeComparison test) {
    SizeTest_ = test;
    SizeTestPanel_->setText(CaptionOf(test));
    if (Map_)
        Map_->MapFilter.SizeTest = test;
}

void TEnzSelectDlg::SetEndKind(EndKindChoice kind) {
    // Takes the kind from the item found and not from the argument, so an unknown value is stored
    // as All and agrees with the caption.
    const KindItem& item = KindItemOf(kind);
    SelectedEndKind_ = item.Kind;
    EndKindPanel_->setText(item.Caption);
}

void TEnzSelectDlg::EnzGridPick(int row, int column) {
    // Cells behind the last enzyme hold no item and pick nothing. Otherwise the number is the
    // reverse of the filling: row 1, column 1 gives 1 * 4 + 1 + 1 = 6.
    if (EnzGrid_->item(row, column))
        AddPick(row * kGridColumns + column + 1);
}

void TEnzSelectDlg::AddPick(int enzyme) {
    // A second pick of the same enzyme is ignored, which keeps one list item for each set bit.
    // DeleteBtnClick relies on that: it clears the bit along with the item.
    if (Picked_.test(static_cast<size_t>(enzyme)))
        return;
    Picked_.set(static_cast<size_t>(enzyme));
    ListPick(enzyme);
}

void TEnzSelectDlg::DeleteBtnClick() {
    const QList<QListWidgetItem*> removed = PickedList_->selectedItems();
    // The bits are cleared first, as the numbers are gone with the items. Deleting a
    // QListWidgetItem also takes it out of its list.
    for (const QListWidgetItem* item : removed)
        Picked_.reset(item->data(Qt::UserRole).toUInt());
    qDeleteAll(removed);
}

void TEnzSelectDlg::ListPicks() {
    PickedList_->clear();
    for (int enzyme = 1; enzyme <= Context().Enzymes().EnzymeCount(); ++enzyme)
        if (Picked_.test(static_cast<size_t>(enzyme)))
            ListPick(enzyme);
}

void TEnzSelectDlg::ListPick(int enzyme) {
    auto* item = new QListWidgetItem(NameOf(Context().Enzymes()[enzyme]), PickedList_);
    item->setData(Qt::UserRole, enzyme);
}

void TEnzSelectDlg::ListFilters() {
    // Clearing and selecting would otherwise reach FilterListClick, which loads a stored filter
    // over what the user has in the fields.
    const QSignalBlocker blocker(FilterList_);
    FilterList_->clear();
    const std::vector<TEnzymeFilter>& filters = Files_->EnzymeFilterList;
    for (const size_t index : ByName(filters)) {
        auto* item = new QListWidgetItem(QString::fromStdString(filters[index].Name), FilterList_);
        // Rows are shown by name while the filter list may be in another order, so the item keeps
        // its index there, from 0. Saving or deleting shifts these indexes, and the items have to
        // be built anew.
        item->setData(Qt::UserRole, static_cast<int>(index));
        item->setSelected(static_cast<int>(index) + 1 == SelectedFilter_);
    }
}

void TEnzSelectDlg::FilterListClick() {
    const QList<QListWidgetItem*> selected = FilterList_->selectedItems();
    // Also reached when NewButtonClick clears the selection; the fields then keep their contents.
    if (selected.isEmpty())
        return;
    const int index = selected.front()->data(Qt::UserRole).toInt();
    SelectedFilter_ = index + 1;
    ShowFilter(Files_->EnzymeFilterList.at(static_cast<size_t>(index)));
}

void TEnzSelectDlg::ShowFilter(const TEnzymeFilter& filter) {
    // A damaged filter file may pick enzymes beyond the end of the library.
    Picked_.reset();
    for (int enzyme = 1; enzyme <= Context().Enzymes().EnzymeCount(); ++enzyme)
        Picked_.set(static_cast<size_t>(enzyme), filter.Picks.test(static_cast<size_t>(enzyme)));
    ListPicks();
    FilterName_->setText(QString::fromStdString(filter.Name));
    FilterDescription_->setText(QString::fromStdString(filter.Description));
    EditFreq_->setText(QString::number(filter.CountLimit));
    EditSize_->setText(QString::number(filter.SizeLimit));
    SetEndKind(filter.EndKindTest);
    // Any value but Exactly becomes the default comparison, so that an undefined one from a file
    // does not stay in the dialog.
    SetCountTest(filter.CountTest == CountComparison::Exactly ? CountComparison::Exactly : CountComparison::AtMost);
    SetSizeTest(filter.SizeTest == SizeComparison::Exactly ? SizeComparison::Exactly : SizeComparison::AtLeast);
}

void TEnzSelectDlg::NewButtonClick() {
    // With no filter selected the next Save adds one. Limits, comparisons, kind and description
    // stay as a starting point for it.
    SelectedFilter_ = 0;
    Picked_.reset();
    ListPicks();
    FilterList_->clearSelection();
    FilterName_->setText("New filter");
}

void TEnzSelectDlg::SaveButtonClick() {
    if (FilterName_->text().trimmed().isEmpty()) {
        Prompt().Inform("Give the filter a name.");
        return;
    }
    // The whole filter is built before the list is touched, so a wrong limit leaves the list as it
    // was. The user has been told by then.
    const std::optional<TEnzymeFilter> filter = FillFilterFromDialog();
    if (!filter)
        return;

    std::vector<TEnzymeFilter>& filters = Files_->EnzymeFilterList;
    if (SelectedFilter_ > 0) {
        const auto chosen = static_cast<size_t>(SelectedFilter_ - 1);
        filters.at(chosen) = *filter;
        // Sorting can move the replaced filter, for instance after a new name, and the selection
        // goes with it, so that another Save replaces the same one.
        SelectedFilter_ = static_cast<int>(SortFilters(filters, chosen)) + 1;
    } else if (filters.size() < kMaxEnzymeFilters) {
        // The selection stays at none after an addition, so another Save adds a further filter,
        // even under the same name.
        filters.push_back(*filter);
        SortFilters(filters, filters.size() - 1);
    } else {
        Prompt().Inform(QString("There are %1 enzyme filters already. Choose one to replace, or delete one.")
                            .arg(kMaxEnzymeFilters));
        return;
    }
    FiltersModified_ = true;
    ListFilters();
}

void TEnzSelectDlg::DeleteButtonClick() {
    if (SelectedFilter_ == 0)
        return;
    std::vector<TEnzymeFilter>& filters = Files_->EnzymeFilterList;
    // The selection counts from 1, hence the step back. The fields keep the deleted filter's
    // values, and Save can add it again.
    filters.erase(filters.begin() + SelectedFilter_ - 1);
    SelectedFilter_ = 0;
    FiltersModified_ = true;
    ListFilters();
}

std::optional<std::pair<int16_t, int16_t>> TEnzSelectDlg::Limits() const {
    // A blank cut frequency counts as 0, whereas the cutter size needs a number. The first wrong
    // field ends the check, so the user gets one message at a time.
    const std::optional<int16_t> count = LimitIn(*EditFreq_, "cut frequency", true);
    if (!count)
        return std::nullopt;
    const std::optional<int16_t> size = LimitIn(*EditSize_, "cutter size", false);
    if (!size)
        return std::nullopt;
    return std::pair(*count, *size);
}

std::optional<TEnzymeFilter> TEnzSelectDlg::FillFilterFromDialog() const {
    const std::optional<std::pair<int16_t, int16_t>> limits = Limits();
    if (!limits)
        return std::nullopt;
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field goes in at its declared place.
    TEnzymeFilter filter{.Name = FilterName_->text().toStdString(),
                         .Description = FilterDescription_->text().toStdString(),
                         .CountLimit = limits->first,
                         .SizeLimit = limits->second,
                         .SizeTest = SizeTest_,
                         .CountTest = CountTest_,
                         .EndKindTest = SelectedEndKind_,
                         .Picks = PickedEnzymes()};
    return filter;
}

} // namespace korvitan

#include "enzyme_select_dialog.moc"
