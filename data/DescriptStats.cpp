/*
 * Turns the shared block G into the texts of the descriptive-statistics window, and those texts
 * into log and report lines. BerekenDescriptief reads GM, GSD and Df, stores the derived
 * estimators back in G and returns a DescriptView; ShownAfter joins that view with captions from
 * the string table. The two line builders work from a DescriptShown, so they print what is
 * displayed and read G's fields through their argument just for the unit and for which lines to
 * include. The caption helpers at the end stand apart from this path and serve other windows too.
 */
#include "data/DescriptStats.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayPattern.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"

namespace {

// Counts from the first to the last non-blank, so blanks inside the text are included; a text of
// blanks alone gives 0. Tabs count as characters.
size_t trimmedLength(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    return s.find_last_not_of(' ') - first + 1;
}


// Every value C(1..M) is above 0.
bool valuesAboveZero() {
    const int m = static_cast<int>(G.M);
    // C is 1-based with slot 0 unused, so M values need a size of at least M + 1. An empty series
    // gives false, which keeps GM and GSD from being recomputed from nothing.
    if (m < 1 || static_cast<int>(G.C.size()) <= m) return false;
    for (int k = 1; k <= m; ++k)
        if (!(G.C[static_cast<size_t>(k)] > 0)) return false;
    return true;
}

}  // namespace

std::string FractionText(double percent) {
    std::string text = formatNumber(percent, "   ##0.##");
    // Both decimals are optional: a whole percentage shows no decimal point.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + " %";
}

// The order matters: each text is formed from GM and GSD as they stood on entry, and the
// recomputation at the end replaces them in G afterwards. Moving it up would change what this
// activation shows.
DescriptView BerekenDescriptief() {
    DescriptView v;

    // Identification.
    v.nameText = G.Naam;
    v.sampSizeText = displayNumber(G.M);
    v.refDurText = G.Duration.empty() ? std::string() : LoadResString(364) + "  " + G.Duration;
    v.dim0Text = G.Dimensie.empty() ? std::string(" ") : LoadResString(303) + " " + G.Dimensie;
    v.dimText = G.Dimensie;

    // GM, its unbiased form and GSD.
    v.gmText = displayNumber(G.GM);
    // GMu, like the estimators below, is kept in G as a number; the view receives just its
    // rendered text.
    G.GMu = FinneySerieNeg(G.GM, G.GSD);
    v.gmuText = displayNumber(G.GMu);
    v.gsdText = displayNumber(G.GSD);

    // Arithmetic mean.
    G.LnGM = std::log(G.GM);
    G.LnGSD = std::log(G.GSD);
    // Lognormal mean, exp(ln GM + (ln GSD)^2 / 2). With GM 10 and GSD 2 this is exp(2.3026 +
    // 0.2402), about 12.7. It needs the two logarithms stored just above.
    G.AMml = std::exp(G.LnGM + G.LnGSD * G.LnGSD / 2);
    v.ammlText = displayNumber(G.AMml);
    G.AMu = FinneyGn(G.Df, G.GM, G.GSD);
    v.amuText = displayNumber(G.AMu);
    if (G.Df > 3) {
        G.AMmv = FinneySerie3(G.Df, G.GM, G.GSD);
        v.ammvText = displayNumber(G.AMmv);
    } else {
        // AMmv in G is not touched here and keeps its earlier value, so test Df before reading it.
        v.ammvText = "   unknown";
    }

    // Arithmetic standard deviation, then the mean and SD of the values themselves (or of
    // the lognormal distribution).
    G.SDu = std::sqrt(FinneySerieVar(G.Df, G.GM, G.GSD));
    v.sduText = displayNumber(G.SDu);
    // Fills AMlin and SDlin in G, so it has to run before the next two lines read them.
    BerekenAMSD();
    v.amlinText = displayNumber(G.AMlin);
    v.sdlinText = displayNumber(G.SDlin);

    // Detection block.
    v.detectionVisible = G.DetectieActief;
    // Without detection limits the block's texts and its degrees caption stay empty in the view.
    if (!G.DetectieActief) {
        v.windnr = "20a";
    } else {
        v.windnr = "20c";
        v.loqText = displayNumber(G.DetecOnderGrens);
        v.urrText = displayNumber(G.DetecBovenGrens);
        v.degreesCaption = LoadResString(2004);
        v.degreesText = displayNumber(G.Df);
        // IndexOnder and IndexBoven are the 1-based first and last positions inside the range.
        // With M = 20, IndexOnder = 4 and IndexBoven = 18, 3 values lie below, 2 above and 15
        // inside.
        v.belowText = displayNumber(static_cast<double>(G.IndexOnder - 1));
        v.aboveText = displayNumber(G.M - G.IndexBoven);
        v.insideText = displayNumber(static_cast<double>(G.NRegressie));
        // The guard avoids dividing by zero for an empty series. 15 of 20 values give 75, shown as
        // "75 %" after the pattern's leading blanks.
        G.Hulp2 = G.M > 0 ? 100.0 * G.NRegressie / G.M : 0.0;
        v.fractionText = FractionText(G.Hulp2);
    }

    // Presentation of GM and GSD.
    v.regression = G.DetectieActief && G.RegressieSchatting;
    // Both flags are needed: regression estimates with detection limits switched off get the
    // normal captions.
    if (v.regression) {
        v.descriptCaption = LoadResString(2002);
        v.descriptTooltip = LoadResString(2003);
        v.descriptHelp = 101210;
        const RankitCaptions captions = rankitCaptions(G.DetectieTekst);
        v.gmCaption = captions.gm;
        v.gsdCaption = captions.gsd;
        // GM and GSD stay as the plot's regression left them.
    } else {
        v.descriptCaption = LoadResString(2000);
        v.descriptTooltip = LoadResString(2001);
        v.descriptHelp = 101050;
        v.gmCaption = LoadResString(2006);
        v.gsdCaption = LoadResString(2008);
        // The boxes keep the values shown above; the recomputed ones show next time. A series
        // still being typed (a value of 0 or less) has no logarithms: GM and GSD stay.
        if (G.InvoerModus == "R" && valuesAboveZero()) BerekenGMGSD(G.GM, G.GSD);
    }
    return v;
}

