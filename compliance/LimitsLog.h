// The limits window's block of the log file, built from the captions the
// window shows and the limit value and its setting in the data block.
#pragma once

#include <string>

#include "data/LogFile.h"

struct GlobalBAS;

// The captions and texts the window shows at the moment of the append.
struct LimitsLogTexts {
    std::string caption;              // the window's caption
    std::string messageCaption;       // BoodschLbl as the last refresh set it
    std::string identCaption;         // IdentFrame
    std::string nameCaption;          // NameLbl
    std::string nameText;             // NameTxB
    std::string unitCaption;          // DimLbl(0)
    std::string sampleSizeCaption;    // SampSizLbl
    std::string durationCaption;      // DurationLbl
    std::string oelvFrameCaption;     // EnvirFrame
    std::string oelvCaption;          // TvmValLbl(0)
    std::string unitBesideOelv;       // DimLbl(2)
    std::string refPeriodCaption;     // TvmValLbl(1)
    std::string percentFrameCaption;  // AlphaFrame
    std::string uCaption;             // AlphaLbl(0)
    std::string dCaption;             // AlphaLbl(1)
};

// Caption and date, the message, the identification with unit and duration,
// an empty line, the limit value and its reference period while the limit
// value is not 0, an empty line, and U and D while U is not 0. Numbers are
// written as the display pattern gives them, leading blanks included.
LogBlock LimitsLogBlock(const GlobalBAS& g, const LimitsLogTexts& t, const std::string& dateItem);
