// The three exceedance tests and the sample-size search against independent values
// (ExceedanceReference.h), and the rules of their texts, verdicts and searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "compliance/ExceedanceTests.h"
#include "core/Coefficients.h"
#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"
#include "tests/compliance/ExceedanceReference.h"

namespace {


class ExceedanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        G = GlobalBAS{};
        LeesCoefficienten();
        ASSERT_NE(G.NormStaartCoef[12], 0.0) << "TARVOMET.COF not found in the working directory";
        G.AantalCijfers = 4;
        G.CR = "\r";
    }
    static void load(double gm, double gsd, double m, double oelv, double u, double d, double df = -1) {
        G.Naam = "seg";
        G.InvoerModus = "D";
        G.GM = gm;
        G.GSD = gsd;
        G.M = m;
        G.Df = df < 0 ? m - 1 : df;
        G.TvmVal = oelv;
        G.AlphaU = u;
        G.DeltaD = d;
    }
    static void load(const exref::Case& c) { load(c.GM, c.GSD, c.M, c.OELV, c.U, c.D, c.Df); }
    static const exref::Case& refCase(const std::string& name) {
        for (const auto& c : exref::kCases)
            if (name == c.name) return c;
        ADD_FAILURE() << "no reference case " << name;
        return exref::kCases.front();
    }
};

double relError(double got, double want) { return std::fabs(got - want) / std::max(1.0, std::fabs(want)); }

// The core's non-central t is exact (Owen's series) to 1E-6 up to 200 degrees of freedom and
// a normal approximation above, good to about 2E-3: in percentage points of confidence.
double coreConfidenceError(double df) { return df > 200 ? 0.2 : 1e-4; }

}  // namespace

// ---------------------------------------------------------------------------
// Every case of the table against the reference.

TEST_F(ExceedanceTest, StandardisedDistanceAndLeidel) {
    for (const auto& c : exref::kCases) {
        SCOPED_TRACE(c.name);
        load(c);
        const double ur = StandardisedDistance(G);
        EXPECT_LT(relError(ur, c.Ur), 1e-12);
        const TestView v = LeidelTest(G, ur);
        ASSERT_TRUE(v.percEx && v.utl);
        EXPECT_LT(std::fabs(*v.percEx - c.leidelA), 1e-9 + 1e-9 * c.leidelA);
        EXPECT_LT(std::fabs(*v.utl - c.leidelUTL) / c.leidelUTL, 1e-9);
    }
}

TEST_F(ExceedanceTest, WilksProschan) {
    for (const auto& c : exref::kCases) {
        SCOPED_TRACE(c.name);
        load(c);
        const TestView v = WilksTest(G, StandardisedDistance(G));
        ASSERT_TRUE(v.percEx);
        EXPECT_LT(std::fabs(*v.percEx - c.wilksA), 1e-8 + 1e-9 * c.wilksA);
        if (std::fabs(c.wilksLnUTL) < 690) {
            ASSERT_TRUE(v.utl);
            // The t quantile is found to a relative 1E-6.
            EXPECT_NEAR(std::log(*v.utl), c.wilksLnUTL, 2e-6 * std::max(1.0, std::fabs(c.wilksLnUTL)));
        }
    }
}

