// The limit-setting state of the probability plot: the LOQ and URR menus, the
// removal of the regression range, the four limit bars and the mouse press on
// the window, as far as they are plain computation over the shared data block
// and the plot model. The window runs the checks' messages and the redraw.
#pragma once

#include "plot/PlotScene.h"

enum class LimitBarId { VScLowLimit, VScUplimit, HScLowLimit, HScUplimit };

LimitBar& limitBar(PlotModel& p, LimitBarId id);

// "LOQ (EN689 Annex H) or lower regression range": the range switched on, an LOQ
// outside 0.95 x C(1) .. C(IndexBoven - 2) replaced by 0.95 x C(1), the LOQ bar of
// the plot type enabled and shown, the other three disabled and hidden.
void MenuLowLim(PlotModel& p);
// "Upper regression range (URR)": the mirror for the URR, kept while
// C(IndexOnder + 2) < URR <= 1.05 x C(M).
void MenuUpLim(PlotModel& p);
// "Remove regression range": flags cleared, lines and bars hidden, the default
// range over all values, Df := M - 1, GM and GSD of all values.
void MenuRemDetec(PlotModel& p);
// Clears the limit-setting state of the window (no limit or index changes).
void ResetAll(PlotModel& p);
// Redraw: the four bars hidden and disabled, both flags cleared.
void RedrawReset(PlotModel& p);
// Print: the four bars hidden, the vertical ones also disabled.
void hideBarsForPrint(PlotModel& p);

// The candidate limit (measured units) of a position v (0 .. 100) of a bar: on
// the vertical bars v / 100 of the span down from CTransf(M), on the horizontal
// bars up from CTransf(1). False when the position has no measured value.
bool barCandidate(const PlotModel& p, LimitBarId id, int v, double& candidate);

// What a mouse press on the window's surface at height Y of the inner height H
// does: nothing, or check the candidate as an LOQ or as a URR.
enum class PressCheck { None, Lower, Upper };
// The candidate of the active limit at the height of the press (only for the
// plot type "TARVOMET"); PressCheck::None outside the accepted band (LOQ:
// 0.95 x C(1) <= g < C(M - 2); URR: C(3) < g < C(M)), for a height without a
// measured value, or with no active bar. Also leaves the candidate in
// p.st.NieuweGrens.
PressCheck pressCandidate(PlotModel& p, double Y, double H, double& candidate);
