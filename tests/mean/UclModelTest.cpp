// The mean window's computations: Jahr's and Land's limits and probabilities against the
// independent values of fixtures/ucl_reference.txt (made by ucl_reference.py with mpmath from
// the published methods), Land's level search and its failures, the activation texts, the stamp of
// the mean result, and the log block and report against hand-laid fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <iomanip>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreUi.h"
#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/Land.h"
#include "core/ResultStamp.h"
#include "mean/UclComputation.h"
#include "mean/UclLog.h"
#include "support/ScriptedMessages.h"

namespace {

std::filesystem::path fixturePath(const std::string& name) {
    const char* src = std::getenv("TARVOMET_SOURCE_DIR");
    return std::filesystem::path(src ? src : ".") / "tests" / "mean" / "fixtures" / name;
}

std::string fixture(const std::string& name) {
    std::ifstream in(fixturePath(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Reference {
    std::string label;
    double GM, GSD, M, Df, D;
    std::string oelv;  // a number, or "amu": the limit value equals the unbiased mean
    double AMu, jahrLnUcl, jahrA;
    bool land;
    double landLnUcl, landA;
};

std::vector<Reference> references() {
    std::ifstream in(fixturePath("ucl_reference.txt"));
    std::vector<Reference> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        Reference r;
        std::string bar, landLn, landA;
        s >> r.label >> r.GM >> r.GSD >> r.M >> r.Df >> r.D >> r.oelv >> bar >> r.AMu >> r.jahrLnUcl >> r.jahrA >>
            landLn >> landA;
        r.land = landLn != "-";
        r.landLnUcl = r.land ? std::stod(landLn) : 0;
        r.landA = r.land ? std::stod(landA) : 0;
        rows.push_back(r);
    }
    return rows;
}

// A data set in the block as the windows leave it before the mean window computes.
void load(const Reference& r) {
    G = GlobalBAS{};
    G.AantalCijfers = 4;
    G.CR = "\r";
    G.InvoerModus = "D";
    G.Naam = r.label;
    G.GM = r.GM;
    G.GSD = r.GSD;
    G.M = r.M;
    G.Df = r.Df;
    G.DeltaD = r.D;
    G.AlphaU = 95;
    G.TvmVal = r.oelv == "amu" ? r.AMu : std::stod(r.oelv);
}

// Records the UCL box texts that Land's computation writes on every call.
struct UclBoxRecorder : CoreUi {
    std::vector<std::string> texts;
    CoreUi* previous;
    UclBoxRecorder() : previous(setCoreUi(this)) {}
    ~UclBoxRecorder() override { setCoreUi(previous); }
    void setUclText(const std::string& t) override { texts.push_back(t); }
};

// Land's shift K = ln(UCL) - ln(GM) - s^2/2: the part the root search determines.
double shift(const Reference& r, double lnUcl) {
    const double s = std::log(r.GSD);
    return lnUcl - std::log(r.GM) - s * s / 2;
}

class UclModel : public ::testing::Test {
protected:
    void SetUp() override { G = GlobalBAS{}; }
    ScriptedMessages messages;
};

}  // namespace

TEST_F(UclModel, ReferenceTableIsRead) {
    const auto rows = references();
    ASSERT_GE(rows.size(), 14u);
    int land = 0;
    for (const auto& r : rows) land += r.land;
    EXPECT_GE(land, 8);
}

// Jahr's limit and probability, and the unbiased mean they start from.
TEST_F(UclModel, JahrAgainstTheReference) {
    for (const Reference& r : references()) {
        SCOPED_TRACE(r.label);
        load(r);
        BerekenUclStatistiek(G);
        EXPECT_NEAR(G.AMu, r.AMu, 1e-12 * r.AMu);
        if (r.oelv == "amu") G.TvmVal = G.AMu;  // t exactly 0
        JahrBerekening(G);
        EXPECT_NEAR(G.LnUCL, r.jahrLnUcl, 1e-9 * std::fabs(r.jahrLnUcl) + 1e-12);
        EXPECT_NEAR(G.PercEx, r.jahrA, 1e-9 * r.jahrA + 1e-13);
        EXPECT_NEAR(G.Hulp2, (G.LnUCL - std::log(G.AMu)) / std::log(G.GSD), 1e-12);
    }
}

// Jahr's displays: "<1E-16" for a probability of exactly 0, a limit of e^701 or more refused
// with the message and an empty box, the 50 % of a limit value equal to the unbiased mean.
TEST_F(UclModel, JahrDisplays) {
    for (const Reference& r : references()) {
        SCOPED_TRACE(r.label);
        load(r);
        BerekenUclStatistiek(G);
        if (r.oelv == "amu") G.TvmVal = G.AMu;
        const UclResult res = JahrResultaat(G);
        if (r.label == "jahr_0") {
            EXPECT_EQ(G.PercEx, 0.0);
            EXPECT_EQ(res.percExText, "    <1E-16");
        } else if (r.label == "jahr_50") {
            EXPECT_EQ(G.PercEx, 50.0);
            EXPECT_EQ(res.percExText, displayNumber(50.0));
        } else if (r.label == "jahr_100") {
            EXPECT_EQ(G.PercEx, 100.0);
        }
        if (r.jahrLnUcl >= 701) {
            EXPECT_EQ(res.uclText, "");
            EXPECT_EQ(res.messageTitle, "UCL");
            EXPECT_EQ(res.message, "One-sided upper confidence limit of the Lognormal mean is Exp(" +
                                       displayNumber(G.LnUCL) + ").");
        } else {
            EXPECT_EQ(res.uclText, displayNumber(std::exp(G.LnUCL)));
            EXPECT_EQ(res.message, "");
        }
        EXPECT_TRUE(stampIsCurrent(G.MeanStamp, G));
    }
}

// Land's limit at D and the probability found by the level search, for every case where Land's
// method applies: the range ends M 3 and 1000, D 95 and 99.75, a censored Df, probabilities near
// 0 and 100 (Jahr's A of 0 and 100: the first trial on the edge), limits beyond e^701.
TEST_F(UclModel, LandAgainstTheReference) {
    for (const Reference& r : references()) {
        if (!r.land) continue;
        SCOPED_TRACE(r.label);
        load(r);
        UclBoxRecorder box;
        BerekenUclStatistiek(G);
        JahrBerekening(G);
        ASSERT_EQ(LandWeigering(G), "");
        const LandLevelSearchResult res = LandLevelSearch(G);
        ASSERT_EQ(res.outcome, LandLevelSearchOutcome::Computed);
        EXPECT_EQ(res.finalOutcome, LandOutcome::Computed);
        // The root search stops at a relative width of 1E-5 of Land's shift.
        EXPECT_NEAR(shift(r, G.LnUCL), shift(r, r.landLnUcl), 2e-5 * std::fabs(shift(r, r.landLnUcl)));
        // The level search narrows to 1E-7 of the probability; Land's limit itself is known to
        // about 1E-6 of it. Below 1E-8 % the limit cannot tell the levels apart.
        EXPECT_NEAR(100 - res.level, r.landA, 2e-6 * r.landA + 1e-8);
        // Every digit shown is right (at 100 the reference has lost the digits below 1E-13).
        if (r.landA > 1e-6 && r.landA < 99.999) {
            EXPECT_EQ(res.texts.percExText, displayNumber(r.landA));
        }
        EXPECT_EQ(G.Hulp3, res.level);
        // Beyond the resolution the box shows the bound, otherwise 100 - c.
        if (r.landA < LandLevelResolution) {
            EXPECT_EQ(res.beyond, LandLevelBeyond::BelowResolution);
            EXPECT_EQ(res.texts.percExText, "    <1E-8");
        } else if (100 - r.landA < LandLevelResolution) {
            EXPECT_EQ(res.beyond, LandLevelBeyond::AboveResolution);
            EXPECT_EQ(res.texts.percExText, "    >99.99999999");
        } else {
            EXPECT_EQ(res.beyond, LandLevelBeyond::None);
            EXPECT_EQ(res.texts.percExText, displayNumber(100 - res.level));
        }
        // The number of trials varies with the data; only its bound holds.
        EXPECT_GE(res.trials, 1);
        EXPECT_LE(res.trials, LandLevelSearchMaxTrials);
        // Every trial showed a number (none at the ends of 0..100, where no limit exists).
        for (const std::string& t : box.texts) {
            EXPECT_NE(t, "");
            if (G.LnUCL < 701) {
                EXPECT_NE(t, "infinite");
            }
        }
        if (r.landLnUcl >= 701) {
            EXPECT_EQ(res.texts.uclText, "");
            EXPECT_EQ(res.texts.message, "One-sided upper confidence limit of the Lognormal mean is Exp(" +
                                             displayNumber(G.LnUCL) + ").");
            EXPECT_EQ(box.texts.back(), "infinite");
        } else {
            EXPECT_EQ(res.texts.uclText, displayNumber(std::exp(G.LnUCL)));
            EXPECT_EQ(res.texts.message, "");
            EXPECT_EQ(box.texts.back(), res.texts.uclText);
        }
        // PercEx keeps Jahr's probability; LnUCL holds Land's limit.
        EXPECT_NEAR(G.PercEx, r.jahrA, 1e-9 * r.jahrA + 1e-13);
        EXPECT_TRUE(stampIsCurrent(G.MeanStamp, G));
    }
}

// Jahr's A of exactly 0 or 100 puts the first level at 100 or 0, where Land's limit does not
// exist: the search starts at the midpoint instead.
TEST_F(UclModel, LandFirstTrialOnTheEdgeStartsAtTheMidpoint) {
    for (double percEx : {0.0, 100.0, std::numeric_limits<double>::quiet_NaN(), 7e-15}) {
        SCOPED_TRACE(percEx);
        G = GlobalBAS{};
        G.M = 1000;
        G.Df = 999;
        G.GM = 1;
        G.GSD = 1.5;
        G.TvmVal = 2;
        G.DeltaD = 95;
        BerekenUclStatistiek(G);
        G.PercEx = percEx;
        std::vector<double> levels;
        const LandLevelSearchResult res = LandLevelSearch(G, [&](double level) {
            levels.push_back(level);
            return LandC(0.5, G.Df, G.LnGSD, G.LnGM, level);
        });
        ASSERT_EQ(res.outcome, LandLevelSearchOutcome::Computed);
        ASSERT_GE(levels.size(), 2u);
        EXPECT_EQ(levels.front(), 50.0);
        for (size_t k = 0; k + 1 < levels.size(); ++k) {
            EXPECT_GT(levels[k], 0.0);
            EXPECT_LT(levels[k], 100.0);
        }
        EXPECT_EQ(levels.back(), 95.0) << "the final call at D";
        EXPECT_LT(100 - res.level, 1e-4);
    }
}

// The level search's rule for the outcomes of Land's computation: an infinite limit counts as above
// the OELV, a refusal for a level too close to 0 (limit -inf) as below; a failed search or a limit
// that is not a number stops it, at any trial and at the final call, with both boxes empty.
TEST_F(UclModel, LandOutcomesInTheLevelSearch) {
    auto setUp = [] {
        G = GlobalBAS{};
        G.M = 10;
        G.Df = 9;
        G.GM = 1;
        G.GSD = 2;
        G.TvmVal = 1;  // ln OELV = 0: a trial's sign is the sign of its limit
        G.DeltaD = 95;
        G.PercEx = 40;
        G.MeanStamp = stampOf(G);
    };
    // The level falls below 30 gives a limit of -inf (refused), above 30 +inf.
    {
        setUp();
        const LandLevelSearchResult res = LandLevelSearch(G, [](double level) {
            if (level == 95) {
                G.LnUCL = 0.75;
                return LandOutcome::Computed;
            }
            G.LnUCL = level < 30 ? -INFINITY : INFINITY;
            return level < 30 ? LandOutcome::Refused : LandOutcome::Infinite;
        });
        ASSERT_EQ(res.outcome, LandLevelSearchOutcome::Computed);
        EXPECT_NEAR(res.level, 30, 1e-4);
        EXPECT_EQ(res.texts.percExText, displayNumber(100 - res.level));
        EXPECT_EQ(res.texts.uclText, displayNumber(std::exp(0.75)));
    }
    struct Failure {
        const char* what;
        int atCall;  // 1-based call that fails; 0: the final call
        LandOutcome outcome;
    } failures[] = {
        {"first trial search failed", 1, LandOutcome::SearchFailed},
        {"fifth trial search failed", 5, LandOutcome::SearchFailed},
        {"trial refused outside the domain", 3, LandOutcome::Refused},
        {"final call search failed", 0, LandOutcome::SearchFailed},
        {"final call refused", 0, LandOutcome::Refused},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        setUp();
        int calls = 0;
        const LandLevelSearchResult res = LandLevelSearch(G, [&](double level) {
            ++calls;
            const bool final = level == 95 && calls > 1;
            if ((f.atCall == 0 && final) || calls == f.atCall) {
                G.LnUCL = std::numeric_limits<double>::quiet_NaN();
                return f.outcome;
            }
            G.LnUCL = (level - 55) / 10;
            return LandOutcome::Computed;
        });
        EXPECT_EQ(res.outcome, LandLevelSearchOutcome::Failed);
        EXPECT_EQ(res.finalOutcome, f.outcome);
        if (f.atCall > 0) {
            EXPECT_EQ(calls, f.atCall) << "nothing runs after the failed trial";
        }
        EXPECT_EQ(res.texts.uclText, "");
        EXPECT_EQ(res.texts.percExText, "");
        EXPECT_EQ(res.texts.messageTitle, "UCL");
        EXPECT_EQ(res.texts.message, LandMisluktTekst());
        EXPECT_TRUE(std::isnan(G.LnUCL));
        EXPECT_FALSE(G.MeanStamp.valid);
    }
}

// A domain that the real computation refuses (GSD 1: no spread) fails the same way.
TEST_F(UclModel, LandWithoutSpreadFails) {
    G.M = 5;
    G.Df = 4;
    G.GM = 2;
    G.GSD = 1;
    G.TvmVal = 3;
    G.DeltaD = 95;
    G.PercEx = 30;
    BerekenUclStatistiek(G);
    const LandLevelSearchResult res = LandLevelSearch(G);
    EXPECT_EQ(res.outcome, LandLevelSearchOutcome::Failed);
    EXPECT_EQ(res.trials, 1);
}

namespace {

// A data set of known statistics as the windows accept it, Land's range included.
void loadKnown(double GM, double GSD, double M, double OELV, double D) {
    G = GlobalBAS{};
    G.AantalCijfers = 4;
    G.InvoerModus = "D";
    G.GM = GM;
    G.GSD = GSD;
    G.M = M;
    G.Df = M - 1;
    G.TvmVal = OELV;
    G.DeltaD = D;
}

// Land's button after Jahr's computation, with the LandKans calls it made.
struct Counted {
    LandLevelSearchResult result;
    long long kansCalls;
};
Counted landButton() {
    BerekenUclStatistiek(G);
    JahrBerekening(G);
    const long long before = LandKansCalls();
    Counted c{LandLevelSearch(G), 0};
    c.kansCalls = LandKansCalls() - before;
    return c;
}

// The work of one level search in LandKans calls: the sweep below needs at most 276 (a trial's
// root search about 10 to 25); the bound leaves room for other data, not for a search that runs away.
constexpr long long kMaxKansCalls = 1000;

}  // namespace

// A probability beyond the resolution shows the bound, in the box and in the log's line 16: far below
// (true A 2.8E-179 %, mpmath) as "<1E-8", far above (true 100 - A below 1E-100) as ">99.99999999".
TEST_F(UclModel, LandBeyondTheResolutionShowsTheBound) {
    const struct {
        double oelv;
        LandLevelBeyond beyond;
        const char* box;
    } cases[] = {
        {2, LandLevelBeyond::BelowResolution, "    <1E-8"},
        {0.5, LandLevelBeyond::AboveResolution, "    >99.99999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oelv);
        loadKnown(1, 1.5, 1000, c.oelv, 95);
        const LandLevelSearchResult res = landButton().result;
        ASSERT_EQ(res.outcome, LandLevelSearchOutcome::Computed);
        EXPECT_EQ(res.beyond, c.beyond);
        EXPECT_EQ(res.texts.percExText, c.box);
        EXPECT_EQ(res.texts.uclText, displayNumber(std::exp(G.LnUCL)));
        EXPECT_TRUE(stampIsCurrent(G.MeanStamp, G));

        UclShown shown;
        shown.percExCaption = "The probability that the arithmetic mean exceeds the limit A(AM>OELV)=";
        shown.percExText = res.texts.percExText;
        const LogBlock log = UclLogBlock(shown);
        ASSERT_EQ(log.size(), 18u);
        const std::string line16 = log[15];
        ASSERT_GE(line16.size(), std::string(c.box).size() + 3);
        EXPECT_EQ(line16.substr(line16.size() - std::string(c.box).size() - 3), std::string(c.box) + "  %");
        EXPECT_EQ(line16.rfind(shown.percExCaption, 0), 0u);
    }
}


// Few degrees of freedom: A from Land's coverage in its heavy tail, against mpmath
// (tests/core_scores/land_kans_reference.py at K = ln(OELV / GM) - ln(GSD)^2 / 2).
TEST_F(UclModel, LandLevelSearchFewDegreesOfFreedom) {
    loadKnown(1, 1.01, 3, 22026, 95);
    const LandLevelSearchResult res = landButton().result;
    ASSERT_EQ(res.outcome, LandLevelSearchOutcome::Computed);
    EXPECT_EQ(res.texts.percExText, "    4.95045E-4");  // true 4.9504516E-4 %
}

// Ordinary data with a small A: every shown digit of A as mpmath gives it (A = 100 x Land's
// coverage of the shift ln(OELV / GM) - ln(GSD)^2 / 2; tests/core_scores/land_kans_reference.py).
TEST_F(UclModel, LandLevelSearchShowsOnlyRightDigits) {
    const struct {
        double GM, GSD, M, OELV;
        const char* box;  // mpmath's A (percent)
    } cases[] = {
        {1, 1.7754427467468874, 10, 6.687939185022916, "    4.01039E-2"},   // 4.0103879474E-2
        {1, 3.397095381321578, 100, 8.88015221569821, "    6.4097E-7"},     // 6.4096958123E-7
        {1, 1.0835918649289666, 15, 1.429186803229117, "    4.61121E-8"},   // 4.6112126979E-8
        {1, 1.638896233727812, 50, 2.0328337566592003, "    4.92917E-6"},   // 4.9291737460E-6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        loadKnown(c.GM, c.GSD, c.M, c.OELV, 95);
        const LandLevelSearchResult res = landButton().result;
        ASSERT_EQ(res.outcome, LandLevelSearchOutcome::Computed);
        EXPECT_EQ(res.texts.percExText, c.box);
    }
}

// Inputs whose level search used to walk out to a level of 3.4E-12 % (or its mirror) where the
// coverage could not be reached, and froze the window: each ends, with bounded work.
TEST_F(UclModel, LandLevelSearchEndsOnFarLimits) {
    const struct {
        double GM, GSD, M, OELV, D;
    } cases[] = {
        {660.02748560938574, 82.146952569802906, 444, 1.6075365132273507, 96.287614563897449},
        {28.805024787520384, 181.69256641774936, 428, 42280.905050491747, 99.569684223182506},
        {0.78010173348646239, 4.4616603877599257, 690, 1e-10, 98.727405804109907},
        {6705.3311918446479, 6.9905751849724496, 898, 1.1037347795730267e-06, 97.892977783524387},
        {0.0012526268524446617, 5.9979452108888536, 120, 1.7016931060095661e-06, 97.405534823545111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "GM " << c.GM << " GSD " << c.GSD << " M " << c.M);
        loadKnown(c.GM, c.GSD, c.M, c.OELV, c.D);
        const Counted run = landButton();
        ASSERT_EQ(run.result.outcome, LandLevelSearchOutcome::Computed);
        EXPECT_NE(run.result.texts.percExText, "");
        EXPECT_LE(run.kansCalls, kMaxKansCalls);
        // A far below the data's limit: A is 100 % to the resolution; far above: 0.
        const bool oelvBelow = std::log(c.OELV) < std::log(G.AMu);
        EXPECT_EQ(run.result.beyond, oelvBelow ? LandLevelBeyond::AboveResolution : LandLevelBeyond::BelowResolution);
    }
}

// A seeded sweep over the whole accepted range: GM 1E-4..1E4, GSD 1.001..1000, M 3..1000,
// D 95..99.75, OELV 1E-10..1E10 (each log-uniform, M and D uniform). Every search ends with an
// outcome and a shown probability, within the bound on LandKans calls.
TEST_F(UclModel, LandLevelSearchSweepEndsWithBoundedWork) {
    std::mt19937_64 rng(20261219);
    auto logUniform = [&](double lo, double hi) {
        return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng));
    };
    long long most = 0;
    int beyond = 0;
    for (int k = 0; k < 300; ++k) {
        const double GM = logUniform(1e-4, 1e4), GSD = logUniform(1.001, 1000);
        const double M = double(std::uniform_int_distribution<int>(3, 1000)(rng));
        const double D = std::uniform_real_distribution<double>(95, 99.75)(rng);
        const double OELV = logUniform(1e-10, 1e10);
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << "GM " << GM << " GSD " << GSD << " M " << M
                                        << " OELV " << OELV << " D " << D);
        loadKnown(GM, GSD, M, OELV, D);
        ASSERT_EQ(LandWeigering(G), "");
        const Counted run = landButton();
        ASSERT_EQ(run.result.outcome, LandLevelSearchOutcome::Computed);
        EXPECT_NE(run.result.texts.percExText, "");
        EXPECT_LE(run.kansCalls, kMaxKansCalls);
        EXPECT_LE(run.result.trials, LandLevelSearchMaxTrials);
        most = std::max(most, run.kansCalls);
        beyond += run.result.beyond != LandLevelBeyond::None;
    }
    // Most limits lie far from the data: the sweep reaches both kinds of search.
    EXPECT_GT(beyond, 30);
    EXPECT_LT(beyond, 300);
    RecordProperty("most LandKans calls", std::to_string(most));
}

