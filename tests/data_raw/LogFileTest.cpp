// The log file's name, its line layout, the Report caption and the append frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "core/GlobalBAS.h"
#include "data/LogFile.h"
#include "support/ScriptedMessages.h"

// Checks the log helpers one by one and then the whole append step. LogNaamBepalen turns a data
// set's name into a .LOG path, LogMenuCaption puts that path in a menu text, LogLine lays out
// columns and AppendLogLines writes lines to disk. MenuLogAppend is then driven from G.Naam to the
// written file, with its result read from G.LogFile, G.Melding and the message box. G is shared
// program state, so the tests that use it reset it first and queue an answer for each box before
// the call.
TEST(LogFile, NameReplacesTheExtensionOfTheFileNameOnly) {
    struct Case {
        const char* naam;
        const char* log;
    } cases[] = {
        {"C:\\data\\weld.tvm", "C:\\data\\weld.LOG"},
        {"C:\\my.data\\weld.tvm", "C:\\my.data\\weld.LOG"},
        {"/home/j.doe/weld.tvm", "/home/j.doe/weld.LOG"},
        {"/home/j.doe/weld", "/home/j.doe/weld.LOG"},
        {"Welding", "Welding.LOG"},
        {"  Welding ", "Welding.LOG"},
        {"Abc", "Abc.LOG"},
        {"my.data.tvm", "my.data.LOG"},
        {"C:\\data\\weld.v2.tvm", "C:\\data\\weld.v2.LOG"},
        {"Site 1.5", "Site 1.LOG"},
        {"weld.tvm", "weld.LOG"},
    };
    // Only the last dot of the file name counts as the start of the extension: weld.v2.tvm becomes
    // weld.v2.LOG and "Site 1.5" becomes "Site 1.LOG". A dot in a folder name is left alone, and
    // blanks around the name are dropped.
    for (const auto& c : cases) EXPECT_EQ(LogNaamBepalen(c.naam), c.log) << c.naam;
}

TEST(LogFile, ReportCaptionNamesTheFileWritten) {
    // An empty name gives the placeholder text, since there is no path to show yet.
    EXPECT_EQ(LogMenuCaption(""), "Append to text file <name>.LOG");
    EXPECT_EQ(LogMenuCaption("C:\\data\\weld.tvm"), "To file C:\\data\\weld.LOG");
    EXPECT_EQ(LogMenuCaption("/home/j.doe/weld.tvm"), "To file /home/j.doe/weld.LOG");
    EXPECT_EQ(LogMenuCaption("Welding"), "To file Welding.LOG");
    EXPECT_EQ(LogMenuCaption("Abc"), "To file Abc.LOG");
    EXPECT_EQ(LogMenuCaption("C:\\data\\weld.v2.tvm"), "To file C:\\data\\weld.v2.LOG");
}

TEST(LogFile, TabsPadAndWrapToTheColumn) {
    // Columns count from 1: "ab" fills columns 1 and 2, so tab(5) adds two blanks and the x lands
    // in column 5.
    EXPECT_EQ(LogLine("ab").tab(5).text("x").str(), "ab  x");
    EXPECT_EQ(LogLine("abcd").tab(5).text("x").str(), "abcdx");            // already at column 5
    EXPECT_EQ(LogLine("abcde").tab(5).text("x").str(), "abcde\r\n    x");  // past column 5
    EXPECT_EQ(LogLine().tab(3).str(), "  ");
    EXPECT_EQ(LogLine("cap\r\n").tab(3).text("7").str(), "cap\r\n  7");     // columns count after a break
    // A second tab goes on from where the first one stopped: three characters after tab(4), five
    // after tab(6).
    EXPECT_EQ(LogLine("a").tab(4).tab(6).str(), "a    ");
    EXPECT_EQ(LogLine("\xC2\xB5g").tab(5).text("x").str(), "\xC2\xB5g  x");  // "µg" is two columns
}

TEST(LogFile, DateItem) {
    EXPECT_EQ(LogDateItem(2026, 3, 5), "date: 5 Mar 2026");
    EXPECT_EQ(LogDateItem(1999, 12, 31), "date: 31 Dec 1999");
    // Searching back from position 0 can match only at the start, so this tests the prefix and
    // does not depend on today's date.
    EXPECT_EQ(LogDateItemToday().rfind("date: ", 0), 0u);
}

