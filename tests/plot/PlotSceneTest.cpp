// The scenes of the three plot types for small series, against coordinates worked
// out by hand from the plots' mappings on a 10000 x 10000 twip picture: the plot
// area runs from 2000 to 8000 across and from 2000 (top) to 9000 (bottom).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PlotTestSupport.h"
#include "core/GlobalBAS.h"
#include "plot/PlotScene.h"
#include "plot/PlotTransform.h"

using namespace plottest;

namespace {

constexpr double kSide = 10000;

class PlotSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetBlock();
        loadSeries({1, 2, 4}, "weld");
        model.st.Transf = "Log(x)";
        model.clock = PlotClock{2026, 3, 7, 9, 5, 3};
    }
    void redraw() { PlotStatus(model, kSide, kSide); }
    const PlotLabel& label(const char* name) { return model.labels[name]; }

    PlotModel model{fixedCells};
};

void expectStrokes(const std::vector<Stroke>& got, const std::vector<Stroke>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_NEAR(got[k].x1, want[k].x1, 1E-6) << "stroke " << k;
        EXPECT_NEAR(got[k].y1, want[k].y1, 1E-6) << "stroke " << k;
        EXPECT_NEAR(got[k].x2, want[k].x2, 1E-6) << "stroke " << k;
        EXPECT_NEAR(got[k].y2, want[k].y2, 1E-6) << "stroke " << k;
        EXPECT_EQ(got[k].colour, want[k].colour) << "stroke " << k;
    }
}

// C = 1, 2, 4 on the logarithmic scale: the values lie at 9000, 5500 and 2000
// (ln 2 is half of ln 4), the scores -NScore(1), 0, +NScore(1) at 2000, 5000, 8000.
TEST_F(PlotSceneTest, DefaultPlotOfThreeValues) {
    redraw();
    const std::vector<Stroke> want = {
        // axes
        {1940, 1880, 1940, 9060}, {1940, 9060, 8120, 9060},
        // median tick at y = 2000 + 7000 x (ln 4 - ln 2) / ln 4
        {1910, 5500, 2030, 5500},
        // the pair (1, 4): crosses, then the ticks of each point on both axes
        {1940, 8940, 2060, 9060}, {2060, 8940, 1940, 9060},
        {7940, 1940, 8060, 2060}, {8060, 1940, 7940, 2060},
        {2000, 9030, 2000, 9150}, {1910, 9000, 1970, 9000},
        {8000, 9030, 8000, 9150}, {1910, 2000, 1970, 2000},
        // the middle value 2 at score 0: its tick on the score axis is short
        {4940, 5440, 5060, 5560}, {5060, 5440, 4940, 5560},
        {5000, 9030, 5000, 9090}, {1910, 5500, 1970, 5500},
        // corner ticks
        {1910, 2000, 2030, 2000}, {1910, 9000, 2030, 9000}, {2000, 8970, 2000, 9090}, {8000, 8970, 8000, 9090},
        // the regression line runs exactly through the three points
        {2000, 9000, 8000, 2000, kBlue},
    };
    expectStrokes(model.strokes, want);

    EXPECT_EQ(label("LblC1").caption, "C(1)=1");
    EXPECT_EQ(label("LblCm").caption, "C(3)=4");
    EXPECT_EQ(label("LblMedian").caption, "Median\r2");
    EXPECT_EQ(label("LblR1").caption, "19.87%");
    EXPECT_EQ(label("LblRM_2").caption, "80.13%");
    EXPECT_EQ(label("LblRMedian").caption, "50.0 %");
    EXPECT_EQ(label("LblYasTop").caption, "Results\rwith no units\ron a\rLog(x) scale");
    EXPECT_EQ(label("LblXasEinde").caption, "Normal\rorder\rscale");
    EXPECT_EQ(label("LblRightTxt").caption, "TARVOMET\rdate: 7 Mar 2026\rtime : 09:05:03\rwindow_17a");
    EXPECT_EQ(label("LblKoptekst").caption,
              "Least squares, linear regression goodness-of-fit line through the \r"
              "Log(x) transformed exposure data weld\r");
    EXPECT_EQ(label("LblRegres").caption, "\rSample size\rM= 3\r");
    EXPECT_EQ(label("LblDescrip").caption, "");
    EXPECT_EQ(G.DetectieTekst, "Non censored");
    EXPECT_FALSE(G.RegressieSchatting);
    // Every value on the line: W = 1.
    EXPECT_EQ(label("LblShapiro").caption, "Shapiro's test\rGoodness-of-fit\rprobability: \rW=1.00\rA(W)=100%");
}

