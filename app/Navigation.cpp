/*
 * Works out where a tab click leads, and changes no window or global while doing so.
 * navigationRules builds a fresh table of tab targets for one window kind, navState copies the
 * four values the guards read, and tabNavigation tests name, target and guard in that order,
 * stopping at the first that decides. Clearing the method and choosing the default plot come back
 * as flags, which the caller has to carry out around showing the target.
 */
#include "app/Navigation.h"

#include "core/GlobalBAS.h"
#include "core/StringTable.h"

NavRules navigationRules(FrameKind kind) {
    using G_ = NavGuard;
    using namespace tabkey;
    NavRules r;
    // Replaces the whole target list, so each case calls it before target(): flags set earlier
    // would be lost, and target() needs a filled list. Basis, DataCtrl and Descript get no Own
    // entry, so for them only the VensterNaam test can mark a tab as the current one.
    auto set = [&](G_ raw, G_ desc, G_ plot, G_ lim, G_ tests, G_ mean, G_ comp) {
        r.targets = {{Basis, G_::Always}, {Raw, raw},     {Descript, desc}, {Plot, plot},
                     {Grenzen, lim},      {Extrapolation, tests}, {Mean, mean}, {Compare, comp}};
    };
    auto target = [&](std::string_view key) -> NavTarget& {
        for (NavTarget& t : r.targets)
            if (t.key == key) return t;
        // A key outside the list falls back to the Basis entry, whose flags would then change, so
        // pass only keys that set has listed.
        return r.targets.front();
    };
    switch (kind) {
    case FrameKind::Basis:
        r.stripVisibleTest = true;
        set(G_::RawMode, G_::GmgsdOk, G_::RawModeMGt2, G_::GmgsdOk, G_::GmgsdOkTests, G_::GmgsdOkTests,
            G_::GmgsdOk);
        target(Mean).clearMethodAfter = true;
        target(Compare).clearMethodBefore = true;
        break;
    case FrameKind::DataCtrl:
        set(G_::RawMode, G_::GmgsdOk, G_::RawModeMGt2, G_::GmgsdOk, G_::GmgsdOkTests, G_::GmgsdOkTests,
            G_::GmgsdOk);
        target(Extrapolation).clearMethodBefore = true;
        target(Mean).clearMethodAfter = true;
        target(Compare).clearMethodBefore = true;
        r.plotEntry = NavRules::PlotEntry::None;
        break;
    case FrameKind::Descript:
        set(G_::RawMode, G_::GmgsdOk, G_::RawModeMGt2, G_::GmgsdOk, G_::GmgsdOkTests, G_::GmgsdOkTests,
            G_::Always);
        target(Mean).clearMethodAfter = true;
        target(Compare).clearMethodBefore = true;
        r.noMatchActivates = true;
        break;
    case FrameKind::Grenzen:
        set(G_::RawMode, G_::Always, G_::RawModeMGt2, G_::Own, G_::Tests, G_::Tests, G_::Always);
        target(Extrapolation).clearMethodBefore = true;
        target(Mean).clearMethodBefore = true;
        target(Mean).clearMethodAfter = true;
        r.landSetsMethod = true;
        r.plotEntry = NavRules::PlotEntry::RawModeOnly;
        r.repaintBeforePrint = false;
        break;
    case FrameKind::PercEx:
        set(G_::Always, G_::Always, G_::RawModeMGt2, G_::Always, G_::Own, G_::Always, G_::GmgsdOk);
        target(Compare).clearMethodBefore = true;
        r.repaintBeforePrint = false;
        break;
    case FrameKind::Plot:
        set(G_::Always, G_::Always, G_::Own, G_::Always, G_::Tests, G_::Tests, G_::Always);
        target(Extrapolation).clearMethodBefore = true;
        target(Mean).clearMethodBefore = true;
        target(Compare).clearMethodBefore = true;
        r.noMatchActivates = true;
        r.plotEntry = NavRules::PlotEntry::None;
        break;
    case FrameKind::UCL:
        set(G_::Always, G_::Always, G_::RawModeMGt2, G_::Always, G_::Always, G_::Own, G_::GmgsdOk);
        target(Compare).clearMethodBefore = true;
        break;
    case FrameKind::TwoSampComp:
        set(G_::Always, G_::Always, G_::RawModeMGt2, G_::Always, G_::Tests, G_::Tests, G_::Own);
        target(Extrapolation).clearMethodBefore = true;
        target(Mean).clearMethodBefore = true;
        target(Compare).clearMethodBefore = true;
        r.plotEntry = NavRules::PlotEntry::RawModeOnly;
        break;
    }
    return r;
}

// Filled by position in NavState's field order; the last two fields are both bool, so a swap would
// still compile.
NavState navState(const GlobalBAS& g) { return {g.InvoerModus, g.M, g.GMGSDOK, g.TestsBeschikbaar}; }

bool guardHolds(NavGuard g, const NavState& s) {
    switch (g) {
    case NavGuard::Always: return true;
    case NavGuard::RawMode: return s.mode == "R";
    // Strictly more than two: M = 2 fails, M = 3 passes.
    case NavGuard::RawModeMGt2: return s.mode == "R" && s.M > 2;
    case NavGuard::GmgsdOk: return s.gmgsdOk;
    case NavGuard::Tests: return s.tests;
    case NavGuard::GmgsdOkTests: return s.gmgsdOk && s.tests;
    case NavGuard::Own: return false;
    }
    return false;
}

const NavTarget* navTarget(const NavRules& rules, std::string_view key) {
    for (const NavTarget& t : rules.targets) {
        if (t.key != key) continue;
        // An own tab, or one without a window, ends the search as if it were unlisted;
        // tabNavigation relies on this when it dereferences tabTarget(key).
        if (t.guard == NavGuard::Own || !tabTarget(key)) return nullptr;
        return &t;
    }
    return nullptr;
}

bool tabNamesWindow(std::string_view key, const std::string& vensterNaam) {
    const TabDef* tab = findTab(key);
    // Compares the loaded caption exactly, case included; an unknown key gives false before a
    // caption is read.
    return tab && LoadResString(tab->caption) == vensterNaam;
}

NavOutcome tabNavigation(const NavRules& rules, std::string_view key, const NavState& s,
                         const std::string& vensterNaam) {
    NavOutcome o;
    if (tabNamesWindow(key, vensterNaam)) {
        o.kind = NavOutcome::Kind::OwnName;
        return o;
    }
    const NavTarget* t = navTarget(rules, key);
    if (!t) return o;  // NoMatch
    // Set before the guard is tested, so a GuardFails outcome names the target too, while its
    // flags stay false. From Grenzen, the Plot tab in mode "R" gives GuardFails at M = 2 and Go
    // with defaultPlot at M = 3.
    o.target = *tabTarget(key);
    if (!guardHolds(t->guard, s)) {
        o.kind = NavOutcome::Kind::GuardFails;
        return o;
    }
    o.kind = NavOutcome::Kind::Go;
    o.clearMethodBefore = t->clearMethodBefore;
    o.clearMethodAfter = t->clearMethodAfter;
    o.defaultPlot = t->key == tabkey::Plot;
    return o;
}

NavOutcome tabNavigation(FrameKind window, std::string_view key, const NavState& s,
                         const std::string& vensterNaam) {
    return tabNavigation(navigationRules(window), key, s, vensterNaam);
}
