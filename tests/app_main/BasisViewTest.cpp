// What the main window shows in each state and what closing the data set resets, as tables of
// data blocks, without the window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/BasisView.h"
#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"

namespace {

using Focus = BasisView::Focus;

// One row of input, given in the order mode, name, M, GM, GSD. limitValid decides whether block()
// sets a limit value, and newSeries may be left out of a row, which then describes a series that
// is not new.
struct State {
    const char* what;
    std::string mode;
    std::string name;
    double M, GM, GSD;
    bool limitValid;
    bool newSeries = false;
};

// Fills a fresh block, so nothing carries over from one case to the next. Without limitValid,
// TvmVal is left as constructed, which the tests rely on as "no limit value". The unit is fixed at
// "ppm", and the dimText check further down expects exactly that.
GlobalBAS block(const State& s) {
    GlobalBAS g;
    g.InvoerModus = s.mode;
    g.Naam = s.name;
    g.M = s.M;
    g.GM = s.GM;
    g.GSD = s.GSD;
    g.NewTvmFile = s.newSeries;
    g.Dimensie = "ppm";
    if (s.limitValid) g.TvmVal = 5.0;
    return g;
}

// The state computation as the window runs it: settle, then the view.
BasisView shown(GlobalBAS& g) {
    // Settling writes into g, for example a stale Df of 99 becomes 11 for a known-statistics block
    // of size 12, so it has to come before the view is computed. The block is taken by reference
    // so that a test can inspect what settling changed.
    settleMainWindowState(g);
    return basisView(g);
}

}  // namespace

// The frames, the Statistics menu, the focus and the strip, by state.
TEST(BasisView, FramesMenusFocusAndStripByState) {
    // In the optional columns, {} means the view gives no value: continu for a raw series without
    // a name, set while the strip is hidden. In the descript column {} is plain false, because
    // that column is a bool. As an example of how the rows differ, known statistics 10, 2, 2.5
    // give DFull with a limit value and DReduced without one, while a GSD of 1 counts as missing
    // and sends the focus to GSDBox.
    const struct {
        State s;
        bool ident, descript, boodsch, tools;
        std::optional<bool> continu;
        Focus focus;
        bool strip;
        std::optional<TabSet> set;
    } cases[] = {
        {{"D, no name", "D", "", 10, 2, 2.5, true}, true, false, true, false, false, Focus::None, false, {}},
        {{"D, size 1", "D", "Welders", 1, 2, 2.5, true}, true, false, true, false, false, Focus::None, false, {}},
        {{"D, no GM", "D", "Welders", 10, 0, 2.5, true}, true, true, false, false, false, Focus::GMBox, false, {}},
        {{"D, no GSD", "D", "Welders", 10, 2, 0, true}, true, true, false, false, false, Focus::GSDBox, false, {}},
        {{"D, GSD 1", "D", "Welders", 10, 2, 1, false}, true, true, false, false, false, Focus::GSDBox, false, {}},
        {{"D, ready", "D", "Welders", 10, 2, 2.5, true}, true, true, false, true, false, Focus::None, true,
         TabSet::DFull},
        {{"D, ready, no limit", "D", "Welders", 10, 2, 2.5, false}, true, true, false, true, false, Focus::None,
         true, TabSet::DReduced},
        {{"R, no name", "R", "", 5, 0, 0, true}, true, false, true, false, {}, Focus::None, false, {}},
        {{"R, typed, not ready", "R", "a", 5, 0, 0, false, true}, true, {}, false, false, true, Focus::None, true,
         TabSet::RNew},
        {{"R, typed, limit", "R", "a", 5, 0, 0, true, true}, true, {}, false, false, true, Focus::None, true,
         TabSet::RFull},
        // A raw series not ready without being new (typed without usable spread): the strip keeps
        // the way back to its grid.
        {{"R, not ready", "R", "a", 5, 0, 0, true}, true, {}, false, false, true, Focus::None, true, TabSet::RNew},
        {{"R, ready", "R", "a", 5, 2, 2.5, false}, true, {}, false, true, true, Focus::None, true,
         TabSet::RReduced},
        {{"R, ready, limit", "R", "a", 5, 2, 2.5, true}, true, {}, false, true, true, Focus::None, true,
         TabSet::RFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s.what);
        GlobalBAS g = block(c.s);
        const BasisView v = shown(g);
        EXPECT_TRUE(v.modeChosen);
        EXPECT_EQ(v.identVisible, c.ident);
        // A true row demands a visible frame, and a false row with mode "D" demands a hidden one.
        // For the raw rows, which have ident true, neither branch runs, so descriptVisible is not
        // checked there and the false in those rows states no expectation.
        if (c.descript) {
            EXPECT_EQ(v.descriptVisible, std::optional<bool>(true));
        } else if (c.s.mode == "D" || !c.ident) {
            EXPECT_EQ(v.descriptVisible, std::optional<bool>(false));
        }
        EXPECT_EQ(v.boodschVisible, c.boodsch);
        EXPECT_EQ(v.menuToolsVisible, c.tools);
        EXPECT_EQ(v.cmdContinuVisible, c.continu);
        EXPECT_EQ(v.focus, c.focus);
        // This has to be an ASSERT, since the next two lines dereference tabs. The set is then
        // compared as an optional, so a hidden strip must also come without a set.
        ASSERT_TRUE(v.tabs.has_value());
        EXPECT_EQ(v.tabs->stripVisible, c.strip);
        EXPECT_EQ(v.tabs->set, c.set);
    }
}

