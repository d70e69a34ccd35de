/*
 * Compares the current sample with a reference through natural logarithms: a GM becomes a mean and
 * a GSD a standard deviation of log values. RunComparison leads the way: it checks the input, sets
 * DfRef, and then runs either the population tests or the sample tests. In the sample case the GSD
 * test comes first, because its percentage and the user's answer decide which t test follows. The
 * other functions prepare texts for the window and the log. The shared data block carries the
 * input, and also receives DfRef, the decision and the last message.
 */
#include "mean/Comparison.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayPattern.h"
#include "core/Distributions.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "data/DescriptStats.h"

namespace {

bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }
// Above 1 the logarithm is above 0, so a GSD that passes can be a divisor in the tests.
bool aboveOneFinite(double v) { return std::isfinite(v) && v > 1; }

}  // namespace

// ---------------------------------------------------------------------------
CurrentSampleView CurrentSample(const GlobalBAS& g) {
    CurrentSampleView v;
    // The duration here and the unit below bring their fixed words along only when they are filled
    // in, so no label stands without its value.
    v.refDurCaption = g.Duration.empty() ? std::string() : LoadResString(364) + "  " + g.Duration;
    // This window's help numbers for the two cases are the other way round.
    const SampleFrameCaptions frame = sampleFrameCaptions(g, 101050, 101210);
    v.frameTooltip = frame.frame;
    v.frameHelp = frame.help;
    v.gmCaption = frame.gm;
    v.gsdCaption = frame.gsd;
    v.frameCaption = v.frameTooltip + " " + g.Naam;
    if (!g.Dimensie.empty()) v.frameCaption += " " + LoadResString(303) + " " + g.Dimensie;
    v.dimText = g.Dimensie;
    v.sampSizeText = displayNumber(g.M, g.AantalCijfers);
    v.gmText = displayNumber(g.GM, g.AantalCijfers);
    v.gsdText = displayNumber(g.GSD, g.AantalCijfers);
    return v;
}

void TakeFirstReferenceValues(GlobalBAS& g) {
    // Each value is tested by itself, so one already entered is kept while the others are filled
    // in.
    if (g.Mref == 0) g.Mref = g.M;
    if (g.GMref == 0) g.GMref = g.GM;
    if (g.GSDref == 0) g.GSDref = g.GSD;
}

std::string ReferenceValueText(double value, const GlobalBAS& g) {
    // The display renders 15 significant digits at most: 17 decimals cover every value a box
    // can show, and more change nothing.
    constexpr int kMostDigits = 17;
    std::string text = displayNumber(value, g.AantalCijfers);
    // The first pass repeats the display precision; the loop stops at the first count of decimals
    // that reads back exactly. If none does, the last text tried stands.
    for (int digits = g.AantalCijfers; digits < kMostDigits; ++digits) {
        text = displayNumber(value, digits);
        if (readNumber(KommaNaarPunt(trimBlanks(text))) == value) break;
    }
    return text;
}

std::string IntroText() { return LoadResString(2805) + LoadResString(2810) + LoadResString(2815); }

std::string KindExplanation(const GlobalBAS& g) {
    return LoadResString(2890) + g.CR + LoadResString(2900) + ": " + LoadResString(2885) + LoadResString(2860) +
           g.CR + LoadResString(3000) + ": " + LoadResString(2885) + LoadResString(2855);
}

namespace {

// A question box with the question icon and a Help button opening a topic of the help file.
MsgRequest question(int title, int text, MsgButtons buttons, int defaultButton, int helpContext) {
    MsgRequest r;
    r.title = LoadResString(title);
    r.text = LoadResString(text);
    r.buttons = buttons;
    r.icon = MsgIcon::Question;
    r.defaultButton = defaultButton;
    r.help = true;
    r.helpFile = kProgramHelpFile;
    r.helpContext = helpContext;
    return r;
}

}  // namespace

MsgRequest StartQuestion() { return question(2818, 2820, MsgButtons::YesNo, 0, 100700); }

MsgRequest GsdQuestion() { return question(2940, 2945, MsgButtons::YesNoCancel, 1, 100740); }

