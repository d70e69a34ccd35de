// The navigation tabs shared by the main and analysis windows: each tab's key
// with its caption and tooltip string numbers and the window it leads to, and
// the named sets of tabs a window's strip is built from. Pure data and choices,
// no widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabkey {
inline constexpr std::string_view Basis = "basis";
inline constexpr std::string_view Raw = "raw";
inline constexpr std::string_view Grenzen = "grenzen";
inline constexpr std::string_view Descript = "descript";
inline constexpr std::string_view Plot = "plot";
inline constexpr std::string_view Extrapolation = "extrapolation";
inline constexpr std::string_view Mean = "mean";
inline constexpr std::string_view Compare = "Compare";
}  // namespace tabkey

// The main and analysis windows, by role: the windows the tabs lead to.
enum class FrameKind { Basis, DataCtrl, Descript, Grenzen, PercEx, Plot, UCL, TwoSampComp };

struct TabDef {
    std::string_view key;
    int caption = 0;  // string number of the caption
    int tooltip = 0;  // string number of the tooltip
    FrameKind target = FrameKind::Basis;  // the window the tab leads to
};

bool operator==(const TabDef& a, const TabDef& b);

// Every tab, in the order of the full raw-data set, with the window it leads to.
const std::vector<TabDef>& allTabs();
// The tab with this key; nullptr for an unknown key.
const TabDef* findTab(std::string_view key);
// The window a tab leads to; nullopt for an unknown key.
std::optional<FrameKind> tabTarget(std::string_view key);
// The key of a window's own tab.
std::string_view ownTabKey(FrameKind window);

enum class TabSet {
    RFull,     // basis, raw, grenzen, descript (no typed value <= 0), plot (M > 2), extrapolation, mean, Compare
    RReduced,  // basis, raw, grenzen, descript (no typed value <= 0), plot (M > 2), Compare
    RNew,      // main window, new series: basis, raw, and with GMGSDOK grenzen, Compare
    RNewData,  // raw-data window, new series: basis, raw, grenzen, and with GMGSDOK Compare
    DFull,     // basis, grenzen, descript, extrapolation, mean, Compare
    DReduced,  // basis, grenzen, descript, Compare
};

// Whether the probability plot can be offered for a raw series: more than 2 and
// at most 2000 values (normal scores exist up to 2000), usable statistics, and no
// value of 0 or less (a series being typed in).
bool plotOffered(double M, bool gmgsdOk, bool newTvmFile);

// The tabs of a set, in order. The plot tab follows `plotOffered`; the descriptive tab of the
// raw-data sets is left out while `newTvmFile` (a value not above 0 in the series); `gmgsdOk`
// also decides the optional tabs of the new-series sets.
std::vector<TabDef> tabsOf(TabSet set, double M, bool gmgsdOk, bool newTvmFile);
// Keys of the tabs of a set, in order (for tests and lookups).
std::vector<std::string_view> keysOf(TabSet set, double M, bool gmgsdOk, bool newTvmFile);
// 1-based position of `key` in the set, 0 when the set does not hold it.
int tabPosition(TabSet set, double M, bool gmgsdOk, bool newTvmFile, std::string_view key);

// The usual choice of the analysis windows: the full set of the data mode while
// the limit value is valid, the reduced set otherwise. Nullopt outside "R"/"D".
std::optional<TabSet> standardTabSet(const std::string& mode, bool testsBeschikbaar);

// The main window's strip and the menus that go with it, as its state
// computation leaves them. An unset optional means "left as it was".
struct BasisTabState {
    bool stripVisible = false;
    std::optional<TabSet> set;                // built when the strip is visible
    std::optional<bool> menuExtrpolVisible;   // Statistics > Extrapolation and Compliance
    std::optional<bool> menuPlotVisible;      // Statistics > Probability diagram/paper
};

struct BasisTabInput {
    std::string mode;  // InvoerModus
    bool basisOk = false;
    bool gmgsdOk = false;
    bool newTvmFile = false;
    bool testsBeschikbaar = false;
    double M = 0;
};

// The strip is shown when the data set is ready, for a new series with a valid name and size, and
// for a raw series with a valid name and size that is not ready (the way back to its grid).
// Nullopt when the mode is neither "R" nor "D": the strip is then left as it is.
std::optional<BasisTabState> basisTabState(const BasisTabInput& in);
