/*
 * Controls how cell edits begin and end in the table, taking most of that over from Qt's delegate.
 * Keys and mouse presses that would leave a cell first go through FinishEdit, which keeps the
 * editor open on a fault and otherwise lets CloseEdit store the text. An edit in the empty last
 * row first has the model create a feature, so that there is something to store into. The editor
 * is looked up at the current index, so an edit has to end before that index moves.
 */
#include "app/dialogs/feature_list_view.h"

#include "app/dialogs/feature_list_model.h"
#include "mapmodel/objects/map_feature.h"
#include "platform/error.h"
#include "platform/prompts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace korvitan {
namespace {

constexpr int kVisibleRows = 14;
constexpr int kRowPadding = 6;
constexpr int kCellPadding = 24;

/// Makes the editors, and leaves it to the view to end an edit, except by Escape.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CellDelegate(const FeatureListModel& model, QObject* parent) : QStyledItemDelegate(parent), Model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        if (!Model_.Column(index.column()).Range) {
            editor->setMaxLength(MapFeature::kMaxName);
            return editor;
        }
        // The range is checked afterwards: holding keys back would turn -5 into 5, or 12000 into 1200, unnoticed.
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]{0,10}"), editor));
        editor->setAlignment(Qt::AlignRight);
        return editor;
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override {
        // The base filter would also commit and close on Tab, Enter and loss of focus, without a
        // chance to refuse a faulty text. Only Escape reaches it; false for the rest lets the
        // editor handle the event itself.
        const auto* key = dynamic_cast<QKeyEvent*>(event);
        return key && key->matches(QKeySequence::Cancel) && QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    const FeatureListModel& Model_;
};

/// By how many cells the key moves on in reading order.
int StepOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return event.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
    // Qt reports Shift+Tab as a key of its own.
    case Qt::Key_Backtab:
        return -1;
    default:
        return 0;
    }
}

// Left and Right are missing because an open editor needs them to move its cursor.
bool ChangesRow(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

FeatureListView::FeatureListView(FeatureListModel& model) : Model_(model) {
    setModel(&model);
    setItemDelegate(new CellDelegate(model, this));
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked | SelectedClicked);
    setSelectionMode(SingleSelection);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
    }
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    for (int column = 0; column < model.columnCount(); ++column)
        setColumnWidth(column, WidthOf(column));
    // The first column takes up the width that the others leave, which also makes up for the
    // missing horizontal scroll bar.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Measures the widest text a cell may have to show. Both ends of a range count, since -100 can be
// wider than 99; a column without a range is given room for the longest name in capital M.
int FeatureListView::WidthOf(int column) const {
    const ListColumn& field = Model_.Column(column);
    QStringList texts{field.Header};
    if (field.Range)
        texts << QString::number(field.Range->Min) << QString::number(field.Range->Max);
    else
        texts << QString(MapFeature::kMaxName, 'M');

    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, fontMetrics().horizontalAdvance(text));
    return width + kCellPadding;
}

QSize FeatureListView::sizeHint() const {
    int width = verticalHeader()->sizeHint().width() + verticalScrollBar()->sizeHint().width();
    // Asks WidthOf and not the actual column widths, as the first column may be stretched at the
    // time.
    for (int column = 0; column < Model_.columnCount(); ++column)
        width += WidthOf(column);
    const int height = horizontalHeader()->sizeHint().height() + kVisibleRows * verticalHeader()->defaultSectionSize();
    return {width + 2 * frameWidth(), height + 2 * frameWidth()};
}

// Qt hands out an open editor as the widget of its index; without an edit, or without a current
// cell, the result is null.
QLineEdit* FeatureListView::Editor() const {
    return dynamic_cast<QLineEdit*>(indexWidget(currentIndex()));
}

bool FeatureListView::FinishEdit() {
    QLineEdit* editor = Editor();
    if (const std::optional<QString> fault = editor ? Model_.Fault(currentIndex(), editor->text()) : std::nullopt) {
        // The cell may have been scrolled out of sight since the edit began.
        scrollTo(currentIndex());
        Prompt().Inform(*fault);
        editor->setFocus();
        editor->selectAll();
        return false;
    }
    CloseEdit();
    return true;
}

void FeatureListView::CloseEdit() {
    if (QLineEdit* editor = Editor()) {
        // setData refuses a faulty text and changes nothing, which is how the text is dropped.
        Guarded([&] { Model_.setData(currentIndex(), editor->text(), Qt::EditRole); });
        // NoHint keeps Qt from moving to another cell; where to go next is up to the caller.
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool FeatureListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A first click on a selected cell comes as SelectedClicked and only starts a delay; Qt then
    // calls again with AllEditTriggers. Plain clicks also pass through here, and must not create a
    // feature.
    const bool begins = trigger == AllEditTriggers || (trigger & (AnyKeyPressed | EditKeyPressed | DoubleClicked));
    if (index.row() == Model_.FeatureCount() && begins && index.flags().testFlag(Qt::ItemIsEditable))
        Guarded([&] { Model_.FillLastRow(); });
    return QTableView::edit(index, trigger, event);
}

bool FeatureListView::Step(int cells) {
    const int columns = Model_.columnCount();
    // Cells are numbered row by row: with 3 columns, one step on from row 1, column 2 is 1 * 3 + 2
    // + 1 = 6, which is row 2, column 0. Without a current cell, row and column are -1 and the
    // number is negative for a single step, so the step fails.
    const int cell = currentIndex().row() * columns + currentIndex().column() + cells;
    if (cell < 0 || cell >= Model_.rowCount() * columns)
        return false;
    setCurrentIndex(Model_.index(cell / columns, cell % columns));
    return true;
}

void FeatureListView::EmptyCell() {
    // The last row is left out, so that Delete there does not create a feature.
    if (currentIndex().row() < Model_.FeatureCount() && edit(currentIndex(), EditKeyPressed, nullptr))
        Editor()->clear();
}

void FeatureListView::keyPressEvent(QKeyEvent* event) {
    const int step = StepOf(*event);
    const bool leavesCell = step != 0 || ChangesRow(event->key());

    // While a cell is edited, only the keys that its editor has no use for come here.
    if (Editor() && !(leavesCell && FinishEdit())) {
        // A key that FinishEdit stopped is used up here; if ignored, Tab or Enter would go on and
        // take effect outside the table. Other keys are left to the parent widgets.
        event->setAccepted(leavesCell);
        return;
    }
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        EmptyCell();
    else if (step == 0)
        QTableView::keyPressEvent(event);
    else if (!Step(step))
        QWidget::focusNextPrevChild(step > 0); // NOLINT(bugprone-parent-virtual-call): out of the table
}

void FeatureListView::mousePressEvent(QMouseEvent* event) {
    // While a faulty text is open the press is swallowed, as the base class would make another
    // cell current.
    if (FinishEdit())
        QTableView::mousePressEvent(event);
}

} // namespace korvitan

#include "feature_list_view.moc"
