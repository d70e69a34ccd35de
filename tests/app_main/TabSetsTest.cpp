// The tab sets and the main window's choice of set, strip and menus.
#include <gtest/gtest.h>

#include "app/TabSets.h"

namespace {

using Keys = std::vector<std::string_view>;

// Ties each key to the numbers of its caption and tooltip texts. The numbers follow no common
// rule, Compare even has its tooltip below its caption, so each pair is listed.
TEST(TabSets, TabDefinitionsCarryTheirStringNumbers) {
    struct Row { std::string_view key; int caption, tooltip; };
    const Row rows[] = {{"basis", 80, 81},        {"raw", 82, 83},   {"grenzen", 100, 101},
                        {"descript", 84, 85},     {"plot", 86, 87},  {"extrapolation", 90, 91},
                        {"mean", 92, 93},         {"Compare", 2850, 2800}};
    // Comparing the sizes makes a tab added to the program without a row here fail, which the loop
    // over the rows alone would not notice.
    ASSERT_EQ(allTabs().size(), std::size(rows));
    for (const Row& r : rows) {
        const TabDef* t = findTab(r.key);
        // An unknown key gives a null pointer, so the test has to stop here before the fields are
        // read.
        ASSERT_NE(t, nullptr) << r.key;
        EXPECT_EQ(t->caption, r.caption) << r.key;
        EXPECT_EQ(t->tooltip, r.tooltip) << r.key;
    }
    EXPECT_EQ(findTab("data"), nullptr);
    EXPECT_EQ(findTab("compare"), nullptr);  // keys are case-sensitive
}

// A set names the tabs in principle; the size, the usable statistics and the new-series flag then
// take some away. The cases vary one of these at a time around the full sets.
TEST(TabSets, SetsInOrder) {
    // newTvm defaults to false, so only the last two cases, which set it, lose both the plot and
    // the descriptive statistics.
    struct Case { TabSet set; double M; bool gmgsd; Keys keys; bool newTvm = false; };
    const Case cases[] = {
        {TabSet::RFull, 3, true, {"basis", "raw", "grenzen", "descript", "plot", "extrapolation", "mean", "Compare"}},
        {TabSet::RFull, 2, true, {"basis", "raw", "grenzen", "descript", "extrapolation", "mean", "Compare"}},
        {TabSet::RReduced, 2000, true, {"basis", "raw", "grenzen", "descript", "plot", "Compare"}},
        {TabSet::RReduced, 2, true, {"basis", "raw", "grenzen", "descript", "Compare"}},
        {TabSet::RNew, 10, false, {"basis", "raw"}},
        {TabSet::RNew, 10, true, {"basis", "raw", "grenzen", "Compare"}},
        {TabSet::RNewData, 10, false, {"basis", "raw", "grenzen"}},
        {TabSet::RNewData, 10, true, {"basis", "raw", "grenzen", "Compare"}},
        {TabSet::DFull, 3, true, {"basis", "grenzen", "descript", "extrapolation", "mean", "Compare"}},
        {TabSet::DReduced, 3, true, {"basis", "grenzen", "descript", "Compare"}},
        // No plot without normal scores (above 2000 values), without usable statistics
        // (no spread) or with a value of 0 or less.
        {TabSet::RFull, 2001, true, {"basis", "raw", "grenzen", "descript", "extrapolation", "mean", "Compare"}},
        {TabSet::RReduced, 10, false, {"basis", "raw", "grenzen", "descript", "Compare"}},
        // A value of 0 or less: no descriptive statistics either.
        {TabSet::RFull, 10, true, {"basis", "raw", "grenzen", "extrapolation", "mean", "Compare"}, true},
        {TabSet::RReduced, 10, true, {"basis", "raw", "grenzen", "Compare"}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keysOf(c.set, c.M, c.gmgsd, c.newTvm), c.keys) << static_cast<int>(c.set) << " M=" << c.M;
        // keysOf() and tabsOf() must give the same tabs in the same order. The size is asserted
        // first because the loop indexes the expected keys by the position in tabs.
        const auto tabs = tabsOf(c.set, c.M, c.gmgsd, c.newTvm);
        ASSERT_EQ(tabs.size(), c.keys.size());
        for (size_t n = 0; n < tabs.size(); ++n) EXPECT_EQ(tabs[n], *findTab(c.keys[n]));
    }
}

// Positions count from 1. In the full raw set with 3 values plot is 5th, extrapolation 6th and
// mean 7th; with 2 values the plot drops out and the later ones move up by one.
TEST(TabSets, PositionsOfTheToolsTargets) {
    // In mode "R" the mean tab is 7th with the plot tab and 6th without; in "D" 5th.
    EXPECT_EQ(tabPosition(TabSet::RFull, 3, true, false, "mean"), 7);
    EXPECT_EQ(tabPosition(TabSet::RFull, 2, true, false, "mean"), 6);
    EXPECT_EQ(tabPosition(TabSet::RFull, 3, true, false, "extrapolation"), 6);
    EXPECT_EQ(tabPosition(TabSet::RFull, 2, true, false, "extrapolation"), 5);
    EXPECT_EQ(tabPosition(TabSet::DFull, 3, true, false, "mean"), 5);
    EXPECT_EQ(tabPosition(TabSet::DFull, 3, true, false, "extrapolation"), 4);
    EXPECT_EQ(tabPosition(TabSet::RFull, 3, true, false, "plot"), 5);
    // 0 stands for a tab that the set does not contain, so it must not be used as a position.
    EXPECT_EQ(tabPosition(TabSet::RReduced, 3, true, false, "mean"), 0);
}

// The mode picks the family and the flag picks full or reduced. Without a mode there is no set to
// choose, and the result is empty instead of a default.
TEST(TabSets, StandardChoice) {
    EXPECT_EQ(standardTabSet("R", true), TabSet::RFull);
    EXPECT_EQ(standardTabSet("R", false), TabSet::RReduced);
    EXPECT_EQ(standardTabSet("D", true), TabSet::DFull);
    EXPECT_EQ(standardTabSet("D", false), TabSet::DReduced);
    EXPECT_EQ(standardTabSet("", true), std::nullopt);
}

TEST(TabSets, MainWindowStripAndMenus) {
    using O = std::optional<bool>;
    // An empty optional is a third outcome next to shown and hidden: the state decides nothing
    // about that menu.
    const O keep = std::nullopt;
    struct Case {
        BasisTabInput in;
        bool visible;
        std::optional<TabSet> set;
        O extrpol, plot;
    };
    // In these cases a hidden strip always comes without a set, and the extrapolation menu is on
    // exactly with the two full sets. A new series without available tests gets RNew even when its
    // statistics are usable.
    const Case cases[] = {
        // mode, BasisOK, GMGSDOK, NewTvmFile, TestsBeschikbaar, M
        {{"D", false, false, false, true, 0}, false, {}, keep, keep},
        {{"D", true, false, false, true, 5}, false, {}, keep, keep},
        {{"D", true, true, false, true, 5}, true, TabSet::DFull, true, false},
        {{"D", true, true, false, false, 5}, true, TabSet::DReduced, false, keep},
        // A raw series not ready (typed without usable spread): only the way back to the grid.
        {{"R", true, false, false, false, 5}, true, TabSet::RNew, false, keep},
        {{"R", true, false, false, true, 5}, true, TabSet::RNew, false, keep},
        {{"R", true, false, true, false, 5}, true, TabSet::RNew, false, keep},
        // A series being typed (a value of 0 or less) is not offered the plot.
        {{"R", true, false, true, true, 5}, true, TabSet::RFull, true, false},
        {{"R", true, true, false, true, 2001}, true, TabSet::RFull, true, false},
        {{"R", false, false, true, true, 5}, false, {}, keep, keep},
        {{"R", true, true, true, false, 5}, true, TabSet::RNew, false, keep},
        {{"R", true, true, false, false, 3}, true, TabSet::RReduced, false, true},
        {{"R", true, true, false, false, 2}, true, TabSet::RReduced, false, false},
        {{"R", true, true, false, true, 2}, true, TabSet::RFull, true, false},
        {{"R", true, true, false, true, 3}, true, TabSet::RFull, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        const auto s = basisTabState(c.in);
        // The result must exist before it is read through the arrow below.
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->stripVisible, c.visible);
        EXPECT_EQ(s->set, c.set);
        EXPECT_EQ(s->menuExtrpolVisible, c.extrpol);
        EXPECT_EQ(s->menuPlotVisible, c.plot);
    }
    // Without a mode there is no state at all, which differs from the hidden strip of the cases
    // above, even though every other input here is favourable.
    EXPECT_FALSE(basisTabState({"", true, true, false, true, 5}).has_value());
}

}  // namespace
