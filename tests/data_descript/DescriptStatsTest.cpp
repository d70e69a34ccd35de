// The descriptive window's computations without a window: the estimators against the R
// reference values, the texts of the boxes and captions, the log block and the report
// against hand-laid fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DescriptTestSupport.h"
#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "data/DescriptStats.h"

using namespace desctest;

namespace {

class DescriptStats : public ::testing::Test {
protected:
    DescriptStats() { G = GlobalBAS{}; }
    ~DescriptStats() override { G = GlobalBAS{}; }
};

void expectNear(double actual, double expected, const char* what, const char* name) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << what << " of " << name;
}

}  // namespace

TEST_F(DescriptStats, EstimatorsMatchTheReferenceValues) {
    std::vector<ref::Estimates> cases = ref::kCases;
    cases.push_back(ref::kCaseD);
    for (const ref::Estimates& e : cases) {
        G = GlobalBAS{};
        const bool raw = e.mode == "R";
        if (&e == &cases.back())
            loadCaseD();
        else
            loadCase(e, raw ? (e.M == 4 ? &ref::kValuesB : &ref::kValuesA) : nullptr);
        const DescriptView v = BerekenDescriptief();
        expectNear(G.GMu, e.GMu, "GMu", e.name);
        expectNear(G.AMml, e.AMml, "AMml", e.name);
        expectNear(G.AMu, e.AMu, "AMu", e.name);
        expectNear(G.SDu, e.SDu, "SDu", e.name);
        expectNear(G.AMlin, e.AMlin, "AMlin", e.name);
        expectNear(G.SDlin, e.SDlin, "SDlin", e.name);
        expectNear(G.LnGM, std::log(e.GM), "LnGM", e.name);
        expectNear(G.LnGSD, std::log(e.GSD), "LnGSD", e.name);
        if (std::isnan(e.AMmv)) {
            EXPECT_EQ(G.AMmv, -1) << "AMmv is kept when Df <= 3, " << e.name;
            EXPECT_EQ(v.ammvText, "   unknown") << e.name;
        } else {
            expectNear(G.AMmv, e.AMmv, "AMmv", e.name);
            EXPECT_EQ(v.ammvText, displayNumber(e.AMmv)) << e.name;
        }
    }
}

TEST_F(DescriptStats, RawDataRecomputesGmAndGsdAfterTheBoxesAreFilled) {
    // Normal presentation in mode "R": the boxes show the values before the activation,
    // GM and GSD are then recomputed from the measured values.
    loadCaseA();
    G.GM = 1.25;
    G.GSD = 3.5;
    const DescriptView v = BerekenDescriptief();
    EXPECT_EQ(v.gmText, "    1.25");
    EXPECT_EQ(v.gsdText, "    3.5");
    expectNear(G.GM, ref::kCases[0].GM, "GM", "A");
    expectNear(G.GSD, ref::kCases[0].GSD, "GSD", "A");

    // Detection limits without regression estimates: recomputed as well, with the
    // censored degrees of freedom (Df = 7).
    G = GlobalBAS{};
    loadCaseD(false);
    const DescriptView d = BerekenDescriptief();
    EXPECT_FALSE(d.regression);
    EXPECT_TRUE(d.detectionVisible);
    EXPECT_EQ(d.gmCaption, "Geometric Mean GM=");
    EXPECT_EQ(d.gmText, "    1.5");
    expectNear(G.GM, ref::kCases[0].GM, "GM", "D without regression");
    expectNear(G.GSD, ref::kGsdADf7, "GSD", "D without regression");

    // Known statistics are never recomputed.
    G = GlobalBAS{};
    loadCaseE();
    BerekenDescriptief();
    EXPECT_EQ(G.GM, 5);
    EXPECT_EQ(G.GSD, 2);
}

// A raw series that holds a 0 while it is being typed (reachable through the tabs while the
// statistics of its earlier values are still valid): GM and GSD keep those values.
TEST_F(DescriptStats, SeriesHoldingAZeroKeepsGmAndGsd) {
    for (double bad : {0.0, -2.0}) {
        G = GlobalBAS{};
        loadCaseA();
        G.C[4] = bad;
        G.NewTvmFile = true;
        G.GM = 1.25;
        G.GSD = 3.5;
        BerekenDescriptief();
        EXPECT_EQ(G.GM, 1.25) << bad;
        EXPECT_EQ(G.GSD, 3.5) << bad;
    }
}

TEST_F(DescriptStats, RegressionEstimatesArePresentedAsRankitEstimates) {
    loadCaseD();
    const DescriptView v = BerekenDescriptief();
    EXPECT_TRUE(v.regression);
    EXPECT_EQ(v.gmCaption, "Double censored Rankit estimate GMg=");
    EXPECT_EQ(v.gsdCaption, "Double censored Rankit estimate GSDg=");
    EXPECT_EQ(v.descriptCaption, "Regression estimators of the Lognormal descriptive statistics");
    EXPECT_EQ(v.descriptHelp, 101210);
    // GM and GSD stay as the regression left them.
    EXPECT_EQ(G.GM, 1.5);
    EXPECT_EQ(G.GSD, 2.5);

    G = GlobalBAS{};
    loadCaseA();
    const DescriptView n = BerekenDescriptief();
    EXPECT_FALSE(n.regression);
    EXPECT_EQ(n.descriptCaption, "Estimators of the Lognormal descriptive statistics ");
    EXPECT_EQ(n.descriptHelp, 101050);
    EXPECT_EQ(n.gmCaption, "Geometric Mean GM=");
    EXPECT_EQ(n.gsdCaption, "Geometric Standard Deviation GSD=");
}