// Row 0 within 1E-4 points; the tolerance limit and the fraction to a relative 1E-6, so that
// every digit shown of them is right. Above 200 degrees of freedom the core's normal
// approximation of the non-central t limits them to the band that its error allows.
TEST_F(ExceedanceTest, En689RowsAgainstReference) {
    for (const auto& c : exref::kCases) {
        if (!(c.U > 50)) continue;
        SCOPED_TRACE(c.name);
        const En689Numbers n = En689Compute(c.Df, c.Ur, c.GM, c.GSD, c.U, c.D);
        const double err = coreConfidenceError(c.Df);
        const bool exact = c.Df <= 200;
        EXPECT_NEAR(n.confidence, c.row0, err);

        ASSERT_FALSE(std::isnan(c.utlX));
        const double refUtl = c.GM * std::pow(c.GSD, c.utlX);
        if (refUtl < 1E-300) {
            EXPECT_EQ(n.utlEnd, SearchEnd::Underflow);
            EXPECT_LT(n.utl, 1E-300);
        } else if (!(refUtl <= 1E+300)) {
            EXPECT_EQ(n.utlEnd, SearchEnd::Overflow);
            EXPECT_GT(n.utl, 1E+300);
        } else if (exact) {
            EXPECT_NE(n.utlEnd, SearchEnd::Overflow);
            EXPECT_NEAR(n.utl, refUtl, 1e-6 * refUtl);
        } else {
            const double widen = (c.utlXhi - c.utlXlo) * err / 0.002 + 1e-9 * std::fabs(c.utlX);
            EXPECT_GE(n.utlX, c.utlXlo - widen);
            EXPECT_LE(n.utlX, c.utlXhi + widen);
        }
        if (refUtl <= 1E+300) { EXPECT_LT(relError(n.utl, c.GM * std::pow(c.GSD, n.utlX)), 1e-12); }

        if (std::isnan(c.fracBelow)) {
            // Beyond the reference's reach: the fraction lies at an end of its range.
            if (c.Ur > 0) EXPECT_GT(n.fraction, 100 - 1e-10);
            else EXPECT_LT(n.fraction, 1e-10);
        } else if (c.fracBelow < 1e-10) {
            // Below the resolution of p = 1 - F/100: the search ends at the smallest F it can tell.
            EXPECT_LT(n.fraction, 1e-10);
        } else if (c.fracAbove < 1e-10) {
            EXPECT_GT(n.fraction, 100 - 1e-10);
        } else if (exact) {
            EXPECT_NEAR(n.fraction, c.fracBelow, 1e-6 * c.fracBelow);
            EXPECT_NEAR(100 - n.fraction, c.fracAbove, 1e-6 * c.fracAbove + 1e-12);
        } else {
            const double fw = (c.fracHi - c.fracLo) * err / 0.002;
            EXPECT_GE(n.fraction, c.fracLo - fw);
            EXPECT_LE(n.fraction, c.fracHi + fw);
        }
        EXPECT_LE(n.utlTrials, 2 * 200 + 1);
        EXPECT_LE(n.fractionTrials, 201);
    }
}

// Rows 1 and 2 as shown: every digit right (the core's approximation above 200 degrees of
// freedom aside), a fraction the confidence cannot resolve only as its bound.
TEST_F(ExceedanceTest, En689ShownDigitsMatchTheReference) {
    for (const auto& c : exref::kCases) {
        if (!(c.U > 50) || c.Df > 200) continue;
        SCOPED_TRACE(c.name);
        load(c);
        const TestView v = En689Test(G, StandardisedDistance(G));
        const double refUtl = c.GM * std::pow(c.GSD, c.utlX);
        if (refUtl < 1E-300) {
            EXPECT_EQ(v.rows[1].text, "<1E-300");
        } else if (refUtl <= 1E+300) {
            EXPECT_EQ(v.rows[1].text, displayNumber(refUtl));
        }
        if (std::isnan(c.fracBelow)) continue;
        if (c.fracBelow < 1E-7)
            EXPECT_EQ(v.rows[2].text, "    <1E-7");
        else if (c.fracAbove < 1E-10)
            EXPECT_EQ(std::stod(v.rows[2].text), 100);  // 100 less a fraction no double holds
        else
            EXPECT_EQ(v.rows[2].text, displayNumber(c.fracBelow));
    }
}

// The two values the old search showed wrong: the fraction at Ur = 0 with one degree of freedom
// (closed form 100 Phi(-z sqrt 2)) and the tolerance limit of a three-value series.
TEST_F(ExceedanceTest, En689FormerlyWrongDigits) {
    const auto& f = refCase("fraction at Ur 0");
    load(f);
    TestView v = En689Test(G, StandardisedDistance(G));
    EXPECT_EQ(trimBlanks(v.rows[2].text), "0.4272");
    const auto& t = refCase("three values");
    load(t);
    v = En689Test(G, StandardisedDistance(G));
    EXPECT_NEAR(*v.utl, 110.647, 5e-4);
    EXPECT_EQ(v.rows[1].text, displayNumber(t.GM * std::pow(t.GSD, t.utlX)));
}

TEST_F(ExceedanceTest, SampleSizeSearchAgainstReference) {
    for (const auto& c : exref::kCases) {
        if (!(c.U > 50)) continue;
        SCOPED_TRACE(c.name);
        load(c);
        const SampleSizeView s = SampleSizeSearch(G, StandardisedDistance(G));
        ASSERT_FALSE(s.refused);
        const double limit = 100 - c.U;
        if (!(c.ssAinf < limit)) {
            EXPECT_EQ(s.degrees, 0);
            EXPECT_EQ(s.sampMinText, LoadResString(3447));
            EXPECT_NEAR(s.lastA, c.ssAinf, 1e-9);
        } else if (c.ssA1 < limit) {
            EXPECT_EQ(s.degrees, 1);
            EXPECT_NEAR(s.lastA, c.ssA1, 1e-8);
        } else if (c.ssK > 0) {
            EXPECT_EQ(s.degrees, c.ssK);
            EXPECT_NEAR(s.lastA, c.ssAk, 1e-8);
            if (c.Df == c.M - 1) {
                EXPECT_EQ(s.mopt, c.ssK + 1);
            }
        } else {
            EXPECT_EQ(s.degrees, 99);
            EXPECT_EQ(s.mopt, 100);
            EXPECT_NEAR(s.lastA, c.ssAk, 1e-8);
        }
    }
}

