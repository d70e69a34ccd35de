// The raw-data window's rules over the typed or read series, without the window: the typing
// state, the order check, the range faults of the activation, the statistics of the settled
// series and the menus and tabs they allow. The window runs them in its own order and copies
// the results into its controls.
#pragma once

#include "app/TabSets.h"

struct GlobalBAS;

// The number of values the series really holds: M, limited to the array C(1..).
int heldValues(const GlobalBAS& g);

// The positivity scan over the held values: a value of 0 or less keeps the series in its typing
// state (NewTvmFile := true, the scan stops there); otherwise NewTvmFile := false. Without values
// NewTvmFile keeps its value. The display precision AantalCijfers then follows the values
// (DisplayPrecisionOf), when they give one.
void scanTypedValues(GlobalBAS& g);

// The order check: SortOrder := "Ascending" when no value is less than the one before it,
// otherwise "Onbekend", and the values are then sorted (ShellSort makes it "Ascending").
void settleSortOrder(GlobalBAS& g);

// The range faults that the activation refuses a settled series for: the highest value more than
// 1E10 times the lowest (fault 5, string 1510), then the two differing by less than 5E-11 times
// their sum (fault 4, string 1515, which wins when both hold). Code 0: no fault, or no values.
struct RawRangeFault {
    int code = 0;     // BereikFout
    int message = 0;  // string number of the message
};
RawRangeFault rawRangeFault(const GlobalBAS& g);

// What the activation does on a range fault: a series just read from a file is refused by closing
// the data set (the user opens another one); a typed series stays in the grid, intact and not
// ready, for the user to correct its values.
enum class RangeFaultAction { None, CloseDataSet, BackToGrid };
RangeFaultAction rangeFaultAction(const RawRangeFault& fault, bool justRead);

// Degrees of freedom, GM and GSD of the settled series, and its readiness: a series without spread
// or with a range fault is not ready; without spread its GSD is 1 (not the GSD of earlier values),
// so that the readiness computation of the other windows refuses it too. A fault code left by an earlier check survives an estimate
// that succeeds. GM and GSD are then no regression estimates (RegressieSchatting := false).
void settleRawStatistics(GlobalBAS& g);

// The Statistics menu and the tab set the window's state allows.
struct RawDataMenus {
    bool ready = false;          // GMGSDOK: the range frame and the detection check box are shown
    bool toolsVisible = false;   // the Statistics menu
    bool extrpolEnabled = false; // Extrapolation and Compliance enabled (set only while ready)
    bool extrpolVisible = false; // Extrapolation and Compliance visible
    TabSet set = TabSet::RReduced;
    bool plotVisible = false;    // Probability diagram/paper: exactly when the set holds the plot tab
};
RawDataMenus rawDataMenus(const GlobalBAS& g);
