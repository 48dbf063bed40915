/*
 * Turns the written location of a feature into segments numbered along the top strand.
 * ParseLocation sends a join through SplitList and reads anything else as one segment, and both
 * ways lead to ParseSegment. The helpers take text off the front of a view, so their calls must
 * follow the order of the text.
 */
#include "sequence/feature_location.h"

#include "sequence/text.h"

namespace korvitan {
namespace {

constexpr std::string_view kComplement = "complement(";

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// An end may be marked as lying further out than given.
std::optional<int> ParseEnd(std::string_view text) {
    return ParsePosition(WithoutFirst(text, text.find_first_not_of("<>")));
}

/// Reads "a..b" or a lone "a", with or without a "complement(...)" around it.
std::optional<LocationSegment> ParseSegment(std::string_view text) {
    const bool reverse = TakePrefix(text, kComplement);
    // For "complement(5..80)" this leaves "5..80"; the next steps take "5", drop the second point
    // and read "80".
    text = TakeField(text, ')');
    const bool isRange = Contains(text, ".");
    const std::optional<int> first = ParseEnd(TakeField(text, '.'));
    TakePrefix(text, ".");
    const std::optional<int> last = isRange ? ParseEnd(text) : first;
    if (!first || !last)
        return std::nullopt;
    return LocationSegment{*first, *last, reverse};
}

/// The items of a list whose opening parenthesis has been taken off. A nested list stays one item.
std::vector<std::string_view> SplitList(std::string_view list) {
    std::vector<std::string_view> items;
    std::size_t itemStart = 0;
    int depth = 1;
    for (std::size_t i = 0; i < list.size() && depth > 0; ++i) {
        depth += (list[i] == '(') - (list[i] == ')');
        // Only a comma outside nested parentheses ends an item. If the closing parenthesis is
        // missing, the last item is left out, as its number may be cut short.
        if (depth == 0 || (depth == 1 && list[i] == ',')) {
            items.push_back(Trimmed(list.substr(itemStart, i - itemStart)));
            itemStart = i + 1;
        }
    }
    return items;
}

FeatureLocation ParseJoin(std::string_view list, bool complemented) {
    FeatureLocation location{.Joined = true, .EndsInFirstSegment = complemented};
    for (const std::string_view item : SplitList(list)) {
        if (const std::optional<LocationSegment> segment = ParseSegment(item))
            location.Segments.push_back({segment->First, segment->Last, segment->Reverse != complemented});
    }
    return location;
}

} // namespace

std::optional<int> ParsePosition(std::string_view text) {
    const std::optional<int> position = IsAllDigits(text) ? ParseInteger(text) : std::nullopt;
    // An empty optional compares as less than 1, so it fails this test as well.
    return position >= 1 ? position : std::nullopt;
}

FeatureLocation ParseLocation(std::string_view text) {
    std::string_view inner = text;
    const bool complemented = TakePrefix(inner, kComplement);
    if (TakePrefix(inner, "join("))
        return ParseJoin(inner, complemented);

    FeatureLocation location;
    // ParseSegment gets the whole text because it takes off "complement(" itself. A lone position
    // has no point and gives no segment.
    if (const std::optional<LocationSegment> segment = ParseSegment(text); segment && Contains(text, "."))
        location.Segments.push_back(*segment);
    return location;
}

} // namespace korvitan
