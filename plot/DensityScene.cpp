#include "plot/DensityScene.h"

#include <cmath>

#include "core/DisplayPattern.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "data/LogFile.h"

namespace {

using L = DensityLabelId;

constexpr DensityRgb kRed{255, 0, 0};
constexpr DensityRgb kGreen{0, 255, 0};
constexpr DensityRgb kAMuColour{0, 100, 100};
constexpr DensityRgb kUtlAndUclColour{100, 100, 0};  // the UTL, UCL and AMu^2/UCL lines
constexpr DensityRgb kOelvColour{100, 100, 100};

// The largest ln(UCL) whose UCL the mean window still shows as a number.
constexpr double kLargestLnUCL = 701;
// A tolerance limit past 1E+300 is where the limit search gave up (overflow), no number to draw.
constexpr double kLargestUTL = 1E+300;

bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }

std::string twoDigits(int v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); }

// The value text, the line break and the unit.
std::string valueAndUnit(const GlobalBAS& g, double v, std::size_t places = 6) {
    return densityValueText(v, g.AantalCijfers, places) + g.CR + g.Dimensie;
}

bool isTestMethod(const std::string& m) { return m == "Le" || m == "Wi" || m == "Tu"; }
bool isMeanMethod(const std::string& m) { return m == "Ap" || m == "Ex"; }

// The range rule of the test and mean contexts: twice the limit while it lies within a factor
// of two of the reference value T (UTL or UCL), otherwise twice T.
struct Range {
    double ratio = 0;    // R
    double lnStart = 0;  // ln r0
    std::string axisText;
};

Range rangeAround(double gm, double h, double t, const char* tText) {
    const bool nearLimit = 0.5 * t < h && h <= 2 * t;
    const double ref = nearLimit ? h : t;
    Range r;
    r.ratio = 2 * ref / gm;
    r.lnStart = -6 * (std::log(ref) - std::log(gm));
    r.axisText = nearLimit ? "2 * Limit H" : tText;
    return r;
}

class Painter {
public:
    Painter(DensityScene& scene, double w, double h, double gm, double ratio)
        : scene_(scene), w_(w), h_(h), xmax_(gm * ratio) {}

    // X(v) = 0.9 W v / GM / R + 60, taken as v / (GM R) so that no intermediate overflows.
    double X(double v) const { return 0.9 * w_ * (v / xmax_) + 60; }
    double yAxis() const { return 0.9 * h_ + 60; }

    // A marker from height `top` down to the x axis at concentration v. A concentration beyond
    // the picture's edges gets no line (it would not be seen): false.
    bool marker(double v, double top, DensityRgb colour) {
        const double x = X(v);
        if (!inside(x)) return false;
        scene_.lines.push_back({x, top, x, yAxis(), colour, false});
        return true;
    }
    void line(double x1, double y1, double x2, double y2, DensityRgb colour) {
        if (inside(x1) && inside(x2)) scene_.lines.push_back({x1, y1, x2, y2, colour, false});
    }

private:
    bool inside(double x) const { return x >= 0 && x <= w_; }

    DensityScene& scene_;
    double w_, h_, xmax_;
};

void place(DensityLabel& l, const std::string& text, double x, double top,
           DensityAnchor anchor = DensityAnchor::Left) {
    l.visible = true;
    l.text = text;
    l.x = x;
    l.top = top;
    l.anchor = anchor;
}

void hide(DensityLabels& labels, std::initializer_list<DensityLabelId> ids) {
    for (DensityLabelId id : ids) labels[id].visible = false;
}

// The labels of a marker that got no line are not shown either.
void hideUnless(bool markerDrawn, DensityLabels& labels, std::initializer_list<DensityLabelId> ids) {
    if (!markerDrawn) hide(labels, ids);
}

void centreTitle(DensityLabels& labels, double w, const std::string& text) {
    DensityLabel& t = labels[L::LblKoptekst];
    t.text = text;
    t.x = w / 2;
    t.anchor = DensityAnchor::Centre;
}

}  // namespace

DensityContext densityContextOf(const std::string& vensterNaam) {
    if (vensterNaam == LoadResString(82) || vensterNaam == LoadResString(84) || vensterNaam == LoadResString(86))
        return DensityContext::Descriptive;
    if (vensterNaam == LoadResString(90)) return DensityContext::Test;
    if (vensterNaam == LoadResString(92)) return DensityContext::Mean;
    return DensityContext::Other;
}

