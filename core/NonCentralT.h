// Non-central Student t distribution (Owen's finite series) and Owen's T function.
#pragma once

// LOWER tail Pr(T' <= X*sqrt(Df+1)) for T' non-central t with Df degrees of
// freedom and noncentrality InvNormaal(P)*sqrt(Df+1). Df: whole number >= 1.
// P: an upper-tail probability; it is working storage and holds an
// intermediate value on return (pass a copy). 0 for P <= 1E-16, 1 for P >= 1.
// Exact up to 200 degrees of freedom, a normal approximation above.
double NonCentraleT(double Df, double& P, double X);

// Owen's T(h, a) = 1/(2 pi) * integral over 0..a of exp(-h^2 (1+x^2)/2)/(1+x^2) dx.
// H and A are working storage: on return they may hold |H|, |A| or the
// reflected arguments (a*h, 1/a).
double OwenT(double& H, double& A);
