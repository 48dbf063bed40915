#include "mapmodel/region_rows.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/regions.h"

#include <algorithm>
#include <map>

namespace korvitan {
namespace {

constexpr int kFirstRowDrop = 40; ///< Below the top of the line.
constexpr int kGap = 2;
constexpr int kGapBelowTitles = 6;

/// Rows that would begin deeper than this begin at the top again: coordinates are stored in 16 bits.
constexpr int kDeepestRow = 15'000;

/// Regions that move as one.
struct Block {
    TRect Box;      ///< Holds the regions and their labels.
    int Length = 0; ///< Of their bars together.
    Refs<TGeneSeg> Regions;
};

Block BlockOf(TGeneSeg& region) {
    return {UnionRect(region.Bounds, region.NameLabel ? region.NameLabel->Bounds : TRect{}),
            region.Bounds.Width(),
            {region}};
}

/// Blocks side by side.
struct Row {
    int Height = 0;
    std::map<int, const Block*> ByRightEdge;

    bool HasRoomFor(const TRect& box) const {
        const auto next = ByRightEdge.upper_bound(box.Left);
        return next == ByRightEdge.end() || next->second->Box.Left >= box.Right;
    }
};

/// Puts each block, the longest first, into the first row that has room for it, and returns them all as one.
Block StackInRows(std::vector<Block> blocks, int top) {
    std::ranges::stable_sort(blocks, std::greater(), [](const Block& block) { return block.Length; });
    std::vector<Row> rows;
    for (const Block& block : blocks) {
        auto row = std::ranges::find_if(rows, [&](const Row& candidate) { return candidate.HasRoomFor(block.Box); });
        if (row == rows.end())
            row = rows.emplace(row);
        row->Height = std::max(row->Height, block.Box.Height());
        row->ByRightEdge[block.Box.Right] = &block;
    }

    Block all;
    int depth = 0;
    for (const Row& row : rows) {
        for (const auto& [right, block] : row.ByRightEdge) {
            const int down = top + depth - block->Box.Top;
            for (TGeneSeg& region : block->Regions)
                region.MoveToRow(down);
            all.Box = UnionRect(all.Box, block->Box.Moved({0, down}));
            all.Length += block->Length;
            all.Regions.insert(all.Regions.end(), block->Regions.begin(), block->Regions.end());
        }
        depth = (depth + row.Height + kGap) % kDeepestRow;
    }
    return all;
}

int FirstRowTop(const TMapBone& map) {
    int top = map.LineRect.Top + kFirstRowDrop;
    for (TMapLabel* title : {map.NameLabel.data(), map.SizeLabel.data()}) {
        if (!title)
            continue;
        title->Layout();
        top = std::max(top, title->Bounds.Bottom + kGapBelowTitles);
    }
    return top;
}

} // namespace

void ArrangeRegionsLinear(TMapBone& map) {
    // Regions of one offset, such as the segments of a joined feature, stay together.
    std::map<int, std::vector<Block>> lanes;
    for (TGeneSeg& region : map.Regions()) {
        PlaceRegion(region);
        lanes[region.Offset].push_back(BlockOf(region));
    }
    const int top = FirstRowTop(map);
    std::vector<Block> stacked;
    stacked.reserve(lanes.size());
    for (auto& [offset, lane] : lanes)
        stacked.push_back(StackInRows(std::move(lane), top));
    StackInRows(std::move(stacked), top);
    map.Surface()->Modified = true;
}

} // namespace korvitan
