// The raw-data window's block of the log file, built from the texts the
// window shows and the current series.
#pragma once

#include <string>

#include "data/LogFile.h"

struct GlobalBAS;

// What the window shows at the moment of the append.
struct RawDataLogTexts {
    std::string caption;             // the window's caption
    std::string rangeCaption;        // RangeFrame
    std::string sampleSizeCaption;   // SampSzLbl(0)
    std::string sampleSizeValue;     // SampSzLbl(1)
    std::string lowestCaption;       // C1Lbl(0)
    std::string lowestValue;         // C1Lbl(1)
    std::string highestCaption;      // CnLbl(0)
    std::string highestValue;        // CnLbl(1)
    std::string detectionCaption;    // DetecChB
    std::string countCaption;        // DegreesLbl(0), ends with CR LF
    std::string countValue;          // DegreesLbl(1)
    std::string loqCaption;          // DetcLbl(0)
    std::string loqText;             // DetecLTxb
    std::string urrCaption;          // DetcLbl(1)
    std::string urrText;             // DetecUTxb
};

// The block: caption, date, the window's object name, the range part, the
// detection part while detection limits are in use, the header and one line
// per value C(1..M) with its operator.
LogBlock RawDataLogBlock(const GlobalBAS& g, const RawDataLogTexts& t, const std::string& dateItem);
