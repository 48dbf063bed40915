#pragma once

#include "app/child_window.h"

#include <string>

class QPlainTextEdit;
class QPrinter;

namespace korvitan {

enum class ViewMode {
    vmSequence, ///< A map's sequence, read-only.
    vmText,     ///< The user's own text.
    vmReport,   ///< A finished report, which may still be edited.
};

/// The window of plain text: a new text, a text file, or a report. A report is a copy, and outlives its map.
class TTextMapForm : public ChildWindow {
    Q_OBJECT

public:
    TTextMapForm(TMainForm& mainForm, const QString& caption);

    QPlainTextEdit& Editor() const { return *Editor_; }
    ViewMode Mode() const { return ViewMode_; }

    /// Replace the content, which then counts as unchanged.
    void ShowText(const std::string& text, ViewMode mode);
    void ShowSequence(const std::string& mapName, const std::string& sequence);

    /// Shows the bytes that were read from a file, to which Save then writes in the same encoding and line ends.
    void ShowFile(const QString& fileName, const QByteArray& bytes);

    /// Opens a new text window with the reverse complement of the text or sequence.
    void ComplementText();

    /// Save asks for a name only when the text has none. A file that is replaced is kept as ".BAK". False when the
    /// user cancelled; throws when the file cannot be written.
    bool Save();
    bool SaveAs();

    /// Throws when the job fails.
    void Print(QPrinter& printer) const;

protected:
    bool FormCloseQuery() override;

private:
    /// The editor's text in UTF-8, with lines that end in "\n".
    std::string Text() const;
    void WriteTo(const QString& fileName);

    QPlainTextEdit* Editor_;
    ViewMode ViewMode_ = ViewMode::vmText;

    // Of a sequence view.
    std::string MapName_;
    std::string Sequence_;

    // Of a text that has a file.
    QString FileName_;
    bool EightBit_ = false;
    bool CrLf_ = false;
};

} // namespace korvitan
