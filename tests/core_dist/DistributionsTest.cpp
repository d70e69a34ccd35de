// Student t, chi-square and F against Boost.Math.
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <limits>
#include <utility>

#include "DistTestSupport.h"
#include "core/Distributions.h"

namespace bm = boost::math;

namespace {
class DistTest : public ::testing::Test {
protected:
    void SetUp() override { loadShippedTables(); }
};

// Boost loses the tiny offset from one half for one degree of freedom near
// t = 0; there the Cauchy distribution's closed form is the reference.
double tUpper(double df, double t)
{
    if (df == 1) return 0.5 - std::atan(t) / 3.14159265358979323846;
    return bm::cdf(bm::complement(bm::students_t(df), t));
}
double tQuantile(double df, double p) { return bm::quantile(bm::complement(bm::students_t(df), p)); }
double chiUpper(double df, double x2) { return bm::cdf(bm::complement(bm::chi_squared(df), x2)); }
double fUpper(double d1, double d2, double f) { return bm::cdf(bm::complement(bm::fisher_f(d1, d2), f)); }
}  // namespace

// The exact finite series for Df up to 30000: about 1E-13 absolute.
TEST_F(DistTest, StudentTMatchesBoost)
{
    MaxError e("StudentTP absolute, Df <= 30000");
    for (double df : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 10.0, 15.0, 30.0, 31.0, 100.0, 101.0, 1000.0, 29999.0, 30000.0}) {
        for (double t : {-50.0, -6.0, -2.5, -1.0, -0.3, -1e-10, 1e-10, 0.1, 0.5, 1.0, 1.812461, 2.0, 3.0, 5.0, 12.7, 40.0, 1000.0}) {
            const double err = std::fabs(StudentTP(df, t) - tUpper(df, t));
            e.add(err);
            EXPECT_LT(err, 1e-12) << "Df = " << df << ", t = " << t;
        }
    }
}

TEST_F(DistTest, StudentTExamples)
{
    for (double df : {1.0, 7.0, 40000.0}) EXPECT_EQ(StudentTP(df, 0.0), 0.5);
    EXPECT_NEAR(StudentTP(1, 1), 0.25, 1e-15);
    EXPECT_NEAR(StudentTP(2, std::sqrt(2.0)), 0.1464466094067262, 1e-14);
    EXPECT_NEAR(StudentTP(10, 1.812461), 0.05, 1e-7);
    // Above 30000 degrees of freedom the normal approximation takes over.
    MaxError e("StudentTP normal approximation, Df > 30000");
    for (double t : {-3.0, -1.0, 0.5, 1.96, 3.0, 5.0}) {
        const double err = std::fabs(StudentTP(30001, t) - tUpper(30001, t));
        e.add(err);
        EXPECT_LT(err, 1e-9) << t;
    }
    EXPECT_NEAR(StudentTP(30001, 1.96), 0.0250, 1e-4);
}

// Relative accuracy of the quantile for Df up to 1000: within 1E-10 for P in
// [1E-3, 0.999], 5E-10 at 1E-5 and 1E-7 at 1E-8. The Newton steps use the
// exact density (one short by (Df-1)/(Df-2) for odd Df above 3 would stop
// near 1E-6); what remains comes from the stop test |dt| < 1E-6 t^2, loose for
// large t, and from pi written as 3.14159265358979 in the closed forms.
TEST_F(DistTest, StudentQuantileMatchesBoost)
{
    MaxError e("InvStudentT relative, Df <= 1000");
    for (double df : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 19.0, 20.0, 29.0, 30.0, 99.0, 100.0, 501.0, 1000.0}) {
        for (double p : {1e-8, 1e-5, 0.001, 0.01, 0.025, 0.05, 0.1, 0.2, 0.3, 0.45, 0.499, 0.501,
                         0.6, 0.75, 0.9, 0.95, 0.975, 0.99, 0.999, 1 - 1e-5}) {
            const double want = tQuantile(df, p);
            const double got = InvStudentT(p, df);
            const double rel = std::fabs(got - want) / std::fabs(want);
            e.add(rel);
            const double tail = std::min(p, 1 - p);
            const double tol = tail >= 1e-3 ? 1e-10 : (tail >= 1e-5 ? 5e-10 : 1e-7);
            EXPECT_LT(rel, tol) << "Df = " << df << ", P = " << p << ": " << got << " vs " << want;
        }
    }
}

