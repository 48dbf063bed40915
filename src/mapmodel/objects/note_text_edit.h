#pragma once

#include "platform/font.h"
#include "platform/geometry.h"

#include <QPlainTextEdit>

#include <functional>

namespace korvitan {

class Canvas;

/// The borderless editor of a note box. No key that is typed into it reaches the widgets around it.
class NoteTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    /// The user pressed Escape or went on to another widget.
    std::function<void()> OnLeave;

    explicit NoteTextEdit(QWidget* parent);

    void SetLook(const TFont& font, TColor background);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// Writes the text in the canvas's font as an editor that fills the area shows it. The last line may overhang.
void DrawWrappedText(Canvas& canvas, const TRect& area, const std::string& text);

} // namespace korvitan
