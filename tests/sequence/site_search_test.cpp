/*
 * Checks SearchSites against known cuts of an example vector, a slow reference scan, single-letter
 * comparisons, a turned ring, hand-made edge cases and a table that fills up. In each test a
 * SiteIndex is built from enzymes and searched for in a sequence taken as a line or a ring.
 * Positions count from 1 and name the base just behind the cut. The random texts come from
 * generators with fixed seeds, so a failure can be repeated, but an added or moved draw changes
 * the texts drawn after it.
 */
#include "sequence/enzyme_fixture.h"
#include "sequence/ranges.h"
#include "sequence/sequence_file.h"
#include "sequence/site_search.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <random>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> PositionsOf(int enzyme, const CutTable& cuts) {
    std::vector<int> positions;
    for (const TCutEntry cut : cuts.Entries)
        if (cut.Enzyme == enzyme)
            positions.push_back(cut.Position);
    return positions;
}

// A letter that is repeated in letters is drawn more often, which the callers use to weight their
// texts. The letters must not be empty unless length is 0, as the draw divides by their count.
std::string RandomText(std::mt19937& random, std::string_view letters, std::size_t length) {
    std::string text(length, ' ');
    std::ranges::generate(text, [&] { return letters[random() % letters.size()]; });
    return text;
}

// Reads on from the first base when it passes the last, even for a line, so the caller has to
// reject a site that crosses the ends. A site longer than the sequence meets the same bases again.
// The sequence must not be empty.
bool SiteStartsAt(std::string_view site, std::string_view sequence, std::size_t start) {
    for (std::size_t place = 0; place < site.size(); ++place) {
        const char base = sequence[(start + place) % sequence.size()];
        // A letter other than A, C, G and T may be any base, so only the site letter N can be sure to match it.
        const bool matches = BaseIndex(base) == kUnknownBase ? site[place] == 'N' : BaseMatches(site[place], base);
        if (!matches)
            return false;
    }
    return true;
}

/// Tries every enzyme at every base, from the first base on.
std::vector<TCutEntry> PlainScan(const EnzymeTable& enzymes, std::string_view sequence, MapShape shape) {
    const int length = static_cast<int>(sequence.size());
    std::vector<std::tuple<int, std::string, int>> sites;
    for (int number = 1; number <= enzymes.EnzymeCount(); ++number) {
        const TEnzymeRec& enzyme = enzymes[number];
        sites.emplace_back(number, enzyme.Site, enzyme.Cut5);
        // The other strand is searched by looking for the reverse complement on this one, with the
        // cut counted from its far end. MlyI, GAGTC with cuts 10 and 10, becomes GACTC with the
        // cut at 5 - 10 = -5; found at index 7, it cuts at 7 - 5 + 1 = 3. A palindrome is left out
        // here, or each of its cuts would be entered twice.
        if (const std::string other = ReverseComplement(enzyme.Site); other != enzyme.Site)
            sites.emplace_back(number, other, enzyme.SiteLength() - enzyme.Cut3);
    }
    // The table is full one entry short of its capacity, and it fills in the order of the scan.
    const std::size_t room = std::max(1, CutCapacity(length) - 1);
    std::vector<TCutEntry> cuts;
    for (int start = 0; start < length && cuts.size() < room; ++start) {
        for (const auto& [number, site, cut] : sites) {
            const int position = start + cut + 1;
            // On a line the whole site must fit and the cut must have a base on both sides. GATC
            // with its cut at 0 gives position 1 at index 0, which is dropped, but 6 at index 5,
            // which stays if the line reaches that far.
            const bool inside = start + std::ssize(site) <= length && position >= 2 && position <= length;
            // The room is checked here as well as in the outer loop, because the table can fill up
            // between two enzymes that share a start.
            if (SiteStartsAt(site, sequence, start) && (shape == MapShape::Circular || inside) && cuts.size() < room)
                cuts.push_back({WrapPosition(position, length), static_cast<int16_t>(number)});
        }
    }
    // Must be stable: entries with equal positions stay in the order of the scan, by start and
    // then by enzyme, and the test compares the tables entry by entry.
    std::ranges::stable_sort(cuts, {}, &TCutEntry::Position);
    return cuts;
}

/// Stretches of bases between runs of N, as a record with gaps in its sequence has them.
std::string GappedText(std::mt19937& random, std::size_t length) {
    std::string text;
    // Each round adds at least one N, so the loop ends even when no bases are drawn. The text may
    // overshoot and is then cut to length.
    while (text.size() < length)
        text += RandomText(random, "ACGT", random() % 40) + std::string(1 + random() % 30, 'N');
    text.resize(length);
    return text;
}