DensityLabels densityDesignLabels() {
    DensityLabels labels;
    const auto design = [&](DensityLabelId id, const char* name, DensityTextColour kind, DensityRgb colour = {},
                            int tooltip = 0) {
        DensityLabel& l = labels[id];
        l.name = name;
        l.colourKind = kind;
        l.colour = colour;
        l.tooltip = tooltip > 0 ? LoadResString(tooltip) : std::string();
    };
    constexpr auto win = DensityTextColour::WindowText;
    constexpr auto rgb = DensityTextColour::Rgb;
    constexpr DensityRgb black{0, 0, 0}, red{255, 0, 0}, green{0, 192, 0}, amu{0, 64, 64};
    design(L::LblKoptekst, "LblKoptekst", win);
    design(L::LblRightTxt, "LblRightTxt", win);
    design(L::WindnrLbl, "WindnrLbl", win);
    design(L::XasLbl0, "XasLbl(0)", DensityTextColour::Default);
    design(L::XasLbl1, "XasLbl(1)", DensityTextColour::Default);
    design(L::XasLbl2, "XasLbl(2)", DensityTextColour::Default);
    design(L::GMLbl0, "GMLbl(0)", rgb, black, 2007);
    design(L::GMLbl1, "GMLbl(1)", rgb, red, 2007);
    design(L::GSDLbl, "GSDLbl", rgb, green, 2009);
    design(L::GSDPercLbl0, "GSDPercLbl(0)", rgb, black, 2009);
    design(L::GSDPercLbl1, "GSDPercLbl(1)", rgb, green, 2009);
    design(L::AMuLbl0, "AMuLbl(0)", rgb, amu, 2015);
    design(L::AMuLbl1, "AMuLbl(1)", rgb, amu, 2015);
    design(L::UTLLbl0, "UTLLbl(0)", win);
    design(L::UTLLbl1, "UTLLbl(1)", win);
    design(L::TvmValLbl0, "TvmValLbl(0)", win);
    design(L::TvmValLbl1, "TvmValLbl(1)", win);
    design(L::UCLLbl0, "UCLLbl(0)", win, {}, 2410);
    design(L::UCLLbl1, "UCLLbl(1)", win, {}, 2410);
    design(L::UCLLbl2, "UCLLbl(2)", rgb, amu, 2015);
    design(L::UCLLbl3, "UCLLbl(3)", rgb, amu, 2015);
    labels[L::LblKoptekst].centredText = true;
    labels[L::LblRightTxt].anchor = DensityAnchor::Right;
    labels[L::WindnrLbl].centredText = true;
    return labels;
}

std::string densityValueText(double v, int aantalCijfers, std::size_t places) {
    const std::string full = FormatPatroon(v, aantalCijfers);
    const std::size_t first = full.find_first_not_of(' ');
    const std::string pattern = first == std::string::npos ? std::string() : full.substr(first);
    std::string cut = pattern.substr(0, std::min(places, pattern.size()));
    // Cutting into the exponent would turn it into literal text or drop its digits.
    if (cut.size() < pattern.size() && cut.find_first_of("Ee") != std::string::npos) cut = pattern;
    return trimBlanks(formatNumber(v, cut));
}

std::string densityPercentText(double v) { return formatNumber(v, "##.0#"); }

std::vector<DensityPoint> densityCurvePoints(double s, double lnR0, double lnR, double width, double height) {
    std::vector<DensityPoint> points;
    const double span = lnR - lnR0;
    if (!(std::isfinite(s) && s > 0 && std::isfinite(lnR0) && std::isfinite(lnR) && span > 0)) return points;
    // 100 points for every factor GSD: r_k = r0 x GSD^(k/100) while r_k <= R, so k runs up to
    // span / (s / 100); a ratio that lands on R within rounding still counts.
    double step = s / 100;
    const double steps = span / step;
    std::size_t n = 0;
    if (steps + 1 < static_cast<double>(kDensityMaxPoints)) {
        n = static_cast<std::size_t>(std::floor(steps + 1e-9)) + 1;
    } else {
        n = kDensityMaxPoints;
        step = span / static_cast<double>(n - 1);
    }
    points.reserve(n);
    const double s2 = s * s;
    for (std::size_t k = 0; k < n; ++k) {
        const double lnr = lnR0 + static_cast<double>(k) * step;
        // The density relative to its maximum at r = exp(-s^2), taken in logarithms so that no
        // ratio underflows: exp(-((ln r + s^2) / s)^2 / 2).
        const double z = (lnr + s2) / s;
        const double rel = std::exp(-0.5 * z * z);
        points.push_back({0.9 * width * std::exp(lnr - lnR) + 60, 0.9 * height * (1 - rel) + 60});
    }
    return points;
}

