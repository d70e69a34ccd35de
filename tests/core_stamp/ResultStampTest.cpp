/*
 * Checks when a stamp of the inputs in a GlobalBAS still counts as current. A stamp is taken with
 * stampOf, kept in the object it was taken from, and later compared with that object's values by
 * stampIsCurrent. The tests start from one filled data set, then alter an input, a result or the
 * stamp itself and ask again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/GlobalBAS.h"
#include "core/ResultStamp.h"

namespace {

GlobalBAS dataSet() {
    GlobalBAS g;
    g.Naam = "weld";
    g.M = 12;
    g.Df = 11;
    g.GM = 1.5;
    g.GSD = 2.2;
    g.TvmVal = 5.0;
    g.AlphaU = 95;
    g.DeltaD = 70;
    return g;
}

TEST(ResultStamp, StartValueAndClearedStampAreNeverCurrent) {
    GlobalBAS g = dataSet();
    EXPECT_FALSE(stampIsCurrent(g.TestStamp, g));
    EXPECT_FALSE(stampIsCurrent(g.MeanStamp, g));
    g.TestStamp = stampOf(g);
    EXPECT_TRUE(stampIsCurrent(g.TestStamp, g));
    clearStamp(g.TestStamp);
    EXPECT_FALSE(stampIsCurrent(g.TestStamp, g));
}

TEST(ResultStamp, AnyChangedInputMakesTheResultStale) {
    const std::function<void(GlobalBAS&)> changes[] = {
        [](GlobalBAS& g) { g.Naam = "weld2"; },
        [](GlobalBAS& g) { g.M = 13; },
        [](GlobalBAS& g) { g.Df = 10; },
        [](GlobalBAS& g) { g.GM = std::nextafter(1.5, 2.0); },
        [](GlobalBAS& g) { g.GSD = 2.3; },
        [](GlobalBAS& g) { g.TvmVal = 5.5; },
        [](GlobalBAS& g) { g.TvmVal.reset(); },
        [](GlobalBAS& g) { g.AlphaU = 90; },
        [](GlobalBAS& g) { g.DeltaD = 95; },
        // Close all data: name, M, GM and GSD are cleared, the limit stays.
        [](GlobalBAS& g) { g.Naam.clear(); g.M = 0; g.Df = 0; g.GM = 0; g.GSD = 0; },
    };
    // A fresh data set for each change, so that no change can hide behind an earlier one. The
    // nextafter entry moves GM by a single step of a double, so a comparison with a tolerance
    // would fail here.
    for (size_t k = 0; k < std::size(changes); ++k) {
        GlobalBAS g = dataSet();
        g.MeanStamp = stampOf(g);
        changes[k](g);
        EXPECT_FALSE(stampIsCurrent(g.MeanStamp, g)) << "change " << k;
    }
}

TEST(ResultStamp, ResultsAndScratchValuesDoNotTouchTheStamp) {
    GlobalBAS g = dataSet();
    g.TestStamp = stampOf(g);
    g.UTL = 4.2;
    g.PercEx = 3.5;
    g.LnUCL = 1.1;
    g.Methode = "Le";
    g.Hulp2 = 7;
    g.VensterNaam = "Mean UCL";
    EXPECT_TRUE(stampIsCurrent(g.TestStamp, g));
}

TEST(ResultStamp, NaNInputIsNeverCurrent) {
    GlobalBAS g = dataSet();
    g.GSD = std::numeric_limits<double>::quiet_NaN();
    // NaN is unequal to itself, so even a stamp taken a moment ago from the same values doesn't
    // match.
    g.TestStamp = stampOf(g);
    EXPECT_FALSE(stampIsCurrent(g.TestStamp, g));
}

}  // namespace
