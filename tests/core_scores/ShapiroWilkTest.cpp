// Shapiro-Wilk W and its significance level against R's shapiro.test, which
// implements AS R94 (Royston 1995): values computed once with R 4.2.2 and kept
// here. The samples are made by formulas that R evaluates the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Coefficients.h"
#include "core/GlobalBAS.h"
#include "core/ShapiroWilk.h"

namespace {

std::vector<double> sample(char kind, int n) {
    std::vector<double> x;
    for (int i = 1; i <= n; ++i) {
        const double d = i;
        switch (kind) {
        case 'A': x.push_back(std::sin(d * 2.3) + 0.5 * std::cos(d * 0.7)); break;
        case 'B': x.push_back(std::exp(1.5 * std::sin(d * 1.3))); break;
        default: x.push_back(std::sin(d * 1.1) + std::sin(d * 2.9 + 1) + std::sin(d * 0.37 + 2)); break;
        }
    }
    return x;
}

// Puts the sorted values at CTransf(1..n).
void store(std::vector<double> x) {
    std::sort(x.begin(), x.end());
    G.CTransf.assign(1, 0.0);
    G.CTransf.insert(G.CTransf.end(), x.begin(), x.end());
}

struct Result {
    double W = -1, PW = -1;
    int fault = -1;
};

Result run(int n, int onder, int boven, int faultBefore = 0) {
    Result r;
    r.fault = faultBefore;
    SWilk(n, onder, boven, r.W, r.PW, r.fault);
    return r;
}

class ShapiroWilkTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = GlobalBAS{};
        LeesCoefficienten();
    }
};

struct Reference {
    char kind;
    int n;
    double W, PW;
};

// R 4.2.2 shapiro.test(x) for x = kindA/B/C(n) as in sample() above.
const Reference kReference[] = {
    {'A', 4, 0.996375634648807, 0.987321336114138},   {'B', 4, 0.874200500642095, 0.314457682206537},
    {'C', 4, 0.968468608709286, 0.831978280608276},   {'A', 5, 0.977732867655498, 0.922142413229872},
    {'B', 5, 0.89117298870484, 0.363035874943387},    {'C', 5, 0.894989405268391, 0.382814703204136},
    {'A', 6, 0.96328621673881, 0.844674562829718},    {'B', 6, 0.871885301313437, 0.233823882306136},
    {'C', 6, 0.849275103262814, 0.155293683171171},   {'A', 7, 0.974643045737194, 0.92972839265354},
    {'B', 7, 0.879645706985783, 0.224880161766672},   {'C', 7, 0.892782956526001, 0.289497005566397},
    {'A', 8, 0.982606492912537, 0.974636035072171},   {'B', 8, 0.844578648540901, 0.083910434792022},
    {'C', 8, 0.849163536633675, 0.0934273275055634},  {'A', 9, 0.977675167813842, 0.951260816986614},
    {'B', 9, 0.810081997965683, 0.0266024632590281},  {'C', 9, 0.870693829938834, 0.125075588166722},
    {'A', 10, 0.9767349729728, 0.945333797808911},    {'B', 10, 0.832637601282319, 0.035998546363001},
    {'C', 10, 0.954416904701955, 0.720819773719691},  {'A', 11, 0.985352082844314, 0.98862402958793},
    {'B', 11, 0.830604037248725, 0.023776121146499},  {'C', 11, 0.969489395377304, 0.881327536334962},
    {'A', 12, 0.987757069322636, 0.999005992301433},  {'B', 12, 0.832220779297093, 0.0222989731100656},
    {'C', 12, 0.976481242479388, 0.965618641569984},  {'A', 20, 0.974056221299651, 0.83711413020837},
    {'B', 20, 0.839055639638216, 0.00351352980913516}, {'C', 20, 0.972078795646347, 0.798037339415277},
    {'A', 50, 0.975174179410097, 0.370568589153008},  {'B', 50, 0.840789033284039, 8.79336101223916e-06},
    {'C', 50, 0.980670019203506, 0.580547377269251},  {'A', 200, 0.973720274172925, 0.000834694397681199},
    {'B', 200, 0.83476359821971, 8.29150277613321e-14}, {'C', 200, 0.988895228304321, 0.122720055075906},
    {'A', 2000, 0.972154247845274, 2.88909545588108e-19}, {'B', 2000, 0.832443207738729, 1.3198759992361e-41},
    {'C', 2000, 0.994026519564865, 3.17153740183215e-07}, {'A', 4999, 0.972005122556254, 3.39772900855467e-30},
    {'B', 4999, 0.833366822242464, 3.4678765631842e-58}, {'C', 4999, 0.994392950055966, 4.71778369411674e-13},
};

}  // namespace

