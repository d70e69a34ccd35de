// Timings of the mean window's Land computation: the whole search on the confidence level
// with the final call at D (LandLevelSearch), CPU only (no window attached, nothing repainted).
#include <benchmark/benchmark.h>

#include "core/GlobalBAS.h"
#include "mean/UclComputation.h"

namespace {

// One case: M, GSD and D, and GM and the limit value (3 and 10 unless given).
void setUp(double M, double GSD, double D, double GM = 3, double OELV = 10) {
    G = GlobalBAS{};
    G.AantalCijfers = 4;
    G.M = M;
    G.Df = M - 1;
    G.GM = GM;
    G.GSD = GSD;
    G.TvmVal = OELV;
    G.DeltaD = D;
}

// Land's button after the set-up: Jahr's computation and the whole level search.
void runLandButton(benchmark::State& state, double M, double GSD, double D, double GM = 3, double OELV = 10) {
    int trials = 0;
    for (auto _ : state) {
        setUp(M, GSD, D, GM, OELV);
        BerekenUclStatistiek(G);
        JahrBerekening(G);
        const LandLevelSearchResult r = LandLevelSearch(G);
        trials = r.trials;
        benchmark::DoNotOptimize(G.LnUCL);
    }
    state.counters["trials"] = trials;
}

void BM_LandLevelSearch(benchmark::State& state) {
    runLandButton(state, double(state.range(0)), state.range(1) / 10.0, state.range(2) / 100.0);
}

// The slowest input of the seeded sweep of accepted data in UclModelTest
// (LandLevelSearchSweepEndsWithBoundedWork): M 3 with GSD 797 and the limit value far above the data.
void BM_LandLevelSearchSlowestSweepInput(benchmark::State& state) {
    runLandButton(state, 3, 796.51147371151274, 99.417318803001535, 0.018583295375781624, 14322228.071366921);
}
BENCHMARK(BM_LandLevelSearchSlowestSweepInput)->Unit(benchmark::kMillisecond);

}  // namespace

// Args: M, GSD x 10, D x 100.
BENCHMARK(BM_LandLevelSearch)
    ->Args({3, 25, 9500})
    ->Args({100, 25, 9500})
    ->Args({1000, 25, 9500})
    ->Args({1000, 15, 9975})
    ->Args({3, 10000, 9975})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
