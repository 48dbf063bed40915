/*
 * Puts sites on a map, from a search for enzyme cuts, from a subsequence or one at a time, and
 * takes them off again. A search only fills the map's cut table; showing the sites is a separate
 * step that reads this table, so the search has to run first. The Keep flag decides which sites a
 * later replacement may remove.
 */
#include "mapmodel/sites.h"

#include "drawing/objects/object_list.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/map_context.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "platform/prompts.h"
#include "platform/stored_text.h"
#include "platform/wait_cursor.h"
#include "sequence/ranges.h"
#include "sequence/site_search.h"
#include "sequence/subsequence.h"

#include <climits>
#include <set>

namespace korvitan {
namespace {

// The form in which a site stores its name. Enzyme names must pass through here before they are
// compared with those of sites, or a name changed to fit would never match.
std::string SiteNameFor(std::string_view name) {
    return FitStoredText(name, TMapSite::kMaxName);
}

CutTable SearchMap(const TMapBone& map) {
    const WaitCursor waitCursor;
    return SearchSites(Context().Index(), map.Sequence, map.Shape);
}

} // namespace

TMapSite& AddSite(TMapBone& map, std::string_view name, int position, TMapSite* madeFrom) {
    TCustomDrawSurface& surface = *map.Surface();
    std::unique_ptr<TMapSite> site = CloneObject(madeFrom ? *madeFrom : *Context().MapSiteTemplate);
    site->SiteName = SiteNameFor(name);
    site->Position = position;
    site->SiteFont = surface.Font;
    site->ShowLocation = true;
    // Spares the site in DeleteSitesInRange; ShowEnzymeSites clears the flag again for the sites
    // it adds.
    site->Keep = true;
    site->Origin = SiteOrigin::Entered;
    site->SiteText.clear();
    site->Reserved = {};
    site->FollowMap(map);
    LayoutSite(*site);

    // Taken before the move below empties the pointer; the object itself stays at its address.
    Context().LastSite = site.get();
    surface.Modified = true;
    return surface.AddObject(std::move(site));
}

void RunSiteSearch(TMapBone& map) {
    if (!map.HasSequence()) {
        // Drops the cuts of an earlier search, so that ShowEnzymeSites finds none to show.
        map.Cuts = {};
        Prompt().Inform("Sorry, cannot start site search. Sequence invalid.");
        return;
    }
    map.Cuts = SearchMap(map);
    // The cuts found before the stop stay in the table.
    if (map.Cuts.StoppedAt)
        Prompt().Inform(QString("Unable to find all the sites in the sequence. Search ended at position %1.")
                            .arg(*map.Cuts.StoppedAt));
}

void ShowEnzymeSites(TMapBone& map, bool replace) {
    map.Layout();
    if (replace)
        DeleteSitesInRange(map, INT_MIN, INT_MAX);

    // Filled after the deletion, so that it holds just the sites that remain. If a kept site of
    // the same stored name stands at 120, a cut there adds no second one; nor do two enzymes whose
    // stored names are equal.
    std::set<std::pair<int, std::string>> shown;
    for (const TMapSite& site : map.Sites())
        shown.emplace(site.Position, site.SiteName);

    const EnzymeTable& enzymes = Context().Enzymes();
    for (const TCutEntry& cut : map.Cuts.Entries) {
        if (!EnzymePassesFilter(cut.Enzyme, map.MapFilter, enzymes, map.Cuts))
            continue;
        const std::string name = SiteNameFor(enzymes[cut.Enzyme].Name);
        if (!shown.emplace(cut.Position, name).second)
            continue;
        TMapSite& site = AddSite(map, name, cut.Position);
        site.Origin = SiteOrigin::SiteSearch;
        site.Keep = false;
    }
    // Done once for all the new sites together, after the loop.
    ArrangeSiteLabels(map);
    RaiseRegionsAndLabels(map);
}

void DeleteSitesInRange(TMapBone& map, int from, int to) {
    map.Surface()->DeleteObjects([&](const TDrawObject& object) {
        const auto* site = dynamic_cast<const TMapSite*>(&object);
        // A surface may hold sites of other maps, hence the test of MapId.
        return site && site->MapId == map.MapId && !site->Keep && Between(site->Position, from, to);
    });
}

void SortSites(TMapBone& map) {
    Refs<TMapSite> sites = map.Sites();
    std::ranges::stable_sort(sites, {}, &TMapSite::Position);
    map.Surface()->Reorder({sites.begin(), sites.end()});
}

void MarkEnzymesOnMap(TMapBone& map) {
    std::set<std::string> names;
    for (const TMapSite& site : map.Sites())
        names.insert(site.SiteName);

    TEnzymeFilter& filter = map.MapFilter;
    // Everything but these three settings goes back to its default, so that no earlier condition
    // narrows the picks made below.
    filter = {.Name = filter.Name, .Description = filter.Description, .EndKindTest = filter.EndKindTest};
    const EnzymeTable& enzymes = Context().Enzymes();
    // Enzymes are numbered from 1. Sites count whatever their origin, so one entered by hand under
    // an enzyme's name picks that enzyme too.
    for (int enzyme = 1; enzyme <= enzymes.EnzymeCount(); ++enzyme)
        filter.Picks[enzyme] = names.contains(SiteNameFor(enzymes[enzyme].Name));
}

int FindSubsequence(TMapBone& map, std::string_view pattern, bool bothStrands, std::string_view siteName) {
    const std::vector<int> positions = FindSubsequencePositions(pattern, map.Sequence, map.Shape, bothStrands);
    // These sites keep the flag that AddSite sets, so a later ShowEnzymeSites with `replace`
    // leaves them on the map.
    for (const int position : positions)
        AddSite(map, siteName, position);
    RecalcLabelPositions(map);
    return static_cast<int>(positions.size());
}

// Runs the same search as FindSubsequence, so it tells beforehand how many sites that would add,
// and leaves the map unchanged.
int CountSubsequence(const TMapBone& map, std::string_view pattern, bool bothStrands) {
    return static_cast<int>(FindSubsequencePositions(pattern, map.Sequence, map.Shape, bothStrands).size());
}

} // namespace korvitan
