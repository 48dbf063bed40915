#include "sequence/enzyme.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(Enzyme, CutsAreMarkedInsideTheSiteAndNumberedBesideIt) {
    const std::pair<TEnzymeRec, std::string_view> cases[] = {
        {{"", "GAATTC", 1, 5}, "G`AATT,C"}, {{"", "CTGCAG", 5, 1}, "C,TGCA`G"},     {{"", "CCCGGG", 3, 3}, "CCC|GGG"},
        {{"", "GATC", 0, 4}, "`GATC,"},     {{"", "GACGC", 10, 15}, "GACGC 10/15"}, {{"", "GAATGC", 7, 5}, "GAATG,C 7"},
        {{"", "ACTG", 2, -1}, "AC`TG/-1"},
    };
    for (const auto& [enzyme, text] : cases)
        EXPECT_EQ(FormatEnzymeSite(enzyme, {}), text);
}

TEST(Enzyme, PartsArePaddedByCharactersAndNeverCut) {
    const TEnzymeRec enzyme{"TaqαI", "TCGA", 1, 3};
    EXPECT_EQ(FormatEnzymeSite(enzyme, {.NameWidth = 7, .SiteWidth = 8}), "TaqαI  T`CG,A  ");
    EXPECT_EQ(FormatEnzymeSite(enzyme, {.ShowSite = false, .NameWidth = 3, .SiteWidth = 8}), "TaqαI");
    EXPECT_EQ(FormatEnzymeSite(enzyme, {.ShowName = false, .ShowCuts = false, .NameWidth = 7, .SiteWidth = 5}),
              "TCGA ");
}

} // namespace
} // namespace korvitan
