/*
 * Lays out the texts of a shown exceedance test as lines for the log file and for the printed
 * report. Both builders start from an empty block and append rows in output order, taking the rows
 * they share from the same helpers so that the two layouts stay in step. Nothing is computed here,
 * so the texts must already hold the result.
 */
#include "compliance/TestLog.h"

#include "core/GlobalBAS.h"

namespace {
std::string pair(const std::string& caption, const std::string& value) {
    return LogLine(caption).tab(60).text(value);
}
std::string withUnit(const std::string& caption, const std::string& value, const std::string& unit) {
    return LogLine(caption).tab(60).text(value).text(" ").text(unit);
}
// Sets the unit at its own column, whereas withUnit() puts it one space after the value, where it
// shifts with the value's length.
std::string atUnitColumn(const std::string& caption, const std::string& value, const std::string& unit) {
    return LogLine(caption).tab(60).text(value).tab(85).text(unit);
}

// Rows 1 to 3 and 6 to 12, which the log and the report share around their own rows.
void head(LogBlock& b, const PercExShown& t) {
    b.push_back(t.caption);
    b.push_back(t.intro);
    b.emplace_back();
}
void sample(LogBlock& b, const PercExShown& t) {
    b.push_back(pair(t.sampSizeCaption, t.sampSizeValue));
    b.push_back(pair(t.degreesCaption, t.degreesValue));
}
void limit(LogBlock& b, const PercExShown& t) {
    b.push_back(pair(t.gsdCaption, t.gsdValue));
    b.emplace_back();
    b.push_back(t.testFrame);
    b.push_back(pair(t.oelvCaption, t.oelvValue));
}
}  // namespace

LogBlock PercExLogBlock(const PercExShown& t, const std::string& methode, bool sampleSizeRows,
                        const std::string& dateItem) {
    LogBlock b;
    head(b, t);
    b.push_back(pair(t.sampleFrame, dateItem));
    b.push_back(pair(t.nameCaption, t.nameValue));
    sample(b, t);
    b.push_back(withUnit(t.gmCaption, t.gmValue, t.gmUnit));
    limit(b, t);
    // Index 2 passes only for "Tu", which gives three rows; any other method gives two.
    for (int i = 0; i < 3; ++i)
        if (i < 2 || methode == "Tu") b.push_back(withUnit(t.rowCaption[i], t.rowText[i], t.rowUnit[i]));
    b.push_back(t.comment);
    b.emplace_back();
    if (sampleSizeRows) {
        b.push_back(pair(t.degrMinCaption, t.degrMinText));
        b.push_back(withUnit(t.row3Caption, t.row3Text, t.row3Unit));
        b.push_back(pair(t.sampMinCaption, t.sampMinText));
        b.emplace_back();
    }
    return b;
}

// Name and unit come from g, the other texts from t, so both must describe the same data set.
LogBlock PercExReportLines(const GlobalBAS& g, const std::string& methode, const PercExShown& t) {
    LogBlock b;
    head(b, t);
    b.push_back(t.sampleFrame);
    b.push_back(pair(t.nameCaption, g.Naam));
    sample(b, t);
    b.push_back(atUnitColumn(t.gmCaption, t.gmValue, g.Dimensie));
    limit(b, t);
    b.push_back(pair(t.rowCaption[0], t.rowText[0]));
    b.push_back(atUnitColumn(t.rowCaption[1], t.rowText[1], g.Dimensie));
    if (methode == "Tu") b.push_back(atUnitColumn(t.rowCaption[2], t.rowText[2], g.Dimensie));
    b.push_back(t.comment);
    b.emplace_back();
    return b;
}
