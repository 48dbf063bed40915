#pragma once

#include "sequence/bases.h"
#include "sequence/enzyme_table.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace korvitan {

/// The letters of a site by which it is hashed.
inline constexpr int kKeyLength = 6;

/// What a sequence letter asks of a site letter, a bit for each demand, so that many places can be compared at once. A,
/// C, G and T, in either case, ask for a site letter that stands for them; any other letter (an N of a gap, another
/// IUPAC letter, a mark) asks for the site letter N, because it may stand for a base that the site does not allow. So
/// every place of a site is compared as the key is.
uint8_t LetterDemands(char sequenceLetter);

/// One enzyme's site as it reads along the top strand, when it lies on that strand or on the other.
struct TSiteIndexNode {
    /// The places behind the key that MatchLongSite reads, whatever the length of the site.
    static constexpr int kTailLength = 16;
    static_assert(kKeyLength + kTailLength >= kMaxSiteLength);

    std::array<uint8_t, kTailLength> Unmet{}; ///< For each place behind the key, the demands that the site fails.
    int32_t CutOffset = 0;                    ///< A site that starts at index i cuts at position i + CutOffset.
    int16_t Enzyme = 0;
    int16_t Length = 0;

    /// Whether the site matches behind its key, given the LetterDemands of the kTailLength letters that stand there.
    bool MatchLongSite(const uint8_t* demands) const {
        std::array<uint64_t, 2> asked{};
        std::array<uint64_t, 2> unmet{};
        std::memcpy(asked.data(), demands, kTailLength);
        std::memcpy(unmet.data(), Unmet.data(), kTailLength);
        return ((asked[0] & unmet[0]) | (asked[1] & unmet[1])) == 0;
    }
};

/// The sites whose keys stand in a stretch of sequence: by start, then in table order, and of one enzyme the top strand
/// first. Only the first Count places of the two arrays mean something.
struct SiteCandidates {
    std::vector<uint16_t> Starts; ///< Counted from 0 within the stretch.
    std::vector<uint16_t> Nodes;
    std::size_t Count = 0;
};

/// The recognition sites of an enzyme table on both strands, hashed by their first six letters. It keeps no reference
/// to the table, and has to be built anew when the table changes.
class SiteIndex {
public:
    /// An index in which nothing is found.
    SiteIndex() : SiteIndex(EnzymeTable()) {}
    explicit SiteIndex(const EnzymeTable& enzymes);

    const TSiteIndexNode& Node(uint16_t number) const { return Nodes_[number]; }

    /// Looks up the key at each place of the stretch (at most 65,536) but the last kKeyLength. `found` is replaced, and
    /// its memory used again.
    void FindCandidates(std::string_view stretch, SiteCandidates& found) const;

private:
    std::vector<TSiteIndexNode> Nodes_;
    std::vector<uint16_t> Buckets_;      ///< The node numbers of every key, one bucket behind the other.
    std::vector<uint32_t> BucketStarts_; ///< Where each bucket begins, and where the last one ends.
    std::size_t LargestBucket_ = 0;
};

} // namespace korvitan
