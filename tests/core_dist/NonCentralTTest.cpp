// Non-central t and Owen's T against Boost.Math.
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/owens_t.hpp>

#include "DistTestSupport.h"
#include "core/Distributions.h"
#include "core/NonCentralT.h"

namespace bm = boost::math;

namespace {
class NonCentralTest : public ::testing::Test {
protected:
    void SetUp() override { loadShippedTables(); }
};

// Pr(T' <= X sqrt(Df+1)) with noncentrality z_P sqrt(Df+1).
double reference(double df, double p, double x)
{
    const double n = df + 1;
    const double z = bm::quantile(bm::complement(bm::normal(0, 1), p));
    const double lambda = z * std::sqrt(n);
    if (lambda == 0) return bm::cdf(bm::students_t(df), x * std::sqrt(n));
    return bm::cdf(bm::non_central_t(df, lambda), x * std::sqrt(n));
}

double call(double df, double p, double x) { return NonCentraleT(df, p, x); }
}  // namespace

// Owen's series up to 200 degrees of freedom. Even Df: about 1E-9 absolute.
// Odd Df adds 2 T(h, a), and Owen's T takes Q(h)/2 for h*a > 4, which is off
// by up to 4E-7: within 1E-6 absolute there.
TEST_F(NonCentralTest, OwenSeriesMatchesBoost)
{
    MaxError even("NonCentraleT absolute, even Df <= 200");
    MaxError odd("NonCentraleT absolute, odd Df <= 200");
    for (double df : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 10.0, 19.0, 20.0, 49.0, 50.0, 99.0, 150.0, 199.0, 200.0}) {
        const bool isOdd = static_cast<int>(df) % 2 == 1;
        for (double p : {0.5, 0.3, 0.1, 0.05, 0.01, 0.001, 0.9}) {
            for (double x : {-2.0, -0.5, 0.0, 0.5, 1.0, 1.2816, 1.645, 2.0, 2.187, 3.0, 4.0, 6.0}) {
                const double want = reference(df, p, x);
                const double got = call(df, p, x);
                const double err = std::fabs(got - want);
                (isOdd ? odd : even).add(err);
                EXPECT_LT(err, isOdd ? 1e-6 : 1e-9) << "Df = " << df << ", P = " << p << ", X = " << x;
            }
        }
    }
}

TEST_F(NonCentralTest, Examples)
{
    EXPECT_NEAR(call(5, 0.05, 2.187), 0.700, 5e-4);
    EXPECT_NEAR(call(5, 0.05, 2.5), 0.79578, 1e-5);
    EXPECT_NEAR(call(5, 0.05, 3.5), 0.93725, 1e-5);
    EXPECT_NEAR(call(4, 0.05, 2.0), 0.59809, 1e-5);
    EXPECT_NEAR(call(20, 0.10, 2.0), 0.96789, 1e-5);
    for (double df : {1.0, 6.0, 300.0}) {
        EXPECT_EQ(call(df, 1e-16, 2.0), 0.0);
        EXPECT_EQ(call(df, 0.0, 2.0), 0.0);
        EXPECT_EQ(call(df, 1.0, -2.0), 1.0);
        EXPECT_EQ(call(df, 1.5, -2.0), 1.0);
    }
}

// Above 200 degrees of freedom the normal approximation is used: within
// 2E-3 of the exact value.
TEST_F(NonCentralTest, NormalApproximationAbove200)
{
    EXPECT_NEAR(call(250, 0.05, 1.9), 0.9916, 1e-4);
    MaxError e("NonCentraleT normal approximation, Df > 200");
    for (double df : {201.0, 250.0, 1000.0})
        for (double p : {0.3, 0.05, 0.01})
            for (double x : {0.0, 0.8, 1.645, 1.9, 2.5, 3.0}) {
                const double err = std::fabs(call(df, p, x) - reference(df, p, x));
                e.add(err);
                EXPECT_LT(err, 2e-3) << df << " " << p << " " << x;
            }
}

// U = 50 (noncentrality 0) is the central t at X sqrt(Df+1), lower tail,
// like every other P -- not the upper tail at X itself.
TEST_F(NonCentralTest, NoncentralityZero)
{
    for (double df : {1.0, 2.0, 5.0, 6.0, 30.0, 199.0})
        for (double x : {-1.0, 0.3, 1.0, 2.5}) {
            const double want = 1 - StudentTP(df, x * std::sqrt(df + 1));
            EXPECT_NEAR(call(df, 0.5, x), want, 1e-12) << df << " " << x;
            EXPECT_NEAR(call(df, 0.5 + 1e-17, x), want, 1e-12) << df << " " << x;
            EXPECT_NEAR(call(df, 0.5, x), reference(df, 0.5, x), 1e-12) << df << " " << x;
        }
}

