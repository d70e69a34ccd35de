#include "Distributions.h"

#include <cmath>
#include <limits>

#include "NormalDistribution.h"

namespace {
constexpr double kPi = 3.14159265358979;

double clamp01(double v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : v); }

// Parity of the whole part of the degrees of freedom.
bool isOdd(double df) { return std::fmod(std::trunc(df), 2.0) != 0; }

// Stirling remainder: lgamma(z) - ((z - 1/2) ln z - z + ln(2 pi)/2). From 10
// on by its asymptotic series (error below 1E-15), under 10 from lgamma,
// whose value is small there.
double stirlingRemainder(double z)
{
    if (z < 10) return std::lgamma(z) - (z - 0.5) * std::log(z) + z - 0.9189385332046728;
    const double r = 1 / (z * z);
    return (1.0 / 12 + r * (-1.0 / 360 + r * (1.0 / 1260 + r * (-1.0 / 1680 + r * (1.0 / 1188 + r * (-691.0 / 360360)))))) / z;
}

// Continued fraction of the incomplete beta function (modified Lentz),
// converging fast for x < (a + 1)/(a + b + 2). The number of terms grows
// with the square root of the larger parameter; the bound is far above it.
// y is 1 - x, given apart: the first denominator 1 - (a + b) x/(a + 1) is
// formed as (a y + 1 - b x)/(a + 1), which keeps its digits when it is small
// (x just below the bound), where the fraction's value is most sensitive to it.
double betaContinuedFraction(double a, double b, double x, double y)
{
    constexpr double tiny = 1E-300, eps = 5E-16;  // two units in the last place of 1
    const int maxTerms = 1000 + static_cast<int>(std::fmin(10 * std::sqrt(a + b), 1E7));
    const auto awayFromZero = [](double v) { return std::fabs(v) < tiny ? tiny : v; };
    double c = 1, d = 1 / awayFromZero((a * y + 1 - b * x) / (a + 1));
    double h = d;
    // One Lentz step with the coefficient aa: the factor it multiplies h by.
    const auto step = [&](double aa) {
        d = 1 / awayFromZero(1 + aa * d);
        c = awayFromZero(1 + aa / c);
        return d * c;
    };
    for (int m = 1; m <= maxTerms; ++m) {
        const double m2 = 2.0 * m;
        h *= step(m * (b - m) * x / ((a + m2 - 1) * (a + m2)));
        const double del = step(-(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1)));
        h *= del;
        if (std::fabs(del - 1) < eps) break;
    }
    return h;
}

// Exact Pr(F > f) = I_x(a, b) with a = Df2/2, b = Df1/2, x = Df2/(Df2 + Df1 f).
// The factor x^a (1-x)^b / B(a, b) is formed around x0 = a/(a + b): the
// powers become a ln(x/x0) + b ln((1-x)/(1-x0)), whose first-order parts
// cancel, and x0^a (1-x0)^b / B(a, b) reduces to a square root and Stirling
// remainders. The factor so keeps its digits where lgamma differences of
// large arguments would lose several. Against Boost the result is within
// 1E-12 relative for balanced degrees of freedom; the fraction loses a few
// more digits when one Df is small and the other very large (about 4E-12 at
// (1, 40000), 4E-11 at (5, 1E6)).
double fUpperIncompleteBeta(double Df1, double Df2, double f)
{
    const double a = Df2 / 2, b = Df1 / 2;
    const double den = Df2 + Df1 * f;
    const double x = Df2 / den, y = Df1 * f / den;  // y = 1 - x without cancellation
    // ln(x/x0) and ln((1-x)/(1-x0)): near 1 from the difference to 1,
    // elsewhere from the ratio itself.
    const auto logRatio = [&](double ratioNumerator, double difference) {
        return std::fabs(difference) < 0.5 ? std::log1p(difference) : std::log(ratioNumerator * (Df1 + Df2) / den);
    };
    const double logPowers = a * logRatio(1, Df1 * (1 - f) / den) + b * logRatio(f, Df2 * (f - 1) / den);
    const double logScale = 0.5 * std::log(a * b / (a + b)) - 0.9189385332046728
                            + stirlingRemainder(a + b) - stirlingRemainder(a) - stirlingRemainder(b);
    const double front = std::exp(logPowers + logScale);
    if (x < (a + 1) / (a + b + 2)) return front * betaContinuedFraction(a, b, x, y) / a;
    return 1 - front * betaContinuedFraction(b, a, y, x) / b;
}
}  // namespace

