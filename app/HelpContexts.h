// The help contexts of the Statistics menu's entries, the same in every main and analysis window
// but where a window gives an entry a number of its own (the raw-data window's three), and the
// help page of each window.
#pragma once

#include "app/TabSets.h"

enum class StatisticsEntry {
    Tools,    // the Statistics menu itself
    Plot,     // Probability diagram/paper
    Extrpol,  // Extrapolation and Compliance
    AM,       // Arithmetic mean
    Land,
    Jahr,
    Dist,     // Percent Exceedance
    Leid,
    Wilks,
    Tugg
};

// The help context of an entry in a window (0: none).
int statisticsHelpContext(FrameKind window, StatisticsEntry entry);

// The page of the help that F1 opens in a window where the focused control and the controls
// around it carry no number (the navigation strip, a button, the window itself).
const char* windowHelpTopic(FrameKind window);
