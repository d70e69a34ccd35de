// Land's exact upper confidence limit of the arithmetic mean of a lognormal
// distribution: the coverage probability of a trial shift K (LandKans, by
// adaptive Simpson integration of LandIntegrand), the safeguarded secant root
// search on it (LandNulpunt) and the confidence limit itself (LandC).
// Land reaches the screen only through coreUi() (progress window, UCL box).
#pragma once

// -1 for x < 0, +1 for x > 0 and for an exact 0 (also -0).
int Teken(double x);

// The smaller of two numbers: q when q < p, else p.
double SmallerOf(double p, double q);

// exp(g) with g = (nu + 1) * [lambda * (x / sqrt(nu + x^2) - z0)
//                             + 1/2 * ln((nu + x0^2) / (nu + x^2))];
// exactly 0 when g <= -743. Equal to 1 at x = x0 when z0 = x0 / sqrt(nu + x0^2).
double LandIntegrand(double nu, double lambda, double x0, double z0, double x);

// Integral of LandIntegrand over x from a to b (a > b gives the signed
// integral) by adaptive Simpson quadrature with Richardson correction:
// an interval is accepted when |Sl + Sr| <= 1E-11 or |Sl + Sr - S0| <= 1E-10.
// At most SimpsonMaxPending intervals wait on the stack; an interval that
// would need more is accepted with its corrected estimate, so every call
// returns a number.
// At most SimpsonMaxExamined intervals are examined in one integration; past
// that every interval is accepted at its first examination, which bounds the
// work on any interval (the coverage never needs as many: see LandKans).
inline constexpr int SimpsonMaxPending = 100;
inline constexpr int SimpsonMaxExamined = 1 << 16;
double SimpsonIntegraal(double a, double b, double nu, double lambda, double x0, double z0);

// Land's coverage probability of the shift K for nu degrees of freedom and the
// standard deviation S of the logs (nu >= 1, S > 0): within 0..1, falling as K
// grows. Where a bound on the integrand's tail shows that the coverage rounds
// to 0 or 1 it is returned at once; every other K costs three integrations of
// bounded work. NaN for nu or S not above 0 or not finite, and for a K that is
// not a number.
double LandKans(double nu, double S, double K);
// The number of LandKans calls so far (tests and benchmarks bound the work of a search with it).
long long LandKansCalls();

// The absolute accuracy of LandKans: its integrals are accepted at 1E-11 and
// 1E-10 absolute on an integrand whose peak is 1. A coverage to reach that lies
// within this distance of 0 or 1 cannot be told from them.
inline constexpr double LandKansResolution = 1e-11;

// Outcome of one root search.
enum class LandSearch {
    Found,      // Root holds the shift; Richting = 0
    SameSign,   // f has one sign at both ends: Richting = Teken(F1), nothing searched
    StepLimit,  // LandNulpuntMaxSteps steps without meeting the stop test
    Broken,     // a step left no sign change, or f gave a value that is not a number
};
inline constexpr int LandNulpuntMaxSteps = 1000;

// Finds K in [X1, X2] (X1 < X2) with LandKans(Df, S, K) = Target by a
// safeguarded secant method (bisection, secant and quadratic steps).
// F1, F2: f(X1), f(X2) with f = LandKans - Target, kept by the caller between
// calls. Richting on entry: 0 evaluates both ends; +1: X1 is the previous X2,
// F1 := F2 and only f(X2) is evaluated; -1: X2 is the previous X1, F2 := F1 and
// only f(X1) is evaluated. A search with a bracket shows the progress window
// and every step on it. Root := B after the last step (also on StepLimit).
LandSearch LandNulpunt(double Df, double S, double X1, double X2, double& F1, double& F2,
                       double Target, double& Root, int& Richting, int maxSteps = LandNulpuntMaxSteps);

// What LandC computed.
enum class LandOutcome {
    Computed,      // LnUCL holds the limit
    Infinite,      // Conf >= 100, or a limit beyond any bracket: LnUCL = +inf, "infinite" shown
    Refused,       // Conf <= 0 (or so close to 0 that no limit exists numerically): LnUCL = -inf;
                   // arguments outside the domain (not numbers, Df < 1, LnGSD <= 0): LnUCL = NaN.
                   // The UCL box is emptied.
    SearchFailed,  // the root search failed (LandSearch StepLimit or Broken): LnUCL = NaN,
                   // the UCL box is emptied. A caller must not use LnUCL.
    BeyondResolution,  // 0 < Conf < 100, but the coverage to reach lies within LandKansResolution
                       // of 0 or 1: nothing is searched, LnUCL = NaN, the UCL box is emptied.
};
// Bound on the tenfold widenings of the start bracket in one LandC call.
inline constexpr int LandCMaxWidenings = 30;

// Land's exact one-sided confidence limit at Conf percent, written into G.LnUCL:
// LnUCL = Half * S^2 + LnGM + Teken(Half) * S / sqrt(Df) * C with Land's factor
// C = K * sqrt(Df) / S (S = LnGSD). A negative Half gives the lower limit.
// Shows C in the progress window, the UCL (or "infinite" above e^701) in the
// mean window's UCL box, and repaints the mean window.
// maxWidenings bounds the tenfold widenings of the start bracket.
LandOutcome LandC(double Half, double Df, double LnGSD, double LnGM, double Conf,
                  int maxWidenings = LandCMaxWidenings);
