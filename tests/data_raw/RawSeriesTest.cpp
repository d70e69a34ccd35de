// The raw-data window's rules over the series as tables of cases, without the window: the typing
// state, the order check, the range faults, the statistics and the menus and tabs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GlobalBAS.h"
#include "data/RawSeries.h"

namespace {

// A data block holding `values` at C(1..), with M = the count unless given.
GlobalBAS series(const std::vector<double>& values, double M = -1) {
    GlobalBAS g;
    g.InvoerModus = "R";
    g.M = M < 0 ? static_cast<double>(values.size()) : M;
    g.C.assign(1, 0.0);
    g.C.insert(g.C.end(), values.begin(), values.end());
    return g;
}

std::vector<double> held(const GlobalBAS& g) { return {g.C.begin() + 1, g.C.end()}; }

}  // namespace

TEST(RawSeries, AValueOfZeroOrLessMeansStillTyping) {
    const struct {
        std::vector<double> values;
        double M;
        bool typingBefore, typingAfter;
    } cases[] = {
        {{1, 2, 3}, -1, true, false},
        {{1, 0, 3}, -1, false, true},
        {{1, -2}, -1, false, true},
        {{-1, 5}, -1, false, true},
        {{0}, -1, false, true},
        {{1e-300}, -1, true, false},
        {{}, -1, true, true},    // no values: the flag stays
        {{}, -1, false, false},
        {{1, 2}, 3, true, false},  // M beyond the array: only the held values count
        {{1, 0, 2}, 2, false, true},
        {{1, 2, 0}, 2, true, false},  // a value beyond M is not part of the series
    };
    for (const auto& c : cases) {
        GlobalBAS g = series(c.values, c.M);
        g.NewTvmFile = c.typingBefore;
        scanTypedValues(g);
        EXPECT_EQ(g.NewTvmFile, c.typingAfter) << ::testing::PrintToString(c.values) << " M=" << g.M;
    }
}

