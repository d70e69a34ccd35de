// Timings of the mean window's Land button as the user meets it: the whole click with the
// progress window shown, every trial written into the UCL box and both windows repainted after
// every step. Run under a display (xvfb-run -a) to include real painting; with the offscreen
// platform only the widget work is timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "app/Forms.h"
#include "app/GuiCoreUi.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "mean/UCLForm.h"

namespace {

void setUp(double M, double GSD, double D) {
    G.AantalCijfers = 4;
    G.CR = "\r";
    G.InvoerModus = "D";
    G.Naam = "bench";
    G.M = M;
    G.Df = M - 1;
    G.GM = 3;
    G.GSD = GSD;
    G.TvmVal = 10;
    G.AlphaU = 95;
    G.DeltaD = D;
    G.BasisOK = G.GMGSDOK = G.TestsBeschikbaar = true;
}

void BM_LandButton(benchmark::State& state) {
    setUp(double(state.range(0)), state.range(1) / 10.0, state.range(2) / 100.0);
    UCLForm& u = uclForm();
    showForm(u);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        u.LandCmb->click();
        QCoreApplication::processEvents();
    }
    hideForm(u);
}

}  // namespace

// Args: M, GSD x 10, D x 100.
BENCHMARK(BM_LandButton)
    ->Args({3, 25, 9500})
    ->Args({100, 25, 9500})
    ->Args({1000, 25, 9500})
    ->Args({3, 10000, 9975})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A limit beyond e^701 reports itself in a box: answered at once.
    setMsgHandler([](const MsgRequest&) { return MsgAnswer::Ok; });
    installGuiCoreUi();
    G.VersieTekst = versionText();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destroyAllForms();
    return 0;
}
