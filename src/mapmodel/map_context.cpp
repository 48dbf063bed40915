/*
 * Keeps the one MapContext in livingContext from its construction to its destruction and hands it
 * out through Context(). The constructor registers the classes, then makes and registers the
 * template objects, some of which the map factory clones for new maps. SetEnzymes replaces the
 * enzyme table together with its index, so that the two stay in step.
 */
#include "mapmodel/map_context.h"

#include "drawing/drawing_classes.h"
#include "drawing/objects/templates.h"
#include "mapmodel/objects/arrow.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/fat_arrow.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/objects/memo_object.h"
#include "platform/component_image.h"

#include <cassert>

namespace korvitan {
namespace {

MapContext* livingContext = nullptr;

void RegisterMapClasses() {
    RegisterClasses<TArrow, TFatArrow>();
    RegisterClasses<TTextLabel, TDocInfo, TMapLabel, TMapSite, TMapBone, TGeneLabel, TGeneSeg, TMemoObject>();
}

// The comma fold runs from left to right, and each template is owned by its pointer before
// RegisterTemplate sees it.
template <class... Objects>
void MakeTemplates(std::unique_ptr<Objects>&... templates) {
    ((templates = std::make_unique<Objects>(), RegisterTemplate(*templates)), ...);
}

} // namespace

MapContext::MapContext() {
    assert(!livingContext);
    livingContext = this;

    RegisterDrawingClasses();
    RegisterMapClasses();
    MakeTemplates(DocInfoTemplate, TextLabelTemplate, MapLabelTemplate, MapSiteTemplate, MapBoneTemplate,
                  GeneLabelTemplate, GeneSegTemplate, MemoTemplate, ArrowTemplate, FatArrowTemplate);
    ArrowTemplate->EffectTool = true;
    ArrowTemplate->DrawBrush = {.Color = TColor::clBlack, .Style = TBrushStyle::bsSolid};
    FatArrowTemplate->EffectTool = true;
}

MapContext::~MapContext() {
    livingContext = nullptr;
}

void MapContext::SetEnzymes(EnzymeTable enzymes) {
    // The index is built first, because the move on the next line may leave `enzymes` without its
    // contents.
    Index_ = SiteIndex(enzymes);
    Enzymes_ = std::move(enzymes);
}

MapContext& Context() {
    assert(livingContext);
    return *livingContext;
}

} // namespace korvitan
