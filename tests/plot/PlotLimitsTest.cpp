// The limit lines and bars the redraw places, the limit menus, the bar and
// mouse candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlotTestSupport.h"
#include "core/GlobalBAS.h"
#include "plot/PlotLimits.h"
#include "plot/PlotScene.h"
#include "plot/PlotTransform.h"

using namespace plottest;

namespace {

class PlotLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetBlock();
        loadSeries(oneToN(10));
        model.st.Transf = "Log(x)";
    }
    void redraw() { PlotStatus(model, 10000, 10000); }
    PlotModel model{fixedCells};
};

TEST_F(PlotLimitsTest, DefaultLimitsDrawNoLine) {
    redraw();
    EXPECT_FALSE(model.LnLowLimit.visible);
    EXPECT_FALSE(model.LnUpLimit.visible);
    EXPECT_FALSE(model.VScLowLimit.visible || model.VScUplimit.visible);
    EXPECT_DOUBLE_EQ(model.st.NieuweGrens, 0);  // the URR step ran last, f = 0
    EXPECT_TRUE(model.tabStripVisible);
    EXPECT_FALSE(model.extrPolEnabled);
    G.TestsBeschikbaar = true;
    G.PlotType = "InvPlot";
    redraw();
    EXPECT_FALSE(model.LnLowLimit.visible);
    EXPECT_FALSE(model.labels["LblLnLOQ"].visible);
    EXPECT_FALSE(model.LnUpLimit.visible);
    EXPECT_TRUE(model.extrPolEnabled);
}

// Values of 0 or less stored directly have no logarithm: a limit there has no
// place on the axis, and its bar stands at the end of the lowest values (LOQ) or
// of the highest (URR).
TEST_F(PlotLimitsTest, BarOfALimitWithoutAPlaceOnTheAxis) {
    struct Case {
        std::vector<double> values;
        const char* plotType;
        bool lower;
        LimitBarId bar;
        int position;
    } cases[] = {
        {{-1, 1, 2, 3, 4, 5}, "TARVOMET", true, LimitBarId::VScLowLimit, 100},
        {{-1, 1, 2, 3, 4, 5}, "InvPlot", true, LimitBarId::HScLowLimit, 0},
        {{-5, -4, -3, -2, -1}, "TARVOMET", false, LimitBarId::VScUplimit, 0},
        {{-5, -4, -3, -2, -1}, "InvPlot", false, LimitBarId::HScUplimit, 100},
    };
    for (const Case& c : cases) {
        loadSeries(c.values);
        G.PlotType = c.plotType;
        PlotModel fresh{fixedCells};
        fresh.st.Transf = "Log(x)";
        if (c.lower)
            MenuLowLim(fresh);
        else
            MenuUpLim(fresh);
        // A bar set elsewhere before: the redraw must set it.
        limitBar(fresh, c.bar).value = 50;
        PlotStatus(fresh, 10000, 10000);
        EXPECT_EQ(limitBar(fresh, c.bar).value, c.position) << c.plotType << " " << c.values[0];
        EXPECT_TRUE(limitBar(fresh, c.bar).visible);
    }
}

// Limits stored without a check (a series edited since) are counted anew at the
// redraw, with the grid's rule: fewer than two values inside the range send the
// URR and then the LOQ back to their defaults.
TEST_F(PlotLimitsTest, RedrawKeepsTwoValuesInTheRange) {
    struct Case {
        double loq, urr;
        int indexOnder, indexBoven;
        double loqAfter, urrAfter;
    } cases[] = {
        {2, 4.5, 3, 4, 2, 4.5},        // two values inside: kept
        {3, 3.5, 4, 5, 3, 5.25},       // none inside: the URR goes back
        {4.5, 5.5, 1, 5, 0.95, 5.25},  // one inside even then: the LOQ goes back too
    };
    for (const Case& c : cases) {
        loadSeries(oneToN(5));
        G.DetectieActief = true;
        G.DetecOnderGrens = c.loq;
        G.DetecBovenGrens = c.urr;
        PlotModel fresh{fixedCells};
        fresh.st.Transf = "Log(x)";
        PlotStatus(fresh, 10000, 10000);
        EXPECT_EQ(G.IndexOnder, c.indexOnder) << c.loq << " " << c.urr;
        EXPECT_EQ(G.IndexBoven, c.indexBoven) << c.loq << " " << c.urr;
        EXPECT_EQ(G.NRegressie, c.indexBoven - c.indexOnder + 1);
        EXPECT_DOUBLE_EQ(G.DetecOnderGrens, c.loqAfter);
        EXPECT_DOUBLE_EQ(G.DetecBovenGrens, c.urrAfter);
        const std::string through = "through " + std::to_string(c.indexBoven - c.indexOnder + 1);
        EXPECT_NE(fresh.labels["LblRegres"].caption.find(through), std::string::npos)
            << fresh.labels["LblRegres"].caption;
        // A range of two values or more has its line.
        EXPECT_EQ(std::count_if(fresh.strokes.begin(), fresh.strokes.end(),
                                [](const Stroke& k) { return k.colour == kBlue; }),
                  1);
    }
}