// Labels take their position from the size their previous caption gave them;
// the exposure-axis title of the default plot is captioned first.
TEST_F(PlotSceneTest, DefaultPlotPlacesLabelsWithThePreviousSize) {
    redraw();
    // First pass: the labels had no caption (no width, one line high).
    EXPECT_DOUBLE_EQ(label("LblC1").left, 2000 - 0 - 120);
    EXPECT_DOUBLE_EQ(label("LblC1").top, 9000 - 60);
    EXPECT_DOUBLE_EQ(label("LblR1").left, 2000);
    EXPECT_DOUBLE_EQ(label("LblXasEinde").top, 9000 - 100);
    // The title with its new caption: 4 lines, 13 characters wide.
    EXPECT_DOUBLE_EQ(label("LblYasTop").top, 2000 - 800 - 120);
    EXPECT_DOUBLE_EQ(label("LblYasTop").left, 2000 - 1300 / 2.0);

    redraw();
    EXPECT_DOUBLE_EQ(label("LblC1").left, 2000 - 600 - 120);  // "C(1)=1"
    EXPECT_DOUBLE_EQ(label("LblCm").left, 2000 - 600 - 120);  // "C(3)=4"
    EXPECT_DOUBLE_EQ(label("LblMedian").top, 5500 - 240);
    EXPECT_DOUBLE_EQ(label("LblMedian").left, 2000 - kMedianLabelWidth - 120);  // a size of its own
    EXPECT_DOUBLE_EQ(label("LblR1").left, 2000 - 600 / 2.0);      // "19.87%"
    EXPECT_DOUBLE_EQ(label("LblRMedian").left, 5000 - 600 / 2.0); // "50.0 %"
    EXPECT_DOUBLE_EQ(label("LblRM_2").left, 8000 - 600 / 2.0);
    EXPECT_DOUBLE_EQ(label("LblXasEinde").top, 9000 - 600 / 2.0);
    EXPECT_DOUBLE_EQ(label("LblXasEinde").left, 8000 + 360);
    EXPECT_DOUBLE_EQ(label("LblRightTxt").left, 8120);
    // The regression's title is centred with the width of the plot's own title.
    const double plotTitleWidth = 100.0 * std::string("A cumulative frequency distribution").size();
    EXPECT_DOUBLE_EQ(label("LblKoptekst").left, 5000 - plotTitleWidth / 2);
    EXPECT_EQ(label("LblC1").alignment, 1);
    EXPECT_EQ(label("LblR1").alignment, 2);
    EXPECT_EQ(label("LblKoptekst").font, "Arial");
}

TEST_F(PlotSceneTest, InversePlotOfThreeValues) {
    G.PlotType = "InvPlot";
    redraw();
    const std::vector<Stroke> want = {
        {1940, 1880, 1940, 9060}, {1940, 9060, 8120, 9060},
        // the pair: value across, score upwards
        {1940, 8940, 2060, 9060}, {2060, 8940, 1940, 9060},
        {7940, 1940, 8060, 2060}, {8060, 1940, 7940, 2060},
        {2000, 9030, 2000, 9150}, {1910, 9000, 1970, 9000},
        {8000, 9030, 8000, 9150}, {1910, 2000, 1970, 2000},
        // the middle value at the median, on the 50 % level 2000 + 3500
        {4940, 5440, 5060, 5560}, {5060, 5440, 4940, 5560},
        {5000, 9030, 5000, 9150}, {1910, 5500, 1970, 5500},
        // the median tick under the value axis
        {5000, 9000, 5000, 9090},
        {1910, 2000, 2030, 2000}, {1910, 9000, 2030, 9000}, {2000, 8970, 2000, 9090}, {8000, 8970, 8000, 9090},
        {2000, 9000, 8000, 2000, kBlue},
    };
    expectStrokes(model.strokes, want);
    EXPECT_EQ(label("LblC1").caption, "1\rC(1)");
    EXPECT_EQ(label("LblCm").caption, "4\rC(3)");
    EXPECT_EQ(label("LblMedian").caption, "2\rMedian");
    EXPECT_EQ(label("LblXasEinde").caption, "Results\rwith no units\ron a\rLog(x) scale");
    EXPECT_EQ(label("LblYasTop").caption, "Normal\rorder\rscale");
    redraw();
    EXPECT_DOUBLE_EQ(label("LblCm").left, 8000 - 400 + 120);  // "C(3)" is the widest line
    EXPECT_DOUBLE_EQ(label("LblRM_2").top, 2000 + 200 / 2.0);
    EXPECT_DOUBLE_EQ(label("LblRMedian").top, 5000 - 100);
    EXPECT_DOUBLE_EQ(label("LblMedian").left, 5000 - kMedianLabelWidth / 2);
}

