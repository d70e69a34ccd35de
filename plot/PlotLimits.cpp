/*
 * Works out the limit-setting state on the shared data block G and the plot model, without drawing
 * anything. Choosing a limit menu makes the stored limit acceptable, sets one of two exclusive
 * flags and shows the one bar that belongs to the plot type. Bar positions and mouse presses are
 * then turned into a transformed value and back into measured units, using the span that the last
 * PlotStatus stored in p.st.TransfBereik, so a redraw has to come first. The window decides what
 * happens with the candidate.
 */
#include "plot/PlotLimits.h"

#include <algorithm>

#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "plot/PlotTransform.h"

using plotseries::c;
using plotseries::ct;
using plotseries::seriesM;

namespace {

// Shows and enables one bar; the other three are hidden and disabled.
void onlyBar(PlotModel& p, LimitBarId shownBar) {
    for (LimitBarId id : {LimitBarId::VScLowLimit, LimitBarId::VScUplimit, LimitBarId::HScLowLimit,
                          LimitBarId::HScUplimit}) {
        LimitBar& b = limitBar(p, id);
        b.visible = b.enabled = id == shownBar;
    }
}

void hideAllBars(PlotModel& p) {
    for (LimitBar* b : {&p.VScUplimit, &p.VScLowLimit, &p.HScUplimit, &p.HScLowLimit})
        b->visible = b->enabled = false;
}

void hideLimitLines(PlotModel& p) {
    p.LnLowLimit.visible = p.LnUpLimit.visible = false;
    p.labels["LblLnLOQ"].visible = p.labels["LblLnURR"].visible = false;
}

}  // namespace

LimitBar& limitBar(PlotModel& p, LimitBarId id) {
    switch (id) {
        case LimitBarId::VScLowLimit: return p.VScLowLimit;
        case LimitBarId::VScUplimit: return p.VScUplimit;
        case LimitBarId::HScLowLimit: return p.HScLowLimit;
        case LimitBarId::HScUplimit: break;
    }
    return p.HScUplimit;
}

void MenuLowLim(PlotModel& p) {
    const int m = seriesM();
    G.DetectieActief = true;
    if (m >= 1) {
        // C is read only at 1..M: an upper index that leaves no C(IndexBoven - 2)
        // accepts no LOQ above the lowest value's 95 %.
        const int ib = std::clamp(G.IndexBoven, 1, m);
        const double lo = 0.95 * c(1);
        // With 10 values and IndexBoven 10, an LOQ is kept from 0.95 x C(1) up to C(8), so that
        // C(8), C(9) and C(10) remain at or above it. With IndexBoven 2 the index ib - 2 is 0, and
        // the test on it stops c() from being asked for position 0.
        const bool keep = ib - 2 >= 1 && lo <= G.DetecOnderGrens && G.DetecOnderGrens <= c(ib - 2);
        if (!keep) G.DetecOnderGrens = lo;
    }
    p.st.LOQBalk = true;
    p.st.URRBalk = false;
    onlyBar(p, G.PlotType == "TARVOMET" ? LimitBarId::VScLowLimit : LimitBarId::HScLowLimit);
}

void MenuUpLim(PlotModel& p) {
    const int m = seriesM();
    G.DetectieActief = true;
    if (m >= 1) {
        const int io = std::clamp(G.IndexOnder, 1, m);
        const double hi = 1.05 * c(m);
        const bool keep = io + 2 <= m && c(io + 2) < G.DetecBovenGrens && G.DetecBovenGrens <= hi;
        if (!keep) G.DetecBovenGrens = hi;
    }
    p.st.URRBalk = true;
    p.st.LOQBalk = false;
    onlyBar(p, G.PlotType == "TARVOMET" ? LimitBarId::VScUplimit : LimitBarId::HScUplimit);
}

void MenuRemDetec(PlotModel& p) {
    const int m = seriesM();
    p.st.URRBalk = p.st.LOQBalk = false;
    G.DetectieActief = false;
    G.RegressieSchatting = false;
    G.DetectieTekst.clear();
    hideLimitLines(p);
    hideAllBars(p);
    // The flags and the display are cleared even without a readable series; the lines below need
    // C(1) and C(M).
    if (m < 1) return;
    G.DetecOnderGrens = 0.95 * c(1);
    G.DetecBovenGrens = 1.05 * c(m);
    G.NRegressie = m;
    G.IndexOnder = 1;
    G.IndexBoven = m;
    G.Df = G.M - 1;
    BerekenGMGSD(G.GM, G.GSD);
}

void ResetAll(PlotModel& p) {
    p.st.URRBalk = p.st.LOQBalk = false;
    hideLimitLines(p);
    hideAllBars(p);
}

void RedrawReset(PlotModel& p) {
    hideAllBars(p);
    p.st.LOQBalk = p.st.URRBalk = false;
}

void hideBarsForPrint(PlotModel& p) {
    p.VScUplimit.visible = p.VScUplimit.enabled = false;
    p.VScLowLimit.visible = p.VScLowLimit.enabled = false;
    p.HScUplimit.visible = p.HScLowLimit.visible = false;
}

bool barCandidate(const PlotModel& p, LimitBarId id, int v, double& candidate) {
    const int m = seriesM();
    if (m < 1) return false;
    const double span = p.st.TransfBereik;
    const bool vertical = id == LimitBarId::VScLowLimit || id == LimitBarId::VScUplimit;
    // With CTransf running from 1 to 3, position 25 gives 3 - 0.5 = 2.5 on a vertical bar and 1 +
    // 0.5 = 1.5 on a horizontal one.
    const double t = vertical ? ct(m) - v * span / 100 : ct(1) + v * span / 100;
    return measuredValueOf(p.st.Transf, t, candidate);
}

PressCheck pressCandidate(PlotModel& p, double Y, double H, double& candidate) {
    const int m = seriesM();
    if (G.PlotType != "TARVOMET" || m < 3 || !(H > 0)) return PressCheck::None;
    if (!p.st.LOQBalk && !p.st.URRBalk) return PressCheck::None;
    // Y / H = 0.2 gives CTransf(M) and 0.8 gives CTransf(1), since 0.6 x 5 / 3 = 1; a press at
    // half the height lies halfway down the span.
    const double t = ct(m) - ((Y / H - 0.2) * 5 / 3) * p.st.TransfBereik;
    double g = 0;
    const bool valued = measuredValueOf(p.st.Transf, t, g);
    if (valued) p.st.NieuweGrens = g;
    if (!valued) return PressCheck::None;
    candidate = g;
    // The earlier test for at least 3 values keeps M - 2 at 1 or more.
    if (p.st.LOQBalk) return 0.95 * c(1) <= g && g < c(m - 2) ? PressCheck::Lower : PressCheck::None;
    return c(3) < g && g < c(m) ? PressCheck::Upper : PressCheck::None;
}