TEST_F(PlotLimitsTest, LoqLineAndBarInTheDefaultPlot) {
    MenuLowLim(model);
    EXPECT_TRUE(G.DetectieActief);
    EXPECT_TRUE(model.VScLowLimit.visible && model.VScLowLimit.enabled);
    EXPECT_FALSE(model.VScUplimit.visible || model.HScLowLimit.visible || model.HScUplimit.visible);
    redraw();
    // LOQ 0.95: at or below C(1), the bar at the bottom and no line.
    EXPECT_EQ(model.VScLowLimit.value, 100);
    EXPECT_FALSE(model.LnLowLimit.visible);
    EXPECT_DOUBLE_EQ(model.VScLowLimit.top, 2000 - 280);
    EXPECT_DOUBLE_EQ(model.VScLowLimit.height, 7000 + 560);
    EXPECT_DOUBLE_EQ(model.VScLowLimit.left, 200);

    G.DetecOnderGrens = std::sqrt(10.0);  // half way on the log scale
    redraw();
    EXPECT_TRUE(model.LnLowLimit.visible);
    EXPECT_NEAR(model.LnLowLimit.y1, (0.2 + 0.7 * 0.5) * 10000, 1E-9);
    EXPECT_DOUBLE_EQ(model.LnLowLimit.x1, 2000);
    EXPECT_DOUBLE_EQ(model.LnLowLimit.x2, 8000);
    EXPECT_EQ(model.VScLowLimit.value, 50);
    EXPECT_EQ(G.IndexOnder, 4);
}

TEST_F(PlotLimitsTest, UrrLineAndBarInTheInversePlot) {
    G.PlotType = "InvPlot";
    MenuUpLim(model);
    EXPECT_TRUE(model.HScUplimit.visible && model.HScUplimit.enabled);
    G.DetecBovenGrens = 11;  // above C(M)
    redraw();
    const PlotLabel& l = model.labels["LblLnURR"];
    EXPECT_EQ(l.caption, "URR 11");
    EXPECT_TRUE(l.visible);
    EXPECT_DOUBLE_EQ(l.left, 8000 + 120);
    EXPECT_DOUBLE_EQ(l.top, 9000 - 640);
    EXPECT_FALSE(model.LnUpLimit.visible);
    EXPECT_EQ(model.HScUplimit.value, 100);
    EXPECT_FALSE(model.HScLowLimit.visible);
    EXPECT_DOUBLE_EQ(model.HScUplimit.top, 10000 - 160);
    EXPECT_DOUBLE_EQ(model.HScUplimit.width, 6000 + 480);

    G.DetecBovenGrens = 5;
    redraw();
    const double f = std::log(5.0) / std::log(10.0);
    EXPECT_TRUE(model.LnUpLimit.visible);
    EXPECT_NEAR(model.LnUpLimit.x1, (0.2 + 0.6 * f) * 10000, 1E-9);
    EXPECT_EQ(model.HScUplimit.value, static_cast<int>(std::nearbyint(100 * f)));
    EXPECT_EQ(G.IndexBoven, 4);
}

TEST_F(PlotLimitsTest, LoqLineWithoutBarInTheInversePlot) {
    G.PlotType = "InvPlot";
    G.DetectieActief = true;
    G.DetecOnderGrens = 3;
    redraw();
    EXPECT_TRUE(model.LnLowLimit.visible);
    EXPECT_EQ(model.labels["LblLnLOQ"].caption, "LOQ 3");
    EXPECT_TRUE(model.labels["LblLnLOQ"].visible);
    EXPECT_FALSE(model.HScLowLimit.visible);
}

TEST_F(PlotLimitsTest, RemoveTheRegressionRange) {
    G.DetectieActief = true;
    G.DetecOnderGrens = 3;
    G.DetecBovenGrens = 8;
    MenuLowLim(model);
    redraw();
    EXPECT_TRUE(G.RegressieSchatting);
    MenuRemDetec(model);
    EXPECT_FALSE(G.DetectieActief || G.RegressieSchatting || model.st.LOQBalk || model.st.URRBalk);
    EXPECT_EQ(G.DetectieTekst, "");
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.95);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 10.5);
    EXPECT_EQ(G.IndexOnder, 1);
    EXPECT_EQ(G.IndexBoven, 10);
    EXPECT_EQ(G.NRegressie, 10);
    EXPECT_DOUBLE_EQ(G.Df, 9);
    EXPECT_NEAR(G.GSD, 2.0813648693733, 1E-12);
    EXPECT_FALSE(model.VScLowLimit.visible || model.VScLowLimit.enabled);
}

TEST_F(PlotLimitsTest, MenusKeepAUsableLimit) {
    // An LOQ beyond C(IndexBoven - 2) is replaced, one inside kept.
    G.IndexBoven = 10;
    G.DetecOnderGrens = 8.5;
    MenuLowLim(model);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.95);
    G.DetecOnderGrens = 8;
    MenuLowLim(model);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 8);
    // A range narrowed to the last two values reads no C outside 1..M.
    G.IndexOnder = 9;
    G.DetecBovenGrens = 10.2;
    MenuUpLim(model);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 10.5);
    G.IndexOnder = 1;
    G.DetecBovenGrens = 3.5;
    MenuUpLim(model);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 3.5);
    G.IndexBoven = 2;
    G.DetecOnderGrens = 1;
    MenuLowLim(model);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.95);
}