// W agrees to 1E-9 (R takes the exact normal quantiles for the coefficients,
// the program its own to about 1E-13); PW to 1E-7 relative, the accuracy of
// the normal tail at the smallest levels.
TEST_F(ShapiroWilkTest, MatchesRShapiroTest) {
    for (const auto& ref : kReference) {
        store(sample(ref.kind, ref.n));
        const Result r = run(ref.n, 1, ref.n, 99);
        EXPECT_EQ(r.fault, SWilkComputed) << ref.kind << ref.n;
        EXPECT_NEAR(r.W, ref.W, 1e-9) << ref.kind << ref.n;
        EXPECT_NEAR(r.PW, ref.PW, 1e-7 * ref.PW + 1e-12) << ref.kind << ref.n;
    }
}

// Three values: the exact level, from 0 at W = 0.75 to 1 at W = 1.
TEST_F(ShapiroWilkTest, ThreeValuesExactLevel) {
    struct Case {
        std::vector<double> x;
        double W, PW;  // R 4.2.2 shapiro.test
    } cases[] = {
        {{1.0, 2.0, 4.0}, 0.964285714285714, 0.636886845028963},
        {{2.0, 2.5, 3.0}, 1.0, 0.999999999999993},
        {{1.0, 1.0, 5.0}, 0.75, 0.0},
    };
    for (const auto& c : cases) {
        store(c.x);
        const Result r = run(3, 1, 3);
        EXPECT_EQ(r.fault, SWilkComputed);
        EXPECT_NEAR(r.W, c.W, 1e-12);
        EXPECT_NEAR(r.PW, c.PW, 1e-9);
        EXPECT_GE(r.PW, 0.0);
        EXPECT_LE(r.PW, 1.0);
    }
    ASSERT_EQ(G.SWa.size(), 2u);
    EXPECT_DOUBLE_EQ(G.SWa[1], std::sqrt(0.5));
}

// Explicit small samples of R 4.2.2 shapiro.test: n = 4 and 5 take one
// polynomial coefficient, n = 6 on two.
TEST_F(ShapiroWilkTest, ExplicitSmallSamples) {
    store({0.3, 1.1, 1.2, 4.0});
    Result r = run(4, 1, 4);
    EXPECT_NEAR(r.W, 0.834534918832978, 1e-9);
    EXPECT_NEAR(r.PW, 0.179937634418062, 1e-8);
    store({-1.2, -0.4, 0.1, 0.7, 3.9});
    r = run(5, 1, 5);
    EXPECT_NEAR(r.W, 0.868219854235786, 1e-9);
    EXPECT_NEAR(r.PW, 0.259290126926881, 1e-8);
}

// The coefficients are kept for the last N and replaced for another N.
TEST_F(ShapiroWilkTest, CoefficientsKeptPerSampleSize) {
    store(sample('C', 30));
    run(30, 1, 30);
    ASSERT_EQ(G.SWa.size(), 16u);
    const double a1 = G.SWa[1];
    G.SWa[1] = 0.5;  // a marker: a second call with the same N must not recompute
    run(30, 1, 30);
    EXPECT_EQ(G.SWa[1], 0.5);
    store(sample('C', 31));
    run(31, 1, 31);
    EXPECT_EQ(G.SWa.size(), 16u);
    EXPECT_NE(G.SWa[1], 0.5);
    store(sample('C', 30));
    run(30, 1, 30);
    EXPECT_EQ(G.SWa[1], a1);
    for (size_t i = 2; i < G.SWa.size(); ++i) EXPECT_LT(G.SWa[i], G.SWa[i - 1]);
}

// The refusals: W = 0 and PW = 1 with a code of 3 or more, which the plot
// shows as "not possible". Fewer than three values (sample or tested) are refused
// with a code of their own, never read as a perfect fit; a run without spread gets
// the no-spread code.
TEST_F(ShapiroWilkTest, RefusalCodes) {
    struct Case {
        const char* what;
        int n, onder, boven, fault;
    } cases[] = {
        {"two values", 2, 1, 2, SWilkTooFewValues},
        {"two tested values", 25, 3, 4, SWilkTooFewValues},
        {"empty run", 25, 5, 4, SWilkTooFewValues},
        {"censored run, N = 19", 19, 2, 19, SWilkCensoredNotAllowed},
        {"more tested values than N", 20, 1, 21, SWilkCensoredNotAllowed},
        {"run starting before the sample", 25, 0, 25, SWilkCensoredNotAllowed},
        {"N = 20, 3 tested (85 % censored)", 20, 5, 7, SWilkTooMuchCensored},
    };
    for (const auto& c : cases) {
        store(sample('A', std::max(c.n, 21)));
        const Result r = run(c.n, c.onder, c.boven, 0);
        EXPECT_EQ(r.fault, c.fault) << c.what;
        EXPECT_EQ(r.W, 0.0) << c.what;
        EXPECT_EQ(r.PW, 1.0) << c.what;
    }

    for (int n : {3, 8, 40}) {
        store(std::vector<double>(n, 1.25));
        const Result r = run(n, 1, n, 0);
        EXPECT_EQ(r.fault, SWilkNoSpread) << n;
        EXPECT_EQ(r.W, 0.0);
        EXPECT_EQ(r.PW, 1.0);
    }
    // No spread inside the censored run only.
    std::vector<double> x(30, 2.0);
    x[0] = 1.0;
    x[29] = 3.0;
    store(x);
    EXPECT_EQ(run(30, 2, 29).fault, SWilkNoSpread);
}

