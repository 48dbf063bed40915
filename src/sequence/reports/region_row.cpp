#include "sequence/reports/region_row.h"

#include "sequence/reports/sequence_block.h"
#include "sequence/text.h"

#include <algorithm>

namespace korvitan {
namespace {

/// The length of the row of a region that has both its ends in the block.
constexpr int kInnerRowLength = 74;

/// Columns that lie beyond the two sides of every block.
constexpr int kFarLeft = -1;
constexpr int kFarRight = kBlockWidth + 1;

std::string SpanningRow(std::string_view name, char fill) {
    const int fillCount = std::max(0, kBlockWidth - CharacterCount(name));
    return std::string(fillCount / 2, fill).append(name).append(fillCount - fillCount / 2, fill);
}

/// The row of a stretch between two columns. Column 0 is the base in front of the block.
std::string StretchRow(int first, int last, std::string_view name, char fill) {
    if (last < 1 || first > kBlockWidth)
        return {};
    if (first <= 0 && last >= kBlockWidth)
        return SpanningRow(name, fill);

    std::string row;
    for (int column = 1; column <= std::min(last, kBlockWidth); ++column) {
        if (column == first || column == last)
            row += '|';
        else
            row += column < first ? ' ' : fill;
    }
    return first >= 0 && last <= kBlockWidth ? PadRight(row, kInnerRowLength) : row;
}

bool CrossesOrigin(const ReportRegion& region) {
    return region.Reverse ? region.StartPos < region.EndPos : region.StartPos > region.EndPos;
}

} // namespace

std::string RegionRow(const ReportSubject& map, const ReportRegion& region, int before) {
    const auto columnOf = [before](int position) { return std::max(position, 0) - before; };
    const int low = columnOf(std::min(region.StartPos, region.EndPos));
    const int high = columnOf(std::max(region.StartPos, region.EndPos));
    if (map.Shape == MapShape::Linear || !CrossesOrigin(region))
        return StretchRow(low, high, region.Name, region.StartPos > region.EndPos ? '-' : '~');

    // One stretch runs from the origin to the low end, the other from the high end to the last base of the map.
    const char fill = region.Reverse ? '-' : '~';
    const std::string fromOrigin = StretchRow(kFarLeft, low, region.Name, fill);
    const int basesLeft = static_cast<int>(map.Sequence.size()) - before;
    const std::string toOrigin = basesLeft >= kBlockWidth ? StretchRow(high, kFarRight, region.Name, fill)
                                                          : StretchRow(high, kFarRight, "", fill).substr(0, basesLeft);
    return std::string(fromOrigin).append(WithoutFirst(toOrigin, fromOrigin.size()));
}

} // namespace korvitan
