// The regression line's estimates against independent least-squares fits
// (RegressionReference.h, made by reference_regression.py from exact expected
// normal order statistics), the Shapiro-Wilk text against R's shapiro.test
// (reference_shapiro.R), and the faults the regression must not fall into.
#include <gtest/gtest.h>

#include <cmath>

#include "PlotTestSupport.h"
#include "RegressionReference.h"
#include "core/GlobalBAS.h"
#include "data/DetectionChecks.h"
#include "plot/PlotScene.h"
#include "plot/PlotTransform.h"

using namespace plottest;

namespace {

class PlotRegressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetBlock();
        model.st.Transf = "Log(x)";
    }
    void redraw() { PlotStatus(model, 15000, 10000); }
    void limits(double loq, double urr) {
        G.DetectieActief = true;
        G.DetecOnderGrens = loq;
        G.DetecBovenGrens = urr;
    }
    const std::string& caption(const char* name) { return model.labels[name].caption; }

    PlotModel model{fixedCells};
};

// With the range on the line's intercept and slope become GM and GSD. The
// program's normal scores are the published 5-decimal table (up to 20 values)
// or Royston's approximation: they agree with the exact ones to about 1E-4.
TEST_F(PlotRegressionTest, EstimatesAgainstAnIndependentFit) {
    for (const RegressionReference& r : regressionReferences()) {
        loadSeries(r.values);
        limits(r.loq, r.urr);
        redraw();
        EXPECT_EQ(G.IndexOnder, r.first) << r.name;
        EXPECT_EQ(G.IndexBoven, r.last) << r.name;
        EXPECT_NEAR(G.GM, r.gm, 2E-4 * r.gm) << r.name;
        EXPECT_NEAR(G.GSD, r.gsd, 2E-4 * r.gsd) << r.name;
        EXPECT_TRUE(G.RegressieSchatting) << r.name;
        // Df by the censored rule, the unbiased estimators from the new GM and GSD.
        const double n = r.last - r.first + 1;
        EXPECT_DOUBLE_EQ(G.Df, std::min(std::floor((n + G.M) / 2) - 1, 2 * n)) << r.name;
        EXPECT_GT(G.AMu, G.GM);
    }
}

// Values exactly on a line of ln x over the normal scores: GM 2 and GSD 3.
TEST_F(PlotRegressionTest, ValuesOnALine) {
    for (int m : {5, 12, 40}) {
        std::vector<double> values(static_cast<size_t>(m));
        G.M = m;
        NormaleScores(m);
        for (int k = 1; k <= m; ++k) {
            const double s = k <= m / 2 ? -G.NScore[k] : (m % 2 && k == (m + 1) / 2 ? 0 : G.NScore[m - k + 1]);
            values[static_cast<size_t>(k - 1)] = 2 * std::pow(3.0, s);
        }
        loadSeries(values);
        limits(0.95 * G.C[1], 1.05 * G.C[m]);
        redraw();
        EXPECT_NEAR(G.GM, 2, 1E-12) << m;
        EXPECT_NEAR(G.GSD, 3, 1E-12) << m;
        EXPECT_EQ(caption("LblDescrip"), "Non\rcensored\rRankit\restimates:\rGMg=2\rGSDg=3") << m;
    }
}

TEST_F(PlotRegressionTest, ShapiroWilkAgainstR) {
    const std::vector<double> x = {0.12, 0.19, 0.25, 0.31, 0.38, 0.44, 0.52, 0.61,
                                   0.70, 0.85, 1.02, 1.30, 1.65, 2.40, 3.90};
    struct Case {
        std::vector<double> values;
        const char* transf;
        double W, P;
        const char* text;
    } cases[] = {
        {x, "Log(x)", 0.994216564377743, 0.999992456767745, "W=0.994\rA(W)=99.9992%"},
        {x, "Sqr(x)", 0.913112811940702, 0.151138738171255, "W=0.913\rA(W)=15.1139%"},
        {{}, "Log(x)", 0.881481586050452, 0.00741545379169171, "W=0.881\rA(W)=0.7415%"},
    };
    cases[2].values = {};
    for (int k = 1; k <= 25; ++k) cases[2].values.push_back(std::pow(k, 1.5));
    for (const Case& c : cases) {
        loadSeries(c.values);
        model.st.Transf = c.transf;
        applyTransformation(c.transf);
        redraw();
        EXPECT_NEAR(G.Hulp4, c.W, 1E-6) << c.transf;
        EXPECT_EQ(caption("LblShapiro"), std::string("Shapiro's test\rGoodness-of-fit\rprobability: \r") + c.text);
    }
}

