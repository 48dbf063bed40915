/*
 * Converts between the enzyme library's comma-separated lines and enzyme records. For each line
 * that is no comment, LoadEnzymeLibrary asks EnzymeLineFault first and lets ParseEnzyme build a
 * record only when no fault is found. Both split the line with SplitEnzymeLine and so judge and
 * read the same fields. A line that is not taken is counted and does not end the load.
 */
#include "sequence/enzyme_library.h"

#include "sequence/bases.h"
#include "sequence/line_reader.h"
#include "sequence/text.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <utility>

namespace korvitan {
namespace {

bool IsComment(std::string_view line) {
    return line.empty() || line.front() == ' ' || line.front() == ';';
}

std::optional<int> ParseCut(std::string_view field) {
    const std::optional<int> cut = ParseInteger(field);
    // A cut of 40000 is a number but does not fit 16 bits, so it counts as a fault like plain
    // text.
    return cut && std::in_range<int16_t>(*cut) ? cut : std::nullopt;
}

/// The enzyme of a line that has no fault.
TEnzymeRec ParseEnzyme(std::string_view line) {
    const EnzymeFields fields = SplitEnzymeLine(line);
    // Long names are cut here and not refused, so two of them can end up equal. The zeros are not
    // reached once EnzymeLineFault has passed the line.
    return {std::string(FirstCharacters(fields.Name, kMaxEnzymeNameLength)), UpCaseBases(fields.Site),
            ParseCut(fields.Cut5).value_or(0), ParseCut(fields.Cut3).value_or(0)};
}

} // namespace

EnzymeLibrary LoadEnzymeLibrary(std::string_view text) {
    EnzymeLibrary library;
    std::istringstream file{std::string(text)};
    for (LineReader lines(file); !lines.AtEnd(); lines.Advance()) {
        if (IsComment(lines.Line()))
            continue;
        // Once the table is full the lines are only counted, so that even a huge file loads at once.
        const bool added = library.Enzymes.EnzymeCount() < kMaxEnzymes && !EnzymeLineFault(lines.Line()) &&
                           library.Enzymes.Add(ParseEnzyme(lines.Line()));
        // The count goes up only for a skipped line, and it is still 0 just at the first one,
        // whose number is kept.
        if (!added && library.SkippedLines++ == 0)
            library.FirstSkippedLine = static_cast<int>(lines.LineNumber());
    }
    return library;
}

EnzymeFields SplitEnzymeLine(std::string_view line) {
    EnzymeFields fields;
    fields.Name = TakeField(line, ',');
    fields.Site = TakeField(line, ',');
    fields.Cut5 = TakeField(line, ',');
    // A surplus field stays in here: "EcoRI,GAATTC,1,5,x" leaves "5,x", and EnzymeLineFault looks
    // for that comma.
    fields.Cut3 = line;
    return fields;
}

std::string EnzymeLine(const TEnzymeRec& enzyme) {
    return enzyme.Name + ',' + enzyme.Site + ',' + std::to_string(enzyme.Cut5) + ',' + std::to_string(enzyme.Cut3);
}

std::optional<std::string_view> EnzymeLineFault(std::string_view line) {
    const EnzymeFields fields = SplitEnzymeLine(line);
    // Comes before the comment test, which an empty line would meet too, so that a missing name
    // gets its own message.
    if (fields.Name.empty())
        return "The enzyme has no name.";
    if (IsComment(line))
        return "An enzyme name cannot begin with a blank or a semicolon.";
    if (Contains(fields.Cut3, ",") || line.find_first_of("\r\n") != std::string_view::npos)
        return "The name, the sequence and the cut sites cannot hold a comma or a line break.";
    if (fields.Site.empty() || fields.Site.size() > kMaxSiteLength || !std::ranges::all_of(fields.Site, IsLegalBase))
        return "The sequence must be 1 to 20 of the letters A, C, G, T, R, Y, M, K, S, W, B, D, H, V and N.";
    if (!ParseCut(fields.Cut5) || !ParseCut(fields.Cut3))
        return "Both cut sites must be whole numbers from -32768 to 32767.";
    return std::nullopt;
}

std::string EnzymeLibraryText(std::string_view applicationTitle, std::span<const std::string> lines) {
    // The semicolons make LoadEnzymeLibrary pass over these three lines; the count is not read
    // back.
    std::string text = ";Restriction enzyme library for " + std::string(applicationTitle) + '\n';
    text += ";Name,sequence,5primer cut site,3primer cut site, separated by a comma.\n";
    text += ';' + std::to_string(lines.size()) + " enzymes are in this library.\n";
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

} // namespace korvitan
