// The LOQ and URR checks against the sorted series, including the short
// series and narrowed ranges where a correction to three values cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/GlobalBAS.h"
#include "data/DetectionChecks.h"

namespace {

const std::string k1735 = "Invalid regression range.  Upper value set at 105% of the highest outcome";
const std::string k1736 = "Less than 3 values included in the regression range. Value set at 3 results";
const std::string k1737 =
    "This Limit of Quantification (LOQ) makes the values included in the regression range less than 3. "
    "LOQ set at 3 detectables\r\n";
const std::string k1739 = "Less than 2 exposure data";
const std::string k1743 = "The entered upper regression range value is too large. Value set at 105% of the highest outcome";
const std::string k1744 = "The entered limit of quantification (LOQ) is too small. LOQ set at 95% of the lowest outcome";
const std::string k1745 = "Invalid  regression range. LOQ set at 95% of the lowest outcome";

void loadSeries(const std::vector<double>& values) {
    G = GlobalBAS{};
    G.M = static_cast<double>(values.size());
    G.C.assign(values.size() + 1, 0.0);
    for (size_t k = 0; k < values.size(); ++k) G.C[k + 1] = values[k];
    G.C[0] = values[values.size() / 2];  // stands in for the median; the checks never read it
    G.DetectieActief = true;
    G.IndexOnder = 1;
    G.IndexBoven = static_cast<int>(values.size());
    G.NRegressie = G.IndexBoven;
    G.DetecOnderGrens = 0.95 * values.front();
    G.DetecBovenGrens = 1.05 * values.back();
}

std::vector<double> oneToTen() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

void expectRangeSound() {
    const int m = static_cast<int>(G.M);
    EXPECT_GE(G.IndexOnder, 1);
    EXPECT_LT(G.IndexOnder, G.IndexBoven);
    EXPECT_LE(G.IndexBoven, m);
    EXPECT_EQ(G.NRegressie, G.IndexBoven - G.IndexOnder + 1);
    EXPECT_GE(G.NRegressie, 2);
}

struct LimitCase {
    const char* what;
    std::vector<double> series;
    int otherIndex;       // IndexBoven for an LOQ case, IndexOnder for a URR case
    double candidate;
    std::string message;  // expected G.Melding
    double limit;         // expected stored limit
    int index;            // expected IndexOnder (LOQ) or IndexBoven (URR)
    int count;            // expected NRegressie
};

}  // namespace

TEST(DetectionChecks, LoqRulesInOrder) {
    const std::vector<LimitCase> cases = {
        {"at the top", oneToTen(), 10, 9.9991, " 9.9991 " + k1745, 0.95, 1, 10},
        {"beyond C(IndexBoven-2)", oneToTen(), 10, 8.5, " 8.5 " + k1737, 7, 8, 3},
        {"equal to C(IndexBoven-2)", oneToTen(), 10, 8, "", 8, 9, 2},
        {"too small, below 1 without leading zero", oneToTen(), 10, 0.9, " .9 " + k1744, 0.95, 1, 10},
        {"accepted inside", oneToTen(), 10, 3, "", 3, 4, 7},
        {"accepted below the lowest", oneToTen(), 10, 0.97, "", 0.97, 1, 10},
        {"ties leave one value", {1, 2, 2, 2, 9}, 5, 2, k1739 + " above the LOQ", 0.95, 1, 5},
        {"text read as 0", {2, 4, 8, 16, 32}, 5, 0, " 0 " + k1744, 1.9, 1, 5},
        {"typed 4 on 2..32", {2, 4, 8, 16, 32}, 5, 4, "", 4, 3, 3},
        // No three values below the URR are possible: the whole lower end.
        {"URR narrowed to three values", oneToTen(), 3, 2, " 2 " + k1737, 0.95, 1, 3},
        {"URR narrowed to two values", oneToTen(), 2, 1, " 1 " + k1737, 0.95, 1, 2},
        {"two values", {1, 2}, 2, 1.5, " 1.5 " + k1737, 0.95, 1, 2},
        {"three values", {2, 4, 8}, 3, 3, " 3 " + k1737, 1.9, 1, 3},
        {"stale IndexBoven above M", {2, 4, 8, 16, 32}, 9, 4, "", 4, 3, 3},
        {"stale IndexBoven 0", {2, 4, 8, 16, 32}, 0, 4, "", 4, 3, 3},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        loadSeries(tc.series);
        G.IndexBoven = tc.otherIndex;
        G.IndexOnder = 5;  // the check starts from 1 itself
        G.Melding = "left over";
        double g = tc.candidate;
        ControleOndergrens(g);
        EXPECT_EQ(G.MeldingTitel, "Invalid LOQ");
        EXPECT_EQ(G.Melding, tc.message);
        EXPECT_DOUBLE_EQ(g, tc.limit);
        EXPECT_DOUBLE_EQ(G.DetecOnderGrens, tc.limit);
        EXPECT_EQ(G.IndexOnder, tc.index);
        EXPECT_EQ(G.NRegressie, tc.count);
        expectRangeSound();
    }
}

