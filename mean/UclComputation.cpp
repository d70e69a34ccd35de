#include "mean/UclComputation.h"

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

std::string Fmt(double x) { return displayNumber(x); }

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
    v.sampSizeText = Fmt(g.M);
    if (!g.Duration.empty()) v.sampSizeText += " " + LoadResString(2105) + " " + g.Duration;
    v.degreesText = Fmt(g.Df);
    v.gmuText = Fmt(g.GMu);
    v.gsdText = Fmt(g.GSD);
    v.amuText = Fmt(g.AMu);

    v.regression = g.RegressieSchatting;
    if (v.regression) {
        v.frameCaption = LoadResString(2832);
        v.frameHelp = 101210;
        const RankitCaptions captions = rankitCaptions(g.DetectieTekst);
        v.gmuCaption = captions.gm;
        v.gsdCaption = captions.gsd;
    } else {
        v.frameCaption = LoadResString(2830);
        v.frameHelp = 101050;
        v.gmuCaption = LoadResString(2006);
        v.gsdCaption = LoadResString(2008);
    }

    const double oelv = valueOrZero(g.TvmVal);
    v.tvmValText = Fmt(oelv) + " " + trimBlanks(g.Dimensie);
    if (!g.RefPeriode.empty()) v.tvmValText += " \\" + g.RefPeriode;
    v.dimText = g.Dimensie;
    v.uclCaption = LoadResString(2408) + Fmt(g.DeltaD) + LoadResString(2409);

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
    g.PercEx = 100 * StudentTP(g.Df, t);
}

void UclTekst(double lnUcl, UclResult& r) {
    if (lnUcl < kLargestShown) {
        r.uclText = Fmt(std::exp(lnUcl));
        return;
    }
    r.uclText.clear();
    const std::string limit = std::isinf(lnUcl) ? LoadResString(3447) : Fmt(lnUcl);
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
    UclTekst(g.LnUCL, r);
    r.percExText = g.PercEx == 0 ? "    <1E-16" : Fmt(g.PercEx);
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

LandBisectieResultaat LandBisectie(GlobalBAS& g, const LandCall& landC) {
    LandBisectieResultaat r;
    auto land = [&](double level) {
        return landC ? landC(level) : LandC(0.5, g.Df, g.LnGSD, g.LnGM, level);
    };
    const double lnOelv = std::log(valueOrZero(g.TvmVal));
    auto fail = [&](LandOutcome outcome) {
        r.outcome = LandBisectieUitkomst::Failed;
        r.finalOutcome = outcome;
        g.LnUCL = std::numeric_limits<double>::quiet_NaN();
        clearStamp(g.MeanStamp);
        r.texts = UclResult{};
        r.texts.messageTitle = "UCL";
        r.texts.message = LandMisluktTekst();
        return r;
    };

    double lo = 0, hi = 100;
    double c = 100 - g.PercEx;
    // Land's limit exists only strictly inside 0..100 percent.
    if (!(c > lo && c < hi)) c = (lo + hi) / 2;
    for (;;) {
        g.Hulp3 = c;
        const LandOutcome o = land(g.Hulp3);
        ++r.trials;
        bool below;
        if (o == LandOutcome::Infinite) {
            below = false;
        } else if (o == LandOutcome::Computed || (o == LandOutcome::Refused && std::isinf(g.LnUCL) && g.LnUCL < 0)) {
            below = g.LnUCL - lnOelv < 0;
        } else {
            return fail(o);
        }
        if (below) {
            lo = c;
            c = (c + hi) / 2;
        } else {
            hi = c;
            c = (c + lo) / 2;
        }
        if (std::fabs(lo - hi) < 0.0001) break;
        // Never more than the bound, and never a trial on an end of the bracket.
        if (r.trials >= LandBisectieMaxTrials || c == lo || c == hi) return fail(o);
    }
    g.Hulp3 = c;
    r.level = c;

    const LandOutcome final = land(g.DeltaD);
    if (final != LandOutcome::Computed && final != LandOutcome::Infinite) return fail(final);
    r.outcome = LandBisectieUitkomst::Computed;
    r.finalOutcome = final;
    r.texts.percExText = Fmt(100 - c);
    UclTekst(g.LnUCL, r.texts);
    g.MeanStamp = stampOf(g);
    return r;
}
