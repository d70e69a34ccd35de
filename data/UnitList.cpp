/*
 * Collects seven strings with even numbers and looks the given unit up by exact text, appending it
 * when no entry matches.
 */
#include "data/UnitList.h"

#include "core/StringTable.h"

UnitList unitList(const std::string& dimensie) {
    UnitList u;
    for (int k = 0; k <= 6; ++k) u.entries.push_back(LoadResString(310 + 2 * k));
    if (dimensie.empty()) return u;
    for (size_t k = 0; k < u.entries.size(); ++k)
        if (u.entries[k] == dimensie) {
            u.current = static_cast<int>(k);
            return u;
        }
    u.entries.push_back(dimensie);
    u.current = static_cast<int>(u.entries.size()) - 1;
    return u;
}