DescriptShown ShownAfter(const DescriptView& v) {
    DescriptShown t;
    t.identCaption = LoadResString(300);
    t.nameCaption = LoadResString(400);
    t.nameText = v.nameText;
    t.dim0Caption = v.dim0Text;
    t.sampSizeCaption = LoadResString(301);
    t.sampSizeText = v.sampSizeText;
    t.refDurCaption = v.refDurText;

    t.descriptCaption = v.descriptCaption;
    t.gmCaption = v.gmCaption;
    t.gmText = v.gmText;
    t.gmuCaption = LoadResString(2010);
    t.gmuText = v.gmuText;
    t.gsdCaption = v.gsdCaption;
    t.gsdText = v.gsdText;

    t.arithmCaption = LoadResString(2020);
    t.ammlCaption = LoadResString(2012);
    t.ammlText = v.ammlText;
    t.amuCaption = LoadResString(2014);
    t.amuText = v.amuText;
    t.ammvCaption = LoadResString(2016);
    t.ammvText = v.ammvText;
    t.amlinCaption = LoadResString(2030);
    t.amlinText = v.amlinText;

    t.sdCaption = LoadResString(2025);
    t.sduCaption = LoadResString(2018);
    t.sduText = v.sduText;
    t.sdlinCaption = LoadResString(2035);
    t.sdlinText = v.sdlinText;

    t.detecCaption = LoadResString(1720);
    t.insideCaption = LoadResString(1724);
    t.insideValue = v.insideText;
    // The view carries this caption only while detection limits are in use; otherwise the same
    // string is loaded here, so the caption is filled either way.
    t.degreesCaption = v.degreesCaption.empty() ? LoadResString(2004) : v.degreesCaption;
    t.degreesText = v.degreesText;
    t.loqCaption = LoadResString(1721);
    t.loqText = v.loqText;
    t.urrCaption = LoadResString(1722);
    t.urrText = v.urrText;
    t.fractionCaption = LoadResString(1725);
    t.fractionValue = v.fractionText;
    t.belowCaption = LoadResString(1727);
    t.belowValue = v.belowText;
    t.aboveCaption = LoadResString(1728);
    t.aboveValue = v.aboveText;
    return t;
}

namespace {

// caption; Tab(60); value; Tab(85); unit
std::string valueLine(const std::string& caption, const std::string& value, const std::string& unit) {
    return LogLine(caption).tab(60).text(value).tab(85).text(unit);
}

// For values without a unit: the GSD, which is a ratio, and the counts and percentage of the
// detection range.
std::string pairLine(const std::string& caption, const std::string& value) {
    return LogLine(caption).tab(60).text(value);
}

}  // namespace