// The Annex E paper of 1, 2, 4: decades 0.1 .. 10 on ln scale, x(v) = 2000 + 6000
// (ln v - ln 0.1) / ln 100; the probability y(p) = 2000 + 10000 (0.35 + 0.35 z(p) /
// z(0.01)), with the quantiles from Python's statistics.NormalDist.
TEST_F(PlotSceneTest, AnnexEPaperOfThreeValues) {
    G.PlotType = "EN689AnnexE";
    redraw();
    const auto& s = model.strokes;
    ASSERT_EQ(s.size(), 2u + 15 + 20 + 4 + 2 + 1 + 4);
    const double yRows[] = {9000.0, 7974.689086086822, 7428.099631812571, 7059.3183219529865,
                            6766.222627482018, 6288.962740679909, 5881.161764699913, 5500.0,
                            5118.838235300086, 4711.03725932009, 4233.777372517981, 3940.6816780470126,
                            3571.9003681874287, 3025.3109139131775, 2000.0};
    for (int r = 0; r < 15; ++r) {
        const Stroke& k = s[2 + r];
        EXPECT_NEAR(k.y1, yRows[r], 1E-6) << r;
        EXPECT_NEAR(k.y2, yRows[r], 1E-6);
        EXPECT_DOUBLE_EQ(k.x1, 1940);
        EXPECT_DOUBLE_EQ(k.x2, 8120);
        EXPECT_EQ(k.colour, (r == 3 || r == 7 || r == 11) ? kBlack : kGrey) << r;
    }
    // Decade lines: 0.1 .. 1 and 1 .. 10, the common bound twice.
    const auto xOf = [](double v) { return 2000 + 6000 * (std::log(v) - std::log(0.1)) / std::log(100.0); };
    for (int k = 0; k < 20; ++k) {
        const double v = k < 10 ? 0.1 * (k + 1) : 1.0 * (k - 9);
        const Stroke& line = s[17 + k];
        EXPECT_NEAR(line.x1, xOf(v), 1E-6) << v;
        EXPECT_DOUBLE_EQ(line.y1, 1880);
        EXPECT_DOUBLE_EQ(line.y2, 9060);
        EXPECT_EQ(line.colour, kGrey);
    }
    EXPECT_NEAR(s[17 + 9].x1, 5000, 1E-9);
    EXPECT_NEAR(s[17 + 10].x1, 5000, 1E-9);
    // Crosses: C(1) at 1 (x 5000) on (1 - 3/8) / 3.25, C(3) at 4 on its mirror, C(2) at the median on 50 %.
    const Stroke& first = s[37];
    EXPECT_NEAR(first.x1, 5000 - 60, 1E-6);
    EXPECT_NEAR(first.y1, 6808.051663496686 - 60, 1E-6);
    EXPECT_NEAR(s[39].x1, xOf(4) - 60, 1E-6);
    EXPECT_NEAR(s[39].y1, 4191.948336503314 - 60, 1E-6);
    EXPECT_NEAR(s[41].x1, xOf(2) - 60, 1E-6);
    EXPECT_NEAR(s[41].y1, 5500 - 60, 1E-6);
    // Median tick, then the corners; no regression line on this paper.
    EXPECT_NEAR(s[43].x1, xOf(2), 1E-6);
    EXPECT_DOUBLE_EQ(s[43].y1, 9000);
    EXPECT_DOUBLE_EQ(s[43].y2, 9090);
    for (const Stroke& k : s) EXPECT_NE(k.colour, kBlue);

    EXPECT_EQ(label("LblRMedian").caption, "GM~Median=C50%");
    EXPECT_EQ(label("LblYas_85_procent").caption, "GM*GSD~C85%");
    EXPECT_EQ(label("LblYas_15_procent").caption, "15%");
    EXPECT_TRUE(label("LblYas_15_procent").visible);
    EXPECT_EQ(label("LblR1").caption, "1%");
    EXPECT_FALSE(label("LblR1").visible);
    EXPECT_EQ(label("LblC_100micro").caption, "0.1");
    EXPECT_TRUE(label("LblC_100micro").visible);
    EXPECT_EQ(label("LblC_200micro").caption, "");
    EXPECT_FALSE(label("LblC_200micro").visible);
    EXPECT_EQ(label("LblC_1milli").caption, "1");
    EXPECT_EQ(label("LblC_7milli").caption, "7");
    EXPECT_TRUE(label("LblC_10milli").visible);
    EXPECT_FALSE(label("LblC1").visible);
    EXPECT_FALSE(label("LblMedian").visible);
    EXPECT_EQ(label("LblXasEinde").caption, "Exposure Xk\rwith no units\ron a\rLog(x) scale");
    // Positions from the size of the new caption.
    EXPECT_DOUBLE_EQ(label("LblYas_15_procent").left, 2000 - 300 - 120);
    EXPECT_NEAR(label("LblYas_15_procent").top, 7059.3183219529865 - 120, 1E-6);
    EXPECT_DOUBLE_EQ(label("LblC_1milli").left, 5000 - 100 / 6.0);
    EXPECT_DOUBLE_EQ(label("LblC1").left, 5000 - 100 + 120);
    EXPECT_NEAR(label("LblMedian").left, xOf(2) - kMedianLabelWidth / 2, 1E-6);
    // The texts and estimates come without a line.
    EXPECT_EQ(label("LblRegres").caption, "\rSample size\rM= 3\r");
}

