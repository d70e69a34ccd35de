#include "compliance/ExceedanceTests.h"

#include <cmath>
#include <limits>

#include "core/DisplayPattern.h"
#include "core/Distributions.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/NonCentralT.h"
#include "core/NormalDistribution.h"
#include "core/StringTable.h"
#include "data/DescriptStats.h"

namespace {

// Numbers at the display precision of the data block in hand.
std::string shown(const GlobalBAS& g, double v) { return displayNumber(v, g.AantalCijfers); }
std::string trimmed(const GlobalBAS& g, double v) { return trimBlanks(shown(g, v)); }

// The searches end when the bracket of the tolerance limit (in ln T) or of the fraction has
// narrowed to this relative width: far below the digits shown.
constexpr double kRelative = 1e-12;
constexpr int kMaxSteps = 200;
constexpr int kUnitSteps = 64;        // unit steps of the tolerance-limit search before it doubles them
constexpr double kLargest = 1E+300;   // the number range of a tolerance limit
constexpr double kSmallest = 1E-300;

// The EN 689 test and the sample-size search need a coverage U above 50 percent.
constexpr const char* kCoverageAboveFifty =
    "Desired population Coverage U% in Tab Limits must be more than 50%";

// A tolerance limit below the number range, as the tests show it.
constexpr const char* kBelowRangeText = "<1E-300";

bool inPercentRange(double v) { return std::isfinite(v) && v >= 0.01 && v <= 99.99; }

// Verdict of Leidel's and the Wilks/Proschan test: below 5 percent complies.
void percentVerdict(TestView& v, double a, int compliant, int nonCompliant) {
    v.verdictVisible = true;
    const bool ok = a < 5;
    v.verdictColour = ok ? kVerdictGreen : kVerdictRed;
    v.verdictCaption = LoadResString(ok ? compliant : nonCompliant);
}

// The result state as TestStatus leaves it: rows 0 to 2 and their units shown.
TestView resultState(const char* method) {
    TestView v;
    v.method = method;
    for (auto& row : v.rows) row.visible = true;
    v.dim4Visible = true;
    return v;
}

// Rows 0 and 1 only (Leidel, Wilks/Proschan).
void hideRowTwo(TestView& v) {
    v.rows[2].visible = false;
    v.dim4Visible = false;
}

}  // namespace

double StandardisedDistance(const GlobalBAS& g) {
    const double oelv = valueOrZero(g.TvmVal);
    if (!(oelv > 0) || !(g.GM > 0) || !(g.GSD > 0)) return std::numeric_limits<double>::quiet_NaN();
    return std::log(oelv / g.GM) / std::log(g.GSD);
}

bool TestInputsUsable(const GlobalBAS& g, double ur) {
    return std::isfinite(ur) && std::isfinite(g.GM) && g.GM > 0 && std::isfinite(g.GSD) && g.GSD > 1 &&
           std::isfinite(g.Df) && g.Df >= 1 && inPercentRange(g.AlphaU) && inPercentRange(g.DeltaD);
}

// ---------------------------------------------------------------------------
TestView LeidelTest(const GlobalBAS& g, double ur) {
    TestView v = resultState("Le");
    v.windnr = "25";
    v.frameCaption = LoadResString(2320) + ": " + LoadResString(2501);
    hideRowTwo(v);
    v.comment = LoadResString(2505) + LoadResString(2506) + LoadResString(2507);

    ResultRow& r0 = v.rows[0];
    r0.caption = LoadResString(2508);
    r0.labelTip = LoadResString(2508);
    r0.boxTip = LoadResString(2508);
    const double a = 100 * NormaalP(ur);
    v.percEx = a;
    percentVerdict(v, a, 2307, 2308);
    r0.text = a == 0 ? "    <1E-300      " : shown(g, a);

    ResultRow& r1 = v.rows[1];
    r1.labelTip = LoadResString(2503);
    r1.boxTip = LoadResString(2503);
    const double z = InvNormaal(1 - g.AlphaU / 100);
    const double utl = g.GM * std::pow(g.GSD, z);
    v.utl = utl;
    r1.caption = trimmed(g, g.AlphaU) + LoadResString(2504);
    r1.text = shown(g, utl);
    return v;
}

