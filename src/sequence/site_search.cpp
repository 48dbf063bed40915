#include "sequence/site_search.h"

#include "sequence/char_table.h"
#include "sequence/ranges.h"

#include <algorithm>
#include <numeric>

namespace korvitan {
namespace {

constexpr int kEntriesPerBlock = 10'000;
constexpr int kBasesPerBlock = 20'000;
constexpr int kMaxBlocks = 4;

/// The start positions that are looked up at a time.
constexpr int kBatchLength = 256;

/// How many letters the scan reads from a start position on.
constexpr int kWindowLength = kKeyLength + TSiteIndexNode::kTailLength;

/// The cuts in the order in which they are found, with positions that are not yet wrapped around a ring.
CutTable ScanSequence(const SiteIndex& index, std::string_view sequence, MapShape shape) {
    static const CharTable<uint8_t> kDemands(LetterDemands);

    const int length = static_cast<int>(sequence.size());
    const std::string bases = RepeatAcrossOrigin(sequence, kWindowLength);
    std::vector<uint8_t> demands(bases.size());
    std::ranges::transform(bases, demands.begin(), [](char base) { return kDemands[base]; });

    const std::size_t limit = std::max(1, CutCapacity(length) - 1);
    CutTable cuts;
    cuts.Entries.resize(limit);
    std::size_t count = 0;
    SiteCandidates candidates;
    for (int batch = 0; batch < length; batch += kBatchLength) {
        const int startCount = std::min(kBatchLength, length - batch);
        index.FindCandidates(std::string_view(bases).substr(batch, startCount + kKeyLength), candidates);
        for (std::size_t i = 0; i < candidates.Count; ++i) {
            const TSiteIndexNode& node = index.Node(candidates.Nodes[i]);
            const int start = batch + candidates.Starts[i];
            const int position = start + node.CutOffset;
            if (shape == MapShape::Linear && (start + node.Length > length || position < 2 || position > length))
                continue;
            // Writing down every candidate and counting only the matches is faster than a branch.
            cuts.Entries[count] = {position, node.Enzyme};
            count += node.MatchLongSite(&demands[start + kKeyLength]);
            if (count == limit) {
                cuts.StoppedAt = start;
                return cuts;
            }
        }
    }
    cuts.Entries.resize(count);
    return cuts;
}

/// A stable counting sort of positions in 1..length.
std::vector<TCutEntry> SortedByPosition(const std::vector<TCutEntry>& entries, int length) {
    static_assert(kMaxBlocks * kEntriesPerBlock <= UINT16_MAX);
    std::vector<uint16_t> nextPlace(length + 1);
    for (const TCutEntry entry : entries)
        ++nextPlace[entry.Position];
    std::exclusive_scan(nextPlace.begin(), nextPlace.end(), nextPlace.begin(), 0);

    std::vector<TCutEntry> sorted(entries.size());
    for (const TCutEntry entry : entries)
        sorted[nextPlace[entry.Position]++] = entry;
    return sorted;
}

} // namespace

CutTable SearchSites(const SiteIndex& index, std::string_view sequence, MapShape shape) {
    if (sequence.empty())
        return {};
    const int length = static_cast<int>(sequence.size());
    CutTable cuts = ScanSequence(index, sequence, shape);
    for (TCutEntry& entry : cuts.Entries) {
        if (entry.Position < 1 || entry.Position > length)
            entry.Position = WrapPosition(entry.Position, length);
        ++cuts.CutCounts[entry.Enzyme];
    }
    cuts.Entries = SortedByPosition(cuts.Entries, length);
    return cuts;
}

int CutCapacity(int mapSize) {
    const int blocks = std::min((mapSize - 1) / kBasesPerBlock + 1, kMaxBlocks);
    return std::min(mapSize, blocks * kEntriesPerBlock);
}

} // namespace korvitan
