// Student t, chi-square and F distributions. Every probability is an upper
// tail, Pr(statistic > value); every quantile is the value with the given
// upper tail. Degrees of freedom are whole numbers passed as doubles. None of
// the functions changes its arguments or touches the scratch values Hulp1..Hulp4.
#pragma once

// Pr(t with Df degrees of freedom > T), Df >= 1; exactly 0.5 for |T| < 1E-16;
// a normal approximation for Df > 30000.
double StudentTP(double Df, double T);

// Cornish-Fisher (four-term) approximation of the upper-tail t quantile; never
// closer to 0 than the normal quantile.
double CornishFisherT(double P, double Df);

// The q with Pr(t with Df degrees of freedom > q) = P; negative for P > 0.5,
// exactly 0 for |P - 0.5| < 1E-16. Closed forms for Df = 1 and 2, Newton steps
// from the Cornish-Fisher value for Df >= 3 (up to 1000), Cornish-Fisher above.
// Returns 0 for Df below 3 other than 1 and 2.
// The steps stop when |dt| < 1E-6 t^2 (or, near P = 0.5, when |dt| <= 1E-13 |t|).
// Failure: if the Newton steps do not converge within InvStudentTMaxSteps
// steps, or meet a non-finite value (P not a number, or a density that
// underflows far in the tail), the result is a quiet NaN (test it with
// std::isnan); callers must not use such a result as a quantile.
inline constexpr int InvStudentTMaxSteps = 100;
double InvStudentT(double P, double Df);

// Pr(chi-square with Df degrees of freedom > X^2): X is the square ROOT of the
// statistic. Exactly 1 for X < 1E-16; exact series for |X| <= 24 and Df <= 200,
// Wilson-Hilferty beyond.
double ChiKwadraatP(double Df, double X);

// Pr(F with Df1, Df2 degrees of freedom > F). Exactly 0.5 for Df1 = Df2 and
// |F - 1| <= 1E-10; 1 for F < 1E-31, 0 for F > 1E+31; exact series while
// Df1*Df2 < 32768, from there on the exact incomplete beta function by its
// continued fraction. In 0..1.
double FVerdelingP(double Df1, double Df2, double F);
