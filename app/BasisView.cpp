/*
 * Works out from the global data set what the main window should show, without touching a control,
 * and empties the data set when it is closed. settleMainWindowState has to run before basisView,
 * which only reads the flags and numbers it finds. Closing takes two calls: closeDataSet ends the
 * series and the mode, and clearIdentification then wipes the name, units and statistics.
 */
#include "app/BasisView.h"

#include <algorithm>

#include "core/DisplayPattern.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"

namespace {
// Both bounds count as valid; 0, the value of an unset GM, and NaN do not.
bool gmValid(double gm) { return gm >= 0.0001 && gm <= 10000; }
// Every valid GSD is shown, the lower bound 1.001 included.
bool gsdValid(double gsd) { return gsd >= 1.001 && gsd <= 1000; }
}  // namespace

void settleMainWindowState(GlobalBAS& g) {
    StatusBepalen(g);
    if (g.InvoerModus == "D" && g.BasisOK) Vrijheidsgraden(g);
}

bool sampleSizeTypable(const GlobalBAS& g) {
    if (g.InvoerModus != "R") return true;
    if (!g.NewTvmFile) return false;
    // Position 0 of C is unused, so 13 elements with M = 10 means checking positions 1 to 10. An
    // empty C or an M of 0 or less gives nothing to check. One value other than 0 locks the size.
    const size_t held = g.C.empty() ? 0 : std::min(g.C.size() - 1, g.M > 0 ? static_cast<size_t>(g.M) : 0);
    for (size_t k = 1; k <= held; ++k)
        if (g.C[k] != 0) return false;
    return true;
}

BasisView basisView(const GlobalBAS& g) {
    BasisView v;
    v.menuToolsVisible = true;
    if (g.InvoerModus != "D" && g.InvoerModus != "R") {
        v.menuToolsVisible = false;
        return v;
    }
    v.modeChosen = true;
    v.identVisible = true;
    v.nameText = g.Naam;
    v.sampSizLocked = !sampleSizeTypable(g);
    // Left unset outside the range of the arrows, which then keep their value.
    if (g.M >= 2 && g.M <= 2000) v.upDownValue = static_cast<int>(g.M);

    if (g.InvoerModus == "D") {
        v.cmdContinuVisible = false;
        v.nameBoxShown = true;
        v.sampSizText = g.M <= 1 ? std::string() : displayNumber(g.M, g.AantalCijfers);
        v.gmText = gmValid(g.GM) ? displayNumber(g.GM, g.AantalCijfers) : std::string();
        v.gsdText = gsdValid(g.GSD) ? displayNumber(g.GSD, g.AantalCijfers) : std::string();
        v.menuPlotEnabled = false;
        if (!g.BasisOK) {
            v.boodschVisible = true;
            v.descriptVisible = false;
            v.oriModiVisible = false;
            v.menuToolsVisible = false;
        } else {
            v.boodschVisible = false;
            v.descriptVisible = true;
            v.degreesText = displayNumber(g.Df, g.AantalCijfers);
            v.statisticsUnlocked = true;
            v.dimText = g.Dimensie;
            if (g.GMGSDOK) {
                v.menuExtrpolEnabled = g.TestsBeschikbaar;
            } else {
                v.menuToolsVisible = false;
                // The focus goes to the first statistic still needed: a GM of 5 without a usable
                // GSD leads to the GSD box.
                v.focus = gmValid(g.GM) ? BasisView::Focus::GSDBox : BasisView::Focus::GMBox;
                v.oriModiVisible = false;
            }
        }
    } else {
        v.sampSizText = displayNumber(g.M, g.AantalCijfers);
        // Modify/Reset stays out of reach with raw data: with detection limits it would shrink M
        // to Df + 1 and drop measured values.
        v.oriModiVisible = false;
        if (g.BasisOK) {
            v.boodschVisible = false;
            v.cmdContinuVisible = true;
            if (g.GMGSDOK) {
                v.menuExtrpolEnabled = g.TestsBeschikbaar;
            } else {
                v.menuToolsVisible = false;
                v.menuPlotEnabled = false;
            }
        } else {
            v.boodschVisible = true;
            v.descriptVisible = false;
            v.menuToolsVisible = false;
        }
    }
    v.tabs = basisTabState({g.InvoerModus, g.BasisOK, g.GMGSDOK, g.NewTvmFile, g.TestsBeschikbaar, g.M});
    return v;
}

bool closeDataSet(GlobalBAS& g) {
    g.Naam.clear();
    g.M = 0;
    // Read before the mode is emptied, since both the clearing below and the caller depend on it.
    const bool raw = g.InvoerModus == "R";
    g.InvoerModus.clear();
    if (raw) {
        // One element remains, the unused position 0.
        g.C.assign(1, 0.0);
        g.CTransf.assign(1, 0.0);
    }
    g.GMGSDOK = false;
    g.BasisOK = false;
    if (g.TestsBeschikbaar) StatusBepalen(g);
    g.TestsBeschikbaar = false;
    g.NewTvmFile = false;
    g.SortOrder = "Onbekend";
    g.MeldingTitel.clear();
    g.Melding.clear();
    g.InvoerFout = 0;
    g.DetectieActief = false;
    g.DetecOnderGrens = 0;
    g.DetecBovenGrens = 0;
    g.RegressieSchatting = false;
    return raw;
}

void clearIdentification(GlobalBAS& g) {
    g.BasisOK = false;
    g.Naam.clear();
    g.Dimensie.clear();
    g.Duration.clear();
    g.RefPeriode.clear();
    g.Df = 0;
    // Zero lies outside both valid ranges, so basisView shows these statistics as empty boxes.
    g.GM = 0;
    g.GSD = 0;
    g.Modified = false;
}
