/*
 * Decides whether an enzyme is shown, from its cuts, site length, kind of end and the picks made
 * by hand. EnzymePassesFilter joins the tests and needs filter, enzyme table and cut table to
 * share one numbering. FollowRenumbering carries the picks over when that numbering changes.
 */
#include "sequence/enzyme_filter.h"

namespace korvitan {
namespace {

// MeetsLimits takes every value other than AtMost or AtLeast as Exactly, so unknown stored values
// have to be turned away here.
bool HasKnownComparisons(const TEnzymeFilter& filter) {
    return (filter.CountTest == CountComparison::AtMost || filter.CountTest == CountComparison::Exactly) &&
           (filter.SizeTest == SizeComparison::AtLeast || filter.SizeTest == SizeComparison::Exactly);
}

bool MeetsLimits(const TEnzymeFilter& filter, int cutCount, int siteLength) {
    const bool countFits =
        filter.CountTest == CountComparison::AtMost ? cutCount <= filter.CountLimit : cutCount == filter.CountLimit;
    const bool sizeFits =
        filter.SizeTest == SizeComparison::AtLeast ? siteLength >= filter.SizeLimit : siteLength == filter.SizeLimit;
    return countFits && sizeFits;
}

} // namespace

bool EndTypeMatches(EndKindChoice choice, CutEnd kind) {
    switch (choice) {
    case EndKindChoice::All:
        return true;
    case EndKindChoice::Overhang3:
        return kind == CutEnd::Overhang3;
    case EndKindChoice::Overhang5:
        return kind == CutEnd::Overhang5;
    case EndKindChoice::Blunt:
        return kind == CutEnd::Blunt;
    case EndKindChoice::NotBlunt:
        return kind != CutEnd::Blunt;
    case EndKindChoice::NotOverhang5:
        return kind != CutEnd::Overhang5;
    case EndKindChoice::NotOverhang3:
        return kind != CutEnd::Overhang3;
    }
    return false;
}

void FollowRenumbering(TEnzymeFilter& filter, std::span<const int> formerNumbers) {
    // A fresh set keeps old and new numbers apart: with former numbers 2, 0, 1 and a pick on 1,
    // only the new number 3 is picked.
    std::bitset<kMaxEnzymes + 1> picks;
    for (int enzyme = 1; enzyme <= std::ssize(formerNumbers) && enzyme <= kMaxEnzymes; ++enzyme)
        if (const int former = formerNumbers[enzyme - 1]; former > 0 && former <= kMaxEnzymes)
            picks[enzyme] = filter.Picks[former];
    filter.Picks = picks;
}

bool EnzymePassesFilter(int enzyme, const TEnzymeFilter& filter, const EnzymeTable& enzymes, const CutTable& cuts) {
    const int cutCount = cuts.CutCount(enzyme);
    if (cutCount == 0 || !HasKnownComparisons(filter))
        return false;
    const TEnzymeRec& record = enzymes[enzyme];
    // A pick replaces both limits but not the test of the end: a picked blunt cutter still fails
    // when Overhang5 is chosen.
    return (filter.Picks[enzyme] || MeetsLimits(filter, cutCount, record.SiteLength())) &&
           EndTypeMatches(filter.EndKindTest, record.EndKind());
}

} // namespace korvitan