// Back from the Annex E paper, the marker labels show and the decade labels up to
// 100 milli hide.
TEST_F(PlotSceneTest, LabelStatusByPlotType) {
    G.PlotType = "EN689AnnexE";
    redraw();
    model.labels["LblC_500milli"].visible = true;
    G.PlotType = "TARVOMET";
    redraw();
    for (const char* n : {"LblC1", "LblMedian", "LblCm"}) EXPECT_TRUE(label(n).visible) << n;
    for (const auto& n : decadeLabelNames()) {
        if (n == "LblC_500milli") continue;
        EXPECT_FALSE(model.labels[n].visible) << n;
    }
    EXPECT_TRUE(label("LblC_500milli").visible);
    EXPECT_EQ(decadeLabelNames().size() + probabilityLabelNames().size(), 70u);
    EXPECT_EQ(decadeLabelName(0.003), "LblC_3micro");
    EXPECT_EQ(decadeLabelName(0.07), "LblC_70micro");
    EXPECT_EQ(decadeLabelName(1), "LblC_1milli");
    EXPECT_EQ(decadeLabelName(100), "LblC_100milli");
}

// A label is found by its name in any set of labels, whatever its order.
TEST(PlotLabels, FoundByNameInAnyOrder) {
    const PlotLabels usual;
    PlotLabels reversed;
    std::reverse(reversed.all().begin(), reversed.all().end());
    PlotLabels rotated;
    std::rotate(rotated.all().begin(), rotated.all().begin() + 7, rotated.all().end());
    const PlotLabels* const sets[] = {&usual, &reversed, &rotated};
    for (const PlotLabels* set : sets) {
        ASSERT_EQ(set->all().size(), usual.all().size());
        for (const PlotLabel& l : usual.all()) {
            EXPECT_TRUE(set->has(l.name)) << l.name;
            EXPECT_EQ((*set)[l.name].name, l.name);
        }
        EXPECT_FALSE(set->has("LblNothing"));
    }
    // A set changed after it was searched is searched anew.
    reversed.all().front().name = "LblRenamed";
    EXPECT_TRUE(reversed.has("LblRenamed"));
    EXPECT_FALSE(reversed.has(usual.all().back().name));
    EXPECT_EQ(reversed["LblC1"].name, "LblC1");
}

// Back from the Annex E paper, the default and the inverse plot show their own
// end percentages and none of the paper's probability texts.
TEST_F(PlotSceneTest, NothingOfTheAnnexEPaperStaysOnTheOtherPlots) {
    const char* const paperTexts[] = {
        "LblYas_1_procent",  "LblYas_5_procent",  "LblYas_10_procent", "LblYas_15_procent", "LblYas_20_procent",
        "LblYas_30_procent", "LblYas_40_procent", "LblYas_60_procent", "LblYas_70_procent", "LblYas_80_procent",
        "LblYas_85_procent", "LblYas_90_procent", "lblyas_95_procent", "LblYas_99_procent"};
    for (const char* type : {"TARVOMET", "InvPlot"}) {
        G.PlotType = "EN689AnnexE";
        redraw();
        for (const char* n : paperTexts) ASSERT_TRUE(label(n).visible) << n;
        G.PlotType = type;
        redraw();
        for (const char* n : paperTexts) EXPECT_FALSE(label(n).visible) << type << " " << n;
        EXPECT_TRUE(label("LblR1").visible) << type;
        EXPECT_TRUE(label("LblRM_2").visible) << type;
        EXPECT_TRUE(label("LblRMedian").visible) << type;
        EXPECT_EQ(label("LblR1").caption, "19.87%");
    }
}

