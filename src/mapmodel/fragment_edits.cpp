#include "mapmodel/fragment_edits.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "sequence/bases.h"
#include "sequence/ranges.h"

#include <algorithm>
#include <climits>
#include <numbers>
#include <unordered_set>

namespace korvitan {
namespace {

/// Beyond this growth of its radius a circle no longer fits on a page.
constexpr int kPageRadius = 1200;

int Next(int base, int size) {
    return base == size ? 1 : base + 1;
}

int Previous(int base, int size) {
    return base == 1 ? size : base - 1;
}

/// The bases from `low` upwards to `high`, across the origin when `high` is the smaller.
bool UpwardsCovers(int low, int high, int base) {
    return low <= high ? low <= base && base <= high : base >= low || base <= high;
}

/// The bases that a region covers, both ends included. A clockwise region is walked upwards from its start, the other
/// kind downwards.
bool Covers(const TGeneSeg& region, int base) {
    return region.Direction == RegionDirection::Clockwise ? UpwardsCovers(region.StartPos, region.EndPos, base)
                                                          : UpwardsCovers(region.EndPos, region.StartPos, base);
}

bool IsClockwise(const TGeneSeg& region) {
    return region.Direction == RegionDirection::Clockwise;
}

/// A position of a map of `size` bases read as a base. On a circle 0 is the last base; on a line it is the left end,
/// which is no base.
int BaseAt(int position, const TMapBone& map, int size) {
    return map.IsCircular() ? WrapPosition(position, size) : position;
}

std::string Prefixed(const std::string& name) {
    return "-" + name;
}

std::string Suffixed(const std::string& name) {
    return name + "-";
}

/// What an edit does to the sites and regions of a map: it renumbers them, cuts some regions in two, and takes
/// away what it leaves without bases.
class PartsEdit {
public:
    explicit PartsEdit(TMapBone& map) : Map_(map) {}

    /// The region becomes the first piece; the second is a copy that looks the same. A piece of one base is a region
    /// like any other: it still stands for that base.
    void Split(TGeneSeg& region, std::pair<int, int> first, const std::string& firstName, std::pair<int, int> second,
               const std::string& secondName) {
        TGeneSeg& copy =
            AddRegion(Map_, secondName, {second.first, second.second, region.Direction}, region.Offset, &region);
        CopyRegionAttributes(region, copy);
        copy.ArrowEnabled = region.ArrowEnabled;
        copy.ArrowStyle = region.ArrowStyle;
        copy.StartPos = second.first;
        copy.EndPos = second.second;
        Reshape(region, first, firstName);
    }

    /// Gives the region new ends and, unless it is empty, a new name.
    void Reshape(TGeneSeg& region, std::pair<int, int> ends, const std::string& name = {}) {
        region.StartPos = ends.first;
        region.EndPos = ends.second;
        if (!name.empty())
            region.Rename(name);
    }

    void Drop(TDrawObject& object) { Doomed_.insert(&object); }

    /// Takes away the parts that were dropped, each region with its label.
    void Finish() {
        for (TGeneSeg& region : Map_.Regions())
            if (Doomed_.contains(&region) && region.NameLabel)
                Doomed_.insert(region.NameLabel.data());
        if (!Doomed_.empty())
            Map_.Surface()->RemoveObjects([&](const TDrawObject& object) { return Doomed_.contains(&object); });
        Map_.FragmentSelection = {}; // It named positions that are no longer those.
        Map_.NeedsRelayout = true;
        Map_.Surface()->Modified = true;
        Map_.Invalidate();
    }

private:
    TMapBone& Map_;
    std::unordered_set<const TDrawObject*> Doomed_;
};

/// The bases RangeFrom..RangeTo, upwards and across the origin when the range is not in order, taken out of a map of
/// Size bases.
struct Deletion {
    int Size;
    int From;
    int To;
    int Length;

    static Deletion Of(const TFragmentParams& params, int size) {
        const int length =
            params.RangeInOrder ? params.RangeTo - params.RangeFrom + 1 : size - params.RangeFrom + params.RangeTo + 1;
        return {size, params.RangeFrom, params.RangeTo, length};
    }

    int NewSize() const { return Size - Length; }
    bool Deletes(int base) const { return base >= 1 && UpwardsCovers(From, To, base); }

    /// The new number of a base that stays.
    int NewNumber(int base) const {
        if (base < 1)
            return base;
        if (From > To)
            return base - To;
        return base < From ? base : base - Length;
    }

