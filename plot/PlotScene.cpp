/*
 * Builds the probability plot as data in a PlotModel: strokes, label texts and positions, limit
 * lines and bar positions, in twips. PlotStatus runs a redraw: it recounts the regression range,
 * draws one of three papers, lets PlotRegressie fit and add its line, places the limits and
 * finally moves labels that collide. The steps share p.mod and the data block G, so their order
 * matters: the regression needs the span the paper stored, and the collision pass needs the
 * finished strokes. Values are read from position 1 upward, and position 0 supplies the value
 * drawn as the median.
 */
#include "plot/PlotScene.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayPattern.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/NormalDistribution.h"
#include "core/ShapiroWilk.h"
#include "core/StringTable.h"
#include "data/LogFile.h"
#include "data/MeasurementRows.h"
#include "plot/PlotTransform.h"

// ---------------------------------------------------------------------------
// Labels

namespace {

// These names are the lookup keys used throughout the drawing code. A name that stands in none of
// the three lists makes operator[] throw, so a label has to be added to a list before any code
// places it.
const char* const kFixedLabels[] = {
    "LblKoptekst", "LblRightTxt", "LblXasEinde", "LblYasTop", "LblR1",     "LblRM_2",
    "LblRMedian",  "LblC1",       "LblCm",       "LblMedian", "LblRegres", "LblShapiro",
    "LblDescrip",  "LblOntwikkel", "LblLnLOQ",   "LblLnURR"};

std::vector<std::string> makeDecadeNames() {
    std::vector<std::string> names;
    // Gives 2 x 3 x 9 = 54 names, from LblC_1micro to LblC_900milli. decadeLabelName builds the
    // same spelling from a value, so the two have to change together.
    for (const char* unit : {"micro", "milli"})
        for (int scale : {1, 10, 100})
            for (int k = 1; k <= 9; ++k) names.push_back("LblC_" + std::to_string(k * scale) + unit);
    return names;
}

}  // namespace

const std::vector<std::string>& decadeLabelNames() {
    // Built at the first call and kept, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<std::string> names = makeDecadeNames();
    return names;
}

const std::vector<std::string>& probabilityLabelNames() {
    // One name, lblyas_95_procent, starts with small letters. Lookups compare the exact spelling,
    // so it has to be written that way here and in kProbabilityRows.
    static const std::vector<std::string> names = {
        "LblYas_1_promille",  "LblYas_1_procent",  "LblYas_5_procent",  "LblYas_10_procent",
        "LblYas_15_procent",  "LblYas_20_procent", "LblYas_30_procent", "LblYas_40_procent",
        "LblYas_60_procent",  "LblYas_70_procent", "LblYas_80_procent", "LblYas_85_procent",
        "LblYas_90_procent",  "lblyas_95_procent", "LblYas_99_procent", "LblYas_999_promille"};
    return names;
}

std::string decadeLabelName(double v) {
    // Counts in rounded thousandths, so that a product such as 3 x 0.1 = 0.30000000000000004 still
    // gives 300 and the name LblC_300micro. A value of 30 gives 30000 thousandths and the name
    // LblC_30milli. From 1 upward the division drops any fraction, which is enough for the whole
    // values the grid asks for there; a result beyond 900milli would name no label.
    const long long thousandths = std::llround(v * 1000);
    if (thousandths < 1000) return "LblC_" + std::to_string(thousandths) + "micro";
    return "LblC_" + std::to_string(thousandths / 1000) + "milli";
}

PlotLabels::PlotLabels() {
    const auto add = [this](const std::string& name, bool visible) {
        PlotLabel l;
        l.name = name;
        l.visible = visible;
        labels_.push_back(std::move(l));
    };
    for (const char* n : kFixedLabels) add(n, true);
    for (const auto& n : probabilityLabelNames()) add(n, true);
    for (const auto& n : decadeLabelNames()) add(n, false);
    // Hidden as the window loads: all decade labels, the probability labels but
    // 0.1 %, 85 % and 99.9 %, the trace and the limit-line captions.
    for (auto& l : labels_) {
        // rfind with position 0 looks for the prefix at the start of the name and nowhere else.
        // Both spellings are needed, or the 95 % label would stay visible at loading.
        const std::string& n = l.name;
        if (n.rfind("LblYas_", 0) == 0 || n.rfind("lblyas_", 0) == 0)
            l.visible = n == "LblYas_1_promille" || n == "LblYas_85_procent" || n == "LblYas_999_promille";
        if (n == "LblOntwikkel" || n == "LblLnLOQ" || n == "LblLnURR") l.visible = false;
    }
}

// Finds a label through index_, a cache from name to position that is filled even by const
// lookups. A hit counts only when the label at that position still carries the name, because
// labels_ can be changed from outside through all(). On a miss the index is rebuilt once and asked
// again; an unknown name returns labels_.size(), at the cost of a rebuild for each such call. When
// two labels share a name, emplace keeps the first.
size_t PlotLabels::find(std::string_view name) const {
    const auto lookup = [&] {
        const auto it = index_.find(std::string(name));
        return it != index_.end() && it->second < labels_.size() && labels_[it->second].name == name
                   ? it->second
                   : labels_.size();
    };
    size_t k = lookup();
    if (k < labels_.size()) return k;
    index_.clear();
    for (size_t i = 0; i < labels_.size(); ++i) index_.emplace(labels_[i].name, i);
    return lookup();
}

// An unknown name makes find return the size, and at() then throws std::out_of_range instead of
// creating a label. Use has() to ask first.
PlotLabel& PlotLabels::operator[](std::string_view name) { return labels_.at(find(name)); }
const PlotLabel& PlotLabels::operator[](std::string_view name) const { return labels_.at(find(name)); }
bool PlotLabels::has(std::string_view name) const { return find(name) < labels_.size(); }

// ---------------------------------------------------------------------------
// Model

PlotModel::PlotModel(MeasureText m) : measure(std::move(m)) {
    // The starting positions put each bar at its own end of the data. Vertical bars count down
    // from the highest value, so the LOQ bar starts at 100 and the URR bar at 0; horizontal bars
    // count up from the lowest value, so the numbers are exchanged.
    VScLowLimit.value = 100;
    VScUplimit.value = 0;
    HScLowLimit.value = 0;
    HScUplimit.value = 100;
    // Fixes the thickness of the bars here; their length and place follow the size of the surface
    // and are set in PlotStatus.
    for (LimitBar* b : {&VScLowLimit, &VScUplimit}) b->width = 240;
    for (LimitBar* b : {&HScLowLimit, &HScUplimit}) b->height = 160;
    for (auto& l : labels.all()) {
        // Without a measuring function the labels have no size, and the collision pass later
        // passes over labels whose box is empty.
        const TextSize s = measure ? measure(l.font, l.caption) : TextSize{};
        l.width = s.width;
        l.height = s.height;
    }
    labels["LblKoptekst"].font = "Arial";
    // The median's text is cleared before it is placed: it keeps a size of its own
    // so that it stands beside the axis, or centred on the median.
    PlotLabel& median = labels["LblMedian"];
    median.autoSize = false;
    median.width = kMedianLabelWidth;
    median.height = kMedianLabelHeight;
}

// Sets the text and, for a label that sizes itself, its new width and height. The position stays
// as it was, so a position computed from the width depends on whether it is worked out before or
// after this call. A label with a fixed size keeps that size whatever its text.
void PlotModel::setCaption(std::string_view label, std::string caption) {
    PlotLabel& l = labels[label];
    l.caption = std::move(caption);
    if (measure && l.autoSize) {
        const TextSize s = measure(l.font, l.caption);
        l.width = s.width;
        l.height = s.height;
    }
}

void PlotModel::line(double x1, double y1, double x2, double y2, std::uint32_t colour) {
    strokes.push_back(Stroke{x1, y1, x2, y2, colour});
}

void PlotModel::cross(double x, double y) {
    // The centre is kept beside the two strokes because the collision pass treats a cross as a box
    // reaching 60 twips to each side, which it could not tell from the bare strokes.
    crossCentres.push_back(Point{x, y});
    line(x - 60, y - 60, x + 60, y + 60);
    line(x + 60, y - 60, x - 60, y + 60);
}

// ---------------------------------------------------------------------------
// Shared helpers of the drawings

namespace plotseries {

// Returns the number of values that may be read, or 0 when there is no usable series. Positions 0
// to m are used, so both arrays need at least m + 1 entries: 5 values with an array of size 5 give
// 0. Callers test this result before they use c() or ct(), which do no such check themselves.
int seriesM() {
    const int m = static_cast<int>(G.M);
    if (m < 1 || static_cast<int>(G.C.size()) <= m || static_cast<int>(G.CTransf.size()) <= m) return 0;
    return m;
}
double c(int k) { return G.C[static_cast<size_t>(k)]; }
double ct(int k) { return G.CTransf[static_cast<size_t>(k)]; }

}  // namespace plotseries

using plotseries::c;
using plotseries::ct;
using plotseries::seriesM;

