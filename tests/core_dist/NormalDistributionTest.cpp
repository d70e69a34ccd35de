// Normal integral and quantile against Boost.Math's normal distribution.
#include <boost/math/distributions/normal.hpp>

#include "DistTestSupport.h"
#include "core/NormalDistribution.h"

namespace bm = boost::math;

namespace {
class NormalTest : public ::testing::Test {
protected:
    void SetUp() override { loadShippedTables(); }
    bm::normal nd{0, 1};
    double upper(double z) const { return bm::cdf(bm::complement(nd, z)); }
    double upperQuantile(double p) const { return bm::quantile(bm::complement(nd, p)); }
};
}  // namespace

// The series (|z| <= 5) and the continued fraction beyond stay within 5E-12
// absolute over the whole range.
TEST_F(NormalTest, UpperTailMatchesBoostUpTo37)
{
    MaxError e("NormaalP absolute, |z| <= 37");
    for (double z = -37.0; z <= 37.0; z += 0.0137) {
        const double want = upper(z);
        const double got = NormaalP(z);
        e.add(std::fabs(got - want));
        EXPECT_NEAR(got, want, 5e-12) << "z = " << z;
    }
    for (double z : {-5.000001, -5.0, -1.28, -1.2800001, 1.28, 1.2800001, 5.0, 5.000001, 36.9999, -36.9999}) {
        EXPECT_NEAR(NormaalP(z), upper(z), 5e-12) << "z = " << z;
    }
}

// In the far tail the continued fraction is also accurate relative to the
// tiny probability itself (about 4E-11).
TEST_F(NormalTest, FarTailIsRelativelyAccurate)
{
    MaxError e("NormaalStaart relative, 5 < z <= 37");
    for (double z = 5.0001; z <= 37.0; z += 0.0731) {
        const double want = upper(z);
        const double rel = std::fabs(NormaalStaart(z) - want) / want;
        e.add(rel);
        EXPECT_LT(rel, 1e-10) << "z = " << z;
        EXPECT_EQ(NormaalP(z), NormaalStaart(z));
    }
}

// Used directly by the Shapiro-Wilk test on the whole line: the rational
// approximation (|z| <= 1.28) and the continued fraction reach about 5E-12.
// A wrong digit in the normal integral table shows up here.
TEST_F(NormalTest, TailFunctionOnTheWholeLine)
{
    MaxError e("NormaalStaart absolute, |z| <= 37");
    for (double z = -37.0; z <= 37.0; z += 0.0093) {
        const double err = std::fabs(NormaalStaart(z) - upper(z));
        e.add(err);
        EXPECT_LT(err, 1e-11) << "z = " << z;
    }
    for (double z : {-1.28, -1.2800001, 1.28, 1.2800001, 0.5, 1.0}) EXPECT_NEAR(NormaalStaart(z), upper(z), 1e-11) << z;
    EXPECT_DOUBLE_EQ(NormaalStaart(-2.0), 1 - NormaalStaart(2.0));
}

TEST_F(NormalTest, ExactValuesAndLimits)
{
    EXPECT_EQ(NormaalP(0.0), 0.5);
    EXPECT_EQ(NormaalP(1e-16), 0.5);
    EXPECT_NEAR(NormaalP(1.96), 0.024997895148220435, 1e-15);
    EXPECT_NEAR(NormaalP(-1.96), 0.9750021048517795, 1e-15);
    EXPECT_EQ(NormaalP(40.0), 0.0);
    EXPECT_EQ(NormaalP(-40.0), 1.0);
    EXPECT_EQ(NormaalP(37.5), 0.0);
    EXPECT_EQ(NormaalP(-37.5), 1.0);
    // Both sides of the switch from series to continued fraction.
    EXPECT_NEAR(NormaalP(5.0), 2.87e-07, 0.005e-07);
    EXPECT_NEAR(NormaalP(5.000001), 2.87e-07, 0.005e-07);
    EXPECT_LT(NormaalP(5.000001), NormaalP(5.0));
    EXPECT_EQ(NormaalStaart(0.0), 0.5);
    EXPECT_EQ(NormaalStaart(38.0), 0.0);
    EXPECT_EQ(NormaalStaart(-38.0), 1.0);
}