TEST_F(DistTest, StudentQuantileExamples)
{
    EXPECT_NEAR(InvStudentT(0.025, 1), 12.7062, 1e-4);
    EXPECT_NEAR(InvStudentT(0.05, 2), 2.91999, 1e-5);
    EXPECT_NEAR(InvStudentT(0.05, 3), 2.35336, 1e-5);
    EXPECT_NEAR(InvStudentT(0.05, 5), 2.01505, 1e-5);
    EXPECT_NEAR(InvStudentT(0.05, 10), 1.81246, 1e-5);
    EXPECT_NEAR(InvStudentT(0.95, 10), -1.81246, 1e-5);
    EXPECT_EQ(InvStudentT(0.5, 10), 0.0);
    EXPECT_EQ(InvStudentT(0.5 + 1e-17, 7), 0.0);
    // Above 1000 degrees of freedom: the Cornish-Fisher value, itself within 1E-9.
    EXPECT_EQ(InvStudentT(0.05, 2000), CornishFisherT(0.05, 2000));
    EXPECT_NEAR(InvStudentT(0.05, 2000), 1.64562, 1e-5);
    MaxError e("CornishFisherT relative, Df > 1000");
    for (double df : {1001.0, 2000.0, 30000.0})
        for (double p : {1e-6, 0.001, 0.05, 0.3, 0.7, 0.95, 0.999}) {
            const double rel = std::fabs(InvStudentT(p, df) - tQuantile(df, p)) / std::fabs(tQuantile(df, p));
            e.add(rel);
            EXPECT_LT(rel, 1e-9) << df << " " << p;
        }
}

// Close to one half the relative stop test alone asks for more than double
// precision holds; the iteration still ends, with the right tiny quantile.
TEST_F(DistTest, StudentQuantileNearOneHalf)
{
    for (double df : {3.0, 5.0, 6.0, 25.0})
        for (double d : {1e-15, 1e-13, 1e-11, 1e-9}) {
            const double p = 0.5 - d;
            const double got = InvStudentT(p, df);
            ASSERT_FALSE(std::isnan(got)) << df << " " << d;
            // Boost's quantile is unreliable this close to one half; there
            // t = (0.5 - P) / density(0) up to a relative term of order t^2.
            const double want = (0.5 - p) / bm::pdf(bm::students_t(df), 0.0);
            EXPECT_NEAR(got, want, 1e-9 * want) << df << " " << d;
        }
}

// The Newton steps are bounded and end with NaN when they cannot settle,
// instead of running on.
TEST_F(DistTest, StudentQuantileFailsDetectably)
{
    for (double df : {3.0, 6.0, 7.0})
        EXPECT_TRUE(std::isnan(InvStudentT(std::numeric_limits<double>::quiet_NaN(), df))) << df;
}

// Exact series for Df <= 200 and X <= 24: about 1E-15 absolute.
TEST_F(DistTest, ChiSquareMatchesBoost)
{
    MaxError e("ChiKwadraatP absolute, exact series");
    for (double df : {1.0, 2.0, 3.0, 4.0, 5.0, 9.0, 10.0, 11.0, 50.0, 51.0, 199.0, 200.0}) {
        for (double x : {1e-8, 0.1, 0.5, 1.0, 1.959964, 2.5, 3.0, 5.0, 8.0, 12.0, 14.0, 16.0, 20.0, 24.0}) {
            const double err = std::fabs(ChiKwadraatP(df, x) - chiUpper(df, x * x));
            e.add(err);
            EXPECT_LT(err, 1e-12) << "Df = " << df << ", X = " << x;
        }
    }
}

