/*
 * Computes normal tail probabilities and inverts them. NormaalP chooses its method by the size of
 * z, and InvNormaal refines a rational first guess with one call of NormaalP. The coefficient
 * tables in G must be filled before NormaalStaart or InvNormaal is used; NormaalP depends on them
 * only where 5 < |z| <= 37.
 */
#include "NormalDistribution.h"

#include <cmath>

#include "GlobalBAS.h"

namespace {
const double kSqrt2Pi = std::sqrt(6.28318530717958);

double clamp01(double v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : v); }
}  // namespace

double NormaalP(double Z)
{
    double result;
    if (Z >= -1E-15 && Z <= 1E-15) {
        result = 0.5;
    } else if (Z >= -5 && Z <= 5) {
        // Integral of the density from 0 to |z|: (z + z^3/3 + z^5/(3*5) + ...) * density.
        const double z2 = Z * Z;
        double term = std::fabs(Z);
        double sum = term;
        double k = 1;
        do {
            k += 2;
            term = term * z2 / k;
            // The sum cannot be 0 here, because arguments within 1E-15 of 0 were handled above;
            // all terms are positive, so nothing cancels.
            sum += term;
        } while (std::fabs(term / sum) > 1E-15);
        const double s = sum / kSqrt2Pi / std::exp(z2 / 2);
        result = Z > 0 ? 0.5 - s : 0.5 + s;
    } else if (Z >= -37 && Z <= 37) {
        result = NormaalStaart(Z);
    } else {
        result = Z > 37 ? 0.0 : 1.0;
    }
    return clamp01(result);
}

double NormaalStaart(double Z)
{
    const auto& T = G.NormStaartCoef;
    const double y = Z * Z / 2;
    const double az = std::fabs(Z);
    if (az <= 1E-16) return 0.5;
    if (az > 37) return Z > 0 ? 0.0 : 1.0;
    double result;
    if (az > 1.28) {
        // The continued fraction is worked from the innermost level outwards, each line using the
        // d of the line before.
        double d = az + T[1];
        d = az + T[2] + T[3] / d;
        d = az + T[4] + T[5] / d;
        d = az + T[6] + T[7] / d;
        d = az + T[8] + T[9] / d;
        d = az + T[10] + T[11] / d;
        const double q = T[12] / std::exp(y) / d;
        result = Z > 0 ? q : 1 - q;
    } else {
        double d = y + T[13];
        d = y + T[14] + T[15] / d;
        d = y + T[16] + T[17] / d;
        d = T[18] + y * T[19] / d;
        // Z keeps its sign, so this one formula serves both sides of 0.
        result = 0.5 - Z * d;
    }
    return clamp01(result);
}

double InvNormaal(double P)
{
    const auto& N = G.NormInvCoef;
    if (P <= 1E-300) return 37;
    if (P >= 0.9999999999999999) return N[1];
    const double dp = P - 0.5;
    const double q = std::fabs(dp);
    double x;
    if (q <= 1E-16) {
        x = 0;
    } else if (q <= 0.42) {
        const double r = dp * dp;
        x = -dp * (((N[13] * r + N[12]) * r + N[14]) * r + N[15]) /
            ((((N[8] * r + N[9]) * r + N[10]) * r + N[11]) * r + 1);
    } else {
        const double w = P > 0.5 ? 1 - P : P;
        const double r = std::sqrt(-std::log(w));
        x = (((N[4] * r + N[5]) * r + N[6]) * r + N[7]) / ((N[2] * r + N[3]) * r + 1);
        if (P > 0.5) x = -x;
    }
    // One third-order correction towards the root of NormaalP(x) = P, worked
    // in the upper tail below one half.
    const double w = P > 0.5 ? 1 - P : P;
    // The guess is mirrored along with P: for P = 0.975 the work is done at w = 0.025 with xp near
    // 1.96, and the result is returned as -1.96.
    double xp = P > 0.5 ? -x : x;
    // The error in probability divided by the density, which makes it a step in x. A guess that is
    // too small leaves too much tail, so d is positive and raises xp.
    const double d = (NormaalP(xp) - w) * kSqrt2Pi * std::exp(xp * xp / 2);
    xp = xp + d + xp * d * d / 2 + (2 * xp * xp + 1) * d * d * d / 6;
    return P > 0.5 ? -xp : xp;
}
