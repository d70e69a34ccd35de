// Land's coverage probability, root search and exact confidence limit.
// Reference factors C: computed once with R 4.2.2 by an independent
// implementation of Land's exact (uniformly most accurate unbiased) limit,
// written from the published conditional test, not from this program: given
// V = sum (y - theta)^2, u = sum (y - theta) / sqrt(n V) has a density
// proportional to exp(-c u) (1 - u^2)^((n-3)/2) on (-1, 1), c = sqrt(n V) / 2,
// and the upper limit theta solves P(U <= u_observed | V) = 1 - confidence
// (R's integrate and uniroot to about 1E-12). It reproduces Land's (1975)
// published factors, e.g. 2.750, 6.495 and 13.05 for n = 3 at 95 %.
#include <gtest/gtest.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Coefficients.h"
#include "core/CoreUi.h"
#include "core/GlobalBAS.h"
#include "core/Land.h"

namespace {

// Records what Land shows on the screen.
struct RecordingUi : CoreUi {
    struct Step {
        std::string kind, b, a;
        bool wholeWindow;
    };
    int shown = 0;
    std::vector<std::pair<std::string, std::string>> starts;
    std::vector<Step> steps;
    std::vector<std::string> factors, ucl;
    void landProgressShow(bool visible) override { shown += visible ? 1 : 0; }
    void landProgressStart(const std::string& x1, const std::string& x2) override { starts.emplace_back(x1, x2); }
    void landProgressStep(const std::string& kind, const std::string& b, const std::string& a,
                          bool wholeWindow) override {
        steps.push_back({kind, b, a, wholeWindow});
    }
    void landProgressFactor(const std::string& c) override { factors.push_back(c); }
    void setUclText(const std::string& text) override { ucl.push_back(text); }
};

class LandTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = GlobalBAS{};
        G.AantalCijfers = 4;
        LeesCoefficienten();
        previous = setCoreUi(&ui);
    }
    void TearDown() override { setCoreUi(previous); }
    RecordingUi ui;
    CoreUi* previous = nullptr;
};

// Land's factor C of the computed limit (Half = 0.5): (LnUCL - LnGM - S^2/2) * sqrt(nu) / S.
double factorOf(double nu, double S, double lnGM) { return (G.LnUCL - lnGM - S * S / 2) * std::sqrt(nu) / S; }