// ---------------------------------------------------------------------------
// Every search ends in bounded work on every input the windows accept: a seeded sweep over the
// whole range (GM 0.0001..10000, GSD 1.001..1000, M 2..2000, OELV 1E-10..1E+10, U and D
// 0.01..99.99), with the ends of each range combined, counting the confidences and
// probabilities computed. Over 300000 random inputs with U above 50 the tolerance-limit search
// took at most 125 confidences and the fraction search 95.
TEST_F(ExceedanceTest, EverySearchEndsInBoundedWorkOnEveryAcceptedInput) {
    constexpr int kToleranceLimitWork = 150, kFractionWork = 110, kSampleSizeWork = 100;
    std::mt19937_64 rng(20261219);
    auto logUniform = [&rng](double lo, double hi) {
        return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng));
    };
    auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    struct Input {
        double gm, gsd, m, oelv, u, d;
    };
    std::vector<Input> inputs;
    // The ends and the middle of every range, in all combinations.
    const double gms[] = {1e-4, 1, 1e4}, gsds[] = {1.001, 2, 1000}, ms[] = {2, 20, 2000};
    const double oelvs[] = {1e-10, 1, 1e10}, percents[] = {0.01, 50.01, 99.99};
    for (double gm : gms)
        for (double gsd : gsds)
            for (double m : ms)
                for (double oelv : oelvs)
                    for (double u : percents)
                        for (double d : percents) inputs.push_back({gm, gsd, m, oelv, u, d});
    for (int i = 0; i < 4000; ++i) {
        // U and D often near their ends, where the searches go furthest.
        auto percent = [&](int k) {
            return k % 3 == 0 ? uniform(0.01, 1) : k % 3 == 1 ? uniform(99, 99.99) : uniform(0.01, 99.99);
        };
        inputs.push_back({logUniform(1e-4, 1e4), 1 + logUniform(0.001, 999), std::floor(logUniform(2, 2000.99)),
                          logUniform(1e-10, 1e10), i % 2 ? percent(i / 2) : uniform(0.01, 99.99),
                          i % 5 < 3 ? percent(i / 5) : uniform(0.01, 99.99)});
    }
    int worstLimit = 0, worstFraction = 0;
    for (const Input& in : inputs) {
        load(in.gm, in.gsd, in.m, in.oelv, in.u, in.d);
        const double ur = StandardisedDistance(G);
        SCOPED_TRACE(testing::Message() << "GM " << in.gm << " GSD " << in.gsd << " M " << in.m << " OELV "
                                        << in.oelv << " U " << in.u << " D " << in.d);
        ASSERT_TRUE(TestInputsUsable(G, ur));
        for (const TestView& v : {LeidelTest(G, ur), WilksTest(G, ur), En689Test(G, ur)}) {
            if (v.percEx) {
                EXPECT_GE(*v.percEx, 0);
                EXPECT_LE(*v.percEx, 100);
            }
            // A stored limit is a number; the EN 689 test's stays within 1E-300..1E+300 (the
            // Wilks/Proschan test's guards lie at e^-700 and e^700).
            if (v.utl) {
                EXPECT_TRUE(std::isfinite(*v.utl) && *v.utl > 0) << *v.utl;
                if (v.method == "Tu") {
                    EXPECT_GE(*v.utl, 1E-300);
                    EXPECT_LE(*v.utl, 1E+300);
                }
            }
            for (const ResultRow& r : v.rows) {
                if (!r.visible || (v.method == "Tu" && !(in.u > 50) && &r != &v.rows[2])) continue;
                EXPECT_NE(r.text, "");
                EXPECT_EQ(r.text.find_first_of("ni"), std::string::npos) << r.text;  // no nan, inf
            }
        }
        // Both searches, also at a coverage of 50 or less, where the window runs the fraction's.
        const En689Numbers n = En689Compute(G.Df, ur, G.GM, G.GSD, in.u, in.d);
        EXPECT_NE(n.utlEnd, SearchEnd::StepLimit);
        EXPECT_NE(n.fractionEnd, SearchEnd::StepLimit);
        EXPECT_LE(n.utlTrials, kToleranceLimitWork);
        EXPECT_LE(n.fractionTrials, kFractionWork);
        worstLimit = std::max(worstLimit, n.utlTrials);
        worstFraction = std::max(worstFraction, n.fractionTrials);
        if (in.u > 50) {
            EXPECT_LE(SampleSizeSearch(G, ur).probabilities, kSampleSizeWork);
        }
    }
    RecordProperty("worstToleranceLimitWork", worstLimit);
    RecordProperty("worstFractionWork", worstFraction);
}