TEST(DetectionChecks, UrrRulesInOrder) {
    const std::vector<LimitCase> cases = {
        {"at the bottom", oneToTen(), 1, 1.0001, " 1.0001 " + k1735, 10.5, 10, 10},
        {"below C(IndexOnder+2)", oneToTen(), 1, 2.5, " 2.5 " + k1736, 4, 3, 3},
        {"equal to C(IndexOnder+2)", oneToTen(), 1, 3, "", 3, 2, 2},
        {"too large", oneToTen(), 1, 10.6, " 10.6 " + k1743, 10.5, 10, 10},
        {"accepted at 105 %", oneToTen(), 1, 10.5, "", 10.5, 10, 10},
        {"accepted inside", oneToTen(), 1, 8, "", 8, 7, 7},
        {"text read as 0", oneToTen(), 1, 0, " 0 " + k1735, 10.5, 10, 10},
        {"ties leave one value", {1, 8, 8, 8, 9}, 1, 8, k1739 + " within the regression range", 9.45, 5, 5},
        // No three values above the LOQ are possible: the whole upper end.
        {"three values", {2, 4, 8}, 1, 3, " 3 " + k1736, 8.4, 3, 3},
        {"LOQ narrowed to two values", {1, 2, 3, 4, 5}, 4, 4.5, " 4.5 " + k1736, 5.25, 5, 2},
        {"two values", {1, 2}, 1, 1.5, " 1.5 " + k1736, 2.1, 2, 2},
        {"stale IndexOnder at M", {1, 2, 3, 4, 5}, 5, 4.5, "", 4.5, 4, 4},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        loadSeries(tc.series);
        G.IndexOnder = tc.otherIndex;
        G.IndexBoven = 1;  // the check starts from M itself
        double g = tc.candidate;
        ControleBovengrens(g);
        EXPECT_EQ(G.MeldingTitel, k1735);
        EXPECT_EQ(G.Melding, tc.message);
        EXPECT_NEAR(g, tc.limit, 1e-12);
        EXPECT_NEAR(G.DetecBovenGrens, tc.limit, 1e-12);
        EXPECT_EQ(G.IndexBoven, tc.index);
        EXPECT_EQ(G.NRegressie, tc.count);
        expectRangeSound();
    }
}

TEST(DetectionChecks, LoqAtNinetyFivePercentOfLowestIsAccepted) {
    loadSeries({2, 4, 8, 16, 32});
    double g = 0.95 * 2;
    ControleOndergrens(g);
    EXPECT_EQ(G.Melding, "");
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 1.9);
    EXPECT_EQ(G.IndexOnder, 1);
    EXPECT_EQ(G.NRegressie, 5);
}

// Values 1..10, URR 2.5 narrows the range to 1, 2, 3; an LOQ of 2 then must
// not take the median or leave a negative count.
TEST(DetectionChecks, LoqAfterUrrNarrowedTheRange) {
    loadSeries(oneToTen());
    double urr = 2.5;
    ControleBovengrens(urr);
    ASSERT_EQ(G.IndexBoven, 3);
    ASSERT_DOUBLE_EQ(urr, 4);
    double loq = 2;
    ControleOndergrens(loq);
    EXPECT_EQ(G.Melding, " 2 " + k1737);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.95);
    EXPECT_EQ(G.IndexOnder, 1);
    EXPECT_EQ(G.IndexBoven, 3);
    EXPECT_EQ(G.NRegressie, 3);
}

