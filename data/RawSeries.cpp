/*
 * Settles a series after typing or reading: checks for positive values, sorts, looks for range
 * faults, computes the statistics and derives the menus and tabs. The functions communicate
 * through the fields of g, so order matters. Sorting must precede rawRangeFault and
 * settleRawStatistics, which take the first and last values as the extremes, and rawDataMenus
 * needs the GMGSDOK that settleRawStatistics sets.
 */
#include "data/RawSeries.h"

#include <algorithm>
#include <cmath>

#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "data/MeasurementRows.h"

namespace {
double value(const GlobalBAS& g, int k) { return g.C[static_cast<size_t>(k)]; }
}  // namespace

int heldValues(const GlobalBAS& g) {
    const int m = static_cast<int>(g.M);
    const int held = static_cast<int>(g.C.size()) - 1;
    return std::max(0, std::min(m, held));
}

void scanTypedValues(GlobalBAS& g) {
    const int m = heldValues(g);
    for (int k = 1; k <= m; ++k) {
        if (value(g, k) <= 0) {
            g.NewTvmFile = true;
            break;
        }
        g.NewTvmFile = false;
    }
    // A precision of 0 means that no leading positive value was found; the old setting then stays.
    if (const int precision = DisplayPrecisionOf(g); precision > 0) g.AantalCijfers = precision;
}

void settleSortOrder(GlobalBAS& g) {
    const int m = heldValues(g);
    g.SortOrder = "Ascending";
    // Equal neighbours count as ascending: 3, 3, 5 is left alone, while 3, 5, 4 is sorted.
    for (int k = 2; k <= m; ++k)
        if (value(g, k) < value(g, k - 1)) g.SortOrder = "Onbekend";
    if (g.SortOrder == "Onbekend") ShellSort(g.M, g.C, g.SortOrder);
}

RawRangeFault rawRangeFault(const GlobalBAS& g) {
    RawRangeFault f;
    const int m = heldValues(g);
    if (m < 1) return f;
    const double lowest = value(g, 1), highest = value(g, m);
    // For example, 1E-5 and 1E6 give 1E5 < 1E6, a fault.
    if (lowest * 1E10 < highest) f = {5, 1510};
    // Comes second so that it overrides the fault above. A single positive value is also caught,
    // since its difference from itself is 0.
    if (std::fabs(lowest - highest) < 5E-11 * (lowest + highest)) f = {4, 1515};
    return f;
}

void settleRawStatistics(GlobalBAS& g) {
    g.Df = g.M - 1;
    const int before = g.InvoerFout;
    // Cleared so that the code read below comes from this estimate alone; the earlier code returns
    // only if the estimate reports none.
    g.InvoerFout = 0;
    BerekenGMGSD(g, g.GM, g.GSD);
    // GM and GSD of all values: no longer the plot's regression estimates.
    g.RegressieSchatting = false;
    const bool noSpread = g.InvoerFout == 4;
    if (noSpread) g.GSD = 1;
    if (g.InvoerFout == 0) g.InvoerFout = before;
    g.BasisOK = true;
    g.GMGSDOK = !noSpread && rawRangeFault(g).code == 0;
}

RangeFaultAction rangeFaultAction(const RawRangeFault& fault, bool justRead) {
    if (fault.code <= 3) return RangeFaultAction::None;
    return justRead ? RangeFaultAction::CloseDataSet : RangeFaultAction::BackToGrid;
}

RawDataMenus rawDataMenus(const GlobalBAS& g) {
    RawDataMenus v;
    v.ready = g.GMGSDOK;
    v.toolsVisible = g.GMGSDOK;
    v.extrpolEnabled = g.GMGSDOK && g.TestsBeschikbaar;
    v.extrpolVisible = g.TestsBeschikbaar;
    // Available tests take precedence over the typing state.
    v.set = g.TestsBeschikbaar ? TabSet::RFull : (g.NewTvmFile ? TabSet::RNewData : TabSet::RReduced);
    const std::vector<std::string_view> keys = keysOf(v.set, g.M, g.GMGSDOK, g.NewTvmFile);
    // Taken from the tab keys themselves, so the menu entry and the tab cannot disagree.
    v.plotVisible = std::find(keys.begin(), keys.end(), tabkey::Plot) != keys.end();
    return v;
}
