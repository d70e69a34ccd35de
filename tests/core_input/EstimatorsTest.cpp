// Sorting, degrees of freedom, GM/GSD, AM/SD and Finney's estimators against
// values computed independently in R.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/Estimators.h"
#include "core/GlobalBAS.h"

namespace {

class Estimators : public ::testing::Test {
protected:
    void SetUp() override { G = GlobalBAS{}; }
    void TearDown() override { G = GlobalBAS{}; }

    // Puts a series into C(1..M) with a median placeholder at C(0).
    static void setSeries(const std::vector<double>& v) {
        G.C.assign(1, -1.0);
        G.C.insert(G.C.end(), v.begin(), v.end());
        G.M = static_cast<double>(v.size());
    }
};

void expectRel(double actual, double expected, double tol = 1E-12) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tol) << "expected " << expected;
}

TEST_F(Estimators, ShellSortSortsUnknownOrderOnly) {
    std::vector<double> v = {99, 5, 3, 4, 1, 2};
    std::string order = "Onbekend";
    ShellSort(5, v, order);
    EXPECT_EQ(v, (std::vector<double>{99, 1, 2, 3, 4, 5}));
    EXPECT_EQ(order, "Ascending");

    v = {99, 5, 3, 4, 1, 2};
    ShellSort(5, v, order);  // "Ascending": left as it is
    EXPECT_EQ(v, (std::vector<double>{99, 5, 3, 4, 1, 2}));

    for (const char* text : {"Ascending", "Onbekend", "anything"}) {
        std::vector<double> two = {99, 7, 3};
        std::string o = text;
        ShellSort(2, two, o);
        EXPECT_EQ(two, (std::vector<double>{99, 3, 7}));
        EXPECT_EQ(o, text);
    }
}

TEST_F(Estimators, ShellSortMatchesAReferenceSortForManySizes) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pick(0, 9);  // many ties
    for (int n = 3; n <= 60; ++n) {
        std::vector<double> v(n + 1);
        v[0] = -5;
        for (int k = 1; k <= n; ++k) v[k] = pick(rng) * 0.5;
        std::vector<double> want = v;
        std::sort(want.begin() + 1, want.end());
        std::string order = "Onbekend";
        ShellSort(n, v, order);
        EXPECT_EQ(v, want) << "n = " << n;
    }
}

TEST_F(Estimators, ShellSortWithOneOrNoValueReturnsAtOnce) {
    std::vector<double> one = {99, 4};
    std::string order = "Onbekend";
    ShellSort(1, one, order);  // the gap would start at 0: no passes
    EXPECT_EQ(one, (std::vector<double>{99, 4}));
    EXPECT_EQ(order, "Ascending");

    std::vector<double> none = {99};
    order = "Onbekend";
    ShellSort(0, none, order);
    EXPECT_EQ(none, (std::vector<double>{99}));
    EXPECT_EQ(order, "Ascending");
}

