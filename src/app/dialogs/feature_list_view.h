#pragma once

#include <QTableView>

namespace korvitan {

class FeatureListModel;

/// The table of a list of sites or regions. Typing starts an edit, Tab and Enter move on to the next cell, and a cell
/// cannot be left while it holds a text that it does not take.
class FeatureListView : public QTableView {
    Q_OBJECT

public:
    explicit FeatureListView(FeatureListModel& model);

    /// Ends the edit that is under way, if any. For a text that the cell does not take it tells the user why, keeps the
    /// edit going and returns false.
    bool FinishEdit();

    /// Ends the edit that is under way, if any. A text that the cell does not take is dropped.
    void CloseEdit();

    QSize sizeHint() const override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// None while no cell is being edited.
    QLineEdit* Editor() const;

    int WidthOf(int column) const;

    /// To the next or the previous cell in reading order. False where there is none.
    bool Step(int cells);

    /// Begins an edit with the current cell's text removed.
    void EmptyCell();

    FeatureListModel& Model_;
};

} // namespace korvitan
