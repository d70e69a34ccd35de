/*
 * Tests normality by correlating a run of sorted values with coefficients that depend on the
 * sample size. SWilk first refreshes the coefficients in G.SWa, then checks the run, computes 1 -
 * W, and turns its logarithm into a normal deviate whose upper tail is PW. G.CTransf must already
 * be sorted ascending, and the constants in G must be loaded. coefficientsFor and the size of
 * G.SWa together decide whether the kept coefficients are reused.
 */
#include "ShapiroWilk.h"

#include <cmath>

#include "GlobalBAS.h"
#include "NormalDistribution.h"

namespace {
// The sample size the coefficients in G.SWa belong to.
long coefficientsFor = 0;

void computeCoefficients(long n) {
    const long half = n / 2;
    auto& a = G.SWa;
    a.assign(static_cast<size_t>(half) + 1, 0.0);
    coefficientsFor = n;
    if (n == 3) {
        a[1] = std::sqrt(0.5);
        return;
    }
    const double dn = static_cast<double>(n);
    double summ2 = 0;
    for (long i = 1; i <= half; ++i) {
        // Lower-tail quantiles of the plotting positions (negative).
        a[i] = -InvNormaal((static_cast<double>(i) - G.TH) / (dn + 0.25));
        summ2 += a[i] * a[i];
    }
    // Only half of the antisymmetric coefficients is stored, so the sum is doubled to cover both
    // halves.
    summ2 *= 2;
    const double ssumm2 = std::sqrt(summ2);
    const double rsn = 1 / std::sqrt(dn);
    const double a1 = Polynoom(rsn, 5, 1) - a[1] / ssumm2;
    long first;
    double fac;
    if (n > 5) {
        const double a2 = -a[2] / ssumm2 + Polynoom(rsn, 5, 2);
        // fac scales the remaining coefficients so that the squares of the full set add up to 1.
        // It needs the raw a[1] and a[2], so it comes before they are overwritten.
        fac = std::sqrt((summ2 - 2 * a[1] * a[1] - 2 * a[2] * a[2]) / (1 - 2 * a1 * a1 - 2 * a2 * a2));
        a[1] = a1;
        a[2] = a2;
        first = 3;
    } else {
        fac = std::sqrt((summ2 - 2 * a[1] * a[1]) / (1 - 2 * a1 * a1));
        a[1] = a1;
        first = 2;
    }
    // The quantiles are negative, and the minus sign makes the stored coefficients positive like
    // a1 and a2.
    for (long i = first; i <= half; ++i) a[i] = -a[i] / fac;
}
}  // namespace

double Polynoom(double X, int Graad, int Rij) {
    double sum = 0;
    for (int j = 0; j <= Graad; ++j) sum += G.SWCoef[Rij][j] * (j == 0 ? 1.0 : std::pow(X, j));
    return sum;
}

