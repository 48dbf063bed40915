/*
 * Reads and writes the bytes of a placeable metafile. Headers and fonts each have one `Transfer`
 * for both directions, so that the order of their fields is set in a single place. Reading checks
 * the headers and walks the records with `TakeRecord` up to the one that ends the file; writing
 * appends that record and walks them again for the longest. What is read are views into the
 * caller's bytes, which must outlive them.
 */
#include "platform/metafile/metafile_records.h"

#include "platform/archive.h"
#include "platform/error.h"
#include "platform/font.h"
#include "platform/stored_text.h"

#include <algorithm>

namespace korvitan {
namespace {

constexpr int32_t kPlaceableKey = static_cast<int32_t>(0x9AC6CDD7);
// The words in front of the checksum: 2 for the key, 1 unused, 4 for the frame, 1 for the units
// and 2 unused.
constexpr int kChecksummedWords = 10;
constexpr int kHeaderWords = 9;
// Two words for the record's length, which counts these three as well, and one for its kind.
constexpr int kRecordHeadWords = 3;
constexpr int kWordBytes = 2;

/// The 22 bytes that make a metafile placeable, and the header proper.
struct Headers {
    int32_t Key = kPlaceableKey;
    TRect Frame;
    int UnitsPerInch = 0;
    int Checksum = 0;
    int HeaderWords = kHeaderWords;
    int64_t FileWords = 0;
    int ObjectCount = 0;
    int64_t LongestRecordWords = 0;

    // The order of the calls is the layout of the file, 40 bytes in all. What is read into the
    // local variables is dropped unchecked.
    void Transfer(Archive& archive) {
        int unused = 0;
        int type = 1;
        int version = 0x300;
        archive.Int32(Key);
        archive.Int16(unused, Frame, UnitsPerInch);
        archive.Int32(unused);
        archive.Int16(Checksum, type, HeaderWords, version);
        archive.Int32(FileWords);
        archive.Int16(ObjectCount);
        archive.Int32(LongestRecordWords);
        archive.Int16(unused);
    }

    QByteArray Bytes() {
        QByteArray bytes;
        Archive archive = Archive::Writing(bytes);
        Transfer(archive);
        return bytes;
    }
};

int ChecksumOf(QByteArrayView headers) {
    Archive archive = Archive::Reading(headers);
    int checksum = 0;
    for (int index = 0; index < kChecksummedWords; ++index) {
        int word = 0;
        archive.Int16(word);
        checksum ^= word;
    }
    return checksum;
}

} // namespace

void LogicalFont::Transfer(Archive& archive) {
    constexpr size_t kFaceBytes = 32;
    int width = 0;
    // Written equal to the escapement, so that the letters turn along with their line; a value
    // that is read is ignored.
    int orientation = Escapement;
    int32_t matchingHints = 0;
    archive.Int16(Height, width, Escapement, orientation, Weight);
    archive.Byte(Italic, Underline, StrikeOut, Charset);
    archive.Int32(matchingHints);

    // Other programs end the record right behind the face's terminating zero.
    std::string face = EncodeStoredText(Face, kFaceBytes - 1);
    // Writing pads the face with zeros to its full 32 bytes. Reading takes what is left of the
    // record, at most 32 bytes, and then cuts it at the first zero, if there is one.
    face.resize(archive.IsReading() ? std::min(archive.Remaining(), kFaceBytes) : kFaceBytes);
    archive.Chars(face, static_cast<int>(face.size()));
    Face = DecodeStoredText(face.substr(0, face.find('\0')));
}

// A mirrored frame has negative sides, hence the absolute values. A side of 2880 units at 1440 to
// the inch gives 192 pixels. `UnitsPerInch` must not be 0, which `ReadMetafile` makes sure of.
TPoint Metafile::PixelSize() const {
    const auto pixels = [this](int units) {
        return std::max(1, Round(std::abs(units) * double{kPixelsPerInch} / UnitsPerInch));
    };
    return {pixels(Frame.Width()), pixels(Frame.Height())};
}

Metafile ReadMetafile(QByteArrayView file) try {
    Archive archive = Archive::Reading(file);
    Headers headers;
    headers.Transfer(archive);
    // The checksum and the totals are wrong in too many sound files to be held against one.
    archive.Require(headers.Key == kPlaceableKey && headers.HeaderWords == kHeaderWords);
    archive.Require(headers.UnitsPerInch > 0 && headers.Frame.Width() != 0 && headers.Frame.Height() != 0);

    const QByteArrayView records = file.last(static_cast<qsizetype>(archive.Remaining()));
    QByteArrayView rest = records;
    qsizetype length = 0;
    // The length is updated only after a record that is not the last, so the end record stays out
    // of the view and bytes behind it are ignored. If there is no end record, `TakeRecord` runs
    // out of bytes and throws.
    while (TakeRecord(rest).Kind != RecordKind::EndOfFile)
        length = records.size() - rest.size();
    return {headers.Frame, headers.UnitsPerInch, records.first(length)};
} catch (const Error&) {
    throw Error("Metafile is not valid");
}

QByteArray WriteMetafile(const Metafile& metafile, int objectCount) {
    QByteArray records = metafile.Records.toByteArray();
    AppendRecord(records, RecordKind::EndOfFile, {});

    Headers headers{.Frame = metafile.Frame,
                    .UnitsPerInch = metafile.UnitsPerInch,
                    .FileWords = kHeaderWords + records.size() / kWordBytes,
                    .ObjectCount = objectCount};
    for (QByteArrayView rest = records; !rest.isEmpty();) {
        const int64_t words = kRecordHeadWords + TakeRecord(rest).Parameters.size() / kWordBytes;
        headers.LongestRecordWords = std::max(headers.LongestRecordWords, words);
    }
    // The checksum lies behind the words it covers, so it can be computed from headers in which it
    // is still 0.
    headers.Checksum = ChecksumOf(headers.Bytes());
    return headers.Bytes() + records;
}

MetafileRecord TakeRecord(QByteArrayView& records) {
    Archive archive = Archive::Reading(records);
    qsizetype words = 0;
    RecordKind kind{};
    archive.Int32(words);
    archive.Int16(kind);
    // A length of at least 3 words makes sure that each call shortens `records`, so that loops
    // over it end. On failure `records` is left as it was.
    archive.Require(words >= kRecordHeadWords && words <= records.size() / kWordBytes);
    const QByteArrayView parameters = records.first(words * kWordBytes).sliced(kRecordHeadWords * kWordBytes);
    records = records.sliced(words * kWordBytes);
    return {kind, parameters};
}

// Odd parameters get a zero byte, which counts in the length: 3 bytes make a record of 5 words.
// They must not be a view into `records`, whose buffer may move when the head is written.
void AppendRecord(QByteArray& records, RecordKind kind, QByteArrayView parameters) {
    const qsizetype padding = parameters.size() % kWordBytes;
    qsizetype words = kRecordHeadWords + (parameters.size() + padding) / kWordBytes;
    Archive archive = Archive::Writing(records);
    archive.Int32(words);
    archive.Int16(kind);
    records.append(parameters).append(padding, '\0');
}

} // namespace korvitan
