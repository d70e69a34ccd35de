// The density picture: the scene alone, the scene painted into the persistent image, and the
// window's whole activation (layout, scene, image and labels), for the usual picture, the
// longest row of the valid range (GSD 1.001), rows that reach the point cap, and a crowded mean
// picture whose labels have to move clear of each other.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "app/Forms.h"
#include "core/GlobalBAS.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "plot/DensityScene.h"
#include "plot/VerdelingForm.h"
#include "tests/plot/DensityTestData.h"
#include "GuiBenchMain.h"

namespace {

enum Case { Gsd2 = 0, Gsd1001 = 1, GsdNearOne = 2, UclFarAboveGm = 3, CrowdedMean = 4 };

void load(int c) {
    G = GlobalBAS{};
    loadDensityData(G, 1, 2);
    switch (c) {
    case Gsd2: G.GSD = 2; break;
    case Gsd1001: G.GSD = 1.001; break;
    case GsdNearOne: G.GSD = 1 + 1e-15; break;
    case UclFarAboveGm:
        G.GM = 1e-4;
        G.GSD = 2;
        G.AMu = 2e-4;
        G.VensterNaam = LoadResString(92);
        G.Methode = "Ex";
        G.LnUCL = std::log(1e56);
        G.MeanStamp = stampOf(G);
        break;
    case CrowdedMean: loadCrowdedMeanData(G); break;
    }
}

const DensityClock kClock{2026, 1, 1, 12, 0, 0};

void BM_Scene(benchmark::State& state) {
    load(static_cast<int>(state.range(0)));
    const DensityLabels labels = densityDesignLabels();
    size_t points = 0, trials = 0;
    for (auto _ : state) {
        DensityScene s = TekenVerdeling(G, 10800, 7360, labels, kClock);
        points = s.points.size();
        trials = s.layoutTrials;
        benchmark::DoNotOptimize(s);
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["layout trials"] = static_cast<double>(trials);
}

void BM_ScenePainted(benchmark::State& state) {
    load(static_cast<int>(state.range(0)));
    DensityPictureBox box(nullptr);
    box.resize(720, 491);
    const DensityLabels labels = densityDesignLabels();
    for (auto _ : state) {
        DensityScene s = TekenVerdeling(G, 10800, 7360, labels, kClock);
        box.drawScene(s);
        benchmark::DoNotOptimize(box.persistentImage().constBits());
    }
}

void BM_WindowActivation(benchmark::State& state) {
    load(static_cast<int>(state.range(0)));
    VerdelingForm& v = verdelingForm();
    for (auto _ : state) v.Form_Activate();
    state.counters["points"] = static_cast<double>(v.scene().points.size());
}

}  // namespace

BENCHMARK(BM_Scene)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScenePainted)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowActivation)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
