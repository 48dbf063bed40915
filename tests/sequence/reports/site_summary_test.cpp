#include "sequence/enzyme_library.h"
#include "sequence/reports/site_summary.h"

#include <gmock/gmock.h>

namespace korvitan {
namespace {

using testing::EndsWith;

TEST(SiteSummary, IsExactToTheColumn) {
    const EnzymeTable enzymes = LoadEnzymeLibrary("EcoRI,GAATTC,1,5\nTaqαI,TCGA,1,3\nNotI,GCGGCCGC,2,6\n"
                                                  "ANameOf17Letters!,GATC,0,4\nHgaI,GACGC,10,15")
                                    .Enzymes;
    CutTable cuts{{{7, 5}, {396, 1}, {400, 4}, {401, 4}, {402, 4}, {403, 4}}, {0, 1, 9, 0, 4, 1}};
    for (int position = 1001; position <= 1009; ++position)
        cuts.Entries.push_back({position, 2});

    EXPECT_EQ(SiteSummaryReport({"pX", "", MapShape::Circular, cuts, enzymes}),
              "Unique enzymes in pX:\n"
              "\n"
              "HgaI        GACGC 10/15     7\n"
              "EcoRI       G`AATT,C        396\n"
              "Number of enzymes = 2\n"
              "\n"
              "The following enzymes do not cut in pX:\n"
              "\n"
              "NotI        \n"
              "\n"
              "pX: sites sorted by name:\n"
              "\n"
              "EcoRI       (1)   396      \n"
              "TaqαI       (9)   1001     1002     1003     1004     \n"
              "                  1005     1006     1007     1008     \n"
              "                  1009     \n"
              "ANameOf17Letters!(4)   400      401      402      \n"
              "                  403      \n"
              "HgaI        (1)   7        \n"
              "\n"
              "Site usage in pX:\n"
              "\n"
              "EcoRI      G`AATT,C         1     TaqαI      T`CG,A           9\n"
              "NotI       GC`GGCC,GC       -     ANameOf17Letters!`GATC,           4\n"
              "HgaI       GACGC 10/15      1     \n"
              "\n");
}

TEST(SiteSummary, NonCuttersComeFiveToALine) {
    EnzymeTable enzymes;
    const CutTable cuts;
    const ReportSubject map{"pX", "", MapShape::Linear, cuts, enzymes};
    EXPECT_THAT(ListNonCutters(map), EndsWith(":\n\n\n"));

    for (const char* name : {"A", "B", "C", "D", "E"})
        enzymes.Add({name, "GATC"});
    EXPECT_THAT(ListNonCutters(map), EndsWith(":\n\nA           B           C           D           E           \n\n"));
    enzymes.Add({"F", "GATC"});
    EXPECT_THAT(ListNonCutters(map), EndsWith("E           \nF           \n\n"));
}

} // namespace
} // namespace korvitan
