// The raw-data window's log block, byte for byte against hand-written files.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/GlobalBAS.h"
#include "data/RawDataLog.h"

namespace {

// Builds the raw-data log block from a small fixed series and compares its bytes with fixture
// files. series124 puts the values 1, 2 and 4 in G, shownTexts supplies the captions and values as
// the window would show them, and bytesOf joins the lines with CR LF as they stand in a log file.
// The date is passed in as text, so the result is the same on each day.
void series124() {
    G = GlobalBAS{};
    G.InvoerModus = "R";
    G.M = 3;
    G.C = {2, 1, 2, 4};
    G.Dimensie = "mg/m3";
    G.AantalCijfers = 1;
}

RawDataLogTexts shownTexts() {
    RawDataLogTexts t;
    t.caption = "TARVOMET 1.0.0  Raw data";
    t.rangeCaption = "Range of the sample outcome";
    t.sampleSizeCaption = "Sample size M=";
    t.sampleSizeValue = "     3";
    t.lowestCaption = "Lowest outcome";
    t.lowestValue = "     1";
    t.highestCaption = "Highest outcome";
    t.highestValue = "     4";
    t.detectionCaption = "Limiting the regression range";
    // This caption carries its own line break, so the block has to go on laying out columns after
    // it.
    t.countCaption = "Number within regression range M'=\r\n";
    t.countValue = "     1";
    t.loqCaption = "Lower limit LOQ=";
    t.loqText = "    1.5";
    t.urrCaption = "Upper Limit UL=";
    t.urrText = "     3";
    return t;
}

std::string bytesOf(const LogBlock& b) {
    std::string s;
    for (const auto& line : b) s += line + "\r\n";
    return s;
}

}  // namespace

TEST(RawDataLog, BlockWithoutDetectionLimits) {
    series124();
    const LogBlock b = RawDataLogBlock(G, shownTexts(), "date: 5 Mar 2026");
    EXPECT_EQ(bytesOf(b), fixture("raw_block_plain.txt"));
}

TEST(RawDataLog, BlockWithDetectionLimits) {
    series124();
    G.DetectieActief = true;
    G.DetecOnderGrens = 1.5;
    // With limits 1.5 and 3 only the value 2 lies inside the range, which agrees with the count of
    // 1 in shownTexts.
    G.DetecBovenGrens = 3;
    const LogBlock b = RawDataLogBlock(G, shownTexts(), "date: 5 Mar 2026");
    EXPECT_EQ(bytesOf(b), fixture("raw_block_detection.txt"));
}

// The block is written from the block it is given: the values' display precision is that
// block's, whatever the program's own block holds.
TEST(RawDataLog, ValuesTakeThePrecisionOfTheGivenBlock) {
    series124();
    GlobalBAS g = G;
    // 1.23456 has more decimals than either precision, so one digit gives 1.2 and four give
    // 1.2346. G and g hold opposite precisions, so reading the wrong block would swap the two
    // results.
    g.C = {2, 1.23456, 2, 4};
    G.AantalCijfers = 4;
    g.AantalCijfers = 1;
    const std::string fromOneDigit = bytesOf(RawDataLogBlock(g, shownTexts(), "d"));
    G.AantalCijfers = 1;
    g.AantalCijfers = 4;
    const std::string fromFourDigits = bytesOf(RawDataLogBlock(g, shownTexts(), "d"));
    EXPECT_NE(fromOneDigit.find("    1.2 "), std::string::npos) << fromOneDigit;
    EXPECT_NE(fromFourDigits.find("    1.2346 "), std::string::npos) << fromFourDigits;
}