TEST(LogFile, AppendWritesCrLfAndKeepsEarlierContent) {
    TempFolder dir("log");
    const std::string path = dir.str("a.LOG");
    // The empty string must come out as an empty line, which gives the two breaks in a row in the
    // bytes below.
    ASSERT_TRUE(AppendLogLines(path, {"one", "", "two"}));
    ASSERT_TRUE(AppendLogLines(path, {"three"}));
    EXPECT_EQ(readBytes(path), "one\r\n\r\ntwo\r\nthree\r\n");
    std::string why;
    // The folder "missing" is never created, so the file cannot be opened and the reason is put in
    // why.
    EXPECT_FALSE(AppendLogLines(dir.str("missing/b.LOG"), {"x"}, &why));
    EXPECT_FALSE(why.empty());
}

TEST(LogFile, FrameConfirmsAfterWriting) {
    TempFolder dir("frame");
    G = GlobalBAS{};
    G.Naam = dir.str("weld.tvm");
    ScriptedMessages boxes;
    // Two appends follow and each shows one confirmation, so two answers are queued.
    boxes.answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
    EXPECT_TRUE(MenuLogAppend({"block 1"}));
    EXPECT_TRUE(MenuLogAppend({"block 2"}));
    EXPECT_EQ(G.LogFile, dir.str("weld.LOG"));
    EXPECT_EQ(readBytes(G.LogFile), "block 1\r\nblock 2\r\n");
    ASSERT_EQ(boxes.count(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, "Data appended to file " + dir.str("weld.LOG"));
    EXPECT_EQ(boxes.shown()[1].title, "Save screen info");
    EXPECT_EQ(boxes.shown()[1].icon, MsgIcon::None);
    // The text and title of the last box are also kept in G, equal to what was shown.
    EXPECT_EQ(G.Melding, "Data appended to file " + dir.str("weld.LOG"));
    EXPECT_EQ(G.MeldingTitel, "Save screen info");
}

TEST(LogFile, FrameRefusesAnUnnamedDataSet) {
    G = GlobalBAS{};
    // A marker value: a refused append must leave the log name of an earlier append as it was.
    G.LogFile = "earlier.LOG";
    ScriptedMessages boxes;
    boxes.answer(MsgAnswer::Ok);
    EXPECT_FALSE(MenuLogAppend({"x"}));
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Print to Log file error");
    EXPECT_EQ(boxes.shown()[0].text,
              "No sample identification name. Therefore no data appended to Log file drive\\curdir\\name.LOG");
    EXPECT_EQ(G.LogFile, "earlier.LOG");
    // An empty name with the extension added would give a file called just ".LOG" in the working
    // folder.
    EXPECT_FALSE(std::filesystem::exists(".LOG"));
}

// A folder "j.doe" must not send the log to a foreign file "j.LOG".
TEST(LogFile, DottedFolderKeepsTheLogBesideTheData) {
    TempFolder dir("dots");
    std::filesystem::create_directories(dir.path() / "j.doe");
    G = GlobalBAS{};
    G.Naam = (dir.path() / "j.doe" / "weld.tvm").string();
    ScriptedMessages boxes;
    boxes.answer(MsgAnswer::Ok);
    ASSERT_TRUE(MenuLogAppend({"x"}));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "j.doe" / "weld.LOG"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "j.LOG"));
}

TEST(LogFile, FailedAppendIsReportedAndNotConfirmed) {
    TempFolder dir("fail");
    G = GlobalBAS{};
    G.LogFile = "earlier.LOG";
    // The folder does not exist, so the name is accepted but the write fails.
    G.Naam = dir.str("no such folder/weld.tvm");
    ScriptedMessages boxes;
    boxes.answer(MsgAnswer::Ok);
    EXPECT_FALSE(MenuLogAppend({"x"}));
    ASSERT_EQ(boxes.count(), 1u);
    const auto& box = boxes.shown()[0];
    EXPECT_EQ(box.title, "Print to Log file error");
    // The message must name the file that could not be written.
    EXPECT_NE(box.text.find(dir.str("no such folder/weld.LOG")), std::string::npos) << box.text;
    EXPECT_EQ(box.text.find("Data appended"), std::string::npos);
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(G.LogFile, "earlier.LOG");
}