// ---------------------------------------------------------------------------
// Leidel's test: rows, verdict and texts.

TEST_F(ExceedanceTest, LeidelRowsAndVerdicts) {
    load(refCase("OELV equal to GM"));
    TestView v = LeidelTest(G, StandardisedDistance(G));
    EXPECT_EQ(v.method, "Le");
    EXPECT_EQ(v.windnr, "25");
    EXPECT_EQ(v.frameCaption, "Statistical test: Maximum likelihood test of Leidel (1977)/IHStat");
    EXPECT_TRUE(v.rows[0].visible && v.rows[1].visible);
    EXPECT_FALSE(v.rows[2].visible);
    EXPECT_FALSE(v.dim4Visible);
    EXPECT_EQ(*v.percEx, 50);
    EXPECT_EQ(v.rows[0].text, "    50");
    EXPECT_EQ(v.verdictColour, kVerdictRed);
    EXPECT_EQ(v.verdictCaption, " IHSTAT/ Leidel(19977) Non-Compliance");
    EXPECT_EQ(v.rows[1].caption, "95%-tile upper tolerance limit =");
    EXPECT_EQ(v.rows[0].caption, LoadResString(2508));
    EXPECT_EQ(v.rows[1].labelTip, LoadResString(2503));
    EXPECT_EQ(v.comment, LoadResString(2505) + LoadResString(2506) + LoadResString(2507));
    EXPECT_FALSE(v.sampleSizeOffered);

    load(refCase("Ur beyond 37"));
    v = LeidelTest(G, StandardisedDistance(G));
    EXPECT_EQ(*v.percEx, 0);
    EXPECT_EQ(v.rows[0].text, "    <1E-300      ");
    EXPECT_EQ(v.verdictColour, kVerdictGreen);
    EXPECT_EQ(v.verdictCaption, " IHSTAT/ Leidel(19977) Compliance");

    // U = 50: the UTL is the GM.
    load(1.5, 2, 10, 3, 50, 70);
    v = LeidelTest(G, StandardisedDistance(G));
    EXPECT_DOUBLE_EQ(*v.utl, 1.5);
    EXPECT_EQ(v.rows[1].caption, "50%-tile upper tolerance limit =");
}

// ---------------------------------------------------------------------------
// Wilks/Proschan: guards of the tolerance limit.

TEST_F(ExceedanceTest, WilksGuardsLeaveNoToleranceLimit) {
    struct Row {
        double u;
        const char* text;
        const char* melding;
    } rows[] = {{99.99, ">1E+300", "Upper tolerance limit is larger than 1E+300"},
                {0.01, "<1E-300", "Upper tolerance limit is smaller than 1E-300"}};
    for (const auto& r : rows) {
        load(1, 10, 2, 5, r.u, 70);
        const TestView v = WilksTest(G, StandardisedDistance(G));
        EXPECT_EQ(v.rows[1].text, r.text);
        EXPECT_EQ(v.melding, r.melding);
        EXPECT_FALSE(v.utl.has_value());
        EXPECT_TRUE(v.percEx.has_value());
        EXPECT_TRUE(v.sampleSizeOffered);
    }
    // A quantile that cannot be computed leaves no tolerance limit either.
    load(1, 2, 6, 4, std::nan(""), 70);
    TestView q = WilksTest(G, StandardisedDistance(G));
    EXPECT_FALSE(q.utl.has_value());
    EXPECT_EQ(q.rows[1].text, "not computed");
    EXPECT_EQ(q.melding, "Upper tolerance limit could not be computed");

    load(2, 2.5, 10, 2, 95, 70);
    const TestView v = WilksTest(G, StandardisedDistance(G));
    EXPECT_EQ(*v.percEx, 50);
    EXPECT_EQ(v.verdictCaption, "TARVOMET/ Wilks(1941) Non-Compliance");
    EXPECT_EQ(v.verdictColour, kVerdictRed);
    EXPECT_EQ(v.frameCaption, "Statistical test:  Wilks (1941)");
    EXPECT_EQ(v.rows[1].caption, "The 95 % upper tolerance limit");
    EXPECT_EQ(v.melding, "");
}

// ---------------------------------------------------------------------------
// EN 689: the faults of the literal searches.

