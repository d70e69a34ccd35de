// What the main window shows in each state, and what closing the data set resets, as functions
// over the data block. BasisStatus settles the block and copies basisView() into the controls;
// Sluiten runs closeDataSet() and clearIdentification() around the return to the raw-data option.
#pragma once

#include <optional>
#include <string>

#include "app/TabSets.h"

struct GlobalBAS;

// The readiness flags recomputed (StatusBepalen) and, for known statistics with a valid name and
// size, the degrees of freedom (Vrijheidsgraden): what BasisStatus settles before it shows.
void settleMainWindowState(GlobalBAS& g);

// The main window's controls as BasisStatus leaves them. An unset optional: left as it was.
struct BasisView {
    // "R" or "D". Without a mode only the identification frame (hidden), the locks of the name
    // and size boxes (unlocked) and the Statistics menu (hidden) change.
    bool modeChosen = false;
    bool identVisible = false;          // IdentFrame
    bool boodschVisible = true;         // BoodschFrame, the message frame
    std::optional<bool> descriptVisible;    // DescriptFrame, the statistics frame
    std::optional<bool> cmdContinuVisible;  // CmdContinu
    std::optional<bool> oriModiVisible;     // OriModiCmd
    bool nameBoxShown = false;          // NameTxB made visible (known statistics)
    // The boxes' texts (both modes) and the up-down control's value (a size from 2 to 2000).
    std::string nameText;
    std::string sampSizText;
    std::optional<int> upDownValue;
    // The size box and its arrows take no typing (sampleSizeTypable).
    bool sampSizLocked = false;
    // Known statistics: GM and GSD boxes (empty when the value is not valid).
    std::optional<std::string> gmText;
    std::optional<std::string> gsdText;
    // Known statistics with a valid name and size: degrees of freedom, unit, unlocked boxes.
    std::optional<std::string> degreesText;
    std::optional<std::string> dimText;
    bool statisticsUnlocked = false;
    // The Statistics menu.
    bool menuToolsVisible = false;
    bool menuExtrpolEnabled = false;
    bool menuPlotEnabled = true;
    // Known statistics not yet usable: the box that gets the focus.
    enum class Focus { None, GMBox, GSDBox } focus = Focus::None;
    // The tab strip and its menus (modes "R" and "D").
    std::optional<BasisTabState> tabs;
};

BasisView basisView(const GlobalBAS& g);

// Whether the sample-size box takes typing. With known statistics it always does. With raw data
// only for a new series whose grid holds no value yet (all its rows 0): its size sets the grid's
// rows. The size of a series read from a file or typed into the grid is its number of values,
// shown and locked, so that no statistic is computed for a size the values do not have.
bool sampleSizeTypable(const GlobalBAS& g);

// The data half of closing a data set, up to the return to the raw-data option: name, size, mode,
// the raw series (when the mode was "R"), readiness flags (StatusBepalen first while the limit
// value is valid, for its defaults of U and D), typing state, order, pending message, fault code
// and detection range. Returns whether a raw series was emptied (the raw-data window's grid
// shows the empty series then). The limit value and its setting, U, D, the method, the last
// results and the comparison's reference data are kept.
bool closeDataSet(GlobalBAS& g);
// The rest, after the raw-data option's own handling ran: readiness, name, unit, reference
// period, duration, statistics and the Modify state.
void clearIdentification(GlobalBAS& g);
