#pragma once

#include <string>
#include <string_view>

namespace korvitan {

/// The letters on one line of a report.
inline constexpr int kBlockWidth = 60;

/// The bases that share one line of a report: kBlockWidth of them, or what is left for the last line.
struct SequenceBlock {
    int Before = 0; ///< The number of bases in front of the block; so position p stands in column p - Before.
    std::string_view Bases;

    /// The block behind the first `before` bases of the sequence.
    static SequenceBlock Behind(int before, std::string_view sequence) {
        return {before, sequence.substr(before, kBlockWidth)};
    }

    int Last() const { return Before + static_cast<int>(Bases.size()); }
    bool Holds(int position) const { return position > Before && position <= Last(); }

    /// The bases followed by the position of the last one, with a line end.
    std::string NumberedLine() const { return std::string(Bases) + "  " + std::to_string(Last()) + '\n'; }
};

} // namespace korvitan
