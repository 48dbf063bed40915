/*
 * Reads the features of a sequence file into sites and regions within the length of the sequence.
 * FeatureReader goes forward through the lines once: SkipToTable finds the first feature line,
 * ParseFeatureLines hands each line to the positional or the keyed import, and both end in AddSite
 * or AddRegion. The steps share the line reader, the growing list and the current offset, so the
 * order in which they run decides what they see.
 */
#include "sequence/feature_table.h"

#include "sequence/feature_location.h"
#include "sequence/line_reader.h"
#include "sequence/text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace korvitan {
namespace {

// Columns count from 0.
constexpr std::size_t kTagWidth = 2; ///< EMBL begins every line with two letters.
// Text in this column marks a positional line, since keyed lines leave it blank and begin one
// column later.
constexpr std::size_t kPositionalNameColumn = 4;
constexpr std::size_t kKeyColumn = 5;
constexpr std::size_t kLocationColumn = 21;

constexpr std::size_t kMaxNameLength = 255;
// Holds the offset down, which grows with every join, even one that adds no feature.
constexpr int kMaxOffset = kFeatureLaneWidth * kMaxFeatures;

bool HasTextAt(std::string_view line, std::size_t column) {
    return column < line.size() && line[column] != ' ';
}

/// Whether the annotation of the entry is over, so that whatever follows is its sequence or another entry.
bool EndsAnnotation(std::string_view line) {
    return line.starts_with("ORIGIN") || line.starts_with("SQ") || line.starts_with("//") || IsGcgDivider(line);
}

bool IsProteinEntry(std::string_view line) {
    // The positions in a protein entry count amino acids, not bases, so its table must not be
    // read.
    return line.starts_with("ID ") && Contains(WithoutFirst(line, kKeyColumn), " AA.");
}

bool IsKeyLine(std::string_view line) {
    const std::string_view key = WithoutFirst(line, kKeyColumn);
    // A source feature spans the whole entry and would only cover the map. The second word of a
    // "BASE COUNT" line stands just where a key would.
    return HasTextAt(line, kKeyColumn) && !line.starts_with("XX") && !key.starts_with("source") &&
           !key.starts_with("COUNT") && !key.starts_with("Sequence");
}

/// Whether the line has no key and no qualifier, and so goes on with the location above it.
bool ContinuesLocation(std::string_view line) {
    // The search starts behind the two-letter tag, so "FT" does not count as text. A slash in the
    // location column begins a qualifier, which ends the location.
    return line.size() > kLocationColumn && line.find_first_not_of(' ', kTagWidth) >= kLocationColumn &&
           line[kLocationColumn] != '/';
}

/// Takes the next word that begins with a digit off the text, and what stands before it.
std::optional<int> TakePosition(std::string_view& text) {
    text = WithoutFirst(text, text.find_first_of("0123456789"));
    // The word is taken off the text, so a second call on "100    400" gives 400. A word such as
    // "12a" gives no position.
    return ParsePosition(TakeField(text, ' '));
}

/// One reading of one file.
class FeatureReader {
public:
    FeatureReader(std::istream& file, int sequenceLength) : Lines_(file), SequenceLength_(sequenceLength) {}

    // Can be called on a temporary only, because it uses up the lines and moves the list out.
    std::vector<SequenceFeature> Read(TSeqFormat format) && {
        if (SkipToTable(format))
            ParseFeatureLines();
        // A join is imported as a whole, so the last one can take the list past kMaxFeatures.
        Features_.resize(std::min<std::size_t>(Features_.size(), kMaxFeatures));
        return std::move(Features_);
    }

private:
    bool InAnnotation() const { return !Lines_.AtEnd() && !EndsAnnotation(Lines_.Line()); }

    /// Stops on the first feature line.
    bool SkipToTable(TSeqFormat format) {
        const bool embl = format == TSeqFormat::Embl;
        for (; InAnnotation() && !(embl && IsProteinEntry(Lines_.Line())); Lines_.Advance()) {
            if (!Lines_.Line().starts_with(embl ? "FT" : "FEATURES"))
                continue;
            // An FT line is a feature line already, while "FEATURES" is a heading that has to be
            // passed.
            if (!embl)
                Lines_.Advance();
            return true;
        }
        return false;
    }

    void ParseFeatureLines() {
        while (InAnnotation() && Features_.size() < kMaxFeatures) {
            // The line is copied and the reader moved on first, so that ReadLocationText finds the
            // line after the key line as the current one.
            const std::string line(Lines_.Line());
            Lines_.Advance();
            if (HasTextAt(line, kPositionalNameColumn))
                ImportPositionalFeature(line);
            else if (IsKeyLine(line))
                ImportKeyedFeature(line);
        }
    }