// The name, statistics and limit value are those of the "D, ready" row, so the differences seen
// here come from the empty mode alone. An optional without a value tells the window to leave that
// part as it is, which is not the same as false.
TEST(BasisView, WithoutAModeOnlyTheIdentificationAndTheMenuChange) {
    GlobalBAS g = block({"none", "", "Welders", 10, 2, 2.5, true});
    const BasisView v = shown(g);
    EXPECT_FALSE(v.modeChosen);
    EXPECT_FALSE(v.identVisible);
    EXPECT_FALSE(v.menuToolsVisible);
    EXPECT_TRUE(v.boodschVisible);
    EXPECT_FALSE(v.tabs.has_value()) << "the strip is left as it was";
    EXPECT_FALSE(v.descriptVisible.has_value());
    EXPECT_FALSE(v.cmdContinuVisible.has_value());
}

TEST(BasisView, BoxTextsOfKnownStatistics) {
    // The rows sit on both sides of the limits for showing a value. Sizes 0 and 1 give an empty
    // box; a GM of 0.0001 is shown but 0.00009 and 10001 are not; a GSD of 1000 is shown but
    // 1000.5 is not. The expected texts come from displayNumber itself, so the table tests which
    // values appear and not how they are formatted.
    const struct {
        double M, GM, GSD;
        std::string sampSiz, gm, gsd;
    } cases[] = {
        {10, 2, 2.5, displayNumber(10.0), displayNumber(2.0), displayNumber(2.5)},
        {1, 2, 2.5, "", displayNumber(2.0), displayNumber(2.5)},
        {0, 0.0001, 1000, "", displayNumber(0.0001), displayNumber(1000.0)},
        {10, 0.00009, 1.001, displayNumber(10.0), "", displayNumber(1.001)},  // 1.001 is shown
        {10, 10001, 1000.5, displayNumber(10.0), "", ""},
    };
    for (const auto& c : cases) {
        GlobalBAS g = block({"D", "D", "Welders", c.M, c.GM, c.GSD, true});
        const BasisView v = shown(g);
        SCOPED_TRACE(::testing::Message() << c.M << " " << c.GM << " " << c.GSD);
        EXPECT_EQ(v.nameText, "Welders");
        EXPECT_TRUE(v.nameBoxShown);
        EXPECT_EQ(v.sampSizText, c.sampSiz);
        EXPECT_EQ(v.gmText, c.gm);
        EXPECT_EQ(v.gsdText, c.gsd);
        EXPECT_FALSE(v.menuPlotEnabled) << "no probability plot for known statistics";
    }
}

// With known statistics Df follows from the size as M - 1, so 12 gives 11, both in the block and
// in the label text. The raw block below has the same size and statistics but keeps its Df, and
// its view carries no degrees text.
TEST(BasisView, ValidSizeShowsDegreesUnitAndUnlocksTheStatistics) {
    GlobalBAS g = block({"D", "D", "Welders", 12, 2, 2.5, true});
    g.Df = 99;  // stale: the state computation settles it
    const BasisView v = shown(g);
    EXPECT_EQ(g.Df, 11);
    EXPECT_EQ(v.degreesText, displayNumber(11.0));
    EXPECT_EQ(v.dimText, std::optional<std::string>("ppm"));
    EXPECT_TRUE(v.statisticsUnlocked);
    EXPECT_EQ(v.upDownValue, std::optional<int>(12));
    EXPECT_TRUE(v.menuExtrpolEnabled);
    EXPECT_EQ(v.oriModiVisible, std::nullopt) << "ready: Modify/Reset left as it is";

    GlobalBAS raw = block({"R", "R", "a", 12, 2, 2.5, true});
    raw.Df = 99;
    const BasisView r = shown(raw);
    EXPECT_EQ(raw.Df, 99) << "raw data: the raw-data window owns Df";
    EXPECT_FALSE(r.degreesText.has_value());
    EXPECT_EQ(r.sampSizText, displayNumber(12.0));
    EXPECT_EQ(r.oriModiVisible, std::optional<bool>(false));
    EXPECT_TRUE(r.menuPlotEnabled);

    // At 2001 the view gives no up-down value, where a size of 12 gave 12, so the control is not
    // handed this size.
    GlobalBAS big = block({"R", "R", "a", 2001, 2, 2.5, true});
    EXPECT_FALSE(shown(big).upDownValue.has_value());
}

