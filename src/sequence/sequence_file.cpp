#include "sequence/sequence_file.h"

#include "sequence/bases.h"
#include "sequence/line_reader.h"
#include "sequence/text.h"

#include <algorithm>
#include <array>
#include <istream>
#include <utility>

namespace korvitan {
namespace {

constexpr std::size_t kGcgSearchLines = 801;
constexpr std::size_t kGcgVetoLines = 4;
constexpr std::size_t kDetectionLines = 10;
constexpr std::size_t kMaxIdentifierLength = 255;
constexpr std::size_t kMaxHeaderLength = kMaxSequenceLength;

/// How the first line of an entry begins. The first mark that fits decides.
constexpr std::pair<std::string_view, TSeqFormat> kEntryMarks[] = {
    {";", TSeqFormat::IntelliGenetics}, {"LOCUS", TSeqFormat::GenBank}, {">DL;", TSeqFormat::Nbrf},
    {">DC;", TSeqFormat::Nbrf},         {">RL;", TSeqFormat::Nbrf},     {">RC;", TSeqFormat::Nbrf},
    {">N1;", TSeqFormat::Nbrf},         {">N3;", TSeqFormat::Nbrf},     {">D1;", TSeqFormat::Nbrf},
    {">", TSeqFormat::Fasta},           {"ID   ", TSeqFormat::Embl},    {"(", TSeqFormat::Parenthesis},
};

bool IsLetter(char character) {
    return UpCaseBase(character) >= 'A' && UpCaseBase(character) <= 'Z';
}

bool IsSequenceChar(char character) {
    return IsLetter(character) || Contains("*-.?_", {&character, 1});
}

TSeqFormat FormatBegunBy(std::string_view line) {
    if (line.starts_with(';') && Contains(line, "Strider"))
        return TSeqFormat::DnaStrider;
    for (const auto& [mark, format] : kEntryMarks)
        if (line.starts_with(mark))
            return format;
    return TSeqFormat::Unknown;
}

/// What one line of an entry's body adds to the sequence, and whether the body ends with it.
struct BodyLine {
    std::string_view Bases;
    bool IsLast = false;
};

BodyLine ClassifyBodyLine(std::string_view line, TSeqFormat format) {
    const auto endsBeforeIf = [line](bool ends) { return ends ? BodyLine{{}, true} : BodyLine{line}; };
    switch (format) {
    case TSeqFormat::IntelliGenetics:
        // The comment lines of the next entry end one that lacks its closing "1" or "2".
        return line.starts_with(';') ? endsBeforeIf(true) : BodyLine{line, Contains(line, "1") || Contains(line, "2")};
    case TSeqFormat::GenBank:
        return endsBeforeIf(Contains(line, "//") || line.starts_with("LOCUS"));
    case TSeqFormat::Nbrf:
        return line.starts_with('>') ? endsBeforeIf(true)
                                     : BodyLine{line.substr(0, line.find('*')), Contains(line, "*")};
    case TSeqFormat::Embl:
        return endsBeforeIf(line.starts_with("ID   "));
    case TSeqFormat::DnaStrider:
        return endsBeforeIf(Contains(line, "//"));
    case TSeqFormat::Fasta:
        return endsBeforeIf(line.starts_with('>'));
    case TSeqFormat::Parenthesis:
        return endsBeforeIf(line.starts_with('('));
    case TSeqFormat::Gcg:
    case TSeqFormat::Unknown:
        break;
    }
    return {line};
}

/// One reading of one file.
class EntryReader {
public:
    EntryReader(std::istream& file, std::string_view fileName) : Lines_(file), FileName_(fileName) {}

    SequenceEntry Read() && {
        if (FindGcgDivider()) {
            Entry_.Format = TSeqFormat::Gcg;
        } else {
            RestartHeader();
            DetectFormat();
        }
        if (ReadEntryHead())
            ReadEntryBody();
        if (std::ranges::none_of(Entry_.Sequence, IsLetter))
            Entry_.Result = TReadSeqResult::rsNoSequence;
        return std::move(Entry_);
    }

private:
    /// Stops on the divider, with every line up to there in the header.
    bool FindGcgDivider() {
        for (; !Lines_.AtEnd() && Lines_.LineNumber() <= kGcgSearchLines; Lines_.Advance()) {
            AddHeaderLine();
            if (IsGcgDivider(Lines_.Line()))
                return true;
            if (Lines_.LineNumber() <= kGcgVetoLines && Lines_.Line().starts_with(';'))
                break;
        }
        return false;
    }

    /// The header of every layout but GCG begins with the lines up to the first one that is not blank.
    void RestartHeader() {
        Entry_ = {};
        for (Lines_.Rewind(); !Lines_.AtEnd(); Lines_.Advance()) {
            AddHeaderLine();
            if (!Trimmed(Lines_.Line()).empty())
                break;
        }
    }

