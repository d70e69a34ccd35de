/*
 * Computes the order, median, geometric and arithmetic statistics of a series, and series-based
 * estimates from its GM and GSD. The series is 1-based: values sit in C[1..M], and C[0] receives
 * the median. ShellSort must precede storeMedianAndLogs, which takes the middle by position, and
 * Vrijheidsgraden must precede BerekenGMGSD, which divides by Df. Trouble is reported through
 * InvoerFout.
 */
#include "Estimators.h"

#include <cmath>

#include "GlobalBAS.h"

namespace {

// Finney's g_n series as GM times 1 + T1 + T2 + ..., T1 = u / Df,
// T_k = T_(k-1) u / (k (Df + 2k - 2)); stops after the first term below 1E-15
// in magnitude, or after the term k = 1001.
double gSeries(double Df, double GM, double u) {
    double term = u / Df;
    double sum = 1 + term;
    for (int k = 2; k <= 1001; ++k) {
        term = term * u / (k * (Df + 2.0 * k - 2));
        sum += term;
        if (std::fabs(term) < 1E-15) break;
    }
    return GM * sum;
}

// The number of elements 1..n that the array really holds.
int boundedCount(double n, const std::vector<double>& v) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(n > 0)) return 0;
    const double held = v.empty() ? 0.0 : static_cast<double>(v.size() - 1);
    return static_cast<int>(std::min(std::floor(n), held));
}

}  // namespace

void ShellSort(double N, std::vector<double>& Reeks, std::string& Volgorde) {
    const int n = boundedCount(N, Reeks);
    // Two values are ordered whatever Volgorde says, and Volgorde is left as it was. The test on N
    // keeps out a longer request that was cut to two by the array's size.
    if (n == 2 && std::floor(N) == 2) {
        if (Reeks[1] > Reeks[2]) std::swap(Reeks[1], Reeks[2]);
        return;
    }
    // Any other mark skips the sort, so new data needs "Onbekend" set again before the call.
    if (Volgorde != "Onbekend") return;
    // A single value is in order already: no passes are needed (the gap would be 0).
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = 1; i <= n - gap; ++i) {
            // j >= 1 is tested first and keeps slot 0 out of the sort. The last pass has gap 1, a
            // plain insertion sort, which guarantees the order.
            for (int j = i; j >= 1 && Reeks[j] > Reeks[j + gap]; j -= gap) std::swap(Reeks[j], Reeks[j + gap]);
        }
    }
    Volgorde = "Ascending";
}

void Vrijheidsgraden(GlobalBAS& g) {
    if (g.DetectieActief) {
        const long long sum = std::llrint(g.NRegressie + g.M);
        // The halving is a whole-number division: NRegressie 5 and M 10 give 15 / 2 - 1 = 6. With
        // M 40 it would be 21, and the cap below makes it 10.
        g.Df = static_cast<double>(sum / 2 - 1);
        if (g.Df > 2.0 * g.NRegressie) g.Df = 2.0 * g.NRegressie;
    } else {
        g.Df = g.M - 1;
    }
}

void Vrijheidsgraden() { Vrijheidsgraden(G); }

// GM and GSD keep their old values on the early returns; with code 4 GM is already new but GSD is
// not. Example: 1 and 7.389 have logs 0 and 2, so GM = e, SS = 4 - 2 = 2, and with Df = 1 GSD =
// exp(sqrt 2), about 4.11.
void BerekenGMGSD(GlobalBAS& g, double& GM, double& GSD) {
    if (g.M < 2) return;
    const int n = static_cast<int>(g.M);
    if (boundedCount(g.M, g.C) < n) return;  // the series does not hold M values
    double S = 0, SS = 0;
    for (int k = 1; k <= n; ++k) {
        const double l = std::log(g.C[k]);
        S += l;
        SS += l * l;
    }
    GM = std::exp(S / g.M);
    SS -= S * S / g.M;
    if (SS <= 1E-10) {
        g.InvoerFout = 4;
        return;
    }
    GSD = std::exp(std::sqrt(SS / g.Df));
    if (GSD >= 10000) g.InvoerFout = 5;
}

void BerekenGMGSD(double& GM, double& GSD) { BerekenGMGSD(G, GM, GSD); }

