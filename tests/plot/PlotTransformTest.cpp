// The seven transformations: refusals at their edges, round trips, the
// reciprocal's order and the inverse's domain.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GlobalBAS.h"
#include "plot/PlotTransform.h"
#include "PlotTestSupport.h"

using namespace plottest;

namespace {

// Checks the plot transformations as plain functions and through the global data block. The
// function tests convert single values there and back. The block tests first load a sorted series,
// then ask whether a code is refused or apply it and read G.CTransf. As G is shared by all of
// them, the block is reset before each test.
class PlotTransformTest : public ::testing::Test {
protected:
    void SetUp() override { resetBlock(); }
};

TEST_F(PlotTransformTest, RefusalsAtTheirEdges) {
    // Each limit is tried from both sides: 1 is refused for the double logarithm because ln(1) = 0
    // has no logarithm, while 1.0001 passes; 44 itself still passes for the exponential.
    struct Case {
        const char* code;
        std::vector<double> values;
        bool refused;
        const char* message;
    } cases[] = {
        {"Lg(Lg(x))", {1, 2, 3}, true,
         "Some of the exposure data are less than unity.\rDouble logarithmic transformation is invalid"},
        {"Lg(Lg(x))", {1.0001, 2, 3}, false, ""},
        {"Exp(x)", {1, 2, 44}, false, ""},
        {"Exp(x)", {1, 2, 44.01}, true,
         "Some of the exposure data are more than 44.\rExponential transformation is impossible"},
        {"1/x", {0.5, 2, 100}, false, ""},
        {"Sqr(x)", {0.5, 2, 100}, false, ""},
    };
    for (const Case& c : cases) {
        loadSeries(c.values);
        // Marker texts show that an accepted code leaves both message fields untouched.
        G.Melding = "before";
        G.MeldingTitel = "title before";
        EXPECT_EQ(transformationRefused(c.code), c.refused) << c.code << " " << c.values.back();
        EXPECT_EQ(G.Melding, c.refused ? c.message : "before");
        EXPECT_EQ(G.MeldingTitel, c.refused ? "Invalid transformation" : "title before");
    }
}

TEST_F(PlotTransformTest, RoundTripsOfEveryCode) {
    // All values lie above 1 and below 44, so even the double logarithm and the exponential accept
    // them.
    const double values[] = {1.0001, 1.5, 2.0, 3.7, 9.99, 17.0, 43.9};
    for (const Transformation& t : kTransformations) {
        for (double x : values) {
            const double y = Transformeer(t.code, x);
            EXPECT_NEAR(TerugTransformatie(t.code, y), x, 1E-12 * x) << t.code << " " << x;
            double back = 0;
            EXPECT_TRUE(measuredValueOf(t.code, y, back)) << t.code;
            EXPECT_NEAR(back, x, 1E-12 * x);
        }
    }
    EXPECT_EQ(Transformeer("Unt", 7.25), 7.25);
    EXPECT_EQ(TerugTransformatie("Unt", 7.25), 7.25);
    // An unknown code gives 0 in both directions, and codes are case-sensitive: "unt" is not
    // "Unt".
    for (const char* code : {"", "Lo", "abc", "unt"}) {
        EXPECT_EQ(Transformeer(code, 2.0), 0.0) << code;
        EXPECT_EQ(TerugTransformatie(code, 2.0), 0.0) << code;
    }
}

TEST_F(PlotTransformTest, ReciprocalKeepsTheOrderAscending) {
    loadSeries({2, 4, 5});
    applyTransformation("1/x");
    ASSERT_EQ(G.CTransf.size(), 4u);
    EXPECT_DOUBLE_EQ(G.CTransf[1], 1.0 / 5);
    EXPECT_DOUBLE_EQ(G.CTransf[2], 1.0 / 4);
    EXPECT_DOUBLE_EQ(G.CTransf[3], 1.0 / 2);
    // Slot 0 holds the median, outside the reversal of slots 1 to M.
    EXPECT_DOUBLE_EQ(G.CTransf[0], 1.0 / 4);

    loadSeries({2, 4, 5, 10});
    applyTransformation("1/x");
    EXPECT_DOUBLE_EQ(G.CTransf[1], 0.1);
    EXPECT_DOUBLE_EQ(G.CTransf[2], 0.2);
    EXPECT_DOUBLE_EQ(G.CTransf[3], 0.25);
    EXPECT_DOUBLE_EQ(G.CTransf[4], 0.5);
    // The median itself is transformed: 1 / 4.5 = 0.2222, not the mean 0.225 of the middle
    // reciprocals 0.2 and 0.25.
    EXPECT_DOUBLE_EQ(G.CTransf[0], 1 / 4.5);
}

TEST_F(PlotTransformTest, EveryTransformationFillsTheWholeArray) {
    loadSeries({1.5, 2, 3, 8});
    for (const Transformation& t : kTransformations) {
        // The series is not reloaded between codes, so each result must come from G.C and not from
        // the previous G.CTransf.
        applyTransformation(t.code);
        // Starts at 2 because slot 0 is the median and has no place in the order.
        for (int k = 2; k <= 4; ++k) EXPECT_LT(G.CTransf[k - 1], G.CTransf[k]) << t.code;
        // A decreasing code stores its values reversed, so slot k no longer matches G.C[k].
        if (!isDecreasing(t.code)) {
            for (int k = 0; k <= 4; ++k) EXPECT_DOUBLE_EQ(G.CTransf[k], Transformeer(t.code, G.C[k])) << t.code;
        }
    }
    applyTransformation("Unt");
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(G.CTransf[k], G.C[k]);
}

TEST_F(PlotTransformTest, PositionsWithoutAMeasuredValue) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* code;
        double y;
    } outside[] = {
        {"Exp(x)", -0.5}, {"Exp(x)", 0.0}, {"Exp(x)", 0.5},  // ln of <= 0, and a value below 0
        {"x^2", -1.0},                                          // root of a negative
        {"1/x", 0.0}, {"1/x", -2.0},                            // 1 / 0, a negative value
        {"Lg(Lg(x))", 800.0},                                   // exp(exp y) overflows
        {"Log(x)", 1000.0},                                     // exp overflows
        {"Sqr(x)", -1.0},                                       // y * y of a negative root
        {"Unt", -3.0}, {"Unt", 0.0}, {"Log(x)", inf}, {"", 1.0},
    };
    for (const Case& c : outside) {
        // The marker must survive: a refused position leaves the output argument as it was.
        double v = 12345;
        EXPECT_FALSE(measuredValueOf(c.code, c.y, v)) << c.code << " " << c.y;
        EXPECT_EQ(v, 12345);
    }
}

}  // namespace