// Every point lies on the Annex E paper, whose ends follow the lowest plotting
// position (i - 3/8) / (M + 1/4): below 0.1 % from 625 values on.
TEST_F(PlotSceneTest, AnnexEPaperHoldsEveryPoint) {
    struct Case {
        int m;
        const char *lowEnd, *highEnd;
    } cases[] = {{62, "1%", "99%"}, {624, "0.1%", "99.9%"}, {625, "0.01%", "99.99%"}, {2000, "0.01%", "99.99%"}};
    for (const Case& c : cases) {
        loadSeries(oneToN(c.m));
        G.PlotType = "EN689AnnexE";
        redraw();
        EXPECT_EQ(label("LblR1").caption, c.lowEnd) << c.m;
        EXPECT_EQ(label("LblRM_2").caption, c.highEnd) << c.m;
        int crosses = 0;
        double lowest = 0, highest = kSide;
        for (const Stroke& k : model.strokes) {
            if (std::fabs(std::fabs(k.x2 - k.x1) - 120) > 1E-6 || std::fabs(std::fabs(k.y2 - k.y1) - 120) > 1E-6)
                continue;
            ++crosses;
            const double y = (k.y1 + k.y2) / 2;
            lowest = std::max(lowest, y);
            highest = std::min(highest, y);
        }
        EXPECT_EQ(crosses, 2 * c.m) << c.m;
        EXPECT_LE(lowest, 9000 + 1E-6) << c.m;   // YasBot, the lower end of the paper
        EXPECT_GE(highest, 2000 - 1E-6) << c.m;  // YasTop
    }
}

// Data outside the Annex E decade tables, and a transformation without a value
// at the decade bounds: the paper is laid out all the same, with finite strokes.
TEST_F(PlotSceneTest, AnnexEPaperOutsideItsTables) {
    struct Case {
        std::vector<double> values;
        const char* transf;
        double decadeBegin, decadeEnd;
    } cases[] = {
        {{1E-5, 0.2, 0.5}, "Log(x)", 1E-5, 1},
        {{2E-6, 3E-6, 4E-6}, "Log(x)", 1E-6, 1E-5},
        {{2E4, 5E4, 3E5}, "Log(x)", 1E4, 1E6},
        {{1.5, 3, 8}, "Lg(Lg(x))", 1, 10},
        {{0.05, 0.5, 3}, "1/x", 0.01, 10},
    };
    for (const Case& c : cases) {
        loadSeries(c.values);
        G.PlotType = "EN689AnnexE";
        model.st.Transf = c.transf;
        applyTransformation(c.transf);
        redraw();
        EXPECT_DOUBLE_EQ(model.mod.DecadeBegin, c.decadeBegin) << c.values[0];
        EXPECT_DOUBLE_EQ(model.mod.DecadeEind, c.decadeEnd) << c.values[0];
        EXPECT_NE(model.mod.Xbereik, 0);
        ASSERT_FALSE(model.strokes.empty());
        for (const Stroke& k : model.strokes)
            ASSERT_TRUE(std::isfinite(k.x1) && std::isfinite(k.y1) && std::isfinite(k.x2) && std::isfinite(k.y2))
                << c.values[0] << " " << c.transf;
    }
    // The double logarithm has no value at 1: the line and text of 1 are left out.
    loadSeries({1.5, 3, 8});
    G.PlotType = "EN689AnnexE";
    model.st.Transf = "Lg(Lg(x))";
    applyTransformation("Lg(Lg(x))");
    redraw();
    EXPECT_EQ(label("LblC_1milli").caption, "");
    EXPECT_FALSE(label("LblC_1milli").visible);
    EXPECT_EQ(label("LblC_3milli").caption, "3");
}