// ---------------------------------------------------------------------------
double TwoSidedPercent(double A) { return A < 50 ? 2 * A : 2 * (100 - A); }

double WelchDegreesOfFreedom(double Df, double DfRef, double a, double b) {
    // Here a and b are the squared standard errors of the two means. With Df = DfRef = 9 and a = b
    // this is 81 x 4 / 18 = 18, the pooled value; with b = 0 it falls to 9, the current sample's
    // own.
    const double v = Df * DfRef * (a + b) * (a + b) / (DfRef * a * a + Df * b * b);
    return std::max(1.0, std::floor(v + 1E-9));
}

std::string GsdDecision(MsgAnswer answer, double gsdTwoSided) {
    switch (answer) {
    case MsgAnswer::Yes: return "Y";
    case MsgAnswer::No: return "N";
    // Without a Yes or No the test decides: 3.2 gives "A" and so separate variances, 12 gives "P"
    // and so pooled ones.
    default: return gsdTwoSided < 5 ? "A" : "P";
    }
}

bool PooledDecision(const std::string& GSDGelijk) { return GSDGelijk == "Y" || GSDGelijk == "P"; }

PopulationTests ComparePopulation(const GlobalBAS& g) {
    const double s1 = std::log(g.GSD), s2 = std::log(g.GSDref);
    PopulationTests r;
    // ChiKwadraatP is handed the root, not the statistic itself: with Df = 16 and equal GSDs X is
    // 4, for a chi-square of 16.
    r.X = std::sqrt(g.Df) * s1 / s2;
    r.gsdUpper = 100 * ChiKwadraatP(g.Df, r.X);
    r.gsdTwoSided = TwoSidedPercent(r.gsdUpper);
    // Df + 1 is the number of log values, so s1 over its root is the standard error of the mean. A
    // GM above the reference gives a positive t.
    r.t = (std::log(g.GM) - std::log(g.GMref)) * std::sqrt(g.Df + 1) / s1;
    r.gmUpper = 100 * StudentTP(g.Df, r.t);
    r.gmTwoSided = TwoSidedPercent(r.gmUpper);
    return r;
}

VarianceTest CompareVariances(const GlobalBAS& g) {
    // The ratio is of logarithms, not of the GSDs: 4 against 2 gives ln 4 / ln 2 = 2 and F = 4.
    const double ratio = std::log(g.GSD) / std::log(g.GSDref);
    VarianceTest r;
    r.F = ratio * ratio;
    r.upper = 100 * FVerdelingP(g.Df, g.DfRef, r.F);
    r.twoSided = TwoSidedPercent(r.upper);
    return r;
}

MeanTest CompareMeans(const GlobalBAS& g, bool pooled) {
    const double s1 = std::log(g.GSD), s2 = std::log(g.GSDref);
    const double N1 = g.Df + 1, N2 = g.DfRef + 1;
    // The sign is the reverse of the one in ComparePopulation: t is positive when GMref is the
    // larger. Student's distribution is symmetric, so this changes the upper percentage but not
    // the two-sided one.
    const double diff = std::log(g.GMref) - std::log(g.GM);
    MeanTest r;
    r.pooled = pooled;
    if (pooled) {
        // The squared deviations are weighted by degrees of freedom, so the larger sample counts
        // for more. This assumes one common variance, which is why the decision on the GSDs has to
        // come first.
        const double sp = std::sqrt((g.Df * s1 * s1 + g.DfRef * s2 * s2) / (g.Df + g.DfRef));
        r.t = diff / sp * std::sqrt(N1 * N2 / (N1 + N2));
        r.df = g.Df + g.DfRef;
    } else {
        // Each variance is divided by its own sample size and stays separate; the same two terms
        // then set the degrees of freedom.
        const double a = s1 * s1 / N1, b = s2 * s2 / N2;
        r.t = diff / std::sqrt(a + b);
        r.df = WelchDegreesOfFreedom(g.Df, g.DfRef, a, b);
    }
    r.upper = 100 * StudentTP(r.df, r.t);
    r.twoSided = TwoSidedPercent(r.upper);
    return r;
}

