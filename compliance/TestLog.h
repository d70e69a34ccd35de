// The exceedance-test window's block of the log file and its printed report,
// built from the texts the window shows.
#pragma once

#include <array>
#include <string>

#include "data/LogFile.h"

struct GlobalBAS;

// What the window shows at the moment of the append or the report.
struct PercExShown {
    std::string caption;         // the window's caption
    std::string intro;           // IntroLbl
    std::string sampleFrame;     // Frame2
    std::string nameCaption, nameValue;          // NameLbl(0), NameLbl(1)
    std::string sampSizeCaption, sampSizeValue;  // SampSizLbl(0), SampSizLbl(1)
    std::string degreesCaption, degreesValue;    // DegreesLbl(0), DegreesLbl(1)
    std::string gmCaption, gmValue, gmUnit;      // GMLbl(0), GMLbl(1), DimLbl(0)
    std::string gsdCaption, gsdValue;            // GSDLbl(0), GSDLbl(1)
    std::string testFrame;                       // UTLFrm
    std::string oelvCaption, oelvValue;          // TvmValLbl(0), TvmValLbl(1)
    std::array<std::string, 3> rowCaption;       // PercExLbl(0..2)
    std::array<std::string, 3> rowText;          // PercExTxB(0..2)
    std::array<std::string, 3> rowUnit;          // DimLbl(2..4)
    std::string comment;                         // CommentLbl
    // The sample-size frame.
    std::string degrMinCaption, degrMinText;     // DegrMinLbl, DegrMinTxb
    std::string row3Caption, row3Text, row3Unit;  // PercExLbl(3), PercExTxB(3), DimLbl(5)
    std::string sampMinCaption, sampMinText;     // SampMinLbl, SampMinTxB
};

// The log block: rows 1 to 17, row 15 (the fraction) only for the EN 689 test ("Tu"),
// and the sample-size rows 18 to 21 only when `sampleSizeRows` (the box checked and shown
// after a Wilks/Proschan test).
LogBlock PercExLogBlock(const PercExShown& t, const std::string& methode, bool sampleSizeRows,
                        const std::string& dateItem);

// The report lines: no date, the data set's name itself, units from Dimensie at column 85
// (none on the row of the percentage), row 15 only for "Tu", never the sample-size rows.
LogBlock PercExReportLines(const GlobalBAS& g, const std::string& methode, const PercExShown& t);