    /// A name and two positions, as in "    pept    100    400".
    void ImportPositionalFeature(std::string_view line) {
        line.remove_prefix(kPositionalNameColumn);
        const std::string_view name = TakeField(line, ' ').substr(0, kMaxNameLength);
        const std::optional<int> start = TakePosition(line);
        const std::optional<int> end = TakePosition(line);
        if (!start || !end)
            return;
        // Equal or neighbouring positions name a place, not a stretch: "100 101" is a site at 100.
        // Otherwise a greater start means the bottom strand and not a crossing of the origin, so
        // "400 100" covers 100 to 400 in reverse.
        if (std::abs(*start - *end) <= 1)
            AddSite(name, *start);
        else
            AddRegion(name, {std::min(*start, *end), std::max(*start, *end), *start > *end});
    }

    void ImportKeyedFeature(std::string_view line) {
        // Has to come before the key is taken off, since the location column is counted from the
        // start of the line.
        const std::string text = ReadLocationText(line);
        line.remove_prefix(kKeyColumn);
        const std::string_view key = TakeField(line, ' ').substr(0, kMaxNameLength);
        const FeatureLocation location = ParseLocation(text);
        // ParseLocation gives no segment for a lone position, so that case is settled here.
        if (const std::optional<int> position = ParsePosition(text))
            AddSite(key, *position);
        else if (location.Joined)
            ImportJoinedLocation(key, location);
        else if (!location.Segments.empty())
            AddRegion(key, location.Segments.front());
    }

    /// The location that begins on the key line, with the lines over which it is broken.
    std::string ReadLocationText(std::string_view keyLine) {
        std::string text;
        std::ptrdiff_t openParentheses = 0;
        const auto append = [&](std::string_view line) {
            const std::string_view piece = Trimmed(WithoutFirst(line, kLocationColumn));
            openParentheses += std::ranges::count(piece, '(') - std::ranges::count(piece, ')');
            text += piece;
        };
        append(keyLine);
        // An open parenthesis is the only sign that the location goes on: after "join(5..80,"
        // lines are added until the count is back at 0. The length limit stops a location that is
        // never closed.
        while (openParentheses > 0 && ContinuesLocation(Lines_.Line()) && text.size() < LineReader::kMaxLineLength) {
            append(Lines_.Line());
            Lines_.Advance();
        }
        return text;
    }

    void ImportJoinedLocation(std::string_view key, const FeatureLocation& location) {
        // Every join moves to the next lane. The offset is not set back, so plain regions read
        // later share the lane of the last join.
        Offset_ = std::min(Offset_ + kFeatureLaneWidth, kMaxOffset);
        const std::size_t first = Features_.size();
        for (const LocationSegment& segment : location.Segments) {
            // Counts the segments really added, so one beyond the end of the sequence leaves no
            // gap: "CDS/1", "2", "3".
            const std::size_t number = Features_.size() - first + 1;
            AddRegion(number == 1 ? std::string(key) + "/1" : std::to_string(number), segment, /*arrowhead=*/false);
        }
        // Without this test a join that added nothing would mark an earlier feature or reach into
        // an empty list.
        if (Features_.size() > first)
            (location.EndsInFirstSegment ? Features_[first] : Features_.back()).Arrowhead = true;
    }

    void AddSite(std::string_view name, int position) {
        if (position <= SequenceLength_)
            Features_.push_back({FeatureKind::Site, std::string(name), position, position});
    }

    void AddRegion(std::string_view name, const LocationSegment& segment, bool arrowhead = true) {
        if (segment.First > SequenceLength_)
            return;
        int start = segment.First;
        // Cut before the swap, while end still holds Last: with 1000 bases, 900..1200 becomes
        // 900..1000, and in reverse it runs from 1000 to 900.
        int end = std::min(segment.Last, SequenceLength_);
        if (segment.Reverse)
            std::swap(start, end);
        Features_.push_back({FeatureKind::Region, std::string(name), start, end, segment.Reverse, arrowhead, Offset_});
    }

    LineReader Lines_;
    int SequenceLength_;
    int Offset_ = 0;
    std::vector<SequenceFeature> Features_;
};

} // namespace

bool HasFeatureTable(TSeqFormat format) {
    return format == TSeqFormat::GenBank || format == TSeqFormat::Embl || format == TSeqFormat::Gcg;
}

std::vector<SequenceFeature> ReadFeatureTable(std::istream& file, TSeqFormat format, int sequenceLength) {
    if (!HasFeatureTable(format))
        return {};
    return FeatureReader(file, sequenceLength).Read(format);
}

std::optional<std::vector<SequenceFeature>> ReadFeatureTable(const std::filesystem::path& path, TSeqFormat format,
                                                             int sequenceLength) {
    std::ifstream file = OpenRegularFile(path);
    // No value means that the file could not be opened; a readable file without features gives an
    // empty list.
    if (!file.is_open())
        return std::nullopt;
    return ReadFeatureTable(file, format, sequenceLength);
}

} // namespace korvitan