CombinedSample CombineSamples(const GlobalBAS& g) {
    const double s1 = std::log(g.GSD), s2 = std::log(g.GSDref);
    const double m1 = std::log(g.GM), m2 = std::log(g.GMref);
    const double N1 = g.Df + 1, N2 = g.DfRef + 1, Nc = N1 + N2;
    CombinedSample r;
    // A weighted mean of logs is a weighted geometric mean: GMs of 1 and 4 from equally large
    // samples give 2, not 2.5.
    r.GM = std::exp((N1 * m1 + N2 * m2) / Nc);
    // The sum of squares of all log values about their common mean, written as the
    // within-sample sums plus the between-sample term so that it cannot cancel below 0.
    const double d = m1 - m2;
    // With 10 values in each sample and d = 1 the distance between the means adds 100 / 20 x 1 =
    // 5. The sum is about one common mean, so a single degree of freedom is lost and the divisor
    // is Nc - 1.
    const double ss = g.Df * s1 * s1 + g.DfRef * s2 * s2 + N1 * N2 / Nc * d * d;
    r.GSD = std::exp(std::sqrt(ss / (Nc - 1)));
    return r;
}

// ---------------------------------------------------------------------------
ComparisonFault FindComparisonFault(const GlobalBAS& g) {
    const bool sample = g.RefType == "S";
    if (!sample && g.RefType != "P") return ComparisonFault::None;
    // The first fault found is the one reported, so the order of these tests is the order of the
    // messages. The negated form !(Df >= 1) also catches a NaN, which a plain Df < 1 would let
    // through.
    if (!positiveFinite(g.GM) || !aboveOneFinite(g.GSD) || !(g.Df >= 1) || !std::isfinite(g.Df))
        return ComparisonFault::CurrentSample;
    // The floor test refuses fractions: 12.5 becomes 12 and differs. The lower bound of 2 leaves
    // at least one degree of freedom for DfRef.
    if (sample && !(g.Mref >= 2 && g.Mref <= 30000 && std::floor(g.Mref) == g.Mref))
        return ComparisonFault::ReferenceSize;
    if (!positiveFinite(g.GMref)) return ComparisonFault::ReferenceGM;
    if (!aboveOneFinite(g.GSDref)) return ComparisonFault::ReferenceGSD;
    return ComparisonFault::None;
}

MsgRequest ComparisonFaultMessage(ComparisonFault fault, const std::string& refType) {
    const bool sample = refType == "S";
    MsgRequest r;
    r.buttons = MsgButtons::Ok;
    r.icon = MsgIcon::Exclamation;
    switch (fault) {
    // Without a fault the title and text stay empty.
    case ComparisonFault::None: break;
    case ComparisonFault::CurrentSample:
        r.title = LoadResString(2830);
        r.text = "No comparison: the current data need a GM above 0, a GSD above 1 and at least "
                 "one degree of freedom.";
        break;
    case ComparisonFault::ReferenceSize:
        r.title = LoadResString(370);
        r.text = "No comparison: the reference sample size Mref must be a whole number from 2 to 30000.";
        break;
    case ComparisonFault::ReferenceGM:
        r.title = LoadResString(770);
        r.text = sample ? "No comparison: the reference sample location GMref must be above 0."
                        : "No comparison: the reference population location EXP(mu) must be above 0.";
        break;
    case ComparisonFault::ReferenceGSD:
        r.title = LoadResString(790);
        r.text = sample ? "No comparison: the reference sample dispersion GSDref must be above 1."
                        : "No comparison: the reference population dispersion EXP(sigma) must be above 1.";
        break;
    }
    return r;
}