namespace {

// The estimator lines that the log block and the report share: the descriptive
// frame, the arithmetic means and the unbiased standard deviation.
void appendEstimatorLines(LogBlock& b, const GlobalBAS& g, const DescriptShown& t) {
    const std::string& unit = g.Dimensie;
    b.emplace_back();
    b.push_back(t.descriptCaption);
    b.push_back(valueLine(t.gmCaption, t.gmText, unit));
    b.push_back(valueLine(t.gmuCaption, t.gmuText, unit));
    b.push_back(pairLine(t.gsdCaption, t.gsdText));
    b.emplace_back();
    b.push_back(t.arithmCaption);
    b.push_back(valueLine(t.ammlCaption, t.ammlText, unit));
    b.push_back(valueLine(t.amuCaption, t.amuText, unit));
    // The same test as in BerekenDescriptief, so the "unknown" text stays out of the log and the
    // report.
    if (g.Df > 3) b.push_back(valueLine(t.ammvCaption, t.ammvText, unit));
    if (g.InvoerModus == "R") b.push_back(valueLine(t.amlinCaption, t.amlinText, unit));
    b.emplace_back();
    b.push_back(t.sdCaption);
    // The SDlin line is left to the callers, because the log and the report place it in different
    // columns.
    b.push_back(valueLine(t.sduCaption, t.sduText, unit));
}

// The detection and regression range, shown only while detection limits are in use.
void appendDetectionLines(LogBlock& b, const GlobalBAS& g, const DescriptShown& t,
                          const std::string& degreesLine) {
    if (!g.DetectieActief) return;
    const std::string& unit = g.Dimensie;
    b.emplace_back();
    b.push_back(t.detecCaption);
    b.push_back(pairLine(t.insideCaption, t.insideValue));
    b.push_back(degreesLine);
    b.push_back(valueLine(t.loqCaption, t.loqText, unit));
    b.push_back(valueLine(t.urrCaption, t.urrText, unit));
    b.emplace_back();
    b.push_back(pairLine(t.fractionCaption, t.fractionValue));
    b.push_back(pairLine(t.belowCaption, t.belowValue));
    b.push_back(pairLine(t.aboveCaption, t.aboveValue));
}

}  // namespace

// Builds the log layout, with the date item beside the identification caption. SDlin is added
// between the shared estimator lines and the detection lines, for mode "R" alone.
LogBlock DescriptiveLogBlock(const GlobalBAS& g, const DescriptShown& t, const std::string& dateItem) {
    const std::string& unit = g.Dimensie;
    LogBlock b;
    b.push_back(LogLine(t.identCaption).tab(60).text(dateItem));
    b.push_back(LogLine(t.nameCaption).tab(60).text(t.nameText).tab(73).text(t.dim0Caption));
    b.push_back(LogLine(t.sampSizeCaption).tab(60).text(t.sampSizeText).tab(85).text(t.refDurCaption));
    appendEstimatorLines(b, g, t);
    if (g.InvoerModus == "R") b.push_back(valueLine(t.sdlinCaption, t.sdlinText, unit));
    appendDetectionLines(b, g, t, pairLine(t.degreesCaption, t.degreesText));
    return b;
}

LogBlock DescriptiveReportLines(const GlobalBAS& g, const DescriptShown& t) {
    const std::string& unit = g.Dimensie;
    LogBlock b;
    b.push_back(t.identCaption);
    b.push_back(t.nameCaption + "    " + t.nameText);
    b.push_back(LogLine(t.sampSizeCaption).tab(60).text(t.sampSizeText).text("   ").text(t.refDurCaption));
    appendEstimatorLines(b, g, t);
    // This line starts in the second print zone (column 15).
    if (g.InvoerModus == "R")
        b.push_back(LogLine().tab(15).text(t.sdlinCaption).tab(60).text(t.sdlinText).tab(85).text(unit));
    // The report joins the degrees caption and its value directly, where the log puts the value at
    // column 60; that is why the finished line is passed in.
    appendDetectionLines(b, g, t, t.degreesCaption + t.degreesText);
    return b;
}

RankitCaptions rankitCaptions(const std::string& detectieTekst) {
    const std::string s = LoadResString(1760);
    const size_t L = trimmedLength(s);
    // With "estimates:" the length is 10 and 8 characters are kept, giving " Rankit estimate"
    // after detectieTekst. The length test keeps L - 2 from wrapping around, as size_t is
    // unsigned.
    const std::string head = detectieTekst + " Rankit " + (L >= 2 ? s.substr(0, L - 2) : std::string());
    return {head + " GMg=", head + " GSDg="};
}

SampleFrameCaptions sampleFrameCaptions(const GlobalBAS& g, int regressionHelp, int sampleHelp) {
    // RegressieSchatting alone decides here; DetectieActief is not consulted.
    if (g.RegressieSchatting) {
        const RankitCaptions captions = rankitCaptions(g.DetectieTekst);
        return {LoadResString(2832), regressionHelp, captions.gm, captions.gsd};
    }
    return {LoadResString(2830), sampleHelp, LoadResString(2006), LoadResString(2008)};
}

std::string sampleSizeText(const GlobalBAS& g) {
    // The number is rendered with AantalCijfers, unlike the sample size in BerekenDescriptief. A
    // Duration of "8 h" adds " samples of 8 h".
    std::string text = displayNumber(g.M, g.AantalCijfers);
    if (!g.Duration.empty()) text += " " + LoadResString(2105) + " " + g.Duration;
    return text;
}
