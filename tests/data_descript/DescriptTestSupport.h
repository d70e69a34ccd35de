// Shared set-up of the descriptive-window tests: the reference cases loaded into the data
// block, the fixtures read from the source tree, and a block joined as the file holds it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReferenceValues.h"
#include "core/GlobalBAS.h"
#include "data/LogFile.h"

namespace desctest {

// The data block as the reference case leaves it before the window's activation.
inline void loadCase(const ref::Estimates& e, const std::vector<double>* values = nullptr) {
    G.InvoerModus = e.mode;
    G.M = e.M;
    G.Df = e.Df;
    G.GM = e.GM;
    G.GSD = e.GSD;
    G.AantalCijfers = 4;
    G.BasisOK = G.GMGSDOK = true;
    G.AMmv = -1;  // must stay when the estimate is not computed
    if (values) {
        G.C.assign(1, 0.0);
        G.C.insert(G.C.end(), values->begin(), values->end());
        G.C[0] = (*values)[values->size() / 2];
        G.SortOrder = "Ascending";
        G.IndexOnder = 1;
        G.IndexBoven = static_cast<int>(values->size());
        G.NRegressie = static_cast<int>(values->size());
    }
}

// Case A as a named raw series in mg/m3 over 8 h.
inline void loadCaseA() {
    loadCase(ref::kCases[0], &ref::kValuesA);
    G.Naam = "Welding";
    G.Dimensie = "mg/m3";
    G.Duration = "8 h";
}

// Case D: detection limits in use with the plot's double-censored regression estimates.
inline void loadCaseD(bool regression = true) {
    loadCase(ref::kCaseD, &ref::kValuesA);
    G.Naam = "C:\\data\\weld.tvm";
    G.Dimensie = "ppm";
    G.DetectieActief = true;
    G.RegressieSchatting = regression;
    G.DetectieTekst = "Double censored";
    G.IndexOnder = 3;
    G.IndexBoven = 9;
    G.NRegressie = 7;
    G.DetecOnderGrens = 0.45;
    G.DetecBovenGrens = 8;
}

// Case E: known statistics of four values, named "Abc", no unit and no duration.
inline void loadCaseE() {
    loadCase(ref::kCases[3]);
    G.Naam = "Abc";
}

inline std::string fixture(const std::string& name) {
    const char* src = std::getenv("TARVOMET_SOURCE_DIR");
    const std::string path = std::string(src ? src : ".") + "/tests/data_descript/fixtures/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << path;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string joined(const LogBlock& b) {
    std::string s;
    for (const std::string& l : b) s += l + "\r\n";
    return s;
}

}  // namespace desctest
