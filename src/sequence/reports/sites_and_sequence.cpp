/*
 * Prints a range of the sequence block by block: the stacked site names, the bases, then the
 * optional rows. The rows share the block's columns, so a site's column is its position minus the
 * number of bases before the block. Each block gets a new name grid. The sequence is cut at the
 * end of the range beforehand, so that neither bases nor codons run past it.
 */
#include "sequence/reports/sites_and_sequence.h"

#include "sequence/reports/region_row.h"
#include "sequence/reports/sequence_block.h"
#include "sequence/reports/site_name_grid.h"
#include "sequence/reports/site_summary.h"

#include <algorithm>
#include <cstdint>

namespace korvitan {
namespace {

/// For each of kReadingFrames, the bases of a block that stand in front of its first codon.
constexpr std::array<int, kReadingFrames.size()> kFrameOffsets{0, 1, 2, 0, 2, 1};

std::string SiteRows(const ReportSubject& map, const SequenceBlock& block, bool drawnSitesOnly) {
    SiteNameGrid grid;
    if (!drawnSitesOnly) {
        const std::vector<TCutEntry>& cuts = map.Cuts.Entries;
        // The cuts have to be sorted by position. With 60 bases before the block, a cut at 60
        // belongs to the block above and is skipped, and one at 61 lands in column 1.
        auto cut = std::ranges::upper_bound(cuts, block.Before, {}, &TCutEntry::Position);
        for (; cut != cuts.end() && block.Holds(cut->Position); ++cut)
            grid.Place(map.Enzymes[cut->Enzyme].Name, cut->Position - block.Before,
                       SiteNameGrid::RowTest::FirstCellAndCellBehind);
    }
    // These come after the cuts and with the looser test, so they may write over the start of a
    // name to their right.
    for (const ReportSite& site : map.Sites)
        if (block.Holds(site.Position) && (drawnSitesOnly || !site.FromSiteSearch))
            grid.Place(site.Name, site.Position - block.Before, SiteNameGrid::RowTest::FirstCell);
    return grid.Lines();
}

std::string ComplementRow(const SequenceBlock& block) {
    std::string row(block.Bases);
    std::ranges::transform(row, row.begin(), ComplementBase);
    return row + '\n';
}

/// `bases` run from the block's first base to the end of the range, since a codon may end in the next block. Three
/// letters stand under the three bases of their codon, one letter under the base that is read first.
std::string TranslationRow(std::string_view bases, int offset, bool reverse, bool oneLetterCode) {
    // A one-letter residue is written as blank, letter, blank. Erasing the first column at the end
    // moves it from the middle base of the codon to the first; the two extra blanks of a reverse
    // frame move it on to the third, which the other strand reads first.
    std::string row(offset + (reverse && oneLetterCode ? kCodonLength - 1 : 0), ' ');
    // 60 is a multiple of 3, so one offset fits every block. At offset 1 the last codon starts at
    // index 58 and borrows the next block's first base, behind which that block's own row starts.
    for (std::size_t index = offset; index < kBlockWidth && index + kCodonLength <= bases.size();
         index += kCodonLength) {
        const std::string_view codon = bases.substr(index, kCodonLength);
        const TCodonEntry residue = reverse ? GeneticCode(ReverseComplement(codon)) : GeneticCode(codon);
        if (oneLetterCode)
            row += {' ', residue.OneLetter, ' '};
        else
            row += residue.ThreeLetters;
    }
    return row.erase(0, oneLetterCode ? 1 : 0) + '\n';
}

std::string TranslationRows(std::string_view bases, const SitesAndSequenceOptions& options) {
    std::string rows;
    for (std::size_t i = 0; i < kReadingFrames.size(); ++i)
        if (options.Frames[i])
            rows += TranslationRow(bases, kFrameOffsets[i], kReadingFrames[i] < 0, options.OneLetterCode);
    return rows;
}

std::string RegionRows(const ReportSubject& map, const SequenceBlock& block) {
    std::string rows;
    for (const ReportRegion& region : map.Regions)
        if (const std::string row = RegionRow(map, region, block.Before); !row.empty())
            rows += row + '\n';
    return rows;
}

} // namespace

std::string SitesAndSequenceReport(const ReportSubject& map, const SitesAndSequenceOptions& options) {
    const int start = std::max(options.RangeStart, 0);
    const int end = std::min(options.RangeEnd, static_cast<int>(map.Sequence.size()));
    // A negative end would turn into a huge length and let the whole sequence through.
    const std::string_view upToEnd = map.Sequence.substr(0, std::max(end, 0));

    std::string text = std::string(map.Name) + " sites and sequence (" + std::to_string(int64_t{start} + 1) + "->" +
                       std::to_string(end) + ")\n\n";
    for (int before = start; before < end; before += kBlockWidth) {
        const SequenceBlock block = SequenceBlock::Behind(before, upToEnd);
        text += '\n' + SiteRows(map, block, options.DrawnSitesOnly) + block.NumberedLine();
        if (options.ComplementRow)
            text += ComplementRow(block);
        if (options.TranslationRows)
            text += TranslationRows(upToEnd.substr(before), options);
        if (options.RegionRows)
            text += RegionRows(map, block);
    }
    text += '\n';
    // The summary covers the whole map, whatever the range.
    if (options.AppendSummary)
        text += SiteSummaryReport(map);
    return text;
}

} // namespace korvitan
