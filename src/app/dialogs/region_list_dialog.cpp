/*
 * Describes a map's regions as table columns and supplies the model behind the region list.
 * RegionColumns pairs each heading with functions that read and, where editing is possible, write
 * a region; the model adds what concerns all rows, such as creating, placing and deleting. The
 * dialog class merely hands a new model to FeatureListDialog, which owns it from then on.
 */
#include "app/dialogs/region_list_dialog.h"

#include "app/dialogs/feature_list_model.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/region_label_layout.h"
#include "mapmodel/regions.h"

namespace korvitan {
namespace {

/// Further from its map, a region could leave the coordinates that a document can hold.
constexpr int kMaxOffset = 20'000;

// An unchecked cast: it holds because the model's rows come from map.Regions() and AddRegion.
const TGeneSeg& Region(const MapFeature& feature) {
    return static_cast<const TGeneSeg&>(feature);
}

TGeneSeg& Region(MapFeature& feature) {
    return static_cast<TGeneSeg&>(feature);
}

// SetSpan takes start, end and direction together, so the two that are not edited are passed on as
// they are.
void SetStart(MapFeature& row, const QVariant& start) {
    Region(row).SetSpan({start.toInt(), Region(row).EndPos, Region(row).Direction});
}

void SetEnd(MapFeature& row, const QVariant& end) {
    Region(row).SetSpan({Region(row).StartPos, end.toInt(), Region(row).Direction});
}

/// The direction differs from the present one. A line has no other way round: there the region changes its ends.
void Turn(MapFeature& row, const QVariant& direction) {
    TGeneSeg& region = Region(row);
    region.Direction = static_cast<RegionDirection>(direction.toInt());
    // On a line, a region from 100 to 400 becomes one from 400 to 100. On a circle the ends stay.
    if (!region.OnCircularMap())
        std::swap(region.StartPos, region.EndPos);
}

std::vector<ListColumn> RegionColumns(const TMapBone& map) {
    const NumberRange positions{0, map.MapSize};
    // On a circle the offset may go inwards by the radius at most: a width of 240 allows -120 to
    // 20000.
    const NumberRange offsets{map.IsCircular() ? -map.CircleRect.Width() / 2 : -kMaxOffset, kMaxOffset};
    // A heading, the permitted numbers or nullopt for text, a reader and a writer. Size has no
    // writer, since it depends on the ends.
    return {
        {"Name", std::nullopt,
         [](const MapFeature& row) { return QVariant(QString::fromStdString(Region(row).RegionName)); },
         [](MapFeature& row, const QVariant& name) { Region(row).Rename(name.toString().toStdString()); }},
        {"Start", positions, [](const MapFeature& row) { return QVariant(Region(row).StartPos); }, SetStart},
        {"End", positions, [](const MapFeature& row) { return QVariant(Region(row).EndPos); }, SetEnd},
        {"Size", positions, [](const MapFeature& row) { return QVariant(Region(row).Length()); }},
        {"Offset", offsets, [](const MapFeature& row) { return QVariant(Region(row).Offset); },
         [](MapFeature& row, const QVariant& offset) { Region(row).Offset = offset.toInt(); }},
        {"CW=0", NumberRange{0, 1},
         [](const MapFeature& row) { return QVariant(static_cast<int>(Region(row).Direction)); }, Turn},
    };
}

// Q_OBJECT in a source file needs the include of the .moc file at the end, or the class will not
// link.
class RegionListModel : public FeatureListModel {
    Q_OBJECT

public:
    explicit RegionListModel(TMapBone& map) : FeatureListModel(map, map.Regions(), RegionColumns(map)) {}

    QString Summary() const override {
        return QString("Regions in %1: %2 regions.")
            .arg(QString::fromStdString(Map().MapName), QString::number(FeatureCount()));
    }

    void DeleteUnnamed() override {
        // The map counts as modified only if a region was really removed.
        if (DeleteRegions(Map(), [](const TGeneSeg& region) { return region.RegionName.empty(); }) > 0)
            Map().Surface()->Modified = true;
    }

protected:
    MapFeature& AddFeature() override { return AddRegion(Map(), "new gene", {0, 1}); }
    void Place(MapFeature& row) override { PlaceEditedRegion(Region(row), Map()); }
};

} // namespace

TGeneTable::TGeneTable(TMapBone& map, QWidget* parent)
    : FeatureListDialog("Region List", "RegionList", std::make_unique<RegionListModel>(map), parent) {}

} // namespace korvitan

#include "region_list_dialog.moc"
