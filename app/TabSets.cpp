/*
 * Decides which navigation tabs a window shows and which window each tab leads to. allTabs holds
 * the one table of tabs; keysOf picks and orders the keys of a set, and tabsOf turns those keys
 * back into table rows. standardTabSet and basisTabState choose the set from the data mode and the
 * state flags and leave the building of the strip to their callers. Nothing here changes shared
 * state, so an answer depends on the arguments alone.
 */
#include "app/TabSets.h"

bool operator==(const TabDef& a, const TabDef& b) {
    return a.key == b.key && a.caption == b.caption && a.tooltip == b.tooltip && a.target == b.target;
}

const std::vector<TabDef>& allTabs() {
    static const std::vector<TabDef> tabs = {
        {tabkey::Basis, 80, 81, FrameKind::Basis},
        {tabkey::Raw, 82, 83, FrameKind::DataCtrl},
        {tabkey::Grenzen, 100, 101, FrameKind::Grenzen},
        {tabkey::Descript, 84, 85, FrameKind::Descript},
        {tabkey::Plot, 86, 87, FrameKind::Plot},
        {tabkey::Extrapolation, 90, 91, FrameKind::PercEx},
        {tabkey::Mean, 92, 93, FrameKind::UCL},
        {tabkey::Compare, 2850, 2800, FrameKind::TwoSampComp},
    };
    return tabs;
}

// The pointer leads into the static table of allTabs, so it stays valid until the program ends and
// must not be deleted.
const TabDef* findTab(std::string_view key) {
    for (const TabDef& t : allTabs())
        if (t.key == key) return &t;
    return nullptr;
}

std::optional<FrameKind> tabTarget(std::string_view key) {
    if (const TabDef* t = findTab(key)) return t->target;
    return std::nullopt;
}

std::string_view ownTabKey(FrameKind window) {
    for (const TabDef& t : allTabs())
        if (t.target == window) return t.key;
    return tabkey::Basis;
}

// The lower bound is exclusive and the upper one inclusive: M = 2 gives no plot, M = 3 and M =
// 2000 do, M = 2001 does not.
bool plotOffered(double M, bool gmgsdOk, bool newTvmFile) {
    return M > 2 && M <= 2000 && gmgsdOk && !newTvmFile;
}

std::vector<std::string_view> keysOf(TabSet set, double M, bool gmgsdOk, bool newTvmFile) {
    using namespace tabkey;
    const bool plot = plotOffered(M, gmgsdOk, newTvmFile);
    // A series holding a value not above 0 has no figures yet: no descriptive statistics of it.
    const bool descript = !newTvmFile;
    std::vector<std::string_view> k;
    switch (set) {
    case TabSet::RFull:
        k = {Basis, Raw, Grenzen};
        if (descript) k.push_back(Descript);
        if (plot) k.push_back(Plot);
        k.insert(k.end(), {Extrapolation, Mean, Compare});
        break;
    case TabSet::RReduced:
        k = {Basis, Raw, Grenzen};
        if (descript) k.push_back(Descript);
        if (plot) k.push_back(Plot);
        k.push_back(Compare);
        break;
    case TabSet::RNew:
        k = {Basis, Raw};
        // Without gmgsdOk only basis and raw remain, which basisTabState relies on for a raw
        // series that is not ready.
        if (gmgsdOk) k.insert(k.end(), {Grenzen, Compare});
        break;
    case TabSet::RNewData:
        k = {Basis, Raw, Grenzen};
        if (gmgsdOk) k.push_back(Compare);
        break;
    case TabSet::DFull:
        k = {Basis, Grenzen, Descript, Extrapolation, Mean, Compare};
        break;
    case TabSet::DReduced:
        k = {Basis, Grenzen, Descript, Compare};
        break;
    }
    return k;
}

std::vector<TabDef> tabsOf(TabSet set, double M, bool gmgsdOk, bool newTvmFile) {
    std::vector<TabDef> out;
    // The result of findTab is dereferenced unchecked: a key that keysOf can return needs its row
    // in allTabs.
    for (std::string_view key : keysOf(set, M, gmgsdOk, newTvmFile)) out.push_back(*findTab(key));
    return out;
}

// The position shifts with the optional tabs: in RReduced with gmgsdOk set and newTvmFile clear,
// Compare is 6 for M = 10 but 5 for M = 2.
int tabPosition(TabSet set, double M, bool gmgsdOk, bool newTvmFile, std::string_view key) {
    const auto keys = keysOf(set, M, gmgsdOk, newTvmFile);
    for (size_t n = 0; n < keys.size(); ++n)
        if (keys[n] == key) return static_cast<int>(n) + 1;
    return 0;
}

std::optional<TabSet> standardTabSet(const std::string& mode, bool testsBeschikbaar) {
    if (mode == "R") return testsBeschikbaar ? TabSet::RFull : TabSet::RReduced;
    if (mode == "D") return testsBeschikbaar ? TabSet::DFull : TabSet::DReduced;
    return std::nullopt;
}

std::optional<BasisTabState> basisTabState(const BasisTabInput& in) {
    if (in.mode != "R" && in.mode != "D") return std::nullopt;
    BasisTabState s;
    const bool raw = in.mode == "R";
    // A raw series with a valid name and size that is not ready (typed without usable spread or
    // range) keeps the way back to its grid, as a new series does.
    const bool rawNotReady = raw && in.basisOk && !in.gmgsdOk && !in.newTvmFile;
    s.stripVisible = in.gmgsdOk || (in.basisOk && in.newTvmFile) || rawNotReady;
    if (!s.stripVisible) return s;
    // This case comes before the look at testsBeschikbaar, which could otherwise give the full set
    // to a series without usable statistics.
    if (rawNotReady) {
        // Only the way back: nothing can be computed from these values yet.
        s.menuExtrpolVisible = false;
        s.set = TabSet::RNew;
        return s;
    }
    if (in.testsBeschikbaar) {
        s.menuExtrpolVisible = true;
        s.set = raw ? TabSet::RFull : TabSet::DFull;
        s.menuPlotVisible = raw && plotOffered(in.M, in.gmgsdOk, in.newTvmFile);
    } else {
        s.menuExtrpolVisible = false;
        if (!raw) {
            s.set = TabSet::DReduced;
        } else if (in.newTvmFile) {
            s.set = TabSet::RNew;
        } else {
            s.set = TabSet::RReduced;
            s.menuPlotVisible = plotOffered(in.M, in.gmgsdOk, in.newTvmFile);
        }
    }
    return s;
}