TEST_F(DescriptStats, DetectionBlockCountsAndStepLabel) {
    loadCaseD();
    const DescriptView v = BerekenDescriptief();
    EXPECT_EQ(v.windnr, "20c");
    EXPECT_EQ(v.insideText, "     7");
    EXPECT_EQ(v.belowText, "     2");
    EXPECT_EQ(v.aboveText, "     1");
    EXPECT_EQ(v.degreesText, "     7");
    EXPECT_EQ(v.degreesCaption, "Degrees of Freedom df=");
    EXPECT_EQ(v.loqText, "    0.45");
    EXPECT_EQ(v.urrText, "     8");
    EXPECT_EQ(G.Hulp2, 70);
    EXPECT_EQ(v.fractionText, FractionText(70));

    G = GlobalBAS{};
    loadCaseE();
    const DescriptView k = BerekenDescriptief();
    EXPECT_EQ(k.windnr, "20a");
    EXPECT_FALSE(k.detectionVisible);
}

// At most two decimals, and no decimal point without a decimal after it.
TEST_F(DescriptStats, FractionPatternHasAtMostTwoDecimals) {
    const struct {
        double p;
        const char* text;
    } cases[] = {{70, "   70 %"}, {100, "   100 %"}, {66.666666666666667, "   66.67 %"},
                 {5.5, "   5.5 %"}, {0.4, "   0.4 %"}, {99.5, "   99.5 %"}, {0, "   0 %"},
                 {0.05, "   0.05 %"},  // one value of 2000
                 {99.999, "   100 %"}, {0.004, "   0 %"}, {12.3456, "   12.35 %"}};
    for (const auto& c : cases) EXPECT_EQ(FractionText(c.p), c.text) << c.p;
}

TEST_F(DescriptStats, IdentificationTextsWithAndWithoutUnitAndDuration) {
    loadCaseA();
    DescriptView v = BerekenDescriptief();
    EXPECT_EQ(v.nameText, "Welding");
    EXPECT_EQ(v.sampSizeText, "    10");
    EXPECT_EQ(v.dim0Text, "Measured in:  mg/m3");
    EXPECT_EQ(v.dimText, "mg/m3");
    EXPECT_EQ(v.refDurText, "Sampling duration  8 h");

    G.Dimensie.clear();
    G.Duration.clear();
    v = BerekenDescriptief();
    EXPECT_EQ(v.dim0Text, " ");
    EXPECT_EQ(v.dimText, "");
    EXPECT_EQ(v.refDurText, "");
}

TEST_F(DescriptStats, LogBlockMatchesTheFixtures) {
    const std::string date = "date: 5 Mar 2026";
    loadCaseA();
    DescriptShown t = ShownAfter(BerekenDescriptief());
    EXPECT_EQ(joined(DescriptiveLogBlock(G, t, date)), fixture("log_raw.txt"));

    // Detection limits and regression estimates; the name runs past column 73, so the unit
    // caption starts at column 73 of a new line; the count inside the range follows the
    // caption's own line break.
    G = GlobalBAS{};
    loadCaseD();
    t = ShownAfter(BerekenDescriptief());
    EXPECT_EQ(joined(DescriptiveLogBlock(G, t, date)), fixture("log_detection.txt"));

    // Known statistics with Df = 3: no AMmv, AMlin or SDlin line and no detection part.
    G = GlobalBAS{};
    loadCaseE();
    t = ShownAfter(BerekenDescriptief());
    const LogBlock b = DescriptiveLogBlock(G, t, date);
    EXPECT_EQ(joined(b), fixture("log_known_m4.txt"));
    EXPECT_EQ(b.size(), 15u);
}

TEST_F(DescriptStats, ReportMatchesTheFixtures) {
    loadCaseA();
    DescriptShown t = ShownAfter(BerekenDescriptief());
    const LogBlock raw = DescriptiveReportLines(G, t);
    EXPECT_EQ(joined(raw), fixture("report_raw.txt"));
    // Raw data without detection limits, Df > 3: 18 lines, three empty, the SDlin line last.
    ASSERT_EQ(raw.size(), 18u);
    EXPECT_EQ(std::count(raw.begin(), raw.end(), std::string()), 3);
    EXPECT_EQ(raw.back().substr(0, 15), std::string(14, ' ') + "S");

    G = GlobalBAS{};
    loadCaseD();
    t = ShownAfter(BerekenDescriptief());
    EXPECT_EQ(joined(DescriptiveReportLines(G, t)), fixture("report_detection.txt"));

    // Known statistics with Df <= 3: no AMmv, AMlin or SDlin line.
    G = GlobalBAS{};
    loadCaseE();
    t = ShownAfter(BerekenDescriptief());
    const LogBlock known = DescriptiveReportLines(G, t);
    EXPECT_EQ(known.size(), 15u);
    for (const std::string& l : known) {
        EXPECT_EQ(l.find("AM mean sqr. err.="), std::string::npos);
        EXPECT_EQ(l.find("XM normal"), std::string::npos);
        EXPECT_EQ(l.find("SD normal"), std::string::npos);
    }
}

TEST_F(DescriptStats, LongCaptionMovesTheValueToANewLine) {
    loadCaseA();
    DescriptShown t = ShownAfter(BerekenDescriptief());
    t.gmCaption = std::string(60, 'x');  // reaches column 60
    const LogBlock r = DescriptiveReportLines(G, t);
    EXPECT_EQ(r[5], std::string(60, 'x') + "\r\n" + std::string(59, ' ') + "    1.3557" + std::string(15, ' ') +
                        "mg/m3");
}