// Edge values of the Annex E tables: their own rows decide.
TEST_F(PlotSceneTest, AnnexEDecadesAtTheTableBounds) {
    struct Case {
        std::vector<double> values;
        double decadeBegin, decadeEnd;
    } cases[] = {
        {{0.001, 0.002, 0.05}, 0.0001, 0.1},
        {{0.02, 0.05, 0.1}, 0.01, 0.1},
        {{0.02, 0.05, 0.1001}, 0.01, 1},
        {{0.05, 1, 3}, 0.01, 10},
    };
    for (const Case& c : cases) {
        loadSeries(c.values);
        G.PlotType = "EN689AnnexE";
        redraw();
        EXPECT_DOUBLE_EQ(model.mod.DecadeBegin, c.decadeBegin);
        EXPECT_DOUBLE_EQ(model.mod.DecadeEind, c.decadeEnd);
    }
    // 62 values: the 1 .. 99 % paper; 63: 0.1 .. 99.9 %.
    loadSeries(oneToN(62));
    G.PlotType = "EN689AnnexE";
    redraw();
    EXPECT_EQ(label("LblR1").caption, "1%");
    EXPECT_NEAR(model.strokes[2].y1, 9000, 1E-6);
    loadSeries(oneToN(63));
    G.PlotType = "EN689AnnexE";
    redraw();
    EXPECT_EQ(label("LblR1").caption, "0.1%");
    EXPECT_EQ(label("LblRM_2").caption, "99.9%");
    EXPECT_LT(model.strokes[2].y1, 9000);
}

// The guard of a range without detection limits whose ends show no spread.
TEST_F(PlotSceneTest, RangeGuardWithoutDetectionLimits) {
    loadSeries({1, 2, 2, 2, 9});
    G.IndexOnder = 2;
    G.IndexBoven = 4;
    PlotNormaal(model, kSide, kSide, "Log(x)");
    EXPECT_EQ(G.Melding, "There is no exposure variability between the detection limits");
    EXPECT_EQ(G.IndexOnder, 1);
    EXPECT_EQ(G.IndexBoven, 5);
    EXPECT_EQ(G.NRegressie, 5);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.95);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 1.05 * 9);

    loadSeries({1, 2, 1E10});
    G.Melding.clear();
    PlotInvers(model, kSide, kSide, "Log(x)");
    EXPECT_EQ(G.Melding, "");
    loadSeries({1, 2, 1.0000001E10});
    PlotAnnexE(model, kSide, kSide, "Log(x)");
    EXPECT_EQ(G.Melding, "There is too much exposure variability between the detection limits");
}

// Captions that name the transformation.
TEST_F(PlotSceneTest, UntransformedTexts) {
    model.st.Transf = "Unt";
    applyTransformation("Unt");
    G.Dimensie = "mg/m3";
    PlotNormaal(model, kSide, kSide, "Unt");
    EXPECT_EQ(label("LblKoptekst").caption,
              "A cumulative frequency distribution\rof weld\ron  Normal probability paper");
    EXPECT_EQ(label("LblYasTop").caption, "Results\rin mg/m3\ron a\rLinear scale");
    G.PlotType = "EN689AnnexE";
    PlotAnnexE(model, kSide, kSide, "Unt");
    EXPECT_EQ(label("LblRMedian").caption, "Xgem~Median=C50%");
    EXPECT_EQ(label("LblYas_85_procent").caption, "Xgem+S~C85%");
    PlotAnnexE(model, kSide, kSide, "Sqr(x)");
    EXPECT_EQ(label("LblRMedian").caption, "50%");
}

// Under 1/x the lowest transformed value belongs to the highest measured value:
// the end labels name the values drawn there.
TEST_F(PlotSceneTest, ReciprocalEndsCaptionTheValuesDrawnThere) {
    loadSeries({1, 2, 4});
    model.st.Transf = "1/x";
    applyTransformation("1/x");
    redraw();
    EXPECT_EQ(label("LblC1").caption, "C(3)=4");
    EXPECT_EQ(label("LblCm").caption, "C(1)=1");
    EXPECT_EQ(label("LblMedian").caption, "Median\r2");
}

// Four values: two pairs and no middle value.
TEST_F(PlotSceneTest, EvenSampleHasNoMiddleValue) {
    loadSeries({1, 2, 3, 5});
    redraw();
    // axes 2, median tick 1, two pairs of 8, corners 4, line 1
    EXPECT_EQ(model.strokes.size(), 2u + 1 + 16 + 4 + 1);
}

}  // namespace
