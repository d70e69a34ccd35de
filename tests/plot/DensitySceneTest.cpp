// The density picture's scene against a literal run of the drawing loop in another tool
// (fixtures/density_reference.py), and its texts, contexts, fallbacks and loop guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "plot/DensityScene.h"
#include "tests/plot/DensityTestData.h"

namespace {

using L = DensityLabelId;
constexpr double kW = 10800, kH = 7360;
const DensityClock kClock{2026, 3, 5, 9, 4, 7};

double num(const std::string& s) {
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_EQ(r.ec, std::errc()) << s;
    return v;
}

// A data set as the windows leave it, with the result of the given context stamped.
GlobalBAS dataSet(double gm, double gsd) {
    GlobalBAS g;
    loadDensityData(g, gm, gsd);
    g.Naam = "  weld  ";  // the title trims it
    return g;
}

DensityScene draw(GlobalBAS& g) { return TekenVerdeling(g, kW, kH, densityDesignLabels(), kClock); }

struct ReferenceCase {
    std::string name, context;
    double gm = 0, gsd = 0, limit = 0, t = 0, amu = 0, w = 0, h = 0;
    double R = 0;
    std::string axis;
    size_t count = 0;
    bool boundary = false;
    std::vector<double> markers;
    std::map<size_t, std::pair<double, double>> points;
    size_t peak = 0;
};

std::vector<ReferenceCase> readReference() {
    const char* dir = std::getenv("TARVOMET_SOURCE_DIR");
    std::ifstream in(std::string(dir ? dir : ".") + "/tests/plot/fixtures/density_reference.txt");
    EXPECT_TRUE(in) << "fixture missing";
    std::vector<ReferenceCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string key;
        ls >> key;
        std::vector<std::string> f;
        for (std::string w; ls >> w;) f.push_back(w);
        if (key == "case") {
            ReferenceCase c;
            c.name = f[0];
            c.context = f[1];
            c.gm = num(f[2]);
            c.gsd = num(f[3]);
            c.limit = num(f[4]);
            c.t = num(f[5]);
            c.amu = num(f[6]);
            c.w = num(f[7]);
            c.h = num(f[8]);
            cases.push_back(c);
        } else if (key == "R") {
            cases.back().R = num(f[0]);
        } else if (key == "axis") {
            cases.back().axis = line.substr(5);
        } else if (key == "count") {
            cases.back().count = static_cast<size_t>(num(f[0]));
        } else if (key == "boundary") {
            cases.back().boundary = true;
        } else if (key == "markers") {
            for (const auto& m : f) cases.back().markers.push_back(num(m));
        } else if (key == "point") {
            cases.back().points[static_cast<size_t>(num(f[0]))] = {num(f[1]), num(f[2])};
        } else if (key == "peak") {
            cases.back().peak = static_cast<size_t>(num(f[0]));
        }
    }
    return cases;
}

TEST(DensityScene, MatchesALiteralRunOfTheDrawingLoop) {
    const auto cases = readReference();
    ASSERT_EQ(cases.size(), 11u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalBAS g = dataSet(c.gm, c.gsd);
        g.AMu = 7;  // a mean left by an earlier data set
        if (c.context == "T") setTestResult(g, c.limit, c.t);
        if (c.context == "M") setMeanResult(g, c.limit, c.t);
        const DensityScene sc = TekenVerdeling(g, c.w, c.h, densityDesignLabels(), kClock);
        EXPECT_EQ(sc.kind, c.context == "D"   ? DensityPictureKind::Descriptive
                           : c.context == "T" ? DensityPictureKind::Test
                                              : DensityPictureKind::Mean);
        EXPECT_NEAR(sc.rangeRatio, c.R, 1e-12 * c.R);
        EXPECT_NEAR(g.AMu, c.amu, 1e-12 * c.amu);
        EXPECT_EQ(sc.labels[L::XasLbl2].text, c.axis);
        // A ratio that lands on R exactly is drawn; the literal loop may lose it to rounding.
        if (c.boundary) {
            ASSERT_GE(sc.points.size(), c.count);
            ASSERT_LE(sc.points.size(), c.count + 1);
            EXPECT_NEAR(sc.points.back().x, 0.9 * c.w + 60, 1e-6);
        } else {
            ASSERT_EQ(sc.points.size(), c.count);
        }
        for (const auto& [k, p] : c.points) {
            EXPECT_NEAR(sc.points[k].x, p.first, 1e-6) << "point " << k;
            EXPECT_NEAR(sc.points[k].y, p.second, 1e-6) << "point " << k;
        }
        if (c.count > 0) {
            size_t peak = 0;
            for (size_t k = 1; k < sc.points.size(); ++k)
                if (sc.points[k].y < sc.points[peak].y) peak = k;
            EXPECT_EQ(peak, c.peak);
        }
        // Axes first, then the GM line and the context's lines in drawing order; a marker beyond
        // the picture's edge (a limit far above the axis) is not drawn.
        std::vector<size_t> drawn;
        for (size_t k = 0; k < c.markers.size(); ++k)
            if (c.markers[k] >= 0 && c.markers[k] <= c.w) drawn.push_back(k);
        ASSERT_EQ(sc.lines.size(), 2 + drawn.size());
        for (size_t j = 0; j < drawn.size(); ++j) {
            const size_t k = drawn[j];
            const DensityLine& ln = sc.lines[2 + j];
            const double x = (c.context == "D" && k == 1) ? ln.x2 : ln.x1;  // the GSD span ends at GM x GSD
            EXPECT_NEAR(x, c.markers[k], 1e-7) << "marker " << k;
        }
    }
}