// The quantile after its one refinement step: within 5E-13 on [1E-4, 0.9999]
// (relative for |z| > 1), within 5E-11 relative out to 1E-20 and 1 - 1E-15.
// Deeper in the tail the tail approximation is too far off for one step
// (5E-9 relative at 1E-40, 1E-3 at 1E-300); no caller goes there.
TEST_F(NormalTest, QuantileMatchesBoost)
{
    MaxError central("InvNormaal scaled error, [1E-4, 0.9999]");
    MaxError tails("InvNormaal relative error, 1E-20 .. 1E-4 and 0.9999 .. 1 - 1E-15");
    for (double p = 1e-4; p <= 0.9999; p += 0.00037) {
        const double err = scaledError(InvNormaal(p), upperQuantile(p));
        central.add(err);
        EXPECT_LT(err, 5e-13) << "p = " << p;
    }
    for (double p : {0.08, 0.0800001, 0.92, 0.9199999, 0.5 + 1e-15, 0.5 - 1e-15, 0.7, 0.3, 0.9999, 1e-4}) {
        const double err = scaledError(InvNormaal(p), upperQuantile(p));
        central.add(err);
        EXPECT_LT(err, 5e-13) << "p = " << p;
    }
    for (double lp = -20; lp < -4; lp += 0.13) {
        for (double p : {std::pow(10.0, lp), 1 - std::pow(10.0, (lp + 4) * 11 / 16 - 4)}) {
            const double want = upperQuantile(p);
            const double err = std::fabs(InvNormaal(p) - want) / std::fabs(want);
            tails.add(err);
            EXPECT_LT(err, 5e-11) << "p = " << p;
        }
    }
    EXPECT_NEAR(InvNormaal(1e-40), upperQuantile(1e-40), 1e-7);
    EXPECT_NEAR(InvNormaal(1e-300), upperQuantile(1e-300), 0.1);
}

TEST_F(NormalTest, QuantileExactValues)
{
    EXPECT_EQ(InvNormaal(0.5), 0.0);
    EXPECT_EQ(InvNormaal(1e-301), 37.0);
    EXPECT_EQ(InvNormaal(1e-300), 37.0);
    EXPECT_EQ(InvNormaal(0.9999999999999999), -8.2095);
    EXPECT_EQ(InvNormaal(1.0), -8.2095);
    EXPECT_NEAR(InvNormaal(0.05), 1.6448536269514722, 1e-13);
    EXPECT_NEAR(InvNormaal(0.95), -1.6448536269514722, 1e-13);
    // The value returned at the upper end is the true quantile there.
    EXPECT_NEAR(G.NormInvCoef[1], upperQuantile(0.9999999999999999), 1e-4);
}

// The quantile table on its own (the rational approximations before the
// refinement step) is within about 1E-6 on [1E-4, 0.9999]: a wrong digit in
// any of its constants shows up here even where the refinement would hide it.
TEST_F(NormalTest, QuantileTableBeforeRefinement)
{
    const auto& N = G.NormInvCoef;
    MaxError e("quantile table before refinement");
    for (double p = 1e-4; p <= 0.9999; p += 0.00037) {
        const double q = p - 0.5;
        double x;
        if (std::fabs(q) <= 0.42) {
            const double r = q * q;
            x = -q * (((N[13] * r + N[12]) * r + N[14]) * r + N[15]) /
                ((((N[8] * r + N[9]) * r + N[10]) * r + N[11]) * r + 1);
        } else {
            const double r = std::sqrt(-std::log(p > 0.5 ? 1 - p : p));
            x = (((N[4] * r + N[5]) * r + N[6]) * r + N[7]) / ((N[2] * r + N[3]) * r + 1);
            if (p > 0.5) x = -x;
        }
        const double err = std::fabs(x - upperQuantile(p));
        e.add(err);
        EXPECT_LT(err, 1.5e-6) << "p = " << p;
    }
}

// The distribution functions use locals only: the scratch values that carry
// W and Land's confidence level between procedures survive every call.
TEST_F(NormalTest, ScratchValuesAreLeftAlone)
{
    G.Hulp1 = 11; G.Hulp2 = 22; G.Hulp3 = 33; G.Hulp4 = 44;
    (void)NormaalP(1.0);
    (void)NormaalP(7.0);
    (void)NormaalStaart(0.3);
    (void)InvNormaal(0.3);
    (void)InvNormaal(0.001);
    EXPECT_EQ(G.Hulp1, 11);
    EXPECT_EQ(G.Hulp2, 22);
    EXPECT_EQ(G.Hulp3, 33);
    EXPECT_EQ(G.Hulp4, 44);
}
