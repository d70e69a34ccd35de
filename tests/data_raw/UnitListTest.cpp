// The raw-data window's unit list: the string table's units, and the data set's unit shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UnitList.h"

TEST(UnitList, OffersTheUnitsAndShowsTheDataSetsUnit) {
    const std::vector<std::string> units = {"%", "fibres/ml", "mg/m3", "ppm", "ppb", "dB(A)", "EU/ml"};
    struct Case {
        std::string unit;
        int current;
        std::vector<std::string> extra;
    };
    const Case cases[] = {
        {"", -1, {}},                // no unit yet: the list shows its caption "Units"
        {"%", 0, {}},
        {"mg/m3", 2, {}},
        {"EU/ml", 6, {}},
        {"ug/m3", 7, {"ug/m3"}},     // a unit typed in the limits window stands last
        {"MG/M3", 7, {"MG/M3"}},     // compared exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const UnitList u = unitList(c.unit);
        std::vector<std::string> expected = units;
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(u.entries, expected);
        EXPECT_EQ(u.current, c.current);
    }
}