TEST(RawSeries, OrderCheckSortsWhatIsNotAscending) {
    const struct {
        std::vector<double> values;
        std::string orderBefore;
        std::vector<double> sorted;
        std::string orderAfter = "Ascending";
    } cases[] = {
        {{5, 1, 3}, "Onbekend", {1, 3, 5}},
        {{5, 1, 3}, "Ascending", {1, 3, 5}},  // a stale "Ascending" does not stop the sort
        {{1, 1, 2}, "Onbekend", {1, 1, 2}},
        {{1, 2}, "Onbekend", {1, 2}},
        // Two values are swapped by the sort without a change of the order word.
        {{2, 1}, "Ascending", {1, 2}, "Onbekend"},
        {{7}, "Onbekend", {7}},
        {{4, 3, 2, 1, 0.5}, "Onbekend", {0.5, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        GlobalBAS g = series(c.values);
        g.SortOrder = c.orderBefore;
        settleSortOrder(g);
        EXPECT_EQ(held(g), c.sorted) << ::testing::PrintToString(c.values);
        EXPECT_EQ(g.SortOrder, c.orderAfter) << ::testing::PrintToString(c.values);
    }
    GlobalBAS none = series({});
    settleSortOrder(none);
    EXPECT_EQ(none.SortOrder, "Ascending");
}

TEST(RawSeries, RangeFaultsOfTheSortedSeries) {
    const struct {
        std::vector<double> values;
        int code, message;
    } cases[] = {
        {{1, 3}, 0, 0},
        {{1, 5e9}, 0, 0},             // within the factor 1E10
        {{1, 1e10}, 0, 0},            // exactly the factor: allowed
        {{1, 1.0001e10}, 5, 1510},    // beyond it
        {{1e-5, 1e6}, 5, 1510},
        {{1, 50, 2e10}, 5, 1510},     // the lowest and the highest decide
        {{2e-10, 2.1}, 5, 1510},
        {{1, 1}, 4, 1515},            // no spread
        {{2, 2 + 1.9e-10}, 4, 1515},  // closer than 5E-11 times the sum
        {{2, 2 + 2.1e-10}, 0, 0},
        {{3, 3, 3}, 4, 1515},
        {{}, 0, 0},
    };
    for (const auto& c : cases) {
        const RawRangeFault f = rawRangeFault(series(c.values));
        EXPECT_EQ(f.code, c.code) << ::testing::PrintToString(c.values);
        EXPECT_EQ(f.message, c.message) << ::testing::PrintToString(c.values);
    }
}

TEST(RawSeries, StatisticsOfTheSettledSeries) {
    GlobalBAS g = series({2, 8});
    g.InvoerFout = 3;  // left by an earlier check
    g.RegressieSchatting = true;
    settleRawStatistics(g);
    EXPECT_FALSE(g.RegressieSchatting) << "GM and GSD of all values";
    EXPECT_EQ(g.Df, 1);
    EXPECT_NEAR(g.GM, 4.0, 1e-14);
    EXPECT_NEAR(g.GSD, std::pow(2.0, std::sqrt(2.0)), 1e-14);  // exp(sqrt(2 ln(2)^2 / 1))
    EXPECT_TRUE(g.BasisOK);
    EXPECT_TRUE(g.GMGSDOK);
    EXPECT_EQ(g.InvoerFout, 3) << "a successful estimate keeps the earlier fault code";

    GlobalBAS flat = series({3, 3, 3});
    flat.GSD = 2.5;  // from earlier values
    settleRawStatistics(flat);
    EXPECT_EQ(flat.Df, 2);
    EXPECT_NEAR(flat.GM, 3.0, 1e-14);
    EXPECT_EQ(flat.GSD, 1.0);
    EXPECT_TRUE(flat.BasisOK);
    EXPECT_FALSE(flat.GMGSDOK);
    EXPECT_EQ(flat.InvoerFout, 4);
}

// A series spanning too wide a range is not ready, whatever its GSD: no window takes its figures.
TEST(RawSeries, RangeFaultMakesTheSeriesNotReady) {
    std::vector<double> wide(100, 1.0);
    for (size_t k = 0; k < wide.size(); ++k) wide[k] = 1.0 + 0.01 * static_cast<double>(k);
    wide.push_back(2E10);  // one value more than 1E10 times the lowest
    GlobalBAS g = series(wide);
    ASSERT_EQ(rawRangeFault(g).code, 5);
    settleRawStatistics(g);
    EXPECT_LT(g.GSD, 1000) << "the GSD alone would not refuse it";
    EXPECT_FALSE(g.GMGSDOK);
    EXPECT_TRUE(g.BasisOK);
}

// A range fault closes a data set just read from a file, and sends a typed series back to the grid.
TEST(RawSeries, RangeFaultActionByOrigin) {
    const struct {
        int code;
        bool justRead;
        RangeFaultAction action;
    } cases[] = {
        {0, true, RangeFaultAction::None},          {0, false, RangeFaultAction::None},
        {4, true, RangeFaultAction::CloseDataSet},  {5, true, RangeFaultAction::CloseDataSet},
        {4, false, RangeFaultAction::BackToGrid},   {5, false, RangeFaultAction::BackToGrid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rangeFaultAction({c.code, 0}, c.justRead), c.action) << c.code << " " << c.justRead;
}

TEST(RawSeries, MenusAndTabsByState) {
    const struct {
        bool tests, typing, ready;
        double M;
        TabSet set;
        bool plot, tools, extrpolEnabled, extrpolVisible;
    } cases[] = {
        {true, false, true, 5, TabSet::RFull, true, true, true, true},
        {true, false, true, 2, TabSet::RFull, false, true, true, true},
        {true, false, true, 2001, TabSet::RFull, false, true, true, true},
        {true, true, true, 5, TabSet::RFull, false, true, true, true},
        {false, true, true, 5, TabSet::RNewData, false, true, false, false},
        {false, true, false, 5, TabSet::RNewData, false, false, false, false},
        {false, false, true, 3, TabSet::RReduced, true, true, false, false},
        {false, false, false, 5, TabSet::RReduced, false, false, false, false},
        {true, false, false, 5, TabSet::RFull, false, false, false, true},
    };
    for (const auto& c : cases) {
        GlobalBAS g;
        g.InvoerModus = "R";
        g.TestsBeschikbaar = c.tests;
        g.NewTvmFile = c.typing;
        g.GMGSDOK = c.ready;
        g.M = c.M;
        const RawDataMenus v = rawDataMenus(g);
        SCOPED_TRACE(::testing::Message() << "tests " << c.tests << " typing " << c.typing << " ready "
                                          << c.ready << " M " << c.M);
        EXPECT_EQ(v.set, c.set);
        EXPECT_EQ(v.plotVisible, c.plot);
        EXPECT_EQ(v.ready, c.ready);
        EXPECT_EQ(v.toolsVisible, c.tools);
        EXPECT_EQ(v.extrpolEnabled, c.extrpolEnabled);
        EXPECT_EQ(v.extrpolVisible, c.extrpolVisible);
    }
}
