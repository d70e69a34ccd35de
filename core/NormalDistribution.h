// Standard normal distribution: upper-tail probability and quantile.
// The rational approximations take their constants from the tables
// G.NormStaartCoef (normal integral) and G.NormInvCoef (quantile), which the
// coefficient reader fills at start-up. The scratch values Hulp1..Hulp4 are
// not touched.
#pragma once

// P(Z > z). Exactly 0.5 for |z| <= 1E-15, 0 above 37, 1 below -37.
// A power series for |z| <= 5, the continued fraction of NormaalStaart beyond.
double NormaalP(double Z);

// P(Z > z) by the rational and continued-fraction approximations alone;
// accurate in the far tail (5 < |z| <= 37), also usable on the whole line.
double NormaalStaart(double Z);

// The z with P(Z > z) = P (positive for P < 0.5). 37 for P <= 1E-300;
// NormInvCoef(1) for P >= 0.9999999999999999; exactly 0 for P = 0.5.
double InvNormaal(double P);