TEST_F(PlotRegressionTest, ShapiroTextRule) {
    struct Case {
        double W, P;
        int fault;
        const char* text;
    } cases[] = {
        {0.98765, 0.5, 0, "W=0.987\rA(W)=50%"},
        {0.95, 0.125, 0, "W=0.95\rA(W)=12.5%"},
        {0.9999, 0.99, 0, "W=0.999\rA(W)=99%"},
        {0.99995, 0.99, 0, "W=1.00\rA(W)=100%"},
        {0.9, 0.05, 2, "W=0.9\rA(W)=5%"},
        {0.9, 0.05, 3, "not possible"},
        {0.9, 0.05, 5, "not possible"},
    };
    for (const Case& c : cases) EXPECT_EQ(shapiroText(c.W, c.P, c.fault), c.text) << c.W << " " << c.fault;
}

// 1 .. 10 with an LOQ of 8: two values in the range, no test.
TEST_F(PlotRegressionTest, ShapiroWilkWithTwoValuesInTheRange) {
    loadSeries(oneToN(10));
    limits(8, 10.5);
    redraw();
    EXPECT_EQ(G.NRegressie, 2);
    EXPECT_EQ(caption("LblShapiro"), "Shapiro's test\rGoodness-of-fit\rprobability: \rnot possible");
    EXPECT_EQ(caption("LblRegres"), "LOQ 8\rRegression\rthrough 2\rout of 10\r data points");
}

// Tied values in the range leave no slope: no line, no rankit estimates, GM and
// GSD of the values, nothing divided by zero.
TEST_F(PlotRegressionTest, TiedValuesInTheRange) {
    loadSeries({1, 2, 2, 2, 9});
    limits(1.5, 5);
    redraw();
    EXPECT_EQ(G.IndexOnder, 2);
    EXPECT_EQ(G.IndexBoven, 4);
    for (const Stroke& s : model.strokes) EXPECT_NE(s.colour, kBlue);
    EXPECT_EQ(caption("LblDescrip"), "Double\rcensored\rRankit\restimates:\rnot possible");
    EXPECT_FALSE(G.RegressieSchatting);
    const double gm = std::exp((std::log(2.0) * 3 + std::log(9.0)) / 5);
    EXPECT_NEAR(G.GM, gm, 1E-12);
    EXPECT_GT(G.GSD, 1.5);
    EXPECT_TRUE(std::isfinite(G.AMu) && std::isfinite(G.SDu) && std::isfinite(G.GMu));
}

// Another transformation with limits on: GM and GSD of all values with M - 1
// degrees of freedom; Df then follows the censored rule.
TEST_F(PlotRegressionTest, OtherTransformationKeepsTheSampleStatistics) {
    loadSeries(oneToN(10));
    limits(2, 9);
    model.st.Transf = "Sqr(x)";
    applyTransformation("Sqr(x)");
    redraw();
    EXPECT_NEAR(G.GM, kGm1to10, 1E-12);
    EXPECT_NEAR(G.GSD, kGsd1to10, 1E-12);
    EXPECT_FALSE(G.RegressieSchatting);
    EXPECT_DOUBLE_EQ(G.Df, 7);  // 6 values in the range: (6 + 10) \ 2 - 1
    EXPECT_EQ(caption("LblDescrip"), "");
    EXPECT_EQ(G.DetectieTekst, "Double censored");
}