TEST_F(UclModel, LandOfferAndRangeCheck) {
    const struct {
        double M, D;
        bool offered;
        const char* refusal;
    } cases[] = {
        {3, 95, true, ""},
        {1000, 99.75, true, ""},
        {10, 94.99, false, "Desired Confidence U out of range. Use Jahr's approximate method"},
        {10, 99.76, false, "Desired Confidence U out of range. Use Jahr's approximate method"},
        {2, 95, false, "Sample Size out of range. Use Jahr's approximate method"},
        {1001, 95, false, "Sample Size out of range. Use Jahr's approximate method"},
        {2000, 99.9, false, "Desired Confidence U out of range. Use Jahr's approximate method"},
        {2, 70, false, "Desired Confidence U out of range. Use Jahr's approximate method"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.M << " D " << c.D);
        G.M = c.M;
        G.DeltaD = c.D;
        EXPECT_EQ(LandAangeboden(G), c.offered);
        EXPECT_EQ(LandWeigering(G), c.refusal);
    }
}

// Jahr's and Land's results carry the stamp of the data they were computed from; the stamp
// tells a changed GSD, name, D or limit value.
TEST_F(UclModel, ResultsAreStampedWithTheirData) {
    G.Naam = "weld";
    G.M = 10;
    G.Df = 9;
    G.GM = 1.2;
    G.GSD = 2;
    G.TvmVal = 5;
    G.DeltaD = 95;
    JahrResultaat(G);
    ASSERT_TRUE(stampIsCurrent(G.MeanStamp, G));
    G.GSD = 2.5;
    EXPECT_FALSE(stampIsCurrent(G.MeanStamp, G));
    const UclResult again = JahrResultaat(G);
    EXPECT_TRUE(stampIsCurrent(G.MeanStamp, G));
    EXPECT_NEAR(G.LnGSD, std::log(2.5), 1e-15) << "the handler computes the logarithms itself";
    EXPECT_NE(again.uclText, "");
}