void BerekenAMSD() {
    if (G.InvoerModus == "R" && !G.DetectieActief) {
        const int n = static_cast<int>(G.M);
        if (n < 1 || boundedCount(G.M, G.C) < n) return;  // no values to average
        double S = 0, SS = 0;
        for (int k = 1; k <= n; ++k) {
            S += G.C[k];
            SS += G.C[k] * G.C[k];
        }
        G.AMlin = S / G.M;
        SS -= S * S / G.M;
        // A single value has SS = 0 and leaves here, before the division by M - 1.
        if (SS <= 1E-10) {
            G.InvoerFout = 4;
            return;
        }
        G.SDlin = std::sqrt(SS / (G.M - 1));
        if (G.SDlin >= 10000) G.InvoerFout = 5;
        return;
    }
    // The standard deviation's factor M / (M - 1) needs two values at least.
    if (G.M < 2) return;
    // This path derives both results from G.GM and G.GSD, which must be filled beforehand, using
    // the lognormal mean GM exp(s^2 / 2) and variance GM^2 w (w - 1).
    const double s = std::log(G.GSD);
    const double w = std::exp(s * s);
    G.AMlin = G.GM * std::exp(s * s / 2);
    G.SDlin = std::sqrt(G.GM * G.GM * w * (w - 1) * G.M / (G.M - 1));
}

// For large Df the series approaches exp(s^2 / 2), so the result approaches the lognormal mean.
double FinneyGn(double Df, double GM, double GSD) {
    const double s = std::log(GSD);
    return gSeries(Df, GM, s * s * Df * Df / (2 * (Df + 1)));
}

// At Df = 3 u is zero and the result is GM itself; below 3 u is negative and the terms alternate
// in sign.
double FinneySerie3(double Df, double GM, double GSD) {
    const double s = std::log(GSD);
    return gSeries(Df, GM, (Df - 3) * s * s * Df / (2 * (Df + 1)));
}

double FinneySerieNeg(double GM, double GSD) {
    // Clears any code set by an earlier step, so callers must read that code before this call.
    G.InvoerFout = 0;
    const double Df = G.Df;
    if (GSD / ((Df + 1) * (Df + 1)) > 6) {
        G.InvoerFout = 1;
        return 0;
    }
    const double s = std::log(GSD);
    const double x = -s * s / 4;
    double term = 1, sum = 1;
    for (int j = 1; j <= 1000; ++j) {
        term = term * x / j / (Df / 2 + j);
        sum += term;
        if (std::fabs(term) < 1E-15) break;
    }
    return GM * sum;
}

double FinneySerieVar(double Df, double GM, double GSD) {
    const double s = std::log(GSD);
    const double u1 = 2 * s * s * Df * Df / (Df + 1);
    const double u2 = Df <= 1 ? 0.0 : s * s * Df * (Df - 1) / (Df + 1);
    // Both series start with 1, which cancels in the difference. The terms are kept without their
    // common factor 1 / Df, which the return statement applies.
    double A = u1, B = u2, sum = u1 - u2;
    for (int k = 2; k <= 1001; ++k) {
        A = A * u1 / k / (Df + 2.0 * k - 2);
        B = B * u2 / k / (Df + 2.0 * k - 2);
        sum += A - B;
        if (std::fabs((A - B) / sum) < 1E-15) break;
    }
    return GM * GM * sum / Df;
}

// Returns the 1-based position of the (lower) middle value, or 0 if g.C does not hold n values: n
// = 4 averages C[2] and C[3] and returns 2, n = 5 copies C[3] and returns 3.
int storeMedianAndLogs(GlobalBAS& g, int n) {
    if (n < 1 || g.C.size() < static_cast<size_t>(n) + 1) return 0;
    const int k = n / 2;
    int middle;
    if (n % 2 == 0) {
        g.C[0] = (g.C[static_cast<size_t>(k)] + g.C[static_cast<size_t>(k) + 1]) / 2;
        middle = k;
    } else {
        g.C[0] = g.C[static_cast<size_t>(k) + 1];
        middle = k + 1;
    }
    g.CTransf.resize(static_cast<size_t>(n) + 1, 0.0);
    // Starts at 0, so CTransf[0] is the log of the median, not the mean of two logs.
    for (int j = 0; j <= n; ++j) g.CTransf[static_cast<size_t>(j)] = std::log(g.C[static_cast<size_t>(j)]);
    return middle;
}

int storeMedianAndLogs(int n) { return storeMedianAndLogs(G, n); }
