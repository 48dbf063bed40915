/*
 * Finds a pattern by comparing it at each start of the top strand and, on request, of the reverse
 * complement. Starts there run backwards along the top strand, so ascending starts come out as
 * descending positions.
 */
#include "sequence/subsequence.h"

#include "sequence/bases.h"
#include "sequence/ranges.h"

#include <algorithm>

namespace korvitan {
namespace {

/// The indexes, from 0, at which the pattern begins in one strand.
std::vector<int> MatchStarts(std::string_view pattern, std::string_view strand, MapShape shape) {
    // A ring needs one letter less than the pattern beyond its end. An empty pattern would
    // underflow here; the caller turns it away.
    const std::string bases = RepeatAcrossOrigin(strand, shape == MapShape::Circular ? pattern.size() - 1 : 0);
    std::vector<int> starts;
    for (int start = 0; start + pattern.size() <= bases.size(); ++start)
        if (std::equal(pattern.begin(), pattern.end(), bases.begin() + start, BaseMatches))
            starts.push_back(start);
    return starts;
}

} // namespace

std::vector<int> FindSubsequencePositions(std::string_view pattern, std::string_view sequence, MapShape shape,
                                          bool bothStrands) {
    if (pattern.empty() || pattern.size() > sequence.size())
        return {};
    std::vector<int> positions;
    for (const int start : MatchStarts(pattern, sequence, shape))
        positions.push_back(start + 1);
    if (!bothStrands)
        return positions;

    const int length = static_cast<int>(sequence.size());
    for (const int start : MatchStarts(pattern, ReverseComplement(sequence), shape)) {
        // With length 10, start 2 gives 9; start 0 gives 11, which becomes 1 on a ring and 10 on a
        // line.
        const int behind = length - start + 1;
        positions.push_back(shape == MapShape::Circular ? WrapPosition(behind, length) : std::min(behind, length));
    }
    return positions;
}

} // namespace korvitan
