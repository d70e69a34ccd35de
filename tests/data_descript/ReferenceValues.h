// Reference values of the descriptive window's estimators, computed once with R 4.2.2 by
// reference_estimators.R (Finney's g_n and the unbiased-GM series as the limit function 0F1
// through R's Bessel functions I and J; AMlin and SDlin of the raw values by mean() and sd(),
// of the lognormal distribution by its closed formulas).
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace ref {

// Case A: raw data, ten values, no detection limits (Df = 9).
inline const std::vector<double> kValuesA = {0.12, 0.35, 0.5, 0.8, 1.1, 1.7, 2.4, 3.9, 6.2, 11.5};
// Case B: raw data, four values (Df = 3: no minimum-mean-square-error estimate).
inline const std::vector<double> kValuesB = {0.5, 1.2, 2.0, 4.1};

struct Estimates {
    const char* name;
    std::string mode;  // InvoerModus
    double M, Df, GM, GSD;
    double GMu, AMml, AMu, AMmv;  // AMmv NAN: not computed (Df <= 3)
    double SDu, AMlin, SDlin;
};

inline const std::vector<Estimates> kCases = {
    {"A raw M=10", "R", 10, 9, 1.3556626367682438, 4.0174909140007458,  //
     1.2408301481134734, 3.5653227619201746, 3.0519336355895432, 2.3561767159366505,
     4.8042368664067103, 2.857, 3.5771250094640714},
    {"B raw M=4", "R", 4, 3, 1.489331159038138, 2.4233030726042131,  //
     1.3758662580114356, 2.2035198916354299, 1.9671167812768473, NAN,  //
     1.6489968566553816, 1.95, 1.5588457268119895},
    {"C known M=20", "D", 20, 19, 5, 2,  //
     4.9431009576740621, 6.3576856485707012, 6.2666154706349877, 6.0490331445119256,
     4.6782137589697550, 6.3576856485707021, 5.1228516502646286},
    {"E known M=4", "D", 4, 3, 5, 2,  //
     4.7638590727969685, 6.3576856485707012, 5.9508134384812710, NAN,  //
     3.9855737178108699, 6.3576856485707021, 5.7655793093250765},
};

// Case D: case A's values with detection limits (7 inside the range, Df = 7) and the plot's
// regression estimates GM 1.5, GSD 2.5; AMlin and SDlin from the lognormal formulas.
inline const Estimates kCaseD = {"D detection", "R", 10, 7, 1.5, 2.5,  //
                                 1.4313550594192346, 2.2824729006784197, 2.1361321251928236,
                                 1.8417228020526868, 2.0256898970956976, 2.2824729006784197,
                                 2.7594064911714793};

// Case A's values with Df = 7: GSD from the sum of squares over 7 degrees of freedom.
inline constexpr double kGsdADf7 = 4.8397228274261126;

}  // namespace ref
