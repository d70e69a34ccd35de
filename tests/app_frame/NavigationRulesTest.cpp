// The tab-click navigation of every window as a table of (window, tab key, state) -> outcome,
// without windows.
#include <gtest/gtest.h>

#include <string>

#include "app/Navigation.h"
#include "core/GlobalBAS.h"

namespace {

using Kind = NavOutcome::Kind;
using W = FrameKind;

// Fields in order: data mode, number of values, usable statistics, valid limit value. The next
// three states each change one field of this one, so a row that fails with one of them fails
// because of that field.
const NavState kFull{"R", 5, true, true};     // raw series of 5, ready, limit value valid
const NavState kMTwo{"R", 2, true, true};     // two values: no plot
const NavState kNoGm{"R", 5, false, true};    // statistics not usable
const NavState kNoTests{"R", 5, true, false}; // no valid limit value
const NavState kDesc{"D", 10, true, true};    // known statistics, ready
const NavState kNone{"", 0, false, false};    // no data mode

// Labels the trace of a failing row. The switch has no default, so a compiler can warn when a
// window kind is added without a name.
std::string name(W w) {
    switch (w) {
    case W::Basis: return "main";
    case W::DataCtrl: return "raw";
    case W::Descript: return "descriptive";
    case W::Grenzen: return "limits";
    case W::PercEx: return "tests";
    case W::Plot: return "plot";
    case W::UCL: return "mean";
    case W::TwoSampComp: return "comparison";
    }
    return "?";
}

}  // namespace

// The two lookups are inverse: a key gives its window, and the window gives the same key back.
// Case matters, and "Compare" is the one key with a capital.
TEST(NavigationRules, TabKeysLeadToTheirWindows) {
    const struct {
        std::string_view key;
        W target;
    } cases[] = {{"basis", W::Basis},        {"raw", W::DataCtrl},       {"grenzen", W::Grenzen},
                 {"descript", W::Descript},  {"plot", W::Plot},          {"extrapolation", W::PercEx},
                 {"mean", W::UCL},           {"Compare", W::TwoSampComp}};
    for (const auto& c : cases) {
        ASSERT_TRUE(tabTarget(c.key).has_value()) << c.key;
        EXPECT_EQ(*tabTarget(c.key), c.target) << c.key;
        EXPECT_EQ(ownTabKey(c.target), c.key);
    }
    EXPECT_FALSE(tabTarget("data").has_value()) << "the main window's designed first tab leads nowhere";
    EXPECT_FALSE(tabTarget("compare").has_value()) << "keys are compared exactly";
}

