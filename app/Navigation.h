// The tab-click navigation of the main and analysis windows as pure rules: for each window,
// which tab leads where under which condition, and what the navigation clears on the way.
// The frame (app/WindowFrame) reads the clicked tab's key, runs its hooks and follows the
// outcome; the tabs and the windows they lead to are those of app/TabSets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/TabSets.h"

struct GlobalBAS;

// The condition a tab's target needs.
enum class NavGuard {
    Always,        // no condition
    RawMode,       // InvoerModus = "R"
    RawModeMGt2,   // InvoerModus = "R" and M > 2
    GmgsdOk,       // GMGSDOK
    Tests,         // TestsBeschikbaar
    GmgsdOkTests,  // GMGSDOK and TestsBeschikbaar
    Own            // the window's own tab: handled as "no match"
};

struct NavTarget {
    std::string_view key;            // the tab (its window: tabTarget(key))
    NavGuard guard = NavGuard::Always;
    bool clearMethodBefore = false;  // Methode := "" before the target is shown
    bool clearMethodAfter = false;   // Methode := "" after the target is shown
};

// The frame rules of one window: its tab-click navigation and the Tools and print differences.
struct NavRules {
    bool stripVisibleTest = false;     // end when the strip is hidden
    std::vector<NavTarget> targets;    // one per tab key
    bool noMatchActivates = false;     // a tab without a target runs the window's Form_Activate
    bool landSetsMethod = false;       // Tools > Land sets Methode := "Ex" first
    enum class PlotEntry { None, Always, RawModeOnly } plotEntry = PlotEntry::Always;
    bool repaintBeforePrint = true;    // File > Form to printer repaints the window first
};

NavRules navigationRules(FrameKind kind);

// What the guards read of the data block.
struct NavState {
    std::string mode;  // InvoerModus
    double M = 0;
    bool gmgsdOk = false;
    bool tests = false;  // TestsBeschikbaar
};
NavState navState(const GlobalBAS& g);

bool guardHolds(NavGuard g, const NavState& s);
// The rule of a clicked tab; nullptr when it leads nowhere from this window (no target, or the
// window's own tab): the window's no-match handling runs then.
const NavTarget* navTarget(const NavRules& rules, std::string_view key);
// Whether the tab is the one the active window names itself by (VensterNaam holds its caption).
bool tabNamesWindow(std::string_view key, const std::string& vensterNaam);

struct NavOutcome {
    enum class Kind {
        OwnName,     // the tab named by VensterNaam: nothing happens
        NoMatch,     // no target from this window: the window's no-match handling
        GuardFails,  // nothing happens, the clicked tab stays selected
        Go           // this window hides, the target is shown
    } kind = Kind::NoMatch;
    FrameKind target = FrameKind::Basis;
    bool clearMethodBefore = false;
    bool clearMethodAfter = false;
    bool defaultPlot = false;  // PlotType := "TARVOMET" before the target is shown
};

// Where a click on the tab `key` of `window` leads in state `s`.
NavOutcome tabNavigation(FrameKind window, std::string_view key, const NavState& s,
                         const std::string& vensterNaam);
NavOutcome tabNavigation(const NavRules& rules, std::string_view key, const NavState& s,
                         const std::string& vensterNaam);