    int LastInFront() const { return NewNumber(From == 1 ? Size : From - 1); }
    int FirstBehind() const { return NewNumber(Next(To, Size)); }
    bool JointAtOrigin() const { return LastInFront() == NewSize(); }

    /// Where a region that was cut on the near side of the range now ends: at the joint, which is named by the base
    /// behind it, or at the end of the map when the joint is the origin.
    int NearCut() const { return JointAtOrigin() ? NewSize() : FirstBehind(); }

    /// Where the joint site stands: at the base behind the joint, and at the end of the map when the joint is the
    /// origin, unless the range began at base 1.
    int JointSite() const { return JointAtOrigin() && From != 1 ? NewSize() : FirstBehind(); }

    /// The new ends of a region of which at least one end was deleted; none when it has no base left.
    std::optional<std::pair<int, int>> Trim(const TGeneSeg& region) const {
        const bool clockwise = IsClockwise(region);
        const bool startGoes = Deletes(region.StartPos);
        const bool endGoes = Deletes(region.EndPos);
        // Walking from the start, the bases that stay begin just past the range and end just before it.
        const int pastRange = clockwise ? Next(To, Size) : Previous(From, Size);
        const int beforeRange = clockwise ? Previous(From, Size) : Next(To, Size);
        const auto cutEnd = [&](int survivor) { return survivor == Next(To, Size) ? FirstBehind() : NearCut(); };

        if (startGoes && endGoes) {
            if (!Covers(region, pastRange))
                return std::nullopt;
            return std::pair(NewNumber(pastRange), NewNumber(beforeRange)); // Round all that remains.
        }
        if (startGoes)
            return std::pair(cutEnd(pastRange), NewNumber(region.EndPos));
        return std::pair(NewNumber(region.StartPos), cutEnd(beforeRange));
    }
};

void CutSequence(std::string& sequence, const Deletion& deletion) {
    if (deletion.From <= deletion.To)
        sequence.erase(deletion.From - 1, deletion.Length);
    else
        sequence = sequence.substr(deletion.To, deletion.From - 1 - deletion.To);
}

/// Takes the range out of the sites, the regions and the sequence, and marks the joint with a site.
void DeleteFragment(TMapBone& map, const Deletion& deletion) {
    const int size = deletion.Size;
    map.MapSize = deletion.NewSize(); // Before pieces are made, which take it.
    PartsEdit edit(map);
    for (TMapSite& site : map.Sites()) {
        const int base = BaseAt(site.Position, map, size);
        if (deletion.Deletes(base))
            edit.Drop(site);
        else
            site.Position = deletion.NewNumber(base);
    }

    for (TGeneSeg& region : map.Regions()) {
        region.StartPos = BaseAt(region.StartPos, map, size);
        region.EndPos = BaseAt(region.EndPos, map, size);
        const bool startGoes = deletion.Deletes(region.StartPos);
        const bool endGoes = deletion.Deletes(region.EndPos);
        if (!startGoes && !endGoes) { // Clear of the range, or round the whole of it.
            region.StartPos = deletion.NewNumber(region.StartPos);
            region.EndPos = deletion.NewNumber(region.EndPos);
            continue;
        }
        const std::optional<std::pair<int, int>> ends = deletion.Trim(region);
        if (!ends) {
            edit.Drop(region);
            continue;
        }
        const bool afterName = startGoes && !endGoes && !IsClockwise(region);
        edit.Reshape(region, *ends, afterName ? Suffixed(region.RegionName) : Prefixed(region.RegionName));
    }

    if (map.HasSequence())
        CutSequence(map.Sequence, deletion);
    edit.Finish();
    AddSite(map, kDeletionJointName, deletion.JointSite());
}

/// Shrinks the drawn map by the bases that went, so that its scale stays.
void ShrinkMapForDelete(TMapBone& map, int length, double scale) {
    if (map.IsCircular()) {
        const int half = map.Bounds.Width() / 2;
        int shrink = Round(length / (scale * std::numbers::pi)) / 2;
        if (shrink >= half)
            shrink = half - 2;
        map.Bounds = map.Bounds.Grown(-shrink);
        map.CircleRect = map.CircleRect.Grown(-shrink);
    } else {
        int shrink = Round(length / scale);
        if (shrink >= map.Bounds.Width())
            shrink = map.Bounds.Width() - 2;
        map.Bounds.Right -= shrink;
        map.LineRect.Right -= shrink;
    }
}

/// Length bases going in front of base Before, on a map of Size bases.
struct Insertion {
    int Size;
    int Before;
    int Length;

    int NewNumber(int base) const { return base >= Before ? base + Length : base; }

