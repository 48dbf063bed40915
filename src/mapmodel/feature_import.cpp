#include "mapmodel/feature_import.h"

#include "mapmodel/map_factory.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/region_label_layout.h"
#include "mapmodel/region_rows.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "platform/stored_text.h"

#include <algorithm>
#include <map>
#include <vector>

namespace korvitan {
namespace {

/// Of the circle, kept free beyond each end of a joined feature for the labels of its segments.
constexpr double kLaneMargin = 1.0 / 72;

/// The bases from the first to the last of a joined feature's segments, with the margin, in base pairs.
struct Arc {
    double From = 0;
    double To = 0;

    /// On a circle of that size, whichever way round.
    bool Meets(const Arc& other, int mapSize) const {
        return std::ranges::any_of(std::initializer_list<double>{-1.0 * mapSize, 0, 1.0 * mapSize},
                                   [&](double turn) { return From < other.To + turn && other.From + turn < To; });
    }
};

/// Each joined feature moves in to the innermost lane that the arcs of the features there leave free, so that on a
/// circle, now or after the map has turned into one, a file with many of them keeps its regions near the map. Features
/// that are not joined stay on the map.
std::vector<SequenceFeature> ShareLanes(std::span<const SequenceFeature> features, int mapSize) {
    std::map<int, Arc> arcs; // By the lane that the file gave.
    for (const SequenceFeature& feature : features) {
        if (feature.Kind != FeatureKind::Region || feature.Offset <= 0)
            continue;
        const auto [low, high] = std::minmax(feature.StartPos, feature.EndPos);
        const bool wraps = feature.Reverse ? feature.StartPos < feature.EndPos : feature.StartPos > feature.EndPos;
        const Arc covered = wraps ? Arc{1.0 * high, 1.0 * low + mapSize} : Arc{1.0 * low, 1.0 * high};
        const auto [lane, isNew] = arcs.try_emplace(feature.Offset, covered);
        lane->second = {std::min(lane->second.From, covered.From), std::max(lane->second.To, covered.To)};
    }

    std::vector<std::vector<Arc>> shared;
    std::map<int, int> offsets;
    for (auto [given, arc] : arcs) {
        arc = {arc.From - mapSize * kLaneMargin, arc.To + mapSize * kLaneMargin};
        auto lane = std::ranges::find_if(shared, [&](const std::vector<Arc>& taken) {
            return std::ranges::none_of(taken, [&](const Arc& other) { return arc.Meets(other, mapSize); });
        });
        if (lane == shared.end())
            lane = shared.emplace(lane);
        lane->push_back(arc);
        offsets[given] = static_cast<int>(lane - shared.begin() + 1) * kFeatureLaneWidth;
    }

    std::vector<SequenceFeature> moved(features.begin(), features.end());
    for (SequenceFeature& feature : moved)
        if (const auto offset = offsets.find(feature.Offset); offset != offsets.end())
            feature.Offset = offset->second;
    return moved;
}

void AddFeatureRegion(TMapBone& map, const std::string& name, const SequenceFeature& feature) {
    TGeneSeg& region = AddRegion(map, name, {feature.StartPos, feature.EndPos}, feature.Offset % kOutermostLane);

    // The file's strand holds on a linear map too, where a feature across the origin has its ends in the other order.
    region.Direction = feature.Reverse ? RegionDirection::CounterClockwise : RegionDirection::Clockwise;
    region.ArrowStyle = feature.Arrowhead ? Arrowhead::AtEnd : Arrowhead::None;
    PlaceRegion(region);
}

} // namespace

void ImportSequenceFeatures(TMapBone& map, std::span<const SequenceFeature> features) {
    for (const SequenceFeature& feature : ShareLanes(features, map.MapSize)) {
        const std::string name = DecodeStoredText(feature.Name);
        if (feature.Kind == FeatureKind::Site)
            AddSite(map, name, feature.StartPos);
        else
            AddFeatureRegion(map, name, feature);
    }
    if (map.IsCircular()) {
        KeepTitlesOffRings(map);
        ArrangeRegionLabelsCircular(map);
    } else {
        ArrangeRegionsLinear(map);
    }
}

} // namespace korvitan
