#include "sequence/site_index.h"

#include "sequence/char_table.h"
#include "sequence/text.h"

#include <algorithm>
#include <utility>

namespace korvitan {
namespace {

/// A key is its letters read as a number, whose digits are their BaseIndex: a letter other than A, C, G and T is a
/// digit of its own.
constexpr int kKeyRadix = kUnknownBase + 1;
constexpr int kKeyCount = kKeyRadix * kKeyRadix * kKeyRadix * kKeyRadix * kKeyRadix * kKeyRadix;

/// No processor can predict the size of the next bucket. So buckets are copied in pieces of a size that nearly all of
/// them fit into, and the surplus is written over.
constexpr std::size_t kPieceSize = 8;

enum Demand : uint8_t {
    kIsA = 1,
    kIsC = 2,
    kIsG = 4,
    kIsT = 8,
    kIsUncertain = 16,
};

/// The demands that a site letter fails: all but those of the bases that it stands for, and of an uncertain letter when
/// it is N.
uint8_t UnmetDemands(char siteLetter) {
    unsigned met = siteLetter == 'N' ? kIsUncertain : 0;
    for (const char base : {'A', 'C', 'G', 'T'})
        if (BaseMatches(siteLetter, base))
            met |= LetterDemands(base);
    return static_cast<uint8_t>(~met);
}

TSiteIndexNode MakeNode(int enzyme, std::string_view site, int basesBeforeCut) {
    TSiteIndexNode node{{}, basesBeforeCut + 1, static_cast<int16_t>(enzyme), static_cast<int16_t>(site.size())};
    const std::string_view tail = WithoutFirst(site, kKeyLength);
    for (std::size_t place = 0; place < tail.size(); ++place)
        node.Unmet.at(place) = UnmetDemands(tail[place]);
    return node;
}

/// Every key with which the site can begin. A site shorter than a key can be followed by anything.
std::vector<int> ExpandSiteKey(std::string site) {
    site.resize(kKeyLength, 'N');
    std::vector<int> keys{0};
    for (const char letter : site) {
        std::vector<int> longerKeys;
        for (const int key : keys) {
            for (const char base : {'A', 'C', 'G', 'T'})
                if (BaseMatches(letter, base))
                    longerKeys.push_back(key * kKeyRadix + BaseIndex(base));
            if (letter == 'N')
                longerKeys.push_back(key * kKeyRadix + kUnknownBase);
        }
        keys = std::move(longerKeys);
    }
    return keys;
}

} // namespace

uint8_t LetterDemands(char sequenceLetter) {
    constexpr Demand kBaseDemands[] = {kIsA, kIsT, kIsC, kIsG}; // In the order of BaseIndex.
    const int base = BaseIndex(sequenceLetter);
    return base == kUnknownBase ? kIsUncertain : kBaseDemands[base];
}

SiteIndex::SiteIndex(const EnzymeTable& enzymes) {
    std::vector<std::vector<uint16_t>> buckets(kKeyCount);
    const auto addSite = [&](int enzyme, const std::string& site, int basesBeforeCut) {
        for (const int key : ExpandSiteKey(site))
            buckets[key].push_back(static_cast<uint16_t>(Nodes_.size()));
        Nodes_.push_back(MakeNode(enzyme, site, basesBeforeCut));
    };
    for (int number = 1; number <= enzymes.EnzymeCount(); ++number) {
        const TEnzymeRec& enzyme = enzymes[number];
        addSite(number, enzyme.Site, enzyme.Cut5);
        if (enzyme.NotPalindromic())
            addSite(number, ReverseComplement(enzyme.Site), enzyme.SiteLength() - enzyme.Cut3);
    }

    BucketStarts_.push_back(0);
    for (const std::vector<uint16_t>& bucket : buckets) {
        Buckets_.insert(Buckets_.end(), bucket.begin(), bucket.end());
        BucketStarts_.push_back(static_cast<uint32_t>(Buckets_.size()));
        LargestBucket_ = std::max(LargestBucket_, bucket.size());
    }
    Buckets_.resize(Buckets_.size() + kPieceSize);
}

void SiteIndex::FindCandidates(std::string_view stretch, SiteCandidates& found) const {
    static const CharTable<uint8_t> kDigit(BaseIndex);
    int key = 0;
    for (const char letter : stretch.substr(0, kKeyLength))
        key = key * kKeyRadix + kDigit[letter];

    found.Starts.resize(stretch.size() * LargestBucket_ + kPieceSize);
    found.Nodes.resize(found.Starts.size());
    uint16_t* const starts = found.Starts.data();
    uint16_t* const nodes = found.Nodes.data();
    std::size_t count = 0;
    for (std::size_t start = 0; start + kKeyLength < stretch.size(); ++start) {
        const uint16_t* const bucket = &Buckets_[BucketStarts_[key]];
        const std::size_t size = BucketStarts_[key + 1] - BucketStarts_[key];
        std::size_t copied = 0;
        do {
            std::fill_n(starts + count + copied, kPieceSize, static_cast<uint16_t>(start));
            std::memcpy(nodes + count + copied, bucket + copied, kPieceSize * sizeof *bucket);
            copied += kPieceSize;
        } while (copied < size);
        count += size;
        key = key * kKeyRadix + (kDigit[stretch[start + kKeyLength]] - kDigit[stretch[start]] * kKeyCount);
    }
    found.Count = count;
}

} // namespace korvitan
