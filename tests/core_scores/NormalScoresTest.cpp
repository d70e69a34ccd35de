// Normal scores against the expected order statistics of the standard normal
// distribution, computed here by numerical integration of the order-statistic
// density (Gauss-Kronrod quadrature of Boost.Math, the
// normal distribution function from std::erfc) (independent of the program's tables and formulas).
#include <gtest/gtest.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <cmath>
#include <cstdio>

#include "core/Coefficients.h"
#include "core/GlobalBAS.h"
#include "core/NormalScores.h"

namespace {

// E[i-th largest of n standard normal values]:
// n!/((i-1)!(n-i)!) * integral of x phi(x) Phi(x)^(n-i) (1-Phi(x))^(i-1) dx,
// evaluated in logarithms so that large n neither overflows nor underflows.
double expectedIthLargest(int n, int i) {
    const double logCoef = std::lgamma(n + 1.0) - std::lgamma(double(i)) - std::lgamma(double(n - i + 1));
    auto density = [&](double x) {
        const double lower = 0.5 * std::erfc(-x / std::sqrt(2.0));
        const double upper = 0.5 * std::erfc(x / std::sqrt(2.0));
        if (lower <= 0 || upper <= 0) return 0.0;
        const double logPdf = -0.5 * x * x - 0.5 * std::log(2 * M_PI);
        return x * std::exp(logCoef + logPdf + (n - i) * std::log(lower) + (i - 1) * std::log(upper));
    };
    double sum = 0;
    // Pieces of unit width keep the adaptive rule on the narrow peaks of large n.
    for (double a = -9; a < 9; a += 1)
        sum += boost::math::quadrature::gauss_kronrod<double, 31>::integrate(density, a, a + 1, 10, 1e-14);
    return sum;
}

class NormalScoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = GlobalBAS{};
        LeesCoefficienten();
    }
};

}  // namespace

// Table 1 holds the scores of 4 to 20 values to five decimals.
TEST_F(NormalScoresTest, TabulatedScoresToFiveDecimals) {
    for (int n = 4; n <= 20; ++n) {
        NormaleScores(n);
        ASSERT_EQ(G.NScore.size(), size_t(n / 2 + 1)) << "n = " << n;
        EXPECT_EQ(G.NScore[0], 0.0);
        for (int i = 1; i <= n / 2; ++i)
            EXPECT_NEAR(G.NScore[i], expectedIthLargest(n, i), 0.5e-5 + 1e-12) << "n = " << n << ", i = " << i;
    }
}

// Royston's approximation for 21 to 2000 values: within 1E-4 of the exact value
// (the worst case found over these sizes is about 8.3E-5), falling with i.
TEST_F(NormalScoresTest, ApproximationWithinOneTenThousandth) {
    double worst = 0;
    for (int n : {21, 22, 25, 30, 39, 40, 41, 50, 75, 100, 150, 200, 333, 500, 1000, 1499, 2000}) {
        NormaleScores(n);
        ASSERT_EQ(G.NScore.size(), size_t(n / 2 + 1)) << "n = " << n;
        const int step = n <= 100 ? 1 : n / 37;
        for (int i = 1; i <= n / 2; i = (i < 6 ? i + 1 : i + step)) {
            const double err = std::fabs(G.NScore[i] - expectedIthLargest(n, i));
            worst = std::max(worst, err);
            EXPECT_LT(err, 1e-4) << "n = " << n << ", i = " << i;
        }
        for (int i = 2; i <= n / 2; ++i) EXPECT_LT(G.NScore[i], G.NScore[i - 1]) << "n = " << n << ", i = " << i;
        EXPECT_GT(G.NScore[n / 2], 0.0);
    }
    std::printf("worst approximation error: %.3g\n", worst);
}

// The three smallest sizes and the sizes outside 3..2000.
TEST_F(NormalScoresTest, FixedValueAndSizesWithoutScores) {
    NormaleScores(3);
    ASSERT_EQ(G.NScore.size(), 2u);
    EXPECT_EQ(G.NScore[1], 0.84628);
    EXPECT_NEAR(G.NScore[1], expectedIthLargest(3, 1), 0.5e-5);

    for (double n : {0.0, 1.0, 2.0, 2001.0}) {
        G.NScore.assign(7, 9.0);
        NormaleScores(n);
        EXPECT_EQ(G.NScore, std::vector<double>(size_t(n) / 2 + 1, 0.0)) << "n = " << n;
    }
}

// An odd and the next even size have the same number of scores; the scores of
// the exact table and the approximation meet smoothly at 20/21, and the extra
// correction of the fourth score stops at 40.
TEST_F(NormalScoresTest, SizeBoundaries) {
    NormaleScores(41);
    const size_t odd = G.NScore.size();
    NormaleScores(40);
    EXPECT_EQ(G.NScore.size(), odd);

    NormaleScores(20);
    const auto twenty = G.NScore;
    NormaleScores(21);
    for (int i = 1; i <= 10; ++i) EXPECT_GT(G.NScore[i], twenty[i]) << i;

    for (int n : {39, 40}) {
        NormaleScores(n);
        EXPECT_NEAR(G.NScore[4], expectedIthLargest(n, 4), 1e-4) << "n = " << n;
    }
}
