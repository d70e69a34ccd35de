// The data set the density tests and the benchmark draw: a named series of 10 values in mg/m3
// with the given GM and GSD, a limit of 5, U 95 and D 70, seen from the descriptive window.
#pragma once

#include "core/GlobalBAS.h"
#include "core/StringTable.h"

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