// Censored runs: N = 20 with 4 tested values (80 %) is still computed; the
// level of a censored run uses the censoring adjustment and stays in 0..1.
TEST_F(ShapiroWilkTest, CensoredRuns) {
    store(sample('C', 20));
    Result r = run(20, 9, 12);
    EXPECT_EQ(r.fault, SWilkComputed);
    EXPECT_GT(r.W, 0.0);
    EXPECT_LE(r.W, 1.0);

    store(sample('C', 100));
    const Result whole = run(100, 1, 100);
    r = run(100, 1, 90);
    EXPECT_EQ(r.fault, SWilkComputed);
    EXPECT_GT(r.PW, 0.0);
    EXPECT_LT(r.PW, 1.0);
    EXPECT_NE(r.PW, whole.PW);
    r = run(100, 6, 95);
    EXPECT_EQ(r.fault, SWilkComputed);
    EXPECT_GT(r.PW, 0.0);
    EXPECT_LT(r.PW, 1.0);
}

// Censored runs against an R 4.2.2 script of AS R94 written from the published
// algorithm (R's shapiro.test offers no censoring): W as the squared
// correlation of the run with the full sample's coefficients, the level with
// the adjustment for the censored proportion; on a whole sample the script's
// W agrees with shapiro.test to 1E-15. Same tolerances as above.
TEST_F(ShapiroWilkTest, CensoredRunsMatchPublishedAlgorithm) {
    struct Case {
        char kind;
        int n, onder, boven;
        double W, PW;
    } cases[] = {
        {'C', 100, 1, 90, 0.987253362436549, 0.483046899776549},
        {'C', 100, 6, 95, 0.994249958241574, 0.951311257730547},
        {'B', 40, 9, 40, 0.920369253813624, 0.0213172297955826},
        {'B', 200, 1, 120, 0.640713888897071, 2.22298736526189e-12},
        {'C', 20, 9, 12, 0.884378354543967, 0.739658770822375},
        {'C', 2000, 300, 1900, 0.999261196394594, 0.685719022257322},
    };
    for (const auto& c : cases) {
        store(sample(c.kind, c.n));
        const Result r = run(c.n, c.onder, c.boven);
        EXPECT_EQ(r.fault, SWilkComputed);
        EXPECT_NEAR(r.W, c.W, 1e-9) << c.kind << c.n << " " << c.onder << ".." << c.boven;
        EXPECT_NEAR(r.PW, c.PW, 1e-7 * c.PW + 1e-12) << c.kind << c.n << " " << c.onder << ".." << c.boven;
    }
}

// A perfect fit (1 - W at or below 0 by rounding) gives W = 1 and PW = 1
// without taking a logarithm.
TEST_F(ShapiroWilkTest, ExtremeFits) {
    store({-1.0, 0.0, 1.0});
    Result r = run(3, 1, 3);
    EXPECT_EQ(r.fault, SWilkComputed);
    EXPECT_NEAR(r.W, 1.0, 1e-15);
    EXPECT_NEAR(r.PW, 1.0, 1e-7);

    // One outlier among identical values (R 4.2.2 shapiro.test as reference).
    struct Case {
        std::vector<double> x;
        double W, PW;
    } outliers[] = {
        {{1, 1, 1, 1, 100}, 0.552181683086904, 0.000130978175851881},
        {{1, 1, 1, 100}, 0.629776264913708, 0.00124072593197728},
        {{1, 2, 2, 2, 2, 2, 2, 2, 2, 100}, 0.372339317685446, 1.19618796827117e-07},
    };
    for (const auto& c : outliers) {
        store(c.x);
        r = run(int(c.x.size()), 1, int(c.x.size()));
        EXPECT_EQ(r.fault, SWilkComputed);
        EXPECT_NEAR(r.W, c.W, 1e-9);
        EXPECT_NEAR(r.PW, c.PW, 1e-7 * c.PW);
    }

    store(sample('A', 5001));
    r = run(5001, 1, 5001);
    EXPECT_EQ(r.fault, SWilkLargeSample);
    EXPECT_GT(r.W, 0.9);
}

// Polynomials are summed term by term; X^0 is 1 also for X = 0.
TEST_F(ShapiroWilkTest, Polynomial) {
    EXPECT_DOUBLE_EQ(Polynoom(0.0, 3, 3), 0.5440);
    EXPECT_DOUBLE_EQ(Polynoom(2.0, 1, 10), -2.273 + 2 * 0.459);
    EXPECT_DOUBLE_EQ(Polynoom(10.0, 3, 4), 1.3822 - 7.7857 + 6.2767 - 2.0322);
}