// The windows do not share one set of conditions, so the rows pair the same key and state with
// different sources. With no valid limit value "extrapolation" fails from the limits window but
// goes from the mean window; with unusable statistics "Compare" fails from the main window but
// goes from the plot window. A change to one window's rule must not be carried over to the others.
TEST(NavigationRules, OutcomeByWindowTabAndState) {
    const struct {
        W from;
        std::string_view key;
        NavState state;
        Kind kind;
        W to = W::Basis;
        // Whether the method is cleared before or after the move; the limits window's mean tab
        // does both.
        bool clearBefore = false, clearAfter = false;
    } cases[] = {
        // Main window.
        {W::Basis, "raw", kFull, Kind::Go, W::DataCtrl},
        {W::Basis, "raw", kDesc, Kind::GuardFails, W::DataCtrl},
        {W::Basis, "descript", kNoGm, Kind::GuardFails, W::Descript},
        {W::Basis, "plot", kFull, Kind::Go, W::Plot},
        {W::Basis, "plot", kMTwo, Kind::GuardFails, W::Plot},
        {W::Basis, "plot", kDesc, Kind::GuardFails, W::Plot},
        {W::Basis, "grenzen", kNoGm, Kind::GuardFails, W::Grenzen},
        {W::Basis, "extrapolation", kNoTests, Kind::GuardFails, W::PercEx},
        {W::Basis, "extrapolation", kDesc, Kind::Go, W::PercEx},
        {W::Basis, "mean", kFull, Kind::Go, W::UCL, false, true},
        {W::Basis, "mean", kNoGm, Kind::GuardFails, W::UCL},
        {W::Basis, "Compare", kFull, Kind::Go, W::TwoSampComp, true, false},
        {W::Basis, "Compare", kNoGm, Kind::GuardFails, W::TwoSampComp},
        {W::Basis, "data", kFull, Kind::NoMatch},
        // Raw-data window: the tests tab clears the method before, the mean tab after.
        {W::DataCtrl, "basis", kNone, Kind::Go, W::Basis},
        {W::DataCtrl, "extrapolation", kFull, Kind::Go, W::PercEx, true, false},
        {W::DataCtrl, "mean", kFull, Kind::Go, W::UCL, false, true},
        {W::DataCtrl, "Compare", kNoGm, Kind::GuardFails, W::TwoSampComp},
        {W::DataCtrl, "grenzen", kFull, Kind::Go, W::Grenzen},
        // Descriptive window: the comparison needs nothing.
        {W::Descript, "Compare", kNoGm, Kind::Go, W::TwoSampComp, true, false},
        {W::Descript, "raw", kDesc, Kind::GuardFails, W::DataCtrl},
        {W::Descript, "mean", kFull, Kind::Go, W::UCL, false, true},
        // Limits window: its own tab is no target; tests and mean need the limit value only.
        {W::Grenzen, "grenzen", kFull, Kind::NoMatch},
        {W::Grenzen, "descript", kNoGm, Kind::Go, W::Descript},
        {W::Grenzen, "extrapolation", kNoTests, Kind::GuardFails, W::PercEx},
        {W::Grenzen, "extrapolation", kNoGm, Kind::Go, W::PercEx, true, false},
        {W::Grenzen, "mean", kFull, Kind::Go, W::UCL, true, true},
        {W::Grenzen, "Compare", kNoGm, Kind::Go, W::TwoSampComp},
        {W::Grenzen, "raw", kDesc, Kind::GuardFails, W::DataCtrl},
        // Tests window.
        {W::PercEx, "extrapolation", kFull, Kind::NoMatch},
        {W::PercEx, "raw", kDesc, Kind::Go, W::DataCtrl},
        {W::PercEx, "grenzen", kNoGm, Kind::Go, W::Grenzen},
        {W::PercEx, "plot", kMTwo, Kind::GuardFails, W::Plot},
        {W::PercEx, "Compare", kNoGm, Kind::GuardFails, W::TwoSampComp},
        {W::PercEx, "Compare", kFull, Kind::Go, W::TwoSampComp, true, false},
        // Plot window: tests, mean and comparison clear the method before.
        {W::Plot, "plot", kFull, Kind::NoMatch},
        {W::Plot, "extrapolation", kNoTests, Kind::GuardFails, W::PercEx},
        {W::Plot, "extrapolation", kFull, Kind::Go, W::PercEx, true, false},
        {W::Plot, "mean", kNoGm, Kind::Go, W::UCL, true, false},
        {W::Plot, "Compare", kNoGm, Kind::Go, W::TwoSampComp, true, false},
        // Mean window.
        {W::UCL, "mean", kFull, Kind::NoMatch},
        {W::UCL, "extrapolation", kNoTests, Kind::Go, W::PercEx},
        {W::UCL, "descript", kNoGm, Kind::Go, W::Descript},
        {W::UCL, "Compare", kNoGm, Kind::GuardFails, W::TwoSampComp},
        {W::UCL, "plot", kFull, Kind::Go, W::Plot},
        // Comparison window.
        {W::TwoSampComp, "Compare", kFull, Kind::NoMatch},
        {W::TwoSampComp, "mean", kNoTests, Kind::GuardFails, W::UCL},
        {W::TwoSampComp, "mean", kFull, Kind::Go, W::UCL, true, false},
        {W::TwoSampComp, "plot", kMTwo, Kind::GuardFails, W::Plot},
        {W::TwoSampComp, "grenzen", kNoGm, Kind::Go, W::Grenzen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.from) + " / " + std::string(c.key));
        // The window name passed here matches no tab caption, so the rule for the active window's
        // own name cannot decide a row in place of its guard.
        const NavOutcome o = tabNavigation(c.from, c.key, c.state, "elsewhere");
        EXPECT_EQ(o.kind, c.kind);
        // A failed guard still reports where the tab would have led; NoMatch has no target to
        // check.
        if (c.kind == Kind::GuardFails || c.kind == Kind::Go) {
            EXPECT_EQ(o.target, c.to);
        }
        // The clearing flags and the default plot are compared only when the move takes place. The
        // default plot is asked for exactly when the target is the plot window, from whichever
        // window the click comes.
        if (c.kind == Kind::Go) {
            EXPECT_EQ(o.clearMethodBefore, c.clearBefore);
            EXPECT_EQ(o.clearMethodAfter, c.clearAfter);
            EXPECT_EQ(o.defaultPlot, c.to == W::Plot);
        }
    }
}