TEST(DetectionChecks, OffOnlySetsTitleAndIndex) {
    loadSeries(oneToTen());
    G.DetectieActief = false;
    G.IndexOnder = 4;
    G.Melding = "old";
    G.DetecOnderGrens = 0.5;
    double g = 9.9991;
    ControleOndergrens(g);
    EXPECT_EQ(G.MeldingTitel, "Invalid LOQ");
    EXPECT_EQ(G.Melding, "");
    EXPECT_EQ(G.IndexOnder, 1);
    EXPECT_DOUBLE_EQ(g, 9.9991);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.5);

    G.IndexBoven = 4;
    G.Melding = "old";
    g = 1.0;
    ControleBovengrens(g);
    EXPECT_EQ(G.MeldingTitel, k1735);
    EXPECT_EQ(G.Melding, "");
    EXPECT_EQ(G.IndexBoven, 10);
    EXPECT_DOUBLE_EQ(g, 1.0);
}

TEST(DetectionChecks, RangeRecountResetsTheCallingSide) {
    loadSeries(oneToTen());
    G.IndexOnder = 10;
    G.IndexBoven = 10;
    double g = 10;
    ControleDetectieBereik(g);  // side inferred: IndexOnder > M - 1
    EXPECT_EQ(G.Melding, k1739 + " above the LOQ");
    EXPECT_DOUBLE_EQ(g, 0.95);
    EXPECT_EQ(G.NRegressie, 10);

    G.IndexOnder = 3;
    G.IndexBoven = 1;
    g = 1;
    ControleDetectieBereik(g);
    EXPECT_EQ(G.Melding, k1739 + " within the regression range");
    EXPECT_DOUBLE_EQ(g, 10.5);
    EXPECT_EQ(G.IndexBoven, 10);
    EXPECT_EQ(G.NRegressie, 8);

    G.Melding = "kept";
    G.IndexOnder = 2;
    G.IndexBoven = 6;
    g = 3;
    ControleDetectieBereik(g);
    EXPECT_EQ(G.Melding, "kept");
    EXPECT_EQ(G.NRegressie, 5);
}

// Any sequence of candidates on any series keeps a range of at least two
// values and reads C only inside 1..M (the sanitizer build checks the reads).
TEST(DetectionChecks, RandomSequencesKeepTheRangeSound) {
    std::mt19937 gen(20261218);
    std::uniform_int_distribution<int> sizeDist(2, 9);
    std::uniform_int_distribution<int> valueDist(1, 6);
    std::uniform_real_distribution<double> candDist(-1.0, 8.0);
    for (int run = 0; run < 400; ++run) {
        std::vector<double> v(static_cast<size_t>(sizeDist(gen)));
        for (auto& x : v) x = valueDist(gen);
        std::sort(v.begin(), v.end());
        if (v.front() == v.back()) v.back() += 1;
        loadSeries(v);
        for (int step = 0; step < 6; ++step) {
            SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(step));
            double g = candDist(gen);
            if (gen() % 2) {
                ControleOndergrens(g);
                EXPECT_DOUBLE_EQ(G.DetecOnderGrens, g);
            } else {
                ControleBovengrens(g);
                EXPECT_DOUBLE_EQ(G.DetecBovenGrens, g);
            }
            expectRangeSound();
        }
    }
}

// Leaving a box: its unchanged text keeps the stored limit; any other text is read as typed.
TEST(DetectionChecks, TypedLimitOnlyForAChangedText) {
    struct Case {
        const char* shown;
        const char* typed;
        std::optional<double> candidate;
    };
    const Case cases[] = {
        {"    5.3", "    5.3", std::nullopt},  // tabbed through: the URR 5.25 stays
        {"    5.3", "5.3", std::nullopt},      // the blanks around it do not count
        {"    5.3", "5.25", 5.25},
        {"    5.3", "5,4", 5.4},               // comma as decimal mark
        {"    2.9", "", 0.0},                  // emptied: read as 0 and corrected by the check
        {"    2.9", "abc", 0.0},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " -> " + c.typed);
        EXPECT_EQ(TypedLimit(c.shown, c.typed), c.candidate);
    }
}
