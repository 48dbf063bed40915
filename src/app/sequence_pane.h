#pragma once

#include <QPlainTextEdit>

#include <string>

namespace korvitan {

/// The read-only strip above a map window's drawing: a sequence on one line, under a ruler.
class SequencePane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit SequencePane(QWidget* parent = nullptr);

    /// Nothing happens when the pane shows that sequence already. An empty one empties the pane.
    void FillSequencePane(const std::string& sequence);

    /// Puts the caret in front of a base, counted from 1, with ten bases in view on either side.
    void ShowBase(int position);

    /// Selects the bases from `from` up to, but not including, `to`.
    void SelectBases(int from, int to);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void MoveCaret(int position, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);

    std::string Sequence_;
};

} // namespace korvitan