TEST(SiteSearch, FindsTheKnownCutsOfTheExampleVector) {
    const EnzymeTable& enzymes = DefaultLibrary().Enzymes;
    const std::string sequence = ReadSequenceFile(ProjectFile("examples/pBAD30.seq")).Sequence;
    const CutTable cuts = SearchSites(SiteIndex(enzymes), sequence, MapShape::Circular);
    const std::pair<std::string_view, std::vector<int>> known[] = {
        {"AatII", {}},
        {"AccI", {14, 2327}},
        {"BglI", {3537}},
        {"BsaI", {2522, 3589}},
        {"BslI", {370, 1539, 1614, 1847, 1907, 1934, 2682, 3781, 4107, 4108, 4502, 4675}},
        {"Bsp1286I", {855, 869, 1244, 2303, 2987, 3072, 3929, 4758}},
        {"EcoRI", {2293}},
        {"MlyI", {137, 569, 1447, 2333, 3665, 4057, 4064}},
        {"SfaNI", {205, 303, 922, 934, 981, 1238, 2018, 2557, 2725, 2954, 3203, 3394, 4893}},
    };
    for (const auto& [name, positions] : known) {
        const int enzyme = enzymes.Find(name).value();
        EXPECT_EQ(PositionsOf(enzyme, cuts), positions) << name;
        EXPECT_EQ(cuts.CutCount(enzyme), std::ssize(positions)) << name;
    }
    // The total also covers the enzymes that are not listed above.
    EXPECT_EQ(cuts.Entries.size(), 1339U);
    EXPECT_EQ(cuts.StoppedAt, std::nullopt);
}

TEST(SiteSearch, AgreesWithAPlainScan) {
    std::mt19937 random(1);
    // A copy, because the odd enzymes are added to it. The index is built only after that, so that
    // it and the plain scan work from the same enzymes.
    EnzymeTable enzymes = DefaultLibrary().Enzymes;
    for (int length = 3; length <= kMaxSiteLength; ++length) {
        const std::string site = RandomText(random, "ACGT", 2) + RandomText(random, "RYMKSWBDHVNNNNNNNNNN", length - 2);
        // Cuts from -30 to 29 can fall within the site, far in front of it or far behind it. The
        // cast comes before the subtraction, which would otherwise wrap round in unsigned
        // arithmetic.
        enzymes.Add({"Odd", site, static_cast<int>(random() % 60) - 30, static_cast<int>(random() % 60) - 30});
    }
    const SiteIndex index(enzymes);
    const std::function<std::string(std::size_t)> kinds[] = {
        [&](std::size_t length) { return RandomText(random, "ACGT", length); },
        [&](std::size_t length) { return RandomText(random, "ACGTacgtACGTacgtACGTacgtACGTacgtNnRyMBPq-U", length); },
        [&](std::size_t length) { return RandomText(random, "ACGTNRYMKSWBDHVnrymkswbdhvPQ", length); },
        [&](std::size_t length) { return GappedText(random, length); },
    };
    for (const auto& kind : kinds) {
        for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
            // Lengths 1 and 2 are shorter than any of the odd sites, which on a ring are then read
            // round more than once and on a line never fit.
            for (const std::size_t length : {1, 2, 5, 7, 12, 19, 21, 22, 23, 50, 51, 52, 53, 2000}) {
                const std::string sequence = kind(length);
                ASSERT_EQ(SearchSites(index, sequence, shape).Entries, PlainScan(enzymes, sequence, shape)) << sequence;
            }
        }
    }
}

TEST(SiteSearch, ComparesEveryPlaceOfASiteAlike) {
    for (const char siteLetter : kLegalBases.substr(0, kLegalBases.size() / 2)) {
        for (const std::size_t place : {0, 3, 6, 9}) {
            std::string site(10, 'C');
            site[place] = siteLetter;
            // The cut at 1 gives position 2, inside the line, so no match is lost at the ends. The
            // reverse complement has G at nine places, where the sequence has C at nine or more of
            // its ten, so it cannot match. The count is therefore 0 or 1 and can be compared with
            // a bool.
            const SiteIndex index(LoadEnzymeLibrary("Any," + site + ",1,1").Enzymes);
            for (int code = 0; code < 256; ++code) {
                // Takes in the null character and, where char is signed, negative values.
                const char letter = static_cast<char>(code);
                std::string sequence(10, 'C');
                sequence[place] = letter;
                const bool matches =
                    BaseIndex(letter) == kUnknownBase ? siteLetter == 'N' : BaseMatches(siteLetter, letter);
                EXPECT_EQ(SearchSites(index, sequence, MapShape::Linear).CutCount(1), matches)
                    << siteLetter << " at " << place << " against " << code;
            }
        }
    }
}

