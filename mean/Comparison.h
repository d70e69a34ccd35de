// The comparison window's computations: the current sample's texts, the first
// reference values, the tests of the GSDs and GMs against a reference sample or
// population with the statistics of the two samples combined, and the window's
// log block. Plain C++ over the shared data block; the window only copies the
// texts into its controls and shows the question boxes described here.
#pragma once

#include <functional>
#include <string>

#include "core/MessageBox.h"
#include "data/LogFile.h"

struct GlobalBAS;

// ---------------------------------------------------------------------------
// What an activation shows of the current sample.
struct CurrentSampleView {
    std::string frameCaption;  // HuidigFrame caption: the kind of estimates, the name and the unit
    std::string frameTooltip;
    int frameHelp = 0;         // context-help number of HuidigFrame
    std::string gmCaption;     // GMLbl
    std::string gsdCaption;    // GSDLbl
    std::string refDurCaption; // RefDurLbl: "Sampling duration", two blanks, Duration; "" without one
    std::string dimText;       // DimLbl(1), DimLbl(2), DimLbl(4)
    std::string sampSizeText;  // SampSizTxB, GMTxB, GSDTxB in the display pattern, untrimmed
    std::string gmText;
    std::string gsdText;
};
CurrentSampleView CurrentSample(const GlobalBAS& g);

// The reference values a first activation takes from the current sample: each of
// Mref, GMref and GSDref that is exactly 0 becomes M, GM or GSD.
void TakeFirstReferenceValues(GlobalBAS& g);

// A reference value (Mref, GMref, GSDref) as its box shows it: the display pattern at the
// display precision of g, with as many more digits as it takes to read back as the stored
// value, so that the box shows what the comparison uses (up to the 15 significant digits the
// display renders). Untrimmed.
std::string ReferenceValueText(double value, const GlobalBAS& g);

// The caption of the introduction (IntroLbl) and of the kind explanation (BoodschLbl).
std::string IntroText();
std::string KindExplanation(const GlobalBAS& g);  // reads CR

// The start question ("Are reference data available ?") and the GSD question, with their
// help topics; the GSD question's default button is No.
MsgRequest StartQuestion();
MsgRequest GsdQuestion();

// ---------------------------------------------------------------------------
// Statistics of the comparison (natural logarithms throughout).

// The two-sided percentage of an upper-tail percentage A: 2 x min(A, 100 - A),
// 100 for A = 50.
double TwoSidedPercent(double upperPercent);

// Satterthwaite's degrees of freedom of the separate-variances test, rounded down:
// a value less than 1E-9 below a whole number counts as that number, so that rounding
// in the formula does not cost a degree of freedom; never below 1.
double WelchDegreesOfFreedom(double Df, double DfRef, double a, double b);

// The decision on the GSDs from the answer to the GSD question: "Y" for Yes, "N" for
// No; for Cancel "A" when the two-sided F percentage is below 5, else "P".
std::string GsdDecision(MsgAnswer answer, double gsdTwoSided);
// Whether a decision means pooled variances ("Y" or "P").
bool PooledDecision(const std::string& GSDGelijk);

// The current sample against a reference population EXP(mu) = GMref, EXP(sigma) = GSDref.
struct PopulationTests {
    double X = 0;            // root of the chi-square statistic Df s1^2 / s2^2
    double gsdUpper = 0;     // 100 x Pr(chi-square(Df) > X^2)
    double gsdTwoSided = 0;
    double t = 0;            // ln(GM / GMref) sqrt(Df + 1) / s1
    double gmUpper = 0;      // 100 x Pr(t(Df) > t)
    double gmTwoSided = 0;
};
PopulationTests ComparePopulation(const GlobalBAS& g);

// The GSDs of the current and the reference sample (DfRef as set): F = (s1 / s2)^2.
struct VarianceTest {
    double F = 0;
    double upper = 0;        // 100 x Pr(F(Df, DfRef) > F)
    double twoSided = 0;
};
VarianceTest CompareVariances(const GlobalBAS& g);

