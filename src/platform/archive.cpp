/*
 * Each field routine serves both directions: it prepares a local value when writing, passes it
 * through Byte, Int16, Int32 or Chars, and converts the result back when reading. Reads consume
 * Input_ from the front through Take, which throws when too few bytes are left; writes append to
 * Output_. Numbers go through Integer, including the mantissa of a real. The order of the calls is
 * the stored layout, so swapping two of them changes the format for both directions.
 */
#include "platform/archive.h"

#include "platform/error.h"
#include "platform/font.h"
#include "platform/stored_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ranges>

namespace korvitan {
namespace {

constexpr size_t kShortStringCapacity = 255;
constexpr size_t kFaceNameCapacity = 31;

constexpr int kMantissaBits = 39;
constexpr size_t kMantissaBytes = 5; ///< With the sign.
// The top bit of the five bytes. A scaled mantissa has its leading 1 at this same place, which is
// why the sign can replace it.
constexpr int64_t kSignBit = int64_t{1} << kMantissaBits;
constexpr int kExponentBias = 129;

enum FontStyleBit : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };

[[noreturn]] void ThrowReadError() {
    throw Error("Stream read error");
}

[[noreturn]] void ThrowDoesNotFit(const QString& value) {
    throw Error(QString("The value %1 is beyond what a document can hold.").arg(value));
}

} // namespace

Archive Archive::Reading(QByteArrayView bytes) {
    return {bytes, nullptr};
}

Archive Archive::Writing(QByteArray& appendTo) {
    return {{}, &appendTo};
}

// Example: 2.5 is 1.25 * 2^1, so the exponent byte is 130 and the scaled mantissa 0xA000000000;
// clearing the top bit for a positive number stores 0x2000000000. For -2.5 the bit stays set.
void Archive::Real48(double& value) {
    uint8_t exponent = 0; // Stands for the value 0, whatever the mantissa.
    int64_t mantissa = 0;
    // Rounding comes before the exponent is taken, because it can carry into the next power of
    // two. A value too small for the format is 0 by now and is written as six zero bytes.
    if (const double rounded = IsReading() ? 0 : RoundToReal48(value); rounded != 0) {
        // The test for finite values must come first: ilogb of infinity is INT_MAX, and adding the
        // bias to it would overflow.
        if (!std::isfinite(rounded) || std::ilogb(rounded) + kExponentBias > UINT8_MAX)
            ThrowDoesNotFit(QString::number(value));
        const int power = std::ilogb(rounded);
        exponent = static_cast<uint8_t>(power + kExponentBias); // In range: checked above.
        // The leading 1 is not stored; the sign takes its place.
        mantissa = static_cast<int64_t>(std::ldexp(std::abs(rounded), kMantissaBits - power));
        if (rounded > 0)
            mantissa &= ~kSignBit;
    }
    Byte(exponent);
    mantissa = Integer(mantissa, kMantissaBytes, false);
    if (!IsReading())
        return;
    // Puts the leading 1 back for either sign; the sign itself is then read from the untouched
    // mantissa.
    const double size = std::ldexp(static_cast<double>(mantissa | kSignBit), exponent - kExponentBias - kMantissaBits);
    const double signedSize = (mantissa & kSignBit) != 0 ? -size : size;
    value = exponent == 0 ? 0 : signedSize;
}

void Archive::Raw(std::span<uint8_t> bytes) {
    if (IsReading())
        std::copy_n(Take(std::ssize(bytes)).begin(), bytes.size(), bytes.begin());
    else
        Output_->append(QByteArrayView(bytes.data(), std::ssize(bytes)));
}

QByteArrayView Archive::Take(int64_t length) {
    // Lengths can come from the data, so a negative one is refused too. Input_ has not moved yet
    // when this throws.
    if (length < 0 || length > Input_.size())
        ThrowReadError();
    const QByteArrayView taken = Input_.first(length);
    Input_ = Input_.sliced(length);
    return taken;
}

void Archive::ShortString(std::string& text) {
    std::string bytes = IsReading() ? "" : EncodeStoredText(text, kShortStringCapacity);
    int length = static_cast<int>(bytes.size());
    Byte(length);
    Chars(bytes, length);
    if (IsReading())
        text = DecodeStoredText(bytes);
}