// The limit value is valid and the size is 5, so it is the missing GM and GSD that switch these
// entries off. The ready raw block of the test above has the plot entry enabled.
TEST(BasisView, RawSeriesThatIsNotReadyDisablesThePlotEntry) {
    GlobalBAS g = block({"R", "R", "a", 5, 0, 0, true});
    const BasisView v = shown(g);
    EXPECT_FALSE(v.menuPlotEnabled);
    EXPECT_FALSE(v.menuExtrpolEnabled);
    EXPECT_FALSE(v.menuToolsVisible);
}

TEST(BasisView, PlotEntryFollowsThePlotTab) {
    // Both sides of the boundary are run: two values hide the plot entry and three show it.
    for (double m : {2.0, 3.0}) {
        GlobalBAS g = block({"R", "R", "a", m, 2, 2.5, true});
        const BasisView v = shown(g);
        // Both optionals are tested, the outer one first, because the next line dereferences the
        // two of them.
        ASSERT_TRUE(v.tabs && v.tabs->menuPlotVisible);
        EXPECT_EQ(*v.tabs->menuPlotVisible, m > 2) << m;
    }
}

// Closing resets the data set and keeps the limit value, its setting, the method and the results.
TEST(BasisView, ClosingResetsTheDataSetAndKeepsTheLimitAndResults) {
    for (const std::string mode : {"R", "D"}) {
        SCOPED_TRACE(mode);
        // The fields below are given values that differ from their expected state after closing,
        // so a field that closing forgot to reset, or reset by mistake, shows up in the checks.
        GlobalBAS g = block({"", mode, "/data/a.tvm", 3, 2, 2.5, true});
        // Slot 0 holds the mean and the values start at slot 1, so M = 3 goes with four elements:
        // (1 + 2 + 3) / 3 = 2.
        g.C = {2, 1, 2, 3};
        g.CTransf = {0.7, 0, 0.7, 1.1};
        g.Df = 2;
        g.BasisOK = g.GMGSDOK = g.TestsBeschikbaar = g.NewTvmFile = g.DetectieActief = true;
        g.RegressieSchatting = g.Modified = true;
        g.DetecOnderGrens = 0.5;
        g.DetecBovenGrens = 4;
        g.IndexOnder = 1;
        g.IndexBoven = 3;
        g.NRegressie = 3;
        g.SortOrder = "Ascending";
        g.Melding = "pending";
        g.MeldingTitel = "title";
        g.InvoerFout = 3;
        g.RefPeriode = "8 hours";
        g.Duration = "2 hours";
        g.AlphaU = 0;  // the readiness computation applies its default while the limit is valid
        g.DeltaD = 80;
        g.Methode = "Le";
        g.PlotType = "InvPlot";
        g.PercEx = 3.5;
        g.UTL = 7;
        g.LnUCL = 1.2;
        g.GMref = 3;
        g.AantalCijfers = 4;
        g.LogFile = "/data/a.LOG";

        // The return value tells whether the series arrays were emptied, which happens for raw
        // data and not for known statistics. The mode is already empty after this call, before
        // clearIdentification runs, and the checks below look at the block after both calls.
        const bool emptied = closeDataSet(g);
        EXPECT_EQ(emptied, mode == "R");
        EXPECT_EQ(g.InvoerModus, "");
        clearIdentification(g);

        EXPECT_EQ(g.Naam, "");
        EXPECT_EQ(g.M, 0);
        EXPECT_EQ(g.Df, 0);
        EXPECT_EQ(g.GM, 0);
        EXPECT_EQ(g.GSD, 0);
        if (mode == "R") {
            // An emptied series keeps slot 0, so the arrays shrink to one zero and not to nothing.
            EXPECT_EQ(g.C, std::vector<double>({0}));
            EXPECT_EQ(g.CTransf, std::vector<double>({0}));
        } else {
            EXPECT_EQ(g.C.size(), 4u) << "known statistics keep the array";
        }
        for (bool flag : {g.BasisOK, g.GMGSDOK, g.TestsBeschikbaar, g.NewTvmFile, g.DetectieActief,
                          g.RegressieSchatting, g.Modified})
            EXPECT_FALSE(flag);
        EXPECT_EQ(g.DetecOnderGrens, 0);
        EXPECT_EQ(g.DetecBovenGrens, 0);
        EXPECT_EQ(g.SortOrder, "Onbekend");
        EXPECT_EQ(g.Melding, "");
        EXPECT_EQ(g.MeldingTitel, "");
        EXPECT_EQ(g.InvoerFout, 0);
        EXPECT_EQ(g.Dimensie, "");
        EXPECT_EQ(g.RefPeriode, "");
        EXPECT_EQ(g.Duration, "");

        EXPECT_EQ(g.TvmVal, std::optional<double>(5.0));
        // AlphaU went in as 0 and comes out as 95 because the limit value is valid, while the 80
        // in DeltaD survives. The next test closes without a limit value, and there the 0 stays.
        EXPECT_EQ(g.AlphaU, 95);
        EXPECT_EQ(g.DeltaD, 80);
        EXPECT_EQ(g.Methode, "Le");
        EXPECT_EQ(g.PlotType, "InvPlot");
        EXPECT_EQ(g.PercEx, 3.5);
        EXPECT_EQ(g.UTL, 7);
        EXPECT_EQ(g.LnUCL, 1.2);
        EXPECT_EQ(g.GMref, 3);
        EXPECT_EQ(g.IndexBoven, 3);
        EXPECT_EQ(g.NRegressie, 3);
        EXPECT_EQ(g.AantalCijfers, 4);
        EXPECT_EQ(g.LogFile, "/data/a.LOG");
    }
}

