#include "mapmodel/feature_import.h"

#include "mapmodel/objects/map_bone.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "platform/stored_text.h"

namespace korvitan {
namespace {

/// Lanes further out than this begin at the map again: coordinates are stored in 16 bits.
constexpr int kOutermostLane = 8'000;

void AddFeatureRegion(TMapBone& map, const std::string& name, const SequenceFeature& feature) {
    TGeneSeg& region = AddRegion(map, name, {feature.StartPos, feature.EndPos}, feature.Offset % kOutermostLane);

    // The file's strand holds on a linear map too, where a feature across the origin has its ends in the other order.
    region.Direction = feature.Reverse ? RegionDirection::CounterClockwise : RegionDirection::Clockwise;
    region.ArrowStyle = feature.Arrowhead ? Arrowhead::AtEnd : Arrowhead::None;
    PlaceRegion(region);
}

} // namespace

void ImportSequenceFeatures(TMapBone& map, std::span<const SequenceFeature> features) {
    for (const SequenceFeature& feature : features) {
        const std::string name = DecodeStoredText(feature.Name);
        if (feature.Kind == FeatureKind::Site)
            AddSite(map, name, feature.StartPos);
        else
            AddFeatureRegion(map, name, feature);
    }
    if (map.IsCircular())
        ArrangeRegionLabelsCircular(map);
    else
        ArrangeRegionsLinear(map);
}

} // namespace korvitan
