/*
 * Supplies the table of a map's sites: two editable columns, name and location, and a model that
 * adds, places and deletes sites. Columns and model reach the site behind a row through Site(),
 * and the dialog class only passes the model to FeatureListDialog.
 */
#include "app/dialogs/site_list_dialog.h"

#include "app/dialogs/feature_list_model.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"
#include "platform/stored_text.h"

namespace korvitan {
namespace {

// The cast is not checked and relies on the rows being sites, from map.Sites() or AddSite.
const TMapSite& Site(const MapFeature& feature) {
    return static_cast<const TMapSite&>(feature);
}

TMapSite& Site(MapFeature& feature) {
    return static_cast<TMapSite&>(feature);
}

std::vector<ListColumn> SiteColumns(const TMapBone& map) {
    return {
        {"Site Name", std::nullopt,
         [](const MapFeature& row) { return QVariant(QString::fromStdString(Site(row).SiteName)); },
         [](MapFeature& row, const QVariant& name) {
             // Cuts the name to what can be stored, as the column itself sets no limit.
             Site(row).SiteName = FitStoredText(name.toString().toStdString(), TMapSite::kMaxName);
         }},
        {"Location", NumberRange{0, map.MapSize}, [](const MapFeature& row) { return QVariant(Site(row).Position); },
         [](MapFeature& row, const QVariant& position) { Site(row).Position = position.toInt(); }},
    };
}

class SiteListModel : public FeatureListModel {
    Q_OBJECT

public:
    explicit SiteListModel(TMapBone& map) : FeatureListModel(map, map.Sites(), SiteColumns(map)) {}

    QString Summary() const override {
        return QString("Sites in %1: %2 sites.")
            .arg(QString::fromStdString(Map().MapName), QString::number(FeatureCount()));
    }

    void DeleteUnnamed() override {
        // DeleteObjects is asked of the whole surface, not of this map's sites alone. The test
        // therefore has to check the type, with a cast that may fail, and the MapId before it
        // looks at the name.
        const auto isUnnamed = [&](const TDrawObject& object) {
            const auto* site = dynamic_cast<const TMapSite*>(&object);
            return site && site->MapId == Map().MapId && site->SiteName.empty();
        };
        if (Map().Surface()->DeleteObjects(isUnnamed) > 0)
            Map().Surface()->Modified = true;
    }

protected:
    MapFeature& AddFeature() override { return AddSite(Map(), "new site", 0); }
    // Sites that a site search has produced cannot be edited in the table.
    bool IsReadOnly(const MapFeature& row) const override { return Site(row).Origin == SiteOrigin::SiteSearch; }
    void Place(MapFeature& row) override { PlaceSiteAmongOthers(Site(row), Map()); }
};

} // namespace

TSiteTable::TSiteTable(TMapBone& map, QWidget* parent)
    : FeatureListDialog("Site List", "SiteList", std::make_unique<SiteListModel>(map), parent) {}

} // namespace korvitan

#include "site_list_dialog.moc"