// The tab whose caption VensterNaam holds leads nowhere, whichever window shows it.
TEST(NavigationRules, TheTabTheActiveWindowIsNamedByDoesNothing) {
    // The name test compares captions and overrides a target that is otherwise open: the same key
    // from the main window gives OwnName under "Start" and Go under "Raw data".
    EXPECT_EQ(tabNavigation(W::Basis, "basis", kFull, "Start").kind, Kind::OwnName);
    EXPECT_EQ(tabNavigation(W::Basis, "basis", kFull, "Raw data").kind, Kind::Go);
    EXPECT_EQ(tabNavigation(W::UCL, "mean", kFull, "Mean UCL").kind, Kind::OwnName);
    EXPECT_EQ(tabNavigation(W::Descript, "descript", kFull, "Descriptive statistics").kind, Kind::OwnName);
    EXPECT_EQ(tabNavigation(W::Descript, "descript", kFull, "elsewhere").kind, Kind::Go)
        << "a stale window name: the descriptive tab is an ordinary target of its window";
    // The limits window is the source, yet its raw tab is held back, because the name given is the
    // caption of the raw-data tab.
    EXPECT_EQ(tabNavigation(W::Grenzen, "raw", kFull, "Raw data").kind, Kind::OwnName);
    // A key that leads nowhere gives NoMatch even under the name that stops the basis tab above.
    EXPECT_EQ(tabNavigation(W::Grenzen, "data", kFull, "Start").kind, Kind::NoMatch);
}

// One row per window for the ways its frame departs from the others: only the main window tests
// its strip's visibility, only the limits window has landSetsMethod, and the limits and tests
// windows alone print without a repaint first.
TEST(NavigationRules, FrameDifferencesByWindow) {
    const struct {
        W window;
        bool stripVisibleTest, noMatchActivates, landSetsMethod, repaintBeforePrint;
        // The limits and comparison windows take RawModeOnly, so their plot entry depends on the
        // data mode, unlike that of the windows with Always.
        NavRules::PlotEntry plot;
    } cases[] = {
        {W::Basis, true, false, false, true, NavRules::PlotEntry::Always},
        {W::DataCtrl, false, false, false, true, NavRules::PlotEntry::None},
        {W::Descript, false, true, false, true, NavRules::PlotEntry::Always},
        {W::Grenzen, false, false, true, false, NavRules::PlotEntry::RawModeOnly},
        {W::PercEx, false, false, false, false, NavRules::PlotEntry::Always},
        {W::Plot, false, true, false, true, NavRules::PlotEntry::None},
        {W::UCL, false, false, false, true, NavRules::PlotEntry::Always},
        {W::TwoSampComp, false, false, false, true, NavRules::PlotEntry::RawModeOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.window));
        const NavRules r = navigationRules(c.window);
        EXPECT_EQ(r.stripVisibleTest, c.stripVisibleTest);
        EXPECT_EQ(r.noMatchActivates, c.noMatchActivates);
        EXPECT_EQ(r.landSetsMethod, c.landSetsMethod);
        EXPECT_EQ(r.repaintBeforePrint, c.repaintBeforePrint);
        EXPECT_EQ(r.plotEntry, c.plot);
    }
}

// A state is computed from the block at the moment of the call. With three values RawModeMGt2
// holds; after M drops to 2 navState has to be called again, since s still describes three values.
// The block is a local one, so the shared G is not touched.
TEST(NavigationRules, GuardsReadTheDataBlock) {
    GlobalBAS g;
    g.InvoerModus = "R";
    g.M = 3;
    g.GMGSDOK = true;
    g.TestsBeschikbaar = false;
    const NavState s = navState(g);
    EXPECT_TRUE(guardHolds(NavGuard::RawModeMGt2, s));
    EXPECT_TRUE(guardHolds(NavGuard::GmgsdOk, s));
    // Needs the limit value on top of usable statistics, so it fails where GmgsdOk alone holds.
    EXPECT_FALSE(guardHolds(NavGuard::GmgsdOkTests, s));
    EXPECT_FALSE(guardHolds(NavGuard::Own, s));
    g.M = 2;
    EXPECT_FALSE(guardHolds(NavGuard::RawModeMGt2, navState(g)));
}