struct Reference {
    int n;
    double s, conf, C;
};
const Reference kReference[] = {
    {3, 0.1, 50, 8.843222e-05},
    {3, 0.1, 95, 2.750165},
    {3, 0.1, 99.75, 28.23602},
    {3, 0.5, 50, 0.01115963},
    {3, 0.5, 95, 6.49537},
    {3, 0.5, 99.75, 140.8886},
    {3, 1, 50, 0.08870689},
    {3, 1, 95, 13.05427},
    {3, 1, 99.75, 281.7807},
    {3, 2, 50, 0.4629654},
    {3, 2, 95, 26.14482},
    {3, 2, 99.75, 563.5632},
    {3, 4, 50, 1.170442},
    {3, 4, 95, 52.30777},
    {3, 4, 99.75, 1127.127},
    {4, 0.1, 50, 7.693572e-05},
    {4, 0.1, 95, 2.221827},
    {4, 0.1, 99.75, 8.677067},
    {4, 0.5, 50, 0.009459427},
    {4, 0.5, 95, 3.658742},
    {4, 0.5, 99.75, 28.89599},
    {4, 1, 50, 0.06959497},
    {4, 1, 95, 6.66985},
    {4, 1, 99.75, 57.15238},
    {4, 2, 50, 0.3315431},
    {4, 2, 95, 13.10771},
    {4, 2, 99.75, 113.9923},
    {4, 4, 50, 0.8561739},
    {4, 4, 95, 26.10764},
    {6, 0.1, 50, 6.377679e-05},
    {6, 0.1, 95, 1.941729},
    {6, 0.1, 99.75, 4.954921},
    {6, 0.5, 50, 0.007631356},
    {6, 0.5, 95, 2.637511},
    {6, 0.5, 99.75, 9.558099},
    {6, 1, 50, 0.05232997},
    {6, 1, 95, 4.127416},
    {6, 1, 99.75, 17.56773},
    {6, 2, 50, 0.2316819},
    {6, 2, 95, 7.699911},
    {6, 2, 99.75, 34.37623},
    {6, 4, 50, 0.6068648},
    {6, 4, 95, 15.13547},
    {6, 4, 99.75, 68.37531},
    {11, 0.1, 50, 4.816853e-05},
    {11, 0.1, 95, 1.786877},
    {11, 0.1, 99.75, 3.641136},
    {11, 0.5, 50, 0.005605052},
    {11, 0.5, 95, 2.175776},
    {11, 0.5, 99.75, 5.100237},
    {11, 1, 50, 0.03613587},
    {11, 1, 95, 2.997895},
    {11, 1, 99.75, 7.93495},
    {11, 2, 50, 0.1517363},
    {11, 2, 95, 5.154152},
    {11, 2, 99.75, 14.58347},
    {11, 4, 50, 0.4011906},
    {11, 4, 95, 9.872241},
    {11, 4, 99.75, 28.50657},
    {21, 0.1, 50, 3.543725e-05},
    {21, 0.1, 95, 1.721719},
    {21, 0.1, 99.75, 3.201336},
    {21, 0.5, 50, 0.00404884},
    {21, 0.5, 95, 1.989443},
    {21, 0.5, 99.75, 3.976403},
    {21, 1, 50, 0.02521446},
    {21, 1, 95, 2.564216},
    {21, 1, 99.75, 5.511742},
    {21, 2, 50, 0.1032638},
    {21, 2, 95, 4.141143},
    {21, 2, 99.75, 9.418757},
    {21, 4, 50, 0.2742199},
    {21, 4, 95, 7.730702},
    {21, 4, 99.75, 17.96286},
    {51, 0.1, 50, 2.301345e-05},
    {51, 0.1, 95, 1.683823},
    {51, 0.1, 99.75, 2.977946},
    {51, 0.5, 50, 0.002595223},
    {51, 0.5, 95, 1.875374},
    {51, 0.5, 99.75, 3.443375},
    {51, 1, 50, 0.01580957},
    {51, 1, 95, 2.306289},
    {51, 1, 99.75, 4.40302},
    {51, 2, 50, 0.06382554},
    {51, 2, 95, 3.533128},
    {51, 2, 99.75, 7.000038},
    {51, 4, 50, 0.1699196},
    {51, 4, 95, 6.424081},
    {51, 4, 99.75, 12.94649},
    {101, 0.1, 50, 1.642541e-05},
    {101, 0.1, 95, 1.67012},
    {101, 0.1, 99.75, 2.905539},
    {101, 0.5, 50, 0.001843435},
    {101, 0.5, 95, 1.830154},
    {101, 0.5, 99.75, 3.263386},
    {101, 1, 50, 0.01114541},
    {101, 1, 95, 2.205267},
    {101, 1, 99.75, 4.034379},
    {101, 2, 50, 0.04478672},
    {101, 2, 95, 3.295228},
    {101, 2, 99.75, 6.187698},
    {101, 4, 50, 0.1193327},
    {101, 4, 95, 5.908061},
    {101, 4, 99.75, 11.24017},
    {301, 0.1, 50, 9.543768e-06},
    {301, 0.1, 95, 1.659258},
    {301, 0.1, 99.75, 2.853656},
    {301, 0.5, 50, 0.001067543},
    {301, 0.5, 95, 1.790431},
    {301, 0.5, 99.75, 3.120937},
    {301, 1, 50, 0.006421646},
    {301, 1, 95, 2.116781},
    {301, 1, 99.75, 3.741395},
    {301, 2, 50, 0.02572572},
    {301, 2, 95, 3.087558},
    {301, 2, 99.75, 5.538913},
    {301, 4, 50, 0.06858309},
    {301, 4, 95, 5.455712},
    {301, 4, 99.75, 9.866576},
    {1001, 0.1, 50, 5.239147e-06},
    {1001, 0.1, 95, 1.653981},
    {1001, 0.1, 99.75, 2.8315},
    {1001, 0.5, 50, 0.0005853398},
    {1001, 0.5, 95, 1.768622},
    {1001, 0.5, 99.75, 3.049559},
    {1001, 1, 50, 0.003514736},
    {1001, 1, 95, 2.068171},
    {1001, 1, 99.75, 3.592377},
    {1001, 2, 50, 0.01406536},
    {1001, 2, 95, 2.973913},
    {1001, 2, 99.75, 5.207393},
    {1001, 4, 50, 0.03750453},
    {1001, 4, 95, 5.207601},
    {1001, 4, 99.75, 9.160399},
    {3, 0.1, 5, -2.13024},
    {5, 0.3, 10, -1.252153},
    {10, 0.8, 90, 1.91371},
    {25, 1.2, 97.5, 3.463942},
    {8, 0.05, 99, 2.894258},
    {60, 2.5, 99.9, 9.303953},
    {1000, 6.9, 99, 12.49403},
    {3, 6.9, 99.75, 1944.295},
    {200, 0.01, 95, 1.64942},
};

}  // namespace