// The reciprocal keeps the values reversed: the range lies mirrored in CTransf.
// Fitting 1/x over the values above the LOQ must give the fit of those values.
TEST_F(PlotRegressionTest, ReciprocalFitsTheRangeItself) {
    const std::vector<double> v = {0.12, 0.19, 0.25, 0.31, 0.38, 0.44, 0.52, 0.61,
                                   0.70, 0.85, 1.02, 1.30, 1.65, 2.40, 3.90};
    // The same fit untransformed on 1/x values as a series of their own (ascending).
    loadSeries(v);
    limits(0.3, 1.05 * 3.9);
    model.st.Transf = "1/x";
    applyTransformation("1/x");
    redraw();
    const std::string reciprocalText = caption("LblShapiro");
    const double slopeEnd = G.RegLijnEinde, slopeBegin = G.RegLijnBegin;

    std::vector<double> r;
    for (double x : v) r.push_back(1 / x);
    loadSeries(r);
    // The values 1/0.12, 1/0.19, 1/0.25 are the three largest: an URR below them.
    limits(0.95 * G.C[1], 1 / 0.3);
    model.st.Transf = "Unt";
    applyTransformation("Unt");
    redraw();
    EXPECT_EQ(G.IndexBoven, 12);
    EXPECT_EQ(caption("LblShapiro"), reciprocalText);
    EXPECT_NEAR(G.RegLijnEinde, slopeEnd, 1E-12);
    EXPECT_NEAR(G.RegLijnBegin, slopeBegin, 1E-12);
}

// An LOQ that would leave the range empty or negative: the checks keep at least two
// values, and the regression stays finite.
TEST_F(PlotRegressionTest, LimitsThatWouldEmptyTheRange) {
    struct Case {
        std::vector<double> values;
        double urr, loq;
        int nRegressie;
    } cases[] = {
        {oneToN(10), 3.5, 1.5, 3},
        {{1, 2, 2, 2, 5, 9}, 4, 2, 4},
    };
    for (const Case& c : cases) {
        loadSeries(c.values);
        G.DetectieActief = true;
        double u = c.urr, l = c.loq;
        ControleBovengrens(u);
        ControleOndergrens(l);
        EXPECT_FALSE(G.Melding.empty());
        redraw();
        EXPECT_EQ(G.NRegressie, c.nRegressie) << c.values.size();
        EXPECT_TRUE(std::isfinite(G.GM) && std::isfinite(G.GSD) && G.GSD > 1) << c.values.size();
        EXPECT_TRUE(std::isfinite(G.AMu) && std::isfinite(G.SDu));
    }
}