TEST(BasisView, ClosingWithoutAValidLimitLeavesUAndDAlone) {
    GlobalBAS g = block({"", "D", "Welders", 10, 2, 2.5, false});
    g.AlphaU = 0;
    g.TestsBeschikbaar = false;
    closeDataSet(g);
    EXPECT_EQ(g.AlphaU, 0) << "no readiness computation without a valid limit value";
    EXPECT_FALSE(g.TvmVal.has_value());
}

// The size box takes typing with known statistics, and with raw data only for a new series whose
// grid holds no value yet; a series read or typed has the size of its values.
TEST(BasisView, SizeBoxLockedForASeriesWithValues) {
    // For a new series the box stays open as long as C(1) to C(M) are zero. With C = {0, 0, 7, 0}
    // and M = 3 the 7 in slot 2 locks it. With C = {0, 0, 0, 9} and M = 2 slot 3 lies outside the
    // series, so the box stays open.
    const struct {
        const char* what;
        std::string mode;
        bool newSeries;
        std::vector<double> C;  // C(0..)
        double M;
        bool typable;
    } cases[] = {
        {"known statistics", "D", false, {0}, 10, true},
        {"no mode", "", false, {0}, 0, true},
        {"read from a file", "R", false, {4, 3, 5}, 2, false},
        {"new series, before Continue", "R", true, {0}, 10, true},
        {"new series, rows still empty", "R", true, {0, 0, 0, 0}, 3, true},
        {"new series, one value typed", "R", true, {0, 0, 7, 0}, 3, false},
        {"new series, all typed", "R", false, {3, 1, 3, 5}, 3, false},
        {"new series, value beyond M ignored", "R", true, {0, 0, 0, 9}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalBAS g;
        g.InvoerModus = c.mode;
        g.Naam = "a";
        g.NewTvmFile = c.newSeries;
        g.C = c.C;
        g.M = c.M;
        // The block is not settled first, so the rule is tested on exactly the values of the row.
        // The view must then report the opposite as its lock.
        EXPECT_EQ(sampleSizeTypable(g), c.typable);
        if (!c.mode.empty()) {
            EXPECT_EQ(basisView(g).sampSizLocked, !c.typable);
        }
    }
}

// The box texts take the display precision of the block shown, not of the program's own block.
TEST(BasisView, BoxTextsTakeThePrecisionOfTheBlockShown) {
    for (const int digits : {0, 4}) {
        GlobalBAS g = block({"D", "D", "Welders", 10, 1.23456, 2.5, true});
        g.AantalCijfers = digits;
        // The program's block gets the other precision, 0 against 4 and 4 against 0. A view that
        // read G by mistake would therefore show "1.2" where "1.2346" is expected, and the
        // reverse.
        G.AantalCijfers = 4 - digits;
        const BasisView v = shown(g);
        EXPECT_EQ(trimBlanks(v.gmText.value_or("")), digits == 4 ? "1.2346" : "1.2");
    }
    // G outlives the test, so it is put back to its defaults for the tests that run after this
    // one.
    G = GlobalBAS{};
}