namespace {

// A position outside the stored scores gives 0; safe() then turns a zero outermost score into 1
// where it serves as a divisor.
double nscore(int i) {
    return i >= 0 && static_cast<size_t>(i) < G.NScore.size() ? G.NScore[static_cast<size_t>(i)] : 0.0;
}
// Divisors that are never 0: a series without span or without scores still draws.
double safe(double d) { return d > 0 && std::isfinite(d) ? d : 1.0; }

// The normal score of the k-th value (ascending).
double scoreOf(int k, int m) {
    // Half the scores are stored, with the outermost at position 1, and the sign comes from the
    // side of the middle. With 5 values, k = 1 to 5 gives -nscore(1), -nscore(2), 0, nscore(2),
    // nscore(1). With 4 values there is no middle, and k = 3 gives nscore(2).
    if (k <= m / 2) return -nscore(k);
    if (m % 2 == 1 && k == (m + 1) / 2) return 0;
    return nscore(m - k + 1);
}

std::string shown(double v) { return trimBlanks(displayNumber(v)); }
std::string mText(double m) { return plainNumberText(m); }
std::string percentText(double x) { return formatNumber(x, "#0.0#") + "%"; }

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The value of C drawn at the low and the high end of the value axis: under the
// reciprocal the smallest transformed value belongs to the largest value.
struct Ends {
    int low = 1, high = 1;
};
Ends endsOf(const std::string& Transf, int m) {
    return isDecreasing(Transf) ? Ends{m, 1} : Ends{1, m};
}

std::string titleText(const std::string& Transf) {
    const std::string& cr = G.CR;
    return LoadResString(1701) + cr + LoadResString(1702) + trimBlanks(G.Naam) + cr + LoadResString(1703) +
           (Transf == "Unt" ? std::string() : Transf) + LoadResString(1704);
}

std::string rightText(const PlotClock& k) {
    const std::string& cr = G.CR;
    return "TARVOMET" + cr + LogDateItem(k.year, k.month, k.day) + cr + "time : " + twoDigits(k.hour) + ":" +
           twoDigits(k.minute) + ":" + twoDigits(k.second) + cr + "window_17a";
}

std::string unitLine() {
    return G.Dimensie.empty() ? LoadResString(1706) : "in " + trimBlanks(G.Dimensie);
}

std::string scaleLine(const std::string& Transf) {
    return (Transf == "Unt" ? std::string("Linear") : Transf) + LoadResString(1708);
}

void setFrame(PlotModuleState& s, double SX, double SY) {
    // The data box runs from 20 % to 90 % of the height and from 20 % to 80 % of the width: a
    // height of 10000 gives 2000 and 9000. The factors 0.7 and 0.6 in the mappings below are these
    // differences, so a change here has to be made there too.
    s.YasTop = static_cast<float>(0.2 * SY);
    s.YasBot = static_cast<float>(0.9 * SY);
    s.XasStart = static_cast<float>(0.2 * SX);
    s.XasEinde = static_cast<float>(0.8 * SX);
}

void axes(PlotModel& p) {
    // Both axes stand 60 twips outside the data box, so that a point on its edge does not lie on
    // an axis. clearLabelCollisions repeats these coordinates for its obstacles and has to follow
    // any change.
    const auto& s = p.mod;
    p.line(s.XasStart - 60, s.YasTop - 120, s.XasStart - 60, s.YasBot + 60);
    p.line(s.XasStart - 60, s.YasBot + 60, s.XasEinde + 120, s.YasBot + 60);
}

void cornerTicks(PlotModel& p) {
    const auto& s = p.mod;
    p.line(s.XasStart - 90, s.YasTop, s.XasStart + 30, s.YasTop);
    p.line(s.XasStart - 90, s.YasBot, s.XasStart + 30, s.YasBot);
    p.line(s.XasStart, s.YasBot - 30, s.XasStart, s.YasBot + 90);
    p.line(s.XasEinde, s.YasBot - 30, s.XasEinde, s.YasBot + 90);
}

// The guard of a range without detection limits whose ends show no usable spread.
void rangeGuard(int m) {
    if (m == 2 || G.DetectieActief || m < 1) return;
    const int io = std::clamp(G.IndexOnder, 1, m), ib = std::clamp(G.IndexBoven, 1, m);
    const double a = c(io), b = c(ib);
    // The spread is the difference of the ends relative to their mean: ends of 9 and 11 give 0.2.
    const double spread = std::fabs(2 * (b - a) / (a + b));
    const double ratio = b / a;
    // The test names the good case, so that a result that is not a number, as from two ends of 0,
    // also goes on to the reset. Equal ends give a spread of 0 and text 1714, while ends of 1E-6
    // and 1E+5 give a ratio of 1E+11 and text 1713.
    if (spread >= 1E-10 && ratio <= 1E+10) return;
    G.Melding = LoadResString(1712) + LoadResString(ratio > 1E+10 ? 1713 : 1714) + LoadResString(1715);
    G.DetecBovenGrens = 1.05 * c(m);
    // The indices go back to the full range here, before PlotRegressie reads them for its fit.
    G.IndexOnder = 1;
    G.DetecOnderGrens = 0.95 * c(1);
    G.IndexBoven = m;
    G.NRegressie = m;
}

// Clearing the picture and the texts the regression writes.
void clearPicture(PlotModel& p) {
    // Strokes and cross centres go together; centres left from the previous drawing would push
    // labels away from crosses that are no longer there. The median's text stays empty unless the
    // drawing finds room for it.
    p.strokes.clear();
    p.crossCentres.clear();
    for (const char* n : {"LblRegres", "LblShapiro", "LblDescrip", "LblMedian"}) p.setCaption(n, "");
}

// The default and the inverse plot: the same steps with the axes exchanged.
void drawNormalOrInverse(PlotModel& p, double SX, double SY, const std::string& Transf, bool inverse) {
    const int m = seriesM();
    PlotModuleState& s = p.mod;
    auto& L = p.labels;
    if (m < 1) return;
    // PlotRegressie reads this span later to put its line on the same scale, so a paper has to be
    // drawn before the regression. The raw value is stored; the drawing divides by the guarded
    // copy in range.
    s.CTransfBereik = ct(m) - ct(1);
    clearPicture(p);
    setFrame(s, SX, SY);
    axes(p);
    const double range = safe(s.CTransfBereik);
    const double n1 = safe(nscore(1));
    const Ends ends = endsOf(Transf, m);

    L["LblKoptekst"].font = "Arial";
    L["LblKoptekst"].top = 0.02 * SY;
    L["LblKoptekst"].left = SX / 2 - L["LblKoptekst"].width / 2;
    p.setCaption("LblKoptekst", titleText(Transf));
    L["LblRightTxt"].top = 0.02 * SY;
    L["LblRightTxt"].left = s.XasEinde + 120;
    p.setCaption("LblRightTxt", rightText(p.clock));

    const std::string& cr = G.CR;
    const std::string t3 = LoadResString(1705) + cr + unitLine() + cr + LoadResString(1707) + cr + scaleLine(Transf);
    const std::string t4 = LoadResString(1709) + cr + LoadResString(1710) + cr + LoadResString(1711);
    const std::string lowText = shown(c(ends.low));
    const std::string highText = shown(c(ends.high));
    const std::string lowName = "C(" + mText(ends.low) + ")";
    const std::string highName = "C(" + mText(ends.high) + ")";

    // Positions by the two mappings.
    const auto xScore = [&](double sc) { return SX * (0.5 + 0.3 * sc / n1); };
    // CTransf(1) lands on YasBot and CTransf(M) on YasTop, because heights in the picture grow
    // downward. PlotRegressie carries its own copies of these mappings for the line, and both have
    // to agree or the line leaves its points.
    const auto yValue = [&](double t) { return s.YasBot - 0.7 * SY * (t - ct(1)) / range; };
    const auto xValue = [&](double t) { return s.XasStart + 0.6 * SX * (t - ct(1)) / range; };
    // A score of n1 gives the top of the box, 0 its middle and -n1 the bottom, since 0.35 + 0.35 =
    // 0.7 of the height.
    const auto yScore = [&](double sc) { return s.YasTop + SY * (0.35 - 0.35 * sc / n1); };
    // These two choose the axis for score and value, so the loop over the points below serves both
    // plots. Each takes both coordinates of a point and uses the one that belongs to its axis.
    const auto xOf = [&](double sc, double t) { return inverse ? xValue(t) : xScore(sc); };
    const auto yOf = [&](double sc, double t) { return inverse ? yScore(sc) : yValue(t); };

    auto place = [&](const char* name, double top, double left) {
        L[name].top = top;
        L[name].left = left;
    };

    if (!inverse) {
        p.setCaption("LblYasTop", t3);
        place("LblYasTop", s.YasTop - L["LblYasTop"].height - 120, s.XasStart - L["LblYasTop"].width / 2);
        place("LblXasEinde", s.YasBot - L["LblXasEinde"].height / 2, s.XasEinde + 360);
        p.setCaption("LblXasEinde", t4);

        // Alignment 1 sets the text against the right side of its box and 2 centres it, as
        // shownTextBox reads the codes.
        L["LblC1"].alignment = 1;
        place("LblC1", s.YasBot - 60, s.XasStart - L["LblC1"].width - 120);
        p.setCaption("LblC1", lowName + "=" + lowText);
        L["LblCm"].alignment = 1;
        place("LblCm", s.YasTop - 60, s.XasStart - L["LblCm"].width - 120);
        p.setCaption("LblCm", highName + "=" + highText);

        // Measured down from the top, so a median equal to CTransf(M) lies at YasTop and one equal
        // to CTransf(1) at YasBot.
        const double ym = s.YasTop + 0.7 * SY * (ct(m) - ct(0)) / range;
        p.line(s.XasStart - 90, ym, s.XasStart + 30, ym);
        // The median gets its text when it lies more than 340 twips inside both ends of the axis;
        // nearer, the text would crowd that of C(1) or C(M). Its tick is drawn in either case.
        if (s.YasTop + 340 < ym && ym < s.YasBot - 340) {
            L["LblMedian"].alignment = 1;
            place("LblMedian", ym - 240, s.XasStart - L["LblMedian"].width - 120);
            p.setCaption("LblMedian", LoadResString(1716) + cr + shown(c(0)));
            L["LblMedian"].visible = true;
        }

        // The percentage at the outermost score; the opposite end of the axis gets 100 minus this
        // value, so the two texts add up to 100 %.
        s.ProcentC1 = 100 * NormaalP(nscore(1));
        L["LblR1"].alignment = 2;
        place("LblR1", s.YasBot + 120, s.XasStart - L["LblR1"].width / 2);
        p.setCaption("LblR1", percentText(s.ProcentC1));
        L["LblRMedian"].alignment = 2;
        place("LblRMedian", s.YasBot + 120, SX / 2 - L["LblRMedian"].width / 2);
        p.setCaption("LblRMedian", "50.0 %");
        L["LblRM_2"].alignment = 2;
        place("LblRM_2", s.YasBot + 120, s.XasEinde - L["LblRM_2"].width / 2);
        p.setCaption("LblRM_2", percentText(100 - s.ProcentC1));
    } else {
        place("LblXasEinde", s.YasBot - L["LblXasEinde"].height / 2, s.XasEinde + 360);
        p.setCaption("LblXasEinde", t3);
        place("LblYasTop", s.YasTop - L["LblYasTop"].height - 60, s.XasStart - L["LblYasTop"].width / 2);
        p.setCaption("LblYasTop", t4);

        // Here the probabilities stand beside the vertical axis: the lowest value's percentage at
        // the bottom and its counterpart at the top.
        s.ProcentC1 = 100 * NormaalP(nscore(1));
        place("LblR1", s.YasBot - L["LblR1"].height / 2, s.XasStart - L["LblR1"].width - 120);
        p.setCaption("LblR1", percentText(s.ProcentC1));
        place("LblRM_2", s.YasTop + L["LblRM_2"].height / 2, s.XasStart - L["LblRM_2"].width - 120);
        p.setCaption("LblRM_2", percentText(100 - s.ProcentC1));
        place("LblRMedian", SY / 2 - L["LblRMedian"].height / 2, s.XasStart - L["LblRMedian"].width - 120);
        p.setCaption("LblRMedian", "50.0 %");

        L["LblC1"].alignment = 2;
        place("LblC1", s.YasBot + 120, s.XasStart - L["LblC1"].width / 2);
        p.setCaption("LblC1", lowText + cr + lowName);
        place("LblCm", s.YasBot + 120, s.XasEinde - L["LblCm"].width + 120);
        p.setCaption("LblCm", highText + cr + highName);
    }

    // Point pairs from the outside in, with their ticks on both axes.
    const double longTick = s.YasBot + 150;
    // Takes one value from each end and works inward: with 5 values the pairs are 1 and 5, then 2
    // and 4, and the third value is left for the step after the loop. Both points of a pair share
    // one score with opposite signs. The positions also stay in p.mod for later steps, so the
    // innermost pair is what remains there.
    for (int i = 1; i <= m / 2; ++i) {
        s.PuntNr = i;
        s.PartnerNr = m - i + 1;
        s.XasLinks = xOf(-nscore(i), ct(i));
        s.YasLaag = yOf(-nscore(i), ct(i));
        s.XasRechts = xOf(nscore(i), ct(s.PartnerNr));
        s.YasHoog = yOf(nscore(i), ct(s.PartnerNr));
        p.cross(s.XasLinks, s.YasLaag);
        p.cross(s.XasRechts, s.YasHoog);
        p.line(s.XasLinks, s.YasBot + 30, s.XasLinks, longTick);
        p.line(s.XasStart - 90, s.YasLaag, s.XasStart - 30, s.YasLaag);
        p.line(s.XasRechts, s.YasBot + 30, s.XasRechts, longTick);
        p.line(s.XasStart - 90, s.YasHoog, s.XasStart - 30, s.YasHoog);
    }
    s.PuntNr = m / 2 + 1;
    // With an odd count the middle value has the score 0 and no partner, so it goes to the middle
    // of the probability axis: half the width in the default plot, half the box height in the
    // inverse one.
    if (m % 2 == 1) {
        s.PartnerNr = m / 2 + 1;
        double x = 0, y = 0;
        if (!inverse) {
            x = 0.5 * SX;
            y = yValue(ct(m / 2 + 1));
            s.XasRechts = x;
        } else {
            x = xValue(ct(0));
            y = s.YasTop + 0.35 * SY;
        }
        s.YasHoog = y;
        p.cross(x, y);
        p.line(x, s.YasBot + 30, x, inverse ? longTick : s.YasBot + 90);
        p.line(s.XasStart - 90, y, s.XasStart - 30, y);
    }

    if (inverse) {
        const double xm = xValue(ct(0));
        // The same margin of 340 twips as in the default plot, now across the width; here the tick
        // too is left out when the median lies near an end.
        if (s.XasStart + 340 < xm && xm < s.XasEinde - 340) {
            p.line(xm, s.YasBot, xm, s.YasBot + 90);
            L["LblMedian"].alignment = 2;
            place("LblMedian", s.YasBot + 120, xm - L["LblMedian"].width / 2);
            p.setCaption("LblMedian", shown(c(0)) + cr + LoadResString(1716));
            L["LblMedian"].visible = true;
        }
    }

    cornerTicks(p);
    // Runs at the end of the drawing because it may widen the regression range in G, which the fit
    // that follows has to see.
    rangeGuard(m);
}

// The probability grid of the Annex E paper, with the label of each row.
struct ProbabilityRow {
    double p;
    std::uint32_t colour;
    const char* label;
    const char* caption;
};
// A null caption marks the rows at 50 % and 85 %, whose text depends on the transformation and is
// written by PlotAnnexE. The 50 % row uses LblRMedian, a label the other plots need as well, while
// the remaining labels belong to this paper.
const ProbabilityRow kProbabilityRows[] = {
    {0.01, kGrey, "LblYas_1_procent", "1%"},    {0.05, kGrey, "LblYas_5_procent", "5%"},
    {0.10, kGrey, "LblYas_10_procent", "10%"},  {0.15, kBlack, "LblYas_15_procent", "15%"},
    {0.20, kGrey, "LblYas_20_procent", "20%"},  {0.30, kGrey, "LblYas_30_procent", "30%"},
    {0.40, kGrey, "LblYas_40_procent", "40%"},  {0.50, kBlack, "LblRMedian", nullptr},
    {0.60, kGrey, "LblYas_60_procent", "60%"},  {0.70, kGrey, "LblYas_70_procent", "70%"},
    {0.80, kGrey, "LblYas_80_procent", "80%"},  {0.85, kBlack, "LblYas_85_procent", nullptr},
    {0.90, kGrey, "LblYas_90_procent", "90%"},  {0.95, kGrey, "lblyas_95_procent", "95%"},
    {0.99, kGrey, "LblYas_99_procent", "99%"},
};

}  // namespace