// A = X sqrt(1 + 1/Df) = 1 takes the full series like any other A.
TEST_F(NonCentralTest, SlopeOne)
{
    for (double df : {2.0, 3.0, 4.0, 5.0, 10.0, 11.0, 100.0})
        for (double p : {0.3, 0.05, 0.01}) {
            const double x = 1 / std::sqrt(1 + 1 / df);
            EXPECT_NEAR(call(df, p, x), reference(df, p, x), 1e-9) << df << " " << p;
        }
}

TEST_F(NonCentralTest, ArgumentsAsWorkingStorage)
{
    double df = 5, p = 0.05, x = 2.0;
    (void)NonCentraleT(df, p, x);
    EXPECT_NE(p, 0.05);
    EXPECT_EQ(df, 5.0);
    EXPECT_EQ(x, 2.0);
    double p2 = 0.05;
    (void)NonCentraleT(300, p2, x);  // the normal approximation needs no working storage
    EXPECT_EQ(p2, 0.05);
}

// The exact series grows with X, as the confidence search relies on.
TEST_F(NonCentralTest, IncreasesWithX)
{
    for (double df : {1.0, 4.0, 5.0, 40.0, 200.0}) {
        double last = -1;
        for (double x = -3; x <= 8; x += 0.05) {
            const double v = call(df, 0.05, x);
            EXPECT_GE(v, last - 1e-12) << df << " " << x;
            last = v;
        }
    }
}

// Owen's T: about 1E-11 where the series runs; where h*a > 4 the value is
// taken as Q(h)/2, up to 4.1E-7 from the exact T (worst near h = 1, a = 4.2).
TEST_F(NonCentralTest, OwenTMatchesBoost)
{
    MaxError series("OwenT absolute, series (h*a <= 4)");
    MaxError shortcut("OwenT absolute, h*a > 4");
    for (double h : {0.0, 0.05, 0.3, 0.5, 0.95, 1.0, 1.5, 2.0, 3.0, 3.9, 5.0, 6.37, 8.0})
        for (double a : {1e-7, 0.01, 0.1, 0.5, 0.617863, 0.9, 0.999, 1.0, 1.001, 1.5, 2.0, 2.5, 4.2, 5.0, 10.0, 100.0}) {
            double hh = h, aa = a;
            const double got = OwenT(hh, aa);
            const double want = bm::owens_t(h, a);
            const double err = std::fabs(got - want);
            if (h * a > 4) {
                shortcut.add(err);
                EXPECT_LT(err, 5e-7) << h << " " << a;
            } else {
                series.add(err);
                EXPECT_LT(err, 1e-11) << h << " " << a;
            }
        }
}

TEST_F(NonCentralTest, OwenTExamples)
{
    auto T = [](double h, double a) { return OwenT(h, a); };
    EXPECT_NEAR(T(0, 2), std::atan(2.0) / (2 * 3.14159265358979), 1e-15);
    EXPECT_NEAR(T(0, 2), 0.176208, 1e-6);
    EXPECT_NEAR(T(1, 1), 0.066742, 1e-6);
    EXPECT_NEAR(T(1, 0.5), 0.043065, 1e-6);
    EXPECT_NEAR(T(0.5, 2), 0.141581, 1e-6);
    EXPECT_NEAR(T(2, 2.5), 0.011375, 1e-6);
    EXPECT_EQ(T(1, 3e-8), 0.0);
    for (double h : {0.4, 1.7})
        for (double a : {0.3, 1.0, 3.0}) {
            EXPECT_EQ(T(-h, a), T(h, a));
            EXPECT_EQ(T(h, -a), -T(h, a));
        }
}

TEST_F(NonCentralTest, ScratchValuesAreLeftAlone)
{
    G.Hulp1 = 11; G.Hulp2 = 22; G.Hulp3 = 33; G.Hulp4 = 44;
    (void)call(5, 0.05, 2.0);
    (void)call(6, 0.05, 2.0);
    (void)call(300, 0.05, 2.0);
    double h = 0.5, a = 2;
    (void)OwenT(h, a);
    EXPECT_EQ(G.Hulp1, 11);
    EXPECT_EQ(G.Hulp2, 22);
    EXPECT_EQ(G.Hulp3, 33);
    EXPECT_EQ(G.Hulp4, 44);
}

// A value that is not a number ends Owen's series instead of running on.
TEST_F(NonCentralTest, NotANumberEnds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double h = nan, a = 0.5;
    EXPECT_TRUE(std::isnan(OwenT(h, a)));
    EXPECT_TRUE(std::isnan(call(5, 0.05, nan)));
}
