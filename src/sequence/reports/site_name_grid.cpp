/*
 * Stacks names in rows from the bottom up, one string view per cell, and prints them from the top
 * down. The lowest row holds the bars and the dots at columns 10 to 50, which a bar may replace.
 */
#include "sequence/reports/site_name_grid.h"

#include "sequence/text.h"

#include <algorithm>

namespace korvitan {
namespace {

constexpr std::size_t kTopRow = 20;
constexpr int kColumnsShown = 75;
constexpr int kDotStep = 10;

} // namespace

void SiteNameGrid::Place(std::string_view name, int column, RowTest test) {
    if (Rows_.empty()) {
        Row& bars = Rows_.emplace_back();
        for (int dot = kDotStep; dot < kBlockWidth; dot += kDotStep)
            bars[dot] = ".";
    }
    Rows_.front().at(column) = "|";

    std::vector<std::string_view> cells = SplitCharacters(FirstCharacters(name, kMaxEnzymeNameLength));
    cells.emplace_back(" ");
    // EcoRI at column 5 fills 5 to 9 and puts its blank in 10, so the cell behind is 11.
    const auto passes = [&](const Row& row) {
        return row[column].empty() && (test == RowTest::FirstCell || row[column + cells.size()].empty());
    };
    // Row 0 holds the bars. When rows 1 to 19 fail, row 20 is taken untested.
    std::size_t row = 1;
    while (row < Rows_.size() && row < kTopRow && !passes(Rows_[row]))
        ++row;
    if (row == Rows_.size())
        Rows_.emplace_back();
    std::ranges::copy(cells, Rows_[row].begin() + column);
}

std::string SiteNameGrid::Lines() const {
    std::string text;
    for (std::size_t height = Rows_.size(); height > 0; --height) {
        const Row& row = Rows_[height - 1];
        for (int column = 1; column <= kColumnsShown; ++column)
            text += row[column].empty() ? " " : row[column];
        text += '\n';
    }
    return text;
}

} // namespace korvitan
