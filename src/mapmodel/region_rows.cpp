#include "mapmodel/region_rows.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/occupancy.h"
#include "mapmodel/regions.h"
#include "platform/font.h"

#include <algorithm>
#include <map>
#include <set>

namespace korvitan {
namespace {

constexpr int kFirstRowDrop = 40; ///< Below the top of the line.
constexpr int kGap = 2;
constexpr int kGapBelowTitles = 6;

/// Rows that would begin deeper than this begin at the top again: coordinates are stored in 16 bits.
constexpr int kDeepestRow = 15'000;

/// A region of a block, and how far its label stands below its standard place.
struct Member {
    TGeneSeg* Region = nullptr;
    int LabelDrop = 0;
};

/// Regions that go into one row together, with their labels.
struct Block {
    int Top = 0;
    int Bottom = 0;
    std::vector<std::pair<int, int>> Spans; ///< From left to right edge; apart from each other.
    int Length = 0;                         ///< Of the bars together.
    std::vector<Member> Members;

    int Height() const { return Bottom - Top; }

    /// Takes in what a member covers. The spans stay one when `whole`, so that nothing enters between them.
    void Cover(const std::vector<TRect>& boxes, bool whole) {
        for (const TRect& box : boxes) {
            Top = Spans.empty() ? box.Top : std::min(Top, box.Top);
            Bottom = Spans.empty() ? box.Bottom : std::max(Bottom, box.Bottom);
            Spans.emplace_back(box.Left, box.Right);
        }
        std::ranges::sort(Spans);
        std::vector<std::pair<int, int>> merged;
        for (const auto& span : Spans) {
            if (!merged.empty() && (whole || span.first < merged.back().second))
                merged.back().second = std::max(merged.back().second, span.second);
            else
                merged.push_back(span);
        }
        Spans = std::move(merged);
    }
};

TRect LabelOf(const Member& member) {
    const TGeneLabel* label = member.Region->NameLabel;
    return label ? label->Bounds.Moved({0, member.LabelDrop}) : TRect{};
}

/// How high the next row's bars may come at the most below a member: no nearer to its label's letters than its own
/// bars are, so that the label reads as the name of the bar above it.
int ClearBelow(const Member& member) {
    const TGeneLabel* label = member.Region->NameLabel;
    if (!label)
        return member.Region->Bounds.Bottom;
    const int lettersTop = LabelOf(member).Top + kLabelTextOffsetY;
    const int lettersBottom = lettersTop + TextHeight(SizeAsPixels(label->LabelFont));
    int barsBottom = member.Region->Bounds.Top;
    for (const TRect& bar : member.Region->PieceBounds())
        barsBottom = std::max(barsBottom, bar.Bottom);
    return lettersBottom + std::max(lettersTop - barsBottom, 0) + kGap;
}

/// The bars of the region and its label.
std::vector<TRect> Footprint(const Member& member) {
    std::vector<TRect> boxes = member.Region->PieceBounds();
    if (member.Region->NameLabel)
        boxes.push_back(LabelOf(member));
    return boxes;
}

/// A region on its own, which may share a row with any other whose spans it does not meet. A region across the origin
/// leaves free what lies between its pieces.
Block Single(TGeneSeg& region) {
    Block block{.Length = region.Bounds.Width(), .Members = {{&region}}};
    block.Cover(Footprint(block.Members.front()), false);
    block.Bottom = std::max(block.Bottom, ClearBelow(block.Members.front()));
    return block;
}

bool IsFree(const Occupancy& taken, const TRect& rect) {
    return taken.ShiftToFree(rect, Occupancy::kDown) == 0;
}

/// The label without the margin at its top, which may reach into the margin of the bar above it.
TRect LabelCore(const TRect& label) {
    return {label.Left, std::min(label.Top + kRegionLabelTuck, label.Bottom), label.Right, label.Bottom};
}

/// The regions of one lane, such as the segments of a joined feature, in one row from the first to the last. A label
/// that would cover another, or a bar, goes down below them. A region whose bar would cover another's is left over.
Block Lane(const Refs<TGeneSeg>& regions, std::vector<Block>& leftOver) {
    Block lane;
    Occupancy taken;
    for (TGeneSeg& region : regions) {
        const std::vector<TRect> bars = region.PieceBounds();
        if (std::ranges::any_of(bars, [&](const TRect& bar) { return !IsFree(taken, bar); })) {
            leftOver.push_back(Single(region));
            continue;
        }
        for (const TRect& bar : bars)
            taken.Take(bar);
        lane.Members.push_back({&region});
        lane.Length += region.Bounds.Width();
    }
    for (Member& member : lane.Members) {
        if (!member.Region->NameLabel)
            continue;
        member.LabelDrop = taken.ShiftToFree(LabelCore(LabelOf(member)), Occupancy::kDown);
        taken.Take(LabelCore(LabelOf(member)));
    }
    for (const Member& member : lane.Members)
        lane.Cover(Footprint(member), true);
    for (const Member& member : lane.Members)
        lane.Bottom = std::max(lane.Bottom, ClearBelow(member));
    return lane;
}

/// Blocks side by side.
class Row {
public:
    int Height = 0;