// Switches the shared labels over to the chosen plot type. It has to run before the drawing,
// because PlotAnnexE then shows its own probability and decade labels again and a later call would
// hide them.
void AsLabelsStatus(PlotModel& p, const std::string& plotType) {
    auto& L = p.labels;
    if (plotType == "EN689AnnexE") {
        for (const char* n : {"LblC1", "LblMedian", "LblCm"}) L[n].visible = false;
        p.setCaption("LblRMedian", "85%");
        p.setCaption("LblYas_85_procent", "50%");
        return;
    }
    for (const char* n : {"LblC1", "LblMedian", "LblCm"}) L[n].visible = true;
    // What the Annex E paper left: its probability texts hidden, the end
    // percentages that it hid shown again.
    for (const ProbabilityRow& r : kProbabilityRows)
        if (std::string_view(r.label) != "LblRMedian") L[r.label].visible = false;
    // PlotAnnexE hides these two when it draws, so the other plots have to turn them on here to
    // get their end percentages back.
    L["LblR1"].visible = L["LblRM_2"].visible = true;
    // The 46 labels 1 micro .. 100 milli; 200 .. 900 milli stay as they are.
    for (const auto& n : decadeLabelNames()) {
        if (n.size() > 5 && n.compare(n.size() - 5, 5, "milli") == 0) {
            // Skips the five characters of LblC_ and reads the digits; stoi stops at the m of
            // milli, so LblC_200milli gives 200.
            const int v = std::stoi(n.substr(5));
            if (v >= 200) continue;
        }
        L[n].visible = false;
    }
}

void PlotNormaal(PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf) {
    drawNormalOrInverse(p, ScaleX, ScaleY, Transf, false);
}

void PlotInvers(PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf) {
    drawNormalOrInverse(p, ScaleX, ScaleY, Transf, true);
}

// ---------------------------------------------------------------------------
// EN 689 Annex E paper

namespace {

// The decade below the lowest value: the table's rows first (their own bounds
// included), outside them the power of ten at or below the value.
double lowerDecade(double v) {
    // Takes the first decade that holds the value, so a value on a boundary falls into the lower
    // one: 10 gives 1, and 0.03 gives 0.01. Repeated multiplication makes d drift slightly, which
    // is why the bounds have a small tolerance and the result is rebuilt as an exact power of ten.
    for (double d = 0.0001; d <= 1000 * 1.0000001; d *= 10)
        if (v >= d * 0.9999999999 && v <= d * 10 * 1.0000000001) return std::pow(10.0, std::round(std::log10(d)));
    // For values outside 0.0001 to 10000: 0.00005 gives 0.00001. The next line corrects a
    // logarithm rounded up past a whole number. A value of 0 gives 0, since its logarithm is minus
    // infinity.
    double d = std::pow(10.0, std::floor(std::log10(v)));
    if (d > v) d /= 10;
    return d;
}

double upperDecade(double v) {
    // Finds the power of ten at or above the value: 30 gives 100, and 10 gives 10, so a highest
    // value on a boundary lies right at the end of the axis. Values below 0.01 or above 100000
    // leave the loop and use the logarithm: 0.005 gives 0.01.
    for (double D = 0.1; D <= 100000 * 1.0000001; D *= 10) {
        const double r = std::pow(10.0, std::round(std::log10(D)));
        if (v >= r / 10 && v <= r) return r;
    }
    double D = std::pow(10.0, std::ceil(std::log10(v)));
    if (D < v) D *= 10;
    return D;
}

struct DecadeBlock {
    double base;        // d: the block runs from d to 10 d
    double beginLimit;  // drawn when DecadeBegin <= beginLimit
    double endLimit;    // and DecadeEind > endLimit
    // The order has to match shownIndex in PlotAnnexE, which turns k into a position in this
    // array.
    const char* captions[5];  // for k = 1, 3, 5, 7, 10
};
const DecadeBlock kDecadeBlocks[] = {
    {0.001, 0.002, 0.002, {"0.001", "0.003", "0.005", "0.007", "0.01"}},
    {0.01, 0.02, 0.02, {"0.01", "0.03", "0.05", "0.07", "0.1"}},
    {0.1, 0.2, 0.2, {"0.1", "0.3", "0.5", "0.7", "1"}},
    {1, 2, 2, {"1", "3", "5", "7", "10"}},
    {10, 10, 20, {"10", "30", "50", "70", "100"}},
};

}  // namespace