DensityScene TekenVerdeling(GlobalBAS& g, double W, double H, const DensityLabels& previous,
                            const DensityClock& now) {
    DensityScene scene;
    scene.labels = previous;
    DensityLabels& lb = scene.labels;
    scene.context = densityContextOf(g.VensterNaam);

    // 1-2. The picture is cleared (a new scene); the title's font and top.
    lb[L::LblKoptekst].arial = true;
    lb[L::LblKoptekst].top = 180;

    // 3. Header.
    g.Melding = "TARVOMET" + g.CR + LogDateItem(now.year, now.month, now.day) + g.CR + "time : " +
                twoDigits(now.hour) + ":" + twoDigits(now.minute) + ":" + twoDigits(now.second) + g.CR;
    place(lb[L::LblRightTxt], g.Melding, W - 120, 0.1 * H, DensityAnchor::Right);

    const bool drawable = positiveFinite(g.GM) && std::isfinite(g.GSD) && g.GSD > 1;

    // 4. The unbiased mean of these data. Only the descriptive and mean windows compute it, so the
    // block may still hold the mean of an earlier data set (or none): take it afresh.
    if (drawable) g.AMu = FinneyGn(g.Df, g.GM, g.GSD);

    // 5. Axes.
    const double yAxis = 0.9 * H + 60;
    scene.lines.push_back({60, yAxis, 0.9 * W + 60, yAxis, {}, true});
    scene.lines.push_back({60, yAxis, 60, 60, {}, true});

    // 6. Fixed labels.
    DensityLabel& windnr = lb[L::WindnrLbl];
    windnr.x = 0.9 * W;
    windnr.top = 0.05 * H;
    place(lb[L::XasLbl0], "0" + g.CR + g.Dimensie, 60, 0.9 * H + 90);
    lb[L::XasLbl1].visible = true;
    lb[L::XasLbl1].x = 0.9 * W;
    lb[L::XasLbl1].top = 0.9 * H + 90;
    lb[L::XasLbl2].visible = true;
    lb[L::XasLbl2].x = 0.9 * W - 120;
    lb[L::XasLbl2].top = 0.9 * H - 150;

    const std::string ofName = g.CR + "of " + trimBlanks(g.Naam);
    if (!drawable) {
        // Nothing to draw a density of (after Close all data): axes, header and title.
        scene.kind = DensityPictureKind::AxesOnly;
        hide(lb, {L::XasLbl0, L::XasLbl1, L::XasLbl2, L::GMLbl0, L::GMLbl1, L::GSDLbl, L::GSDPercLbl0,
                  L::GSDPercLbl1, L::AMuLbl0, L::AMuLbl1, L::UTLLbl0, L::UTLLbl1, L::TvmValLbl0,
                  L::TvmValLbl1, L::UCLLbl0, L::UCLLbl1, L::UCLLbl2, L::UCLLbl3});
        windnr.visible = true;
        windnr.text = "20d";
        g.Melding = LoadResString(5101) + ofName;
        centreTitle(lb, W, g.Melding);
        lb[L::LblKoptekst].visible = true;
        return scene;
    }

    const double gm = g.GM, gsd = g.GSD;
    const double h = valueOrZero(g.TvmVal);

    // 7. Range rule. A test or mean context draws its markers only with a result of these data.
    Range range;
    scene.kind = DensityPictureKind::Descriptive;
    double ucl = 0;
    if (scene.context == DensityContext::Test && stampIsCurrent(g.TestStamp, g) && isTestMethod(g.Methode) &&
        positiveFinite(g.UTL) && g.UTL <= kLargestUTL && positiveFinite(h)) {
        range = rangeAround(gm, h, g.UTL, "2 * UTL");
        scene.kind = DensityPictureKind::Test;
    } else if (scene.context == DensityContext::Mean && stampIsCurrent(g.MeanStamp, g) &&
               isMeanMethod(g.Methode) && std::isfinite(g.LnUCL) && g.LnUCL <= kLargestLnUCL &&
               positiveFinite(h) && positiveFinite(g.AMu)) {
        ucl = std::exp(g.LnUCL);
        if (positiveFinite(ucl)) {
            range = rangeAround(gm, h, ucl, "2 * UCL");
            scene.kind = DensityPictureKind::Mean;
        }
    }
    if (scene.kind != DensityPictureKind::Descriptive && !positiveFinite(range.ratio)) {
        scene.kind = DensityPictureKind::Descriptive;
    }
    if (scene.kind == DensityPictureKind::Descriptive) {
        range.ratio = 1.5 * gsd;
        range.lnStart = -6 * std::log(gsd);
        range.axisText = "1.5*GM*GSD";
        windnr.text = "20d";
    }
    windnr.visible = true;
    const double R = range.ratio;
    scene.rangeRatio = R;
    g.Hulp2 = R;
    lb[L::XasLbl2].text = range.axisText;

    // 8. The right end of the axis.
    lb[L::XasLbl1].text = valueAndUnit(g, gm * R);

    // 9. GM marker.
    Painter p(scene, W, H, gm, R);
    const double xGM = p.X(gm);
    const bool gmDrawn = p.marker(gm, 0.1 * H + 60, kRed);
    place(lb[L::GMLbl0], valueAndUnit(g, gm), xGM - 60, 0.9 * H + 90);
    place(lb[L::GMLbl1], "GM=" + g.CR + "50%", xGM + 30, 0.1 * H + 90, DensityAnchor::Right);
    hideUnless(gmDrawn, lb, {L::GMLbl0, L::GMLbl1});

    // 10. Context markers and texts.
    const std::string U = densityPercentText(g.AlphaU), D = densityPercentText(g.DeltaD);
    switch (scene.kind) {
    case DensityPictureKind::Descriptive: {
        hide(lb, {L::TvmValLbl0, L::TvmValLbl1, L::UTLLbl0, L::UTLLbl1, L::UCLLbl0, L::UCLLbl1, L::UCLLbl2,
                  L::UCLLbl3});
        g.Melding = LoadResString(5101) + ofName;
        centreTitle(lb, W, g.Melding);
        const double top = 0.2 * H + 60;
        const double gmgsd = gm * gsd;
        p.line(xGM, top, p.X(gmgsd), top, kGreen);
        place(lb[L::GSDLbl], "GSD=" + densityValueText(gsd, g.AantalCijfers), 0.45 * W * (gsd + 1) / R, 0.2 * H + 90);
        const bool gmgsdDrawn = p.marker(gmgsd, 0.1 * H + 60, kGreen);
        place(lb[L::GSDPercLbl0], valueAndUnit(g, gmgsd), p.X(gmgsd) - 60, 0.9 * H + 60);
        place(lb[L::GSDPercLbl1], "GM*GSD" + g.CR + "84.13%", p.X(gmgsd) + 30, H / 4 - 60);
        hideUnless(gmgsdDrawn, lb, {L::GSDPercLbl0, L::GSDPercLbl1});
        const bool amuDrawn = p.marker(g.AMu, 0.4 * H + 60, kAMuColour);
        place(lb[L::AMuLbl0], valueAndUnit(g, g.AMu), p.X(g.AMu) + 30, 0.9 * H - 480);
        place(lb[L::AMuLbl1], "AMu", p.X(g.AMu) + 30, 2 * H / 3 - 60);
        hideUnless(amuDrawn, lb, {L::AMuLbl0, L::AMuLbl1});
        break;
    }
    case DensityPictureKind::Test: {
        hide(lb, {L::AMuLbl0, L::AMuLbl1, L::GSDLbl, L::GSDPercLbl0, L::GSDPercLbl1, L::UCLLbl0, L::UCLLbl1,
                  L::UCLLbl2, L::UCLLbl3});
        const bool utlDrawn = p.marker(g.UTL, 0.1 * H + 60, kUtlAndUclColour);
        place(lb[L::UTLLbl0], valueAndUnit(g, g.UTL), p.X(g.UTL), 0.2 * H + 300);
        place(lb[L::UTLLbl1], "UTL" + U + " %", p.X(g.UTL), 0.2 * H + 60);
        hideUnless(utlDrawn, lb, {L::UTLLbl0, L::UTLLbl1});
        const bool limitDrawn = p.marker(h, 0.1 * H + 60, kOelvColour);
        place(lb[L::TvmValLbl0], valueAndUnit(g, h), p.X(h) + 30, 0.9 * H + 90);
        place(lb[L::TvmValLbl1], "A(C>H)=" + g.CR + densityPercentText(g.PercEx) + " %", p.X(h) + 30,
              0.3 * H + 90);
        hideUnless(limitDrawn, lb, {L::TvmValLbl0, L::TvmValLbl1});
        g.Melding = LoadResString(2510) + ofName;
        std::string number, method, tooltip;
        if (g.Methode == "Le") {
            number = "25";
            method = LoadResString(2501);
            tooltip = LoadResString(2503);
        } else if (g.Methode == "Wi") {
            number = "26";
            method = LoadResString(2601);
            tooltip = "The " + U + LoadResString(2604);
        } else {
            number = "27";
            method = LoadResString(2701);
            tooltip = "The " + U + LoadResString(2705) + LoadResString(2706) + D + LoadResString(2707);
        }
        windnr.text = number;
        centreTitle(lb, W, g.Melding + g.CR + method);
        lb[L::UTLLbl0].tooltip = tooltip;
        lb[L::UTLLbl1].tooltip = tooltip;
        break;
    }
    case DensityPictureKind::Mean: {
        hide(lb, {L::GSDPercLbl0, L::GSDPercLbl1, L::GSDLbl, L::UTLLbl0, L::UTLLbl1});
        const bool amuDrawn = p.marker(g.AMu, 0.1 * H + 60, kAMuColour);
        place(lb[L::AMuLbl0], g.CR + "AMu", p.X(g.AMu) + 30, 0.1 * H + 90);
        place(lb[L::AMuLbl1], valueAndUnit(g, g.AMu), p.X(g.AMu) + 30, 0.9 * H + 90);
        hideUnless(amuDrawn, lb, {L::AMuLbl0, L::AMuLbl1});
        const bool limitDrawn = p.marker(h, 0.1 * H + 60, kOelvColour);
        place(lb[L::TvmValLbl0], valueAndUnit(g, h, 4), p.X(h) + 30, 0.9 * H + 90);
        place(lb[L::TvmValLbl1], "A(AM>H)=" + g.CR + densityPercentText(g.PercEx) + "%", p.X(h) + 30,
              0.3 * H + 90);
        hideUnless(limitDrawn, lb, {L::TvmValLbl0, L::TvmValLbl1});
        const bool uclDrawn = p.marker(ucl, 0.1 * H + 60, kUtlAndUclColour);
        place(lb[L::UCLLbl0], valueAndUnit(g, ucl), p.X(ucl) + 30, 0.2 * H + 300);
        place(lb[L::UCLLbl1], "UCL" + D + "%", p.X(ucl) + 30, 0.2 * H + 90);
        hideUnless(uclDrawn, lb, {L::UCLLbl0, L::UCLLbl1});
        const double lower = g.AMu * g.AMu / ucl;
        const bool lowerDrawn = p.marker(lower, 0.1 * H + 60, kUtlAndUclColour);
        place(lb[L::UCLLbl2], valueAndUnit(g, lower), p.X(lower) + 30, 0.2 * H + 300, DensityAnchor::Right);
        place(lb[L::UCLLbl3], "UCL" + densityPercentText(100 - g.DeltaD) + "%", p.X(lower) + 30, 0.2 * H + 90,
              DensityAnchor::Right);
        hideUnless(lowerDrawn, lb, {L::UCLLbl2, L::UCLLbl3});
        lb[L::UTLLbl0].tooltip.clear();
        lb[L::UTLLbl1].tooltip.clear();
        g.Melding = LoadResString(2510) + ofName;
        const bool land = g.Methode == "Ex";
        windnr.text = land ? "24a" : "24b";
        centreTitle(lb, W, g.Melding + g.CR + LoadResString(land ? 2431 : 2430));
        break;
    }
    case DensityPictureKind::AxesOnly: break;
    }
    lb[L::LblKoptekst].visible = true;

    // 11. Density curve over r = x / GM.
    const double s = std::log(gsd);
    g.LnGSD = s;
    g.Hulp3 = std::exp(s * s / 2) / s / std::sqrt(6.28);
    scene.points = densityCurvePoints(s, range.lnStart, std::log(R), W, H);
    return scene;
}