void Archive::FixedString(std::string& text, size_t capacity) {
    std::string bytes = IsReading() ? "" : EncodeStoredText(text, capacity);
    size_t length = bytes.size();
    Byte(length);
    // Pads with zero bytes when writing: a text of 5 bytes in a capacity of 31 is followed by 26
    // of them. When reading, Chars replaces the contents.
    bytes.resize(capacity);
    Chars(bytes, static_cast<int>(capacity));
    // Must precede the decoding below, which trusts the length to lie within the characters just
    // read.
    Require(length <= capacity);
    if (IsReading())
        text = DecodeStoredText(std::string_view(bytes).substr(0, length));
}

void Archive::Chars(std::string& bytes, int length) {
    if (IsReading()) {
        const QByteArrayView taken = Take(length);
        bytes.assign(taken.begin(), taken.end());
    } else {
        // Writes the whole string and ignores `length`, so the two must agree or the stored length
        // will not match the characters.
        Output_->append(bytes.data(), std::ssize(bytes));
    }
}

void Archive::LongText(std::string& text, int shortest) {
    std::string bytes = IsReading() ? "" : EncodeStoredText(text);
    int64_t length = std::ssize(bytes);
    Int32(length);
    Require(length >= 0);
    // Both directions make the same test, so reader and writer must pass the same `shortest`. With
    // 4, a text of 3 bytes stores the length 3 and no characters, and the reader takes none.
    if (length >= shortest)
        Chars(bytes, static_cast<int>(length));
    if (IsReading())
        text = DecodeStoredText(bytes);
}

void Archive::Font(TFont& font) {
    int style = font.Bold * kBold | font.Italic * kItalic | font.Underline * kUnderline | font.StrikeOut * kStrikeOut;
    FixedString(font.Name, kFaceNameCapacity);
    Int32(font.Color);
    Int16(font.Size);
    // The limit matters for -32768 alone: its absolute value, 32768, would not fit the field when
    // the font is written again.
    if (IsReading()) // A negative size stands for the same size, as it does where the font is drawn.
        font.Size = std::min(std::abs(font.Size), int{std::numeric_limits<int16_t>::max()});
    Byte(style);
    font.Bold = (style & kBold) != 0;
    font.Italic = (style & kItalic) != 0;
    font.Underline = (style & kUnderline) != 0;
    font.StrikeOut = (style & kStrikeOut) != 0;
}

size_t Archive::Count(size_t count, size_t itemBytes) {
    auto stored = static_cast<int64_t>(count);
    Int16(stored);
    count = std::max<int64_t>(stored, 0);
    // Checked here because List resizes its vector to the result: a count of 1000 at 39 bytes each
    // needs 39000 bytes left. When writing, a count above 32767 has already thrown in Int16.
    if (IsReading() && count * itemBytes > Remaining())
        ThrowReadError();
    return count;
}

void Archive::Require(bool condition) const {
    if (IsReading() && !condition)
        throw Error("Invalid stream format");
}

int64_t Archive::Integer(int64_t value, size_t bytes, bool isSigned) {
    // `bytes` must stay below 8, or the shift leaves the range of int64_t.
    const int64_t range = int64_t{1} << (8 * bytes);
    const int64_t lowest = isSigned ? -range / 2 : 0;
    if (IsReading()) {
        const QByteArrayView stored = Take(static_cast<int64_t>(bytes));
        value = 0;
        // The last byte is the most significant, so it goes in first. Without the cast to uint8_t,
        // a negative char would set all the higher bits.
        for (const char byte : std::views::reverse(stored))
            value = value << 8 | static_cast<uint8_t>(byte);
        // Undoes two's complement: the bytes FF FF read as 65535, which is not below 32768, so a
        // signed field becomes -1.
        return value < lowest + range ? value : value - range;
    }
    if (value < lowest || value >= lowest + range)
        ThrowDoesNotFit(QString::number(value));
    for (size_t i = 0; i < bytes; ++i)
        Output_->append(static_cast<char>(value >> (8 * i)));
    return value;
}

double RoundToReal48(double value) {
    // Infinities and NaN pass through unchanged, which leaves it to Real48 to refuse them.
    if (value == 0 || !std::isfinite(value))
        return value;
    const int power = std::ilogb(value);
    // The stored exponent 0 is taken by the value 0, so the smallest usable power is -128.
    if (power + kExponentBias < 1)
        return 0;
    return std::ldexp(std::nearbyint(std::ldexp(value, kMantissaBits - power)), power - kMantissaBits);
}

} // namespace korvitan
