#include "mean/UclComputation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/DisplayPattern.h"
#include "core/Distributions.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "data/DescriptStats.h"

namespace {

// The display pattern at the precision of the block in hand.
std::string Fmt(const GlobalBAS& g, double x) { return displayNumber(x, g.AantalCijfers); }

// The limit as the UCL box shows it.
constexpr double kLargestShown = 701;

}  // namespace

void BerekenUclStatistiek(GlobalBAS& g) {
    g.LnGM = std::log(g.GM);
    g.LnGSD = std::log(g.GSD);
    // FinneySerieNeg reads Df of the shared block.
    g.GMu = FinneySerieNeg(g.GM, g.GSD);
    g.AMu = FinneyGn(g.Df, g.GM, g.GSD);
}

bool LandAangeboden(const GlobalBAS& g) {
    return g.M > 2 && g.M < 1001 && g.DeltaD >= 95 && g.DeltaD <= 99.75;
}

UclView BerekenUclView(GlobalBAS& g) {
    BerekenUclStatistiek(g);
    UclView v;
    v.nameText = g.Naam;
    v.sampSizeText = sampleSizeText(g);
    v.degreesText = Fmt(g, g.Df);
    v.gmuText = Fmt(g, g.GMu);
    v.gsdText = Fmt(g, g.GSD);
    v.amuText = Fmt(g, g.AMu);

    v.regression = g.RegressieSchatting;
    const SampleFrameCaptions frame = sampleFrameCaptions(g, 101210, 101050);
    v.frameCaption = frame.frame;
    v.frameHelp = frame.help;
    v.gmuCaption = frame.gm;
    v.gsdCaption = frame.gsd;

    const double oelv = valueOrZero(g.TvmVal);
    v.tvmValText = Fmt(g, oelv) + " " + trimBlanks(g.Dimensie);
    if (!g.RefPeriode.empty()) v.tvmValText += " \\" + g.RefPeriode;
    v.dimText = g.Dimensie;
    v.uclCaption = LoadResString(2408) + Fmt(g, g.DeltaD) + LoadResString(2409);

    v.introText = LoadResString(2421) + LoadResString(2422) + LoadResString(2423) + g.CR + g.CR +
                  LoadResString(2424) + g.CR + LoadResString(2425) + g.CR + LoadResString(2426) + g.CR +
                  g.CR + LoadResString(2427);
    v.landOffered = LandAangeboden(g);
    if (v.landOffered) v.introText += g.CR + LoadResString(2428);
    return v;
}

void JahrBerekening(GlobalBAS& g) {
    const double p = 1 - g.DeltaD / 100;
    double t = InvStudentT(p, g.Df);
    g.Hulp2 = t / std::sqrt(g.Df);
    g.LnUCL = std::log(g.AMu) + g.Hulp2 * std::log(g.GSD);
    t = std::log(valueOrZero(g.TvmVal) / g.AMu) / std::log(g.GSD) * std::sqrt(g.Df);
    // PercEx now holds the mean's probability, no longer a test's percentage.
    storeMeanPercEx(g, 100 * StudentTP(g.Df, t));
}

void UclTekst(const GlobalBAS& g, double lnUcl, UclResult& r) {
    if (lnUcl < kLargestShown) {
        r.uclText = Fmt(g, std::exp(lnUcl));
        return;
    }
    r.uclText.clear();
    const std::string limit = std::isinf(lnUcl) ? LoadResString(3447) : Fmt(g, lnUcl);
    r.messageTitle = "UCL";
    r.message = LoadResString(2432) + limit + ").";
}

std::string LandMisluktTekst() {
    return "Land's exact confidence limit could not be computed for these data. Use Jahr's approximate method";
}

UclResult JahrResultaat(GlobalBAS& g) {
    BerekenUclStatistiek(g);
    JahrBerekening(g);
    UclResult r;
    if (std::isnan(g.LnUCL) || std::isnan(g.PercEx)) {
        // No quantile or probability: nothing to show.
        r.messageTitle = "UCL";
        r.message = "Jahr's confidence limit could not be computed for these data.";
        clearStamp(g.MeanStamp);
        return r;
    }
    UclTekst(g, g.LnUCL, r);
    r.percExText = g.PercEx == 0 ? "    <1E-16" : Fmt(g, g.PercEx);
    g.MeanStamp = stampOf(g);
    return r;
}

std::string LandWeigering(const GlobalBAS& g) {
    std::string melding;
    if (!(g.M >= 3 && g.M <= 1000)) melding = "Sample Size out of range. ";
    if (g.DeltaD < 95 || g.DeltaD > 99.75) melding = "Desired Confidence U out of range. ";
    if (!melding.empty()) melding += "Use Jahr's approximate method";
    return melding;
}

namespace {

// The level search works on the log-odds of the level, w = ln(c / (100 - c)): Land's limit is a
// smooth, nearly straight function of w over the whole range, also where the probability
// 100 - c is far below 1 %, so that few interpolation steps reach the tolerance.
double logOdds(double c) { return std::log(c / (100 - c)); }
double levelOfLogOdds(double w) { return w > 0 ? 100 - 100 / (1 + std::exp(w)) : 100 / (1 + std::exp(-w)); }

// The width of the level bracket at which the probability 100 - c is known to every shown
// digit: 1E-7 of the probability, never below 1E-10 (closer to 100 Land's limit no longer
// tells the levels apart: its coverage is integrated to an absolute 1E-11 to 1E-10).
double levelTolerance(double hi) { return std::max(1E-7 * (100 - hi), 1E-10); }

}  // namespace