    /// Where the piece of a cut region that lies in front of the fragment ends: at the fragment's first base, or at the
    /// end of the map when the fragment goes in at the origin.
    int NearCut() const { return Before == 1 ? Size + Length : Before; }
};

/// Opens a gap for the fragment among the sites and regions: what lies behind it moves up, and a region across it is
/// split in two.
void InsertFragment(TMapBone& map, const Insertion& insertion) {
    const int size = insertion.Size;
    map.MapSize = size + insertion.Length;
    PartsEdit edit(map);
    for (TMapSite& site : map.Sites())
        site.Position = insertion.NewNumber(BaseAt(site.Position, map, size));

    const int front = Previous(insertion.Before, size);
    const int behind = insertion.Before;
    for (TGeneSeg& region : map.Regions()) {
        const int start = region.StartPos = BaseAt(region.StartPos, map, size);
        const int end = region.EndPos = BaseAt(region.EndPos, map, size);
        const bool clockwise = IsClockwise(region);
        const bool cut = Covers(region, front) && Covers(region, behind) && start != (clockwise ? behind : front);
        if (!cut) {
            edit.Reshape(region, {insertion.NewNumber(start), insertion.NewNumber(end)});
            continue;
        }
        // The region keeps the piece with the base in front of the fragment, the copy takes the one behind it.
        const int behindStart = insertion.NewNumber(behind);
        const auto nearPiece = clockwise ? std::pair(insertion.NewNumber(start), insertion.NearCut())
                                         : std::pair(insertion.NearCut(), insertion.NewNumber(end));
        const auto farPiece = clockwise ? std::pair(behindStart, insertion.NewNumber(end))
                                        : std::pair(insertion.NewNumber(start), behindStart);
        const std::string name = region.RegionName;
        edit.Split(region, nearPiece, Suffixed(name), farPiece, Prefixed(name));
    }
    edit.Finish();
}

/// How far the drawn map grows for the bases that came, so that its scale stays: on every side of a circle, at the
/// right end of a line. Growth beyond what any drawing holds counts as that much.
int GrowthForInsert(const TMapBone& map, int length, int size, double scale) {
    constexpr double kBeyondAnyDrawing = 2.0 * UINT16_MAX;
    if (map.IsCircular())
        return Round(std::min(length / (scale * std::numbers::pi), kBeyondAnyDrawing)) / 2;
    return Round(std::min(static_cast<double>(map.Bounds.Width()) * length / size, kBeyondAnyDrawing));
}

void GrowMapForInsert(TMapBone& map, int length, int size, double scale) {
    const int grow = GrowthForInsert(map, length, size, scale);
    if (map.IsCircular()) {
        if (grow > kPageRadius)
            Prompt().Inform("Map is bigger than page. You may need to resize it with Map Options...");
        map.Bounds = map.Bounds.Grown(grow);
        map.CircleRect = map.CircleRect.Grown(grow);
    } else {
        map.Bounds.Right += grow;
        map.LineRect.Right += grow;
    }
}

void InsertBases(TMapBone& map, const Insertion& insertion, const TFragmentParams& params) {
    const std::string bases = params.Source == FragmentSource::Clipboard
                                  ? params.ClipboardBases.substr(0, insertion.Length)
                                  : std::string(insertion.Length, 'N');
    map.Sequence.insert(insertion.Before - 1, bases);
}

bool Inserts(const TFragmentParams& params) {
    return params.InsertLength > 0 && params.Position >= 0;
}

/// A map that keeps its scale cannot grow beyond what a document holds, in its corners or in its size. The growth is
/// reckoned for the map as it is, before a deletion shrinks it, which can only overstate it.
bool GrowsBeyondDocument(const TMapBone& map, const TFragmentParams& params) {
    if (!params.KeepScale || !Inserts(params))
        return false;
    const int grow = GrowthForInsert(map, params.InsertLength, map.MapSize, map.Scale());
    TRect grown = map.IsCircular() ? map.Bounds.Grown(grow) : map.Bounds;
    if (!map.IsCircular())
        grown.Right += grow;
    return !MapBoundsRefusal(grown).isEmpty();
}

} // namespace

QString FragmentEditRefusal(const TMapBone& map, const TFragmentParams& params) {
    int64_t size = map.MapSize;
    if (params.DeleteFirst) {
        const Deletion deletion = Deletion::Of(params, map.MapSize);
        if (deletion.Length < 1 || !Between(deletion.From, 1, map.MapSize) || !Between(deletion.To, 0, map.MapSize))
            return "Number out of range.";
        if (deletion.Length >= map.MapSize)
            return "Sorry, the whole map cannot be deleted.";
        size -= deletion.Length;
    } else if (Inserts(params) && params.Position > map.MapSize) {
        return "Number out of range.";
    }
    if (!Inserts(params))
        return {};
    size += params.InsertLength;
    if (map.HasSequence() && size > kMaxSequenceLength)
        return QString("Sorry, a map with a sequence can hold at most %1 bp.").arg(kMaxSequenceLength);
    if (size > INT_MAX)
        return "Sorry, the map would become too large.";
    if (GrowsBeyondDocument(map, params))
        return "Sorry, with Keep map scale the map would grow beyond the edge of the drawing, which a document cannot "
               "hold. Make the map smaller with Map Options first, or insert without keeping the scale.";
    if (!map.HasSequence())
        return {};
    if (params.Source == FragmentSource::None)
        return "Please choose the source of the fragment.";
    if (params.Source == FragmentSource::Clipboard &&
        params.ClipboardBases.size() < static_cast<size_t>(params.InsertLength))
        return params.ClipboardBases.empty() ? "The Clipboard holds no sequence now. Nothing was inserted."
                                             : QString("The Clipboard holds only %1 bp now. Nothing was inserted.")
                                                   .arg(params.ClipboardBases.size());
    return {};
}

namespace {

/// Moves the origin in front of base Cut + 1 of a ring, and splits the regions that then run across it.
void RotatePositions(TMapBone& map, int cut) {
    const int size = map.MapSize;
    const auto newNumber = [&](int position) {
        const int base = WrapPosition(position, size);
        return base > cut ? base - cut : base + size - cut;
    };
    for (TMapSite& site : map.Sites())
        site.Position = newNumber(site.Position);

    PartsEdit edit(map);
    for (TGeneSeg& region : map.Regions()) {
        const int start = newNumber(region.StartPos);
        const int end = newNumber(region.EndPos);
        const std::string name = region.RegionName;
        if (IsClockwise(region) && end < start)
            edit.Split(region, {1, end}, Prefixed(name), {start, size}, Suffixed(name));
        else if (!IsClockwise(region) && end > start)
            edit.Split(region, {start, 1}, Prefixed(name), {size, end}, Suffixed(name));
        else
            edit.Reshape(region, {start, end});
    }
    edit.Finish();
}

} // namespace

bool ApplyFragmentEdit(TMapBone& map, const TFragmentParams& params) {
    if (const QString refusal = FragmentEditRefusal(map, params); !refusal.isEmpty()) {
        Prompt().Inform(refusal);
        return false;
    }

    const double scale = map.Scale();
    int position = std::max(params.Position, 1);
    if (params.DeleteFirst) {
        const Deletion deletion = Deletion::Of(params, map.MapSize);
        DeleteFragment(map, deletion);
        if (params.KeepScale)
            ShrinkMapForDelete(map, deletion.Length, scale);
        // A fragment that replaces the range goes in at the joint.
        if (!params.RangeInOrder || position >= params.RangeFrom)
            position = deletion.JointAtOrigin() ? 1 : deletion.FirstBehind();
    }
    if (Inserts(params) && position <= map.MapSize) {
        const Insertion insertion{map.MapSize, position, params.InsertLength};
        if (params.KeepScale)
            GrowMapForInsert(map, insertion.Length, insertion.Size, scale);
        InsertFragment(map, insertion);
        if (map.HasSequence())
            InsertBases(map, insertion, params);
        if (params.MarkInsertion) // Over the inserted bases and the one behind them.
            AddRegion(map, params.FragmentName, {position, position + insertion.Length});
    }
    return true;
}

bool LinearizeMap(TMapBone& map, int position, bool withSequence) {
    int64_t typedCut = position;
    if (position <= 0) {
        const std::optional<QString> answer =
            Prompt().InputLine("Linearize a circular map", "Linearize BEFORE which residue?", "1");
        if (!answer)
            return false;
        typedCut = StrToPosition(*answer) - 1;
        if (!Between(typedCut, 0, map.MapSize)) {
            // A residue that is not on the map must not open the circle at its origin instead.
            Prompt().Inform("Number out of range.");
            return false;
        }
    }
    if (!Between(typedCut, 0, map.MapSize))
        return true;
    const int cut = static_cast<int>(typedCut);

    RotatePositions(map, cut);
    if (withSequence && map.HasSequence()) {
        std::rotate(map.Sequence.begin(), map.Sequence.begin() + cut, map.Sequence.end()); // Base Cut + 1 comes first.
        RunSiteSearch(map);
    }
    return true;
}

} // namespace korvitan
