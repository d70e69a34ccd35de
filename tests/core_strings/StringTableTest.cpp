// Checks of the English string table: a sample of texts byte for byte, the
// ordering of the numbers and the number of entries.
#include "StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Texts where a blank, an access-key mark, a doubled blank, a typo or a
// control character is easily lost.
const std::vector<std::pair<int, std::string>> kSamples = {
    {2, "TARVOMET version "},
    {20, " What kind of exposure data do you want to analyze?"},
    {21, "  - A series measurement outcome: click menu option &File"},
    {29, "S&tastistics"},
    {33, "-"},
    {54, "Jahr (Approximate; 1<M<2000, .01<=U<=99.99)\""},
    {108, "         -Sample szie optimisation,"},
    {215, "Are you sure you want "},
    {220, " to close "},
    {304, "The number of exposure measurements M with  2<=M<=2000"},
    {380, "A Sample size M of more than two thousand  is too large"},
    {740, "No sample identification name. Therefore no data appended to Log file "
          "drive\\curdir\\name.LOG"},
    {810, "Occupational Exposure Limit Value\r\n"},
    {904, "Open a *. TVM file from disk"},
    {910, "Loading  the *.TVM file "},
    {1724, "Number within regression range M'=\r\n"},
    {1745, "Invalid  regression range. LOQ set at 95% of the lowest outcome"},
    {1826, "Click the checkbox if you want to introduce quantification limits or limit "
           "the regrssion range from which the descriptive statistics will be calculated"},
    {1901, "Double Logarithmic,  Log[Log{x]]"},
    {2000, "Estimators of the Lognormal descriptive statistics "},
    {2135, "Enter a `Desired percentage U=` value between .01% and 99.99%"},
    {2307, " IHSTAT/ Leidel(19977) Compliance"},
    {2346, " -  "},
    {2701, "EN689 (2018) &&  BOHS/NVvA (2011) && Code du Travail (2009)"},
    {2815, "apply ANalysis Of VAriance on log-transformed exposure data (Snedecor 1980).    "},
    {3415, "Compliance probability for df=1          A(C>OELV)="},
    {5002, "Off"},
};

TEST(StringTable, SampleTextsAreExact) {
    for (const auto& [number, text] : kSamples) {
        EXPECT_TRUE(HasResString(number)) << number;
        EXPECT_EQ(LoadResString(number), text) << number;
    }
}

TEST(StringTable, MissingNumbersGiveEmptyText) {
    for (int number : {0, 1, 4, 98, 6081, -5}) {
        EXPECT_FALSE(HasResString(number)) << number;
        EXPECT_EQ(LoadResString(number), "") << number;
    }
}

// The lookup is a binary search, so every entry must be reachable: counting the
// numbers found from 1 to 6080 has to give the size of the table, which fails
// when numbers are out of order or repeated.
TEST(StringTable, NumbersAscendingUniqueAndAllReachable) {
    int found = 0;
    for (int number = 1; number <= 6080; ++number) {
        if (HasResString(number)) ++found;
    }
    EXPECT_EQ(found, ResStringCount());
    EXPECT_EQ(ResStringCount(), 441);
}

TEST(StringTable, NoEntryIsEmpty) {
    for (int number = 1; number <= 6080; ++number) {
        if (HasResString(number)) {
            EXPECT_FALSE(LoadResString(number).empty()) << number;
        }
    }
}

}  // namespace
