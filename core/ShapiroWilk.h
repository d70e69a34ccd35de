// Shapiro-Wilk W test for normality after Royston's algorithm AS R94, on a run
// of positions of the sorted transformed values G.CTransf; values outside the
// run count as censored.
#pragma once

// Fault codes of SWilk. Codes of 3 or more mean "no result" to the caller.
enum SWilkFault : int {
    SWilkComputed = 0,
    SWilkLargeSample = 2,      // computed, but N > 5000 lies beyond the published fit
    SWilkTooFewValues = 3,     // fewer than three sample values or tested values
    SWilkCensoredNotAllowed = 4,  // more tested values than N, or a censored run with N < 20
    SWilkTooMuchCensored = 5,  // censored proportion above 0.8
    SWilkNoSpread = 6,         // the tested values have no spread (range below 1E-19)
};

// Sum of G.SWCoef(Rij, j) * X^j over j = 0..Graad.
double Polynoom(double X, int Graad, int Rij);

// W and its significance level PW (probability under normality of a W this
// small or smaller) for G.CTransf(Onder..Boven) of a sorted sample of N values
// (positions 1-based). IFault receives a code of SWilkFault. Without a result
// (codes 3 and up) W = 0 and PW = 1. A fit so close that 1 - W is 0 or below
// by rounding gives W = 1 and PW = 1.
// The coefficients a(i) depend only on N; they are kept in G.SWa and computed
// again only for another N.
void SWilk(double N, int Onder, int Boven, double& W, double& PW, int& IFault);
