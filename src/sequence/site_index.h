#pragma once

#include "sequence/bases.h"
#include "sequence/enzyme_table.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace korvitan {

/// A key is six letters read as a number, whose digits are their BaseIndex: a letter other than A, C, G and T is a
/// digit of its own.
inline constexpr int kKeyLength = 6;
inline constexpr int kKeyRadix = kUnknownBase + 1;
inline constexpr int kKeyCount = kKeyRadix * kKeyRadix * kKeyRadix * kKeyRadix * kKeyRadix * kKeyRadix;

/// What a sequence letter asks of a site letter, a bit for each demand. BaseMatches holds exactly when the site letter
/// meets them all, which lets many places be compared at once.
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

/// The recognition sites of an enzyme table on both strands, hashed by their first six letters. It keeps no reference
/// to the table, and has to be built anew when the table changes.
class SiteIndex {
public:
    /// An index in which nothing is found.
    SiteIndex() : SiteIndex(EnzymeTable()) {}
    explicit SiteIndex(const EnzymeTable& enzymes);

    /// Enzymes in table order, and of one enzyme the top strand first.
    std::span<const TSiteIndexNode> Nodes() const { return Nodes_; }

    /// The places in Nodes(), ascending, of the sites that can begin with the key.
    std::span<const uint16_t> Bucket(int key) const {
        return {Buckets_.data() + BucketStarts_[key], Buckets_.data() + BucketStarts_[key + 1]};
    }

private:
    std::vector<TSiteIndexNode> Nodes_;
    std::vector<uint16_t> Buckets_;      ///< All buckets, one behind the other.
    std::vector<uint32_t> BucketStarts_; ///< Where each begins, and where the last one ends.
};

} // namespace korvitan
