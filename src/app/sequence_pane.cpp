/*
 * Shows a sequence as the last line of a read-only text and moves the caret and selection along
 * it. Callers count bases from 1; MoveCaret turns that into a document position, so the lines
 * above the bases never matter to them.
 */
#include "app/sequence_pane.h"

#include "app/fixed_font.h"
#include "sequence/reports/sequence_views.h"

#include <QScrollBar>
#include <QTextBlock>

namespace korvitan {

SequencePane::SequencePane(QWidget* parent) : QPlainTextEdit(parent) {
    constexpr int kFontSize = 10;

    setObjectName("PaneEditor");
    setFont(FixedFont(kFontSize));
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // The selection is made by clicks on the map, so it has to show while the pane has no focus.
    QPalette colors = palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colors.setBrush(QPalette::Inactive, role, colors.brush(QPalette::Active, role));
    setPalette(colors);
}

void SequencePane::FillSequencePane(const std::string& sequence) {
    if (sequence == Sequence_)
        return;
    Sequence_ = sequence;
    setPlainText(sequence.empty() ? QString() : QString::fromLatin1(SequencePaneText(sequence)));
    MoveCaret(1);
}

void SequencePane::ShowBase(int position) {
    constexpr int kMargin = 10;

    // A block's length includes its end mark, so 20 bases allow positions 1 to 21, the last one
    // being behind the final base. An empty pane gives 1.
    position = std::clamp(position, 1, document()->lastBlock().length());
    // Each stop scrolls the view just far enough: for base 50 the caret visits 60, then 40, and
    // rests at 50.
    for (const int column : {position + kMargin, position - kMargin, position})
        MoveCaret(column);
}

// The anchor is at the end and the caret at the start, so the start is what scrolls into view.
// From 5 to 9 selects bases 5 to 8.
void SequencePane::SelectBases(int from, int to) {
    MoveCaret(to);
    MoveCaret(from, QTextCursor::KeepAnchor);
}

void SequencePane::MoveCaret(int position, QTextCursor::MoveMode mode) {
    const QTextBlock bases = document()->lastBlock();
    QTextCursor caret = textCursor();
    caret.setPosition(bases.position() + std::clamp(position, 1, bases.length()) - 1, mode);
    setTextCursor(caret);
    // Moving the caret to the last line can scroll the ruler out of sight.
    verticalScrollBar()->setValue(0);
}

QSize SequencePane::sizeHint() const {
    const int margins = 2 * qRound(document()->documentMargin()) + 2;
    return {QPlainTextEdit::sizeHint().width(),
            2 * fontMetrics().lineSpacing() + margins + horizontalScrollBar()->sizeHint().height()};
}

QSize SequencePane::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

} // namespace korvitan