void PlotAnnexE(PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf) {
    const int m = seriesM();
    if (m < 1) return;
    PlotModuleState& s = p.mod;
    auto& L = p.labels;
    const double SX = ScaleX, SY = ScaleY;
    const std::string& cr = G.CR;
    s.CTransfBereik = ct(m) - ct(1);
    clearPicture(p);

    // Exposure axis from the decades around the data; a bound the transformation
    // cannot take is replaced by the data's own end.
    s.DecadeBegin = lowerDecade(c(1));
    s.DecadeEind = upperDecade(c(m));
    // Equal bounds would give an axis without length, so the upper one moves a decade up.
    if (!(s.DecadeEind > s.DecadeBegin)) s.DecadeEind = s.DecadeBegin * 10;
    s.Xbegin = Transformeer(Transf, s.DecadeBegin);
    s.Xeind = Transformeer(Transf, s.DecadeEind);
    // A lower bound with no finite transformed value, as for 0 under a logarithm, is replaced by
    // the transform of the lowest measured value. That is CTransf(M) under a decreasing
    // transformation and CTransf(1) otherwise; the next line mirrors this for the upper bound.
    if (!std::isfinite(s.Xbegin)) s.Xbegin = isDecreasing(Transf) ? ct(m) : ct(1);
    if (!std::isfinite(s.Xeind)) s.Xeind = isDecreasing(Transf) ? ct(1) : ct(m);
    // May be negative. Under the reciprocal, bounds of 1 and 10 give 1 and 0.1 and a span of -0.9;
    // the mapping below divides two negative distances, so low exposures still stand on the left.
    // A check for a positive span would therefore be wrong here.
    s.Xbereik = s.Xeind - s.Xbegin;
    // Last resort for an axis that still has no length: the data's own ends, with a span of 1 if
    // those coincide as well.
    if (!std::isfinite(s.Xbereik) || s.Xbereik == 0) {
        s.Xbegin = ct(1);
        s.Xeind = ct(m);
        s.Xbereik = safe(s.CTransfBereik);
    }

    setFrame(s, SX, SY);
    axes(p);
    const auto x = [&](double t) { return s.XasStart + 0.6 * SX * (t - s.Xbegin) / s.Xbereik; };

    // Titles: positions from the size of the new caption.
    p.setCaption("LblKoptekst", titleText(Transf));
    L["LblKoptekst"].font = "Arial";
    L["LblKoptekst"].top = 0.02 * SY;
    L["LblKoptekst"].left = SX / 2 - L["LblKoptekst"].width / 2;
    p.setCaption("LblRightTxt", rightText(p.clock));
    L["LblRightTxt"].top = 0.02 * SY;
    L["LblRightTxt"].left = s.XasEinde + 120;
    p.setCaption("LblXasEinde", "Exposure Xk" + cr + unitLine() + cr + LoadResString(1707) + cr + scaleLine(Transf));
    L["LblXasEinde"].top = s.YasBot - L["LblXasEinde"].height / 2;
    L["LblXasEinde"].left = s.XasEinde + 360;
    p.setCaption("LblYasTop", "Probability" + cr + "Pk x 100" + cr + LoadResString(1711));
    L["LblYasTop"].top = s.YasTop - L["LblYasTop"].height - 120;
    L["LblYasTop"].left = s.XasStart - L["LblYasTop"].width / 2;

    // The 1-99 % paper up to 62 values, the 0.1-99.9 % paper from 63 on, and from
    // 625 on, where the lowest plotting position lies below 0.1 %, the 0.01-99.99 %
    // paper, so that every point lies on the paper.
    const double p1 = (1 - 3.0 / 8) / (m + 0.25);
    // With 62 values p1 is 0.625 / 62.25, about 1.004 %, and the 1 % paper still holds the point;
    // with 63 values it is about 0.988 % and the wider paper is taken. The percentage goes through
    // the same pair of functions that place the points.
    s.ProcentC1 = 100 * NormaalP(InvNormaal(p1));
    struct Paper {
        double pEnd;
        const char *lowText, *highText;
    };
    const Paper paper = s.ProcentC1 >= 1     ? Paper{0.01, "1%", "99%"}
                        : s.ProcentC1 >= 0.1 ? Paper{0.001, "0.1%", "99.9%"}
                                             : Paper{0.0001, "0.01%", "99.99%"};
    const double zEnd = safe(InvNormaal(paper.pEnd));
    // A probability of pEnd lands on the bottom of the box, 0.5 in the middle and 1 - pEnd at the
    // top. This relies on InvNormaal being positive for small probabilities; a zEnd that is not
    // positive would be replaced by 1.
    const auto y = [&](double prob) { return s.YasTop + SY * (0.35 + 0.35 * InvNormaal(prob) / zEnd); };

    p.setCaption("LblR1", paper.lowText);
    L["LblR1"].top = s.YasBot - L["LblR1"].height;
    L["LblR1"].left = s.XasStart - L["LblR1"].width - 120;
    L["LblR1"].visible = false;
    p.setCaption("LblRM_2", paper.highText);
    L["LblRM_2"].top = s.YasTop - L["LblRM_2"].height / 2;
    L["LblRM_2"].left = s.XasStart - L["LblRM_2"].width - 120;
    L["LblRM_2"].visible = false;

    const bool log = Transf == "Log(x)", unt = Transf == "Unt";
    for (const ProbabilityRow& r : kProbabilityRows) {
        const double yp = y(r.p);
        p.line(s.XasStart - 60, yp, s.XasEinde + 120, yp, r.colour);
        std::string caption = r.caption ? r.caption : "";
        // The exact comparison works because r.p comes from the same literal in the table and has
        // not been computed.
        if (r.p == 0.50) caption = log ? "GM~Median=C50%" : unt ? "Xgem~Median=C50%" : "50%";
        if (r.p == 0.85) caption = log ? "GM*GSD~C85%" : unt ? "Xgem+S~C85%" : "85%";
        // The caption is set before the position, since the text has to end 120 twips left of the
        // box whatever its length.
        p.setCaption(r.label, caption);
        L[r.label].top = yp - 120;
        L[r.label].left = s.XasStart - L[r.label].width - 120;
        L[r.label].visible = true;
    }

    const Ends ends = endsOf(Transf, m);
    p.setCaption("LblC1", shown(c(ends.low)));
    L["LblC1"].top = s.YasBot + 300;
    L["LblC1"].left = x(ct(1)) - L["LblC1"].width + 120;

    for (const DecadeBlock& b : kDecadeBlocks) {
        // With decades from 0.1 to 10, the blocks starting at 0.1 and 1 are drawn. The block at
        // 0.01 fails on its first limit, because 0.1 exceeds 0.02, and the block at 10 fails on
        // its second, because 10 is not above 20.
        if (!(s.DecadeBegin <= b.beginLimit && s.DecadeEind > b.endLimit)) continue;
        for (int k = 1; k <= 10; ++k) {
            const double v = k * b.base;
            // The last line of a block is the first of the next: 10 x 0.1 and 1 x 1 both give
            // LblC_1milli. When both blocks are drawn the label is written twice, and the captions
            // of neighbouring blocks agree at that point.
            const std::string name = decadeLabelName(v);
            const double t = Transformeer(Transf, v);
            // Lines for k = 1, 3, 5, 7 and 10 carry a text; the others get -1, an empty caption
            // and a hidden label, so the numbers do not run together.
            const int shownIndex = k == 1 ? 0 : k == 3 ? 1 : k == 5 ? 2 : k == 7 ? 3 : k == 10 ? 4 : -1;
            // A grid value the transformation cannot take has no place on the axis. Its label is
            // cleared as well, because it may still hold the text of an earlier drawing.
            if (!std::isfinite(t)) {
                p.setCaption(name, "");
                L[name].visible = false;
                continue;
            }
            const double xv = x(t);
            p.line(xv, s.YasTop - 120, xv, s.YasBot + 60, kGrey);
            p.setCaption(name, shownIndex >= 0 ? b.captions[shownIndex] : "");
            L[name].top = s.YasBot + 120;
            L[name].left = xv - L[name].width / 6;
            L[name].visible = shownIndex >= 0;
        }
    }

    p.setCaption("LblCm", shown(c(ends.high)));
    L["LblCm"].top = s.YasBot + 300;
    L["LblCm"].left = x(ct(m)) - L["LblCm"].width + 120;

    for (int i = 1; i <= m / 2; ++i) {
        s.PuntNr = i;
        s.PartnerNr = m - i + 1;
        // Blom's plotting position: the lowest of 10 values gets 0.625 / 10.25, about 6.1 %. Its
        // partner uses the same z with the opposite sign below, which stands for 93.9 %.
        s.PlotKans = (i - 3.0 / 8) / (m + 0.25);
        const double z = InvNormaal(s.PlotKans);
        s.XasLinks = x(ct(i));
        s.YasLaag = s.YasTop + SY * (0.35 + 0.35 * z / zEnd);
        s.XasRechts = x(ct(s.PartnerNr));
        s.YasHoog = s.YasTop + SY * (0.35 - 0.35 * z / zEnd);
        p.cross(s.XasLinks, s.YasLaag);
        p.cross(s.XasRechts, s.YasHoog);
    }
    if (m % 2 == 1) {
        // The middle value of an odd count lies on the 50 % line, placed through position 0 of
        // CTransf.
        s.XasRechts = x(ct(0));
        s.YasHoog = s.YasTop + 0.35 * SY;
        p.cross(s.XasRechts, s.YasHoog);
    }

    const double xm = x(ct(0));
    // Marks the median with a tick on the exposure axis when it is well inside the box. The text
    // is prepared too but stays hidden, as AsLabelsStatus hides it for this paper.
    if (s.XasStart + 340 < xm && xm < s.XasEinde - 340) {
        p.line(xm, s.YasBot, xm, s.YasBot + 90);
        L["LblMedian"].alignment = 2;
        p.setCaption("LblMedian", shown(c(0)) + cr + LoadResString(1716));
        L["LblMedian"].top = s.YasBot + 300;
        L["LblMedian"].left = xm - L["LblMedian"].width / 2;
        L["LblMedian"].visible = false;
    }

    cornerTicks(p);
    rangeGuard(m);
}

// ---------------------------------------------------------------------------
// Regression line and goodness of fit

