/*
 * Shows a note's text in two ways that have to look alike: NoteTextEdit while the user types, and
 * DrawWrappedText on a canvas. Both wrap by kWrapMode and start at the very corner of their area,
 * so the lines keep their places when one takes over from the other. The editor reports Escape and
 * a lasting loss of focus through OnLeave, and leaves it to the owner to hide it.
 */
#include "mapmodel/objects/note_text_edit.h"

#include "platform/canvas.h"

#include <QTextLayout>

namespace korvitan {
namespace {

constexpr QTextOption::WrapMode kWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;

/// A canvas knows no tab stops, so each stretch between tabs is written by itself.
void DrawLine(Canvas& canvas, TPoint corner, const QString& paragraph, const QTextLine& line) {
    int start = line.textStart();
    // In "ab\tcd" the stretches start at 0 and 3, the tab itself being skipped. The layout knows
    // the tab stops, so cursorToX gives each stretch its place.
    for (const QString& stretch : paragraph.mid(start, line.textLength()).split(u'\t')) {
        if (!stretch.isEmpty())
            canvas.TextOut(corner + TPoint{Round(line.cursorToX(start)), 0}, stretch.toStdString());
        start += static_cast<int>(stretch.size()) + 1;
    }
}

} // namespace

NoteTextEdit::NoteTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(kWrapMode);
    document()->setDocumentMargin(0);
}

void NoteTextEdit::SetLook(const TFont& font, TColor background) {
    QPalette colors = palette();
    colors.setColor(QPalette::Text, ToQColor(font.Color));
    colors.setColor(QPalette::Base, ToQColor(background));
    setPalette(colors);
    setFont(ToQFont(font));
}

void NoteTextEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && OnLeave)
        OnLeave();
    else
        QPlainTextEdit::keyPressEvent(event);
    // QPlainTextEdit ignores keys that it has no use for, and Qt would hand those on to the parent
    // widget.
    event->accept();
}

void NoteTextEdit::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    event->accept();
}

void NoteTextEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // After a switch of windows, a popup or the menu bar, the focus returns to the editor, so
    // editing goes on.
    const bool comesBack =
        reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    if (!comesBack && OnLeave)
        OnLeave();
}

void DrawWrappedText(Canvas& canvas, const TRect& area, const std::string& text) {
    QTextOption option;
    option.setWrapMode(kWrapMode);
    const QFont font = ToQFont(canvas.Font);

    double top = area.Top;
    for (const QString& paragraph : QString::fromStdString(text).split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty paragraph still yields one valid line, so blank lines keep their height.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(area.Width());
            if (top >= area.Bottom)
                return;
            DrawLine(canvas, {area.Left, Round(top)}, paragraph, line);
            top += line.height();
        }
    }
}

} // namespace korvitan