TEST_F(DistTest, ChiSquareExamples)
{
    EXPECT_EQ(ChiKwadraatP(5, 0.0), 1.0);
    EXPECT_NEAR(ChiKwadraatP(1, 1.959964), 0.05, 1e-7);
    EXPECT_NEAR(ChiKwadraatP(2, std::sqrt(5.991465)), 0.05, 1e-7);
    EXPECT_NEAR(ChiKwadraatP(3, std::sqrt(7.814728)), 0.05, 1e-7);
    EXPECT_NEAR(ChiKwadraatP(10, std::sqrt(18.307)), 0.05, 1e-5);
    // Wilson-Hilferty beyond the series (Df = 201, or X = 25): within 1E-4.
    MaxError e("ChiKwadraatP Wilson-Hilferty absolute");
    for (double x2 : {150.0, 180.0, 201.0, 230.0, 260.0}) {
        const double err = std::fabs(ChiKwadraatP(201, std::sqrt(x2)) - chiUpper(201, x2));
        e.add(err);
        EXPECT_LT(err, 1e-4) << x2;
    }
    for (double df : {300.0, 625.0, 700.0}) {
        const double err = std::fabs(ChiKwadraatP(df, 25) - chiUpper(df, 625));
        e.add(err);
        EXPECT_LT(err, 1e-4) << df;
    }
    // Wilson-Hilferty in the far tail is only small in absolute terms.
    EXPECT_LT(ChiKwadraatP(3, 25), 1e-70);
}

// Exact series while Df1*Df2 < 32768: about 5E-13 absolute, for every parity.
TEST_F(DistTest, FMatchesBoost)
{
    MaxError e("FVerdelingP absolute, exact series");
    const std::pair<double, double> dfs[] = {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {3, 3}, {3, 5}, {5, 3},
                                             {7, 9}, {9, 7}, {1, 31}, {31, 1}, {15, 29}, {2, 10}, {4, 4},
                                             {2, 3}, {3, 2}, {5, 4}, {4, 5}, {6, 7}, {7, 6}, {30, 40},
                                             {181, 181}, {180, 181}, {181, 180}, {1, 200}, {200, 1}};
    for (const auto& [d1, d2] : dfs) {
        for (double f : {1e-30, 1e-6, 0.01, 0.2, 0.5, 0.9, 1.0, 1.263, 2.0, 4.102821, 6.388233, 20.0, 161.4476, 1e4, 1e10, 1e30}) {
            const double got = FVerdelingP(d1, d2, f);
            const double err = std::fabs(got - fUpper(d1, d2, f));
            e.add(err);
            EXPECT_LT(err, 2e-12) << "Df1 = " << d1 << ", Df2 = " << d2 << ", F = " << f;
            EXPECT_GE(got, 0.0);
            EXPECT_LE(got, 1.0);
        }
    }
}

// From Df1*Df2 = 32768 on: the incomplete beta function, relative to Boost
// wherever the tail is not tiny, absolute everywhere. The continued fraction
// is least accurate for one small and one very large Df (about 3E-12
// relative at (3, 100000)), about 1E-14 elsewhere. F runs over the centre
// and both tails of each distribution (quantiles 1E-12 .. 1 - 1E-12).
TEST_F(DistTest, FLargeProductMatchesBoost)
{
    MaxError rel("FVerdelingP relative, Df1*Df2 >= 32768");
    MaxError abs("FVerdelingP absolute, Df1*Df2 >= 32768");
    const std::pair<double, double> dfs[] = {{9, 4999}, {4999, 9}, {200, 200}, {1000, 30000}, {30000, 1000},
                                             {1, 40000}, {40000, 1}, {1, 32768}, {2, 16384}, {128, 256},
                                             {9, 9999}, {40000, 40000}, {3, 100000}, {1999, 1999}};
    for (const auto& [d1, d2] : dfs) {
        const bm::fisher_f dist(d1, d2);
        for (double q : {1e-12, 1e-8, 1e-4, 0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 1 - 1e-4, 1 - 1e-8, 1 - 1e-12}) {
            const double f = bm::quantile(dist, q);
            const double want = fUpper(d1, d2, f);
            const double got = FVerdelingP(d1, d2, f);
            abs.add(std::fabs(got - want));
            EXPECT_LT(std::fabs(got - want), 5e-13) << "Df1 = " << d1 << ", Df2 = " << d2 << ", F = " << f;
            if (want > 1e-300) {
                rel.add(std::fabs(got - want) / want);
                EXPECT_LT(std::fabs(got - want) / want, 5e-12) << "Df1 = " << d1 << ", Df2 = " << d2 << ", F = " << f;
            }
        }
        for (double f : {1e-30, 1e-10, 1e10, 1e30}) {
            const double got = FVerdelingP(d1, d2, f);
            EXPECT_NEAR(got, fUpper(d1, d2, f), 1e-14) << "Df1 = " << d1 << ", Df2 = " << d2 << ", F = " << f;
            EXPECT_GE(got, 0.0);
            EXPECT_LE(got, 1.0);
        }
    }
    // The comparison window's case: a sample of 10 against a reference of 5000.
    EXPECT_NEAR(FVerdelingP(9, 4999, 0.7), fUpper(9, 4999, 0.7), 1e-14);
}