// The factor C over sample sizes 3 to 1001, S from 0.01 to 6.9 and confidences
// from 5 % to 99.9 %. The root search stops at a relative bracket width of
// 1E-5 and the integrals are accurate to about 1E-10, so C agrees to 2E-5
// relative (plus 1E-7 absolute for factors near 0); the worst case found is 4E-6.
TEST_F(LandTest, FactorsMatchIndependentComputation) {
    for (const auto& r : kReference) {
        const double nu = r.n - 1;
        ASSERT_EQ(LandC(0.5, nu, r.s, 0.0, r.conf), LandOutcome::Computed) << r.n << " " << r.s << " " << r.conf;
        EXPECT_NEAR(factorOf(nu, r.s, 0.0), r.C, 2e-5 * std::fabs(r.C) + 1e-7) << "n = " << r.n << ", S = " << r.s
                                                                            << ", conf = " << r.conf;
    }
}

// The limit's own examples: LnUCL = LnGM + S^2/2 + S C / sqrt(nu), shown in the
// factor box and, as e^LnUCL, in the mean window's UCL box.
TEST_F(LandTest, ConfidenceLimitExamples) {
    struct Case {
        double nu, S, lnGM, conf, C, lnUclMinusGM;
    } cases[] = {
        {2, 0.1, 0.0, 95, 2.750, 0.1995},
        {9, 1.0, 1.3, 95, 3.103, 1.534},
        {19, 0.5, -2.0, 95, 1.999, 0.125 + 0.5 * 1.999 / std::sqrt(19.0)},
    };
    for (const auto& c : cases) {
        ui = RecordingUi{};
        ASSERT_EQ(LandC(0.5, c.nu, c.S, c.lnGM, c.conf), LandOutcome::Computed);
        EXPECT_NEAR(factorOf(c.nu, c.S, c.lnGM), c.C, 0.0005);
        EXPECT_NEAR(G.LnUCL - c.lnGM, c.lnUclMinusGM, 0.0005);
        EXPECT_EQ(ui.factors.size(), 1u);
        EXPECT_EQ(ui.ucl.size(), 1u);
    }
}

