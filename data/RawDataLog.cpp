/*
 * Turns the window's texts and the current series into the lines of one log block. The fixed parts
 * come first, then the detection limits if they are in use, then a table with one row per value.
 * It only builds the block; writing it is left to the caller. Columns are set with LogLine::tab,
 * so a text that runs past its column pushes the next item onto a new line.
 */
#include "data/RawDataLog.h"

#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "data/MeasurementRows.h"

LogBlock RawDataLogBlock(const GlobalBAS& g, const RawDataLogTexts& t, const std::string& dateItem) {
    LogBlock b;
    b.push_back(t.caption);
    b.push_back(LogLine().tab(60).text(dateItem));
    // Nothing is placed between the two tabs, so the line is simply padded with blanks up to
    // column 85.
    b.push_back(LogLine("DataCtrlForm").tab(60).tab(85));
    b.emplace_back();
    b.push_back(t.rangeCaption);
    b.push_back(LogLine(t.sampleSizeCaption).tab(80).text(t.sampleSizeValue));
    b.push_back(LogLine(t.lowestCaption).tab(80).text(t.lowestValue).tab(105).text(g.Dimensie));
    b.push_back(LogLine(t.highestCaption).tab(80).text(t.highestValue).tab(105).text(g.Dimensie));
    b.emplace_back();
    if (g.DetectieActief) {
        b.push_back(t.detectionCaption);
        // The caption ends with a line break, after which columns count from 1 again. The value
        // therefore lands at column 80 of the following line.
        b.push_back(LogLine(t.countCaption).tab(80).text(t.countValue));
        b.push_back(LogLine(t.loqCaption).tab(80).text(t.loqText).tab(105).text(g.Dimensie));
        b.push_back(LogLine(t.urrCaption).tab(80).text(t.urrText).tab(105).text(g.Dimensie));
    }
    b.push_back(LogLine(LoadResString(1520))
                    .tab(14)
                    .text(LoadResString(1525))
                    .tab(25)
                    .text(LoadResString(1530))
                    .tab(50)
                    .text(LoadResString(1535)));
    b.emplace_back();
    const int m = static_cast<int>(g.M);
    // Starts at 1 because slot 0 holds no value, and stops at the end of C if M is larger.
    for (int k = 1; k <= m && k < static_cast<int>(g.C.size()); ++k) {
        const double v = g.C[static_cast<size_t>(k)];
        // Value and unit start at columns 25 and 50, like their headings above.
        b.push_back(LogLine()
                        .tab(10)
                        .text(displayNumber(static_cast<double>(k), g.AantalCijfers))
                        .tab(20)
                        .text(OperatorOf(g, v))
                        .tab(25)
                        .text(displayNumber(v, g.AantalCijfers))
                        .tab(50)
                        .text(g.Dimensie));
    }
    return b;
}