    /// Stops on the first line of the entry.
    void DetectFormat() {
        for (Lines_.Rewind(); Lines_.LineNumber() <= kDetectionLines; Lines_.Advance()) {
            Entry_.Format = FormatBegunBy(Lines_.Line());
            if (Entry_.Format != TSeqFormat::Unknown)
                return;
        }
        Lines_.Rewind();
    }

    /// Goes from the first line of the entry to the first line of its body. False when it has no body.
    bool ReadEntryHead() {
        switch (Entry_.Format) {
        case TSeqFormat::IntelliGenetics:
            SkipComments();
            TakeIdentifier(0);
            break;
        case TSeqFormat::GenBank:
            TakeIdentifier(12);
            return TakeHeaderThrough("ORIGIN");
        case TSeqFormat::Nbrf:
            TakeIdentifier(4);
            AddHeaderLine();
            Lines_.Advance();
            break;
        case TSeqFormat::Embl:
            TakeIdentifier(5);
            return TakeHeaderThrough("SQ   ");
        case TSeqFormat::Gcg:
            TakeIdentifier(0);
            break;
        case TSeqFormat::DnaStrider:
            Lines_.Advance();
            TakeIdentifier(1);
            SkipComments();
            break;
        case TSeqFormat::Fasta:
            TakeIdentifier(1);
            break;
        case TSeqFormat::Parenthesis:
            Lines_.Advance();
            AddHeaderLine();
            TakeIdentifier(6);
            break;
        case TSeqFormat::Unknown:
            Entry_.Identifier = (std::string(FileName_) + "  [Unknown form]").substr(0, kMaxIdentifierLength);
            break;
        }
        return true;
    }

    void ReadEntryBody() {
        for (; !Lines_.AtEnd(); Lines_.Advance()) {
            const BodyLine line = ClassifyBodyLine(Lines_.Line(), Entry_.Format);
            std::ranges::copy_if(line.Bases, std::back_inserter(Entry_.Sequence), IsSequenceChar);
            if (Entry_.Sequence.size() > kMaxSequenceLength) {
                Entry_.Sequence.resize(kMaxSequenceLength);
                Entry_.Result = TReadSeqResult::rsSeqTooLong;
                return;
            }
            if (line.IsLast)
                return;
        }
    }

    void SkipComments() {
        while (!Lines_.AtEnd() && (Lines_.Line().empty() || Lines_.Line().starts_with(';')))
            Lines_.Advance();
    }

    /// The identifier is the current line without its first `indent` bytes.
    void TakeIdentifier(std::size_t indent) {
        Entry_.Identifier = WithoutFirst(Lines_.Line(), indent).substr(0, kMaxIdentifierLength);
        Lines_.Advance();
    }

    /// False when the entry ends before a line begins with the mark: the next entry's bases are not this one's.
    bool TakeHeaderThrough(std::string_view mark) {
        bool found = false;
        for (; !found && !Lines_.AtEnd() && !Lines_.Line().starts_with("//"); Lines_.Advance()) {
            AddHeaderLine();
            found = Lines_.Line().starts_with(mark);
        }
        return found;
    }

    void AddHeaderLine() {
        const std::size_t room = kMaxHeaderLength - Entry_.Header.size();
        Entry_.Header += Lines_.Line().substr(0, room);
        if (Lines_.Line().size() > room)
            Entry_.Result = TReadSeqResult::rsInfoTooLong;
    }

    LineReader Lines_;
    std::string_view FileName_;
    SequenceEntry Entry_;
};

/// Whether the stream holds no NUL byte in its first kTextTestBytes. It is then where it was.
bool BeginsAsText(std::istream& file) {
    const std::istream::pos_type start = file.tellg();
    std::array<char, kTextTestBytes> head{};
    file.read(head.data(), head.size());
    const auto end = head.begin() + file.gcount();
    file.clear(file.rdstate() & std::ios::badbit);
    file.seekg(start);
    return std::find(head.begin(), end, '\0') == end;
}

} // namespace

bool IsGcgDivider(std::string_view line) {
    return Contains(line, "Check:") && Contains(line, "..");
}

SequenceEntry ReadSequenceFile(std::istream& file, std::string_view fileName) {
    if (!BeginsAsText(file))
        return {file.bad() ? TReadSeqResult::rsCannotOpen : TReadSeqResult::rsNotText};
    SequenceEntry entry = EntryReader(file, fileName).Read();
    if (file.bad())
        return {TReadSeqResult::rsCannotOpen};
    return entry;
}

SequenceEntry ReadSequenceFile(const std::filesystem::path& path) {
    std::ifstream file = OpenRegularFile(path);
    if (!file.is_open())
        return {TReadSeqResult::rsCannotOpen};
    return ReadSequenceFile(file, path.string());
}

} // namespace korvitan
