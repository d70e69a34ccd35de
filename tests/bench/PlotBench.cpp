// The probability plot for 2000 values: the scene alone (about 8000 strokes, the
// labels, the regression and a warm Shapiro-Wilk), the scene painted into an image
// of the plot's size, the window's redraw with an active limit bar moved by the
// user (check, scene, controls), and a switch of the transformation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/Forms.h"
#include "core/Coefficients.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/NormalScores.h"
#include "platform/Twips.h"
#include "plot/PlotForm.h"
#include "plot/PlotScene.h"
#include "GuiBenchMain.h"

namespace {

constexpr int kM = 2000;
constexpr double kSW = 15000, kSH = 10500;  // about the plot surface of the window

// A lognormal-looking series of 2000 distinct values.
void load() {
    G = GlobalBAS{};
    LeesCoefficienten();
    G.CR = "\r";
    G.AantalCijfers = 4;
    std::vector<double> v;
    for (int i = 1; i <= kM; ++i) v.push_back(std::exp(0.7 * std::sin(i * 1.37) + 0.4 * std::cos(i * 0.11) + 1e-6 * i));
    std::sort(v.begin(), v.end());
    G.InvoerModus = "R";
    G.Naam = "bench";
    G.M = kM;
    G.C.assign(1, 0.0);
    G.C.insert(G.C.end(), v.begin(), v.end());
    storeMedianAndLogs(kM);
    G.SortOrder = "Ascending";
    G.DetecOnderGrens = 0.95 * G.C[1];
    G.DetecBovenGrens = 1.05 * G.C[kM];
    G.IndexOnder = 1;
    G.IndexBoven = G.NRegressie = kM;
    G.Df = kM - 1;
    BerekenGMGSD(G.GM, G.GSD);
    G.BasisOK = G.GMGSDOK = true;
    G.PlotType = "TARVOMET";
    NormaleScores(kM);
}

TextSize cells(std::string_view, std::string_view caption) {
    return TextSize{100.0 * static_cast<double>(caption.size()), 200};
}

void BM_Scene(benchmark::State& state) {
    load();
    PlotModel model(cells);
    model.st.Transf = "Log(x)";
    if (state.range(0)) {  // a censored range
        G.DetectieActief = true;
        G.DetecOnderGrens = G.C[200];
        G.DetecBovenGrens = G.C[1900];
        model.st.LOQBalk = true;
    }
    PlotStatus(model, kSW, kSH);  // warms the Shapiro-Wilk coefficients
    for (auto _ : state) {
        PlotStatus(model, kSW, kSH);
        benchmark::DoNotOptimize(model.strokes.data());
    }
    state.counters["strokes"] = static_cast<double>(model.strokes.size());
}

void BM_ScenePainted(benchmark::State& state) {
    load();
    PlotModel model(cells);
    model.st.Transf = "Log(x)";
    PlotStatus(model, kSW, kSH);
    QImage image(twips::toPixels(kSW), twips::toPixels(kSH), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPlot(painter, model, 1.0 / twips::fromPixels(1));
    }
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
}

// A user's move of the LOQ bar: the check, the redraw, the controls and the plot
// surface painted into an image.
void BM_BarMoved(benchmark::State& state) {
    load();
    PlotForm& w = plotForm();
    showForm(w);
    w.MenuLowLim_Click();
    int v = 60;
    for (auto _ : state) {
        w.barMoved(LimitBarId::VScLowLimit, v);
        benchmark::DoNotOptimize(w.pictureImage());
        v = v == 60 ? 61 : 60;
    }
    hideForm(w);
}

// The window's redraw (scene, labels, bars) with the plot surface painted into an image.
void BM_WindowRedraw(benchmark::State& state) {
    load();
    PlotForm& w = plotForm();
    showForm(w);
    for (auto _ : state) {
        w.PlotStatus();
        benchmark::DoNotOptimize(w.pictureImage());
    }
    hideForm(w);
}

void BM_TransformationSwitch(benchmark::State& state) {
    load();
    PlotForm& w = plotForm();
    showForm(w);
    bool sqr = true;
    for (auto _ : state) {
        w.applyTransformationItem(sqr ? "Sqr(x)" : "Log(x)");
        benchmark::DoNotOptimize(w.pictureImage());
        sqr = !sqr;
    }
    hideForm(w);
}

}  // namespace

BENCHMARK(BM_Scene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScenePainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarMoved)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformationSwitch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runGuiBenchmarks(argc, argv); }
