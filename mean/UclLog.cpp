/*
 * Lays the mean window's texts out as captioned rows, for the log file and for the printed report.
 * Both go through one shared layout, so a row changed there changes both; what differs is passed
 * in as the two opening lines and the row endings.
 */
#include "mean/UclLog.h"

#include "core/GlobalBAS.h"

namespace {

// Filled by position in both callers, so the order of these members must match their brace lists.
struct Ends {
    std::string name, dim0, dim1, dim2, tvmValUnit, percent;
};

LogBlock block(const UclShown& t, const std::string& first, const std::string& second, const Ends& e) {
    auto row = [](const std::string& caption, const std::string& value) {
        return LogLine(caption).tab(60).text(value);
    };
    LogBlock b;
    b.push_back(first);
    b.push_back(second);
    b.push_back("");
    b.push_back(t.frame2Caption);
    b.push_back(row(t.nameCaption, e.name));
    b.push_back(row(t.sampSizeCaption, t.sampSizeText));
    b.push_back(row(t.degreesCaption, t.degreesText));
    b.push_back(row(t.gmuCaption, t.gmuText).tab(85).text(e.dim0));
    b.push_back(row(t.gsdCaption, t.gsdText));
    b.push_back(row(t.amuCaption, t.amuText).tab(85).text(e.dim1));
    b.push_back("");
    b.push_back(t.uclMeanCaption);
    b.push_back(t.methodText);
    b.push_back(row(t.tvmValCaption, t.tvmValText).text(e.tvmValUnit));
    b.push_back(row(t.uclCaption, t.uclText).tab(85).text(e.dim2));
    b.push_back(row(t.percExCaption, t.percExText).text(e.percent));
    b.push_back(t.conclText);
    return b;
}

}  // namespace

LogBlock UclLogBlock(const UclShown& t) {
    LogBlock b = block(t, t.caption, t.introText, {t.nameText, t.dim[0], t.dim[1], t.dim[2], "", "  %"});
    // The shared layout gives 17 lines; this empty one separates the entry from the next.
    b.push_back("");
    return b;
}

LogBlock UclReportLines(const GlobalBAS& g, const UclShown& t) {
    return block(t, t.introText, t.caption, {g.Naam, g.Dimensie, g.Dimensie, g.Dimensie, g.Dimensie, ""});
}
