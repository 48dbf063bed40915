#pragma once

#include "platform/dialog.h"
#include "sequence/enzyme_filter.h"

#include <QPointer>

#include <optional>
#include <span>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace korvitan {

class EnzymeFiles;
class TMapBone;

/// Chooses the enzymes whose sites a map shows: automatically by cut count, site length and kind of end, and by hand.
/// It also keeps the named enzyme filters of the Enzyme Filters menu. The dialog is used again and again, and what its
/// preparation does not set (the picked enzymes, the description, the kind and the two comparisons) stays as the last
/// use left it.
class TEnzSelectDlg : public Dialog {
    Q_OBJECT

public:
    explicit TEnzSelectDlg(QWidget* parent);

    /// Before each showing: the map to act on, and the files whose filter list the dialog edits.
    void PrepareEnzymeDialog(TMapBone& map, EnzymeFiles& files);

    /// After a confirmed showing: gives the map the choice and shows its enzyme sites anew.
    void ApplyEnzymeSelection();

    /// OK wrote the filter list, so the Enzyme Filters menu has to be built again.
    bool FiltersSaved() const { return FiltersSaved_; }

    /// After the library was edited and loaded again, the picks follow their enzymes: `formerNumbers` holds, for each
    /// enzyme of the library now loaded, its number before (0 for a new one). Picks of enzymes that are gone are
    /// dropped.
    void FollowLibrary(std::span<const int> formerNumbers);

protected:
    bool OKBtnClick() override;

private:
    void SetCountTest(CountComparison test);
    void SetSizeTest(SizeComparison test);
    void SetEndKind(EndKindChoice kind);

    void EnzGridPick(int row, int column);
    void AddPick(int enzyme);
    void DeleteBtnClick();

    /// Shows the picks, by name.
    void ListPicks();
    void ListPick(int enzyme);

    void ListFilters();
    void FilterListClick();
    void ShowFilter(const TEnzymeFilter& filter);
    void NewButtonClick();
    void SaveButtonClick();
    void DeleteButtonClick();

    /// The two limits, or none after telling the user what is wrong.
    std::optional<std::pair<int16_t, int16_t>> Limits() const;
    std::optional<TEnzymeFilter> FillFilterFromDialog() const;

    std::bitset<kMaxEnzymes + 1> PickedEnzymes() const { return Picked_; }

    QLabel* MapLabel_;
    QLineEdit* EditFreq_;
    QLineEdit* EditSize_;
    QPushButton* CountTestPanel_;
    QPushButton* SizeTestPanel_;
    QPushButton* EndKindPanel_;
    QTableWidget* EnzGrid_;
    QListWidget* PickedList_; ///< Each item holds its enzyme's number as its user data.
    QListWidget* FilterList_;
    QLineEdit* FilterName_;
    QLineEdit* FilterDescription_;

    QPointer<TMapBone> Map_;
    EnzymeFiles* Files_ = nullptr;

    CountComparison CountTest_ = CountComparison::AtMost;
    SizeComparison SizeTest_ = SizeComparison::AtLeast;
    EndKindChoice SelectedEndKind_ = EndKindChoice::All;
    std::bitset<kMaxEnzymes + 1> Picked_; ///< By enzyme number, from 1, in the library loaded now.
    int SelectedFilter_ = 0;              ///< In the filter list, from 1; 0 for none.
    bool FiltersModified_ = false;
    bool FiltersSaved_ = false;
    std::pair<int16_t, int16_t> AcceptedLimits_; ///< Cut count and site length, as OK took them.
};

} // namespace korvitan
