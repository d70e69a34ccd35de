// The labels of the plot keep clear of each other and of the strokes: worked
// cases on the 15000 x 10500 twip picture of the window (plot area 3000 .. 12000
// across, 2100 .. 9450 down), and a seeded sweep over series, transformations,
// plot types and limits, each checked with a measure of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "PlotTestSupport.h"
#include "core/GlobalBAS.h"
#include "data/DetectionChecks.h"
#include "plot/PlotLimits.h"
#include "plot/PlotScene.h"
#include "plot/PlotTransform.h"

using namespace plottest;

namespace {

constexpr double kWidth = 15000, kHeight = 10500;

// A 15-value series up to 1300, as a chromium series of a workplace.
const std::vector<double> kFifteen = {12, 25, 38, 55, 70, 95, 120, 160, 210, 280, 380, 520, 700, 950, 1300};

// Captions about as wide as the window's font sets them: 80 twips a character,
// 210 a line.
TextSize screenCells(std::string_view font, std::string_view caption) {
    const TextSize cells = fixedCells(font, caption);
    return TextSize{cells.width * 0.8, cells.height * 1.05};
}

class PlotLabelLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { resetBlock(); }
    void show(const char* transf) {
        model.st.Transf = transf;
        applyTransformation(transf);
        PlotStatus(model, kWidth, kHeight);
    }
    Box box(const char* name) { return shownTextBox(model, model.labels[name]); }

    PlotModel model{fixedCells};
};

bool overlap(const Box& a, const Box& b) {
    constexpr double e = 1E-6;
    return a.left < b.right - e && b.left < a.right - e && a.top < b.bottom - e && b.top < a.bottom - e;
}

// The box grown by `by` on every side.
Box grown(const Box& b, double by) { return Box{b.left - by, b.top - by, b.right + by, b.bottom + by}; }

bool inside(const Box& b, double x, double y) { return b.left < x && x < b.right && b.top < y && y < b.bottom; }

// Whether a straight line comes nearer to the box than `by`: points along it at
// most 2 twips apart, each tested against the box grown by `by` less 2.
bool lineMeets(const Box& b, double x1, double y1, double x2, double y2, double by) {
    const Box near = grown(b, by - 2);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(x2 - x1, y2 - y1) / 2)));
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        if (inside(near, x1 + t * (x2 - x1), y1 + t * (y2 - y1))) return true;
    }
    return false;
}

struct Crossing {
    std::string label, what;
};

// Everything that a shown label (the developer trace aside) overprints: another
// label, an axis, a data point, the regression line with the stretch it points
// on beyond its upper end, a limit line.
std::vector<Crossing> crossings(const PlotModel& p) {
    std::vector<Crossing> found;
    std::vector<std::pair<std::string, Box>> shown;
    for (const PlotLabel& l : p.labels.all())
        if (l.visible && !l.caption.empty() && l.name != "LblOntwikkel") shown.emplace_back(l.name, shownTextBox(p, l));
    const PlotModuleState& s = p.mod;
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [name, b] = shown[i];
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (overlap(b, shown[j].second)) found.push_back({name, shown[j].first});
        // The axes with the distance kept beside them.
        const double c = kStrokeClearance;
        if (overlap(b, Box{s.XasStart - 60 - c, s.YasTop - 120, s.XasStart - 60 + c, s.YasBot + 60}) ||
            overlap(b, Box{s.XasStart - 60, s.YasBot + 60 - c, s.XasEinde + 120, s.YasBot + 60 + c}))
            found.push_back({name, "axis"});
        for (const PlotModel::Point& c : p.crossCentres)
            if (overlap(grown(b, kStrokeClearance), Box{c.x - 60, c.y - 60, c.x + 60, c.y + 60})) {
                found.push_back({name, "point"});
                break;
            }
        for (const Stroke& k : p.strokes) {
            if (k.colour != kBlue) continue;
            const bool firstUpper = k.y1 < k.y2;
            const double ux = firstUpper ? k.x1 : k.x2, uy = firstUpper ? k.y1 : k.y2;
            const double lx = firstUpper ? k.x2 : k.x1, ly = firstUpper ? k.y2 : k.y1;
            const double length = std::hypot(ux - lx, uy - ly);
            const double rx = ux + kLineReach * (ux - lx) / length, ry = uy + kLineReach * (uy - ly) / length;
            if (lineMeets(b, lx, ly, rx, ry, kStrokeClearance)) found.push_back({name, "regression line"});
        }
        for (const LimitLine* l : {&p.LnLowLimit, &p.LnUpLimit})
            if (l->visible && lineMeets(b, l->x1, l->y1, l->x2, l->y2, kStrokeClearance))
                found.push_back({name, "limit line"});
    }
    return found;
}

