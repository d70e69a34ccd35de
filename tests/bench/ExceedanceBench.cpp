// The EN 689 Annex F test (row 0, tolerance limit and fraction) for U 95, D 70 and several
// sample sizes, the worst case of the input domain (M 2, GSD 1.001, U = D = 99.99), limits at
// the ends of the number range, and the sample-size search after a Wilks/Proschan test.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "compliance/ExceedanceTests.h"
#include "core/Coefficients.h"
#include "core/GlobalBAS.h"

namespace {

void BM_En689(benchmark::State& state) {
    const double m = static_cast<double>(state.range(0));
    const double ur = std::log(4.0) / std::log(2.0);  // GM 1, GSD 2, OELV 4
    int trials = 0;
    for (auto _ : state) {
        const En689Numbers n = En689Compute(m - 1, ur, 1, 2, 95, 70);
        trials = n.utlTrials + n.fractionTrials + 1;
        benchmark::DoNotOptimize(n);
    }
    state.counters["evaluations"] = trials;
}
BENCHMARK(BM_En689)->Arg(2)->Arg(6)->Arg(20)->Arg(201)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_En689WorstCase(benchmark::State& state) {
    const double ur = std::log(10.0) / std::log(1.001);
    int trials = 0;
    for (auto _ : state) {
        const En689Numbers n = En689Compute(1, ur, 1, 1.001, 99.99, 99.99);
        trials = n.utlTrials + n.fractionTrials + 1;
        benchmark::DoNotOptimize(n);
    }
    state.counters["evaluations"] = trials;
}
BENCHMARK(BM_En689WorstCase)->Unit(benchmark::kMicrosecond);

// Tolerance limits at the ends of the number range (M 2): beyond 1E+300 (GM 1, GSD 1000, U = D =
// 99.99), just below it (GSD 41.17, U = D = 99) and below 1E-300 (GSD 500, U 51, D 0.01).
void BM_En689AtTheEndsOfTheRange(benchmark::State& state) {
    struct Input {
        double gsd, oelv, u, d;
    };
    const Input inputs[] = {{1000, 4, 99.99, 99.99}, {41.17, 4, 99, 99}, {500, 5, 51, 0.01}};
    const Input& in = inputs[state.range(0)];
    const double ur = std::log(in.oelv) / std::log(in.gsd);
    int trials = 0;
    for (auto _ : state) {
        const En689Numbers n = En689Compute(1, ur, 1, in.gsd, in.u, in.d);
        trials = n.utlTrials + n.fractionTrials + 1;
        benchmark::DoNotOptimize(n);
    }
    state.counters["evaluations"] = trials;
}
BENCHMARK(BM_En689AtTheEndsOfTheRange)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The search that runs to its end: no degrees of freedom up to 98 suffice.
void BM_SampleSizeSearch(benchmark::State& state) {
    G.GM = 1;
    G.GSD = 2;
    G.M = 10;
    G.Df = 9;
    G.TvmVal = std::pow(2.0, 1.65);
    G.AlphaU = 95;
    G.DeltaD = 70;
    const double ur = StandardisedDistance(G);
    for (auto _ : state) benchmark::DoNotOptimize(SampleSizeSearch(G, ur));
}
BENCHMARK(BM_SampleSizeSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    LeesCoefficientenUit(std::filesystem::absolute(argv[0]).parent_path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
