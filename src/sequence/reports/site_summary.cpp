/*
 * Turns one map's cuts and enzyme table into four text lists, to be had singly or joined. Enzymes
 * are numbered from 1, and that number links a cut to its table entry and its cut count. Each list
 * opens with a heading and ends in a blank line, so nothing has to be put between them.
 */
#include "sequence/reports/site_summary.h"

#include "sequence/text.h"

namespace korvitan {
namespace {

constexpr int kNameWidth = 12;
constexpr int kCountWidth = 6;
constexpr int kPositionWidth = 9;
constexpr std::size_t kNamesPerLine = 5;

/// A line of positions takes no further one once it is this long.
constexpr int kFullLineLength = 50;

std::string Heading(std::string_view before, const ReportSubject& map, std::string_view after = ":") {
    return std::string(before).append(map.Name).append(after).append("\n\n");
}

// Name and count fill 18 columns and a position 9, so a line is 45 long after three positions,
// takes a fourth to reach 54, and is then full.
std::string PositionLines(std::string_view name, const std::vector<int>& positions) {
    std::string text;
    std::string line = PadRight(name, kNameWidth) + PadRight('(' + std::to_string(positions.size()) + ')', kCountWidth);
    for (const int position : positions) {
        // Testing before a position is added keeps a full last line from being followed by an
        // empty one.
        if (CharacterCount(line) >= kFullLineLength) {
            text += line + '\n';
            line.assign(kNameWidth + kCountWidth, ' ');
        }
        line += PadRight(std::to_string(position), kPositionWidth);
    }
    return text + line + '\n';
}

} // namespace

std::string ListUniqueEnzymes(const ReportSubject& map) {
    std::string text = Heading("Unique enzymes in ", map);
    int count = 0;
    for (const TCutEntry cut : map.Cuts.Entries) {
        if (map.Cuts.CutCount(cut.Enzyme) != 1)
            continue;
        text += FormatEnzymeSite(map.Enzymes[cut.Enzyme], {.NameWidth = kNameWidth, .SiteWidth = 16});
        text += std::to_string(cut.Position) + '\n';
        ++count;
    }
    return text + "Number of enzymes = " + std::to_string(count) + "\n\n";
}

std::string ListNonCutters(const ReportSubject& map) {
    std::string text = Heading("The following enzymes do not cut in ", map);
    std::size_t count = 0;
    for (int enzyme = 1; enzyme <= map.Enzymes.EnzymeCount(); ++enzyme) {
        if (map.Cuts.CutCount(enzyme) != 0)
            continue;
        text += PadRight(map.Enzymes[enzyme].Name, kNameWidth);
        if (++count % kNamesPerLine == 0)
            text += '\n';
    }
    // A full last line has its line end already and needs one more for the blank line; seven names
    // leave a line of two, which needs both.
    return text + (count % kNamesPerLine == 0 ? "\n" : "\n\n");
}

std::string ListSitesByName(const ReportSubject& map) {
    // Indexed by enzyme number, so slot 0 stays empty. Filling it in one pass keeps each enzyme's
    // positions in the order of the cuts.
    std::vector<std::vector<int>> positions(kMaxEnzymes + 1);
    for (const TCutEntry cut : map.Cuts.Entries)
        positions[cut.Enzyme].push_back(cut.Position);

    std::string text = Heading("", map, ": sites sorted by name:");
    for (int enzyme = 1; enzyme <= map.Enzymes.EnzymeCount(); ++enzyme)
        if (!positions[enzyme].empty())
            text += PositionLines(map.Enzymes[enzyme].Name, positions[enzyme]);
    return text + '\n';
}

std::string ListSiteUsage(const ReportSubject& map) {
    std::string text = Heading("Site usage in ", map);
    for (int enzyme = 1; enzyme <= map.Enzymes.EnzymeCount(); ++enzyme) {
        const int count = map.Cuts.CutCount(enzyme);
        const bool inLeftColumn = enzyme % 2 == 1;
        text += FormatEnzymeSite(map.Enzymes[enzyme], {.NameWidth = 11, .SiteWidth = 17});
        text += PadRight(count == 0 ? "-" : std::to_string(count), inLeftColumn ? kCountWidth : 0);
        // Even numbers end a line; with five enzymes the fifth has no right neighbour and must end
        // its own.
        if (!inLeftColumn || enzyme == map.Enzymes.EnzymeCount())
            text += '\n';
    }
    return text + '\n';
}

std::string SiteSummaryReport(const ReportSubject& map) {
    return ListUniqueEnzymes(map) + ListNonCutters(map) + ListSitesByName(map) + ListSiteUsage(map);
}

} // namespace korvitan