std::string shapiroText(double W, double PW, int fault) {
    // A fault code of 3 or more means there is no result to show, and the message text takes the
    // place of both numbers.
    if (fault >= 3) return LoadResString(1781);
    if (W > 0.9999) return "W=1.00" + G.CR + "A(W)=100%";
    // Cuts W to three decimals instead of rounding: 0.97368 becomes W=0.973. Cutting means a value
    // below the limit above is not shown as 1.000. A number written with an exponent is too small
    // to show any decimals and gives .000.
    const std::string t = plainNumberText(W);
    std::string decimals;
    if (t.find('E') == std::string::npos) {
        const size_t dot = t.find('.');
        if (dot != std::string::npos) decimals = "." + t.substr(dot + 1, 3);
    } else {
        decimals = ".000";
    }
    return "W=0" + decimals + G.CR + "A(W)=" + shown(100 * PW) + "%";
}

void PlotRegressie(PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf) {
    const int m = seriesM();
    if (m < 1) return;
    PlotModuleState& s = p.mod;
    auto& L = p.labels;
    const double SX = ScaleX, SY = ScaleY;
    const std::string& cr = G.CR;
    // Computes the same frame as the paper did, so the regression has to get the same width and
    // height.
    setFrame(s, SX, SY);

    G.Melding = LoadResString(1750) + cr;
    if (Transf != "Unt")
        G.Melding += Transf + LoadResString(1751) + trimBlanks(G.Naam) + cr;
    else
        G.Melding += "exposure data of " + trimBlanks(G.Naam) + cr;

    // The range as the fit reads it: the count, the censoring class and the sums
    // all come from these indices.
    const int io = std::clamp(G.IndexOnder, 1, m), ib = std::clamp(G.IndexBoven, 1, m);
    // Recounts from the clamped indices and overwrites the stored number, so that count and sums
    // agree: with 10 values and indices 3 and 10 the count is 8.
    G.NRegressie = ib - io + 1;
    const bool below = io > 1, above = ib < m;
    // Chooses the text by the sides that are cut off: 1752 for both, 1754 for either one alone and
    // 1757 for none.
    const int classWord = below ? (above ? 1752 : 1754) : (above ? 1754 : 1757);
    if (below && above) G.Melding += LoadResString(1753);
    else if (below) G.Melding += LoadResString(1755);
    else if (above) G.Melding += LoadResString(1756);
    G.DetectieTekst = LoadResString(classWord) + " " + LoadResString(1758);
    const std::string censoring = LoadResString(classWord) + cr + LoadResString(1758) + cr;

    L["LblKoptekst"].top = 0.02 * SY;
    L["LblKoptekst"].left = SX / 2 - L["LblKoptekst"].width / 2;
    p.setCaption("LblKoptekst", G.Melding);

    // The range in positions of CTransf: the reciprocal keeps the values in
    // reversed order, so the range lies mirrored there.
    const bool mirrored = isDecreasing(Transf);
    // With 10 values and a range of 3 to 10 in C, the reciprocal keeps those values at 1 to 8 of
    // CTransf: 10 + 1 - 10 = 1 and 10 + 1 - 3 = 8.
    const int lo = mirrored ? m + 1 - ib : io;
    const int hi = mirrored ? m + 1 - io : ib;

    // Least squares of the transformed values on their normal scores.
    double sx = 0, sxx = 0, sxy = 0, sy = 0;
    int n = 0;
    for (int k = lo; k <= hi; ++k) {
        // The score belongs to the rank in the whole sample of m values, not within the range.
        // Values cut off by a limit thus still count for the rank of the others, which is what
        // makes the fit usable with values below the LOQ.
        const double xk = scoreOf(k, m), yk = ct(k);
        sx += xk;
        sxx += xk * xk;
        sxy += xk * yk;
        sy += yk;
        ++n;
    }
    // With fewer than two values the mean stands in for the intercept and no line is made.
    double a = n > 0 ? sy / n : 0, b = 0;
    bool line = false;
    if (n >= 2) {
        const double xbar = sx / n, ybar = sy / n;
        const double den = sxx - n * xbar * xbar;
        const double num = sxy - n * xbar * ybar;
        // Equal scores, as when no scores are stored and each one reads as 0, leave nothing to
        // divide by.
        if (den > 0) {
            b = num / den;
            a = ybar - b * xbar;
            // Tied values in the range give no slope: no line, no estimates.
            line = std::isfinite(b) && std::isfinite(a) && b > 0;
        }
    }
    // With a slope of 0 both line ends stored further down equal the intercept.
    if (!line) b = 0;

    // Rankit estimates.
    std::string descrip;
    const bool log = Transf == "Log(x)", unt = Transf == "Unt";
    // The estimates appear for untransformed data, and for the logarithm while limits are active.
    // The first gives intercept and slope as they are, the second their exponentials, which brings
    // them back to measured units.
    if (unt || (log && G.DetectieActief)) {
        descrip = censoring + "Rankit" + cr + LoadResString(1760) + cr;
        if (!line)
            descrip += LoadResString(1781);
        else if (unt)
            descrip += "x=" + shown(a) + cr + "s=" + shown(b);
        else
            descrip += "GMg=" + shown(std::exp(a)) + cr + "GSDg=" + shown(std::exp(b));
    }
    p.setCaption("LblDescrip", descrip);
    L["LblDescrip"].top = 0.65 * SY;
    L["LblDescrip"].left = s.XasEinde + 120;

    // Regression range or sample size.
    G.Melding.clear();
    if (G.DetectieActief) {
        // A limit is listed when it cuts further into the data than the default. With C(1) = 2 the
        // default LOQ is 1.9 and is not listed, while 2.5 is; the URR line works the same way from
        // 1.05 x C(M).
        if (0.95 * c(1) < G.DetecOnderGrens) G.Melding += "LOQ " + shown(G.DetecOnderGrens) + cr;
        if (1.05 * c(m) > G.DetecBovenGrens) G.Melding += "URR " + shown(G.DetecBovenGrens) + cr;
        G.Melding += LoadResString(1761) + cr + LoadResString(1762) + shown(G.NRegressie) + cr +
                     LoadResString(1763) + shown(G.M) + cr + LoadResString(1764);
    } else {
        G.Melding += cr + LoadResString(1765) + cr + "M= " + shown(G.M) + cr;
    }
    p.setCaption("LblRegres", G.Melding);
    L["LblRegres"].top = 0.2 * SY;
    L["LblRegres"].left = s.XasEinde + 120;
    G.Melding.clear();

    // Shapiro-Wilk over the whole sample or the regression range.
    G.InvoerFout = 0;
    double pw = 1;
    // A full count means lo is 1 and hi is m, mirrored or not, so both branches describe the same
    // range then. Otherwise the positions are those of CTransf, the same ones the fit used.
    if (G.NRegressie == m)
        SWilk(G.M, 1, m, G.Hulp4, pw, G.InvoerFout);
    else
        SWilk(G.M, lo, hi, G.Hulp4, pw, G.InvoerFout);
    G.Melding = LoadResString(1766) + cr + LoadResString(1767) + cr + LoadResString(1768) + cr +
                shapiroText(G.Hulp4, pw, G.InvoerFout);
    p.setCaption("LblShapiro", G.Melding);
    L["LblShapiro"].top = 0.4 * SY;
    L["LblShapiro"].left = s.XasEinde + 120;

    // Line ends, clipped to the box of the data.
    const double n1 = safe(nscore(1));
    const double range = safe(s.CTransfBereik);
    // The heights of the line at the lowest and highest score, in transformed units. They are
    // stored in G because developerTrace converts them back to measured values.
    G.RegLijnBegin = a - b * nscore(1);
    G.RegLijnEinde = a + b * nscore(1);
    // Starts from the corners of the data box. The clipping below then replaces one coordinate per
    // end and leaves the other on the edge of the box.
    s.XasLinks = static_cast<float>(0.2 * SX);
    s.YasLaag = static_cast<float>(0.9 * SY);
    s.XasRechts = static_cast<float>(0.8 * SX);
    s.YasHoog = static_cast<float>(0.2 * SY);
    const std::string& type = G.PlotType;
    const bool annexE = type == "EN689AnnexE", inverse = type == "InvPlot";
    if (line && !annexE) {
        const double rlb = G.RegLijnBegin, rle = G.RegLijnEinde;
        const double beginScore = (ct(1) - a) / b, endScore = (ct(m) - a) / b;
        s.ScoreLijnBegin = endScore;
        // Each end leaves the box through a side or through its bottom or top. With a = 2, b = 1,
        // an outermost score of 1.5 and CTransf(1) = 1, the line would start at 0.5, below the
        // box. It meets the bottom at the score -1 instead, which lies at 0.5 - 0.3 / 1.5 = 0.3 of
        // the width.
        if (!inverse) {
            const auto x = [&](double sc) { return SX * (0.5 + 0.3 * sc / n1); };
            const auto y = [&](double t) { return s.YasBot - 0.7 * SY * (t - ct(1)) / range; };
            if (rlb > ct(1)) s.YasLaag = y(rlb);
            else s.XasLinks = x(beginScore);
            if (rle > ct(m)) s.XasRechts = x(endScore);
            else s.YasHoog = y(rle);
        } else {
            const auto x = [&](double t) { return s.XasStart + 0.6 * SX * (t - ct(1)) / range; };
            const auto y = [&](double sc) { return s.YasTop + 0.35 * SY * (1 - sc / n1); };
            // The same clipping with the axes exchanged: a start above CTransf(1) moves along the
            // bottom edge, and a start below it moves up the left edge. A start exactly on
            // CTransf(1) keeps the corner.
            if (rlb > ct(1)) s.XasLinks = x(rlb);
            else if (rlb < ct(1)) s.YasLaag = y(beginScore);
            if (rle > ct(m)) s.YasHoog = y(endScore);
            else s.XasRechts = x(rle);
        }
        // The colour does more than paint: clearLabelCollisions recognises the regression line by
        // kBlue, so another blue stroke would be treated as a line to avoid, and another colour
        // here would let texts cover the line.
        p.line(s.XasLinks, s.YasLaag, s.XasRechts, s.YasHoog, kBlue);
    }

    // GM, GSD and the estimators.
    if (log && G.DetectieActief && line) {
        G.GM = std::exp(a);
        G.GSD = std::exp(b);
        Vrijheidsgraden();
        G.RegressieSchatting = true;
    } else {
        // GM and GSD of all values, with the degrees of freedom of all values.
        G.Df = G.M - 1;
        BerekenGMGSD(G.GM, G.GSD);
        G.RegressieSchatting = false;
        Vrijheidsgraden();
    }
    // These three read what the branches above have just stored, so they have to come after both.
    G.AMu = FinneyGn(G.Df, G.GM, G.GSD);
    G.GMu = FinneySerieNeg(G.GM, G.GSD);
    G.SDu = std::sqrt(FinneySerieVar(G.Df, G.GM, G.GSD));

    // Comes last because the trace reads the line ends, p.mod and the estimates as this function
    // leaves them.
    if (p.st.developer && (type == "TARVOMET" || inverse || annexE)) {
        L["LblOntwikkel"].top = SY / 4;
        L["LblOntwikkel"].left = SX / 4;
        p.setCaption("LblOntwikkel", developerTrace(p, SX, SY, Transf));
    }
}

