// The .tvm raw data file as the raw-data window writes it: the values
// C(1..M), one per line in the plain number text (with the digits beyond 15
// that a value needs to read back unchanged), every line ended by CR LF.
#pragma once

#include <string>

struct GlobalBAS;

// The file's bytes for the series of `g`.
std::string TvmFileText(const GlobalBAS& g);

// The written text of one value: its plain number text (15 significant digits)
// where that reads back to the same number, so such values are written as they
// always were; otherwise the shortest text that reads back to it (16 or 17
// digits), in the same style: a period, no trailing zeros, exponent form "E",
// sign and at least two digits below 0.0001 and from 1E+15 on.
std::string tvmValueText(double value);

// Writes `bytes` to `path` through a temporary file in the same folder that
// is renamed over the target once it is complete, so a failure never leaves
// a half-written or emptied file behind. false on failure, with the reason
// in `error`.
bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         std::string* error = nullptr);
