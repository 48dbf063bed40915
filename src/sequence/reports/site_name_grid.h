#pragma once

#include "sequence/enzyme.h"
#include "sequence/reports/sequence_block.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvitan {

/// Stacks the names of the sites of one block above its bases, over a row of bars that point at them. It keeps views of
/// the names, which therefore have to outlive it.
class SiteNameGrid {
public:
    /// Which cells of a row have to be free for a name to go there.
    enum class RowTest { FirstCell, FirstCellAndCellBehind };

    /// Writes the name from the column (1 to kBlockWidth) on into the lowest row that passes the test, or else over
    /// whatever is in the twentieth.
    void Place(std::string_view name, int column, RowTest test);

    /// The rows from the top down to the bars; nothing when no name was placed.
    std::string Lines() const;

private:
    /// A character in each cell, by column from 1; a free cell is empty. There is room for the longest name in the last
    /// column, the blank that ends it and the cell behind that.
    using Row = std::array<std::string_view, 1 + kBlockWidth + kMaxEnzymeNameLength + 1>;

    /// The bars, and then the names from the bottom up.
    std::vector<Row> Rows_;
};

} // namespace korvitan