// Displayed texts: the factor box and the UCL box get the untrimmed display
// pattern; the start bracket of nu = 2, S = 0.1, 95 % holds the root, so the
// search starts at once on -7.5 S / sqrt(nu) .. 10 S^2 / sqrt(nu) e^4.
TEST_F(LandTest, ProgressWindowTexts) {
    ASSERT_EQ(LandC(0.5, 2, 0.1, 0.0, 95), LandOutcome::Computed);
    ASSERT_EQ(ui.starts.size(), 1u);
    // A negative number shows the decimals of its plain text, whatever the precision.
    EXPECT_EQ(ui.starts[0].first, "   -0.530330085889911");
    EXPECT_EQ(ui.starts[0].second, "    3.8607");
    EXPECT_EQ(ui.factors, std::vector<std::string>{"    2.7502"});
    EXPECT_EQ(ui.ucl, std::vector<std::string>{"    1.2208"});
    EXPECT_GE(ui.shown, 1);
    ASSERT_FALSE(ui.steps.empty());
    for (const auto& s : ui.steps) {
        if (s.kind == "secant +bisection ......") {
            EXPECT_FALSE(s.wholeWindow);
        } else {
            EXPECT_TRUE(s.kind == "secant + bisection ......" || s.kind == "secant + quadratic ......") << s.kind;
            EXPECT_TRUE(s.wholeWindow);
        }
    }
    EXPECT_LT(ui.steps.size(), 40u);
}

// 99.99 %: the bracket is widened twice to the right before the search starts,
// and C is about 707. So far in the tail (a target of 1E-4 with heavy-tailed
// nu = 2) the absolute integration tolerance leaves C good to about 1E-4 relative.
TEST_F(LandTest, WideningToTheRight) {
    ASSERT_EQ(LandC(0.5, 2, 0.1, 0.0, 99.99), LandOutcome::Computed);
    ASSERT_EQ(ui.starts.size(), 1u);
    EXPECT_EQ(ui.starts[0].first, "   38.6067");
    EXPECT_EQ(ui.starts[0].second, "  386.0672");
    EXPECT_NEAR(factorOf(2, 0.1, 0.0), 707.000243, 707 * 2e-4);
}

// The UCL box: a number up to e^701, "infinite" beyond; LnUCL keeps the number.
TEST_F(LandTest, InfiniteAbove701) {
    ASSERT_EQ(LandC(0.5, 9, 1.0, 699.0, 95), LandOutcome::Computed);
    EXPECT_NEAR(G.LnUCL, 700.534, 0.001);
    ASSERT_EQ(ui.ucl.size(), 1u);
    EXPECT_NE(ui.ucl[0], "infinite");
    EXPECT_NE(ui.ucl[0].find("E+304"), std::string::npos) << ui.ucl[0];
    ASSERT_EQ(LandC(0.5, 9, 1.0, 700.0, 95), LandOutcome::Computed);
    EXPECT_NEAR(G.LnUCL, 701.534, 0.001);
    EXPECT_EQ(ui.ucl.back(), "infinite");
}

// Confidences without a root end the search at once: 100 % (and beyond) gives an
// infinite limit, 0 % (and below, or not a number) a refusal with an empty UCL box;
// arguments outside the domain are refused as well.
TEST_F(LandTest, ConfidencesWithoutRoot) {
    EXPECT_EQ(LandC(0.5, 9, 1.0, 0.0, 100), LandOutcome::Infinite);
    EXPECT_EQ(G.LnUCL, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ui.ucl.back(), "infinite");
    EXPECT_EQ(LandC(0.5, 9, 1.0, 0.0, 150), LandOutcome::Infinite);

    EXPECT_EQ(LandC(0.5, 9, 1.0, 0.0, 0), LandOutcome::Refused);
    EXPECT_EQ(G.LnUCL, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ui.ucl.back(), "");
    EXPECT_EQ(LandC(0.5, 9, 1.0, 0.0, -3), LandOutcome::Refused);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto args : {std::vector<double>{9, 1.0, nan}, {0.5, 1.0, 95}, {9, 0.0, 95}, {9, -1.0, 95}, {nan, 1.0, 95}}) {
        G.LnUCL = 1;
        EXPECT_EQ(LandC(0.5, args[0], args[1], 0.0, args[2]), LandOutcome::Refused);
        EXPECT_TRUE(std::isnan(G.LnUCL));
        EXPECT_EQ(ui.ucl.back(), "");
    }
}

