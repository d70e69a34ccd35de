/*
 * Copies the inputs out of the data block and later compares a fresh copy with the kept one;
 * storing a percentage for one window clears the other window's stamp.
 */
#include "core/ResultStamp.h"

#include "core/GlobalBAS.h"

ResultStamp stampOf(const GlobalBAS& g) {
    // An input that is not copied here cannot make a kept result outdated.
    ResultStamp s;
    s.valid = true;
    s.Naam = g.Naam;
    s.M = g.M;
    s.Df = g.Df;
    s.GM = g.GM;
    s.GSD = g.GSD;
    s.TvmVal = g.TvmVal;
    s.AlphaU = g.AlphaU;
    s.DeltaD = g.DeltaD;
    return s;
}

bool stampIsCurrent(const ResultStamp& stamp, const GlobalBAS& g) {
    return stamp.valid && stamp == stampOf(g);
}

void storeTestPercEx(GlobalBAS& g, double percEx) {
    g.PercEx = percEx;
    clearStamp(g.MeanStamp);
}

void storeMeanPercEx(GlobalBAS& g, double percEx) {
    g.PercEx = percEx;
    clearStamp(g.TestStamp);
}
