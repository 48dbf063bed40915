#include "sequence/enzyme_filter.h"
#include "sequence/enzyme_library.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

/// The names of the enzymes that pass, run together.
std::string Passing(const TEnzymeFilter& filter) {
    const EnzymeTable enzymes = LoadEnzymeLibrary("E,GAATTC,1,5\nP,CTGCAG,5,1\nA,AGCT,2,2\nN,GCGGCCGC,2,6").Enzymes;
    const CutTable cuts{.CutCounts = {0, 1, 2, 1, 0}};
    std::string names;
    for (int enzyme = 1; enzyme <= enzymes.EnzymeCount(); ++enzyme)
        if (EnzymePassesFilter(enzyme, filter, enzymes, cuts))
            names += enzymes[enzyme].Name;
    return names;
}

TEST(EnzymeFilter, LimitsTheCutCountAndTheSiteLength) {
    EXPECT_EQ(Passing({.CountLimit = 1}), "EA");
    EXPECT_EQ(Passing({.CountLimit = 2, .SizeLimit = 6}), "EP");
    EXPECT_EQ(Passing({.CountLimit = 2, .SizeTest = SizeComparison::Exactly}), "A");
    EXPECT_EQ(Passing({.CountLimit = 2, .CountTest = CountComparison::Exactly}), "P");
}

TEST(EnzymeFilter, ChoosesByTheKindOfEnd) {
    const std::string_view byStoredNumber[] = {"EPA", "P", "E", "A", "EP", "PA", "EA", ""};
    for (uint8_t number = 0; const std::string_view passing : byStoredNumber)
        EXPECT_EQ(Passing({.CountLimit = 9, .EndKindTest = EndKindChoice{number++}}), passing);
}

TEST(EnzymeFilter, APickBypassesTheLimitsButNothingElse) {
    constexpr unsigned kLastThree = 0b11100;
    EXPECT_EQ(Passing({.SizeLimit = 20, .Picks = kLastThree}), "PA");
    EXPECT_EQ(Passing({.EndKindTest = EndKindChoice::Blunt, .Picks = kLastThree}), "A");
    EXPECT_EQ(Passing({.SizeTest = SizeComparison{3}, .Picks = kLastThree}), "");
}

} // namespace
} // namespace korvitan