std::string describe(const std::vector<Crossing>& c) {
    std::string t;
    for (const Crossing& k : c) t += k.label + " / " + k.what + "; ";
    return t;
}

// After the logarithm, the reciprocal puts the highest value at the foot of the
// axis, and its text is placed with the width of "C(1)=12": it would run 240
// twips past the axis (at 2940) into the first point. It moves up the 20 twips
// by which it meets "4.13%" below it and left the 300 that clear the axis and
// the point, less than the 380 down past "4.13%" or the 490 left of it.
TEST_F(PlotLabelLayoutTest, ReciprocalEndTextClearsTheAxis) {
    loadSeries(kFifteen);
    show("Log(x)");
    show("1/x");
    const PlotLabel& c1 = model.labels["LblC1"];
    ASSERT_EQ(c1.caption, "C(15)=1300");
    EXPECT_DOUBLE_EQ(c1.left, 3000 - 700 - 120);  // where the drawing put it
    EXPECT_DOUBLE_EQ(c1.top, 9450 - 60);
    EXPECT_DOUBLE_EQ(c1.shiftX, -300);
    EXPECT_DOUBLE_EQ(c1.shiftY, -20);
    EXPECT_DOUBLE_EQ(box("LblC1").right, 3000 - 120);
    EXPECT_EQ(describe(crossings(model)), "");
}

// Labels that overprint nothing stay where the drawing put them: of the default
// plot of the 15 values only the lowest value's text moves, up by the 30 twips
// by which its line meets the percentage below it (9390 + 210 against 9570).
TEST_F(PlotLabelLayoutTest, LabelsThatOverprintNothingStay) {
    PlotModel screen{screenCells};
    loadSeries(kFifteen);
    screen.st.Transf = "Log(x)";
    PlotStatus(screen, kWidth, kHeight);
    PlotStatus(screen, kWidth, kHeight);
    for (const PlotLabel& l : screen.labels.all()) {
        if (l.name == "LblC1") continue;
        EXPECT_EQ(l.shiftX, 0) << l.name;
        EXPECT_EQ(l.shiftY, 0) << l.name;
    }
    EXPECT_EQ(screen.labels["LblC1"].shiftX, 0);
    EXPECT_DOUBLE_EQ(screen.labels["LblC1"].shiftY, -30);
    EXPECT_EQ(describe(crossings(screen)), "");
}

// Under the square root the line of the 15 values ends at the right edge level
// with the regression text: that text gives way to the line it would stand in.
TEST_F(PlotLabelLayoutTest, TextBesideThePlotGivesWayToTheLine) {
    loadSeries(kFifteen);
    show("Log(x)");
    show("Sqr(x)");
    const PlotLabel& regres = model.labels["LblRegres"];
    const Box drawn{regres.left, regres.top, regres.left + regres.width, regres.top + regres.height};
    const auto line = std::find_if(model.strokes.begin(), model.strokes.end(),
                                   [](const Stroke& k) { return k.colour == kBlue; });
    ASSERT_NE(line, model.strokes.end());
    const double length = std::hypot(line->x2 - line->x1, line->y2 - line->y1);
    const double rx = line->x2 + kLineReach * (line->x2 - line->x1) / length;
    const double ry = line->y2 + kLineReach * (line->y2 - line->y1) / length;
    EXPECT_TRUE(lineMeets(drawn, line->x2, line->y2, rx, ry, kStrokeClearance));  // where the drawing put it
    EXPECT_NE(regres.shiftX + regres.shiftY, 0);
    EXPECT_EQ(describe(crossings(model)), "");
}