TEST(SiteSearch, RotatingARingRotatesItsCuts) {
    constexpr int kLength = 300;
    std::mt19937 random(2);
    const SiteIndex index(DefaultLibrary().Enzymes);
    std::string sequence = RandomText(random, "ACGT", kLength);
    std::vector<TCutEntry> expected = SearchSites(index, sequence, MapShape::Circular).Entries;
    for (int step = 1; step < kLength; ++step) {
        std::rotate(sequence.begin(), sequence.begin() + 1, sequence.end());
        // The first base has moved to the end, so each position drops by one and position 1
        // becomes 300.
        for (TCutEntry& cut : expected)
            cut.Position = cut.Position == 1 ? kLength : cut.Position - 1;
        const std::vector<TCutEntry> cuts = SearchSites(index, sequence, MapShape::Circular).Entries;
        // Only the set of cuts is compared, since moving the origin can change the order of cuts
        // that share a position.
        ASSERT_TRUE(std::ranges::is_permutation(cuts, expected)) << "rotated by " << step;
    }
}

TEST(SiteSearch, HandlesStrandsEndsAndUnknownBases) {
    using enum MapShape;
    // Cuts that leave a ring are wrapped: Far, found at index 0 with its cut at -21, gives 0 - 21
    // + 1 = -20, which is position 10 on a ring of 10. XcmI, found at index 16 of 17, gives 16 + 8
    // + 1 = 25, which is position 8.
    const struct {
        const char* What;
        const char* Enzyme;
        const char* Sequence;
        MapShape Shape;
        std::vector<int> Positions;
    } cases[] = {
        {"only the middle base breaks the palindrome", "MlyI,GAGTC,10,10", "AAAAAAAGACTCAA", Linear, {3}},
        {"mixed case is still a palindrome", "EcoRI,GAAttc,1,5", "AGAATTCA", Linear, {3}},
        {"N is no A", "DraI,TTTAAA,3,3", "CTTTNNNC", Linear, {}},
        {"a gap is no base behind the key", "BsaBI,GATNNNNATC,5,5", "AAGATNNNNNNNNNNAA", Linear, {}},
        {"a gap is no G", "BslI,CCNNNNNNNGG,7,4", "AACCAAAAAAANNNNNNAA", Linear, {}},
        {"a gap is no C", "MwoI,GCNNNNNNNGC,7,4", "AAGCAAAAANNNNNNN", Circular, {}},
        {"an R is no A behind the key", "Long,AAAAAAAA,1,1", "AAAAAAARA", Linear, {}},
        {"a gap matches an N of the site", "XmnI,GAANNNNTTC,5,5", "GAANNNNTTC", Linear, {6}},
        {"a site across the origin", "XcmI,CCANNNNNNNNNTGG,8,7", "CAAAAAAAAAATGGAAC", Circular, {8}},
        {"no site across the ends of a line", "EcoRI,GAATTC,1,5", "TTCAAAGAA", Linear, {}},
        {"a cut in front of a line", "MboI,GATC,0,4", "GATCAGATC", Linear, {6}},
        {"a cut behind a line", "NlaIII,CATG,4,0", "CATGCATG", Linear, {5}},
        {"a cut in front of the last base", "AciI,CCGC,3,1", "AACCGC", Linear, {6}},
        {"a cut many turns away", "Far,GGATG,-21,0", "GGATGAAAAA", Circular, {10}},
        {"one base", "Any,A,0,0", "A", Circular, {1}},
        {"no base", "Any,N,0,0", "", Circular, {}},
    };
    for (const auto& test : cases) {
        const SiteIndex index(LoadEnzymeLibrary(test.Enzyme).Enzymes);
        // Enzymes are numbered from 1, and each case loads just one.
        EXPECT_EQ(PositionsOf(1, SearchSites(index, test.Sequence, test.Shape)), test.Positions) << test.What;
    }
    EXPECT_THAT(SearchSites(SiteIndex(), "GAATTC", Circular).Entries, IsEmpty());
}

TEST(SiteSearch, StopsWithinAPositionWhenTheTableIsFull) {
    const SiteIndex index(LoadEnzymeLibrary("One,AAAA,1,3\nTwo,AAAA,1,3").Enzymes);
    const CutTable cuts = SearchSites(index, "AAAA", MapShape::Circular);
    // Both enzymes match at every base of the ring. Index 0 gives position 2 twice, and index 1
    // gives position 3 for the first enzyme, which fills the table before the second has its turn
    // there.
    EXPECT_THAT(cuts.Entries, ElementsAre(TCutEntry{2, 1}, TCutEntry{2, 2}, TCutEntry{3, 1}));
    EXPECT_EQ(cuts.CutCount(2), 1);
    EXPECT_EQ(cuts.StoppedAt, 1);

    // The two enzymes have far more sites than fit: 2 * 19,997 = 39,994 on the line of 20,000. So
    // the size found is the capacity less the one entry that stays free, on both sides of the step
    // after 20,000.
    for (const auto& [length, capacity] : {std::pair{20'000, 10'000U}, {20'001, 20'000U}, {63'999, 40'000U}})
        EXPECT_EQ(SearchSites(index, std::string(length, 'a'), MapShape::Linear).Entries.size(), capacity - 1);
}

} // namespace
} // namespace korvitan
