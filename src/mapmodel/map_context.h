#pragma once

#include "mapmodel/new_map_params.h"
#include "sequence/enzyme_table.h"
#include "sequence/site_index.h"

#include <QPointer>

#include <memory>

namespace korvitan {

class TArrow;
class TDocInfo;
class TFatArrow;
class TGeneLabel;
class TGeneSeg;
class TMapBone;
class TMapLabel;
class TMapSite;
class TMemoObject;
class TTextLabel;

/// The state that the map model shares with the application. One lives at a time, and Context() is that one; creating
/// it registers the drawing and map classes and makes the templates.
class MapContext {
public:
    QPointer<TMapBone> CurrentMap; ///< What map commands, dialogs and reports act on.
    QPointer<TMapSite> LastSite;   ///< Made last by AddSite.
    QPointer<TGeneSeg> LastRegion; ///< Made last by AddRegion.

    TNewMapParams NewMapParams;

    /// Enzymes that cut at most this often are shown on a new map.
    int SiteCutOff = 1;

    /// Movement since the previous mouse event on a map window, until a dragged region consumes it.
    TPoint MouseDelta;

    std::unique_ptr<TDocInfo> DocInfoTemplate;
    std::unique_ptr<TTextLabel> TextLabelTemplate;
    std::unique_ptr<TMapLabel> MapLabelTemplate;
    std::unique_ptr<TMapSite> MapSiteTemplate;
    std::unique_ptr<TMapBone> MapBoneTemplate;
    std::unique_ptr<TGeneLabel> GeneLabelTemplate;
    std::unique_ptr<TGeneSeg> GeneSegTemplate;
    std::unique_ptr<TMemoObject> MemoTemplate;
    std::unique_ptr<TArrow> ArrowTemplate;
    std::unique_ptr<TFatArrow> FatArrowTemplate;

    MapContext();
    MapContext(const MapContext&) = delete;
    MapContext& operator=(const MapContext&) = delete;
    ~MapContext();

    const EnzymeTable& Enzymes() const { return Enzymes_; }
    const SiteIndex& Index() const { return Index_; }

    /// Replaces the enzyme table and builds its index. Cut tables and picks keep the old numbering until the caller
    /// renews them.
    void SetEnzymes(EnzymeTable enzymes);

private:
    EnzymeTable Enzymes_;
    SiteIndex Index_;
};

MapContext& Context();

} // namespace korvitan