// ---------------------------------------------------------------------------
// Developer trace

namespace {
std::string r2(double v) { return strText(std::nearbyint(v * 100) / 100); }
std::string whole(double v) { return strText(std::floor(v)); }
}  // namespace

// Returns the plot's inner numbers as text, one row per entry, without changing the model. It
// shows p.mod as it stands at the moment of the call; run from PlotRegressie, the left, right, low
// and high positions are those of the regression line and no longer those of the last points.
// Without a readable series the text is empty.
std::string developerTrace(const PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf) {
    const int m = seriesM();
    if (m < 1) return "";
    const PlotModuleState& s = p.mod;
    std::vector<std::string> lines;
    const auto add = [&](const std::string& label, const std::string& value) { lines.push_back(label + value); };
    add("PlotWbas TVMV444 Regressie ", G.PlotType);
    add("Transformation ", Transf);
    add("CTransf(1) ", r2(ct(1)));
    add("CTransf(M) ", r2(ct(m)));
    if (G.PlotType == "EN689AnnexE") {
        // Keeps the division below defined when no axis span has been stored.
        const double span = s.Xbereik != 0 ? s.Xbereik : 1;
        add("XasLinks C(1)", whole(s.XasStart + 0.6 * ScaleX * (ct(1) - s.Xbegin) / span));
        add("XasRechts C(M)", whole(s.XasEinde));
        add("ScaleX ", whole(ScaleX));
        add("Regressie XasLinks ", r2(s.XasLinks));
        add("Regressie XasRechts", r2(s.XasRechts));
        add("XasStart", r2(s.XasStart));
        add("XasEinde ", r2(s.XasEinde));
        add("YasBot ", r2(s.YasBot));
        add("YasLaag C(1)", whole(s.YasLaag));
        add("ScaleY ", r2(ScaleY));
        add("Regressie YasHoog", r2(s.YasHoog));
        add("Regressie YasLaag", r2(s.YasLaag));
        add("DetecOnderGrens ", shown(G.DetecOnderGrens));
        add("DetecBovenGrens ", shown(G.DetecBovenGrens));
        add("YasHoog C(M)", whole(s.YasHoog));
        add("YasTop ", whole(s.YasTop));
    } else {
        add("XasStart ", r2(s.XasStart));
        add("XasLinks C(1)", whole(s.XasLinks));
        add("ScaleX ", r2(ScaleX));
        add("Regressie XasLinks ", r2(s.XasLinks));
        add("Regressie XasRechts", r2(s.XasRechts));
        add("XasStart", r2(s.XasStart));
        add("XasEinde C(M)", r2(s.XasEinde));
        add("YasBot ", whole(s.YasBot));
        add("YasLaag C(1)", r2(s.YasLaag));
        add("ScaleY ", whole(ScaleY));
        add("Regressie YasHoog", r2(s.YasHoog));
        add("Regressie YasLaag", r2(s.YasLaag));
        add("YasHoog C(M)", r2(s.YasHoog));
        add("YasTop ", whole(s.YasTop));
        add("DetecOnderGrens ", shown(G.DetecOnderGrens));
        add("DetecBovenGrens ", shown(G.DetecBovenGrens));
        // The limit lines are placed after the regression: their positions are not known here.
        add("x-as positie LOQ lijn ", "");
        add("x-as positie URR lijn ", "");
    }

    const double rlb = G.RegLijnBegin, rle = G.RegLijnEinde;
    // The first three characters tell the transformations apart. A code that matches none of the
    // keys below adds no rows for the line ends.
    const std::string key = Transf.substr(0, 3);
    const std::string begin = "C_begin_regressie_lijn  ", end = "C_einde_regressie_lijn  ";
    if (key == "Lg(") {
        // The bound keeps the double exponential finite: exp(6.5) is about 665, and exp overflows
        // a double just above 709. The bounds 700 and 1E+150 in the next cases do the same for the
        // single exponential and the square.
        if (rle < 6.5) {
            add(begin, shown(std::exp(std::exp(rlb))));
            add(end, shown(std::exp(std::exp(rle))));
        }
    } else if (key == "Log") {
        if (rle < 700) {
            add(begin, shown(std::exp(rlb)));
            add(end, shown(std::exp(rle)));
            add("Sample GM ", shown(G.GM));
            add("Sample GSD ", shown(G.GSD));
        }
    } else if (key == "Sqr") {
        if (rle < 1E+150) {
            add(begin, shown(rlb * rlb));
            add(end, shown(rle * rle));
        }
    } else if (key == "Unt") {
        add(begin, shown(rlb));
        add(end, shown(rle));
        // The sample mean and standard deviation of the measured values.
        double sum = 0, ss = 0;
        for (int k = 1; k <= m; ++k) sum += c(k);
        const double mean = sum / m;
        for (int k = 1; k <= m; ++k) ss += (c(k) - mean) * (c(k) - mean);
        add("Sample x ", shown(mean));
        // Divides by m - 1 as a sample deviation; a single value has no spread to estimate and
        // gives 0.
        add("Sample s ", shown(m > 1 ? std::sqrt(ss / (m - 1)) : 0));
    } else if (key == "x^2") {
        // A line end below 0 has no square root, so it is written as <0 instead of a number.
        if (rlb > 0 && rle > 0) {
            add(begin, shown(std::sqrt(rlb)));
            add(end, shown(std::sqrt(rle)));
        } else if (rlb < 0 && rle > 0) {
            add(begin, "<0");
            add(end, shown(std::sqrt(rle)));
        } else {
            add(begin, "<0");
            add(end, "<0");
        }
    }
    std::string out;
    // The separator goes before each row but the first, so the text does not end in an empty line.
    for (size_t k = 0; k < lines.size(); ++k) out += (k ? G.CR : "") + lines[k];
    return out;
}

// ---------------------------------------------------------------------------
// The redraw

namespace {

// The position (0 .. 100) of a limit bar for a limit at the relative position f
// along the bar: 0 at the bar's start, the top of a vertical bar (CTransf(M) in
// the default plot) or the left end of a horizontal bar (CTransf(1) in the
// inverse plot), and 1 at its other end; a limit beyond the data's end lies at
// that end. A limit with no place on the axis (f not a number, as for a value of
// 0 or less under a logarithm) is put at `undefinedEnd`.
int barValue(double f, int undefinedEnd) {
    // Tested first, because clamping does not remove a value that is not a number and converting
    // one to int is undefined. Infinite values are handled by the clamp. A position of 0.256 gives
    // 26, and -0.3 gives 0.
    if (std::isnan(f)) return undefinedEnd;
    return static_cast<int>(std::clamp(std::nearbyint(100 * f), 0.0, 100.0));
}
// The end of each bar that stands for the lowest values (the LOQ bars) or the
// highest (the URR bars).
constexpr int kVerticalLowEnd = 100, kVerticalHighEnd = 0, kHorizontalLowEnd = 0, kHorizontalHighEnd = 100;

}  // namespace

