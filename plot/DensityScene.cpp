#include "plot/DensityScene.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

    // A marker from height `top` down to the x axis at concentration v: the index of its line.
    // A concentration beyond the picture's edges gets no line (it would not be seen): -1.
    int marker(double v, double top, DensityRgb colour) {
        const double x = X(v);
        return line(x, top, x, yAxis(), colour);
    }
    int line(double x1, double y1, double x2, double y2, DensityRgb colour) {
        if (!(inside(x1) && inside(x2))) return -1;
        scene_.lines.push_back({x1, y1, x2, y2, colour, false});
        return static_cast<int>(scene_.lines.size()) - 1;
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

// The labels that name marker line `line`; those of a marker that got no line are not shown.
void nameLine(DensityScene& scene, int line, std::initializer_list<DensityLabelId> ids) {
    for (DensityLabelId id : ids) scene.ownLine[static_cast<std::size_t>(id)] = line;
    if (line < 0) hide(scene.labels, ids);
}

// --- Clearing the labels -------------------------------------------------------------------

bool overlaps(const DensityBox& a, const DensityBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A box crosses a vertical or horizontal line when the line runs through its inside.
bool crosses(const DensityBox& b, const DensityLine& l) {
    const double x0 = std::min(l.x1, l.x2), x1 = std::max(l.x1, l.x2);
    const double y0 = std::min(l.y1, l.y2), y1 = std::max(l.y1, l.y2);
    if (x0 == x1) return b.left < x0 && x0 < b.right && b.top < y1 && y0 < b.bottom;
    if (y0 == y1) return b.top < y0 && y0 < b.bottom && b.left < x1 && x0 < b.right;
    return false;
}

DensityBox shifted(const DensityBox& b, double dx, double dy) {
    return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

DensityBox hull(const std::vector<DensityBox>& boxes) {
    DensityBox h = boxes.front();
    for (const DensityBox& b : boxes) {
        h.left = std::min(h.left, b.left);
        h.top = std::min(h.top, b.top);
        h.right = std::max(h.right, b.right);
        h.bottom = std::max(h.bottom, b.bottom);
    }
    return h;
}

// The shifts of one coordinate that bring the edge of a text box just clear of an edge of
// something in its way, on either side.
void clearingShifts(std::vector<double>& shifts, double low, double high, double otherLow, double otherHigh) {
    shifts.push_back(otherHigh + kDensityLabelGap - low);
    shifts.push_back(otherLow - kDensityLabelGap - high);
}

// The order in which labels claim their place: the fixed texts first, then the markers' labels;
// a later label moves out of the way of an earlier one. A caption and the value stacked under it
// move together.
struct LayoutGroup {
    DensityLabelId first;
    std::optional<DensityLabelId> second = std::nullopt;
};
constexpr LayoutGroup kLayoutOrder[] = {
    {L::LblKoptekst}, {L::LblRightTxt}, {L::WindnrLbl}, {L::XasLbl0}, {L::XasLbl1}, {L::XasLbl2},
    {L::GMLbl0}, {L::GMLbl1}, {L::GSDLbl}, {L::GSDPercLbl1}, {L::GSDPercLbl0}, {L::AMuLbl0}, {L::AMuLbl1},
    {L::UTLLbl1, L::UTLLbl0}, {L::TvmValLbl1}, {L::TvmValLbl0}, {L::UCLLbl1, L::UCLLbl0},
    {L::UCLLbl3, L::UCLLbl2},
};

// Each shown label keeps its position where it overlaps no label placed before it and crosses
// neither axis nor its own line; otherwise it moves by the shortest shift, among those that bring
// one of its edges just clear of an edge in its way (or of the picture's edge), that clears all of
// them, keeps at least the gap from them, stays on its side of the x axis and inside the picture.
// A moved label goes where no other marker line runs through it either, if there is such a place;
// otherwise it may lie across another marker's line. A moved label never has another marker
// between it and the marker it names, and the values under the axis keep their markers' order.
// The title stays where it is. A label with no clear place of that kind stays where it was put,
// or where that is outside the picture takes the least move inside it, over what lies there; one
// with no place at all is hidden.
void clearLabels(DensityScene& scene, double W, double H) {
    std::vector<const DensityLine*> allLines;
    for (const DensityLine& l : scene.lines) allLines.push_back(&l);
    const double xAxisY = scene.lines[0].y1;
    std::vector<DensityBox> placed;
    std::vector<std::pair<double, double>> bottomOrder;  // marker x and left edge of the values placed under the axis
    std::vector<double> dxs, dys;
    std::vector<std::pair<double, double>> shifts;
    for (const LayoutGroup& group : kLayoutOrder) {
        std::vector<DensityLabelId> members;
        std::vector<DensityBox> boxes, memberHulls;
        for (std::optional<DensityLabelId> id : {std::optional(group.first), group.second}) {
            if (!id || !scene.labels[*id].visible) continue;
            const std::vector<DensityBox> b = densityTextBoxes(scene.labels[*id]);
            if (b.empty()) continue;
            members.push_back(*id);
            memberHulls.push_back(hull(b));
            boxes.insert(boxes.end(), b.begin(), b.end());
        }
        if (group.first == L::LblKoptekst || boxes.empty()) {
            placed.insert(placed.end(), boxes.begin(), boxes.end());
            continue;
        }
        std::vector<const DensityLine*> barriers{&scene.lines[0], &scene.lines[1]};
        const int own = scene.ownLine[static_cast<std::size_t>(members.front())];
        if (own >= 0) barriers.push_back(&scene.lines[static_cast<std::size_t>(own)]);

        const DensityBox nominal = hull(boxes);
        const bool underAxis = nominal.top >= xAxisY;
        const std::optional<double> mark = densityMarkerX(scene, members.front());
        // The rounds of trials: clear of every line, clear of the axes and its own line, and at
        // last anywhere inside the picture (over other labels or lines, but still beside its own).
        enum class Clear { EveryLine, OwnLine, Nothing };
        const auto fits = [&](double dx, double dy, Clear clear) {
            const DensityBox h = shifted(nominal, dx, dy);
            const bool moved = dx != 0 || dy != 0;
            // A moved label stays beside what it names: no other marker between it and its own,
            // and the values under the axis keep the order of their markers.
            if (moved && mark) {
                for (const DensityBox& m : memberHulls) {
                    const DensityBox b = shifted(m, dx, dy);
                    if (densityMarkerBetween(scene, members.front(), *mark, std::clamp(*mark, b.left, b.right), b.bottom))
                        return false;
                }
                if (underAxis)
                    for (const auto& [m, left] : bottomOrder)
                        if (!densityInMarkerOrder(m, left, *mark, h.left)) return false;
            }
            // At its own position a label may run past the right edge, as the design places some
            // there; a moved one stays wholly inside, and on its side of the x axis (the values
            // under it stay under it).
            if (h.left < 0 || h.top < 0 || h.bottom > H || (moved ? h.right > W : h.left >= W)) return false;
            if (moved && (underAxis ? h.top < xAxisY : h.bottom > xAxisY)) return false;
            if (clear == Clear::Nothing) return true;
            const std::vector<const DensityLine*>& lines = moved && clear == Clear::EveryLine ? allLines : barriers;
            // A moved label keeps (half) the gap; at its own position it may touch a line.
            const double pad = moved ? kDensityLabelGap / 2 : 0;
            for (const DensityBox& b : boxes) {
                const DensityBox t{b.left + dx - pad, b.top + dy - pad, b.right + dx + pad, b.bottom + dy + pad};
                for (const DensityLine* l : lines)
                    if (crosses(t, *l)) return false;
                for (const DensityBox& p : placed)
                    if (overlaps(t, p)) return false;
            }
            return true;
        };

        dxs.assign({-nominal.left, W - nominal.right});
        dys.assign({-nominal.top, H - nominal.bottom});
        for (const DensityBox& b : boxes) {
            for (const DensityBox& p : placed) {
                clearingShifts(dxs, b.left, b.right, p.left, p.right);
                clearingShifts(dys, b.top, b.bottom, p.top, p.bottom);
            }
            for (const DensityLine* l : allLines) {
                clearingShifts(dxs, b.left, b.right, std::min(l->x1, l->x2), std::max(l->x1, l->x2));
                clearingShifts(dys, b.top, b.bottom, std::min(l->y1, l->y2), std::max(l->y1, l->y2));
            }
        }
        const auto tidy = [](std::vector<double>& v) {
            std::sort(v.begin(), v.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
            v.erase(std::unique(v.begin(), v.end()), v.end());
        };
        tidy(dxs);
        tidy(dys);
        // Moves along one axis, and the combinations of the shortest few of each.
        constexpr std::size_t kCombined = 12;
        shifts.assign({{0.0, 0.0}});
        for (double dx : dxs) shifts.emplace_back(dx, 0.0);
        for (double dy : dys) shifts.emplace_back(0.0, dy);
        for (std::size_t i = 0; i < std::min(kCombined, dxs.size()); ++i)
            for (std::size_t j = 0; j < std::min(kCombined, dys.size()); ++j) shifts.emplace_back(dxs[i], dys[j]);
        std::stable_sort(shifts.begin(), shifts.end(), [](const auto& a, const auto& b) {
            return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
        });
        if (shifts.size() > kDensityMaxTrialsPerLabel / 3) shifts.resize(kDensityMaxTrialsPerLabel / 3);

        bool found = false;
        for (Clear clear : {Clear::EveryLine, Clear::OwnLine, Clear::Nothing}) {
            for (const auto& [dx, dy] : shifts) {
                ++scene.layoutTrials;
                if (!fits(dx, dy, clear)) continue;
                // With no clear place beside its own marker the label rather stays where it was
                // put (or the least move inside the picture) than travel past other markers.
                for (DensityLabelId id : members) scene.withoutPlace[static_cast<std::size_t>(id)] = clear == Clear::Nothing;
                for (DensityLabelId id : members) {
                    scene.labels[id].x += dx;
                    scene.labels[id].top += dy;
                }
                for (const DensityBox& b : boxes) placed.push_back(shifted(b, dx, dy));
                if (underAxis && mark) bottomOrder.emplace_back(*mark, nominal.left + dx);
                found = true;
                break;
            }
            if (found) break;
        }
        if (!found) {
            for (DensityLabelId id : members) scene.labels[id].visible = false;
            scene.labelsWithoutPlace += members.size();
        }
    }
}

void centreTitle(DensityLabels& labels, double w, const std::string& text) {
    DensityLabel& t = labels[L::LblKoptekst];
    t.text = text;
    t.x = w / 2;
    t.anchor = DensityAnchor::Centre;
}

}  // namespace

std::optional<double> densityMarkerX(const DensityScene& scene, DensityLabelId id) {
    if (scene.lines.size() < 2) return std::nullopt;
    if (id == L::XasLbl0) return scene.lines[1].x1;
    if (id == L::XasLbl1) return std::max(scene.lines[0].x1, scene.lines[0].x2);
    const int own = scene.ownLine[static_cast<std::size_t>(id)];
    if (own < 0) return std::nullopt;
    const DensityLine& l = scene.lines[static_cast<std::size_t>(own)];
    if (l.x1 != l.x2) return std::nullopt;
    return l.x1;
}

bool densityMarkerBetween(const DensityScene& scene, DensityLabelId id, double a, double b, double bottom) {
    const int own = scene.ownLine[static_cast<std::size_t>(id)];
    const double lo = std::min(a, b), hi = std::max(a, b);
    for (std::size_t k = 2; k < scene.lines.size(); ++k) {
        const DensityLine& l = scene.lines[k];
        if (static_cast<int>(k) == own || l.x1 != l.x2) continue;
        if (lo < l.x1 && l.x1 < hi && std::min(l.y1, l.y2) < bottom) return true;
    }
    return false;
}

bool densityInMarkerOrder(double markA, double leftA, double markB, double leftB) {
    if (markA == markB) return true;
    return markA < markB ? leftA < leftB + kDensityValueOffsetSpread : leftB < leftA + kDensityValueOffsetSpread;
}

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

std::vector<DensityBox> densityTextBoxes(const DensityLabel& label) {
    // The lines as the label shows them: CR (or CR LF) breaks a line, "&&" is one character, and
    // a character is counted once however many bytes it takes in UTF-8.
    std::vector<std::size_t> lengths{0};
    const std::string& t = label.text;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == '\r') {
            if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
            lengths.push_back(0);
        } else if (c == '&' && i + 1 < t.size() && t[i + 1] == '&') {
            ++i;
            ++lengths.back();
        } else if ((c & 0xC0) != 0x80) {
            ++lengths.back();
        }
    }
    const double charWidth = label.arial ? kDensityTitleCharWidth : kDensityCharWidth;
    const double width = charWidth * static_cast<double>(*std::max_element(lengths.begin(), lengths.end()));
    double left = label.x;
    if (label.anchor == DensityAnchor::Right) left -= width;
    if (label.anchor == DensityAnchor::Centre) left -= width / 2;
    std::vector<DensityBox> boxes;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        if (lengths[k] == 0) continue;
        const double top = label.top + kDensityLineHeight * static_cast<double>(k);
        const double w = charWidth * static_cast<double>(lengths[k]);
        double l = left, r = left + width;
        if (label.centredText) {
            l = left + (width - w) / 2;
            r = l + w;
        } else if (label.anchor == DensityAnchor::Left) {
            r = left + w;
        }
        boxes.push_back({l, top, r, top + kDensityLineHeight});
    }
    return boxes;
}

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
        clearLabels(scene, W, H);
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
    const int gmLine = p.marker(gm, 0.1 * H + 60, kRed);
    place(lb[L::GMLbl0], valueAndUnit(g, gm), xGM - 60, 0.9 * H + 90);
    place(lb[L::GMLbl1], "GM=" + g.CR + "50%", xGM + 30, 0.1 * H + 90, DensityAnchor::Right);
    nameLine(scene, gmLine, {L::GMLbl0, L::GMLbl1});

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
        const int span = p.line(xGM, top, p.X(gmgsd), top, kGreen);
        place(lb[L::GSDLbl], "GSD=" + densityValueText(gsd, g.AantalCijfers), 0.45 * W * (gsd + 1) / R,
              0.2 * H + 90);
        nameLine(scene, span, {L::GSDLbl});
        const int gmgsdLine = p.marker(gmgsd, 0.1 * H + 60, kGreen);
        place(lb[L::GSDPercLbl0], valueAndUnit(g, gmgsd), p.X(gmgsd) - 60, 0.9 * H + 60);
        place(lb[L::GSDPercLbl1], "GM*GSD" + g.CR + "84.13%", p.X(gmgsd) + 30, H / 4 - 60);
        nameLine(scene, gmgsdLine, {L::GSDPercLbl0, L::GSDPercLbl1});
        const int amuLine = p.marker(g.AMu, 0.4 * H + 60, kAMuColour);
        place(lb[L::AMuLbl0], valueAndUnit(g, g.AMu), p.X(g.AMu) + 30, 0.9 * H - 480);
        place(lb[L::AMuLbl1], "AMu", p.X(g.AMu) + 30, 2 * H / 3 - 60);
        nameLine(scene, amuLine, {L::AMuLbl0, L::AMuLbl1});
        break;
    }
    case DensityPictureKind::Test: {
        hide(lb, {L::AMuLbl0, L::AMuLbl1, L::GSDLbl, L::GSDPercLbl0, L::GSDPercLbl1, L::UCLLbl0, L::UCLLbl1,
                  L::UCLLbl2, L::UCLLbl3});
        const int utlLine = p.marker(g.UTL, 0.1 * H + 60, kUtlAndUclColour);
        place(lb[L::UTLLbl0], valueAndUnit(g, g.UTL), p.X(g.UTL), 0.2 * H + 300);
        place(lb[L::UTLLbl1], "UTL" + U + " %", p.X(g.UTL), 0.2 * H + 60);
        nameLine(scene, utlLine, {L::UTLLbl0, L::UTLLbl1});
        const int limitLine = p.marker(h, 0.1 * H + 60, kOelvColour);
        place(lb[L::TvmValLbl0], valueAndUnit(g, h), p.X(h) + 30, 0.9 * H + 90);
        place(lb[L::TvmValLbl1], "A(C>H)=" + g.CR + densityPercentText(g.PercEx) + " %", p.X(h) + 30,
              0.3 * H + 90);
        nameLine(scene, limitLine, {L::TvmValLbl0, L::TvmValLbl1});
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
        const int amuLine = p.marker(g.AMu, 0.1 * H + 60, kAMuColour);
        place(lb[L::AMuLbl0], g.CR + "AMu", p.X(g.AMu) + 30, 0.1 * H + 90);
        place(lb[L::AMuLbl1], valueAndUnit(g, g.AMu), p.X(g.AMu) + 30, 0.9 * H + 90);
        nameLine(scene, amuLine, {L::AMuLbl0, L::AMuLbl1});
        const int limitLine = p.marker(h, 0.1 * H + 60, kOelvColour);
        place(lb[L::TvmValLbl0], valueAndUnit(g, h, 4), p.X(h) + 30, 0.9 * H + 90);
        place(lb[L::TvmValLbl1], "A(AM>H)=" + g.CR + densityPercentText(g.PercEx) + "%", p.X(h) + 30,
              0.3 * H + 90);
        nameLine(scene, limitLine, {L::TvmValLbl0, L::TvmValLbl1});
        const int uclLine = p.marker(ucl, 0.1 * H + 60, kUtlAndUclColour);
        place(lb[L::UCLLbl0], valueAndUnit(g, ucl), p.X(ucl) + 30, 0.2 * H + 300);
        place(lb[L::UCLLbl1], "UCL" + D + "%", p.X(ucl) + 30, 0.2 * H + 90);
        nameLine(scene, uclLine, {L::UCLLbl0, L::UCLLbl1});
        const double lower = g.AMu * g.AMu / ucl;
        const int lowerLine = p.marker(lower, 0.1 * H + 60, kUtlAndUclColour);
        place(lb[L::UCLLbl2], valueAndUnit(g, lower), p.X(lower) + 30, 0.2 * H + 300, DensityAnchor::Right);
        place(lb[L::UCLLbl3], "UCL" + densityPercentText(100 - g.DeltaD) + "%", p.X(lower) + 30, 0.2 * H + 90,
              DensityAnchor::Right);
        nameLine(scene, lowerLine, {L::UCLLbl2, L::UCLLbl3});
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
    clearLabels(scene, W, H);

    // 11. Density curve over r = x / GM.
    const double s = std::log(gsd);
    g.LnGSD = s;
    g.Hulp3 = std::exp(s * s / 2) / s / std::sqrt(6.28);
    scene.points = densityCurvePoints(s, range.lnStart, std::log(R), W, H);
    return scene;
}
