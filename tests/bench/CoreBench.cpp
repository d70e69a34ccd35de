// Timings of the heavier statistics: Land's confidence limit on its own and in
// a plain bisection on the confidence level, the non-central t,
// the Shapiro-Wilk test and the normal scores for the largest samples.
// No progress window or mean window is attached, so nothing is repainted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/Coefficients.h"
#include "core/Distributions.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/Land.h"
#include "core/NonCentralT.h"
#include "core/NormalScores.h"
#include "core/ShapiroWilk.h"

namespace {

constexpr double kGM = 3.0, kGSD = 2.5, kOELV = 10.0, kD = 95.0;

void BM_LandC(benchmark::State& state) {
    const double df = double(state.range(0)) - 1;
    for (auto _ : state) {
        LandC(0.5, df, std::log(kGSD), std::log(kGM), kD);
        benchmark::DoNotOptimize(G.LnUCL);
    }
}
BENCHMARK(BM_LandC)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Plain bisection on the confidence level from Jahr's A as the first trial until
// the bounds are within 0.0001, then the limit at D: the halving that the mean
// window's level search (false position, in the model library) replaces.
void BM_LandBisection(benchmark::State& state) {
    const double df = double(state.range(0)) - 1;
    const double lnGSD = std::log(kGSD), lnGM = std::log(kGM);
    int calls = 0;
    for (auto _ : state) {
        const double amu = FinneyGn(df, kGM, kGSD);
        const double percEx = 100 * StudentTP(df, std::log(kOELV / amu) / lnGSD * std::sqrt(df));
        double c = 100 - percEx, lo = 0, hi = 100;
        calls = 0;
        do {
            LandC(0.5, df, lnGSD, lnGM, c);
            ++calls;
            if (G.LnUCL - std::log(kOELV) < 0) {
                lo = c;
                c = (c + hi) / 2;
            } else {
                hi = c;
                c = (c + lo) / 2;
            }
        } while (std::fabs(lo - hi) >= 0.0001);
        LandC(0.5, df, lnGSD, lnGM, kD);
        ++calls;
        benchmark::DoNotOptimize(c);
    }
    state.counters["LandC calls"] = calls;
}
BENCHMARK(BM_LandBisection)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_NonCentraleT(benchmark::State& state) {
    const double df = double(state.range(0));
    for (auto _ : state) {
        double p = 0.05;
        benchmark::DoNotOptimize(NonCentraleT(df, p, 2.187));
    }
}
BENCHMARK(BM_NonCentraleT)->Arg(5)->Arg(50)->Arg(199)->Arg(1000);

void storeSample(int n) {
    G.CTransf.assign(size_t(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) G.CTransf[i] = std::sin(i * 1.1) + std::sin(i * 2.9 + 1) + std::sin(i * 0.37 + 2);
    std::sort(G.CTransf.begin() + 1, G.CTransf.end());
}

// The coefficients are kept for the last N: the statistic alone.
void BM_SWilk(benchmark::State& state) {
    const int n = int(state.range(0));
    storeSample(n);
    double w, pw;
    int fault = 0;
    for (auto _ : state) {
        SWilk(n, 1, n, w, pw, fault);
        benchmark::DoNotOptimize(pw);
    }
}
BENCHMARK(BM_SWilk)->Arg(2000);

// A new N on every call: the coefficients are computed as well.
void BM_SWilkNewSize(benchmark::State& state) {
    const int n = int(state.range(0));
    storeSample(n);
    double w, pw;
    int fault = 0;
    int k = 0;
    for (auto _ : state) {
        SWilk(n - (k++ & 1), 1, n - 1, w, pw, fault);
        benchmark::DoNotOptimize(pw);
    }
}
BENCHMARK(BM_SWilkNewSize)->Arg(2000);

void BM_NormaleScores(benchmark::State& state) {
    const double n = double(state.range(0));
    for (auto _ : state) {
        NormaleScores(n);
        benchmark::DoNotOptimize(G.NScore.data());
    }
}
BENCHMARK(BM_NormaleScores)->Arg(2000);

}  // namespace

int main(int argc, char** argv) {
    LeesCoefficientenUit(std::filesystem::absolute(argv[0]).parent_path());
    G.AantalCijfers = 4;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
