/*
 * Fills G.NScore for one sample size from a constant, a slice of a packed table, or approximated
 * tail probabilities that InvNormaal turns into scores. The tables in G must be loaded beforehand.
 */
#include "NormalScores.h"

#include <cmath>

#include "GlobalBAS.h"
#include "NormalDistribution.h"

void NormaleScores(double N) {
    // The range is tested before the cast, since converting a double that does not fit is
    // undefined; NaN also ends up as 0.
    const long n = N >= 0 && N < 1e9 ? static_cast<long>(N) : 0;
    const long half = n / 2;
    G.NScore.assign(static_cast<size_t>(half) + 1, 0.0);
    if (n < 3 || n > 2000) return;

    if (n == 3) {
        G.NScore[1] = 0.84628;
        return;
    }

    if (n <= 20) {
        // The scores of n values follow those of 4 .. n-1 values in the table.
        long start = 0;
        // Each size k occupies k / 2 entries. For n = 6 the start is 2 + 2 = 4, and entries 4 to 6
        // are copied.
        for (long k = 4; k < n; ++k) start += k / 2;
        for (long i = 1; i <= half; ++i) G.NScore[i] = G.CofTab1[start + i - 1];
        return;
    }

    const auto& P = G.PlotPosCoef;
    const double dn = static_cast<double>(n);
    // The three largest values each have their own five coefficients.
    for (int i = 1; i <= 3; ++i) {
        // Value i = 2 has b = 5 and reads P[6] to P[10].
        const int b = 5 * (i - 1);
        const double e = P[b + 1] / (dn + P[b + 2]);
        const double x = std::pow(e, P[b + 3]);
        const double p = i < 3 ? e + (P[b + 4] + P[b + 5] * x) * x / dn
                               : e + (P[b + 4] - P[b + 5] * x) * x / dn;
        G.NScore[i] = InvNormaal(p);
    }
    for (long i = 4; i <= half; ++i) {
        const double di = static_cast<double>(i);
        const double lambda = P[16] - P[17] / (di - P[18]);
        const double e = (di - P[19]) / (dn + P[20]);
        const double x = std::pow(e, lambda);
        double p = e + (P[21] - P[22] * x) * x / dn;
        if (i == 4 && n < 40) p += (P[23] / (dn * dn) - P[24]) / (dn * dn);
        G.NScore[i] = InvNormaal(p);
    }
}
