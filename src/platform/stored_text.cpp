/*
 * Stored bytes carry no mark of their encoding, so the reader goes by whether they are valid
 * UTF-8. The encoder therefore makes a candidate in each encoding and decodes the narrow one
 * again, to see what a reader would make of it.
 */
#include "platform/stored_text.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace korvitan {
namespace {

/// Windows-1252 is Latin-1 except for the 32 bytes from here on. The five that it leaves open stand for themselves.
constexpr char16_t kFirstSpecialByte = 0x80;
// The place in the string is the byte less 0x80, so order matters: the table is read by index one
// way and searched the other.
constexpr std::u16string_view kSpecialCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecialCharacters.size() == 32);

char16_t CharacterOf(uint8_t byte) {
    // Below 0x80 the unsigned difference wraps to a huge number, so one comparison sorts out both
    // sides of the range.
    const size_t index = size_t{byte} - kFirstSpecialByte;
    return index < kSpecialCharacters.size() ? kSpecialCharacters[index] : byte;
}

std::optional<char> ByteOf(char16_t character) {
    // U+0080 fails here, because byte 0x80 means "€", and has no byte at all.
    if (character <= UINT8_MAX && CharacterOf(static_cast<uint8_t>(character)) == character)
        return static_cast<char>(character);
    if (const size_t index = kSpecialCharacters.find(character); index != std::u16string_view::npos)
        return static_cast<char>(kFirstSpecialByte + index);
    return std::nullopt;
}

/// The text as far as Windows-1252 has its characters.
std::string Windows1252Prefix(const std::string& text, size_t maxBytes) {
    std::string bytes;
    for (const QChar character : QString::fromStdString(text)) {
        const std::optional<char> byte = ByteOf(character.unicode());
        if (!byte || bytes.size() == maxBytes)
            break;
        bytes += *byte;
    }
    return bytes;
}

std::string Utf8Prefix(const std::string& text, size_t maxBytes) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    size_t length = std::min(text.size(), maxBytes);
    // At full length this reads the string's closing zero, which continues nothing. Cutting "éé"
    // (C3 A9 C3 A9) to 3 steps back to 2.
    while (length > 0 && continuesCharacter(text[length]))
        --length;
    return text.substr(0, length);
}

} // namespace

std::string EncodeStoredText(std::string_view text, size_t maxBytes) {
    // The uint8_t parameter matters: a signed char above 0x7F would be negative and pass.
    if (std::all_of(text.begin(), text.end(), [](uint8_t byte) { return byte < kFirstSpecialByte; }))
        return std::string(text.substr(0, maxBytes));

    const std::string whole = DecodeStoredText(text);
    const std::string narrow = Windows1252Prefix(whole, maxBytes);
    const std::string wide = Utf8Prefix(whole, maxBytes);

    // Windows-1252 will not do where it keeps less, nor where its bytes happen to be the UTF-8 of something else.
    const std::string readBack = DecodeStoredText(narrow);
    // "é" is stored as E9. "Ã©" would be C3 A9, which reads back as "é", 2 bytes against 4, so
    // UTF-8 is taken.
    return readBack.size() >= wide.size() && whole.starts_with(readBack) ? narrow : wide;
}

std::string DecodeStoredText(std::string_view bytes) {
    if (QByteArrayView(bytes).isValidUtf8())
        return std::string(bytes);
    QString text;
    text.reserve(std::ssize(bytes));
    for (const char byte : bytes)
        text += QChar(CharacterOf(byte));
    return text.toStdString();
}

std::string FitStoredText(std::string_view text, size_t maxBytes) {
    // The limit holds for the stored form: "éééé" fits in 4 bytes, yet returns as 8.
    return DecodeStoredText(EncodeStoredText(text, maxBytes));
}

bool SameIdentifier(std::string_view a, std::string_view b) {
    // Qt folds only ASCII letters in byte arrays, so "É" and "é" differ.
    return a.size() == b.size() && QByteArrayView(a).compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace korvitan
