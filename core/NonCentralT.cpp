/*
 * Sums a two-term recurrence for the non-central t and closes it with a normal tail for even
 * degrees of freedom, or with a normal tail plus Owen's T for odd ones. NonCentraleT derives
 * lambda from P first and afterwards reuses P as storage, so that order must stay. OwenT
 * overwrites its arguments too, and therefore receives local copies of the values.
 */
#include "NonCentralT.h"

#include <cmath>

#include "NormalDistribution.h"

namespace {
constexpr double kPi = 3.14159265358979;
const double kSqrt2Pi = std::sqrt(6.28318530717958);

double clamp01(double v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : v); }
}  // namespace

double NonCentraleT(double Df, double& P, double X)
{
    if (P <= 1E-16) return 0;
    if (P >= 1) return 1;
    const double lambda = InvNormaal(P) * std::sqrt(Df + 1);

    if (Df > 200) {
        // Normal approximation of the non-central t.
        const double xs = X * std::sqrt(Df + 1);
        return NormaalP((lambda - xs * (1 - 1 / (4 * Df))) / std::sqrt(1 + xs * xs / (2 * Df)));
    }

    // Owen's finite series for whole degrees of freedom. Noncentrality 0
    // (P = 0.5) and A = 1 need no special handling: the series covers them.
    const double A = X * std::sqrt(1 + 1 / Df);
    const double B = 1 / (1 + A * A);
    const double RB = std::sqrt(B);
    const double DRB = RB * lambda;
    const bool odd = std::fmod(std::trunc(Df), 2.0) != 0;

    double sum = 0;
    if (Df > 1) {
        P = NormaalP(-A * DRB);
        double M2 = std::fabs(DRB) <= 37 ? A * RB * std::exp(-DRB * DRB / 2) * P / kSqrt2Pi : 0.0;
        const double E = std::fabs(lambda) <= 37 ? std::exp(-lambda * lambda / 2) : 0.0;
        double M1 = A * B * (lambda * M2 + E / (2 * kPi));
        sum = odd ? M1 : M2;
        if (Df > 3 && !(M1 == 0 && M2 == 0)) {
            double AK = 1;
            const double DA = A * lambda;
            // M2 is advanced from the old M1, then M1 from the new M2, so both must be kept
            // although only one of them is summed. Df = 6 runs k = 2 and 4 and adds up three M2
            // values; Df = 7 runs the same two passes and adds up three M1 values.
            for (double k = 2; k <= Df - 2; k += 2) {
                M2 = B * (DA * AK * M1 + M2) * (k - 1) / k;
                AK = 1 / (AK * (k - 1));
                M1 = B * (DA * AK * M2 + M1) * k / (k + 1);
                AK = 1 / (AK * k);
                sum += odd ? M1 : M2;
            }
        }
    }

    double result;
    if (!odd) {
        result = NormaalP(lambda) + sum * kSqrt2Pi;
    } else {
        double h = DRB, a = A;
        P = OwenT(h, a);
        result = NormaalP(DRB) + 2 * sum + 2 * P;
    }
    return clamp01(result);
}

double OwenT(double& H, double& A)
{
    double C = 0;
    // T is even in h and odd in a: the sign of H can be dropped, while that of A is put back on
    // return.
    H = std::fabs(H);
    const bool negate = A < 0;
    if (negate) A = std::fabs(A);
    const bool reflect = A > 1;

    double T;
    if (A <= 4E-8) {
        T = 0;
    } else if (A == 1) {
        const double q = NormaalP(H);
        T = q * (1 - q) / 2;
    } else if (H == 0) {
        T = std::atan(A) / (2 * kPi);
    } else if (H * A > 4) {
        // For a large product the integral has practically reached its limit for infinite a, which
        // is half the normal tail at H. H = 2.5 with A = 2 gives 5 and ends here.
        const double r = NormaalP(H) / 2;
        return negate ? -r : r;
    } else {
        if (reflect) {
            // T(h, a) = (Q(h) + Q(ah))/2 - Q(h) Q(ah) - T(ah, 1/a): run the series with a < 1.
            const double qh = NormaalP(H), qah = NormaalP(A * H);
            C = (qh + qah) / 2 - qh * qah;
            // H must be scaled before A is inverted: H = 1, A = 2 becomes H = 2, A = 0.5.
            H = A * H;
            A = 1 / A;
        }
        const double hs = H * H / 2;
        const double e = H <= 37 ? std::exp(-hs) : 0.0;
        // S starts with the k = 0 term. cum holds the partial sum of exp(hs), so 1 - e * cum
        // shrinks towards 0 as k grows, and pw carries the alternating odd powers of A.
        double S = A * (1 - e);
        double term = 1, cum = 1, pw = A;
        for (int k = 1;; ++k) {
            term = term * hs / k;
            cum += term;
            pw = -A * A * pw;
            const double previous = S;
            S += (1 - e * cum) * pw / (2 * k + 1);
            if (!(std::fabs(S - previous) > 1E-10)) break;  // also ends on NaN
        }
        T = (std::atan(A) - S) / 2 / kPi;
        if (T < 0) T = 0;
        if (reflect) T = C - T;
    }
    return negate ? -T : T;
}