TEST_F(Estimators, ShellSortStaysInsideTheArray) {
    // The descending worst case walks j down to 1 and must stop there.
    std::vector<double> v = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    std::string order = "Onbekend";
    ShellSort(9, v, order);
    EXPECT_EQ(v, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // A count beyond the array sorts what the array holds.
    std::vector<double> short3 = {0, 3, 1, 2};
    order = "Onbekend";
    ShellSort(10, short3, order);
    EXPECT_EQ(short3, (std::vector<double>{0, 1, 2, 3}));
}

TEST_F(Estimators, DegreesOfFreedom) {
    struct Case { bool detection; double m; int nreg; double df; } cases[] = {
        {false, 10, 0, 9}, {true, 10, 6, 7}, {true, 9, 6, 6}, {true, 20, 3, 6}, {true, 2, 2, 1}, {false, 2, 2, 1},
    };
    for (const auto& c : cases) {
        G.DetectieActief = c.detection;
        G.M = c.m;
        G.NRegressie = c.nreg;
        Vrijheidsgraden();
        EXPECT_EQ(G.Df, c.df) << c.m << " " << c.nreg;
    }
}

// Samples and their statistics, computed with R 4 (mean, sd, exp(mean(log x)),
// exp(sd(log x))); the lognormal AM and SD as GM exp(s^2/2) and
// sqrt(GM^2 w (w - 1) M / (M - 1)), w = exp(s^2), s = ln GSD.
struct SampleRef {
    std::vector<double> x;
    double gm, gsd, am, sd, amLog, sdLog;
};
const SampleRef kSamples[] = {
    {{1, 10, 100}, 10, 10, 37, 54.744862772684, 141.674779862377, 2452.14508970514},
    {{0.12, 0.5, 0.33, 1.7, 0.08, 2.4, 0.9},
     0.479363990607921, 3.60331670175427, 0.861428571428571, 0.87989447419238, 1.09011227744857, 2.40484851069448},
    {{3.1, 45.2, 7.7, 0.65, 12.9, 150.3, 22.4, 5.05, 1.9, 88.8, 31.6, 9.4},
     11.8553528230929, 4.96152338311343, 31.5833333333333, 45.1281122489243, 42.7565102844271, 154.743679256345},
};

TEST_F(Estimators, GeometricAndArithmeticStatisticsOfSamples) {
    for (const auto& s : kSamples) {
        SCOPED_TRACE(s.x.size());
        G = GlobalBAS{};
        setSeries(s.x);
        G.InvoerModus = "R";
        Vrijheidsgraden();
        BerekenGMGSD(G.GM, G.GSD);
        expectRel(G.GM, s.gm);
        expectRel(G.GSD, s.gsd);
        BerekenAMSD();
        expectRel(G.AMlin, s.am);
        expectRel(G.SDlin, s.sd);
        // lognormal formulas: typed statistics, or detection limits in use
        G.InvoerModus = "D";
        BerekenAMSD();
        expectRel(G.AMlin, s.amLog);
        expectRel(G.SDlin, s.sdLog);
        G.InvoerModus = "R";
        G.DetectieActief = true;
        G.AMlin = G.SDlin = 0;
        BerekenAMSD();
        expectRel(G.AMlin, s.amLog);
        expectRel(G.SDlin, s.sdLog);
        EXPECT_EQ(G.InvoerFout, 0);
        EXPECT_EQ(G.C[0], -1.0);
    }
}

TEST_F(Estimators, NoSpreadKeepsTheDeviationAndSetsCode4) {
    setSeries({5, 5, 5});
    G.InvoerModus = "R";
    G.Df = 2;
    G.GSD = 7;
    G.SDlin = 8;
    BerekenGMGSD(G.GM, G.GSD);
    EXPECT_DOUBLE_EQ(G.GM, 5);
    EXPECT_EQ(G.GSD, 7);
    EXPECT_EQ(G.InvoerFout, 4);
    G.InvoerFout = 0;
    BerekenAMSD();
    EXPECT_DOUBLE_EQ(G.AMlin, 5);
    EXPECT_EQ(G.SDlin, 8);
    EXPECT_EQ(G.InvoerFout, 4);
}

TEST_F(Estimators, HugeSpreadIsStoredWithCode5) {
    setSeries({1E-10, 1E+10});
    G.InvoerModus = "R";
    G.Df = 1;
    BerekenGMGSD(G.GM, G.GSD);
    EXPECT_NEAR(G.GM, 1, 1E-12);
    expectRel(G.GSD, std::exp(std::log(1E20) / std::sqrt(2.0)), 1E-10);
    EXPECT_EQ(G.InvoerFout, 5);

    G = GlobalBAS{};
    setSeries({1, 30001});
    G.InvoerModus = "R";
    BerekenAMSD();
    expectRel(G.SDlin, 30000 / std::sqrt(2.0));
    EXPECT_EQ(G.InvoerFout, 5);
}

TEST_F(Estimators, ComputationsKeepAnEarlierCode) {
    setSeries({1, 10, 100});
    G.InvoerModus = "R";
    G.Df = 2;
    G.InvoerFout = 3;
    BerekenGMGSD(G.GM, G.GSD);
    BerekenAMSD();
    EXPECT_EQ(G.InvoerFout, 3);
}

TEST_F(Estimators, FewerThanTwoValuesChangeNothing) {
    setSeries({4});
    G.Df = 0;
    G.GM = 3;
    G.GSD = 2;
    BerekenGMGSD(G.GM, G.GSD);
    EXPECT_EQ(G.GM, 3);
    EXPECT_EQ(G.GSD, 2);

    // the lognormal standard deviation needs M - 1 > 0
    for (double m : {1.0, 0.0}) {
        G.M = m;
        G.InvoerModus = "D";
        G.AMlin = 11;
        G.SDlin = 12;
        BerekenAMSD();
        EXPECT_EQ(G.AMlin, 11);
        EXPECT_EQ(G.SDlin, 12);
    }
    // raw values: an empty series has no mean
    G = GlobalBAS{};
    G.C.assign(1, 0.0);
    G.InvoerModus = "R";
    G.AMlin = 11;
    BerekenAMSD();
    EXPECT_EQ(G.AMlin, 11);
    EXPECT_TRUE(std::isfinite(G.SDlin));
}

TEST_F(Estimators, SeriesShorterThanMIsNotRead) {
    G.C = {0, 1, 10};
    G.M = 5;  // more than the array holds
    G.Df = 4;
    G.InvoerModus = "R";
    G.GM = 3;
    G.AMlin = 11;
    BerekenGMGSD(G.GM, G.GSD);
    BerekenAMSD();
    EXPECT_EQ(G.GM, 3);
    EXPECT_EQ(G.AMlin, 11);
}

// Finney's estimators from closed forms, computed with R 4:
//   g_n(t) = Gamma(v) y^((1 - v)/2) I_(v-1)(2 sqrt(y)), v = (n - 1)/2, y = (n - 1)^2 t / (2n)
//   (besselI), so AMu = GM g_n(s^2/2), AMmv = GM g_n((Df - 3) s^2 / (2 Df)),
//   SDu = GM sqrt(g_n(2 s^2) - g_n((n - 2) s^2 / (n - 1)));
//   the GM series: GM Gamma(v + 1) (s/2)^(-v) J_v(s), v = Df/2 (besselJ).
struct FinneyRef {
    double df, gm, gsd, amu, ammv, gmu, sdu;  // ammv 0: not defined (Df <= 3)
};
const FinneyRef kFinney[] = {
    {2, 10, 10, 37.1966088786325, 0, 4.68523935184835, 57.0065036166727},
    {19, 5, 2, 6.26661547063499, 6.04903314451193, 4.94310095767406, 4.67821375896975},
    {9, 0.3, 3.5, 0.584200550009078, 0.471628521084707, 0.279233659497576, 0.812444185926473},
    {1, 1, 2, 1.12253712298711, 0, 0.921826264657764, 0.72123448681296},
    {49, 2, 5, 6.90785467486461, 6.41338106935894, 1.94982571887977, 19.5691492760745},
    {5, 100, 1.5, 107.019808252067, 102.766982539174, 98.8310496911712, 43.3867425312851},
};

TEST_F(Estimators, FinneyEstimatorsMatchTheClosedForms) {
    for (const auto& f : kFinney) {
        SCOPED_TRACE(f.df);
        G.Df = f.df;
        G.InvoerFout = 4;
        expectRel(FinneyGn(f.df, f.gm, f.gsd), f.amu, 1E-11);
        if (f.ammv != 0) expectRel(FinneySerie3(f.df, f.gm, f.gsd), f.ammv, 1E-11);
        expectRel(FinneySerieNeg(f.gm, f.gsd), f.gmu, 1E-11);
        EXPECT_EQ(G.InvoerFout, 0);
        expectRel(std::sqrt(FinneySerieVar(f.df, f.gm, f.gsd)), f.sdu, 1E-10);
    }
}

TEST_F(Estimators, FinneyEstimatorsWithoutSpreadGiveGM) {
    G.Df = 9;
    EXPECT_DOUBLE_EQ(FinneyGn(9, 4, 1), 4);
    EXPECT_DOUBLE_EQ(FinneySerie3(9, 4, 1), 4);
    EXPECT_DOUBLE_EQ(FinneySerieNeg(4, 1), 4);
    EXPECT_EQ(FinneySerieVar(9, 4, 1), 0);
}

TEST_F(Estimators, UnbiasedGMNotFormedForAWideSmallSample) {
    G.Df = 1;
    EXPECT_EQ(FinneySerieNeg(10, 25), 0);  // 25 / 2^2 > 6
    EXPECT_EQ(G.InvoerFout, 1);
    // 24 / 4 = 6 is still formed; the series then runs below zero
    // (R: 10 Gamma(1.5) (s/2)^(-1/2) J_(1/2)(s), s = ln 24, besselJ)
    expectRel(FinneySerieNeg(10, 24), -0.114702583889031, 1E-10);
    EXPECT_EQ(G.InvoerFout, 0);
}

}  // namespace
