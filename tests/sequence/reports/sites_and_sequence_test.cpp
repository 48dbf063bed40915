#include "sequence/enzyme_library.h"
#include "sequence/reports/region_row.h"
#include "sequence/reports/sites_and_sequence.h"
#include "sequence/text.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace korvitan {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

std::string SiteRow(std::string_view text) {
    return PadRight(text, 75) + '\n';
}

/// A circular map of 130 bases, and options with everything switched off.
struct SitesAndSequence : testing::Test {
    std::string Report() const { return SitesAndSequenceReport(Map, Options); }

    std::string Sequence = "ATGAAACCCGG" + std::string(119, 't');
    CutTable Cuts;
    EnzymeTable Enzymes = LoadEnzymeLibrary("EcoRI,GAATTC,1,5\nBamHI,GGATCC,1,5").Enzymes;
    ReportSubject Map{"pX", Sequence, MapShape::Circular, Cuts, Enzymes};
    SitesAndSequenceOptions Options{
        .ComplementRow = false, .TranslationRows = false, .RegionRows = false, .AppendSummary = false};
};

TEST_F(SitesAndSequence, BlocksFollowTheRangeAndStayInsideTheSequence) {
    Options.RangeStart = 9;
    Options.RangeEnd = 71;
    EXPECT_EQ(Report(), "pX sites and sequence (10->71)\n\n\nGG" + std::string(58, 't') + "  69\n\ntt  71\n\n");

    Options.RangeStart = -5;
    Options.RangeEnd = 999;
    EXPECT_THAT(Report(), StartsWith("pX sites and sequence (1->130)\n\n\nATG"));
    EXPECT_THAT(Report(), EndsWith("  120\n\ntttttttttt  130\n\n"));

    Options.RangeStart = 200;
    Options.AppendSummary = true;
    EXPECT_THAT(Report(), StartsWith("pX sites and sequence (201->130)\n\n\nUnique enzymes in pX:"));
}

TEST_F(SitesAndSequence, EachResidueStandsUnderItsOwnCodon) {
    Map.Regions = {{"", 4, 1, true}};
    Options = {.AppendSummary = false, .Frames = {true, true, true, true, true, true}, .RangeEnd = 8};
    EXPECT_THAT(Report(), EndsWith("\nATGAAACC  8\n"
                                   "TACTTTGG\n"
                                   "M  K \n"
                                   " .  N \n"
                                   "  E  T \n"
                                   "  H  F \n"
                                   "    F  G \n"
                                   "   S  V \n" +
                                   PadRight("|--|", 74) + "\n\n"));
    Options.OneLetterCode = false;
    EXPECT_THAT(Report(), HasSubstr("\nMetLys\n"
                                    "  . Asn\n"
                                    "  GluThr\n"
                                    "HisPhe\n"
                                    "  PheGly\n"
                                    " SerVal\n"));
}

TEST_F(SitesAndSequence, ARowHasTwentyCodonsEvenWhereTheLastEndsInTheNextBlock) {
    Options.TranslationRows = true;
    Options.Frames = {false, false, true};
    EXPECT_THAT(Report(), HasSubstr("  60\n  E  T  R  F  F  F  F  F  F  F  F  F  F  F  F  F  F  F  F  F \n\n"));
}

TEST_F(SitesAndSequence, NamesAreStackedOverTheirCuts) {
    Cuts.Entries = {{10, 1}, {12, 2}, {15, 1}, {16, 2}, {61, 1}};
    Map.Sites = {{"EcoRI", 10, true}, {"αsite", 60, false}};
    EXPECT_THAT(Report(), HasSubstr("\n\n" + SiteRow("              EcoRI") + SiteRow("           BamHI") +
                                    SiteRow("         EcoRI BamHI                                       αsite") +
                                    SiteRow("         | |  ||   .         .         .         .         |") + "ATG"));
    EXPECT_THAT(Report(), HasSubstr("  60\n\n" + SiteRow("EcoRI") + "|        ."));

    Options.DrawnSitesOnly = true;
    EXPECT_THAT(Report(),
                HasSubstr(")\n\n\n" + SiteRow("         EcoRI" + std::string(45, ' ') + "αsite") + "         |  "));
    EXPECT_THAT(Report(), HasSubstr("  60\n\nttt"));
}

TEST_F(SitesAndSequence, TheTwentyFirstNameOverwritesTheTopRow) {
    Map.Sites.assign(20, {"a name of twenty five ...", 60});
    Map.Sites.push_back({"last", 60});
    Options.RangeEnd = 60;
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr(")\n\n\n" + std::string(59, ' ') + "last e of twenty\n"));
    EXPECT_EQ(std::ranges::count(report, '\n'), 3 + 21 + 2);
}

TEST_F(SitesAndSequence, ARegionIsDrawnOverTheBasesItCovers) {
    const auto fill = [](int count, char character = '~') { return std::string(count, character); };
    const auto inner = [](const std::string& row) { return PadRight(row, 74); };
    const struct {
        const char* What;
        ReportRegion Region;
        std::array<std::string, 3> Rows;
    } cases[] = {
        {"inside a block", {"amp", 3, 6}, {inner("  |~~|"), "", ""}},
        {"over three blocks",
         {"lacZα", 123, 58, true},
         {fill(57, ' ') + "|--", fill(27, '-') + "lacZα" + fill(28, '-'), "--|"}},
        {"up to the end of a block", {"amp", 59, 60}, {inner(fill(58, ' ') + "||"), "", ""}},
        {"from the end of a block", {"amp", 60, 62}, {fill(59, ' ') + "|", inner("~|"), ""}},
        {"forward across the origin", {"amp", 125, 3}, {"~~|", "", "    |~~~~~"}},
        {"reverse across the origin",
         {"amp", 3, 7, true},
         {"--|   |" + fill(53, '-'), fill(28, '-') + "amp" + fill(29, '-'), fill(10, '-')}},
    };
    for (const auto& test : cases)
        for (int block = 0; block < 3; ++block)
            EXPECT_EQ(RegionRow(Map, test.Region, 60 * block), test.Rows[block]) << test.What << ", block " << block;
}

} // namespace
} // namespace korvitan