// ---------------------------------------------------------------------------
TestView WilksTest(const GlobalBAS& g, double ur) {
    TestView v = resultState("Wi");
    const double n = g.Df + 1;
    const double s = std::sqrt(1 + 1 / n);
    v.windnr = "26";
    v.frameCaption = LoadResString(2320) + ": " + LoadResString(2601);
    hideRowTwo(v);
    v.comment = LoadResString(2605) + LoadResString(2606) + LoadResString(2607);

    ResultRow& r0 = v.rows[0];
    ResultRow& r1 = v.rows[1];
    r0.caption = LoadResString(2602);
    r0.labelTip = LoadResString(2605);
    r0.boxTip = LoadResString(2605);
    r1.labelTip = LoadResString(2608);
    r1.boxTip = LoadResString(2608);

    const double a = 100 * StudentTP(g.Df, ur / s);
    v.percEx = a;
    percentVerdict(v, a, 2309, 2310);
    r0.text = a == 0 ? "    <1E-16" : shown(g, a);

    const double tU = InvStudentT(1 - g.AlphaU / 100, g.Df);
    const double k = s * tU;
    const double lnLimit = std::log(g.GM) + k * std::log(g.GSD);
    if (std::isnan(lnLimit)) {
        // The quantile could not be computed: no tolerance limit in this run.
        v.melding = "Upper tolerance limit could not be computed";
        r1.text = "not computed";
    } else if (lnLimit < -700) {
        v.melding = "Upper tolerance limit is smaller than 1E-300";
        r1.text = kBelowRangeText;
    } else if (lnLimit > 700) {
        v.melding = "Upper tolerance limit is larger than 1E+300";
        r1.text = ">1E+300";
    } else {
        const double utl = g.GM * std::pow(g.GSD, k);
        v.utl = utl;
        r1.text = shown(g, utl);
    }
    r1.caption = LoadResString(2603) + trimmed(g, g.AlphaU) + LoadResString(2604);
    v.sampleSizeOffered = true;
    return v;
}

// ---------------------------------------------------------------------------
double En689Confidence(double df, double x, double p) {
    double work = p;  // NonCentraleT uses its probability argument as working storage
    return 100 * NonCentraleT(df, work, x);
}

