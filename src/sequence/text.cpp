/*
 * Cuts, measures, trims and parses text without copying it, except where padding builds a new
 * string. Splitting, counting and shortening all step through the text with one helper, so they
 * agree on what a character is.
 */
#include "sequence/text.h"

#include <algorithm>
#include <charconv>

namespace korvitan {
namespace {

/// Takes the first character off a text that is not empty.
std::string_view TakeCharacter(std::string_view& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. The first byte is taken unchecked, so even
    // a stray continuation byte shortens the text and the callers' loops end.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    const std::string_view character(text.begin(), std::find_if_not(text.begin() + 1, text.end(), continuesCharacter));
    text.remove_prefix(character.size());
    return character;
}

} // namespace

std::vector<std::string_view> SplitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    // Bytes are an upper bound for characters, so the vector does not grow again.
    characters.reserve(text.size());
    while (!text.empty())
        characters.push_back(TakeCharacter(text));
    return characters;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string PadRight(std::string_view text, int width) {
    return std::string(text).append(std::max(0, width - CharacterCount(text)), ' ');
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    // For a text of blanks only, npos is clamped to the size and leaves nothing; below, npos + 1
    // is 0.
    text = WithoutFirst(text, text.find_first_not_of(kBlanks));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view WithoutFirst(std::string_view text, std::size_t byteCount) {
    return text.substr(std::min(byteCount, text.size()));
}

std::string_view TakeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    // "a,b" leaves "b". Without a separator the extra byte is clamped away and the text becomes
    // empty.
    text = WithoutFirst(text, field.size() + 1);
    return field;
}

bool IsAllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

std::optional<int> ParseInteger(std::string_view text) {
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // A number followed by anything else, such as "12x", stops before the end and is refused.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace korvitan
