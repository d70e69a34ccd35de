// The descriptive-statistics window's computations: the activation's estimators
// (stored back into the shared data block) with the texts of the boxes and of the
// captions it sets, and the window's log block and printed report built from the
// texts the window shows. Plain C++ over the shared data block; the window only
// copies these texts into its controls and back.
#pragma once

#include <string>

#include "data/LogFile.h"

struct GlobalBAS;

// The GM and GSD captions of estimates taken from the plot's regression line:
// `DetectieTekst`, " Rankit ", the word of string 1760 ("estimates:") less its last two
// characters, then " GMg=" or " GSDg=". Shared by every window that shows GM and GSD.
struct RankitCaptions {
    std::string gm;
    std::string gsd;
};
RankitCaptions rankitCaptions(const std::string& detectieTekst);

// The "current data" frame of the test, mean and comparison windows: with regression
// estimates (`RegressieSchatting`) string 2832 and the Rankit captions, otherwise string 2830
// with strings 2006 and 2008; the help number is the window's own for either case.
struct SampleFrameCaptions {
    std::string frame;
    int help = 0;
    std::string gm;
    std::string gsd;
};
SampleFrameCaptions sampleFrameCaptions(const GlobalBAS& g, int regressionHelp, int sampleHelp);
// The sample size of the test and mean windows: M, and with a sampling duration " samples of "
// and the duration.
std::string sampleSizeText(const GlobalBAS& g);

// What one activation puts on the window.
struct DescriptView {
    // Identification.
    std::string nameText;      // NameTxB
    std::string sampSizeText;  // SampSizTxB
    std::string refDurText;    // RefDurLbl: "Sampling duration", two blanks, Duration; "" without one
    std::string dim0Text;      // DimLbl(0): "Measured in: ", a blank, Dimensie; one blank without a unit
    std::string dimText;       // DimLbl(1) .. DimLbl(9): Dimensie

    // GM and GSD, their presentation (normal or regression estimates).
    bool regression = false;
    std::string descriptCaption;  // DescriptFrame caption
    std::string descriptTooltip;
    int descriptHelp = 0;         // context-help (and what's-this) number of DescriptFrame
    std::string gmCaption;        // GMLbl
    std::string gsdCaption;       // GSDLbl
    std::string gmText, gmuText, gsdText;

    // Arithmetic mean and standard deviation.
    std::string ammlText, amuText, ammvText, amlinText;
    std::string sduText, sdlinText;

    // Detection block; the texts are set only while detection limits are in use.
    std::string windnr;  // WindnrLbl: "20c" with detection limits, "20a" otherwise
    bool detectionVisible = false;
    std::string loqText;          // DetecLTxb
    std::string urrText;          // DetecUTxb
    std::string degreesCaption;   // DegreesLbl(7)
    std::string degreesText;      // DegreesTxb (Df)
    std::string belowText;        // DegreesLbl(5): values below the LOQ
    std::string aboveText;        // DegreesLbl(9): values above the URR
    std::string insideText;       // DegreesLbl(11): values inside the regression range
    std::string fractionText;     // DegreesLbl(6): percentage inside the range and " %"
};

// The activation's computation on the shared data block G: the unbiased GM, the four
// arithmetic-mean and two standard-deviation estimators (written to GMu, LnGM, LnGSD,
// AMml, AMu, AMmv only when Df > 3, SDu, AMlin, SDlin), the percentage inside the
// regression range (in Hulp2), and, in the normal presentation of mode "R", GM and GSD
// recomputed from the values after the texts were formed. Numbers are rendered with
// the display pattern, leading blanks kept.
DescriptView BerekenDescriptief();

// The fraction inside the regression range as the window shows it: the percentage
// with the pattern "   ##0.##" (no point without a decimal after it) and " %".
std::string FractionText(double percent);

// The texts the window shows, as the log block and the report read them.
struct DescriptShown {
    std::string identCaption;     // IdentFrame
    std::string nameCaption;      // NameLbl
    std::string nameText;         // NameTxB
    std::string dim0Caption;      // DimLbl(0)
    std::string sampSizeCaption;  // SampSizLbl
    std::string sampSizeText;     // SampSizTxB
    std::string refDurCaption;    // RefDurLbl

    std::string descriptCaption;  // DescriptFrame
    std::string gmCaption, gmText;    // GMLbl, GMTxB
    std::string gmuCaption, gmuText;  // GMuLbl, GMuTxB
    std::string gsdCaption, gsdText;  // GSDLbl, GSDTxB

    std::string arithmCaption;          // ArithmFrm
    std::string ammlCaption, ammlText;  // AMmlLbl, AMmlTxb
    std::string amuCaption, amuText;    // AMuLbl, AMuTxb
    std::string ammvCaption, ammvText;  // AMmvLbl, AMmvTxb
    std::string amlinCaption, amlinText;  // AMlinLbl, AmlinTxb

    std::string sdCaption;              // SDFrm
    std::string sduCaption, sduText;    // SDULbl, SDUTxb
    std::string sdlinCaption, sdlinText;  // SDlinLbl, SDlinTxb

    std::string detecCaption;                     // DetecFrame
    std::string insideCaption, insideValue;       // DegreesLbl(10), DegreesLbl(11)
    std::string degreesCaption, degreesText;      // DegreesLbl(7), DegreesTxb
    std::string loqCaption, loqText;              // DetcLbl(1), DetecLTxb
    std::string urrCaption, urrText;              // DetcLbl(2), DetecUTxb
    std::string fractionCaption, fractionValue;   // DegreesLbl(3), DegreesLbl(6)
    std::string belowCaption, belowValue;         // DegreesLbl(2), DegreesLbl(5)
    std::string aboveCaption, aboveValue;         // DegreesLbl(8), DegreesLbl(9)
};

// The captions the window loads from the string table together with the texts of one
// activation: what the window shows right after that activation.
DescriptShown ShownAfter(const DescriptView& v);

// The window's block of the log file. Reads Df, InvoerModus, DetectieActief and
// Dimensie of `g`; everything else comes from the shown texts.
LogBlock DescriptiveLogBlock(const GlobalBAS& g, const DescriptShown& t, const std::string& dateItem);

// The lines of the printed report (columns in character cells of a fixed-pitch font).
LogBlock DescriptiveReportLines(const GlobalBAS& g, const DescriptShown& t);
