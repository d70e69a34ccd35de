// Normal scores of a sample: the expected values of its largest order
// statistics under the standard normal distribution.
#pragma once

// Fills G.NScore (0 To N\2, redimensioned and so cleared by every call) with
// the expected i-th largest of N standard normal values at index i = 1..N\2.
// The i-th smallest value has the score -NScore(i), the middle value of an odd
// sample the score 0. Sources: N = 3 a fixed value, N = 4..20 the table
// G.CofTab1, N = 21..2000 Royston's approximation (AS 177) with the
// coefficients G.PlotPosCoef(1..24). N below 3 or above 2000 leaves all
// scores 0.
void NormaleScores(double N);
