// The exceedance-test window's computations: the standardised distance Ur of the
// limit value, Leidel's, the Wilks/Proschan and the EN 689 Annex F test, and the
// sample-size search after a Wilks/Proschan test. Plain C++ over the shared data
// block: each returns the texts, colours and stored values that the window copies
// into its controls and into the block; none of them writes the block.
#pragma once

#include <array>
#include <optional>
#include <string>

struct GlobalBAS;

inline constexpr unsigned kVerdictGreen = 0x8000;  // complies
inline constexpr unsigned kVerdictRed = 0xC0;      // does not comply

// Ur = ln(OELV / GM) / ln(GSD); NaN when the limit value is missing or the logarithms are
// not defined.
double StandardisedDistance(const GlobalBAS& g);

// A test computes only with a finite Ur, GM above 0, a GSD above 1, at least one degree
// of freedom and U and D within 0.01..99.99.
bool TestInputsUsable(const GlobalBAS& g, double ur);

// One result row: PercExLbl(i), PercExTxB(i).
struct ResultRow {
    bool visible = false;
    std::string caption;   // PercExLbl(i)
    std::string labelTip;  // PercExLbl(i) tooltip
    std::string boxTip;    // PercExTxB(i) tooltip
    std::string text;      // PercExTxB(i)
};

// What a test puts on the window and into the data block.
struct TestView {
    std::string method;        // Methode: "Le", "Wi", "Tu"
    std::string windnr;        // WindnrLbl
    std::string frameCaption;  // UTLFrm
    std::array<ResultRow, 3> rows;
    std::string dim4;          // DimLbl(4)
    bool dim4Visible = false;
    bool verdictVisible = false;
    std::string verdictCaption;  // ComplianceLbl
    unsigned verdictColour = 0;
    std::string comment;         // CommentLbl
    bool sampleSizeOffered = false;  // SampSizeCkb shown (after a Wilks/Proschan test)
    // The values stored as PercEx and UTL; empty: the run gives no value of this data (a
    // tolerance limit beyond the number range is shown as a bound, never stored).
    std::optional<double> percEx;
    std::optional<double> utl;
    std::string melding;  // left as the pending message (Melding); "" leaves it alone
    std::string message;  // shown in a box (OK, no icon, titled with the current MeldingTitel)
};

TestView LeidelTest(const GlobalBAS& g, double ur);
TestView WilksTest(const GlobalBAS& g, double ur);
TestView En689Test(const GlobalBAS& g, double ur);

// How a search of the EN 689 test ended.
enum class SearchEnd {
    Converged,   // the bracket narrowed to a relative 1E-12 (of T, of F)
    NoProgress,  // the new trial equals an end of the bracket (double precision reached)
    StepLimit,   // 200 steps without narrowing the bracket
    Overflow,    // the tolerance limit lies above 1E+300
    Underflow    // the tolerance limit lies below 1E-300
};

// The three numbers of the EN 689 test, for U above 50.
struct En689Numbers {
    double confidence = 0;  // row 0: C(Ur) in percent
    double utl = 0;         // row 1, in measured units; beyond the number range one unit of x past its end
    double utlX = 0;        // its standardised distance ln(UTL / GM) / ln(GSD)
    SearchEnd utlEnd = SearchEnd::Converged;
    int utlTrials = 0;      // confidence evaluations of the tolerance-limit search
    double fraction = 0;    // row 2: F in percent
    SearchEnd fractionEnd = SearchEnd::Converged;
    int fractionTrials = 0;
};

// The confidence C(x, p) = 100 NonCentraleT(Df, p, x) in percent.
double En689Confidence(double df, double x, double p);
En689Numbers En689Compute(double df, double ur, double gm, double gsd, double u, double d);

// The sample-size search (the check box "Optimize sample size" checked after a
// Wilks/Proschan test). M, Df and PercEx of the block are not touched.
struct SampleSizeView {
    bool refused = false;      // U of 50 or less: only the message, nothing computed
    std::string frameCaption;  // SampsizeFrm
    std::string comment;       // ComMinLbl, complete
    std::string message;       // box text ("" none)
    std::string messageTitle;
    // The box is shown with the comment as it stands before `commentTail` is appended.
    std::string commentTail;
    // The controls written; an empty optional keeps what the control shows.
    std::optional<std::string> degrMinCaption;  // DegrMinLbl
    std::optional<std::string> degrMinText;     // DegrMinTxb
    std::optional<std::string> row3Caption;     // PercExLbl(3)
    std::optional<std::string> row3Text;        // PercExTxB(3)
    std::optional<std::string> sampMinCaption;  // SampMinLbl
    std::string sampMinText;                    // SampMinTxB
    // The search's numbers.
    int degrees = 0;     // D: 0 for infinite degrees of freedom
    double mopt = 0;     // 0 for an infinite sample size
    double lastA = 0;    // the last probability computed, percent
    int probabilities = 0;  // the probabilities computed by the search
};

SampleSizeView SampleSizeSearch(const GlobalBAS& g, double ur);

// The introduction text (IntroLbl) for the data in the block.
std::string IntroText(const GlobalBAS& g);

// The sample's labels of Frame2.
struct SampleLabels {
    std::string name;      // NameLbl(1)
    std::string sampSize;  // SampSizLbl(1)
    std::string degrees;   // DegreesLbl(1)
    std::string gm;        // GMLbl(1)
    std::string gsd;       // GSDLbl(1)
    std::string unit;      // DimLbl(0)
    std::string frameCaption;  // Frame2
    int frameHelp = 0;         // Frame2's help context number
    std::string gmCaption;     // GMLbl(0)
    std::string gsdCaption;    // GSDLbl(0)
};
SampleLabels SampleLabelsOf(const GlobalBAS& g);

// TvmValLbl(1): the OELV, a blank, the unit and, with a reference period, `separator` and the period.
std::string OelvLabel(const GlobalBAS& g, const std::string& separator);