LandLevelSearchResult LandLevelSearch(GlobalBAS& g, const LandCall& landC) {
    LandLevelSearchResult r;
    auto land = [&](double level) {
        return landC ? landC(level) : LandC(0.5, g.Df, g.LnGSD, g.LnGM, level);
    };
    const double lnOelv = std::log(valueOrZero(g.TvmVal));
    auto fail = [&](LandOutcome outcome) {
        r.outcome = LandLevelSearchOutcome::Failed;
        r.finalOutcome = outcome;
        g.LnUCL = std::numeric_limits<double>::quiet_NaN();
        clearStamp(g.MeanStamp);
        r.texts = UclResult{};
        r.texts.messageTitle = "UCL";
        r.texts.message = LandMisluktTekst();
        return r;
    };

    // The bracket [lo, hi]: Land's limit at lo lies below the OELV, at hi on or above it.
    // dLo, dHi: the limit less ln(OELV) at the ends (infinite while an end is 0 or 100, or
    // when the limit there was refused or infinite). Illinois' rule halves the kept end's value
    // when the same end is kept twice, so that both ends close in.
    double lo = 0, hi = 100;
    double dLo = -std::numeric_limits<double>::infinity(), dHi = std::numeric_limits<double>::infinity();
    int kept = 0;          // +1: lo was kept by the last trial, -1: hi, 0: none yet
    double reach = 1;      // the step in log-odds away from a finite end towards 0 or 100
    // Trials stay within [bottom, top], where Land's coverage tells the levels apart.
    const double bottom = LandLevelResolution, top = 100 - LandLevelResolution;
    double c = 100 - g.PercEx;
    // Land's limit exists only strictly inside 0..100 percent.
    if (!(c > lo && c < hi)) c = (lo + hi) / 2;
    c = std::clamp(c, bottom, top);
    for (;;) {
        g.Hulp3 = c;
        const LandOutcome o = land(g.Hulp3);
        ++r.trials;
        bool below;
        double d;
        if (o == LandOutcome::Infinite) {
            below = false;
            d = std::numeric_limits<double>::infinity();
        } else if (o == LandOutcome::Computed || (o == LandOutcome::Refused && std::isinf(g.LnUCL) && g.LnUCL < 0)) {
            d = g.LnUCL - lnOelv;
            below = d < 0;
        } else {
            return fail(o);
        }
        // Below the OELV at the top trial: A lies below the resolution. Above it at the
        // bottom trial: 100 - A does. Nothing finer can be told.
        if (below && c >= top) {
            r.beyond = LandLevelBeyond::BelowResolution;
            break;
        }
        if (!below && c <= bottom) {
            r.beyond = LandLevelBeyond::AboveResolution;
            break;
        }
        if (below) {
            if (kept == -1 && std::isfinite(dHi)) dHi /= 2;
            lo = c;
            dLo = d;
            kept = -1;
        } else {
            if (kept == 1 && std::isfinite(dLo)) dLo /= 2;
            hi = c;
            dHi = d;
            kept = 1;
        }
        // Narrow enough, once lo is a trial: with lo still at 0 the bottom trial comes first.
        if (lo > 0 && hi - lo < levelTolerance(hi)) break;
        if (r.trials >= LandLevelSearchMaxTrials) return fail(o);

        // The next level: the false-position point on the log-odds while both ends have a
        // value; a step away from the finite end while the other is 0 or 100; otherwise (an
        // end with an infinite or refused limit, or a point not inside the bracket) the middle
        // of the bracket in log-odds or, failing that, in level.
        const bool loOpen = lo == 0, hiOpen = hi == 100;
        double next;
        if (loOpen || hiOpen) {
            next = loOpen ? levelOfLogOdds(logOdds(hi) - reach) : levelOfLogOdds(logOdds(lo) + reach);
            reach *= 2;
        } else if (std::isfinite(dLo) && std::isfinite(dHi)) {
            const double wLo = logOdds(lo), wHi = logOdds(hi);
            next = levelOfLogOdds(wLo + (wHi - wLo) * (dLo / (dLo - dHi)));
        } else {
            next = levelOfLogOdds((logOdds(lo) + logOdds(hi)) / 2);
        }
        if (!(next > lo && next < hi)) next = (lo + hi) / 2;
        next = std::clamp(next, bottom, top);
        // A bracket with no level left inside cannot be narrowed further.
        if (!(next > lo && next < hi)) return fail(o);
        c = next;
    }
    if (r.beyond == LandLevelBeyond::None) {
        c = (lo + hi) / 2;
        // The bracket is only as exact as each trial's root search (1E-5 of the shift), which
        // leaves A off in its last shown digits. Where the limit meets the OELV, A is Land's
        // coverage of the shift of the OELV itself: take it from there.
        if (!landC) {
            const double shift = lnOelv - g.LnGM - g.LnGSD * g.LnGSD / 2;
            const double direct = 100 - 100 * LandKans(g.Df, g.LnGSD, shift);
            // A guard only: the trials' bracket holds it to about 1E-4 of A.
            if (std::fabs(direct - c) <= 1e-3 * (100 - c)) c = std::clamp(direct, bottom, top);
        }
    }
    g.Hulp3 = c;
    r.level = c;

    const LandOutcome final = land(g.DeltaD);
    if (final != LandOutcome::Computed && final != LandOutcome::Infinite) return fail(final);
    r.outcome = LandLevelSearchOutcome::Computed;
    r.finalOutcome = final;
    switch (r.beyond) {
        case LandLevelBeyond::None: r.texts.percExText = Fmt(g, 100 - c); break;
        case LandLevelBeyond::BelowResolution: r.texts.percExText = "    <1E-8"; break;
        case LandLevelBeyond::AboveResolution: r.texts.percExText = "    >99.99999999"; break;
    }
    UclTekst(g, g.LnUCL, r.texts);
    g.MeanStamp = stampOf(g);
    return r;
}