// Near the double-precision limit of p one step of F moves the confidence by more than the
// tolerance: the search ends when F no longer moves, on the right side.
TEST_F(ExceedanceTest, En689FractionSearchEndsNearItsLimits) {
    for (const char* name : {"fraction search without end", "fraction near 0", "fraction near 100"}) {
        SCOPED_TRACE(name);
        const auto& c = refCase(name);
        load(c);
        const TestView v = En689Test(G, StandardisedDistance(G));
        const En689Numbers n = En689Compute(c.Df, c.Ur, c.GM, c.GSD, c.U, c.D);
        EXPECT_LE(n.fractionTrials, 201);
        if (c.fracBelow < 50) {
            // Below what p = 1 - F/100 resolves: only the bound is shown, not the F reached.
            EXPECT_LT(n.fraction, 1e-10);
            EXPECT_EQ(v.rows[2].text, "    <1E-7");
        } else {
            EXPECT_GT(n.fraction, 100 - 1e-10);
            EXPECT_EQ(v.rows[2].text, displayNumber(n.fraction));
            EXPECT_EQ(std::stod(v.rows[2].text), 100);
        }
    }
}

// The confidence at the start value F = U says nothing about the fraction: always bisect.
TEST_F(ExceedanceTest, En689FractionWithoutStartShortcut) {
    const auto& c = refCase("start shortcut");
    ASSERT_NEAR(c.fracBelow, 45.3, 0.1);
    load(c);
    const TestView v = En689Test(G, StandardisedDistance(G));
    const double f = std::stod(v.rows[2].text);
    EXPECT_GE(f, c.fracLo - 1e-4);
    EXPECT_LE(f, c.fracHi + 1e-4);
}

// The confidence at T = GM already exceeds D: the limit lies below the GM.
TEST_F(ExceedanceTest, En689ToleranceLimitBelowGm) {
    const auto& c = refCase("tolerance limit below GM");
    ASSERT_LT(c.utlX, -1);
    load(c);
    const En689Numbers n = En689Compute(c.Df, c.Ur, c.GM, c.GSD, c.U, c.D);
    EXPECT_EQ(n.utlEnd, SearchEnd::Converged);
    EXPECT_LT(n.utl, c.GM);
}

// The verdict follows row 0 against D, not a limit found only to the tolerance.
TEST_F(ExceedanceTest, En689VerdictByRowZero) {
    const auto& c = refCase("verdict from row 0");
    load(c);
    const TestView v = En689Test(G, StandardisedDistance(G));
    ASSERT_TRUE(v.verdictVisible);
    const bool complies = c.row0 > c.D;
    EXPECT_EQ(v.verdictColour, complies ? kVerdictGreen : kVerdictRed);
    EXPECT_EQ(v.verdictCaption, LoadResString(complies ? 2305 : 2306));
    EXPECT_EQ(*v.percEx > c.D, complies);
}

TEST_F(ExceedanceTest, En689VerdictNeedsMoreThanFourDegrees) {
    load(refCase("Df 4"));
    TestView v = En689Test(G, StandardisedDistance(G));
    EXPECT_FALSE(v.verdictVisible);
    EXPECT_TRUE(v.percEx && v.utl);
    load(refCase("Df 5"));
    v = En689Test(G, StandardisedDistance(G));
    EXPECT_TRUE(v.verdictVisible);
}

TEST_F(ExceedanceTest, En689RowsAndCaptions) {
    const auto& c = refCase("sample-size example GSD 2");
    load(c);
    const TestView v = En689Test(G, StandardisedDistance(G));
    EXPECT_EQ(v.windnr, "27");
    EXPECT_EQ(v.frameCaption, "Statistical test: EN689 (2018) &&  BOHS/NVvA (2011) && Code du Travail (2009)");
    EXPECT_EQ(v.rows[0].caption, "Confidence that less than 5% of the exposure distribution exceeds OELV");
    EXPECT_EQ(v.rows[1].caption, "The 95%-tile upper tolerance limit with 70% confidence =");
    EXPECT_EQ(v.rows[2].caption, "The population fraction < OELV with 70% confidence");
    EXPECT_TRUE(v.rows[2].visible && v.dim4Visible);
    EXPECT_EQ(v.dim4, "%");
    EXPECT_EQ(v.rows[0].labelTip, "");
    EXPECT_EQ(v.rows[1].boxTip, "");
    EXPECT_EQ(v.comment, LoadResString(2711) + LoadResString(2712) + LoadResString(2713));
    EXPECT_FALSE(v.sampleSizeOffered);
    EXPECT_EQ(v.rows[0].text, displayNumber(c.row0));
}

// A tolerance limit beyond 1E+300 (GSD 1000, one degree of freedom, U and D near 99.99): the
// bound is shown and no limit is stored.
TEST_F(ExceedanceTest, En689ToleranceLimitOverflow) {
    load(1, 1000, 2, 5, 99.99, 99.99);
    const TestView v = En689Test(G, StandardisedDistance(G));
    EXPECT_EQ(v.rows[1].text, "    >1.00E+300");
    EXPECT_FALSE(v.utl);
    EXPECT_FALSE(v.verdictVisible);
}