// The branch for two odd degrees of freedom is kept within 0..1 like every other.
TEST_F(DistTest, FOddOddStaysAProbability)
{
    for (double d1 = 1; d1 <= 41; d1 += 2)
        for (double d2 = 1; d2 <= 41; d2 += 2)
            for (double lf = -30; lf <= 30; lf += 0.25) {
                const double p = FVerdelingP(d1, d2, std::pow(10.0, lf));
                ASSERT_GE(p, 0.0) << d1 << " " << d2 << " " << lf;
                ASSERT_LE(p, 1.0) << d1 << " " << d2 << " " << lf;
            }
}

TEST_F(DistTest, FExamples)
{
    for (double df : {1.0, 4.0, 181.0, 300.0}) EXPECT_EQ(FVerdelingP(df, df, 1.0), 0.5);
    EXPECT_EQ(FVerdelingP(3, 5, 0.0), 1.0);
    EXPECT_EQ(FVerdelingP(3, 5, 1e32), 0.0);
    EXPECT_NEAR(FVerdelingP(1, 1, 161.4476), 0.05, 1e-6);
    EXPECT_NEAR(FVerdelingP(2, 10, 4.102821), 0.05, 1e-7);
    EXPECT_NEAR(FVerdelingP(3, 5, 5.409451), 0.05, 1e-7);
    EXPECT_NEAR(FVerdelingP(4, 4, 6.388233), 0.05, 1e-7);
    EXPECT_NEAR(FVerdelingP(5, 4, 6.256057), 0.05, 1e-7);
    // Product 40000: the incomplete beta function.
    EXPECT_NEAR(FVerdelingP(200, 200, 1.263), 0.0498, 1e-4);
    EXPECT_NEAR(FVerdelingP(200, 200, 1.263), fUpper(200, 200, 1.263), 1e-4);
    EXPECT_NEAR(FVerdelingP(200, 200, 1.263), fUpper(200, 200, 1.263), 1e-14);
    // Product 32761: still the exact series.
    EXPECT_NEAR(FVerdelingP(181, 181, 1.263), fUpper(181, 181, 1.263), 1e-12);
}

TEST_F(DistTest, ScratchValuesAreLeftAlone)
{
    G.Hulp1 = 11; G.Hulp2 = 22; G.Hulp3 = 33; G.Hulp4 = 44;
    (void)StudentTP(5, 1.0);
    (void)InvStudentT(0.05, 7);
    (void)CornishFisherT(0.05, 7);
    (void)ChiKwadraatP(5, G.Hulp2 / 10);
    (void)FVerdelingP(3, 5, 2.0);
    EXPECT_EQ(G.Hulp1, 11);
    EXPECT_EQ(G.Hulp2, 22);
    EXPECT_EQ(G.Hulp3, 33);
    EXPECT_EQ(G.Hulp4, 44);
}