namespace {

// The tolerance limit: the x with C(x, p) = D, T = GM GSD^x. Trials start at x = 0 (T = GM)
// and move one unit of x at a time, upwards while the confidence is at most D and downwards
// while it exceeds D; after kUnitSteps trials the step doubles, so that a tolerance factor of
// many thousand units is bracketed in a few dozen trials. The trials stay within the number
// range, T from 1E-300 to 1E+300: a step that would leave it tries the end of the range
// itself, and when the confidence there is still on the same side of D the limit lies beyond
// that end (Overflow, Underflow). The bracket is then halved in x until T is known to a
// relative kRelative, so that every digit shown of it is right, or until T no longer moves.
void toleranceLimit(double df, double gm, double gsd, double p, double d, En689Numbers& out) {
    const double lnGsd = std::log(gsd);
    auto limitAt = [&](double x) { return gm * std::exp(x * lnGsd); };
    int trials = 0;
    auto conf = [&](double x) {
        ++trials;
        return En689Confidence(df, x, p);
    };
    auto finish = [&](double x, SearchEnd end) {
        out.utlX = x;
        out.utl = limitAt(x);
        out.utlEnd = end;
        out.utlTrials = trials;
    };

    double x = 0;
    const double c = conf(x);

    // Bracket [lo, hi] with C(lo) <= D < C(hi).
    double lo = 0, hi = 0;
    const bool up = !(c > d);
    // The end of the number range in the direction of the search.
    const double rangeEnd = std::log((up ? kLargest : kSmallest) / gm) / lnGsd;
    double step = 1;
    bool bracketed = false;
    for (int k = 1; k <= kMaxSteps && !bracketed; ++k) {
        if (k > kUnitSteps) step *= 2;
        double next = up ? x + step : x - step;
        if (up ? next > rangeEnd : next < rangeEnd) {
            if (x == rangeEnd)  // the end itself was tried: the limit lies beyond it
                return finish(up ? x + 1 : x - 1, up ? SearchEnd::Overflow : SearchEnd::Underflow);
            next = rangeEnd;
        }
        if (limitAt(next) == limitAt(x)) return finish(x, SearchEnd::NoProgress);
        const double cn = conf(next);
        if (up && cn > d) {
            lo = x;
            hi = next;
            bracketed = true;
        } else if (!up && !(cn > d)) {
            lo = next;
            hi = x;
            bracketed = true;
        }
        x = next;
    }
    if (!bracketed) return finish(x, SearchEnd::StepLimit);

    for (int k = 1; k <= kMaxSteps; ++k) {
        const double mid = lo + (hi - lo) / 2;
        if ((hi - lo) * lnGsd <= kRelative) return finish(mid, SearchEnd::Converged);
        const double t = limitAt(mid);
        if (mid <= lo || mid >= hi || t == limitAt(lo) || t == limitAt(hi))
            return finish(mid, SearchEnd::NoProgress);
        if (conf(mid) > d) hi = mid;
        else lo = mid;
        x = mid;
    }
    finish(x, SearchEnd::StepLimit);
}

// The fraction F (percent) below the OELV with confidence D: C(Ur, 1 - F/100) falls as F
// grows. Bisection of [0, 100] from F = U; at least one step is taken; it ends when the
// bracket has narrowed to a relative kRelative of F, when the new F equals an end of the
// bracket (double precision reached), or after 200 steps.
void populationFraction(double df, double ur, double u, double d, En689Numbers& out) {
    int trials = 0;
    auto conf = [&](double f) {
        ++trials;
        return En689Confidence(df, ur, 1 - f / 100);
    };
    double lo = 0, hi = 100, f = u;
    double c = conf(f);
    SearchEnd end = SearchEnd::StepLimit;
    for (int k = 1; k <= kMaxSteps; ++k) {
        if (c - d > 0) lo = f;
        else hi = f;
        const double next = (lo + hi) / 2;
        if (next == lo || next == hi) {
            end = SearchEnd::NoProgress;
            break;
        }
        f = next;
        if (hi - lo <= kRelative * f) {
            end = SearchEnd::Converged;
            break;
        }
        c = conf(f);
    }
    out.fraction = f;
    out.fractionEnd = end;
    out.fractionTrials = trials;
}

// Row 2. The confidence is computed at p = 1 - F/100, which resolves F only to about 1E-14
// percent: below 1E-7 percent the digits of F would not all be right, so only the bound shows.
constexpr double kFractionResolved = 1E-7;
std::string fractionText(const GlobalBAS& g, double f) {
    return f < kFractionResolved ? "    <1E-7" : shown(g, f);
}

}  // namespace

En689Numbers En689Compute(double df, double ur, double gm, double gsd, double u, double d) {
    En689Numbers out;
    const double p = 1 - u / 100;
    out.confidence = En689Confidence(df, ur, p);
    toleranceLimit(df, gm, gsd, p, d, out);
    populationFraction(df, ur, u, d, out);
    return out;
}

