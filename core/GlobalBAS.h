// The shared data block of the current data set: one record of program-wide
// fields that every window and statistical procedure reads and writes by name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ResultStamp.h"

struct GlobalBAS {
    bool NewTvmFile = false;          // a raw series is being typed in by hand
    std::string InvoerModus;          // "R" raw data, "D" known statistics, "" none
    bool BasisOK = false;             // name and M valid
    bool GMGSDOK = false;             // BasisOK and GM, GSD valid
    bool TestsBeschikbaar = false;    // limit value valid
    bool Modified = false;            // known statistics switched to modification
    bool DetectieActief = false;      // detection limits (a regression range) in use
    int NRegressie = 0;               // values inside the regression range
    int IndexOnder = 0;               // 1-based first value inside the range
    int IndexBoven = 0;               // 1-based last value inside the range
    bool RegressieSchatting = false;  // GM, GSD come from the plot's regression line
    std::string DetectieTekst;        // censoring words shown with the regression estimates
    int InvoerFout = 0;               // result code of the last check, estimate or test
    int i = 0;                        // shared counter; ControleNaam leaves a character code here
    double AlphaU = 0;                // coverage U in percent
    double DeltaD = 0;                // confidence D in percent
    std::vector<double> C;            // values ascending at 1..M, median at 0
    int AantalCijfers = 0;            // display precision of FormatPatroon
    std::vector<double> CTransf;      // transformed values, 0..M
    std::array<double, 196> CofTab1{};      // expected normal order statistics
    std::array<double, 25> PlotPosCoef{};   // normal-score approximation, 1..24
    std::vector<double> NScore;             // positive normal scores at 1..M\2
    std::vector<double> SWa;                // Shapiro-Wilk coefficients of the last n
    std::array<double, 16> NormInvCoef{};   // normal quantile, 1..15
    std::array<double, 20> NormStaartCoef{};// normal integral, 1..19
    double SWCoef[11][7] = {};              // Shapiro-Wilk polynomial coefficients
    double AMml = 0, AMlin = 0, AMu = 0, AMmv = 0;
    double DetecOnderGrens = 0;       // LOQ
    double DetecBovenGrens = 0;       // URR
    double RegLijnBegin = 0, RegLijnEinde = 0;
    double GM = 0;
    double GMu = 0;
    double GSD = 0;
    std::optional<double> TvmVal;     // OELV; empty until entered
    double M = 0;                     // sample size, a whole number
    double LnGM = 0;
    double Df = 0;
    double PercEx = 0;
    double LnGSD = 0;
    double LnUCL = 0;
    double UTL = 0;
    double SDu = 0;
    double SDlin = 0;
    double GMref = 0, GSDref = 0;
    double Mref = 0;
    double DfRef = 0;
    std::string Naam;
    std::string Melding;
    std::string Dimensie;
    std::string VensterNaam;
    std::string Methode;
    std::string RefType;
    std::string GSDGelijk;
    std::string PlotType;
    std::string MeldingTitel;
    std::string VersieTekst;
    std::string GebruikersNaam;
    std::string LogFile;
    std::string RefPeriode;
    std::string Duration;
    std::string SortOrder;
    std::string CR;                   // the line break inside messages: character 13
    double Hulp1 = 0, Hulp2 = 0, Hulp3 = 0, Hulp4 = 0;  // shared scratch values
    double Z90 = 0, Z95 = 0, Z99 = 0, ZM = 0, ZSS = 0, BF1 = 0, XX90 = 0, XX95 = 0, TH = 0;
    int MiddenIndex = 0;              // scratch of the raw data file reader
    unsigned BackColour = 0;          // scratch of the colour menu (0xBBGGRR)
    // The inputs of the kept results: the test window stamps UTL and PercEx of its last test,
    // the mean window LnUCL and PercEx of its last method (stampOf when it stores them).
    ResultStamp TestStamp;
    ResultStamp MeanStamp;
};

// The one instance; it lives for the whole run. Tests reset it with G = GlobalBAS{}.
extern GlobalBAS G;

// The value a comparison sees for a number-or-empty field: empty counts as 0.
inline double valueOrZero(const std::optional<double>& v) { return v.value_or(0.0); }