double StudentTP(double Df, double T)
{
    if (std::fabs(T) < 1E-16) return 0.5;
    if (Df > 30000) return NormaalP(T * (1 - 1 / (4 * Df)) / std::sqrt(1 + T * T / (2 * Df)));
    const double x = T / std::sqrt(Df);
    const double c = 1 / (1 + x * x);  // cos^2 of atan x
    double result;
    double sum = 1, term = 1;
    if (isOdd(Df)) {
        for (double j = 2; j <= Df - 3; j += 2) {
            term = term * c * j / (j + 1);
            sum += term;
        }
        if (Df < 2) sum = 0;  // Df = 1: only the angle remains
        result = 0.5 - (std::atan(x) + c * x * sum) / kPi;
    } else {
        for (double j = 2; j <= Df - 2; j += 2) {
            term = term * c * (j - 1) / j;
            sum += term;
        }
        result = 0.5 - std::sqrt(c) * x * sum / 2;
    }
    return clamp01(result);
}

double CornishFisherT(double P, double Df)
{
    if (std::fabs(P - 0.5) < 1E-16) return 0;
    const double x = InvNormaal(P);
    const double x2 = x * x, x3 = x2 * x, x5 = x3 * x2, x7 = x5 * x2, x9 = x7 * x2;
    const double g1 = (x3 + x) / 4;
    const double g2 = (5 * x5 + 16 * x3 + 3 * x) / 96;
    const double g3 = (3 * x7 + 19 * x5 + 17 * x3 - 15 * x) / 384;
    const double g4 = (79 * x9 + 776 * x7 + 1482 * x5 - 1920 * x3 - 945 * x) / 92160;
    const double t = x + g1 / Df + g2 / (Df * Df) + g3 / (Df * Df * Df) + g4 / (Df * Df * Df * Df);
    if ((x > 0 && t < x) || (x < 0 && t > x)) return x;
    return t;
}

double InvStudentT(double P, double Df)
{
    if (std::fabs(P - 0.5) < 1E-16) return 0;
    if (Df > 1000) return CornishFisherT(P, Df);
    if (Df == 1) return std::tan((0.5 - P) * kPi);
    if (Df == 2) {
        const double a = 1 - 2 * P;
        return a * std::sqrt(2 / (1 - a * a));
    }
    if (Df < 3) return 0;

    // Newton steps on StudentTP(Df, t) = P; H is pi (odd Df) or 2 (even Df)
    // times the t density at t, so each step is an exact Newton step.
    const bool odd = isOdd(Df);
    double t = CornishFisherT(P, Df);
    double dt = 1;
    for (int step = 0;; ++step) {
        // Relative test; the floor serves t near 0 (P near one half), where the
        // relative test asks for more than double precision gives.
        if (std::fabs(dt / t) < 1E-6 * std::fabs(t) || std::fabs(dt) <= 1E-13 * std::fabs(t)) return t;
        if (step >= InvStudentTMaxSteps || !std::isfinite(t))
            return std::numeric_limits<double>::quiet_NaN();
        const double x = t / std::sqrt(Df);
        const double c = 1 / (1 + x * x);
        double H = std::pow(c, (Df + 1) / 2) / std::sqrt(Df);
        double sum = 1, term = 1;
        if (Df == 3) {
            H = 2 * c * c / std::sqrt(3.0);
            dt = ((0.5 - P) * kPi - std::atan(x) - c * x) / H;
        } else if (odd) {
            for (double j = 2; j <= Df - 3; j += 2) {
                term = term * c * j / (j + 1);
                sum += term;
            }
            for (double j = 2; j <= Df - 1; j += 2) H = H * j / (j - 1);
            dt = ((0.5 - P) * kPi - (std::atan(x) + c * x * sum)) / H;
        } else {
            for (double j = 2; j <= Df - 2; j += 2) {
                term = term * c * (j - 1) / j;
                sum += term;
                H = H * (j + 1) / j;
            }
            dt = (1 - 2 * P - x * std::sqrt(c) * sum) / H;
        }
        t += dt;
    }
}

