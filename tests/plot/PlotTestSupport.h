// Shared set-up of the probability-plot tests: a raw series in the data block as
// the reader leaves it, and a text measure with fixed character cells.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/Coefficients.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/NormalScores.h"
#include "plot/PlotScene.h"

namespace plottest {

// Every caption line is 100 twips per character wide and 200 twips high.
inline TextSize fixedCells(std::string_view, std::string_view caption) {
    size_t longest = 0, current = 0, lines = 1;
    for (char ch : caption) {
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r') ++lines;
            current = 0;
            continue;
        }
        longest = std::max(longest, ++current);
    }
    return TextSize{100.0 * static_cast<double>(longest), 200.0 * static_cast<double>(lines)};
}

// The series sorted into C(1..M) with its median and logarithms, the default
// regression range, normal scores for M and the default plot type.
inline void loadSeries(std::vector<double> values, const std::string& name = "test") {
    std::sort(values.begin(), values.end());
    const int m = static_cast<int>(values.size());
    G.M = m;
    G.C.assign(1, 0.0);
    G.C.insert(G.C.end(), values.begin(), values.end());
    storeMedianAndLogs(m);
    G.InvoerModus = "R";
    G.Naam = name;
    G.SortOrder = "Ascending";
    G.DetectieActief = false;
    G.DetecOnderGrens = 0.95 * G.C[1];
    G.DetecBovenGrens = 1.05 * G.C[static_cast<size_t>(m)];
    G.IndexOnder = 1;
    G.IndexBoven = m;
    G.NRegressie = m;
    G.Df = m - 1;
    G.PlotType = "TARVOMET";
    NormaleScores(m);
}

// The data block reset with the coefficient tables read and the classic line break.
inline void resetBlock() {
    G = GlobalBAS{};
    LeesCoefficienten();
    G.CR = "\r";
    G.AantalCijfers = 4;
}

inline std::vector<double> oneToN(int n) {
    std::vector<double> v;
    for (int k = 1; k <= n; ++k) v.push_back(k);
    return v;
}

}  // namespace plottest