// The GMs of the two samples: pooled variances (Student) or separate variances (Welch).
struct MeanTest {
    bool pooled = false;
    double t = 0;            // ln(GMref / GM) over its standard error
    double df = 0;
    double upper = 0;        // 100 x Pr(t(df) > t)
    double twoSided = 0;
};
MeanTest CompareMeans(const GlobalBAS& g, bool pooled);

// The two samples taken together: Df + DfRef + 2 log values.
struct CombinedSample {
    double GM = 0;
    double GSD = 0;
};
CombinedSample CombineSamples(const GlobalBAS& g);

// ---------------------------------------------------------------------------
// The comparison as the Calculate button and the Enter key run it.

// The value that keeps the comparison from being computed, if any.
enum class ComparisonFault {
    None,
    CurrentSample,  // GM not above 0, GSD not above 1 or fewer than 1 degree of freedom
    ReferenceSize,  // a reference sample's size is not a whole number from 2 to 30000
    ReferenceGM,    // reference GM or EXP(mu) not above 0 (or not a finite number)
    ReferenceGSD,   // reference GSD or EXP(sigma) not above 1 (or not a finite number)
};
// For RefType "S" and "P" (a population has no size); None for any other RefType.
ComparisonFault FindComparisonFault(const GlobalBAS& g);
// Title and text of the message that names the refused value.
MsgRequest ComparisonFaultMessage(ComparisonFault fault, const std::string& refType);

struct ComparisonResult {
    enum class Outcome { NotRun, Refused, Population, Sample } outcome = Outcome::NotRun;
    ComparisonFault fault = ComparisonFault::None;
    // Texts for the result boxes; empty after a refusal.
    std::string gsdText;        // GSDInfTxb
    std::string gmText;         // GMInfTxb
    std::string dfCaption;      // SampSizLbl3 (reference sample only)
    std::string dfText;         // SampSizTxb3
    std::string gmCombText;     // GMTxb3
    std::string gsdCombText;    // GSDTxb3
    // The numbers behind them.
    PopulationTests population;
    VarianceTest variances;
    MeanTest means;
    CombinedSample combined;
};

// Runs the comparison of the current sample with the reference of g.RefType: DfRef :=
// Mref - 1; for a reference sample the F test, whose two-sided text is handed to
// `showGsdText` before the GSD question is asked (through MsgBox) and its answer stored
// in GSDGelijk, then the t test and the combined sample. A value outside the domain
// computes nothing: Melding and MeldingTitel name it and a message box shows it.
ComparisonResult RunComparison(GlobalBAS& g, const std::function<void(const std::string&)>& showGsdText);

// ---------------------------------------------------------------------------
// The texts of the window as the log block reads them.
struct ComparisonShown {
    std::string caption;           // the window's caption
    std::string intro;             // IntroLbl
    std::string currentCaption;    // HuidigFrame
    std::string sampSizeCaption, sampSizeText, refDurCaption;  // SampSizLbl, SampSizTxB, RefDurLbl
    std::string gmCaption, gmText;     // GMLbl, GMTxB
    std::string gsdCaption, gsdText;   // GSDLbl, GSDTxB
    std::string dimText;               // DimLbl(2)
    std::string referenceCaption;      // DescrSecond
    std::string refSizeCaption, refSizeText;  // SampSizLbl2, SampSizTxB2
    std::string refGmCaption, refGmText;      // GMLbl2, GMTxB2
    std::string refGsdCaption, refGsdText;    // GSDLbl2, GSDTxB2
    std::string inferenceCaption;             // DescrInfFrm
    std::string gmInfCaption, gmInfText;      // GMinferLbl, GMInfTxb
    std::string gsdInfCaption, gsdInfText;    // GSDinferLbl, GSDInfTxb
    std::string combinedCaption;              // PooledFrm
    std::string combDfCaption, combDfText;    // SampSizLbl3, SampSizTxb3
    std::string combGmCaption, combGmText;    // GMLbl3, GMTxb3
    std::string combGsdCaption, combGsdText;  // GSDLbl3, GSDTxb3
};

// The window's block of the log file: 17 lines, and the combined block of 5 more lines
// for a reference sample (RefType "S").
LogBlock ComparisonLogBlock(const ComparisonShown& s, const std::string& refType);