double ChiKwadraatP(double Df, double X)
{
    if (X < 1E-16) return 1;
    const double x2 = X * X;
    if (std::fabs(X) <= 24 && Df <= 200) {
        const double e = std::exp(-x2 / 2);
        double result;
        if (!isOdd(Df)) {
            double sum = e, term = e;
            for (double j = 2; j <= Df - 2; j += 2) {
                term = term * x2 / j;
                sum += term;
            }
            result = sum;
        } else {
            double s = 0;
            if (Df > 1) {
                double term = X;
                s = X;
                for (double j = 3; j <= Df - 2; j += 2) {
                    term = term * x2 / j;
                    s += term;
                }
            }
            result = 2 * NormaalP(X) + e * s / std::sqrt(kPi / 2);
        }
        return clamp01(result);
    }
    const double h = 2 / (9 * Df);
    const double z = (std::cbrt(x2 / Df) - 1 + h) / std::sqrt(h);
    return NormaalP(z);
}

double FVerdelingP(double Df1, double Df2, double F)
{
    if (std::fabs(F - 1) <= 1E-10 && Df1 == Df2) return 0.5;
    if (F < 1E-31) return 1;
    if (F > 1E+31) return 0;
    if (Df1 * Df2 >= 32768) return clamp01(fUpperIncompleteBeta(Df1, Df2, F));
    const double w = Df1 * F / Df2;
    if (isOdd(Df1) && isOdd(Df2)) {
        const double theta = std::atan(std::sqrt(w));
        double S = theta;
        if (Df1 * Df2 > 1) {
            const double ct = std::cos(theta), st = std::sin(theta);
            if (Df2 > 1) {
                double SA = ct, term = ct;
                for (double j = 2; j <= Df2 - 3; j += 2) {
                    term = term * ct * ct * j / (j + 1);
                    SA += term;
                }
                S += st * SA;
            }
            if (Df1 > 1) {
                double K = 1;
                if (Df2 > 1)
                    for (double j = 2; j <= Df2 - 1; j += 2) K = K * j / (j - 1);
                K = K * st * std::pow(ct, Df2);
                double SB = 1;
                if (Df1 > 3) {
                    double term = 1, a = Df2 + 1;
                    for (double j = 3; j <= Df1 - 2; j += 2) {
                        term = term * st * st * a / j;
                        SB += term;
                        a += 2;
                    }
                }
                S -= K * SB;
            }
        }
        // Rounding can carry the sum just outside 0..1.
        return clamp01(1 - 2 * S / kPi);
    }
    const double x = 1 / (1 + w);
    double result;
    if (!isOdd(Df1)) {
        double term = std::pow(x, Df2 / 2), sum = term, a = Df2;
        for (double j = 2; j <= Df1 - 2; j += 2) {
            term = term * (1 - x) * a / j;
            sum += term;
            a += 2;
        }
        result = sum;
    } else {
        double term = std::pow(1 - x, Df1 / 2), sum = term, a = Df1;
        for (double j = 2; j <= Df2 - 2; j += 2) {
            term = term * x * a / j;
            sum += term;
            a += 2;
        }
        result = 1 - sum;
    }
    return clamp01(result);
}