// The widening of the bracket is bounded: a root beyond the last bracket on
// the right counts as an infinite limit, on the left as a refusal (the limit
// tends to 0). Shown with small bounds on cases that need one or two widenings.
TEST_F(LandTest, WideningBound) {
    EXPECT_EQ(LandC(0.5, 2, 0.1, 0.0, 99.99, 1), LandOutcome::Infinite);
    EXPECT_EQ(G.LnUCL, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ui.ucl.back(), "infinite");
    EXPECT_EQ(LandC(0.5, 2, 0.1, 0.0, 99.99, 2), LandOutcome::Computed);

    EXPECT_EQ(LandC(0.5, 999, 2.0, 0.0, 1e-4, 0), LandOutcome::Refused);
    EXPECT_EQ(G.LnUCL, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ui.ucl.back(), "");
    ASSERT_EQ(LandC(0.5, 999, 2.0, 0.0, 1e-4), LandOutcome::Computed);
    // Root of the coverage 1 - 1E-6 by mpmath (tests/core_scores/land_kans_reference.py).
    EXPECT_NEAR(factorOf(999, 2.0, 0.0), -7.447983188716763, 7.45 * 2e-5);
}

// The mean window's bisection on the confidence level, with every trial
// between 0 and 100 %; the first trial may lie on 0 or 100 exactly.
TEST_F(LandTest, BisectionOverTheConfidenceLevel) {
    const double nu = 14, S = std::log(2.5), lnGM = std::log(3.0), lnOELV = std::log(10.0);
    for (double first : {0.0, 37.0, 100.0}) {
        double c = first, lo = 0, hi = 100;
        int calls = 0;
        while (true) {
            const LandOutcome o = LandC(0.5, nu, S, lnGM, c);
            ASSERT_NE(o, LandOutcome::SearchFailed);
            ++calls;
            if (G.LnUCL - lnOELV < 0) {
                lo = c;
                c = (c + hi) / 2;
            } else {
                hi = c;
                c = (c + lo) / 2;
            }
            if (std::fabs(lo - hi) < 0.0001) break;
            ASSERT_LT(calls, 40);
        }
        // The level found gives a limit equal to the limit value.
        ASSERT_EQ(LandC(0.5, nu, S, lnGM, c), LandOutcome::Computed);
        EXPECT_NEAR(G.LnUCL, lnOELV, 0.01) << "first trial " << first;
        EXPECT_GE(calls, 20);
        EXPECT_LE(calls, 22);
    }
}

// A negative Half gives the lower limit: the target is P and the factor term
// is subtracted; the lower limit lies below the upper one.
TEST_F(LandTest, LowerLimit) {
    ASSERT_EQ(LandC(0.5, 9, 1.0, 0.0, 95), LandOutcome::Computed);
    const double upper = G.LnUCL;
    ASSERT_EQ(LandC(-0.5, 9, 1.0, 0.0, 95), LandOutcome::Computed);
    EXPECT_LT(G.LnUCL, upper);
}

TEST(LandHelpers, SignAndSmaller) {
    EXPECT_EQ(Teken(0.0), 1);
    EXPECT_EQ(Teken(-0.0), 1);
    EXPECT_EQ(Teken(-2.5), -1);
    EXPECT_EQ(Teken(1e-300), 1);
    EXPECT_EQ(SmallerOf(3, 3), 3);
    EXPECT_EQ(SmallerOf(3, -1), -1);
    EXPECT_EQ(SmallerOf(-4, 2), -4);
}