TEST(DensityScene, DescriptiveGm1Gsd2) {
    GlobalBAS g = dataSet(1, 2);
    const DensityScene sc = draw(g);
    ASSERT_EQ(sc.points.size(), 759u);
    EXPECT_NEAR(sc.points[0].x, 0.9 * kW / 64 / 3 + 60, 1e-9);  // r0 = 1/64 of GM, the axis ends at 3
    const double axisEnd = 0.9 * kW + 60, yAxis = 0.9 * kH + 60;
    // Axes in the default colour, then the red GM line at a third of the axis and the green
    // GM x GSD line at two thirds.
    ASSERT_EQ(sc.lines.size(), 6u);
    EXPECT_TRUE(sc.lines[0].foreground);
    EXPECT_EQ(sc.lines[0].x1, 60);
    EXPECT_EQ(sc.lines[0].x2, axisEnd);
    EXPECT_EQ(sc.lines[0].y1, yAxis);
    EXPECT_EQ(sc.lines[1].y2, 60);
    EXPECT_DOUBLE_EQ(sc.lines[2].x1, 0.9 * kW / 3 + 60);
    EXPECT_EQ(sc.lines[2].colour, (DensityRgb{255, 0, 0}));
    EXPECT_DOUBLE_EQ(sc.lines[2].y1, 0.1 * kH + 60);
    EXPECT_DOUBLE_EQ(sc.lines[3].y1, 0.2 * kH + 60);  // the GSD span
    EXPECT_DOUBLE_EQ(sc.lines[4].x1, 0.9 * kW * 2 / 3 + 60);
    EXPECT_EQ(sc.lines[4].colour, (DensityRgb{0, 255, 0}));
    EXPECT_EQ(sc.lines[5].colour, (DensityRgb{0, 100, 100}));
    EXPECT_DOUBLE_EQ(sc.lines[5].y1, 0.4 * kH + 60);

    const auto& lb = sc.labels;
    EXPECT_EQ(lb[L::LblRightTxt].text, "TARVOMET\rdate: 5 Mar 2026\rtime : 09:04:07\r");
    EXPECT_EQ(lb[L::LblRightTxt].anchor, DensityAnchor::Right);
    EXPECT_EQ(lb[L::LblRightTxt].x, kW - 120);
    EXPECT_EQ(lb[L::LblKoptekst].text, "The lognormal probability density distribution\rof weld");
    EXPECT_EQ(lb[L::LblKoptekst].anchor, DensityAnchor::Centre);
    EXPECT_EQ(lb[L::LblKoptekst].top, 180);
    EXPECT_EQ(lb[L::WindnrLbl].text, "20d");
    EXPECT_EQ(lb[L::XasLbl0].text, "0\rmg/m3");
    EXPECT_EQ(lb[L::XasLbl1].text, "3\rmg/m3");
    EXPECT_EQ(lb[L::XasLbl2].text, "1.5*GM*GSD");
    EXPECT_EQ(lb[L::GMLbl0].text, "1\rmg/m3");
    EXPECT_EQ(lb[L::GMLbl1].text, "GM=\r50%");
    EXPECT_EQ(lb[L::GMLbl1].anchor, DensityAnchor::Right);
    EXPECT_DOUBLE_EQ(lb[L::GMLbl1].x, 0.9 * kW / 3 + 60 - kDensityLabelGap);  // ends just left of its line
    EXPECT_EQ(lb[L::GSDLbl].text, "GSD=2");
    EXPECT_DOUBLE_EQ(lb[L::GSDLbl].x, 0.45 * kW);
    EXPECT_EQ(lb[L::GSDPercLbl0].text, "2\rmg/m3");
    EXPECT_EQ(lb[L::GSDPercLbl1].text, "GM*GSD\r84.13%");
    EXPECT_DOUBLE_EQ(lb[L::GSDPercLbl1].top, kH / 4 - 60);
    EXPECT_EQ(lb[L::AMuLbl0].text, "1.2\rmg/m3");  // 1.2363 with the precision of a new block
    EXPECT_EQ(lb[L::AMuLbl1].text, "AMu");
    for (L id : {L::TvmValLbl0, L::TvmValLbl1, L::UTLLbl0, L::UTLLbl1, L::UCLLbl0, L::UCLLbl3})
        EXPECT_FALSE(lb[id].visible) << lb[id].name;
    for (L id : {L::GMLbl0, L::GSDLbl, L::GSDPercLbl1, L::AMuLbl0, L::AMuLbl1, L::XasLbl2})
        EXPECT_TRUE(lb[id].visible) << lb[id].name;
    EXPECT_EQ(lb[L::GMLbl0].tooltip, LoadResString(2007));
    // What the drawing leaves in the block.
    EXPECT_EQ(g.Melding, lb[L::LblKoptekst].text);
    EXPECT_DOUBLE_EQ(g.LnGSD, std::log(2.0));
    EXPECT_EQ(g.Hulp2, 3);
}

