// The data set the density tests and the benchmark draw: a named series of 10 values in mg/m3
// with the given GM and GSD, a limit of 5, U 95 and D 70, seen from the descriptive window; and
// the block as the test and mean windows leave it after a result of those data.
#pragma once

#include <cmath>

#include "core/GlobalBAS.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "mean/UclComputation.h"

inline void loadDensityData(GlobalBAS& g, double gm, double gsd) {
    g.CR = "\r";
    g.Naam = "weld";
    g.Dimensie = "mg/m3";
    g.M = 10;
    g.Df = 9;
    g.GM = gm;
    g.GSD = gsd;
    g.AlphaU = 95;
    g.DeltaD = 70;
    g.TvmVal = 5.0;
    g.VensterNaam = LoadResString(84);
}

// The test window after a test of the data in the block, its result stamped.
inline void setTestResult(GlobalBAS& g, double limit, double utl, const char* method = "Le", double percEx = 0.5) {
    g.VensterNaam = LoadResString(90);
    g.TvmVal = limit;
    g.UTL = utl;
    g.PercEx = percEx;
    g.Methode = method;
    g.TestStamp = stampOf(g);
}

// The mean window after a confidence limit of the data in the block, its result stamped.
inline void setMeanResult(GlobalBAS& g, double limit, double ucl, const char* method = "Ex", double percEx = 12.25) {
    g.VensterNaam = LoadResString(92);
    g.TvmVal = limit;
    g.LnUCL = std::log(ucl);
    g.PercEx = percEx;
    g.Methode = method;
    g.MeanStamp = stampOf(g);
}

// The mean window after Jahr's confidence limit of M values with the given GM and GSD.
inline void loadJahrMeanData(GlobalBAS& g, int m, double gm, double gsd, double limit, double d) {
    loadDensityData(g, gm, gsd);
    g.M = m;
    g.Df = m - 1;
    g.TvmVal = limit;
    g.DeltaD = d;
    g.Methode = "Ap";
    JahrResultaat(g);
    g.VensterNaam = LoadResString(92);
}

// The crowded mean picture: M 6, GM 1, GSD 2, a limit of 4 and Jahr's method at D 95, whose GM,
// AMu and lower confidence labels would print over each other and over the y axis.
inline void loadCrowdedMeanData(GlobalBAS& g) { loadJahrMeanData(g, 6, 1, 2, 4.0, 95); }