// The activation's texts.
TEST_F(UclModel, ActivationTexts) {
    G.AantalCijfers = 4;
    G.CR = "\r";
    G.Naam = "weld";
    G.M = 10;
    G.Df = 9;
    G.GM = 1.2;
    G.GSD = 2;
    G.TvmVal = 5;
    G.Dimensie = " mg/m3 ";
    G.DeltaD = 95;
    UclView v = BerekenUclView(G);
    EXPECT_EQ(v.nameText, "weld");
    EXPECT_EQ(v.sampSizeText, displayNumber(10.0));
    EXPECT_EQ(v.degreesText, displayNumber(9.0));
    EXPECT_EQ(v.gsdText, displayNumber(2.0));
    EXPECT_EQ(v.amuText, displayNumber(G.AMu));
    EXPECT_EQ(v.gmuText, displayNumber(G.GMu));
    EXPECT_NEAR(G.LnGM, std::log(1.2), 1e-15);
    EXPECT_EQ(v.tvmValText, displayNumber(5.0) + " mg/m3");
    EXPECT_EQ(v.dimText, " mg/m3 ");
    EXPECT_EQ(v.uclCaption, "The" + displayNumber(95.0) + " %-tile upper limit of AM=");
    EXPECT_FALSE(v.regression);
    EXPECT_EQ(v.frameCaption, "Descriptive statistics of the current data");
    EXPECT_EQ(v.frameHelp, 101050);
    EXPECT_EQ(v.gmuCaption, "Geometric Mean GM=");
    EXPECT_EQ(v.gsdCaption, "Geometric Standard Deviation GSD=");
    const std::string intro =
        "2 Extrapolation techniques to compare series exposure data with a limit defined for a reference period "
        "which is much longer than the sum of the sampling durations. I.e. grab samples with a STEL or TWA  "
        "(Leidel 1977 p38 & 60) or  TWA 8 hours with a long term average (Hewett 1997).\r\r Estimation of:\r -    "
        "the upper confidence limit of the arithmetic mean\r -    the compliance probability\r\rPress <Jahr> to "
        "apply the approximate method of TARVOMET V 2.2 and earlier";
    EXPECT_TRUE(v.landOffered);
    EXPECT_EQ(v.introText, intro + "\rPress <Land> to perform an exact, unbiased estimation");

    G.Duration = "15 minutes";
    G.RefPeriode = "8 hours";
    G.DeltaD = 99.9;
    G.RegressieSchatting = true;
    G.DetectieTekst = "Single censored";
    v = BerekenUclView(G);
    EXPECT_EQ(v.sampSizeText, displayNumber(10.0) + " samples of  15 minutes");
    EXPECT_EQ(v.tvmValText, displayNumber(5.0) + " mg/m3 \\8 hours");
    EXPECT_FALSE(v.landOffered);
    EXPECT_EQ(v.introText, intro);
    EXPECT_TRUE(v.regression);
    EXPECT_EQ(v.frameCaption, "Regression descriptive statistics of the current data");
    EXPECT_EQ(v.frameHelp, 101210);
    EXPECT_EQ(v.gmuCaption, "Single censored Rankit estimate GMg=");
    EXPECT_EQ(v.gsdCaption, "Single censored Rankit estimate GSDg=");
}

