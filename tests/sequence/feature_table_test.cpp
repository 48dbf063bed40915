#include "sequence/feature_table.h"
#include "support/project_files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvitan {
namespace {

/// The features of a sequence of 1000 bases: "name 5;" for a site, and for a region "name 5-80" followed by "r" when it
/// is reverse, ">" when it has an arrowhead and "@offset".
std::string Describe(const std::string& text, TSeqFormat format = TSeqFormat::GenBank) {
    std::istringstream file(text);
    std::ostringstream out;
    for (const SequenceFeature& feature : ReadFeatureTable(file, format, 1000)) {
        out << feature.Name << ' ' << feature.StartPos;
        if (feature.Kind == FeatureKind::Region)
            out << '-' << feature.EndPos << (feature.Reverse ? "r" : "") << (feature.Arrowhead ? ">" : "") << '@'
                << feature.Offset;
        out << ';';
    }
    return out.str();
}

TEST(FeatureTable, TurnsLocationsIntoSitesAndRegions) {
    const std::pair<const char*, const char*> cases[] = {
        {"100..400", "CDS 100-400>@0;"},
        {"<100..>400  ", "CDS 100-400>@0;"},
        {"complement(100..400)", "CDS 400-100r>@0;"},
        {"123", "CDS 123;"},
        {"join(10..20,30..40)", "CDS/1 10-20@16;2 30-40>@16;"},
        {"complement(join(10..20,30..40))", "CDS/1 20-10r>@16;2 40-30r@16;"},
        {"join(complement(30..40),10..20,complement(5..>8))", "CDS/1 40-30r@16;2 10-20@16;3 8-5r>@16;"},
        {"complement(join(X1.1:5..900,10..20,1..9,30..40))", "CDS/1 20-10r>@16;2 9-1r@16;3 40-30r@16;"},
        {"join(990..1000,1..4)", "CDS/1 990-1000@16;2 1-4>@16;"},
        {"join(10..20,order(1..50,60..70,80..90),30..40)", "CDS/1 10-20@16;2 30-40>@16;"},
        {"join(10..20,30..4", "CDS/1 10-20>@16;"},
        {"complement(900..1200)", "CDS 1000-900r>@0;"},
        {"join(900..950,1100..1200)", "CDS/1 900-950>@16;"},
    };
    for (const auto& [location, features] : cases)
        EXPECT_EQ(Describe(std::string("FEATURES\n     CDS             ") + location), features) << location;
}

TEST(FeatureTable, SkipsLocationsThatAreNotPlainNumbersOfThisSequence) {
    for (const char* location :
         {"", "5^6", "0..20", "..20", "10..", "X1.1:5..900", "complement(X1.1:5..900)", "order(1..5,8..20)",
          "complement(order(1..5,8..20))", "1..99999999999", "1001", "1001..1200", "join("})
        EXPECT_EQ(Describe(std::string("FEATURES\n     CDS             ") + location), "") << location;
}

TEST(FeatureTable, ReadsTheFirstGenBankTableAndLosesNoLine) {
    EXPECT_EQ(Describe("LOCUS       pX\r\n"
                       "FEATURES             Location/Qualifiers\r\n"
                       "     source          1..1000\r\n"
                       "     CDS             1..6\r\n"
                       "     mRNA            join(10..20,\r\n"
                       "                     30..40,50..\r\n"
                       "                     60)\r\n"
                       "                     /note=\"1..5\"\r\n"
                       "     exon            join(70..80,\r\n"
                       "     gene            90..99\r\n"
                       "BASE COUNT      250 a    250 c    250 g    250 t\r\n"
                       "ORIGIN\r\n"
                       "//\r\n"
                       "FEATURES\r\n"
                       "     gene            1..500\r\n"),
              "CDS 1-6>@0;mRNA/1 10-20@16;2 30-40@16;3 50-60>@16;exon/1 70-80>@32;gene 90-99>@32;");
    EXPECT_EQ(Describe("LOCUS       pX\nORIGIN\n//\nFEATURES\n     gene            1..500\n"), "");
}

TEST(FeatureTable, ReadsEmblTablesButNotThoseOfProteins) {
    const std::string table = "FT   mRNA            join(10..20,\n"
                              "FT                   30..40)\n"
                              "XX\n"
                              "SQ   Sequence 1000 BP;\n"
                              "FT   gene            1..500\n";
    EXPECT_EQ(Describe("ID   pX; 1000 BP.\n" + table, TSeqFormat::Embl), "mRNA/1 10-20@16;2 30-40>@16;");
    EXPECT_EQ(Describe("ID   pX; 1000 AA.\n" + table, TSeqFormat::Embl), "");
}

TEST(FeatureTable, ReadsPositionalLinesUpToTheGcgDivider) {
    EXPECT_EQ(Describe("FEATURES\n"
                       "    pept    <  100    400  a protein\n"
                       "    tRNA       300    200\n"
                       "    cut         51     50\n"
                       "    lone         7\n"
                       "  pX.seq  Length: 900  Check: 12 ..\n",
                       TSeqFormat::Gcg),
              "pept 100-400>@0;tRNA 300-200r>@0;cut 51;");
}

TEST(FeatureTable, AnEndlessTableIsCutOff) {
    std::stringstream file;
    file << "FEATURES\n";
    for (int line = 0; line < kMaxFeatures; ++line)
        file << "     CDS             join(10..20,30..40,50..60)\n";
    EXPECT_EQ(std::ssize(ReadFeatureTable(file, TSeqFormat::GenBank, 1000)), kMaxFeatures);
}

TEST(FeatureTable, AMissingFileIsNotAnEmptyTable) {
    EXPECT_EQ(ReadFeatureTable(ProjectFile("examples/pBAD30.seq"), TSeqFormat::GenBank, 4923).value().size(), 13U);
    EXPECT_FALSE(ReadFeatureTable(ProjectFile("examples/missing.seq"), TSeqFormat::GenBank, 4923));
}

} // namespace
} // namespace korvitan
