/*
 * Lays out one log block as a list of lines, pairing the captions passed in with values that come
 * mostly from the data block. Numbers are formatted with the block's own digit setting,
 * AantalCijfers, and neither input is changed.
 */
#include "compliance/LimitsLog.h"

#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"

LogBlock LimitsLogBlock(const GlobalBAS& g, const LimitsLogTexts& t, const std::string& dateItem) {
    LogBlock b;
    b.push_back(LogLine(t.caption).tab(80).text(dateItem));
    b.push_back(t.messageCaption);
    b.push_back(t.identCaption);
    b.push_back(LogLine(t.nameCaption)
                    .tab(80)
                    .text(t.nameText)
                    .tab(105)
                    .text(t.unitCaption)
                    .text(" ")
                    .text(g.Dimensie));
    b.push_back(LogLine(t.sampleSizeCaption)
                    .tab(80)
                    .text(displayNumber(g.M, g.AantalCijfers))
                    .tab(105)
                    .text(t.durationCaption)
                    .text(" ")
                    .text(g.Duration));
    b.emplace_back();
    // An unset limit value counts as 0 here, so it drops the section just as a stored 0 does.
    if (valueOrZero(g.TvmVal) != 0) {
        b.push_back(t.oelvFrameCaption);
        b.push_back(LogLine(t.oelvCaption)
                        .tab(80)
                        .text(displayNumber(g.TvmVal, g.AantalCijfers))
                        .tab(105)
                        .text(t.unitBesideOelv));
        b.push_back(LogLine(t.refPeriodCaption).tab(80).text(g.RefPeriode).tab(105));
    }
    b.emplace_back();
    // U alone decides for both percentages: with U at 0 a stored D is not logged, and with U set a
    // D of 0 is.
    if (g.AlphaU != 0) {
        b.push_back(t.percentFrameCaption);
        b.push_back(LogLine(t.uCaption).tab(80).text(displayNumber(g.AlphaU, g.AantalCijfers)).tab(105).text("%"));
        b.push_back(LogLine(t.dCaption).tab(80).text(displayNumber(g.DeltaD, g.AantalCijfers)).tab(105).text("%"));
    }
    return b;
}
