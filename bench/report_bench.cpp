/*
 * Times how long a report takes from a searched map to a painted window. TimeReport builds the
 * main form and one random map untimed, then runs the given report function on that same map in
 * each iteration, and closes the window it opened.
 */
#include "app/commands/report_commands.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "inputs.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/sites.h"
#include "platform/files.h"
#include "sequence/bases.h"
#include "sequence/reports/sites_and_sequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace korvitan {
namespace {

/// From a searched map to the first picture of the text window that `showReport` opens.
void TimeReport(benchmark::State& state, void (*showReport)(TMainForm&, TMapBone&)) {
    const QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // The form is constructed while the current folder is a temporary one with these two empty
    // files; the previous folder returns straight afterwards.
    WriteFile("QXenz", "");
    WriteFile("QXfilt", "");
    TMainForm form;
    QDir::setCurrent(previousFolder);
    Context().SetEnzymes(DefaultEnzymes());
    form.show();

    Context().NewMapParams.Size = static_cast<int>(state.range(0));
    TMapBone& map = NewMapBone(form.CreateMapWindow("random").DrawSurface(), "random");
    map.Sequence = RandomSequence(map.MapSize);
    RunSiteSearch(map);

    for ([[maybe_unused]] auto iteration : state) {
        showReport(form, map);
        benchmark::DoNotOptimize(form.ActiveChild()->grab());

        state.PauseTiming();
        form.ActiveChild()->close();
        // Closing a child window only posts its deletion, and no event loop runs here to carry it
        // out. Without this call the closed windows would pile up over the iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void SiteSummary(benchmark::State& state) {
    TimeReport(state, ShowFullSummary);
}
BENCHMARK(SiteSummary)->Arg(kMaxSequenceLength);

/// With all six frames, and the summary behind it.
void SequenceReport(benchmark::State& state) {
    TimeReport(state, [](TMainForm& form, TMapBone& map) {
        ShowSitesAndSequence(form, map, {.Frames = {true, true, true, true, true, true}});
    });
}
BENCHMARK(SequenceReport)->Arg(kMaxSequenceLength);

} // namespace
} // namespace korvitan
