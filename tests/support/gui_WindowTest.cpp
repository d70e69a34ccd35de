/*
 * Prepares the program's global state for window tests, and clears windows away afterwards.
 */
#include "support/gui_WindowTest.h"

#include <QTest>

#include "app/Forms.h"
#include "core/GlobalBAS.h"

WindowTest::WindowTest() {
    previousEnd_ = setEndProgramFunction([] {});
    resetProgramEnding();
    // The GuiTest constructor has already reset G, so these values last.
    G.VersieTekst = "TARVOMET 1.0.0  ";
    G.CR = "\r";
}

WindowTest::~WindowTest() {
    // Windows are destroyed while the empty end function is still installed.
    destroyAllForms();
    resetActiveForm();
    setEndProgramFunction(previousEnd_);
    resetProgramEnding();
}

void WindowTest::knownStatistics(const std::string& name, double m, double gm, double gsd) {
    G.InvoerModus = "D";
    G.Naam = name;
    G.M = m;
    // For example, 10 values give Df 9.
    G.Df = m - 1;
    G.GM = gm;
    G.GSD = gsd;
    G.BasisOK = G.GMGSDOK = true;
}

void WindowTest::validLimit(double oelv, double u, double d) {
    G.TvmVal = oelv;
    G.AlphaU = u;
    G.DeltaD = d;
    G.TestsBeschikbaar = true;
}

bool WindowTest::showActive(AnalysisWindow& w) {
    showForm(w);
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}
