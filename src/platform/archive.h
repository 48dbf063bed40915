#pragma once

#include "platform/geometry.h"

#include <QByteArray>

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace korvitan {

struct TFont;

/// Moves the fields of a stored record, little-endian and without padding, either out of bytes or into them, so that
/// one list of fields serves both reading and writing. Reading past the end throws "Stream read error"; writing a value
/// that does not fit its field throws too.
class Archive {
public:
    /// The bytes must outlive the archive.
    static Archive Reading(QByteArrayView bytes);
    static Archive Writing(QByteArray& appendTo);

    bool IsReading() const { return Output_ == nullptr; }

    /// Bytes not yet read.
    size_t Remaining() const { return static_cast<size_t>(Input_.size()); }

    /// Integers, bools and enums, unsigned for Byte and signed otherwise. Int16 also takes points (X, Y) and rectangles
    /// (Left, Top, Right, Bottom). Whoever reads an enum checks its value.
    template <class... Fields>
    void Byte(Fields&... fields) {
        (Field<uint8_t>(fields), ...);
    }
    template <class... Fields>
    void Int16(Fields&... fields) {
        (Field<int16_t>(fields), ...);
    }
    template <class... Fields>
    void Int32(Fields&... fields) {
        (Field<int32_t>(fields), ...);
    }

    /// A 6-byte real: an exponent byte biased by 129, 39 bits of mantissa, the sign.
    void Real48(double& value);

    /// Bytes that are kept as they are.
    void Raw(std::span<uint8_t> bytes);

    /// The next `length` bytes, as a view of the input. Only for reading.
    QByteArrayView Take(int64_t length);

    /// A length byte and that many characters.
    void ShortString(std::string& text);

    /// A length byte and always `capacity` characters. Longer text is cut.
    void FixedString(std::string& text, size_t capacity);

    /// Exactly `length` bytes, unconverted. When writing, `bytes` has that length.
    void Chars(std::string& bytes, int length);

    /// A 32-bit length and the text. Text shorter than `shortest` bytes is stored as its length alone, and reads back
    /// as empty.
    void LongText(std::string& text, int shortest = 0);

    /// 39 bytes: the face in 32, colour, size, style bits.
    void Font(TFont& font);

    /// A 16-bit count, then every item through `transferItem(item)`. A negative count reads as none; one that the
    /// remaining bytes cannot hold, at `itemBytes` each, throws before anything is allocated.
    template <class Item, class TransferItem>
    void List(std::vector<Item>& items, size_t itemBytes, TransferItem transferItem) {
        items.resize(Count(items.size(), itemBytes));
        for (Item& item : items)
            transferItem(item);
    }

    /// The count that begins a List, for items that are not held in a vector of values.
    size_t Count(size_t count, size_t itemBytes);

    /// While reading, refuses the data as damaged ("Invalid stream format") unless the condition holds.
    void Require(bool condition) const;

private:
    Archive(QByteArrayView input, QByteArray* output) : Input_(input), Output_(output) {}

    /// Writes `value` and returns it, or returns the value read.
    int64_t Integer(int64_t value, size_t bytes, bool isSigned);

    template <class Stored, class Value>
    void Field(Value& field) {
        if constexpr (std::is_same_v<Value, TPoint>)
            Int16(field.X, field.Y);
        else if constexpr (std::is_same_v<Value, TRect>)
            Int16(field.Left, field.Top, field.Right, field.Bottom);
        else
            field = static_cast<Value>(Integer(static_cast<int64_t>(field), sizeof(Stored), std::is_signed_v<Stored>));
    }

    QByteArrayView Input_;
    QByteArray* Output_;
};

/// The value as a 6-byte real holds it.
double RoundToReal48(double value);

} // namespace korvitan