// The integrand is 1 at its peak x0 and below 1 elsewhere; an exponent of
// -743 or below gives exactly 0, one just above a tiny positive number.
TEST(LandHelpers, Integrand) {
    for (double nu : {1.0, 2.0, 9.0, 999.0}) {
        for (double lambda : {-0.05, -0.7, -3.0}) {
            const double x0 = -std::sqrt((nu / 2) * (std::sqrt(1 + 4 * lambda * lambda) - 1));
            const double z0 = x0 / std::sqrt(nu + x0 * x0);
            EXPECT_EQ(LandIntegrand(nu, lambda, x0, z0, x0), 1.0);
            for (double dx : {-3.0, -0.1, 0.1, 2.0}) EXPECT_LT(LandIntegrand(nu, lambda, x0, z0, x0 + dx), 1.0);
        }
    }
    // At x = x0 = 0 the exponent is -(nu + 1) * lambda * z0.
    EXPECT_EQ(LandIntegrand(1, 1, 0, 371.5, 0), 0.0);
    const double tiny = LandIntegrand(1, 1, 0, 371.4, 0);
    EXPECT_GT(tiny, 0.0);
    EXPECT_LT(tiny, 1e-320);
}

// Simpson's integral against Gauss-Kronrod quadrature (Boost.Math) of the same
// integrand; the reversed interval gives the negative; an integrand that is 0
// everywhere is accepted at once; an interval so wide that the subdivision
// would need more than 100 pending intervals still gives the integral.
TEST(LandHelpers, SimpsonIntegral) {
    const double nu = 4, lambda = -0.6;
    const double x0 = -std::sqrt((nu / 2) * (std::sqrt(1 + 4 * lambda * lambda) - 1));
    const double z0 = x0 / std::sqrt(nu + x0 * x0);
    auto f = [&](double x) { return LandIntegrand(nu, lambda, x0, z0, x); };
    for (auto [a, b] : {std::pair{-40.0, 40.0}, {-3.0, 1.0}, {x0, 25.0}, {-1000.0, x0}}) {
        const double ref = boost::math::quadrature::gauss_kronrod<double, 61>::integrate(f, a, b, 30, 1e-13);
        EXPECT_NEAR(SimpsonIntegraal(a, b, nu, lambda, x0, z0), ref, 1e-8) << a << " .. " << b;
        const double forward = SimpsonIntegraal(a, b, nu, lambda, x0, z0);
        EXPECT_NEAR(SimpsonIntegraal(b, a, nu, lambda, x0, z0), -forward, 1e-12 * forward);
    }
    // Far out in the tail the integrand underflows to 0: the integral is exactly 0.
    EXPECT_EQ(SimpsonIntegraal(10, 20, 1, 1, 0, 371.5), 0.0);

    const double whole = boost::math::quadrature::gauss_kronrod<double, 61>::integrate(f, -1e4, 1e4, 40, 1e-13);
    const double deep = SimpsonIntegraal(-1e25, 1e25, nu, lambda, x0, z0);
    EXPECT_TRUE(std::isfinite(deep));
    EXPECT_NEAR(deep, whole, 1e-8);
}

// The coverage probability lies in 0..1 and falls as K grows (to within the
// integration tolerance: far out it may round to a hair above 1 or a few 1E-13 below 0);
// K = -S^2/2 (A = 0) is handled; at C = 2.750 (nu = 2, S = 0.1) it equals 1 - 0.95.
TEST(LandHelpers, CoverageProbability) {
    for (double nu : {2.0, 9.0, 99.0}) {
        for (double S : {0.1, 1.0, 3.0}) {
            double previous = 1;
            for (double C : {-8.0, -2.0, -0.5, 0.0, 0.5, 1.0, 2.0, 4.0, 10.0}) {
                const double p = LandKans(nu, S, C * S / std::sqrt(nu));
                EXPECT_GT(p, -1e-10);
                EXPECT_LT(p, 1.0 + 1e-10);
                EXPECT_LE(p, previous + 1e-10) << nu << " " << S << " " << C;
                if (std::fabs(C) <= 2) {
                    EXPECT_LT(p, previous) << nu << " " << S << " " << C;
                }
                previous = p;
            }
            const double atZero = LandKans(nu, S, -S * S / 2);
            EXPECT_GT(atZero, 0.0);
            // For nu = 99 and S = 3 the mass right of A = 0 is 3.6E-33 (mpmath): the coverage is 1.
            if (nu == 99 && S == 3) {
                EXPECT_EQ(atZero, 1.0);
            } else {
                EXPECT_LT(atZero, 1.0);
            }
        }
    }
    EXPECT_NEAR(LandKans(2, 0.1, 2.750165 * 0.1 / std::sqrt(2.0)), 0.05, 1e-6);
}

