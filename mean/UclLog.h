// The mean window's block of the log file and its printed report, built from
// the texts the window shows (captions and box contents, visible or not).
#pragma once

#include <string>

#include "data/LogFile.h"

struct GlobalBAS;

struct UclShown {
    std::string caption;          // the window's caption
    std::string introText;        // IntroLbl, with its CR line breaks
    std::string frame2Caption;    // Frame2
    std::string nameCaption, nameText;          // NameLbl(0), NameLbl(1)
    std::string sampSizeCaption, sampSizeText;  // SampSizLbl(0), SampSizLbl(1)
    std::string degreesCaption, degreesText;    // DegreesLbl(0), DegreesLbl(1)
    std::string gmuCaption, gmuText;            // GMuLbl(0), GMuLbl(1)
    std::string gsdCaption, gsdText;            // GSDLbl(0), GSDLbl(1)
    std::string amuCaption, amuText;            // AMuLbl, AMuTxb
    std::string dim[3];                         // DimLbl(0..2)
    std::string uclMeanCaption;                 // UCLmeanFrm
    std::string methodText;                     // Methodlbl
    std::string tvmValCaption, tvmValText;      // TvmValLbl(0), TvmValLbl(1)
    std::string uclCaption, uclText;            // UCLLbl, UCLTxB
    std::string percExCaption, percExText;      // PercExLbl(0), PercExTxB
    std::string conclText;                      // ConclFrm
};

// The 18 lines appended to the log file (no date item).
LogBlock UclLogBlock(const UclShown& t);

// The report's lines: as the log block with the caption and the introduction swapped, Naam
// and Dimensie of `g` in place of the name and unit labels, the unit once more after the
// limit value, no "  %" after the probability and no closing empty line.
LogBlock UclReportLines(const GlobalBAS& g, const UclShown& t);