// Redraws the model from the shared data for a surface of SW by SH twips. CTransf is used as it
// stands, so it has to be computed for st.Transf before the call; otherwise points and limits
// would be on different scales. The limits are placed after the drawing, and an active bar is
// moved to match its limit.
void PlotStatus(PlotModel& p, double SW, double SH) {
    const int m = seriesM();
    PlotWindowState& st = p.st;
    auto& L = p.labels;
    // Fewer than three values leave the model as it was; the limit checks further down read C(3).
    if (m < 3) return;
    // The indices of the regression range counted from the stored limits, so that
    // a series edited since the limits were set is counted anew, with the grid's
    // rule for limits that leave fewer than two values.
    if (G.DetectieActief) FitRegressionRange();
    // Also serves barCandidate and pressCandidate, which turn positions back into values with this
    // span until the next redraw.
    st.TransfBereik = ct(m) - ct(1);
    AsLabelsStatus(p, G.PlotType);
    // A line without an active bar starts hidden and is shown again below if its limit really cuts
    // into the data. This removes the line of a limit that has since gone back to its default.
    if (!st.LOQBalk) {
        p.LnLowLimit.visible = false;
        L["LblLnLOQ"].visible = false;
    }
    if (!st.URRBalk) {
        p.LnUpLimit.visible = false;
        L["LblLnURR"].visible = false;
    }

    const bool decreasing = isDecreasing(st.Transf);
    const double range = safe(st.TransfBereik);
    const double loq = G.DetecOnderGrens, urr = G.DetecBovenGrens;
    const auto T = [&](double v) { return Transformeer(st.Transf, v); };
    // The paper comes first because it clears the picture and stores the span; in the other order
    // the regression line would be wiped out.
    const auto draw = [&](void (*plot)(PlotModel&, double, double, const std::string&)) {
        plot(p, SW, SH, st.Transf);
        if (st.Transf.empty()) st.Transf = "Log(x)";
        PlotRegressie(p, SW, SH, st.Transf);
    };

    if (G.PlotType == "InvPlot") {
        // The inverse plot has its values along the width, so the vertical bars have no meaning
        // there and the horizontal ones are laid along the bottom.
        for (LimitBar* b : {&p.VScUplimit, &p.VScLowLimit}) b->enabled = b->visible = false;
        for (LimitBar* b : {&p.HScUplimit, &p.HScLowLimit}) {
            b->top = SH - 160;
            b->left = 0.2 * SW - 240;
            b->width = 0.6 * SW + 480;
        }
        // Keeps the visible flag and resets the coordinates to the edges of the data box; the x
        // positions are corrected once the limit's place is known.
        p.LnLowLimit = {p.LnLowLimit.visible, 0.2 * SW, 0.2 * SH, 0.2 * SW, 0.9 * SH};
        p.LnUpLimit = {p.LnUpLimit.visible, 0.8 * SW, 0.9 * SH, 0.8 * SW, 0.2 * SH};
        draw(&PlotInvers);

        PlotLabel& lq = L["LblLnLOQ"];
        if (!(loq < 0.95 * c(1) && !st.LOQBalk)) {
            p.LnLowLimit.visible = lq.visible = true;
            lq.top = 0.2 * SH + 120;
            p.setCaption("LblLnLOQ", "LOQ " + shown(loq));
            double f = 0;
            if (loq <= c(1)) {
                // An LOQ at or below the lowest value cuts nothing off, so no line is drawn. The
                // bar still needs a position: the end of the lowest values, which is the right one
                // under a decreasing transformation.
                p.LnLowLimit.visible = lq.visible = false;
                f = decreasing ? 1 : 0;
            } else {
                // With CTransf from 1 to 3 and a transformed LOQ of 1.5, f is 0.25, the line
                // stands at 0.2 + 0.6 x 0.25 = 0.35 of the width and an active bar goes to 25.
                f = (T(loq) - ct(1)) / range;
            }
            st.NieuweGrens = f;
            p.LnLowLimit.x1 = p.LnLowLimit.x2 = (0.2 + 0.6 * f) * SW;
            lq.left = (0.2 + 0.6 * f) * SW + 120;
            if (st.LOQBalk) {
                p.HScLowLimit.value = barValue(f, kHorizontalLowEnd);
                p.HScLowLimit.visible = true;
            }
        } else {
            p.LnLowLimit.visible = lq.visible = false;
        }
        PlotLabel& lu = L["LblLnURR"];
        if ((c(3) < urr && urr < 1.05 * c(m)) || st.URRBalk) {
            p.LnUpLimit.visible = lu.visible = true;
            lu.top = 0.9 * SH - 640;
            p.setCaption("LblLnURR", "URR " + shown(urr));
            double f = 1;
            if (urr <= c(m)) {
                f = (T(urr) - ct(1)) / range;
            } else {
                p.LnUpLimit.visible = false;
                f = decreasing ? 0 : 1;
            }
            st.NieuweGrens = f;
            p.LnUpLimit.x1 = p.LnUpLimit.x2 = (0.2 + 0.6 * f) * SW;
            lu.left = (0.2 + 0.6 * f) * SW + 120;
            if (st.URRBalk) {
                // One bar is shown at a time, and an active URR takes precedence over the LOQ bar.
                p.HScLowLimit.visible = false;
                p.HScUplimit.value = barValue(f, kHorizontalHighEnd);
                p.HScUplimit.visible = true;
            }
        }
    } else if (G.PlotType == "EN689AnnexE") {
        // This paper places no limit lines or bars. PlotRegressie still runs for its texts and
        // estimates but draws no line on it.
        draw(&PlotAnnexE);
    } else {
        // Any plot type other than the two named above is drawn as the default plot, with its
        // values up the height and its bars at the left.
        for (LimitBar* b : {&p.HScUplimit, &p.HScLowLimit}) b->enabled = b->visible = false;
        for (LimitBar* b : {&p.VScUplimit, &p.VScLowLimit}) {
            b->top = 0.2 * SH - 280;
            b->left = 0.02 * SW;
            b->height = 0.7 * SH + 560;
        }
        p.LnLowLimit = {p.LnLowLimit.visible, 0.2 * SW, 0.8 * SH, 0.8 * SW, 0.8 * SH};
        p.LnUpLimit = {p.LnUpLimit.visible, 0.2 * SW, 0.2 * SH, 0.8 * SW, 0.2 * SH};
        draw(&PlotNormaal);

        if (loq >= 0.95 * c(1) || st.LOQBalk) {
            double f = 1;
            if (loq <= c(1)) {
                p.LnLowLimit.visible = false;
                f = decreasing ? 0 : 1;
            } else {
                // Measured down from the highest value, the opposite of the inverse plot. With
                // CTransf from 1 to 3 and a transformed LOQ of 1.5, f is 0.75 and the line lies at
                // 0.2 + 0.7 x 0.75 = 0.725 of the height. An active bar goes to 75, the position
                // from which barCandidate computes 1.5 again.
                f = (ct(m) - T(loq)) / range;
                p.LnLowLimit.visible = true;
                p.LnLowLimit.y1 = p.LnLowLimit.y2 = (0.2 + 0.7 * f) * SH;
            }
            st.NieuweGrens = f;
            if (st.LOQBalk) {
                p.VScLowLimit.value = barValue(f, kVerticalLowEnd);
                p.VScLowLimit.visible = true;
            }
        }
        if ((c(3) < urr && urr <= 1.05 * c(m)) || st.URRBalk) {
            double f = 0;
            // A URR above the highest value cuts nothing off and gets no line; the bar goes to the
            // end of the highest values, at the top unless the transformation is decreasing.
            if (urr <= c(m)) {
                f = (ct(m) - T(urr)) / range;
                p.LnUpLimit.visible = true;
                p.LnUpLimit.y1 = p.LnUpLimit.y2 = (0.2 + 0.7 * f) * SH;
            } else {
                p.LnUpLimit.visible = false;
                f = decreasing ? 1 : 0;
            }
            st.NieuweGrens = f;
            if (st.URRBalk) {
                p.VScLowLimit.visible = false;
                p.VScUplimit.value = barValue(f, kVerticalHighEnd);
                p.VScUplimit.visible = true;
            }
        }
    }

    // Has to follow all placing, since it reads the strokes, the limit lines and the labels' final
    // texts and visibility.
    clearLabelCollisions(p, SW, SH);
    p.tabStripVisible = true;
    p.extrPolEnabled = G.TestsBeschikbaar;
}

// ---------------------------------------------------------------------------
// Labels clear of each other and of the strokes

Box shownTextBox(const PlotModel& p, const PlotLabel& l) {
    // Gives the rectangle the text really covers, including the shift from the collision pass. A
    // label with a fixed size can be wider than its text, so the text is measured and set inside
    // by its alignment: a text of 1200 in a label of 2000 starts 800 further right with alignment
    // 1 and 400 with alignment 2. The height counts from the label's top. Without a measuring
    // function the label's own size is used.
    double width = l.width, height = l.height, left = l.left;
    if (!l.autoSize && p.measure) {
        const TextSize t = p.measure(l.font, l.caption);
        width = std::min(t.width, l.width);
        height = std::min(t.height, l.height);
        if (l.alignment == 1) left += l.width - width;
        else if (l.alignment == 2) left += (l.width - width) / 2;
    }
    left += l.shiftX;
    const double top = l.top + l.shiftY;
    return Box{left, top, left + width, top + height};
}

namespace {

// Positions this close count as equal.
constexpr double kTolerance = 1E-6;

// How many first steps a label tries in each direction.
constexpr size_t kFirstSteps = 8;

// What a label keeps clear of: a rectangle or a straight line, with the
// distance it keeps across and up or down.
struct Obstacle {
    bool segment = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the box (left, top, right, bottom) or the ends
    double clearanceX = kStrokeClearance, clearanceY = kStrokeClearance;
};

// The shifts along one direction (across when `across`, else up or down) that
// would bring the box b within the obstacle's clearance: an open interval, or
// none when the obstacle lies wholly outside the band the box sweeps.
bool blockedShifts(const Box& b, const Obstacle& o, bool across, double& lo, double& hi) {
    // In the frame of the direction: u along it, v across it. A box just at the
    // clearance, give or take the rounding of its position, is clear.
    const double c = across ? o.clearanceX : o.clearanceY, cv = across ? o.clearanceY : o.clearanceX;
    const double bu0 = across ? b.left : b.top, bu1 = across ? b.right : b.bottom;
    // The band is what the box sweeps as it moves, widened on both sides by the clearance across
    // the direction. An obstacle outside it cannot be hit by any shift this way.
    const double bv0 = (across ? b.top : b.left) - cv + kTolerance;
    const double bv1 = (across ? b.bottom : b.right) + cv - kTolerance;
    double u0 = 0, u1 = 0;
    if (!o.segment) {
        const double ov0 = across ? o.y1 : o.x1, ov1 = across ? o.y2 : o.x2;
        if (!(ov0 < bv1 && ov1 > bv0)) return false;
        u0 = across ? o.x1 : o.y1;
        u1 = across ? o.x2 : o.y2;
    } else {
        const double pu = across ? o.x1 : o.y1, pv = across ? o.y1 : o.x1;
        const double qu = across ? o.x2 : o.y2, qv = across ? o.y2 : o.x2;
        // A segment parallel to the movement is either in the band over its full length or not at
        // all. Treating it separately also avoids the division by qv - pv below.
        if (pv == qv) {
            if (!(bv0 < pv && pv < bv1)) return false;
            u0 = std::min(pu, qu);
            u1 = std::max(pu, qu);
        } else {
            // The part of the segment inside the band.
            double t0 = (bv0 - pv) / (qv - pv), t1 = (bv1 - pv) / (qv - pv);
            // A segment may run either way through the band, so its two crossing points are put in
            // order before they are cut to the ends of the segment.
            if (t0 > t1) std::swap(t0, t1);
            t0 = std::max(t0, 0.0);
            t1 = std::min(t1, 1.0);
            if (!(t0 < t1)) return false;
            const double ua = pu + t0 * (qu - pu), ub = pu + t1 * (qu - pu);
            u0 = std::min(ua, ub);
            u1 = std::max(ua, ub);
        }
    }
    // Take a box from 0 to 100, an obstacle from 150 to 200 and a clearance of 20: shifts between
    // 150 - 100 - 20 = 30 and 200 - 0 + 20 = 220 collide. A shift of exactly 30 or 220 just keeps
    // the clearance, which is why the interval is open.
    lo = u0 - bu1 - c;
    hi = u1 - bu0 + c;
    return lo + kTolerance < hi - kTolerance;
}

// Whether a shift of 0 lies inside a blocked interval.
bool blocksNow(double lo, double hi) { return lo < -kTolerance && kTolerance < hi; }

// The least shift d >= 0 that lies in none of the open intervals.
double leastFreeShift(std::vector<std::pair<double, double>>& intervals) {
    // Sorting by the lower end lets one pass suffice. With the intervals -10 to 40, 30 to 70 and
    // 90 to 120, d goes from 0 to 40 and then to 70, and the third starts beyond that, so 70 is
    // free. When 0 is already free the result is 0.
    std::sort(intervals.begin(), intervals.end());
    double d = 0;
    for (const auto& [lo, hi] : intervals) {
        if (lo + kTolerance >= d) break;
        if (hi - kTolerance > d) d = hi;
    }
    return d;
}

}  // namespace