TestView En689Test(const GlobalBAS& g, double ur) {
    TestView v = resultState("Tu");
    const double u = g.AlphaU, d = g.DeltaD;
    v.windnr = "27";
    v.frameCaption = LoadResString(2320) + ": " + LoadResString(2701);
    v.dim4 = "%";
    v.comment = LoadResString(2711) + LoadResString(2712) + LoadResString(2713);

    ResultRow& r0 = v.rows[0];
    ResultRow& r1 = v.rows[1];
    ResultRow& r2 = v.rows[2];
    r0.caption = LoadResString(2702) + trimmed(g, 100 - u) + LoadResString(2703);
    r1.caption = LoadResString(2704) + trimmed(g, u) + LoadResString(2705) + LoadResString(2706) +
                 trimmed(g, d) + LoadResString(2707);
    r2.caption = LoadResString(2708) + LoadResString(2709) + trimmed(g, d) + LoadResString(2710);

    if (!(u > 50)) {
        // No confidence and no tolerance limit below a coverage of 50 percent: rows 0 and 1
        // stay empty, nothing is stored, and no verdict is given in this run.
        v.melding = kCoverageAboveFifty;
        v.message = v.melding;
        // The fraction below the OELV is still found.
        En689Numbers n;
        populationFraction(g.Df, ur, u, d, n);
        r2.text = fractionText(g, n.fraction);
        return v;
    }

    const En689Numbers n = En689Compute(g.Df, ur, g.GM, g.GSD, u, d);
    v.percEx = n.confidence;
    r0.text = n.confidence < 1E-14 ? "    <1E-14" : shown(g, n.confidence);
    // A limit beyond the number range is shown as its bound and stored as no limit.
    if (n.utlEnd == SearchEnd::Overflow) {
        r1.text = "    >1.00E+300";
    } else if (n.utlEnd == SearchEnd::Underflow) {
        r1.text = kBelowRangeText;
    } else {
        v.utl = n.utl;
        r1.text = shown(g, n.utl);
    }
    r2.text = fractionText(g, n.fraction);

    // Decision with more than 4 degrees of freedom, by row 0: the limit value complies when
    // the confidence at the OELV exceeds D, which is UTL < OELV without the search's tolerance.
    if (g.Df > 4) {
        v.verdictVisible = true;
        const bool ok = n.confidence > d;
        v.verdictColour = ok ? kVerdictGreen : kVerdictRed;
        v.verdictCaption = LoadResString(ok ? 2305 : 2306);
    }
    return v;
}