namespace {

std::string bytesOf(const LogBlock& b) {
    std::string s;
    for (const std::string& line : b) s += line + "\r\n";
    return s;
}

// What the window shows after Jahr's method on the data of the fixtures.
UclShown shownAfterJahr() {
    UclShown t;
    t.caption = "TARVOMET 1.0.0  The Arithmetic mean of a lognormal distribution and its confidence upper limit";
    t.introText = "Intro line one.\r\r Estimation of:\rPress <Land> to perform an exact, unbiased estimation";
    t.frame2Caption = "Descriptive statistics of the current data";
    t.nameCaption = "Name";
    t.nameText = "weld";
    t.sampSizeCaption = "Sample size M=";
    t.sampSizeText = "    10 samples of  15 minutes";
    t.degreesCaption = "Degrees of Freedom df=";
    t.degreesText = "     9";
    t.gmuCaption = "Geometric Mean GM=";
    t.gmuText = "    1.178";
    t.gsdCaption = "Geometric Standard Deviation GSD=";
    t.gsdText = "    2.000";
    t.amuCaption = "AM unbiased=";
    t.amuText = "    1.484";
    t.dim[0] = t.dim[1] = t.dim[2] = "mg/m3";
    t.uclMeanCaption = "The upper confidence limit of the arithmetic mean and its compliance probability";
    t.methodText = "The approximate method of Jahr (1987) used in TARVOMET V 2.2 and earlier";
    t.tvmValCaption = "Occupational Exposure Limit Value OELV=";
    t.tvmValText = "    5.000 mg/m3 \\8 hours";
    t.uclCaption = "The   95.00 %-tile upper limit of AM=";
    t.uclText = "    2.266";
    t.percExCaption = "The probability that the arithmetic mean exceeds the limit A(AM>OELV)=";
    t.percExText = "   0.02609";
    t.conclText = "Non-compliance for A>95%, effective control if A<5%, Uncertain in between";
    return t;
}

}  // namespace

TEST_F(UclModel, LogBlockInTheResultState) {
    EXPECT_EQ(bytesOf(UclLogBlock(shownAfterJahr())), fixture("ucl_log_jahr.txt"));
}

// Right after an activation with no method: no method line, empty limit and probability.
TEST_F(UclModel, LogBlockInTheIntroState) {
    UclShown t = shownAfterJahr();
    t.methodText.clear();
    t.uclText.clear();
    t.percExText.clear();
    EXPECT_EQ(bytesOf(UclLogBlock(t)), fixture("ucl_log_intro.txt"));
}

TEST_F(UclModel, ReportLines) {
    G.Naam = "/data/weld.tvm";
    G.Dimensie = "mg/m3";
    const LogBlock lines = UclReportLines(G, shownAfterJahr());
    EXPECT_EQ(lines.size(), 17u);
    EXPECT_EQ(bytesOf(lines), fixture("ucl_report_jahr.txt"));
}
