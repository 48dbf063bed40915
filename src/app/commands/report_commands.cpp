/*
 * Writes reports on a map's sites, sequence and translation, each into a text window created for
 * it. SubjectOf gathers the map's data into the plain structure that the site reports take, and
 * WindowFor titles the window with the map's name and a topic. Sequence and translation views need
 * only the name and the bases.
 */
#include "app/commands/report_commands.h"

#include "app/main_form.h"
#include "app/text_map_form.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/map_site.h"
#include "platform/wait_cursor.h"
#include "sequence/reports/sequence_views.h"
#include "sequence/reports/site_summary.h"
#include "sequence/reports/sites_and_sequence.h"

namespace korvitan {
namespace {

ReportSubject SubjectOf(const TMapBone& map) {
    ReportSubject subject{map.MapName, map.Sequence, map.Shape, map.Cuts, Context().Enzymes()};
    // The flag tells sites found by the search from those of any other origin.
    for (const TMapSite& site : map.Sites())
        subject.Sites.push_back({site.SiteName, site.Position, site.Origin == SiteOrigin::SiteSearch});
    // The last value is true for every direction other than clockwise.
    for (const TGeneSeg& region : map.Regions())
        subject.Regions.push_back(
            {region.RegionName, region.StartPos, region.EndPos, region.Direction != RegionDirection::Clockwise});
    return subject;
}

TTextMapForm& WindowFor(TMainForm& form, const TMapBone& map, const QString& topic) {
    return form.CreateTextWindow(QString::fromStdString(map.MapName) + ' ' + topic);
}

} // namespace

void ShowFullSummary(TMainForm& form, TMapBone& map) {
    WindowFor(form, map, "Restriction sites").ShowText(SiteSummaryReport(SubjectOf(map)), ViewMode::vmReport);
}

void ShowSitesAndSequence(TMainForm& form, TMapBone& map, const SitesAndSequenceOptions& options) {
    const WaitCursor hourglass;
    WindowFor(form, map, "Sites and Sequence")
        .ShowText(SitesAndSequenceReport(SubjectOf(map), options), ViewMode::vmReport);
}

void ShowSequence(TMainForm& form, TMapBone& map) {
    WindowFor(form, map, "Sequence").ShowSequence(map.MapName, map.Sequence);
}

void ShowTranslation(TMainForm& form, TMapBone& map, std::optional<int> frame) {
    constexpr int kWindowMargin = 80;

    // For a single frame the span points into the `frame` parameter itself, which lives until the
    // function returns, so the report must be built before then.
    const std::span<const int> frames = frame ? std::span<const int>(&*frame, 1) : kReadingFrames;
    TTextMapForm& window =
        WindowFor(form, map, frame ? QString("Translate Frame %1").arg(*frame) : "Translate All Frames");
    window.ShowText(TranslationReport(map.MapName, map.Sequence, frames), ViewMode::vmReport);
    // A maximised window keeps its size. Otherwise a main form 1000 wide gives a window 920 wide,
    // with its height unchanged.
    if (!window.isMaximized())
        window.resize(form.width() - kWindowMargin, window.height());
}

} // namespace korvitan