// ---------------------------------------------------------------------------
SampleSizeView SampleSizeSearch(const GlobalBAS& g, double ur) {
    SampleSizeView v;
    const double u = g.AlphaU;
    if (!(u > 50)) {
        v.refused = true;
        v.message = kCoverageAboveFifty;
        v.messageTitle = LoadResString(3400);
        return v;
    }
    // R(A) = (A - 50) / (50 - U) > 1 exactly when A < 100 - U (U above 50).
    auto ratio = [u](double a) { return (a - 50) / (50 - u); };
    const double m0 = g.M, df0 = g.Df;

    v.frameCaption = LoadResString(3402);
    v.comment = LoadResString(3403) + LoadResString(3404) + LoadResString(3405);

    // Infinite degrees of freedom.
    double a = 100 * NormaalP(ur);
    v.probabilities = 1;
    v.lastA = a;
    if (ratio(a) < 1) {
        v.degrMinCaption = LoadResString(3440);
        v.degrMinText = LoadResString(3447);
        v.row3Caption = LoadResString(3441);
        v.row3Text = shown(g, a);
        v.sampMinText = LoadResString(3447);
        v.message = LoadResString(3442);
        v.messageTitle = LoadResString(3400);
        v.commentTail = g.CR + LoadResString(3442);
        return v;
    }

    auto wilksA = [ur, &v](double df) {
        ++v.probabilities;
        return 100 * StudentTP(df, ur / std::sqrt(1 + 1 / (df + 1)));
    };
    // One degree of freedom.
    a = wilksA(1);
    v.lastA = a;
    if (ratio(a) > 1) {
        v.degrMinCaption = LoadResString(ur > 0 ? 3413 : 3416);
        v.row3Caption = LoadResString(ur > 0 ? 3415 : 3418);
        v.degrMinText = shown(g, 1.0);
        v.row3Text = shown(g, a);
        v.degrees = 1;
        v.mopt = g.RegressieSchatting && g.NRegressie > 0 ? std::floor(2 * m0 / g.NRegressie + 0.5) : 2;
        v.sampMinText = shown(g, v.mopt);
        v.commentTail = g.CR + LoadResString(3448);
        return v;
    }

    // The first df whose 'unbiased' probability meets the criterion; 99 when none up to 98 does.
    int found = 99;
    for (int df = 1; df <= 98; ++df) {
        a = wilksA(df);
        if (ratio(a) > 1) {
            found = df;
            break;
        }
    }
    v.lastA = a;
    const int dd = found;
    v.degrees = dd;
    std::string sentence;
    if (ur > 0) {
        v.degrMinCaption = LoadResString(3423);
        v.degrMinText = shown(g, static_cast<double>(dd));
        v.row3Caption = LoadResString(3411);
        v.row3Text = shown(g, a);
        v.sampMinCaption = LoadResString(3412);
        sentence = LoadResString(3443);
    } else {
        sentence = LoadResString(3445);
    }

    // The sample size for D degrees of freedom; with censored data converted to the total
    // sample size through the share of values inside the regression range.
    double mopt = dd + 1;
    const double nr = g.NRegressie;
    if (g.RegressieSchatting && df0 != m0 - 1 && nr > 0) {
        if (df0 == 2 * nr)
            mopt = dd <= 4 ? std::floor(2 * m0 / nr + 0.5) : std::floor((dd * m0 / nr + 1) / 2);
        else
            mopt = dd <= 4 ? std::floor(4 * m0 / nr + 0.5) + 1 : std::floor(2 * dd * m0 / (nr + m0) + 0.5) + 1;
    }
    v.mopt = mopt;
    if (mopt >= 100) sentence += LoadResString(3430);
    else if (mopt == m0) sentence += LoadResString(3420);
    else if (mopt < m0) sentence += LoadResString(3421);
    else sentence += LoadResString(3422);
    v.commentTail = g.CR + sentence;
    v.sampMinText = shown(g, mopt);
    return v;
}

// ---------------------------------------------------------------------------
std::string IntroText(const GlobalBAS& g) {
    const std::string& cr = g.CR;
    const double u = StandardisedDistance(g);
    return LoadResString(2340) + cr + LoadResString(2342) + cr + LoadResString(2344) + cr +
           LoadResString(2346) + cr + cr + LoadResString(2348) + cr + LoadResString(2350) + cr +
           LoadResString(2352) + cr + cr + cr + LoadResString(2354) + trimmed(g, g.M) + LoadResString(2355) +
           cr + LoadResString(2357) + " = " + (std::isfinite(u) ? trimmed(g, u) : std::string()) + " " +
           LoadResString(2358);
}

SampleLabels SampleLabelsOf(const GlobalBAS& g) {
    SampleLabels s;
    s.name = g.Naam;
    s.sampSize = sampleSizeText(g);
    s.degrees = shown(g, g.Df);
    s.gm = shown(g, g.GM);
    s.gsd = shown(g, g.GSD);
    s.unit = g.Dimensie;
    const SampleFrameCaptions frame = sampleFrameCaptions(g, 101210, 101050);
    s.frameCaption = frame.frame;
    s.frameHelp = frame.help;
    s.gmCaption = frame.gm;
    s.gsdCaption = frame.gsd;
    return s;
}

std::string OelvLabel(const GlobalBAS& g, const std::string& separator) {
    std::string s = displayNumber(g.TvmVal, g.AantalCijfers) + " " + trimBlanks(g.Dimensie);
    if (!g.RefPeriode.empty()) s += separator + g.RefPeriode;
    return s;
}
