// The test window's log block and report lines, byte for byte against fixtures laid out by
// hand (tests/compliance/fixtures; "<CR>" stands for a carriage return inside a caption),
// and the block's way through the shared log frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "compliance/TestLog.h"
#include "core/GlobalBAS.h"
#include "support/ScriptedMessages.h"

namespace fs = std::filesystem;

namespace {

std::string fixturePath(const std::string& name) {
    const char* src = std::getenv("TARVOMET_SOURCE_DIR");
    return std::string(src ? src : ".") + "/tests/compliance/fixtures/" + name;
}

// The fixture's lines as the log file holds them: "<CR>" is character 13, every line ends in CR LF.
std::string fixtureBytes(const std::string& name) {
    std::ifstream in(fixturePath(name));
    EXPECT_TRUE(in.good()) << name;
    std::string line, bytes;
    while (std::getline(in, line)) {
        for (size_t k; (k = line.find("<CR>")) != std::string::npos;) line.replace(k, 4, "\r");
        bytes += line + "\r\n";
    }
    return bytes;
}

std::string joined(const LogBlock& b) {
    std::string s;
    for (const auto& line : b) s += line + "\r\n";
    return s;
}

std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the window shows after Leidel's test; rows and frame that the block must leave out
// hold texts of earlier runs.
PercExShown leidelShown() {
    PercExShown t;
    t.caption = "TARVOMET version 1.0.0  Comparing the exposure distribution with the OELV";
    t.intro = "3 Extrapolation techniques\r Ur= = 2 from formula";
    t.sampleFrame = "Descriptive statistics of the current data";
    t.nameCaption = "Name";
    t.nameValue = "weld";
    t.sampSizeCaption = "Sample size M=";
    t.sampSizeValue = "     6 samples of  8 hours";
    t.degreesCaption = "Degrees of Freedom df=";
    t.degreesValue = "     5";
    t.gmCaption = "Geometric Mean GM=";
    t.gmValue = "    1.0000";
    t.gmUnit = "mg/m3";
    t.gsdCaption = "Geometric Standard Deviation GSD=";
    t.gsdValue = "    2.0000";
    t.testFrame = "Statistical test: Maximum likelihood test of Leidel (1977)/IHStat";
    t.oelvCaption = "Occupational Exposure Limit Value OELV=";
    t.oelvValue = "     4 mg/m3 \\  8 hours";
    t.rowCaption = {"Non-compliance probability/ Percent above OELV  A(C>OELV) =",
                    "95%-tile upper tolerance limit =", "The population fraction < OELV with 70% confidence"};
    t.rowText = {"    2.2750", "    3.1280", "   94.6"};
    t.rowUnit = {"%", "mg/m3", "%"};
    t.comment = "Comment of the test.";
    t.degrMinCaption = "Non-compliance on average, for df=";
    t.degrMinText = "     8";
    t.row3Caption = "Corresponding 'unbiased' compliance probability A(C>OELV)>=";
    t.row3Text = "    4.7170";
    t.row3Unit = "%";
    t.sampMinCaption = "Corresponding minimum sample size Mopt=";
    t.sampMinText = "     9";
    return t;
}

PercExShown wilksShown() {
    PercExShown t = leidelShown();
    t.testFrame = "Statistical test:  Wilks (1941)";
    t.rowCaption[0] = "Percent exceedance A(C>OELV) =";
    t.rowCaption[1] = "The 95 % upper tolerance limit";
    t.rowText[0] = "    6.5000";
    t.rowText[1] = "    4.6000";
    return t;
}

PercExShown en689Shown() {
    PercExShown t = leidelShown();
    t.testFrame = "Statistical test: EN689 (2018) &&  BOHS/NVvA (2011) && Code du Travail (2009)";
    t.rowCaption = {"Confidence that less than 5% of the exposure distribution exceeds OELV",
                    "The 95%-tile upper tolerance limit with 70% confidence =",
                    "The population fraction < OELV with 70% confidence"};
    t.rowText = {"   62.4352", "    4.5528", "   94.6"};
    return t;
}

const std::string kDate = "date: 19 Dec 2026";

}  // namespace

TEST(PercExLogBlock, MatchesTheFixtures) {
    EXPECT_EQ(joined(PercExLogBlock(leidelShown(), "Le", false, kDate)), fixtureBytes("log_leidel.txt"));
    EXPECT_EQ(joined(PercExLogBlock(wilksShown(), "Wi", true, kDate)), fixtureBytes("log_wilks_optimised.txt"));
    // Row 15 only after the EN 689 test; its long caption pushes the value to the next line.
    EXPECT_EQ(joined(PercExLogBlock(en689Shown(), "Tu", false, kDate)), fixtureBytes("log_en689.txt"));

    PercExShown censored = leidelShown();
    censored.sampleFrame = "Regression descriptive statistics of the current data";
    censored.gmCaption = "Double censored Rankit estimate GMg=";
    censored.gsdCaption = "Double censored Rankit estimate GSDg=";
    censored.sampSizeValue = "    20";
    censored.degreesValue = "    14";
    censored.gmUnit = "";
    censored.rowUnit[1] = "";
    censored.oelvValue = "     4 ";
    EXPECT_EQ(joined(PercExLogBlock(censored, "Le", false, kDate)), fixtureBytes("log_censored.txt"));
}

TEST(PercExReportLines, MatchFixturesAndLeaveOutTheSampleSizeRows) {
    GlobalBAS g;
    g.Naam = "C:\\data\\weld.tvm";
    g.Dimensie = "mg/m3";
    EXPECT_EQ(joined(PercExReportLines(g, "Tu", en689Shown())), fixtureBytes("report_en689.txt"));
    EXPECT_EQ(joined(PercExReportLines(g, "Wi", wilksShown())), fixtureBytes("report_wilks.txt"));
}

// Through the shared frame: blocks follow each other in the one file and each click is
// confirmed; a file that cannot be written is reported and not confirmed.
TEST(PercExLogBlock, AppendedThroughTheSharedFrame) {
    const fs::path dir = fs::temp_directory_path() / "tarvomet_percex_log";
    fs::remove_all(dir);
    fs::create_directories(dir);
    G = GlobalBAS{};
    G.Naam = (dir / "weld.tvm").string();
    ScriptedMessages messages;
    messages.answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
    const LogBlock leidel = PercExLogBlock(leidelShown(), "Le", false, kDate);
    const LogBlock en689 = PercExLogBlock(en689Shown(), "Tu", false, kDate);
    EXPECT_TRUE(MenuLogAppend(leidel));
    EXPECT_TRUE(MenuLogAppend(en689));
    EXPECT_EQ(G.LogFile, (dir / "weld.LOG").string());
    EXPECT_EQ(fileBytes(dir / "weld.LOG"), fixtureBytes("log_leidel.txt") + fixtureBytes("log_en689.txt"));
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.texts()[1], "Data appended to file " + (dir / "weld.LOG").string());

    messages.clear();
    messages.answer(MsgAnswer::Ok);
    G.Naam = (dir / "missing" / "weld.tvm").string();
    EXPECT_FALSE(MenuLogAppend(leidel));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.texts()[0].find("Data appended"), std::string::npos);
    EXPECT_EQ(G.LogFile, (dir / "weld.LOG").string());
    fs::remove_all(dir);
}
