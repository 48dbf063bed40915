#include "sequence/enzyme_fixture.h"
#include "sequence/enzyme_library.h"

#include <gmock/gmock.h>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EnzymeLibrary, TheDefaultLibraryLoadsWhole) {
    EXPECT_EQ(DefaultLibrary().Enzymes.EnzymeCount(), 229);
    EXPECT_EQ(DefaultLibrary().SkippedLines, 0);
}

TEST(EnzymeLibrary, ReadsEnzymesInFileOrderAndCountsOnlyMalformedLinesAsSkipped) {
    const EnzymeLibrary library = LoadEnzymeLibrary("\xEF\xBB\xBF;comment\r\n"
                                                    "PstI,CTGcag,5,1\r\n"
                                                    "\r\n"
                                                    " Indented,GATC,0,4\r"
                                                    "Broken,GATC\n"
                                                    "αβγδε678901234567890cut,GAGTC,+10,-2\n"
                                                    "Broken,GAUC,1,2");
    EXPECT_THAT(std::vector(library.Enzymes.begin(), library.Enzymes.end()),
                ElementsAre(TEnzymeRec{"PstI", "CTGCAG", 5, 1}, TEnzymeRec{"αβγδε678901234567890", "GAGTC", 10, -2}));
    EXPECT_EQ(library.SkippedLines, 2);
    EXPECT_EQ(library.FirstSkippedLine, 5);
    EXPECT_EQ(library.Enzymes.Find("PstI"), 1);
    EXPECT_EQ(library.Enzymes.Find("psti"), std::nullopt);
}

TEST(EnzymeLibrary, SaysWhyALineWouldMakeNoEnzyme) {
    const std::pair<std::string_view, const char*> cases[] = {
        {",GATC,0,4", "no name"},
        {" MboI,GATC,0,4", "begin with"},
        {";MboI,GATC,0,4", "begin with"},
        {"Mbo,a,GATC,0,4", "comma"},
        {"MboI,,0,4", "sequence must"},
        {"MboI,GA TC,0,4", "sequence must"},
        {"MboI,GATCGATCGATCGATCGATCG,0,4", "sequence must"},
        {"MboI,GATC,0", "whole numbers"},
        {"MboI,GATC,1x,4", "whole numbers"},
        {"MboI,GATC,+-1,4", "whole numbers"},
        {"MboI,GATC,0,32768", "whole numbers"},
        {"MboI,GATC,99999999999,4", "whole numbers"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(std::string(EnzymeLineFault(line).value_or("")), HasSubstr(reason)) << line;
        EXPECT_EQ(LoadEnzymeLibrary(line).Enzymes.EnzymeCount(), 0) << line;
    }
}

TEST(EnzymeLibrary, EnzymesBeyondTheLimitAreReportedAsSkipped) {
    const std::vector<std::string> lines(kMaxEnzymes + 2, "MboI,GATC,0,4");
    const EnzymeLibrary library = LoadEnzymeLibrary(EnzymeLibraryText("", lines));
    EXPECT_EQ(library.Enzymes.EnzymeCount(), kMaxEnzymes);
    EXPECT_EQ(library.SkippedLines, 2);
    EXPECT_EQ(library.FirstSkippedLine, 3 + kMaxEnzymes + 1);
}

TEST(EnzymeLibrary, IsWrittenBehindThreeCommentLines) {
    const std::string lines[] = {EnzymeLine({"EcoRI", "GAATTC", 1, 5}), EnzymeLine({"Far", "GACGC", -3, 15})};
    EXPECT_EQ(EnzymeLibraryText("Korvitan", lines),
              ";Restriction enzyme library for Korvitan\n"
              ";Name,sequence,5primer cut site,3primer cut site, separated by a comma.\n"
              ";2 enzymes are in this library.\n"
              "EcoRI,GAATTC,1,5\n"
              "Far,GACGC,-3,15\n");
}

} // namespace
} // namespace korvitan