void SWilk(double N, int Onder, int Boven, double& W, double& PW, int& IFault) {
    const long n = N >= 0 && N < 1e9 ? static_cast<long>(N) : 0;
    const long n1 = static_cast<long>(Boven) - Onder + 1;
    // The coefficients depend on N alone: brought up to date on every call.
    if (n >= 3 && (n != coefficientsFor || G.SWa.size() != static_cast<size_t>(n / 2) + 1)) computeCoefficients(n);
    PW = 1;
    W = 0;
    if (n < 3 || n1 < 3) {
        IFault = SWilkTooFewValues;
        return;
    }
    // Each fault code is set before its test, so an early return already carries it and a passed
    // test lets the next code replace it.
    IFault = SWilkCensoredNotAllowed;
    const long ncens = n - n1;
    // A run that does not lie inside the sample is refused the same way.
    if (n1 > n || (ncens > 0 && n < 20) || Onder < 1 || Boven > n ||
        G.CTransf.size() <= static_cast<size_t>(Boven))
        return;
    IFault = SWilkTooMuchCensored;
    const double delta = static_cast<double>(ncens) / static_cast<double>(n);
    if (delta > 0.8) return;

    const auto& x = G.CTransf;
    const double range = x[Boven] - x[Onder];
    // Written as a negation so that a NaN range is refused as well.
    if (!(range >= 1e-19)) {
        IFault = SWilkNoSpread;
        return;
    }
    const long half = n / 2;
    // For n = 7 positions 1 to 3 take negated coefficients, 4 takes 0, and 5 to 7 take SWa[3] down
    // to SWa[1]; for n = 6 the upper half starts at 4.
    const long upperStart = (n + 1) / 2 + 1;
    auto signedCoefficient = [&](long k) {
        if (k <= half) return -G.SWa[k];
        if (k >= upperStart) return G.SWa[n + 1 - k];
        return 0.0;  // the middle value of an odd sample
    };

    double sa = 0, sx = 0;
    for (long k = Onder; k <= Boven; ++k) {
        sa += signedCoefficient(k);
        sx += x[k] / range;
    }
    // Over an uncensored run the coefficients cancel, and what is left is rounding noise.
    if (std::fabs(sa) < 1e-13) sa = 0;
    IFault = n > 5000 ? SWilkLargeSample : SWilkComputed;

    const double dn1 = static_cast<double>(n1);
    sa /= dn1;
    sx /= dn1;
    double ssa = 0, ssx = 0, sax = 0;
    for (long k = Onder; k <= Boven; ++k) {
        const double db = signedCoefficient(k) - sa;
        const double dx = x[k] / range - sx;
        ssa += db * db;
        ssx += dx * dx;
        sax += db * dx;
    }
    const double ssassx = std::sqrt(ssx * ssa);
    // This is 1 minus the squared correlation, factored as a difference of squares so that digits
    // survive when W is close to 1.
    const double w1 = (ssassx - sax) * (ssassx + sax) / (ssx * ssa);
    if (!(w1 > 0)) {
        // A fit as close as the arithmetic can tell: no logarithm to take.
        W = 1;
        PW = 1;
        return;
    }
    W = 1 - w1;

    const double dn = static_cast<double>(n);
    if (n == 3) {
        const double pi = 3.14159265358979323846;
        // Three values have an exact distribution: W = 0.75 gives asin(sqrt(W)) = pi / 3 and PW =
        // 0, while W = 1 gives PW = 1.
        PW = (6 / pi) * (std::asin(std::sqrt(W)) - pi / 3);
        if (PW < 0) PW = 0;
        if (PW > 1) PW = 1;
        return;
    }
    double y = std::log(w1);
    const double xx = std::log(dn);
    double m, s;
    if (n <= 11) {
        const double gamma = Polynoom(dn, 1, 10);
        // At or above gamma the logarithm below would have no positive argument; W is then so
        // small that PW is set to 0.
        if (y >= gamma) {
            PW = 0;
            return;
        }
        y = -std::log(gamma - y);
        m = Polynoom(dn, 3, 3);
        s = std::exp(Polynoom(dn, 3, 4));
    } else {
        m = Polynoom(xx, 3, 5);
        s = std::exp(Polynoom(xx, 2, 6));
    }
    if (ncens > 0) {
        // delta lies above 0 and at most 0.8 here, so the logarithm is finite and ld is positive.
        const double ld = -std::log(delta);
        const double bf = 1 + xx * G.BF1;
        const double z90f = G.Z90 + bf * std::pow(Polynoom(std::pow(G.XX90, xx), 1, 7), ld);
        const double z95f = G.Z95 + bf * std::pow(Polynoom(std::pow(G.XX95, xx), 1, 8), ld);
        const double z99f = G.Z99 + bf * std::pow(Polynoom(xx, 1, 9), ld);
        const double zfm = (z90f + z95f + z99f) / 3;
        // A line fitted through the three adjusted quantiles gives a slope zsd and an intercept
        // zbar, which rescale the deviate for censoring.
        const double zsd = (G.Z90 * (z90f - zfm) + G.Z95 * (z95f - zfm) + G.Z99 * (z99f - zfm)) / G.ZSS;
        const double zbar = zfm - G.ZM * zsd;
        // The shift uses the uncensored s, so m must be changed before s.
        m += zbar * s;
        s *= zsd;
    }
    // A smaller W gives a larger y and so a smaller upper tail.
    PW = NormaalStaart((y - m) / s);
}
