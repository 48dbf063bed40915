/*
 * Moves enzyme filters between memory and fixed-size records. Transfer names the fields once, and
 * RecordReader and RecordWriter both go through it, so reading and writing share one field order.
 * ParseFilterFile cuts the input into records and tallies what it drops, while FilterFileBytes
 * appends one record per filter.
 */
#include "sequence/filter_file.h"

#include <cstdint>
#include <utility>

namespace korvitan {
namespace {

// Must equal the bytes that Transfer moves for one filter. RecordReader checks no bounds itself
// and relies on getting a record of this size.
constexpr std::size_t kRecordSize = 786;

/// The fields of a record in their order, for a RecordReader or a RecordWriter.
template <typename Record, typename Filter>
void Transfer(Record& record, Filter& filter) {
    // The order of these calls is the layout of the file, and Number takes its width from the
    // member's type, so changing either changes the format.
    record.Text(filter.Name, kMaxFilterNameLength);
    record.Text(filter.Description, kMaxFilterDescriptionLength);
    record.Number(filter.CountLimit);
    record.Number(filter.SizeLimit);
    record.Number(filter.SizeTest);
    record.Number(filter.CountTest);
    record.Number(filter.EndKindTest);
    record.Picks(filter.Picks);
}

/// Takes the fields off one whole record.
struct RecordReader {
    std::string_view Bytes;
    bool Damaged = false;

    /// A length byte, and then `width` bytes of which only that many count.
    void Text(std::string& text, std::size_t width) {
        const std::size_t length = TakeByte();
        // The flag stays set for the rest of the record. A length equal to `width` is still sound.
        Damaged |= length > width;
        text = Bytes.substr(0, length);
        // The whole field is skipped whatever the length byte says, so the next field starts at
        // its fixed place.
        Bytes.remove_prefix(width);
    }

    /// Little-endian, and as wide as the type.
    template <typename Value>
    void Number(Value& value) {
        // The bytes 0x34 0x12 give 0x1234 in a two-byte value.
        unsigned bits = 0;
        for (std::size_t byte = 0; byte < sizeof value; ++byte)
            bits |= TakeByte() << (8 * byte);
        value = static_cast<Value>(bits);
    }

    void Picks(std::bitset<kMaxEnzymes + 1>& picks) {
        // Enzymes count from 1, so bit 0 has no byte in the record.
        for (int enzyme = 1; enzyme <= kMaxEnzymes; ++enzyme)
            picks[enzyme] = TakeByte() == 1;
    }

    unsigned TakeByte() {
        // Without the cast, a byte above 127 would turn into a huge number where char is signed.
        const auto byte = static_cast<uint8_t>(Bytes.front());
        Bytes.remove_prefix(1);
        return byte;
    }
};

/// Appends the fields as RecordReader reads them.
struct RecordWriter {
    std::string Bytes;

    void Text(std::string_view text, std::size_t width) {
        // Cutting first keeps the padding count below from wrapping around.
        text = text.substr(0, width);
        Bytes += static_cast<char>(text.size());
        Bytes.append(text).append(width - text.size(), '\0');
    }

    template <typename Value>
    void Number(Value value) {
        for (std::size_t byte = 0; byte < sizeof value; ++byte)
            Bytes += static_cast<char>(static_cast<unsigned>(value) >> (8 * byte));
    }

    void Picks(const std::bitset<kMaxEnzymes + 1>& picks) {
        for (int enzyme = 1; enzyme <= kMaxEnzymes; ++enzyme)
            Bytes += static_cast<char>(picks[enzyme]);
    }
};

} // namespace

FilterFile ParseFilterFile(std::string_view bytes) {
    FilterFile file;
    // Rounded up so that a partial record counts: 800 bytes make 2 records.
    const std::size_t records = (bytes.size() + kRecordSize - 1) / kRecordSize;
    file.ShortLastRecord = bytes.size() % kRecordSize != 0;
    for (; bytes.size() >= kRecordSize; bytes.remove_prefix(kRecordSize)) {
        // Damaged records don't use up the limit. A partial record alone after the last sound one
        // doesn't set the flag.
        if (file.Filters.size() == kMaxEnzymeFilters) {
            file.TooManyRecords = true;
            break;
        }
        RecordReader record{bytes.substr(0, kRecordSize)};
        TEnzymeFilter filter;
        Transfer(record, filter);
        if (record.Damaged)
            ++file.DamagedRecords;
        else
            file.Filters.push_back(std::move(filter));
    }
    file.LeftOutRecords = static_cast<int>(records - file.Filters.size());
    return file;
}

std::string FilterFileBytes(std::span<const TEnzymeFilter> filters) {
    RecordWriter records;
    for (const TEnzymeFilter& filter : filters)
        Transfer(records, filter);
    return records.Bytes;
}

} // namespace korvitan