// A seeded sweep over what the window accepts: 3 to 2000 values between 1E-10 and
// 1E+10, every transformation the data allow, the three plot types, with and
// without limits and their lines, on two picture sizes; each redraw follows
// another, so labels start from the sizes of other captions. No label overprints
// anything, and the work stays within 17 tests per label and obstacle.
TEST_F(PlotLabelLayoutTest, SweepNoLabelOverprints) {
    std::mt19937 rng(20261219);
    std::uniform_real_distribution<double> unit(0, 1);
    const char* const types[] = {"TARVOMET", "InvPlot", "EN689AnnexE"};
    // The picture of the window as it opens, and of a window grown on a larger screen.
    const double sizes[][2] = {{kWidth, kHeight}, {21000, 14500}};
    int cases = 0;
    for (int n = 0; n < 240; ++n) {
        const double pick = unit(rng);
        const int m = pick < 0.6 ? 3 + static_cast<int>(unit(rng) * 30)
                      : pick < 0.9 ? 33 + static_cast<int>(unit(rng) * 300)
                                   : 333 + static_cast<int>(unit(rng) * 1668);
        const double lnGm = std::log(1E-8) + unit(rng) * (std::log(1E8) - std::log(1E-8));
        const double lnGsd = std::log(1.01) + unit(rng) * (std::log(50.0) - std::log(1.01));
        std::normal_distribution<double> z(0, 1);
        std::vector<double> values;
        for (int k = 0; k < m; ++k) values.push_back(std::clamp(std::exp(lnGm + lnGsd * z(rng)), 1E-10, 1E10));
        loadSeries(values, unit(rng) < 0.5 ? "weld" : "/data/a rather long name of a measurement series.tvm");
        std::vector<const char*> codes;
        for (const Transformation& t : kTransformations)
            if (!transformationRefused(t.code)) codes.push_back(t.code);
        const char* code = codes[static_cast<size_t>(unit(rng) * codes.size()) % codes.size()];
        G.PlotType = types[n % 3];
        G.Dimensie = unit(rng) < 0.5 ? "" : "mg/m3";
        const double* size = sizes[(n / 3) % 2];
        PlotModel p{n % 2 ? fixedCells : screenCells};
        p.st.Transf = "Log(x)";
        PlotStatus(p, size[0], size[1]);
        const double limitChoice = unit(rng);
        if (limitChoice < 0.25 && m >= 6) {
            MenuLowLim(p);
            double loq = G.C[static_cast<size_t>(1 + m / 4)];
            ControleOndergrens(loq);
        } else if (limitChoice < 0.5 && m >= 6) {
            MenuUpLim(p);
            double urr = G.C[static_cast<size_t>(m - m / 4)];
            ControleBovengrens(urr);
        }
        p.st.Transf = code;
        applyTransformation(code);
        for (int pass = 0; pass < 2; ++pass) {
            PlotStatus(p, size[0], size[1]);
            const std::vector<Crossing> c = crossings(p);
            ASSERT_EQ(describe(c), "") << "case " << n << ": M " << m << " " << code << " " << G.PlotType;
            for (const PlotLabel& l : p.labels.all()) ASSERT_TRUE(std::isfinite(l.shiftX) && std::isfinite(l.shiftY));
            const double labels = static_cast<double>(p.labels.all().size());
            const double obstacles = static_cast<double>(p.crossCentres.size()) + 6 + labels;
            EXPECT_LE(static_cast<double>(clearLabelCollisions(p, size[0], size[1])), labels * 17 * obstacles);
            ++cases;
        }
    }
    EXPECT_EQ(cases, 480);
}

}  // namespace