ComparisonResult RunComparison(GlobalBAS& g, const std::function<void(const std::string&)>& showGsdText) {
    ComparisonResult r;
    // An unknown reference type leaves before anything in g is changed, and the outcome stays
    // NotRun.
    if (g.RefType != "S" && g.RefType != "P") return r;
    r.fault = FindComparisonFault(g);
    if (r.fault != ComparisonFault::None) {
        r.outcome = ComparisonResult::Outcome::Refused;
        const MsgRequest m = ComparisonFaultMessage(r.fault, g.RefType);
        g.MeldingTitel = m.title;
        g.Melding = m.text;
        MsgBox(m);
        return r;
    }
    // The variance test, the t test and the combined sample all read DfRef, so it must be set
    // before them. The population tests do not use it.
    g.DfRef = g.Mref - 1;
    if (g.RefType == "P") {
        r.outcome = ComparisonResult::Outcome::Population;
        r.population = ComparePopulation(g);
        r.gsdText = displayNumber(r.population.gsdTwoSided, g.AantalCijfers);
        r.gmText = displayNumber(r.population.gmTwoSided, g.AantalCijfers);
        return r;
    }
    r.outcome = ComparisonResult::Outcome::Sample;
    r.variances = CompareVariances(g);
    r.gsdText = displayNumber(r.variances.twoSided, g.AantalCijfers);
    // The percentage has to be on show before MsgBox asks, since the user's answer rests on it. An
    // empty function is allowed and skipped.
    if (showGsdText) showGsdText(r.gsdText);
    const MsgRequest q = GsdQuestion();
    g.MeldingTitel = q.title;
    g.Melding = q.text;
    // The decision is stored as a letter, which keeps a user's choice ("Y", "N") apart from one
    // made by the test ("A", "P"); CompareMeans gets only the yes or no drawn from it.
    g.GSDGelijk = GsdDecision(MsgBox(q), r.variances.twoSided);
    r.means = CompareMeans(g, PooledDecision(g.GSDGelijk));
    r.gmText = displayNumber(r.means.twoSided, g.AantalCijfers);
    r.dfCaption = LoadResString(r.means.pooled ? 3130 : 3140);
    // The combined statistics do not depend on the decision; they are the same after a pooled and
    // a separate test.
    r.combined = CombineSamples(g);
    r.dfText = displayNumber(r.means.df, g.AantalCijfers);
    r.gmCombText = displayNumber(r.combined.GM, g.AantalCijfers);
    r.gsdCombText = displayNumber(r.combined.GSD, g.AantalCijfers);
    return r;
}

// ---------------------------------------------------------------------------
LogBlock ComparisonLogBlock(const ComparisonShown& s, const std::string& refType) {
    // The texts are taken as shown, with nothing computed again, so the log agrees with the
    // window. Empty entries part the groups, and the unit and the duration are repeated wherever
    // they apply.
    LogBlock b;
    b.push_back(s.caption);
    b.push_back(s.intro);
    b.emplace_back();
    b.push_back(s.currentCaption);
    b.push_back(LogLine(s.sampSizeCaption).tab(80).text(s.sampSizeText).tab(100).text(s.refDurCaption));
    b.push_back(LogLine(s.gmCaption).tab(80).text(s.gmText).tab(105).text(s.dimText));
    b.push_back(LogLine(s.gsdCaption).tab(80).text(s.gsdText));
    b.emplace_back();
    b.push_back(s.referenceCaption);
    b.push_back(LogLine(s.refSizeCaption).tab(80).text(s.refSizeText));
    b.push_back(LogLine(s.refGmCaption).tab(80).text(s.refGmText).tab(105).text(s.dimText));
    b.push_back(LogLine(s.refGsdCaption).tab(80).text(s.refGsdText));
    b.emplace_back();
    b.push_back(s.inferenceCaption);
    b.push_back(LogLine(s.gmInfCaption).tab(80).text(s.gmInfText).text("%"));
    b.push_back(LogLine(s.gsdInfCaption).tab(80).text(s.gsdInfText));
    b.emplace_back();
    // Only a sample comparison fills the combined texts; for a population this group would be
    // captions without values.
    if (refType == "S") {
        b.push_back(s.combinedCaption);
        b.push_back(LogLine(s.combDfCaption).tab(80).text(s.combDfText).tab(100).text(s.refDurCaption));
        b.push_back(LogLine(s.combGmCaption).tab(80).text(s.combGmText).tab(105).text(s.dimText));
        b.push_back(LogLine(s.combGsdCaption).tab(80).text(s.combGsdText));
        b.emplace_back();
    }
    return b;
}
