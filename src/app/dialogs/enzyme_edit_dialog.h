#pragma once

#include "platform/dialog.h"

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace korvitan {

class EnzymeFiles;

/// Edits the enzyme library line by line, in the sorted order in which Done writes it; an enzyme's place in that list
/// is its number in the library that is loaded afterwards. Made for one use.
class TEnzEditDlg : public Dialog {
    Q_OBJECT

public:
    /// Lists the enzymes that are loaded now.
    TEnzEditDlg(EnzymeFiles& files, QWidget* parent);

    /// A line was saved or deleted, so that Done wrote the file.
    bool LibraryModified() const { return LibraryModified_; }

    /// For each line of the list in its order, the number that its enzyme had before; 0 for a new one.
    std::vector<int> FormerNumbers() const;

protected:
    /// Writes the library file. When that fails, the user is told and the dialog stays open with the edits.
    bool OKBtnClick() override;

private:
    struct LibraryLine {
        std::string Text;
        int FormerNumber = 0;
    };

    /// Puts the line chosen in the list into the edits.
    void EditChosenLine();
    /// Empties the edits for an enzyme that is not in the list yet.
    void NewEnzyme();
    /// Puts the edits into the list, in place of the line they came from.
    void SaveEnzyme();
    void DeleteEnzyme();

    /// Sorts the lines and shows them, none of them selected.
    void ListLines();

    EnzymeFiles& Files_;
    QListWidget* LineList_;
    QLineEdit* NameEdit_;
    QLineEdit* SiteEdit_;
    QLineEdit* Cut5Edit_;
    QLineEdit* Cut3Edit_;
    QLabel* CountLabel_;

    std::vector<LibraryLine> Lines_;
    int EditIndex_ = -1; ///< The line in the edits, from 0; -1 for a new enzyme.
    bool LibraryModified_ = false;
};

} // namespace korvitan
