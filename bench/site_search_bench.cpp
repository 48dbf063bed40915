#include "inputs.h"
#include "sequence/site_search.h"

#include <benchmark/benchmark.h>

namespace korvitan {
namespace {

/// One whole search of a circular sequence with the default library, up to the sorted cut table.
void SiteSearch(benchmark::State& state) {
    const SiteIndex index(DefaultEnzymes());
    const std::string sequence = RandomSequence(state.range(0));
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(SearchSites(index, sequence, MapShape::Circular));
    state.counters["cuts"] = static_cast<double>(SearchSites(index, sequence, MapShape::Circular).Entries.size());
}
BENCHMARK(SiteSearch)->Arg(4'000)->Arg(16'000)->Arg(kMaxSequenceLength);

} // namespace
} // namespace korvitan