TEST(DensityScene, TestContextByMethod) {
    struct Case {
        const char* method;
        const char* number;
        std::string methodLine, tooltip;
    };
    const Case cases[] = {
        {"Le", "25", LoadResString(2501), LoadResString(2503)},
        {"Wi", "26", LoadResString(2601), "The 95.0 % upper tolerance limit"},
        {"Tu", "27", "EN689 (2018) &&  BOHS/NVvA (2011) && Code du Travail (2009)",
         "The 95.0%-tile upper tolerance limit with 70.0% confidence ="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        GlobalBAS g = dataSet(2, 2.5);
        setTestResult(g, 10, 8, c.method, 0.5);
        const DensityScene sc = draw(g);
        ASSERT_EQ(sc.kind, DensityPictureKind::Test);
        const auto& lb = sc.labels;
        EXPECT_EQ(lb[L::WindnrLbl].text, c.number);
        EXPECT_EQ(lb[L::LblKoptekst].text, LoadResString(2510) + "\rof weld\r" + c.methodLine);
        EXPECT_EQ(lb[L::LblKoptekst].anchor, DensityAnchor::Centre);
        EXPECT_EQ(lb[L::UTLLbl0].tooltip, c.tooltip);
        EXPECT_EQ(lb[L::UTLLbl1].tooltip, c.tooltip);
        EXPECT_EQ(lb[L::UTLLbl0].text, "8\rmg/m3");
        EXPECT_EQ(lb[L::UTLLbl1].text, "UTL95.0 %");
        EXPECT_EQ(lb[L::TvmValLbl0].text, "10\rmg/m3");
        EXPECT_EQ(lb[L::TvmValLbl1].text, "A(C>H)=\r.5 %");
        EXPECT_EQ(lb[L::XasLbl2].text, "2 * Limit H");
        EXPECT_EQ(lb[L::XasLbl1].text, "20\rmg/m3");
        for (L id : {L::AMuLbl0, L::AMuLbl1, L::GSDLbl, L::GSDPercLbl0, L::GSDPercLbl1, L::UCLLbl0, L::UCLLbl2})
            EXPECT_FALSE(lb[id].visible) << lb[id].name;
        EXPECT_TRUE(lb[L::GMLbl1].visible);
        // UTL and limit lines after the GM line.
        ASSERT_EQ(sc.lines.size(), 5u);
        EXPECT_EQ(sc.lines[3].colour, (DensityRgb{100, 100, 0}));
        EXPECT_EQ(sc.lines[4].colour, (DensityRgb{100, 100, 100}));
        EXPECT_EQ(g.Melding, LoadResString(2510) + "\rof weld");
    }
}

TEST(DensityScene, MeanContextLandAndJahr) {
    for (const char* method : {"Ex", "Ap"}) {
        SCOPED_TRACE(method);
        GlobalBAS g = dataSet(1, 2);
        g.AantalCijfers = 3;  // the display precision of the block drawn
        setMeanResult(g, 2.345, 1.8, method, 95);
        const double amu = 1.2363121949821392;  // Finney's mean of GM 1, GSD 2, Df 9 (fixture script)
        const DensityScene sc = draw(g);
        ASSERT_EQ(sc.kind, DensityPictureKind::Mean);
        const auto& lb = sc.labels;
        const bool land = std::string(method) == "Ex";
        EXPECT_EQ(lb[L::WindnrLbl].text, land ? "24a" : "24b");
        EXPECT_EQ(lb[L::LblKoptekst].text,
                  LoadResString(2510) + "\rof weld\r" + LoadResString(land ? 2431 : 2430));
        EXPECT_EQ(lb[L::AMuLbl0].text, "\rAMu");
        EXPECT_EQ(lb[L::AMuLbl1].text, "1.236\rmg/m3");
        EXPECT_EQ(lb[L::TvmValLbl0].text, "2.35\rmg/m3");  // the limit's pattern cut to 4 characters
        EXPECT_EQ(lb[L::TvmValLbl1].text, "A(AM>H)=\r95.0%");
        EXPECT_EQ(lb[L::UCLLbl0].text, "1.8\rmg/m3");
        EXPECT_EQ(lb[L::UCLLbl1].text, "UCL70.0%");
        EXPECT_EQ(lb[L::UCLLbl2].text, "0.849\rmg/m3");  // AMu^2 / UCL = 0.84916
        EXPECT_EQ(lb[L::UCLLbl3].text, "UCL30.0%");
        EXPECT_EQ(lb[L::UCLLbl3].anchor, DensityAnchor::Right);
        EXPECT_EQ(lb[L::UTLLbl0].tooltip, "");
        EXPECT_EQ(lb[L::XasLbl2].text, "2 * Limit H");
        // AMu, limit, UCL and AMu^2/UCL lines; the two UCL lines lie symmetric around AMu on a log scale.
        ASSERT_EQ(sc.lines.size(), 7u);
        const auto conc = [&](const DensityLine& ln) { return (ln.x1 - 60) / (0.9 * kW) * sc.rangeRatio * g.GM; };
        EXPECT_NEAR(std::log(conc(sc.lines[5])) + std::log(conc(sc.lines[6])), 2 * std::log(amu), 1e-12);
    }
}

TEST(DensityScene, TextFormats) {
    struct Case {
        double v;
        size_t places;
        const char* text;
    };
    const Case cases[] = {
        {1.5, 6, "1.5"},          {12.345, 6, "12.345"}, {12.345, 4, "12.3"}, {1234.5678, 6, "1234.6"},
        {0.05, 6, "0.05"},        {0.0123456, 6, "0.0123"}, {3, 6, "3"},      {123456.7, 6, "123456.7"},
        {1.5e10, 6, "1.5E+10"},   {2.5e-12, 6, "2.5E-12"},
    };
    for (const auto& c : cases) EXPECT_EQ(densityValueText(c.v, 3, c.places), c.text) << c.v;
    EXPECT_EQ(densityPercentText(0.5), ".5");
    EXPECT_EQ(densityPercentText(95), "95.0");
    EXPECT_EQ(densityPercentText(4.125), "4.13");
    EXPECT_EQ(densityPercentText(99.99), "99.99");
}

// The number texts follow the display precision of the block drawn, whatever the program's own
// block holds.
TEST(DensityScene, NumberTextsUseThePrecisionOfTheBlockDrawn) {
    const int saved = G.AantalCijfers;
    struct Case {
        int blockDigits;
        const char* amu;  // Finney's mean of GM 1, GSD 2, Df 9 is 1.23631 (fixture script)
    };
    const Case cases[] = {{0, "1.2\rmg/m3"}, {4, "1.2363\rmg/m3"}};
    for (const auto& c : cases) {
        for (int programDigits : {0, 4}) {
            SCOPED_TRACE(testing::Message() << "block " << c.blockDigits << ", program " << programDigits);
            G.AantalCijfers = programDigits;
            GlobalBAS g = dataSet(1, 2);
            g.AantalCijfers = c.blockDigits;
            const DensityScene sc = draw(g);
            EXPECT_EQ(sc.labels[L::AMuLbl0].text, c.amu);
        }
    }
    G.AantalCijfers = saved;
}

// A context whose result does not belong to the data, or that is none of the three, draws the
// descriptive picture of the data on screen.
TEST(DensityScene, ResultsOfOtherDataAreNotDrawn) {
    struct Case {
        const char* what;
        void (*setUp)(GlobalBAS&);
    };
    const Case cases[] = {
        {"no test run yet", [](GlobalBAS& g) { g.VensterNaam = LoadResString(90); g.Methode = "Le"; }},
        {"test stamp of another data set",
         [](GlobalBAS& g) { setTestResult(g, 10, 8); g.GSD = 2.6; }},
        {"test with a changed limit", [](GlobalBAS& g) { setTestResult(g, 10, 8); g.TvmVal = 11.0; }},
        {"test window in its intro state", [](GlobalBAS& g) { setTestResult(g, 10, 8); g.Methode = ""; }},
        {"test context after a mean method", [](GlobalBAS& g) { setTestResult(g, 10, 8); g.Methode = "Ap"; }},
        {"UTL 0", [](GlobalBAS& g) { setTestResult(g, 10, 0); }},
        {"UTL infinite", [](GlobalBAS& g) { setTestResult(g, 10, std::numeric_limits<double>::infinity()); }},
        {"no mean computed", [](GlobalBAS& g) { g.VensterNaam = LoadResString(92); g.Methode = "Ex"; }},
        {"mean limit too large", [](GlobalBAS& g) { setMeanResult(g, 10, 8); g.LnUCL = 702; g.MeanStamp = stampOf(g); }},
        {"mean limit NaN",
         [](GlobalBAS& g) { setMeanResult(g, 10, 8); g.LnUCL = std::nan(""); g.MeanStamp = stampOf(g); }},
        {"mean stamp after Close and a new file", [](GlobalBAS& g) { setMeanResult(g, 10, 8); g.Naam = "other"; }},
        {"limits window", [](GlobalBAS& g) { setMeanResult(g, 10, 8); g.VensterNaam = LoadResString(100); }},
        {"main window", [](GlobalBAS& g) { setTestResult(g, 10, 8); g.VensterNaam = LoadResString(80); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalBAS g = dataSet(2, 2.5);
        c.setUp(g);
        const DensityScene sc = draw(g);
        EXPECT_EQ(sc.kind, DensityPictureKind::Descriptive);
        EXPECT_DOUBLE_EQ(sc.rangeRatio, 1.5 * g.GSD);
        EXPECT_EQ(sc.labels[L::LblKoptekst].text, LoadResString(5101) + "\rof " + (g.Naam == "other" ? "other" : "weld"));
        EXPECT_EQ(sc.labels[L::WindnrLbl].text, "20d");
        EXPECT_FALSE(sc.labels[L::UTLLbl0].visible);
        EXPECT_FALSE(sc.labels[L::UCLLbl0].visible);
        EXPECT_FALSE(sc.labels[L::TvmValLbl0].visible);
        EXPECT_TRUE(sc.labels[L::GSDPercLbl0].visible);
        EXPECT_EQ(sc.lines.size(), 6u);
        EXPECT_FALSE(sc.points.empty());
    }
}

TEST(DensityScene, NoUsableGmAndGsdDrawsAxesAndTitleOnly) {
    struct Case {
        double gm, gsd;
    };
    const Case cases[] = {{0, 0}, {0, 2}, {1, 1}, {1, 0.5}, {-1, 2}, {std::nan(""), 2}, {1, std::nan("")},
                          {1, std::numeric_limits<double>::infinity()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gm << " " << c.gsd);
        GlobalBAS g = dataSet(c.gm, c.gsd);
        g.Naam = "";
        setTestResult(g, 10, 8);  // a result of the data set that was closed
        DensityLabels previous = densityDesignLabels();
        previous[L::UTLLbl0].visible = true;
        previous[L::GMLbl0].visible = true;
        const DensityScene sc = TekenVerdeling(g, kW, kH, previous, kClock);
        EXPECT_EQ(sc.kind, DensityPictureKind::AxesOnly);
        EXPECT_EQ(sc.lines.size(), 2u);
        EXPECT_TRUE(sc.points.empty());
        EXPECT_EQ(g.AMu, 0);
        for (const auto& l : sc.labels.items) {
            const bool kept = l.name == std::string("LblKoptekst") || l.name == std::string("LblRightTxt") ||
                              l.name == std::string("WindnrLbl");
            EXPECT_EQ(l.visible, kept) << l.name;
        }
        EXPECT_EQ(sc.labels[L::LblKoptekst].text, LoadResString(5101) + "\rof ");
    }
}

TEST(DensityScene, CurveLoopGuardsEndAtOnceWithABoundedRow) {
    const auto finiteInBox = [](const DensityScene& sc) {
        for (const auto& p : sc.points)
            if (!(std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 60 && p.y >= 60 && p.y <= 0.9 * kH + 60))
                return false;
        return true;
    };
    {   // GSD 1: no spread, nothing to divide by.
        GlobalBAS g = dataSet(1, 1);
        EXPECT_TRUE(draw(g).points.empty());
    }
    {   // GSD 1 + 1e-15: GSD^0.01 rounds to 1, the row would never end.
        GlobalBAS g = dataSet(1, 1 + 1e-15);
        const DensityScene sc = draw(g);
        EXPECT_EQ(sc.points.size(), kDensityMaxPoints);
        EXPECT_TRUE(finiteInBox(sc));
        EXPECT_NEAR(sc.points.back().x, 0.9 * kW + 60, 1e-6);  // the row still ends at R
    }
    {   // UCL / GM = 1e60: r0 = (UCL/GM)^-6 underflows to 0 in plain arithmetic.
        GlobalBAS g = dataSet(1e-4, 2);
        setMeanResult(g, 5, 1e56);
        const DensityScene sc = draw(g);
        ASSERT_EQ(sc.kind, DensityPictureKind::Mean);
        EXPECT_EQ(sc.labels[L::XasLbl2].text, "2 * UCL");
        EXPECT_EQ(sc.points.size(), kDensityMaxPoints);
        EXPECT_TRUE(finiteInBox(sc));
    }
    {   // GM 0.
        GlobalBAS g = dataSet(0, 2);
        EXPECT_TRUE(draw(g).points.empty());
    }
    // The row itself refuses what it cannot step through.
    EXPECT_TRUE(densityCurvePoints(0, -1, 1, kW, kH).empty());
    EXPECT_TRUE(densityCurvePoints(std::nan(""), -1, 1, kW, kH).empty());
    EXPECT_TRUE(densityCurvePoints(0.5, 1, -1, kW, kH).empty());
    EXPECT_TRUE(densityCurvePoints(0.5, -std::numeric_limits<double>::infinity(), 1, kW, kH).empty());
    EXPECT_EQ(densityCurvePoints(1e-300, -1e300, 1e300, kW, kH).size(), kDensityMaxPoints);
    // GSD 1000 and 1.001, the ends of the valid range.
    GlobalBAS wide = dataSet(1, 1000);
    EXPECT_EQ(draw(wide).points.size(), 706u);
    GlobalBAS narrow = dataSet(1, 1.001);
    EXPECT_EQ(draw(narrow).points.size(), 41267u);
}

// The data blocks the windows accept, drawn at random in every context with results anywhere in
// (and beyond) the range of numbers: extreme GM, GSD, M, limit, U and D, tolerance limits from
// below 1E-300 to the overflow mark past 1E+300, confidence limits up to the largest the mean
// window shows as a number.
GlobalBAS extremeBlock(std::mt19937_64& rng) {
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const auto logUniform = [&](double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    GlobalBAS g = dataSet(logUniform(1e-4, 1e4), logUniform(1.001, 1000));
    if (pick(8) == 0) g.GSD = pick(2) ? 1.001 : 1000;
    g.M = 2 + pick(1999);
    g.Df = g.M - 1;
    g.AantalCijfers = pick(5);
    g.AlphaU = uniform(0.01, 99.99);
    g.DeltaD = uniform(0.01, 99.99);
    const double limit = logUniform(1e-10, 1e10);
    const double percEx = pick(4) == 0 ? 0 : uniform(0, 100);
    switch (pick(3)) {
    case 0: g.VensterNaam = LoadResString(82 + 2 * pick(3)); break;
    case 1: {
        static const char* const methods[] = {"Le", "Wi", "Tu"};
        const double utls[] = {1E+303, 1E+300 * g.GSD, 1E+300, 1E-300, 5E-324};
        const double utl = pick(4) == 0 ? utls[pick(5)] : std::exp(uniform(-700, 700));
        setTestResult(g, limit, utl, methods[pick(3)], percEx);
        break;
    }
    default: {
        setMeanResult(g, limit, 1, pick(2) ? "Ex" : "Ap", percEx);
        g.LnUCL = pick(4) == 0 ? (pick(2) ? 701.0 : -700.0) : uniform(-700, 701);
        g.MeanStamp = stampOf(g);
        break;
    }
    }
    return g;
}

bool insidePicture(double x, double y) { return x >= 0 && x <= kW && y >= 0 && y <= kH; }

// An overflowed tolerance limit of EN 689 (the search passed 1E+300 and kept that trial value) is
// no number to draw: the picture is the descriptive one. Both inputs below end the search so.
TEST(DensityScene, AnOverflowedToleranceLimitDrawsTheDescriptivePicture) {
    struct Case {
        double gm, gsd, limit, u, d, utl;
    };
    const double gm2 = 0.00032425845741177725, gsd2 = 9.798354916953592;
    const Case cases[] = {
        {1, 1000, 4, 99.99, 99.99, 1E+303},
        // The first trial past 1E+300: GM x GSD^307.
        {gm2, gsd2, 0.019668571924617337, 68.297808456341869, 99.99, gm2 * std::pow(gsd2, 307)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utl);
        ASSERT_GT(c.utl, 1E+300);
        GlobalBAS g = dataSet(c.gm, c.gsd);
        g.M = 2;
        g.Df = 1;
        g.AlphaU = c.u;
        g.DeltaD = c.d;
        setTestResult(g, c.limit, c.utl, "Tu", 0.01);
        const DensityScene sc = draw(g);
        EXPECT_EQ(sc.kind, DensityPictureKind::Descriptive);
        EXPECT_DOUBLE_EQ(sc.rangeRatio, 1.5 * c.gsd);
        EXPECT_EQ(sc.labels[L::XasLbl2].text, "1.5*GM*GSD");
        EXPECT_FALSE(sc.labels[L::UTLLbl0].visible);
        EXPECT_FALSE(sc.labels[L::UTLLbl1].visible);
        EXPECT_FALSE(sc.points.empty());
    }
    // The largest limit the search returns as a number is still drawn.
    GlobalBAS g = dataSet(1e-4, 1000);
    setTestResult(g, 4, 1E+300, "Tu");
    const DensityScene sc = draw(g);
    EXPECT_EQ(sc.kind, DensityPictureKind::Test);
    EXPECT_EQ(sc.labels[L::XasLbl1].text, "2.0E+300\rmg/m3");
    EXPECT_TRUE(sc.labels[L::UTLLbl0].visible);
}

// Every stroke, point and shown label of every accepted data block lies inside the picture.
TEST(DensityScene, EveryCoordinateIsFiniteAndInsideThePicture) {
    std::mt19937_64 rng(20261219);
    std::map<DensityPictureKind, int> kinds;
    for (int i = 0; i < 2000; ++i) {
        GlobalBAS g = extremeBlock(rng);
        SCOPED_TRACE(testing::Message() << "block " << i << ": GM " << g.GM << " GSD " << g.GSD << " M " << g.M
                                        << " limit " << valueOrZero(g.TvmVal) << " UTL " << g.UTL << " lnUCL "
                                        << g.LnUCL << " " << g.VensterNaam);
        const DensityScene sc = draw(g);
        ++kinds[sc.kind];
        for (const DensityLine& l : sc.lines) {
            ASSERT_TRUE(insidePicture(l.x1, l.y1) && insidePicture(l.x2, l.y2))
                << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
        }
        ASSERT_LE(sc.points.size(), kDensityMaxPoints);
        for (const DensityPoint& pt : sc.points) ASSERT_TRUE(insidePicture(pt.x, pt.y)) << pt.x << "," << pt.y;
        for (const DensityLabel& l : sc.labels.items) {
            if (!l.visible) continue;
            ASSERT_TRUE(std::isfinite(l.x) && std::isfinite(l.top)) << l.name;
            // The top left corner, where the label's text starts.
            double left = l.x;
            for (const DensityBox& b : densityTextBoxes(l)) left = std::min(left, b.left);
            ASSERT_TRUE(insidePicture(left, l.top)) << l.name << " at " << left << "," << l.top;
        }
    }
    // Each kind of picture was drawn often.
    EXPECT_GT(kinds[DensityPictureKind::Test], 200);
    EXPECT_GT(kinds[DensityPictureKind::Mean], 200);
    EXPECT_GT(kinds[DensityPictureKind::Descriptive], 600);
}

bool overlap(const DensityBox& a, const DensityBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A vertical or horizontal line running through the inside of a box.
bool runsThrough(const DensityLine& l, const DensityBox& b) {
    if (l.x1 == l.x2)
        return b.left < l.x1 && l.x1 < b.right && b.top < std::max(l.y1, l.y2) && std::min(l.y1, l.y2) < b.bottom;
    return b.top < l.y1 && l.y1 < b.bottom && b.left < std::max(l.x1, l.x2) && std::min(l.x1, l.x2) < b.right;
}

// What is wrong with the shown labels of a scene: two that overlap, one that an axis or its own
// line runs through, one whose top left corner lies outside the picture. "" when nothing is.
std::string labelFaults(const DensityScene& sc) {
    std::ostringstream out;
    std::vector<std::pair<const DensityLabel*, std::vector<DensityBox>>> shown;
    for (size_t i = 0; i < kDensityLabelCount; ++i) {
        const DensityLabel& l = sc.labels.items[i];
        if (!l.visible) continue;
        const std::vector<DensityBox> boxes = densityTextBoxes(l);
        std::vector<const DensityLine*> barriers{&sc.lines[0], &sc.lines[1]};
        if (sc.ownLine[i] >= 0) barriers.push_back(&sc.lines[static_cast<size_t>(sc.ownLine[i])]);
        double left = kW;
        for (const DensityBox& b : boxes) {
            left = std::min(left, b.left);
            for (const DensityLine* ln : barriers)
                if (runsThrough(*ln, b) && l.name != std::string("LblKoptekst") && !sc.withoutPlace[i])
                    out << l.name << " crossed; ";
        }
        if (!boxes.empty() && !(insidePicture(left, l.top) && left < kW && boxes.back().bottom <= kH))
            out << l.name << " outside at " << left << "," << l.top << "; ";
        // A label left where it was put for want of a clear place may lie over another.
        if (sc.withoutPlace[i]) continue;
        for (const auto& [other, otherBoxes] : shown)
            for (const DensityBox& a : boxes)
                for (const DensityBox& b : otherBoxes)
                    if (overlap(a, b)) out << l.name << " over " << other->name << "; ";
        shown.emplace_back(&l, boxes);
    }
    return out.str();
}

// The x of the marker a label names: its own vertical line, the y axis for the axis's "0", the
// axis's end for its end value.
std::optional<double> markerOf(const DensityScene& sc, size_t i) {
    if (i == static_cast<size_t>(L::XasLbl0)) return sc.lines[1].x1;
    if (i == static_cast<size_t>(L::XasLbl1)) return std::max(sc.lines[0].x1, sc.lines[0].x2);
    if (sc.ownLine[i] < 0) return std::nullopt;
    const DensityLine& own = sc.lines[static_cast<size_t>(sc.ownLine[i])];
    if (own.x1 != own.x2) return std::nullopt;
    return own.x1;
}

// How labels stand to what they name: another marker line between a label and its own marker
// at the label's height, or two values under the x axis out of their markers' order ("" when neither). The values start
// 60 twips left to 30 right of their markers, so two of close markers may stand up to 90 twips
// out of order as placed. `captionReach` gets the farthest a caption above the axis stands from
// its own line, in twips.
std::string besideFaults(const DensityScene& sc, double* captionReach = nullptr) {
    std::ostringstream out;
    const double xAxisY = sc.lines[0].y1;
    std::vector<std::pair<size_t, double>> bottom;  // label, left edge
    for (size_t i = 0; i < kDensityLabelCount; ++i) {
        const DensityLabel& l = sc.labels.items[i];
        const std::optional<double> x0 = markerOf(sc, i);
        if (!l.visible || !x0) continue;
        const std::vector<DensityBox> boxes = densityTextBoxes(l);
        if (boxes.empty()) continue;
        double left = boxes[0].left, right = boxes[0].right;
        for (const DensityBox& b : boxes) left = std::min(left, b.left), right = std::max(right, b.right);
        const double near = std::clamp(*x0, left, right);
        for (size_t k = 2; k < sc.lines.size(); ++k) {
            // A marker holds its column from its top down to the picture's foot; one within two
            // pixels of the label's own is drawn at one with it.
            const DensityLine& ln = sc.lines[k];
            if (ln.x1 != ln.x2 || static_cast<int>(k) == sc.ownLine[i] || std::fabs(ln.x1 - *x0) <= 30) continue;
            if (std::min(near, *x0) < ln.x1 && ln.x1 < std::max(near, *x0) &&
                std::min(ln.y1, ln.y2) < boxes.back().bottom)
                out << l.name << " beyond line " << k << "; ";
        }
        if (l.top >= xAxisY) {
            for (const auto& [j, otherLeft] : bottom) {
                const double xj = *markerOf(sc, j);
                if ((xj < *x0 && otherLeft >= left + 90) || (xj > *x0 && left >= otherLeft + 90))
                    out << l.name << " out of order with " << sc.labels.items[j].name << "; ";
            }
            bottom.emplace_back(i, left);
        } else if (captionReach && sc.ownLine[i] >= 0) {
            *captionReach = std::max(*captionReach, std::fabs(near - *x0));
        }
    }
    return out.str();
}

// Labels that printed over each other: in the mean context of M 6, GM 1, GSD 2, a limit of 4 and
// Jahr's method at D 95 the GM and AMu values at the axis, the UCL5.0% caption on the y axis and
// across its own line; and the "GM=" caption cut by the GM line in every context.
TEST(DensityScene, LabelsThatWouldOverprintMoveClear) {
    GlobalBAS g;
    loadCrowdedMeanData(g);
    const DensityScene mean = draw(g);
    ASSERT_EQ(mean.kind, DensityPictureKind::Mean);
    const auto& lb = mean.labels;
    EXPECT_EQ(lb[L::GMLbl0].text, "1\rmg/m3");
    EXPECT_EQ(lb[L::AMuLbl1].text, "1.2\rmg/m3");
    EXPECT_EQ(lb[L::UCLLbl3].text, "UCL5.0%");
    EXPECT_EQ(labelFaults(mean), "");
    EXPECT_EQ(mean.labelsWithoutPlace, 0u);
    for (L id : {L::GMLbl0, L::GMLbl1, L::AMuLbl0, L::AMuLbl1, L::TvmValLbl0, L::TvmValLbl1, L::UCLLbl0,
                 L::UCLLbl1, L::UCLLbl2, L::UCLLbl3})
        EXPECT_TRUE(lb[id].visible) << lb[id].name;
    // The 5 % caption and its value stand together right of their line, clear of the y axis; no
    // line runs through the labels that were moved, but for the 5 % labels: the GM and AMu lines
    // stand within a caption's width right of their line, under the title, so these labels lie
    // across those two lines (and start just right of their own) rather than stand past them.
    const double lowerX = mean.lines[static_cast<size_t>(mean.ownLine[static_cast<size_t>(L::UCLLbl3)])].x1;
    EXPECT_GT(densityTextBoxes(lb[L::UCLLbl3])[0].left, lowerX);
    EXPECT_LT(densityTextBoxes(lb[L::UCLLbl3])[0].left, mean.lines[2].x1);
    EXPECT_EQ(lb[L::UCLLbl2].x, lb[L::UCLLbl3].x);
    EXPECT_EQ(lb[L::UCLLbl2].top - lb[L::UCLLbl3].top, 210);  // as designed, one under the other
    EXPECT_EQ(besideFaults(mean), "");
    for (L id : {L::GMLbl1, L::AMuLbl1, L::UCLLbl2, L::UCLLbl3})
        for (const DensityBox& b : densityTextBoxes(lb[id]))
            for (size_t k = 0; k < mean.lines.size(); ++k) {
                const bool lowerLabel = id == L::UCLLbl2 || id == L::UCLLbl3;
                if (lowerLabel && (k == 2 || k == 3)) continue;  // the GM and AMu lines
                EXPECT_FALSE(runsThrough(mean.lines[k], b)) << lb[id].name << " line " << k;
            }

    // In the test and descriptive pictures the GM caption ends just left of its line.
    GlobalBAS t = dataSet(2, 2.5);
    setTestResult(t, 10, 8, "Tu");
    GlobalBAS d = dataSet(1, 2);
    for (const DensityScene& sc : {draw(t), draw(d)}) {
        SCOPED_TRACE(static_cast<int>(sc.kind));
        const DensityLine& gmLine = sc.lines[2];
        EXPECT_EQ(sc.ownLine[static_cast<size_t>(L::GMLbl1)], 2);
        EXPECT_DOUBLE_EQ(sc.labels[L::GMLbl1].x, gmLine.x1 - kDensityLabelGap);
        EXPECT_EQ(sc.labels[L::GMLbl1].top, 0.1 * kH + 90);
        EXPECT_EQ(labelFaults(sc), "");
    }
}

// The farthest a caption stands from its own marker line: 900 twips, 60 px (the sweep's farthest
// is 630; a caption once stood 1350 twips and more from its line).
constexpr double kCaptionReach = 900;

// Over the sweep of accepted data blocks in all three contexts no two shown labels overlap, none is
// crossed by an axis or its own line, none has another marker between it and its own, the values
// under the axis keep their markers' order, captions stay within reach of their lines, each starts
// inside the picture, and clearing them takes a bounded number of trials.
TEST(DensityScene, NoLabelsOverlapOrCrossTheirLines) {
    std::mt19937_64 rng(18031);
    std::map<DensityPictureKind, int> kinds;
    size_t without = 0, overlapping = 0, shown = 0, maxTrials = 0;
    double reach = 0;
    for (int i = 0; i < 2000; ++i) {
        GlobalBAS g = extremeBlock(rng);
        SCOPED_TRACE(testing::Message() << "block " << i << ": GM " << g.GM << " GSD " << g.GSD << " M " << g.M
                                        << " limit " << valueOrZero(g.TvmVal) << " UTL " << g.UTL << " lnUCL "
                                        << g.LnUCL << " U " << g.AlphaU << " D " << g.DeltaD << " "
                                        << g.VensterNaam);
        const DensityScene sc = draw(g);
        ++kinds[sc.kind];
        ASSERT_EQ(labelFaults(sc), "");
        ASSERT_EQ(besideFaults(sc, &reach), "");
        ASSERT_LE(reach, kCaptionReach);
        ASSERT_LE(sc.layoutTrials, kDensityLabelCount * kDensityMaxTrialsPerLabel);
        maxTrials = std::max(maxTrials, sc.layoutTrials);
        without += sc.labelsWithoutPlace;
        for (size_t k = 0; k < kDensityLabelCount; ++k) overlapping += sc.labels.items[k].visible && sc.withoutPlace[k];
        for (const DensityLabel& l : sc.labels.items) shown += l.visible;
    }
    EXPECT_GT(kinds[DensityPictureKind::Test], 200);
    EXPECT_GT(kinds[DensityPictureKind::Mean], 200);
    // Labels are hidden for want of room only in rare crowded pictures.
    EXPECT_LT(without, shown / 200) << without << " of " << shown;
    // So are labels left over something for want of a clear place beside their own marker.
    EXPECT_LT(overlapping, shown / 200) << overlapping << " of " << shown;
    RecordProperty("labelsShown", static_cast<int>(shown));
    RecordProperty("mostLayoutTrials", static_cast<int>(maxTrials));
    RecordProperty("labelsOverlapping", static_cast<int>(overlapping));
    RecordProperty("farthestCaption", static_cast<int>(reach));
}

// Crowded mean pictures (Jahr's method) whose moved labels went past other markers: the GM
// caption beside the limit line, the limit's value past the AMu value on the axis, a confidence
// caption thousands of twips from its line. Each label now stands beside its own marker.
TEST(DensityScene, MovedLabelsStayBesideTheirOwnMarker) {
    struct Case {
        int m;
        double gm, gsd, limit, d;
    };
    for (const Case& c : {Case{15, 1, 10, 5, 95}, Case{6, 1, 10, 20, 70}, Case{6, 1, 30, 0.5, 70}}) {
        SCOPED_TRACE(testing::Message() << "M " << c.m << " GSD " << c.gsd << " limit " << c.limit << " D " << c.d);
        GlobalBAS g;
        loadJahrMeanData(g, c.m, c.gm, c.gsd, c.limit, c.d);
        const DensityScene sc = draw(g);
        ASSERT_EQ(sc.kind, DensityPictureKind::Mean);
        double reach = 0;
        EXPECT_EQ(besideFaults(sc, &reach), "");
        EXPECT_LE(reach, kCaptionReach);
        EXPECT_EQ(labelFaults(sc), "");
        for (L id : {L::GMLbl0, L::GMLbl1, L::AMuLbl1, L::TvmValLbl0, L::UCLLbl0, L::UCLLbl1})
            EXPECT_TRUE(sc.labels[id].visible) << sc.labels[id].name;
    }
}

// The mean marker belongs to the data on screen: a mean never computed (0) or left by an earlier
// data set is replaced and stored.
TEST(DensityScene, UnbiasedMeanIsThatOfTheDataOnScreen) {
    for (double left : {0.0, -1.0, 7.0}) {
        GlobalBAS g = dataSet(2, 1.8);
        g.AMu = left;
        const DensityScene sc = draw(g);
        const double amu = FinneyGn(9, 2, 1.8);
        EXPECT_DOUBLE_EQ(g.AMu, amu);
        EXPECT_DOUBLE_EQ(sc.lines[5].x1, 0.9 * kW * amu / 2 / (1.5 * 1.8) + 60);
    }
}

TEST(DensityScene, LabelsNotTouchedKeepTheEarlierDrawing) {
    GlobalBAS g = dataSet(2, 2.5);
    setTestResult(g, 10, 8, "Wi");
    const DensityScene test = draw(g);
    g.VensterNaam = LoadResString(84);
    const DensityScene desc = TekenVerdeling(g, kW, kH, test.labels, kClock);
    EXPECT_FALSE(desc.labels[L::UTLLbl0].visible);
    EXPECT_EQ(desc.labels[L::UTLLbl0].text, "8\rmg/m3");
    EXPECT_EQ(desc.labels[L::UTLLbl0].tooltip, "The 95.0 % upper tolerance limit");
}

}  // namespace
