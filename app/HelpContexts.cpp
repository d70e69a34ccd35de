/*
 * Maps a menu entry in a window to its help number, and a window to its help page. A number is
 * looked up first in the short list of exceptions and then in the usual numbering.
 */
#include "app/HelpContexts.h"

namespace {
// One exception: it applies only when both window and entry match.
struct Override {
    FrameKind window;
    StatisticsEntry entry;
    int context;
};

// The numbers a window gives an entry instead of the usual one.
constexpr Override kOverrides[] = {
    {FrameKind::DataCtrl, StatisticsEntry::AM, 52000},
    {FrameKind::DataCtrl, StatisticsEntry::Land, 1006700},
    {FrameKind::DataCtrl, StatisticsEntry::Dist, 51100},
};

int usualContext(StatisticsEntry entry) {
    switch (entry) {
    case StatisticsEntry::Tools: return 100030;
    case StatisticsEntry::Plot: return 100290;
    case StatisticsEntry::Extrpol: return 100600;
    case StatisticsEntry::AM: return 100660;
    case StatisticsEntry::Land: return 100670;
    case StatisticsEntry::Jahr: return 100690;
    case StatisticsEntry::Dist: return 100610;
    case StatisticsEntry::Leid: return 100630;
    case StatisticsEntry::Wilks: return 100640;
    case StatisticsEntry::Tugg: return 100650;
    }
    return 0;
}
}  // namespace

// For example, AM gives 52000 in the DataCtrl window, but in the Basis window no exception matches
// and it gives 100660.
int statisticsHelpContext(FrameKind window, StatisticsEntry entry) {
    for (const Override& o : kOverrides)
        if (o.window == window && o.entry == entry) return o.context;
    return usualContext(entry);
}

const char* windowHelpTopic(FrameKind window) {
    switch (window) {
    case FrameKind::Basis: return "start.html";
    case FrameKind::DataCtrl: return "rawdata.html";
    case FrameKind::Descript: return "descriptive.html";
    case FrameKind::Grenzen: return "limits.html";
    case FrameKind::PercEx: return "tests.html";
    case FrameKind::Plot: return "plot.html";
    case FrameKind::UCL: return "mean.html";
    case FrameKind::TwoSampComp: return "compare.html";
    }
    // An unlisted window gives an empty name, not a null pointer.
    return "";
}