// A grid edit after the LOQ was set: the indices are counted again from the limits.
TEST_F(PlotRegressionTest, StaleIndicesAreCountedAgain) {
    loadSeries(oneToN(10));
    limits(3, 10.5);
    double g = 3;
    ControleOndergrens(g);
    EXPECT_EQ(G.IndexOnder, 4);
    // The value 1 edited into 5: 2, 3, 4, 5, 5, ...
    std::vector<double> edited = {5, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const double loq = G.DetecOnderGrens, urr = G.DetecBovenGrens;
    loadSeries(edited);
    limits(loq, urr);
    G.IndexOnder = 4;  // as the check left it
    G.IndexBoven = 10;
    redraw();
    EXPECT_EQ(G.IndexOnder, 3);  // 2 and 3 lie at or below the LOQ; 4 is inside
    EXPECT_EQ(G.NRegressie, 8);
}

// Range texts and censoring classes.
TEST_F(PlotRegressionTest, CensoringClassesAndRangeText) {
    loadSeries(oneToN(10));
    struct Case {
        double loq, urr;
        const char* word;
        const char* phrase;
        const char* range;
    } cases[] = {
        {0.95, 10.5, "Non", "", "Regression\rthrough 10\rout of 10\r data points"},
        {3, 10.5, "Single", "above the limit of quantification (LOQ) ",
         "LOQ 3\rRegression\rthrough 7\rout of 10\r data points"},
        {0.95, 8, "Single", "below the upper regression range ",
         "URR 8\rRegression\rthrough 7\rout of 10\r data points"},
        {3, 8, "Double", "within the regression range",
         "LOQ 3\rURR 8\rRegression\rthrough 4\rout of 10\r data points"},
    };
    for (const Case& c : cases) {
        limits(c.loq, c.urr);
        redraw();
        EXPECT_EQ(G.DetectieTekst, std::string(c.word) + " censored");
        EXPECT_EQ(caption("LblKoptekst"),
                  std::string("Least squares, linear regression goodness-of-fit line through the \r"
                              "Log(x) transformed exposure data test\r") + c.phrase);
        EXPECT_EQ(caption("LblRegres"), c.range);
    }
}

TEST_F(PlotRegressionTest, UntransformedRankitEstimates) {
    loadSeries({1, 2, 3});
    model.st.Transf = "Unt";
    applyTransformation("Unt");
    redraw();
    // Scores -0.84628, 0, 0.84628: slope 1 / 0.84628, intercept 2.
    EXPECT_EQ(caption("LblDescrip"), "Non\rcensored\rRankit\restimates:\rx=2\rs=1.1816");
    EXPECT_EQ(caption("LblKoptekst"),
              "Least squares, linear regression goodness-of-fit line through the \rexposure data of test\r");
}

TEST_F(PlotRegressionTest, DeveloperTrace) {
    loadSeries({1, 2, 4});
    model.st.developer = false;
    model.labels["LblOntwikkel"].caption = "untouched";
    redraw();
    EXPECT_EQ(caption("LblOntwikkel"), "untouched");

    model.st.developer = true;
    redraw();
    const std::string t = caption("LblOntwikkel");
    EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), 22 + 4 - 1);
    EXPECT_EQ(t.substr(0, 36), "PlotWbas TVMV444 Regressie TARVOMET\r");
    EXPECT_NE(t.find("\rCTransf(M)  1.39\r"), std::string::npos);
    EXPECT_NE(t.find("\rYasTop  2000\r"), std::string::npos);
    EXPECT_NE(t.find("\rSample GM 2\rSample GSD "), std::string::npos);
    EXPECT_DOUBLE_EQ(model.labels["LblOntwikkel"].left, 15000 / 4.0);
    EXPECT_DOUBLE_EQ(model.labels["LblOntwikkel"].top, 10000 / 4.0);

    G.PlotType = "EN689AnnexE";
    redraw();
    const std::string e = caption("LblOntwikkel");
    EXPECT_EQ(std::count(e.begin(), e.end(), '\r'), 20 + 4 - 1);

    G.PlotType = "TARVOMET";
    model.st.Transf = "Exp(x)";
    applyTransformation("Exp(x)");
    redraw();
    const std::string x = caption("LblOntwikkel");
    EXPECT_EQ(std::count(x.begin(), x.end(), '\r'), 21);
}

}  // namespace

namespace {

// Indices outside the series (stored directly, no detection limits to recount
// them from): the count, the censoring class and the fit all read the range as it
// lies inside the series.
TEST_F(PlotRegressionTest, CountFollowsTheRangeTheFitReads) {
    struct Case {
        int indexOnder, indexBoven, count;
        const char* censoring;
    } cases[] = {
        {1, 8, 5, "Non censored"},
        {-2, 5, 5, "Non censored"},
        {2, 9, 4, "Single censored"},
    };
    for (const Case& c : cases) {
        loadSeries(oneToN(5));
        G.IndexOnder = c.indexOnder;
        G.IndexBoven = c.indexBoven;
        redraw();
        EXPECT_EQ(G.NRegressie, c.count) << c.indexOnder << " " << c.indexBoven;
        EXPECT_EQ(G.DetectieTekst, c.censoring);
    }
}

}  // namespace
