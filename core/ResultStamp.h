// The inputs a shown result was computed from. A window, log block or picture
// shows a kept result (UTL, PercEx, LnUCL) only while the stamp kept beside it
// still equals the stamp of the data now in the block: Close all data, a new
// file, a changed GM, GSD, M, Df, limit value, U or D all make it differ.
#pragma once

#include <optional>
#include <string>

struct GlobalBAS;

struct ResultStamp {
    bool valid = false;               // false: no result kept (the start value; clearResult gives it)
    std::string Naam;
    double M = 0;
    double Df = 0;
    double GM = 0;
    double GSD = 0;
    std::optional<double> TvmVal;
    double AlphaU = 0;
    double DeltaD = 0;

    bool operator==(const ResultStamp&) const = default;
};

// The stamp of the data block as it stands; valid is true.
ResultStamp stampOf(const GlobalBAS& g);

// True when the stamp was taken and the data block still holds exactly the same inputs.
// A NaN input never matches, so a result computed from it is never shown as current.
bool stampIsCurrent(const ResultStamp& stamp, const GlobalBAS& g);

// Forget a kept result's stamp (the result is then never current).
inline void clearStamp(ResultStamp& stamp) { stamp = ResultStamp{}; }

// PercEx holds the percentage of whichever window computed last: a test's (test window) or
// Jahr's probability that the mean exceeds the limit (mean window). Storing one window's
// percentage makes the other window's kept result not current, so that no picture shows the
// other window's percentage beside its own limit.
void storeTestPercEx(GlobalBAS& g, double percEx);
void storeMeanPercEx(GlobalBAS& g, double percEx);