namespace {

// Land's coverage by mpmath from the integral itself: tests/core_scores/land_kans_reference.py.
struct KansReference {
    double nu, S, K, p;
};
const KansReference kKansReference[] = {
    {1, 0.5, 0.0, 5.057427179507452e-1},
    {1, 2.0, 10.0, 3.1316335025453225e-1},
    {2, 1.0, 0.0, 5.2625451226190444e-1},
    {2, 1.0, 10.0, 4.6434610578107696e-2},
    {2, 1.0, 1000.0, 4.9962518747650206e-4},
    {2, 1.0, -3.0, 9.999193619405893e-1},
    {2, 6.9, 1000000.0, 2.3804150012000487e-5},
    {2, 6.9, 1000000000.0, 2.3804999149982994e-8},
    {5, 0.1, 0.05, 1.4460036890475577e-1},
    {5, 6.9, 1000.0, 2.3531687399212586e-4},
    {9, 1.0, 1.0, 5.379885538278924e-2},
    {9, 1.0, -1.0, 9.9900142446376108e-1},
    {10, 1.0, 0.3, 2.5683160049576037e-1},
    {20, 0.001, 0.0001, 3.2586238479688265e-1},
    {99, 3.0, -4.5, 1.0},
    {443, 4.408, 0.1, 4.5002261583534807e-1},
    {999, 2.0, -0.4712875197200473, 9.99999e-1},
    {999, 2.0, -2.1, 1.0},
    {999, 2.0, -2.0, 1.0},
    {999, 2.0, 0.0, 5.032401608546384e-1},
    {999, 0.405, 0.0125, 1.756775471940281e-1},
    {999, 0.001, 3e-06, 4.6221928443658773e-1},
    // The heavy t tail of few degrees of freedom, at shifts an OELV within 1E-10..1E+10 gives.
    {2, 0.01, 10.0, 4.9999616669549103e-6},
    {2, 0.001, 40.0, 1.2499999764322921e-8},
    {2, 0.1, 10.0, 4.9961695423178734e-4},
    {3, 0.03, 10.0, 4.2523299600569257e-7},
    {3, 0.01, 2.0, 1.9275736783509589e-7},
    {4, 0.1, 10.0, 5.1992693217820672e-7},
};

}  // namespace

// The coverage against the independent values: within 2E-11 absolute for every nu, and a share
// below 1E-3 within 1E-7 of itself (the digits a small A shows). Among them: a mode far left
// of a small A (nu 999, S 2, K near -2), where the range once missed the mode and the coverage came
// out at -0.15; coverages within 1E-16 of 1.
TEST(LandHelpers, CoverageAgainstIndependentValues) {
    for (const KansReference& r : kKansReference) {
        const double p = LandKans(r.nu, r.S, r.K);
        const double tolerance = r.p < 1e-3 ? 1e-7 * r.p : 2e-11;
        EXPECT_NEAR(p, r.p, tolerance) << r.nu << " " << r.S << " " << r.K;
    }
}