// Limits at the ends of the number range: beyond an end only its bound is shown, in the style
// of the Wilks/Proschan test below 1E-300, and nothing is stored as the limit; just inside the
// upper end the limit is a number with every shown digit right.
TEST_F(ExceedanceTest, En689ToleranceLimitsAtTheEndsOfTheRange) {
    enum class Where { Above, Inside, Below };
    struct Row {
        const char* name;
        Where where;       // of the reference limit against 1E-300..1E+300
        const char* text;  // shown; nullptr: the reference limit as a number
    } rows[] = {{"limit beyond 1E+300", Where::Above, "    >1.00E+300"},
                {"limit beyond 1E+300 at U 68.3", Where::Above, "    >1.00E+300"},
                {"limit just below 1E+300", Where::Inside, nullptr},
                {"limit below 1E-300", Where::Below, "<1E-300"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto& c = refCase(r.name);
        load(c);
        const double refUtl = c.GM * std::pow(c.GSD, c.utlX);
        ASSERT_EQ(r.where, refUtl < 1E-300 ? Where::Below : refUtl <= 1E+300 ? Where::Inside : Where::Above)
            << refUtl;
        const TestView v = En689Test(G, StandardisedDistance(G));
        ASSERT_TRUE(v.percEx);
        EXPECT_NEAR(*v.percEx, c.row0, 1e-4);
        if (r.text) {
            EXPECT_EQ(v.rows[1].text, r.text);
            EXPECT_FALSE(v.utl) << *v.utl;
        } else {
            ASSERT_TRUE(v.utl);
            EXPECT_NEAR(*v.utl, refUtl, 1e-6 * refUtl);
            EXPECT_EQ(v.rows[1].text, displayNumber(refUtl));
        }
    }
}

// A confidence below 1E-14 shows as "<1E-14".
TEST_F(ExceedanceTest, En689TinyConfidence) {
    load(1, 2, 20, 0.01, 95, 70);
    const TestView v = En689Test(G, StandardisedDistance(G));
    ASSERT_LT(*v.percEx, 1e-14);
    EXPECT_EQ(v.rows[0].text, "    <1E-14");
    EXPECT_EQ(v.verdictColour, kVerdictRed);
}

// U of 50 or less: no row 0, no tolerance limit and no verdict; nothing is stored.
TEST_F(ExceedanceTest, En689CoverageOfFiftyOrLess) {
    for (const char* name : {"U 50", "U 30"}) {
        SCOPED_TRACE(name);
        const auto& c = refCase(name);
        load(c);
        const TestView v = En689Test(G, StandardisedDistance(G));
        EXPECT_EQ(v.message, "Desired population Coverage U% in Tab Limits must be more than 50%");
        EXPECT_EQ(v.melding, v.message);
        EXPECT_FALSE(v.percEx || v.utl);
        EXPECT_FALSE(v.verdictVisible);
        EXPECT_EQ(v.rows[0].text, "");
        EXPECT_EQ(v.rows[1].text, "");
        // The fraction is still found.
        const double f = std::stod(v.rows[2].text);
        EXPECT_NEAR(f, c.fracBelow, std::max(0.05, (c.fracHi - c.fracLo) * 0.6));
    }
}

// ---------------------------------------------------------------------------
// Inputs the tests refuse to compute with.

TEST_F(ExceedanceTest, UnusableInputs) {
    load(1, 2, 6, 4, 95, 70);
    EXPECT_TRUE(TestInputsUsable(G, StandardisedDistance(G)));
    struct Row {
        const char* what;
        void (*change)();
    } rows[] = {
        {"GSD 1", [] { G.GSD = 1; }},
        {"GSD 0", [] { G.GSD = 0; }},
        {"GM 0", [] { G.GM = 0; }},
        {"no OELV", [] { G.TvmVal.reset(); }},
        {"U 0", [] { G.AlphaU = 0; }},
        {"U 100", [] { G.AlphaU = 100; }},
        {"D 0", [] { G.DeltaD = 0; }},
        {"D NaN", [] { G.DeltaD = std::nan(""); }},
        {"GSD NaN", [] { G.GSD = std::nan(""); }},
        {"Df 0", [] { G.Df = 0; }},
    };
    for (const auto& r : rows) {
        load(1, 2, 6, 4, 95, 70);
        r.change();
        EXPECT_FALSE(TestInputsUsable(G, StandardisedDistance(G))) << r.what;
    }
}

// ---------------------------------------------------------------------------
// Sample-size search: the frame's texts.

TEST_F(ExceedanceTest, SampleSizeSearchStopsAtTheFirstDegreesOfFreedom) {
    load(refCase("sample-size example GSD 2"));
    const SampleSizeView s = SampleSizeSearch(G, StandardisedDistance(G));
    EXPECT_EQ(s.degrees, 8);
    EXPECT_EQ(s.mopt, 9);
    EXPECT_NEAR(s.lastA, 4.717, 1e-3);
    EXPECT_EQ(s.frameCaption, LoadResString(3402));
    EXPECT_EQ(*s.degrMinCaption, "Non-compliance on average, for df=");
    EXPECT_EQ(*s.degrMinText, "     8");
    EXPECT_EQ(*s.row3Caption, LoadResString(3411));
    EXPECT_EQ(*s.row3Text, displayNumber(s.lastA));
    EXPECT_EQ(*s.sampMinCaption, LoadResString(3412));
    EXPECT_EQ(s.sampMinText, "     9");
    EXPECT_EQ(s.comment, LoadResString(3403) + LoadResString(3404) + LoadResString(3405));
    EXPECT_EQ(s.commentTail, "\rCompliance on average, if sample size increases to Mopt. See manual chapter 7.2.");
    EXPECT_EQ(s.message, "");
}

TEST_F(ExceedanceTest, SampleSizeSearchCensoredConversion) {
    // Df0 14 is neither M0 - 1 nor twice the values inside the range.
    load(refCase("censored M 20 Df 14"));
    G.RegressieSchatting = true;
    G.NRegressie = 10;
    const SampleSizeView s = SampleSizeSearch(G, StandardisedDistance(G));
    EXPECT_EQ(s.degrees, 8);
    EXPECT_EQ(*s.degrMinText, "     8");
    EXPECT_EQ(s.mopt, 12);  // Int(2 * 8 * 20 / (10 + 20) + 1/2) + 1
    EXPECT_EQ(s.commentTail, "\rCompliance on average, " + LoadResString(3421));
    // Df0 twice the values inside the range.
    G.Df = 20;
    EXPECT_EQ(SampleSizeSearch(G, StandardisedDistance(G)).mopt, 8);  // Int((8 * 20 / 10 + 1) / 2)
}

TEST_F(ExceedanceTest, SampleSizeSearchOutcomes) {
    // Compliance at one degree of freedom.
    load(refCase("sample-size example GSD 1.2"));
    SampleSizeView s = SampleSizeSearch(G, StandardisedDistance(G));
    EXPECT_EQ(s.degrees, 1);
    EXPECT_EQ(s.mopt, 2);
    EXPECT_EQ(*s.degrMinCaption, LoadResString(3413));
    EXPECT_EQ(*s.row3Caption, LoadResString(3415));
    EXPECT_EQ(*s.degrMinText, "     1");
    EXPECT_NEAR(s.lastA, 3.077, 1e-3);
    EXPECT_EQ(s.sampMinText, "     2");
    EXPECT_EQ(s.commentTail, "\r" + LoadResString(3448));
    EXPECT_FALSE(s.sampMinCaption);

    // Non-compliance for any sample size: the limit below the 95th percentile.
    load(1, 2, 6, 2, 95, 70);
    s = SampleSizeSearch(G, StandardisedDistance(G));
    EXPECT_EQ(s.degrees, 0);
    EXPECT_EQ(*s.degrMinCaption, LoadResString(3440));
    EXPECT_EQ(*s.degrMinText, "infinite");
    EXPECT_EQ(*s.row3Caption, LoadResString(3441));
    EXPECT_EQ(s.sampMinText, "infinite");
    EXPECT_EQ(s.message, LoadResString(3442));
    EXPECT_EQ(s.messageTitle, "Optimize sample size");
    EXPECT_EQ(s.commentTail, "\r" + LoadResString(3442));

    // No degrees of freedom up to 98 suffice.
    load(refCase("no df up to 98"));
    s = SampleSizeSearch(G, StandardisedDistance(G));
    EXPECT_EQ(s.degrees, 99);
    EXPECT_EQ(s.mopt, 100);
    EXPECT_EQ(*s.degrMinText, "    99");
    EXPECT_EQ(s.commentTail, "\rCompliance on average, " + LoadResString(3430));

    // The current sample size, and a smaller one.
    load(1, 2, 9, 4, 95, 70);
    EXPECT_EQ(SampleSizeSearch(G, StandardisedDistance(G)).commentTail, "\rCompliance on average, " + LoadResString(3420));
    load(1, 2, 30, 4, 95, 70);
    EXPECT_EQ(SampleSizeSearch(G, StandardisedDistance(G)).commentTail, "\rCompliance on average, " + LoadResString(3421));
}

// U = 50 divides by zero and U below 50 turns the criterion round: refused.
TEST_F(ExceedanceTest, SampleSizeSearchRefusesCoverageOfFiftyOrLess) {
    for (double u : {50.0, 30.0}) {
        load(1, 2, 8, 3, u, 70);
        const SampleSizeView s = SampleSizeSearch(G, StandardisedDistance(G));
        EXPECT_TRUE(s.refused);
        EXPECT_EQ(s.message, "Desired population Coverage U% in Tab Limits must be more than 50%");
        EXPECT_EQ(s.messageTitle, "Optimize sample size");
    }
}

// ---------------------------------------------------------------------------
// Texts of the introduction and the sample.

// Every text is written at the display precision of the block passed in, whatever the
// program's own block holds.
TEST_F(ExceedanceTest, TextsUseThePrecisionOfTheBlockInHand) {
    load(1.2363, 2, 6, 4, 95.125, 70);
    G.Duration = "8 hours";
    G.RefPeriode = "8 hours";
    const GlobalBAS g = G;
    auto texts = [](const GlobalBAS& b) {
        const double ur = StandardisedDistance(b);
        std::vector<std::string> t;
        for (const TestView& v : {LeidelTest(b, ur), WilksTest(b, ur), En689Test(b, ur)})
            for (const ResultRow& r : v.rows) {
                t.push_back(r.caption);
                t.push_back(r.text);
            }
        const SampleSizeView s = SampleSizeSearch(b, ur);
        t.insert(t.end(), {s.degrMinText.value_or(""), s.row3Text.value_or(""), s.sampMinText});
        const SampleLabels l = SampleLabelsOf(b);
        t.insert(t.end(), {l.sampSize, l.degrees, l.gm, l.gsd, OelvLabel(b, " \\ "), IntroText(b)});
        return t;
    };
    const std::vector<std::string> atFour = texts(g);
    EXPECT_EQ(SampleLabelsOf(g).gm, "    1.2363");
    EXPECT_EQ(LeidelTest(g, StandardisedDistance(g)).rows[1].caption, "95.125%-tile upper tolerance limit =");
    for (int digits : {0, 2}) {
        G.AantalCijfers = digits;
        EXPECT_EQ(texts(g), atFour) << "G.AantalCijfers " << digits;
    }
}

TEST_F(ExceedanceTest, IntroTextHoldsMAndUr) {
    load(1, 2, 6, 4, 95, 70);
    const std::string cr = "\r";
    EXPECT_EQ(IntroText(G),
              LoadResString(2340) + cr + LoadResString(2342) + cr + LoadResString(2344) + cr + LoadResString(2346) + cr + cr + LoadResString(2348) + cr +
                  LoadResString(2350) + cr + LoadResString(2352) + cr + cr + cr +
                  "EN 689 Annex F (informative) SEG compliance test for 6  exposure measurements and\r"
                  " Ur= = 2 from formula Ur=[ln(OELV)-ln(GM)]/ln(GSD)  (F.3)");
}

TEST_F(ExceedanceTest, SampleLabelsAndOelvLabel) {
    load(1.25, 2, 6, 4, 95, 70);
    G.Naam = "weld";
    G.Dimensie = " mg/m3 ";
    G.Duration = "8 hours";
    G.RefPeriode = "8 hours";
    SampleLabels s = SampleLabelsOf(G);
    EXPECT_EQ(s.name, "weld");
    EXPECT_EQ(s.sampSize, "     6 samples of  8 hours");
    EXPECT_EQ(s.degrees, "     5");
    EXPECT_EQ(s.gm, "    1.25");
    EXPECT_EQ(s.frameCaption, LoadResString(2830));
    EXPECT_EQ(s.frameHelp, 101050);
    EXPECT_EQ(s.gmCaption, "Geometric Mean GM=");
    EXPECT_EQ(OelvLabel(G, " \\ "), "     4 mg/m3 \\ 8 hours");
    EXPECT_EQ(OelvLabel(G, " \\  "), "     4 mg/m3 \\  8 hours");
    G.RefPeriode = "";
    G.Duration = "";
    EXPECT_EQ(OelvLabel(G, " \\ "), "     4 mg/m3");
    EXPECT_EQ(SampleLabelsOf(G).sampSize, "     6");

    G.RegressieSchatting = true;
    G.DetectieTekst = "Double censored";
    s = SampleLabelsOf(G);
    EXPECT_EQ(s.frameCaption, "Regression descriptive statistics of the current data");
    EXPECT_EQ(s.frameHelp, 101210);
    EXPECT_EQ(s.gmCaption, "Double censored Rankit estimate GMg=");
    EXPECT_EQ(s.gsdCaption, "Double censored Rankit estimate GSDg=");
}
