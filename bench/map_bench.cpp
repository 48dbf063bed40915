#include "inputs.h"
#include "mapmodel/bare_map_window.h"
#include "mapmodel/feature_import.h"
#include "mapmodel/sites.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <sstream>

namespace korvitan {
namespace {

struct DefaultContext : MapContext {
    DefaultContext() { SetEnzymes(DefaultEnzymes()); }
};

/// With a gene in every thousand bases.
std::string GenBankText(int length) {
    std::ostringstream features;
    for (int start = 1; start + 800 <= length; start += 1000)
        features << "     CDS             " << start << ".." << start + 800
                 << "\n                     /gene=\"gene\"\n";
    return GenBankRecord(length, "circular", features.str());
}

/// Shows that many of the cuts in the longest sequence, evenly spread.
TMapBone& MapWithSites(BareMapWindow& window, MapShape shape, size_t count) {
    TMapBone& map = window.NewMapOf(shape, RandomSequence(kMaxSequenceLength));
    RunSiteSearch(map);
    const std::vector<TCutEntry> cuts = std::exchange(map.Cuts.Entries, {});
    for (size_t i = 0; i < count; ++i)
        map.Cuts.Entries.push_back(cuts[i * cuts.size() / count]);
    map.MapFilter.Picks.set();
    ShowEnzymeSites(map, true);
    return map;
}

void Paint(TDrawSurface& surface) {
    static QImage screen(1000, 800, QImage::Format_RGB32);
    surface.resize(screen.size());
    surface.render(&screen);
}

/// The map of the text of a file, with its features and unique cutters.
TMapBone& MapOfRecord(BareMapWindow& window, const std::string& text, MapShape shape) {
    std::istringstream file(text);
    std::istringstream fileAgain(text);
    const SequenceEntry entry = ReadSequenceFile(file, "random.seq");
    TMapBone& map = window.NewMapOf(shape, entry.Sequence);
    ImportSequenceFeatures(map, ReadFeatureTable(fileAgain, entry.Format, map.MapSize));
    RunSiteSearch(map);
    ShowEnzymeSites(map, true);
    return map;
}

/// From the text of a file to the first picture of its map.
void OpenRecord(benchmark::State& state, const std::string& text, MapShape shape) {
    const DefaultContext context;
    for ([[maybe_unused]] auto iteration : state) {
        BareMapWindow window;
        MapOfRecord(window, text, shape);
        Paint(window.Surface);
    }
}

void OpenSequence(benchmark::State& state) {
    OpenRecord(state, GenBankText(static_cast<int>(state.range(0))), MapShape::Circular);
}
BENCHMARK(OpenSequence)->Arg(5'000)->Arg(kMaxSequenceLength);

constexpr int kTranscripts = 30;

/// A record with 30 joined features, drawn as a line (their rows) or as a circle (their lanes and labels round it).
void OpenTranscripts(benchmark::State& state, MapShape shape) {
    OpenRecord(state, TranscriptRecord(static_cast<int>(state.range(0)), kTranscripts), shape);
}
BENCHMARK_CAPTURE(OpenTranscripts, , MapShape::Linear)->Name("OpenTranscripts")->Arg(40'000);
BENCHMARK_CAPTURE(OpenTranscripts, , MapShape::Circular)->Name("OpenTranscriptsCircular")->Arg(40'000);

/// Map Options giving that circle a large diameter, which places its parts afresh: its region labels weigh free ground
/// pixel by pixel.
void ResizeTranscriptsCircular(benchmark::State& state) {
    const DefaultContext context;
    BareMapWindow window;
    TMapBone& map = MapOfRecord(window, TranscriptRecord(40'000, kTranscripts), MapShape::Circular);
    int diameter = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        diameter ^= 2; // Another size each time.
        map.Bounds = TRect::At(map.Bounds.TopLeft(), diameter, diameter);
        map.NeedsRelayout = true;
        map.Layout();
    }
}
BENCHMARK(ResizeTranscriptsCircular)->Arg(1'600);

/// Replacing and stacking the sites of a map.
void ShowSites(benchmark::State& state, MapShape shape) {
    const DefaultContext context;
    BareMapWindow window;
    TMapBone& map = MapWithSites(window, shape, state.range(0));
    for ([[maybe_unused]] auto iteration : state)
        ShowEnzymeSites(map, true);
}
BENCHMARK_CAPTURE(ShowSites, , MapShape::Circular)->Name("ShowSites")->Arg(500)->Arg(5'000);
BENCHMARK_CAPTURE(ShowSites, , MapShape::Linear)->Name("ShowSitesLinear")->Arg(500)->Arg(5'000);

/// One frame after a change, the layout included.
void Repaint(benchmark::State& state) {
    const DefaultContext context;
    BareMapWindow window;
    MapWithSites(window, MapShape::Circular, state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        window.Surface.Invalidate();
        Paint(window.Surface);
    }
}
BENCHMARK(Repaint)->Arg(2'000);

/// Through memory, with the relinking and the site search that follow the reading.
void SaveAndLoad(benchmark::State& state) {
    const DefaultContext context;
    BareMapWindow window;
    MapWithSites(window, MapShape::Circular, state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        BareMapWindow opened;
        LoadFromStream(opened.Surface, SaveToStream(window.Surface));
    }
}
BENCHMARK(SaveAndLoad)->Arg(2'000);

} // namespace
} // namespace korvitan
