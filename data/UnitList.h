// The unit list of the raw-data window: a list the user chooses from, not a box to type into.
// It offers the units of the string table and shows the data set's unit; a unit that is not
// among them (typed in the limits window) stands as an extra last entry while it is the unit.
#pragma once

#include <string>
#include <vector>

struct UnitList {
    std::vector<std::string> entries;  // strings 310, 312, ..., 322, then the extra unit if any
    int current = -1;                  // the entry showing the unit; -1 for no unit
};

UnitList unitList(const std::string& dimensie);
