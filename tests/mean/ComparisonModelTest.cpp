// The comparison window's pure parts: the tests on GSDs and GMs against values
// computed independently (ComparisonReference.py), the separate-variances degrees of
// freedom, the GSD question and its answers, the refused reference values, the
// current-sample texts and the log block byte for byte against hand-laid files.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"
#include "mean/Comparison.h"
#include "support/ScriptedMessages.h"
#include "tests/mean/ComparisonReference.h"

namespace {

// The block is compared byte for byte, so the file is read in binary mode. A missing file is
// recorded as a failure, but the test goes on with an empty text.
std::string fixture(const std::string& name) {
    const char* src = std::getenv("TARVOMET_SOURCE_DIR");
    const std::filesystem::path p = std::filesystem::path(src ? src : ".") / "tests" / "mean" / "fixtures" / name;
    std::ifstream in(p, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << p;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every line gets CR LF, the last one too, so the fixture files must end with a line end.
std::string bytesOf(const LogBlock& b) {
    std::string s;
    for (const auto& line : b) s += line + "\r\n";
    return s;
}

// Relative closeness for statistics, absolute closeness near zero.
void expectNear(double actual, double expected, double rel, const std::string& what) {
    // The tolerance is relative above 1 and absolute below it. With rel 1E-10 an expected 50
    // allows 5E-9, while an expected 0.02 allows 1E-10 and not 2E-12.
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

// Every test works on the shared block G. The constructor gives it a known state, the two helpers
// fill in the current sample and the reference, and the scripted messages take the place of the
// message boxes.
class ComparisonModel : public ::testing::Test {
protected:
    ComparisonModel() {
        G = GlobalBAS{};
        // The explanation text of the reference kinds is expected with this character between its
        // parts.
        G.CR = "\r";
        // The expected result texts below rely on this precision, such as 15.8388 with its four
        // decimals.
        G.AantalCijfers = 4;
        G.InvoerModus = "R";
        G.Naam = "weld";
    }
    // The block outlives the test, so it is cleared again for other tests in the same program.
    ~ComparisonModel() override { G = GlobalBAS{}; }

    // The number of values always follows from the degrees of freedom: sample(1, 2, 9) stands for
    // ten values.
    void sample(double gm, double gsd, double df) {
        G.GM = gm;
        G.GSD = gsd;
        G.Df = df;
        G.M = df + 1;
    }
    // Kind "S" is a reference sample and "P" a population with known parameters. An empty kind
    // means that no choice has been made.
    void reference(const std::string& kind, double gm, double gsd, double m) {
        G.RefType = kind;
        G.GMref = gm;
        G.GSDref = gsd;
        G.Mref = m;
        // Tests that call the comparison functions directly, without RunComparison, thus find
        // degrees of freedom that match the size. With size 0, as in the population cases, this is
        // -1.
        G.DfRef = m - 1;
    }

    // One object per test, so scripted answers and the count of shown boxes don't carry over.
    ScriptedMessages messages;
};

}  // namespace

// ---------------------------------------------------------------------------
// Against the independent reference values.

TEST_F(ComparisonModel, ReferenceSampleTestsMatchTheIndependentValues) {
    for (const SampleReference& c : kSampleReferences) {
        SCOPED_TRACE(c.name);
        sample(c.GM, c.GSD, c.Df);
        reference("S", c.GMref, c.GSDref, c.Mref);

        const VarianceTest f = CompareVariances(G);
        expectNear(f.F, c.F, 1E-13, "F");
        // The F distribution is exact for every degrees of freedom: the exact value to the last digit.
        expectNear(f.upper, c.fUpperExact, 1E-10, "F percentage");
        expectNear(f.upper, c.fUpperExact, c.fUpper == c.fUpperExact ? 1E-10 : 0.003, "F exact");
        // The comparison can be exact because both sides come from the same function and the same
        // upper percentage.
        EXPECT_EQ(f.twoSided, TwoSidedPercent(f.upper));

        const MeanTest pooled = CompareMeans(G, true);
        expectNear(pooled.t, c.tPooled, 1E-12, "pooled t");
        // Degrees of freedom are whole numbers, so no tolerance is given here or for the separate
        // variances.
        EXPECT_EQ(pooled.df, c.dfPooled);
        expectNear(pooled.upper, c.pooledUpper, 1E-10, "pooled percentage");
        // Two table columns are used for each mean test: the percentage is held to 1E-10 against
        // the first and only to 1E-3 against the exact value.
        expectNear(pooled.upper, c.pooledUpperExact, 1E-3, "pooled exact");

        const MeanTest welch = CompareMeans(G, false);
        expectNear(welch.t, c.tWelch, 1E-12, "Welch t");
        EXPECT_EQ(welch.df, c.dfWelch);
        expectNear(welch.upper, c.welchUpper, 1E-10, "Welch percentage");
        expectNear(welch.upper, c.welchUpperExact, 1E-3, "Welch exact");

        const CombinedSample comb = CombineSamples(G);
        expectNear(comb.GM, c.GMcomb, 1E-13, "GMcomb");
        expectNear(comb.GSD, c.GSDcomb, 1E-12, "GSDcomb");
    }
}

TEST_F(ComparisonModel, ReferencePopulationTestsMatchTheIndependentValues) {
    for (const PopulationReference& c : kPopulationReferences) {
        SCOPED_TRACE(c.name);
        sample(c.GM, c.GSD, c.Df);
        // The size 0 is deliberate: a population has no sample size, and the results may not
        // depend on it.
        reference("P", c.GMref, c.GSDref, 0);
        const PopulationTests p = ComparePopulation(G);
        expectNear(p.X, c.X, 1E-13, "X");
        expectNear(p.gsdUpper, c.chiUpper, 1E-10, "chi-square percentage");
        // The tight bound applies where the two columns of the table agree. Elsewhere 0.001 is
        // allowed, relative to the value: an expected 40 may differ by 0.04.
        expectNear(p.gsdUpper, c.chiUpperExact, c.chiUpper == c.chiUpperExact ? 1E-10 : 0.001, "chi exact");
        expectNear(p.t, c.t, 1E-13, "t");
        expectNear(p.gmUpper, c.tUpper, 1E-10, "t percentage");
        EXPECT_EQ(p.gsdTwoSided, TwoSidedPercent(p.gsdUpper));
        EXPECT_EQ(p.gmTwoSided, TwoSidedPercent(p.gmUpper));
    }
}

TEST_F(ComparisonModel, WorkedExamplesGiveThePublishedFigures) {
    sample(1, 2, 9);
    reference("S", 2, 3, 20);
    // F is the ratio of the squared log GSDs, sample over reference: ln(2)^2 / ln(3)^2 = 0.480453
    // / 1.206949 = 0.398072.
    EXPECT_NEAR(CompareVariances(G).F, 0.398072, 5E-7);
    // The pooled variance is (9 * 0.480453 + 19 * 1.206949) / 28 = 0.973432. The difference ln 2
    // is divided by sqrt(0.973432 * (1/10 + 1/20)) = 0.382119, which gives 1.813957.
    const MeanTest pooled = CompareMeans(G, true);
    EXPECT_NEAR(pooled.t, 1.813957, 5E-7);
    EXPECT_EQ(pooled.df, 28);
    // Each variance is divided by its own size: 0.0480453 + 0.0603475 = 0.1083928. The root is
    // 0.329231, and ln 2 / 0.329231 gives 2.105355.
    const MeanTest welch = CompareMeans(G, false);
    EXPECT_NEAR(welch.t, 2.105355, 5E-7);
    EXPECT_EQ(welch.df, 26);  // 26.216 rounded down
    // The log means are weighted by size: exp((10 * 0 + 20 * ln 2) / 30) = 1.587401.
    EXPECT_NEAR(CombineSamples(G).GM, 1.587401, 5E-7);
    // The combined spread also holds the distance between the two means: (27.256108 + 3.203020) /
    // 29 = 1.050315, and exp(sqrt(1.050315)) = 2.786674.
    EXPECT_NEAR(CombineSamples(G).GSD, 2.786674, 5E-7);

    reference("P", 2, 3, 20);
    const PopulationTests p = ComparePopulation(G);
    // X is the root of the chi-square value, so the next line checks its square: 9 * 0.480453 /
    // 1.206949 = 3.582651.
    EXPECT_NEAR(p.X, 1.892789, 5E-7);
    EXPECT_NEAR(p.X * p.X, 3.582651, 5E-7);
    // Only the sample's own spread counts here: (ln 1 - ln 2) * sqrt(10) / ln 2 = -sqrt(10). The
    // sign is negative for a sample below the reference, whereas the two-sample t above is
    // positive for the same pair.
    EXPECT_NEAR(p.t, -3.162278, 5E-7);
}

TEST_F(ComparisonModel, ReferenceEqualToTheSampleGivesOneHundredPercent) {
    sample(5, 2, 9);
    reference("S", 5, 2, 10);
    // With F = 1 and equal degrees of freedom the upper percentage is 50, so the two-sided one is
    // exactly 100. Unequal sizes would not give this.
    EXPECT_EQ(CompareVariances(G).twoSided, 100);
    const MeanTest pooled = CompareMeans(G, true);
    EXPECT_EQ(pooled.twoSided, 100);
    EXPECT_EQ(pooled.df, 18);
    EXPECT_EQ(CompareMeans(G, false).twoSided, 100);
    EXPECT_NEAR(CombineSamples(G).GM, 5, 1E-14);
}

// Equal GSDs and sizes: Satterthwaite's value is exactly 2 Df, computed a hair below it
// for many GSDs; none of them may lose a degree of freedom.
TEST_F(ComparisonModel, EqualGsdsAndSizesKeepEveryDegreeOfFreedom) {
    int checked = 0;
    for (double df = 1; df <= 40; ++df) {
        for (int k = 1; k < 400; ++k) {
            const double gsd = 1.05 + k * 0.0125;
            sample(1, gsd, df);
            reference("S", 1.3, gsd, df + 1);
            // Rounding down a computed 17.999999999999996 would give 17 where 18 is due, so a
            // plain floor fails this check. The differing GMs play no part in the degrees of
            // freedom.
            ASSERT_EQ(CompareMeans(G, false).df, 2 * df) << "Df " << df << " GSD " << gsd;
            ++checked;
        }
    }
    // This proves that the loops ran over the whole grid: 40 degrees of freedom times 399 GSDs
    // from 1.0625 to 6.0375.
    EXPECT_EQ(checked, 40 * 399);
}

// The value is (a + b)^2 / (a^2 / Df + b^2 / DfRef), rounded down, where a and b are the variances
// of the two means. For 3, 3, 0.1, 0.1 it is 0.04 / (0.02 / 3) = 6, and for 1, 1, 1, 0.5 it is
// 2.25 / 1.25 = 1.8, so 1.
TEST_F(ComparisonModel, SeparateDegreesOfFreedomRoundDownAndStayAtLeastOne) {
    struct Case { double Df, DfRef, a, b, expected; };
    const Case cases[] = {
        {9, 19, 0.048045, 0.060347, 26},  // 26.2 (the worked example's variances)
        {1, 1, 1, 1, 2},                  // the largest value for one degree of freedom each
        {1, 1, 1, 1E-9, 1},               // one sample dominates: 1.000000002
        {1, 1, 1, 0, 1},
        {3, 3, 0.1, 0.1, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WelchDegreesOfFreedom(c.Df, c.DfRef, c.a, c.b), c.expected) << c.Df << " " << c.a << " " << c.b;
    // A value just below a whole number beyond the tolerance is still rounded down.
    EXPECT_EQ(WelchDegreesOfFreedom(1, 1, 1, 0.5), 1);  // 1.8
}

TEST_F(ComparisonModel, TwoSidedPercentageIsTwiceTheSmallerTail) {
    // The pairs mirror around 50: 2.5 and 97.5 both leave a smaller tail of 2.5 and so give 5.
    const std::pair<double, double> cases[] = {{50, 100}, {0, 0}, {100, 0}, {2.5, 5}, {97.5, 5}, {49.5, 99}, {50.5, 99}};
    for (auto [upper, twoSided] : cases) EXPECT_DOUBLE_EQ(TwoSidedPercent(upper), twoSided) << upper;
}

// ---------------------------------------------------------------------------
// The questions.

TEST_F(ComparisonModel, QuestionsCarryTheirButtonsDefaultsAndHelpTopics) {
    // The requests are examined as data here; no box is shown and no answer is needed.
    const MsgRequest start = StartQuestion();
    EXPECT_EQ(start.title, "Compare the disperion and the location of 2 distributions");
    EXPECT_EQ(start.text, "Are reference data available ?");
    EXPECT_EQ(start.buttons, MsgButtons::YesNo);
    EXPECT_EQ(start.icon, MsgIcon::Question);
    EXPECT_EQ(start.defaultButton, 0);
    EXPECT_TRUE(start.help);
    EXPECT_EQ(start.helpFile, "Tarvowin.chm");
    EXPECT_EQ(start.helpContext, 100700);

    const MsgRequest gsd = GsdQuestion();
    EXPECT_EQ(gsd.title, "GSDs from the same population?");
    EXPECT_EQ(gsd.text, "If A(GSD=GSDref) is small press <No>, otherwise press <Yes>");
    EXPECT_EQ(gsd.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(gsd.icon, MsgIcon::Question);
    // The default differs from that of the start question, so the two requests can't share one
    // setting.
    EXPECT_EQ(gsd.defaultButton, 1);
    EXPECT_TRUE(gsd.help);
    EXPECT_EQ(gsd.helpContext, 100740);
}

// Yes and No decide directly and are stored as "Y" and "N", even against the F percentage, as the
// last case shows. Cancel leaves the choice to that percentage: 15.8 % gives "P" with pooled
// variances, and a value below 5 % gives "A" with separate ones.
TEST_F(ComparisonModel, AnswersToTheGsdQuestionChooseTheVariances) {
    struct Case { MsgAnswer answer; double F_gsdref; const char* decision; bool pooled; };
    // GSDref 3 gives a two-sided F percentage of 15.8 %; GSDref 20 one below 5 %.
    const Case cases[] = {
        {MsgAnswer::Yes, 3, "Y", true},
        {MsgAnswer::No, 3, "N", false},
        {MsgAnswer::Cancel, 3, "P", true},
        {MsgAnswer::Cancel, 20, "A", false},
        {MsgAnswer::Yes, 20, "Y", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decision);
        sample(1, 2, 9);
        reference("S", 2, c.F_gsdref, 20);
        G.GSDGelijk = "";
        // Boxes of the previous case are dropped, so the count and shown()[0] below belong to this
        // case alone.
        messages.clear();
        messages.answer(c.answer);
        std::string shownBeforeQuestion;
        // No real count reaches this start value, so the check for 0 also fails when the callback
        // is never called.
        size_t boxesBefore = 99;
        const ComparisonResult r = RunComparison(G, [&](const std::string& t) {
            shownBeforeQuestion = t;
            boxesBefore = messages.count();
        });
        ASSERT_EQ(r.outcome, ComparisonResult::Outcome::Sample);
        EXPECT_EQ(boxesBefore, 0u);  // the F percentage is on screen before the question
        EXPECT_EQ(shownBeforeQuestion, r.gsdText);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.shown()[0].title, "GSDs from the same population?");
        EXPECT_EQ(G.GSDGelijk, c.decision);
        EXPECT_EQ(G.MeldingTitel, "GSDs from the same population?");
        EXPECT_EQ(r.means.pooled, c.pooled);
        // The caption of the degrees of freedom tells which variances were used: string 3130 for
        // pooled, 3140 for separate.
        EXPECT_EQ(r.dfCaption, LoadResString(c.pooled ? 3130 : 3140));
        EXPECT_EQ(G.DfRef, 19);
    }
    // G still holds the last case, GSDref 20, which confirms that this reference really lies below
    // the 5 % limit.
    EXPECT_LT(TwoSidedPercent(CompareVariances(G).upper), 5);
}

TEST_F(ComparisonModel, WorkedExampleShowsItsTexts) {
    sample(1, 2, 9);
    reference("S", 2, 3, 20);
    messages.answer(MsgAnswer::Yes);
    // An empty callback is allowed, so a caller that needs no early F percentage can leave it out.
    ComparisonResult r = RunComparison(G, {});
    EXPECT_EQ(r.gsdText, "   15.8388");
    EXPECT_EQ(r.gmText, "    8.0415");
    EXPECT_EQ(r.dfText, "    28");
    EXPECT_EQ(r.gmCombText, "    1.5874");
    EXPECT_EQ(r.gsdCombText, "    2.7867");

    messages.answer(MsgAnswer::No);
    r = RunComparison(G, {});
    // Separate variances give a larger t for this pair, 2.105 against 1.814, and so a smaller
    // percentage than the pooled 8.0415.
    EXPECT_EQ(r.gmText, "    4.5073");
    EXPECT_EQ(r.dfText, "    26");

    // The same figures serve as a population now. The count stays at the two questions of the
    // sample runs above.
    reference("P", 2, 3, 20);
    r = RunComparison(G, {});
    EXPECT_EQ(r.outcome, ComparisonResult::Outcome::Population);
    EXPECT_EQ(r.gsdText, "   12.6646");
    EXPECT_EQ(r.gmText, "    1.1508");
    EXPECT_EQ(r.dfText, "");
    EXPECT_EQ(messages.count(), 2u);  // no question against a population
}

// ---------------------------------------------------------------------------
// Reference values outside the domain compute nothing.

TEST_F(ComparisonModel, RefusedReferenceValuesComputeNothing) {
    // Each case breaks one rule. A sample size must be a whole number from 2 to 30000, a GM finite
    // and above 0, and a GSD above 1, since a GSD of 1 has a logarithm of 0 and leaves no spread
    // to divide by. The size limits hold for kind "S" only.
    struct Case {
        const char* kind;
        double Mref, GMref, GSDref;
        ComparisonFault fault;
        const char* title;
        const char* field;  // the message names the field
    };
    const Case cases[] = {
        {"S", 0, 2, 3, ComparisonFault::ReferenceSize, "Sample size", "Mref"},
        {"S", 1, 2, 3, ComparisonFault::ReferenceSize, "Sample size", "Mref"},
        {"S", -5, 2, 3, ComparisonFault::ReferenceSize, "Sample size", "Mref"},
        {"S", 1E300, 2, 3, ComparisonFault::ReferenceSize, "Sample size", "Mref"},
        {"S", 40000, 2, 3, ComparisonFault::ReferenceSize, "Sample size", "Mref"},
        {"S", 30001, 2, 3, ComparisonFault::ReferenceSize, "Sample size", "Mref"},
        {"S", 12.5, 2, 3, ComparisonFault::ReferenceSize, "Sample size", "Mref"},
        {"S", NAN, 2, 3, ComparisonFault::ReferenceSize, "Sample size", "Mref"},
        {"S", 20, 0, 3, ComparisonFault::ReferenceGM, "Geometric Mean", "GMref"},
        {"S", 20, -5, 3, ComparisonFault::ReferenceGM, "Geometric Mean", "GMref"},
        {"S", 20, INFINITY, 3, ComparisonFault::ReferenceGM, "Geometric Mean", "GMref"},
        {"S", 20, 2, 0, ComparisonFault::ReferenceGSD, "Geometric Standard Deviation", "GSDref"},
        {"S", 20, 2, 1, ComparisonFault::ReferenceGSD, "Geometric Standard Deviation", "GSDref"},
        {"P", 20, 0, 3, ComparisonFault::ReferenceGM, "Geometric Mean", "EXP(mu)"},
        {"P", 20, 2, 0, ComparisonFault::ReferenceGSD, "Geometric Standard Deviation", "EXP(sigma)"},
        {"P", 20, 2, 0.5, ComparisonFault::ReferenceGSD, "Geometric Standard Deviation", "EXP(sigma)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.Mref) + " " + std::to_string(c.GMref) + " " +
                     std::to_string(c.GSDref));
        sample(1, 2, 9);
        reference(c.kind, c.GMref, c.GSDref, c.Mref);
        // These two overwrite what reference() has set. A completed calculation would store other
        // degrees of freedom, so an unchanged 7 shows that nothing ran.
        G.DfRef = 7;
        G.GSDGelijk = "Y";
        messages.clear();
        // One answer is scripted, for the refusal box itself.
        messages.answer(MsgAnswer::Ok);
        bool shownGsd = false;
        const ComparisonResult r = RunComparison(G, [&](const std::string&) { shownGsd = true; });
        // The refusal comes before the first calculation, so the callback with the F percentage
        // must not run either.
        EXPECT_EQ(r.outcome, ComparisonResult::Outcome::Refused);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_FALSE(shownGsd);
        EXPECT_EQ(r.gsdText, "");
        EXPECT_EQ(r.gmText, "");
        EXPECT_EQ(r.dfText, "");
        EXPECT_EQ(r.gmCombText, "");
        EXPECT_EQ(r.gsdCombText, "");
        EXPECT_EQ(G.DfRef, 7);       // nothing computed, nothing stored
        EXPECT_EQ(G.GSDGelijk, "Y");  // and no GSD question asked
        ASSERT_EQ(messages.count(), 1u);
        const MsgRequest& m = messages.shown()[0];
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        // The same fault names another field for each kind: a bad GM is "GMref" for a sample and
        // "EXP(mu)" for a population.
        EXPECT_NE(m.text.find(c.field), std::string::npos) << m.text;
        // The shared block keeps the text and title of the box that was shown.
        EXPECT_EQ(G.Melding, m.text);
        EXPECT_EQ(G.MeldingTitel, m.title);
    }
}

TEST_F(ComparisonModel, PopulationIgnoresTheHiddenSizeAndTheSmallestSizesAreAccepted) {
    sample(1, 2, 9);
    // These sizes would all be refused for a sample. A population doesn't use the field, so a
    // value left in it may not block the calculation.
    for (double m : {0.0, -5.0, 1E300, 1.5}) {
        reference("P", 2, 3, m);
        EXPECT_EQ(FindComparisonFault(G), ComparisonFault::None) << m;
        EXPECT_EQ(RunComparison(G, {}).outcome, ComparisonResult::Outcome::Population);
    }
    // Both ends of the range, 2 and 30000, are accepted themselves.
    for (double m : {2.0, 30000.0, 5000.0}) {
        reference("S", 2, 3, m);
        EXPECT_EQ(FindComparisonFault(G), ComparisonFault::None) << m;
    }
    // The smallest accepted size together with a GSD just above its bound of 1.
    reference("S", 2, 1.001, 2);
    EXPECT_EQ(FindComparisonFault(G), ComparisonFault::None);
    // FindComparisonFault only reports a fault, and the accepted population runs ask nothing, so
    // no box has appeared.
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(ComparisonModel, NoReferenceKindRunsNothing) {
    sample(1, 2, 9);
    reference("", 2, 3, 20);
    // The marker 7 differs from the 19 that size 20 would give, so any calculation would show.
    G.DfRef = 7;
    EXPECT_EQ(RunComparison(G, {}).outcome, ComparisonResult::Outcome::NotRun);
    EXPECT_EQ(G.DfRef, 7);
    EXPECT_EQ(messages.count(), 0u);
}

// ---------------------------------------------------------------------------
// Current sample and first reference values.

TEST_F(ComparisonModel, CurrentSampleTextsFollowTheEstimatesAndTheUnit) {
    sample(1.5, 2.25, 9);
    G.Dimensie = "mg/m3";
    G.Duration = "8 hours";
    // Everything shown comes from the block: "weld" from its name, 10 from M, which is Df + 1, and
    // the unit and duration as set above.
    CurrentSampleView v = CurrentSample(G);
    EXPECT_EQ(v.frameCaption, "Descriptive statistics of the current data weld Measured in:  mg/m3");
    EXPECT_EQ(v.frameTooltip, "Descriptive statistics of the current data");
    EXPECT_EQ(v.frameHelp, 101210);
    EXPECT_EQ(v.gmCaption, "Geometric Mean GM=");
    EXPECT_EQ(v.gsdCaption, "Geometric Standard Deviation GSD=");
    EXPECT_EQ(v.refDurCaption, "Sampling duration  8 hours");
    EXPECT_EQ(v.dimText, "mg/m3");
    EXPECT_EQ(v.sampSizeText, "    10");
    EXPECT_EQ(v.gmText, "    1.5");
    EXPECT_EQ(v.gsdText, "    2.25");

    // With a regression estimate the caption, the help topic and the symbols GMg and GSDg change,
    // and the censoring text precedes both captions. An empty unit or duration drops its whole
    // phrase, with no bare "Measured in:" left behind.
    G.RegressieSchatting = true;
    G.DetectieTekst = "Single censored";
    G.Dimensie = "";
    G.Duration = "";
    v = CurrentSample(G);
    EXPECT_EQ(v.frameCaption, "Regression descriptive statistics of the current data weld");
    EXPECT_EQ(v.frameHelp, 101050);
    EXPECT_EQ(v.gmCaption, "Single censored Rankit estimate GMg=");
    EXPECT_EQ(v.gsdCaption, "Single censored Rankit estimate GSDg=");
    EXPECT_EQ(v.refDurCaption, "");
    EXPECT_EQ(v.dimText, "");
}

// Zero means that no reference value has been given yet, and the current sample fills it in. The
// second call comes after a sample of 20 values, yet Mref stays 10, since an existing value is
// never replaced.
TEST_F(ComparisonModel, FirstReferenceValuesReplaceOnlyZeros) {
    sample(1.5, 2.25, 9);
    TakeFirstReferenceValues(G);
    EXPECT_EQ(G.Mref, 10);
    EXPECT_EQ(G.GMref, 1.5);
    EXPECT_EQ(G.GSDref, 2.25);
    sample(3, 4, 19);
    G.GMref = -2;  // a refused entry is kept, not replaced
    TakeFirstReferenceValues(G);
    EXPECT_EQ(G.Mref, 10);
    EXPECT_EQ(G.GMref, -2);
    EXPECT_EQ(G.GSDref, 2.25);
}

TEST_F(ComparisonModel, IntroAndKindExplanationTexts) {
    // The comparison is exact, down to the runs of blanks inside and at the end of the text.
    EXPECT_EQ(IntroText(),
              "Valid reference data are the true Lognormal descriptive statistics EXP(mu) and   "
              "EXP(sigma), or the sample estimators GM and GSD. To compare more than two data sets,"
              "apply ANalysis Of VAriance on log-transformed exposure data (Snedecor 1980).    ");
    EXPECT_EQ(KindExplanation(G),
              "Choose:\rSample data:  if the known reference  sample size Mref, variability GSDref and location "
              "Gmref\rPopulation:  if the known reference  population variability EXP(sigma)ref and location "
              "EXP(mu)ref");
}

// ---------------------------------------------------------------------------
// The log block.

namespace {

// What the window shows after an activation of the data set "weld" and a calculation.
ComparisonShown shownAfter(const GlobalBAS& g, const ComparisonResult& r) {
    const CurrentSampleView v = CurrentSample(g);
    // The captions come in two sets: where a caption depends on the kind, the population's string
    // number is the sample's plus 100, such as 2910 and 3010.
    const bool sample = g.RefType == "S";
    ComparisonShown s;
    s.caption = g.VersieTekst + LoadResString(2800);
    s.intro = IntroText();
    s.currentCaption = v.frameCaption;
    s.sampSizeCaption = LoadResString(301);
    s.sampSizeText = v.sampSizeText;
    s.refDurCaption = v.refDurCaption;
    s.gmCaption = v.gmCaption;
    s.gmText = v.gmText;
    s.gsdCaption = v.gsdCaption;
    s.gsdText = v.gsdText;
    s.dimText = v.dimText;
    s.referenceCaption = LoadResString(sample ? 2910 : 3010);
    s.refSizeCaption = LoadResString(2915);
    s.refSizeText = displayNumber(g.Mref);
    s.refGmCaption = LoadResString(sample ? 2930 : 3030);
    s.refGmText = displayNumber(g.GMref);
    s.refGsdCaption = LoadResString(sample ? 2920 : 3020);
    s.refGsdText = displayNumber(g.GSDref);
    s.inferenceCaption = LoadResString(sample ? 2970 : 3070);
    s.gmInfCaption = LoadResString(sample ? 2990 : 3090);
    s.gmInfText = r.gmText;
    s.gsdInfCaption = LoadResString(sample ? 2980 : 3080);
    s.gsdInfText = r.gsdText;
    s.combinedCaption = LoadResString(3100);
    // The result texts are taken from the calculation as they are, so whatever RunComparison
    // leaves empty stays empty in the block.
    s.combDfCaption = r.dfCaption;
    s.combDfText = r.dfText;
    s.combGmCaption = LoadResString(3170);
    s.combGmText = r.gmCombText;
    s.combGsdCaption = LoadResString(3150);
    s.combGsdText = r.gsdCombText;
    return s;
}

}  // namespace

TEST_F(ComparisonModel, LogBlockOfAReferenceSample) {
    // A fixed version text keeps the expected bytes independent of the program's real version.
    G.VersieTekst = "TARVOMET version 1.0.0  ";
    sample(1, 2, 9);
    G.Dimensie = "mg/m3";
    G.Duration = "8 hours";
    reference("S", 2, 3, 20);
    // The fixture holds the pooled figures, so the answer must be Yes. With No, the percentage and
    // the degrees of freedom would differ.
    messages.answer(MsgAnswer::Yes);
    const ComparisonResult r = RunComparison(G, {});
    const LogBlock b = ComparisonLogBlock(shownAfter(G, r), G.RefType);
    // The line count is checked apart from the bytes, so a lost or extra line is easy to tell from
    // a changed text.
    EXPECT_EQ(b.size(), 22u);
    EXPECT_EQ(bytesOf(b), fixture("comparison_sample.txt"));
}

TEST_F(ComparisonModel, LogBlockOfAReferencePopulation) {
    G.VersieTekst = "TARVOMET version 1.0.0  ";
    sample(1, 2, 9);
    reference("P", 2, 3, 20);
    const ComparisonResult r = RunComparison(G, {});
    const LogBlock b = ComparisonLogBlock(shownAfter(G, r), G.RefType);
    // The population block is five lines shorter than the sample block, which has 22.
    EXPECT_EQ(b.size(), 17u);
    EXPECT_EQ(bytesOf(b), fixture("comparison_population.txt"));
}

TEST_F(ComparisonModel, LogBlockAfterAnActivationWithoutCalculation) {
    G.VersieTekst = "TARVOMET version 1.0.0  ";
    sample(1, 2, 9);
    reference("P", 2, 3, 20);
    // A default result with six blanks for both percentages stands for a window that was filled
    // but has not calculated.
    ComparisonResult none;
    none.gsdText = "      ";
    none.gmText = "      ";
    const LogBlock b = ComparisonLogBlock(shownAfter(G, none), "P");
    ASSERT_EQ(b.size(), 17u);
    // A caption is padded with blanks to 79 characters and the result follows. The captions must
    // not be longer than that, since the unsigned subtraction would wrap. The GM line ends with a
    // percent sign after the blanks, the GSD line with the blanks alone.
    EXPECT_EQ(b[14], std::string(LoadResString(3090)).append(79 - LoadResString(3090).size(), ' ') + "      %");
    EXPECT_EQ(b[15], std::string(LoadResString(3080)).append(79 - LoadResString(3080).size(), ' ') + "      ");
}

// A reference value shows the fewest digits at or above the display precision that read back
// as the stored value; the display's own limits (15 significant digits) stay.
TEST_F(ComparisonModel, ReferenceValuesShowTheDigitsTheyHave) {
    const struct {
        double value;
        int precision;
        const char* shown;
    } cases[] = {
        {50.3264, 1, "   50.3264"},   // 50.3 at this precision
        {6.05815, 1, "    6.05815"},  // 6.1
        {6.05815, 6, "    6.05815"},
        {1.5, 4, "    1.5"},
        {2, 1, "     2"},
        {20000, 1, " 20000"},
        {0.00012345, 1, "    1.2345E-4"},
        {1234.5678, 2, " 1234.5678"},
        {1.0 / 3, 1, "    0.333333333333333"},  // no text reads back: the display's 15 digits
    };
    // The set precision is a lower limit, not a fixed width: 50.3264 at precision 1 gets more
    // digits until its text reads back, while 1.5 at precision 4 gets no zeros added.
    for (const auto& c : cases) {
        GlobalBAS g;
        g.AantalCijfers = c.precision;
        G.AantalCijfers = 9;  // the shared block's precision is not the one in hand
        EXPECT_EQ(ReferenceValueText(c.value, g), c.shown) << c.value << " at " << c.precision;
    }
}

// Every value a reference box can be given, typed with up to 15 significant digits, is shown
// by a text that reads back as it.
TEST_F(ComparisonModel, EveryTypedReferenceValueReadsBackFromItsText) {
    // The fixed seed makes a failing case come back on the next run.
    std::mt19937_64 rng(20261219);
    std::uniform_real_distribution<double> exponent(-4, 4.5);  // GM 1E-4 .. 1E+4, GSD, Mref to 30000
    // Precisions up to 25 go beyond the 15 digits of the display, so that limit is covered too.
    std::uniform_int_distribution<int> digits(1, 15), precision(0, 25);
    // Fifteen digits with a point, leading zeros or an exponent fit easily in 40 characters, so
    // the error code of the conversion is not needed.
    for (int k = 0; k < 2000; ++k) {
        char buffer[40];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::pow(10.0, exponent(rng)),
                                       std::chars_format::general, digits(rng)).ptr;
        const std::string typed(buffer, end);
        // The value is read from the typed text and not taken from the random number, which may
        // need 16 or 17 digits and could then not read back from a 15-digit text.
        const double value = readNumber(typed);
        GlobalBAS g;
        g.AantalCijfers = precision(rng);
        const std::string shown = ReferenceValueText(value, g);
        // The shown text starts with padding blanks, which are removed before it is read. The
        // comparison is exact, since a value that is merely close would change the reference when
        // its box is read again.
        EXPECT_EQ(readNumber(KommaNaarPunt(trimBlanks(shown))), value) << typed << " shown as " << shown;
    }
}

// The texts of the current sample and of the results follow the display precision of the block
// in hand, not that of the shared block.
TEST_F(ComparisonModel, TextsFollowThePrecisionOfTheBlockInHand) {
    sample(1.23456, 2, 9);
    reference("P", 2, 3, 10);
    // The copy is made after both helpers have run, so the two blocks differ only in the precision
    // set next.
    GlobalBAS g = G;
    g.AantalCijfers = 1;
    G.AantalCijfers = 4;
    EXPECT_EQ(CurrentSample(g).gmText, "    1.2");
    const ComparisonResult r = RunComparison(g, {});
    // The expected text is made from the unrounded percentage with precision 1, so a text made
    // with the shared block's 4 would differ.
    EXPECT_EQ(r.gsdText, displayNumber(r.population.gsdTwoSided, 1));
    EXPECT_EQ(r.gmText, displayNumber(r.population.gmTwoSided, 1));
    // The same sample through the shared block still shows four decimals, so the precision follows
    // the argument.
    EXPECT_EQ(CurrentSample(G).gmText, "    1.2346");
}