// Every finite K gives a coverage within 0..1 with bounded work: at huge |K| exactly 0 or 1 where
// the tail bound says so; for nu >= 2 that point lies where each integration still needs only a few
// thousand intervals. Outside the domain the answer is NaN.
TEST(LandHelpers, CoverageAtEveryFiniteShift) {
    const double big = std::numeric_limits<double>::max();
    for (double nu : {1.0, 2.0, 5.0, 99.0, 999.0}) {
        for (double S : {0.001, 1.0, 6.9}) {
            double previous = 1;
            for (double K : {-big, -1e300, -1e100, -1e30, -1e12, -1e6, 1e6, 1e12, 1e30, 1e100, 1e300, big}) {
                const double p = LandKans(nu, S, K);
                EXPECT_GE(p, 0.0) << nu << " " << S << " " << K;
                EXPECT_LE(p, 1.0) << nu << " " << S << " " << K;
                if (std::fabs(K) >= 1e100 || (nu >= 2 && std::fabs(K) >= 1e30)) {
                    EXPECT_EQ(p, K < 0 ? 1.0 : 0.0) << nu << " " << S << " " << K;
                }
                if (nu >= 2) {
                    EXPECT_LE(p, previous + 1e-9) << nu << " " << S << " " << K;
                }
                previous = p;
            }
        }
    }
    EXPECT_TRUE(std::isnan(LandKans(0, 1, 0)));
    EXPECT_TRUE(std::isnan(LandKans(9, 0, 0)));
    EXPECT_TRUE(std::isnan(LandKans(9, 1, std::numeric_limits<double>::quiet_NaN())));
}

// The root search: ends of one sign are not searched (Richting tells the way);
// after a widening only the new end is evaluated; a root is found where f is 0.
TEST_F(LandTest, RootSearch) {
    const double nu = 9, S = 1.0, target = 0.05;
    double F1 = 0, F2 = 0, root = 0;
    int richting = 0;
    // Both ends left of the root: f > 0 at both, so the root lies to the right.
    EXPECT_EQ(LandNulpunt(nu, S, 0.1, 0.2, F1, F2, target, root, richting), LandSearch::SameSign);
    EXPECT_EQ(richting, 1);
    EXPECT_GT(F1, 0.0);
    EXPECT_EQ(ui.starts.size(), 0u);
    EXPECT_EQ(ui.steps.size(), 0u);
    EXPECT_EQ(ui.shown, 0);
    const double oldF2 = F2;
    EXPECT_EQ(LandNulpunt(nu, S, 0.2, 2.0, F1, F2, target, root, richting), LandSearch::Found);
    EXPECT_EQ(richting, 0);
    EXPECT_EQ(F1, oldF2);
    EXPECT_NEAR(LandKans(nu, S, root), target, 1e-6);
    EXPECT_EQ(ui.starts.size(), 1u);
    EXPECT_EQ(ui.shown, 1);

    // Both ends right of the root.
    richting = 0;
    EXPECT_EQ(LandNulpunt(nu, S, 2.0, 3.0, F1, F2, target, root, richting), LandSearch::SameSign);
    EXPECT_EQ(richting, -1);
    const double oldF1 = F1;
    EXPECT_EQ(LandNulpunt(nu, S, -1.0, 2.0, F1, F2, target, root, richting), LandSearch::Found);
    EXPECT_EQ(F2, oldF1);
    EXPECT_NEAR(root * std::sqrt(nu) / S, 3.102575, 1e-4);

    // A root at exactly K = 0 (f(0) = 0 counts as positive): the stop test
    // switches to the absolute width once an end reaches 0, or the step bound ends it.
    const double atZero = LandKans(nu, S, 0.0);
    richting = 0;
    const LandSearch s = LandNulpunt(nu, S, -1.0, 1.0, F1, F2, atZero, root, richting);
    EXPECT_TRUE(s == LandSearch::Found || s == LandSearch::StepLimit);
    EXPECT_NEAR(root, 0.0, 1e-6);

    // The steps are bounded: at the bound the search stops with StepLimit.
    richting = 0;
    EXPECT_EQ(LandNulpunt(nu, S, -1.0, 2.0, F1, F2, target, root, richting, 2), LandSearch::StepLimit);
    EXPECT_GT(root, -1.0);
    EXPECT_LT(root, 2.0);
}
