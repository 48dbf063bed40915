// Stacking the regions of a linear map below its line.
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

/// Rows that would begin deeper than this begin at the top again: coordinates are stored in 16 bits.
constexpr int kDeepestRow = 15'000;

/// Regions that move as one.
struct Block {
    TRect Box; ///< Holds the regions and their labels.
    Refs<TGeneSeg> Regions;
};

Block BlockOf(TGeneSeg& region) {
    return {UnionRect(region.Bounds, region.NameLabel ? region.NameLabel->Bounds : TRect{}), {region}};
}

/// Puts each block, from left to right, into the first row that has room for it, and returns them all as one.
Block StackInRows(std::vector<Block> blocks, int top) {
    struct Row {
        int Right = 0;
        int Height = 0;
        Refs<const Block> Blocks;
    };
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& a, const Block& b) { return a.Box.Left < b.Box.Left; });
    std::vector<Row> rows;
    for (const Block& block : blocks) {
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.Right <= block.Box.Left; });
        if (row == rows.end())
            row = rows.emplace(row);
        row->Right = block.Box.Right;
        row->Height = std::max(row->Height, block.Box.Height());
        row->Blocks.emplace_back(block);
    }

    Block all;
    int depth = 0;
    for (const Row& row : rows) {
        for (const Block& block : row.Blocks) {
            const int down = top + depth - block.Box.Top;
            for (TGeneSeg& region : block.Regions)
                region.MoveToRow(down);
            all.Box = UnionRect(all.Box, block.Box.Moved({0, down}));
            all.Regions.insert(all.Regions.end(), block.Regions.begin(), block.Regions.end());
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
        top = std::max(top, title->Bounds.Bottom + kGap);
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
