// Sample statistics of the measured series and the lognormal estimators of
// the arithmetic mean, geometric mean and standard deviation (Finney's g_n
// series). They work on the shared data block.
#pragma once

#include <string>
#include <vector>

struct GlobalBAS;

// Sorts Reeks(1..N) ascending (Shell's method with halving gaps) when Volgorde
// is "Onbekend", then sets Volgorde to "Ascending". Two values are put in order
// whatever Volgorde says, and Volgorde is left alone. Element 0 is never touched;
// N is limited to the elements the array holds.
void ShellSort(double N, std::vector<double>& Reeks, std::string& Volgorde);

// Df := M - 1, or with detection limits (NRegressie + M) \ 2 - 1, at most
// 2 * NRegressie.
void Vrijheidsgraden();
void Vrijheidsgraden(GlobalBAS& g);  // the same over the data block `g`

// For ascending values C(1..n): the median into C(0) and the natural logarithms
// of C(0..n) into CTransf(0..n), sized to n + 1. Returns the index of the middle
// value, the lower one of the two for an even n; 0, changing nothing, when C
// holds fewer than n values.
int storeMedianAndLogs(int n);
int storeMedianAndLogs(GlobalBAS& g, int n);  // the same over the data block `g`

// GM and GSD from the logarithms of C(1..M) with Df degrees of freedom.
// Fewer than 2 values: nothing changes. No spread (sum of squared deviations
// at or below 1E-10): InvoerFout := 4 and GSD is kept. GSD of 10000 or more:
// InvoerFout := 5 (the value is stored).
void BerekenGMGSD(double& GM, double& GSD);
void BerekenGMGSD(GlobalBAS& g, double& GM, double& GSD);  // the same over the data block `g`

// AMlin and SDlin: of the raw values when InvoerModus is "R" without detection
// limits, otherwise of the lognormal distribution with GM, GSD and M. Fewer
// values than the formulas need: nothing changes. InvoerFout := 4 / 5 as above.
void BerekenAMSD();

// Unbiased (minimum-variance) estimate of the arithmetic mean: GM * g_n(s^2/2),
// s = ln GSD, n = Df + 1.
double FinneyGn(double Df, double GM, double GSD);
// Minimum-mean-square-error estimate of the arithmetic mean:
// GM * g_n((Df - 3) s^2 / (2 Df)); meant for Df > 3.
double FinneySerie3(double Df, double GM, double GSD);
// Unbiased GM estimate with the shared Df; InvoerFout := 1 (result 0) when
// GSD / (Df + 1)^2 > 6, else 0.
double FinneySerieNeg(double GM, double GSD);
// Unbiased estimate of the variance: GM^2 (g_n(2 s^2) - g_n((n - 2) s^2 / (n - 1))).
double FinneySerieVar(double Df, double GM, double GSD);
