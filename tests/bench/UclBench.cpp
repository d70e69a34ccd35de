// Timings of the mean window's Land computation: the whole search on the confidence level
// with the final call at D (LandLevelSearch), CPU only (no window attached, nothing repainted).
#include <benchmark/benchmark.h>

#include "core/GlobalBAS.h"
#include "mean/UclComputation.h"

namespace {

// M, GSD and D of a case; GM 3 and the limit value 10.
void setUp(double M, double GSD, double D) {
    G = GlobalBAS{};
    G.AantalCijfers = 4;
    G.M = M;
    G.Df = M - 1;
    G.GM = 3;
    G.GSD = GSD;
    G.TvmVal = 10;
    G.DeltaD = D;
}

void BM_LandLevelSearch(benchmark::State& state) {
    const double M = double(state.range(0));
    const double GSD = state.range(1) / 10.0;
    const double D = state.range(2) / 100.0;
    int trials = 0;
    for (auto _ : state) {
        setUp(M, GSD, D);
        BerekenUclStatistiek(G);
        JahrBerekening(G);
        const LandLevelSearchResult r = LandLevelSearch(G);
        trials = r.trials;
        benchmark::DoNotOptimize(G.LnUCL);
    }
    state.counters["trials"] = trials;
}

// The slowest input of the seeded sweep of accepted data in UclModelTest
// (LandLevelSearchSweepEndsWithBoundedWork): M 3 with GSD 797 and the limit value far above the data.
void BM_LandLevelSearchSlowestSweepInput(benchmark::State& state) {
    int trials = 0;
    for (auto _ : state) {
        G = GlobalBAS{};
        G.AantalCijfers = 4;
        G.GM = 0.018583295375781624;
        G.GSD = 796.51147371151274;
        G.M = 3;
        G.Df = 2;
        G.TvmVal = 14322228.071366921;
        G.DeltaD = 99.417318803001535;
        BerekenUclStatistiek(G);
        JahrBerekening(G);
        const LandLevelSearchResult r = LandLevelSearch(G);
        trials = r.trials;
        benchmark::DoNotOptimize(G.LnUCL);
    }
    state.counters["trials"] = trials;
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