// Moves visible texts off the axes, crosses, regression line, limit lines and each other, by
// setting shiftX and shiftY while top and left stay as drawn. Labels are handled one by one, and
// each becomes an obstacle for those after it. The result is the number of obstacle tests made, a
// measure of the work.
long clearLabelCollisions(PlotModel& p, double SW, double SH) {
    // Cleared first, so that a repeated call starts from the drawn positions and shifts do not add
    // up from one redraw to the next.
    for (PlotLabel& l : p.labels.all()) l.shiftX = l.shiftY = 0;
    const PlotModuleState& s = p.mod;

    std::vector<Obstacle> obstacles;
    const auto segment = [&](double x1, double y1, double x2, double y2) {
        obstacles.push_back(Obstacle{true, x1, y1, x2, y2});
    };
    // The axes: a text keeps its distance beside them; beyond their ends, where
    // the axis titles stand, it may touch them.
    obstacles.push_back(Obstacle{true, s.XasStart - 60, s.YasTop - 120, s.XasStart - 60, s.YasBot + 60,
                                 kStrokeClearance, 0});
    obstacles.push_back(Obstacle{true, s.XasStart - 60, s.YasBot + 60, s.XasEinde + 120, s.YasBot + 60, 0,
                                 kStrokeClearance});
    for (const PlotModel::Point& c : p.crossCentres)
        obstacles.push_back(Obstacle{false, c.x - 60, c.y - 60, c.x + 60, c.y + 60});
    for (const Stroke& k : p.strokes) {
        // Grid lines, ticks and axis strokes are passed over: texts may stand on the grid, and the
        // axes were added above with clearances of their own.
        if (k.colour != kBlue) continue;
        segment(k.x1, k.y1, k.x2, k.y2);
        // The stretch beyond the upper end, where the line points.
        const bool firstIsUpper = k.y1 < k.y2;
        // Heights grow downward, so the end with the smaller y is the upper one. The direction is
        // then taken from the lower end to the upper and extended by kLineReach, which keeps texts
        // out of the way the line points.
        const double ux = firstIsUpper ? k.x1 : k.x2, uy = firstIsUpper ? k.y1 : k.y2;
        const double dx = firstIsUpper ? k.x1 - k.x2 : k.x2 - k.x1, dy = firstIsUpper ? k.y1 - k.y2 : k.y2 - k.y1;
        const double length = std::hypot(dx, dy);
        if (length > 0) segment(ux, uy, ux + kLineReach * dx / length, uy + kLineReach * dy / length);
    }
    for (const LimitLine* l : {&p.LnLowLimit, &p.LnUpLimit})
        if (l->visible) segment(l->x1, l->y1, l->x2, l->y2);

    // Labels placed first stay where they are; later ones give way to them.
    std::vector<PlotLabel*> order;
    // A label named twice is taken once; otherwise it would meet its own box as an obstacle. The
    // pointers stay valid because no label is added during this function.
    const auto take = [&](const std::string& name) {
        PlotLabel& l = p.labels[name];
        if (std::find(order.begin(), order.end(), &l) == order.end()) order.push_back(&l);
    };
    // These titles and end texts get the first choice of place. LblOntwikkel stands in none of the
    // lists, so the developer trace is neither moved nor avoided.
    for (const char* n : {"LblXasEinde", "LblYasTop", "LblRightTxt", "LblKoptekst", "LblR1", "LblRMedian", "LblRM_2"})
        take(n);
    for (const std::string& n : probabilityLabelNames()) take(n);
    for (const std::string& n : decadeLabelNames()) take(n);
    for (const char* n : {"LblC1", "LblCm", "LblMedian", "LblRegres", "LblShapiro", "LblDescrip", "LblLnLOQ", "LblLnURR"})
        take(n);

    long tests = 0;
    std::vector<std::pair<double, double>> ahead, behind;
    // The least free shift of b along one direction, within the picture (or no
    // further out of it than b stands). False when there is none.
    const auto leastShift = [&](const Box& b, bool across, double& best) {
        ahead.clear();
        behind.clear();
        for (const Obstacle& o : obstacles) {
            ++tests;
            double lo = 0, hi = 0;
            if (!blockedShifts(b, o, across, lo, hi)) continue;
            ahead.emplace_back(lo, hi);
            // The mirrored interval lets leastFreeShift, which searches upward from 0, find moves
            // to the left or up as well; its result is negated afterwards.
            behind.emplace_back(-hi, -lo);
        }
        const double b0 = across ? b.left : b.top, b1 = across ? b.right : b.bottom, side = across ? SW : SH;
        // The room left on each side. A box from 9000 to 9800 in a width of 10000 may move 200
        // right and 9000 left. One that already sticks out gets 0 on that side, so it may stay but
        // not go further out.
        const double most = std::max(0.0, side - b1), least = std::min(0.0, -b0);
        bool found = false;
        for (const double d : {leastFreeShift(ahead), -leastFreeShift(behind)}) {
            if (d > most || d < least) continue;
            // The shorter of the two moves wins; with equal lengths the one to the right or down
            // stays, as it is tried first.
            if (!found || std::fabs(d) < std::fabs(best)) best = d;
            found = true;
        }
        return found;
    };
    const auto moved = [](Box b, double dx, double dy) {
        b.left += dx;
        b.right += dx;
        b.top += dy;
        b.bottom += dy;
        return b;
    };

    // Moves a label that meets an obstacle the least distance that clears all of
    // them: a first step across (or up or down) that clears one of those it meets,
    // nearest first, then the least free move the other way.
    const auto moveClear = [&](PlotLabel& l, const Box& b, std::vector<double> (&firstSteps)[2]) {
        double bestX = 0, bestY = 0;
        bool found = false;
        const auto consider = [&](double dx, double dy) {
            if (!found || std::hypot(dx, dy) < std::hypot(bestX, bestY)) {
                bestX = dx;
                bestY = dy;
                found = true;
            }
        };
        // Round 0 takes the first step in x and leaves y to leastShift; round 1 does the reverse.
        // The flag passed to leastShift names the direction of the second move, hence across != 0
        // there.
        for (int across = 0; across < 2; ++across) {
            std::vector<double>& steps = firstSteps[across];
            // A first step of 0 lets a move straight along the other direction compete. After
            // sorting, the shortest steps survive the cut to kFirstSteps, which bounds the work
            // for a label that meets many obstacles.
            steps.push_back(0);
            std::sort(steps.begin(), steps.end(), [](double a, double c) { return std::fabs(a) < std::fabs(c); });
            if (steps.size() > kFirstSteps) steps.resize(kFirstSteps);
            for (const double step : steps) {
                const Box first = across == 0 ? moved(b, step, 0) : moved(b, 0, step);
                const double b0 = across == 0 ? first.left : first.top;
                const double b1 = across == 0 ? first.right : first.bottom;
                const double side = across == 0 ? SW : SH;
                const double own0 = across == 0 ? b.left : b.top, own1 = across == 0 ? b.right : b.bottom;
                // A first step that would push the box out of the picture, or further out than it
                // already stands, is dropped before the costlier search.
                if ((b0 < 0 && b0 < own0) || (b1 > side && b1 > own1)) continue;
                double d = 0;
                if (!leastShift(first, across != 0, d)) continue;
                if (across == 0)
                    consider(step, d);
                else
                    consider(d, step);
            }
        }
        // When no step leads to a free place the label stays where it was drawn, overlap included.
        if (found) {
            l.shiftX = bestX;
            l.shiftY = bestY;
        }
    };

    for (PlotLabel* l : order) {
        // Hidden and empty labels are not moved, nor do they become obstacles, so they take no
        // room from the visible ones.
        if (!l->visible || l->caption.empty()) continue;
        const Box b = shownTextBox(p, *l);
        if (!(b.right > b.left && b.bottom > b.top)) continue;
        // The shifts across and up or down that clear one of the obstacles the
        // label meets where it stands. A move one way may need one the other way,
        // as a value text that leaves the axis it ran over but touches the text
        // below it.
        std::vector<double> firstSteps[2];
        bool meets = false;
        for (const Obstacle& o : obstacles) {
            ++tests;
            double lo = 0, hi = 0;
            // An obstacle is met when a shift of 0 lies inside its blocked interval. The ends of
            // that interval are then the shortest ways out: -60 and 90 mean 60 to the left or 90
            // to the right.
            if (!blockedShifts(b, o, true, lo, hi) || !blocksNow(lo, hi)) continue;
            meets = true;
            firstSteps[0].insert(firstSteps[0].end(), {lo, hi});
            // Reuses lo and hi for the other direction, after the horizontal pair has been stored.
            if (blockedShifts(b, o, false, lo, hi)) firstSteps[1].insert(firstSteps[1].end(), {lo, hi});
        }
        if (meets) moveClear(*l, b, firstSteps);
        // Measured again after the move, so that later labels keep clear of where the text now
        // stands. The gap applies to the sides alone; texts one above the other may touch.
        const Box placed = shownTextBox(p, *l);
        obstacles.push_back(
            Obstacle{false, placed.left, placed.top, placed.right, placed.bottom, kLabelGapX, 0});
    }
    return tests;
}