TEST_F(PlotLimitsTest, BarCandidates) {
    redraw();
    double g = 0;
    ASSERT_TRUE(barCandidate(model, LimitBarId::VScLowLimit, 0, g));
    EXPECT_NEAR(g, 10, 1E-12);
    ASSERT_TRUE(barCandidate(model, LimitBarId::VScLowLimit, 100, g));
    EXPECT_NEAR(g, 1, 1E-12);
    ASSERT_TRUE(barCandidate(model, LimitBarId::HScUplimit, 0, g));
    EXPECT_NEAR(g, 1, 1E-12);
    ASSERT_TRUE(barCandidate(model, LimitBarId::HScUplimit, 50, g));
    EXPECT_NEAR(g, std::sqrt(10.0), 1E-12);
}

TEST_F(PlotLimitsTest, MousePressCandidates) {
    redraw();
    double g = 0;
    const double H = 9000;
    // No active bar, or another plot type: nothing.
    EXPECT_EQ(pressCandidate(model, 0.5 * H, H, g), PressCheck::None);
    model.st.LOQBalk = true;
    G.PlotType = "InvPlot";
    EXPECT_EQ(pressCandidate(model, 0.5 * H, H, g), PressCheck::None);
    G.PlotType = "TARVOMET";
    // 0.2 H gives C(M), outside the LOQ band; 0.8 H gives C(1), inside.
    EXPECT_EQ(pressCandidate(model, 0.2 * H, H, g), PressCheck::None);
    EXPECT_NEAR(g, 10, 1E-9);
    EXPECT_EQ(pressCandidate(model, 0.8 * H, H, g), PressCheck::Lower);
    EXPECT_NEAR(g, 1, 1E-9);
    // The URR band is open at both ends: C(3) and C(M) themselves are not checked.
    model.st.LOQBalk = false;
    model.st.URRBalk = true;
    EXPECT_EQ(pressCandidate(model, 0.2 * H, H, g), PressCheck::None);
    const double y3 = (0.2 + 0.6 * (1 - std::log(3.0) / std::log(10.0))) * H;
    EXPECT_EQ(pressCandidate(model, y3 - 1, H, g), PressCheck::Upper);
    EXPECT_EQ(pressCandidate(model, 0.5 * H, H, g), PressCheck::Upper);
}

// Presses far outside the plot map to values the inverse cannot give.
TEST_F(PlotLimitsTest, MousePressOutsideTheInversesDomain) {
    struct Case {
        const char* transf;
        std::vector<double> values;
        double y;  // as a fraction of H
    } cases[] = {
        {"Exp(x)", {0.1, 0.2, 0.3, 0.4, 0.5}, 0.99},   // below exp's range: ln of <= 0
        {"x^2", {1, 2, 3, 4, 5}, 0.99},                // a negative square
        {"1/x", {1, 2, 3, 4, 5}, 0.99},                // 1/x of 0 or of a negative
        {"Lg(Lg(x))", {2, 3, 4, 50, 1E9}, 0.0},        // exp(exp y) overflows
    };
    for (const Case& c : cases) {
        loadSeries(c.values);
        model.st.Transf = c.transf;
        applyTransformation(c.transf);
        redraw();
        double g = -1;
        for (bool lower : {true, false}) {
            model.st.LOQBalk = lower;
            model.st.URRBalk = !lower;
            for (double y : {c.y, c.y - 0.5, c.y + 5}) {
                const PressCheck r = pressCandidate(model, y * 1000, 1000, g);
                if (r != PressCheck::None) {
                    EXPECT_TRUE(std::isfinite(g) && g > 0) << c.transf;
                }
            }
        }
        // Far below the plot the value would be the inverse of a value the scale cannot hold.
        model.st.LOQBalk = true;
        model.st.URRBalk = false;
        EXPECT_EQ(pressCandidate(model, 1E6, 1000, g), PressCheck::None) << c.transf;
    }
}

TEST_F(PlotLimitsTest, PrintHidesTheBarsAndRedrawClearsTheFlags) {
    MenuLowLim(model);
    redraw();
    hideBarsForPrint(model);
    EXPECT_FALSE(model.VScLowLimit.visible || model.VScLowLimit.enabled);
    redraw();
    EXPECT_TRUE(model.VScLowLimit.visible);
    EXPECT_FALSE(model.VScLowLimit.enabled);
    RedrawReset(model);
    EXPECT_FALSE(model.st.LOQBalk || model.VScLowLimit.visible);
    MenuUpLim(model);
    ResetAll(model);
    EXPECT_FALSE(model.st.URRBalk || model.VScUplimit.visible || model.VScUplimit.enabled);
    EXPECT_TRUE(G.DetectieActief);
}

}  // namespace