    bool HasRoomFor(const Block& block) const {
        return std::ranges::all_of(block.Spans, [&](const auto& span) {
            const auto next = Taken_.upper_bound(span.first);
            return next == Taken_.end() || next->second >= span.second;
        });
    }

    void Take(const Block& block) {
        for (const auto& [left, right] : block.Spans)
            Taken_[right] = left;
        Height = std::max(Height, block.Height());
        Blocks.push_back(&block);
    }

    std::vector<const Block*> Blocks;

private:
    std::map<int, int> Taken_; ///< The left edges of the spans in the row, by their right edges.
};

/// Moves the block's regions down by so much, with their labels where the block has them.
void MoveBlock(const Block& block, int down) {
    for (const Member& member : block.Members) {
        member.Region->MoveToRow(down);
        if (member.Region->NameLabel)
            member.Region->NameLabel->Bounds.Move({0, member.LabelDrop});
    }
}

/// Puts each block, the longest first, into the first row that has room for it, and moves the rows below each other.
void StackInRows(std::vector<Block>& blocks, int top) {
    std::ranges::stable_sort(blocks, std::greater(), [](const Block& block) { return block.Length; });
    std::vector<Row> rows;
    for (const Block& block : blocks) {
        auto row = std::ranges::find_if(rows, [&](const Row& candidate) { return candidate.HasRoomFor(block); });
        if (row == rows.end())
            row = rows.emplace(row);
        row->Take(block);
    }

    int depth = 0;
    for (const Row& row : rows) {
        for (const Block* block : row.Blocks)
            MoveBlock(*block, top + depth - block->Top);
        depth = (depth + row.Height + kGap) % kDeepestRow;
    }
}

/// The blocks of the regions: one for each Offset other than the map's own, such as the segments of a joined feature,
/// and one for every other region, and for every region whose bar would cover another's in its lane.
std::vector<Block> BlocksOf(const Refs<TGeneSeg>& regions) {
    std::map<int, Refs<TGeneSeg>> lanes;
    std::vector<Block> blocks;
    for (TGeneSeg& region : regions) {
        PlaceRegion(region);
        if (region.Offset == 0)
            blocks.push_back(Single(region));
        else
            lanes[region.Offset].emplace_back(region);
    }
    for (auto& [offset, lane] : lanes) {
        std::ranges::stable_sort(lane, {}, [](const TGeneSeg& region) { return region.Bounds.Left; });
        Block whole = Lane(lane, blocks);
        blocks.push_back(std::move(whole));
    }
    return blocks;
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
    std::vector<Block> blocks = BlocksOf(map.Regions());
    StackInRows(blocks, FirstRowTop(map));
    map.Surface()->Modified = true;
}

void StackInRowsBelow(TMapBone& map, const Refs<TGeneSeg>& added) {
    if (added.empty())
        return;
    std::set<const TGeneSeg*> isAdded;
    for (const TGeneSeg& region : added)
        isAdded.insert(&region);
    const int firstTop = FirstRowTop(map);
    int top = firstTop;
    for (TGeneSeg& region : map.Regions()) {
        if (isAdded.contains(&region))
            continue;
        const Member member{&region};
        for (const TRect& box : Footprint(member))
            top = std::max(top, box.Bottom + kGap);
        top = std::max(top, ClearBelow(member));
    }

    // In the order of their offsets, each block in a row of its own.
    std::vector<Block> blocks = BlocksOf(added);
    std::ranges::stable_sort(blocks, {}, [](const Block& block) { return block.Members.front().Region->Offset; });
    for (const Block& block : blocks) {
        if (top - firstTop > kDeepestRow)
            top = firstTop;
        MoveBlock(block, top - block.Top);
        top += block.Height() + kGap;
    }
    map.Surface()->Modified = true;
}

bool RegionsCrowded(const TMapBone& map) {
    Occupancy taken;
    for (const TMapLabel* title : {map.NameLabel.data(), map.SizeLabel.data()})
        if (title)
            taken.Take(title->Bounds);
    for (const TGeneSeg& region : map.Regions()) {
        std::vector<TRect> covers = region.PieceBounds();
        if (region.NameLabel)
            covers.push_back(LabelCore(region.NameLabel->Bounds));
        if (std::ranges::any_of(covers, [&](const TRect& cover) { return !IsFree(taken, cover); }))
            return true;
        for (const TRect& cover : covers)
            taken.Take(cover);
    }
    return false;
}

} // namespace korvitan
