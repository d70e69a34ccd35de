// The .tvm reader's check of a file's text and the storing of an accepted series.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/TvmReader.h"
#include "TestFiles.h"
#include "core/GlobalBAS.h"

namespace {

// Every line gets its line end, the last one too, so lines(3) holds three values and no empty
// fourth line.
std::string lines(int n, const std::string& value = "1.5", const std::string& eol = "\r\n") {
    std::string s;
    for (int k = 0; k < n; ++k) s += value + eol;
    return s;
}

// A line end closes the line before it. Text after the last one is still a line, but nothing after
// it adds none, so "5\r\n3" and "5\r\n3\r\n" both give two lines.
TEST(TvmReader, LineEnds) {
    using V = std::vector<std::string>;
    EXPECT_EQ(tvmLines(""), V{});
    EXPECT_EQ(tvmLines("5\r\n3\r\n"), (V{"5", "3"}));
    EXPECT_EQ(tvmLines("5\r\n3"), (V{"5", "3"}));
    EXPECT_EQ(tvmLines("5\r3\r"), (V{"5", "3"}));
    // The third line end closes an empty line, which is kept as an entry so that readTvmText can
    // refuse it at its own number.
    EXPECT_EQ(tvmLines("5\r\n3\r\n\r\n"), (V{"5", "3", ""}));
    // A line feed alone ends a line too; it is never kept inside the line.
    EXPECT_EQ(tvmLines("5\n3\n"), (V{"5", "3"}));
    EXPECT_EQ(tvmLines("5\r\r3"), (V{"5", "", "3"}));
    EXPECT_EQ(tvmLines("1\n2\r\n3\r4"), (V{"1", "2", "3", "4"}));
    EXPECT_EQ(tvmLines("5\n\r3"), (V{"5", "", "3"}));  // LF then CR: two line ends
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and "\xBF5" would be one escape.
    EXPECT_EQ(tvmLines("\xEF\xBB\xBF" "5\r\n3"), (V{"5", "3"}));
    EXPECT_EQ(tvmLines("\xEF\xBB\xBF"), V{});
    // Only a leading mark is dropped.
    EXPECT_EQ(tvmLines("5\r\n\xEF\xBB\xBF" "3"), (V{"5", "\xEF\xBB\xBF" "3"}));
}

TEST(TvmReader, LineValues) {
    EXPECT_DOUBLE_EQ(tvmLineValue("1,5"), 1.5);
    // When both separators occur, the later one is the decimal sign: "1.234,5" and "1,234.5" both
    // give 1234.5.
    EXPECT_DOUBLE_EQ(tvmLineValue(" 1.234,5 "), 1234.5);
    EXPECT_DOUBLE_EQ(tvmLineValue("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(tvmLineValue("1D-10"), 1E-10);
    EXPECT_DOUBLE_EQ(tvmLineValue("2.5E-10"), 2.5E-10);
    // Text without a number reads as 0. That lies below the lowest accepted value 1E-10, so the
    // range check also refuses empty lines and words.
    EXPECT_DOUBLE_EQ(tvmLineValue(""), 0);
    EXPECT_DOUBLE_EQ(tvmLineValue("abc"), 0);
}

TEST(TvmReader, AcceptedAndRefusedTexts) {
    struct Case {
        const char* what;
        std::string text;
        int message;
        int count;
    };
    std::string bad10th = lines(9) + "0\r\n" + lines(1991);
    const Case cases[] = {
        {"two values", "5\r\n3\r\n", 0, 2},
        {"no line end after the last", "5\r\n3", 0, 2},
        {"comma decimals", "1,5\r\n2,25\r\n", 0, 2},
        {"bounds accepted", "1D-10\r\n1E+10\r\n", 0, 2},
        {"2000 values", lines(2000), 0, 2000},
        {"extra empty last line", "5\r\n3\r\n\r\n", 920, 3},
        {"2001 values", lines(2001), 915, 2001},
        {"2001 values with a bad 10th", bad10th, 920, 10},
        {"bad value after 2000", lines(2003) + "x\r\n", 920, 2004},
        {"bad first line", "0\r\n5\r\n3\r\n", 925, 1},
        {"below the lowest", "5\r\n9.9E-11\r\n", 920, 2},
        {"above the highest", "5\r\n1.0000001E+10\r\n", 920, 2},
        {"negative", "5\r\n-3\r\n", 920, 2},
        {"text", "5\r\nabc\r\n", 920, 2},
        {"line feeds only", "5\n3\n4\n", 0, 3},
        {"one value", "5\r\n", 925, 1},
        {"empty file", "", 925, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TvmReadResult r = readTvmText(c.text);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.count, c.count);
        // A refused text hands over no values at all, not even the good ones before the bad line.
        if (c.message == 0)
            EXPECT_EQ(static_cast<int>(r.values.size()), c.count);
        else
            EXPECT_TRUE(r.values.empty());
    }
    EXPECT_EQ(readTvmText("1,5\r\n2,25\r\n").values, (std::vector<double>{1.5, 2.25}));
}

// A line of several numbers (a column export, a thousands blank) is refused at that line instead
// of being read as one number made of all its digits; blanks and tabs around a number are not.
TEST(TvmReader, LinesOfSeveralNumbersAreRefusedAtTheirLine) {
    constexpr int Joined = TvmReadResult::JoinedNumbers;
    struct Case {
        const char* what;
        std::string text;
        int message;
        int count;
        std::vector<double> values;
    };
    // A line is joined when a second number follows after blanks, a tab, a semicolon or a
    // separator that can't belong to the first. "1.5,2.5,3.5" is refused because its points and
    // commas don't fit one number, while "1,234,567.5" has thousands groups and one decimal point.
    // Once a word, a dash or a bracket follows the number, later digits are a comment: "7.25 see
    // note 2, p. 3" is 7.25.
    const Case cases[] = {
        {"column export", "1\t2\t3\r\n4\t5\t6\r\n", Joined, 1, {}},
        {"thousands blank", "5\r\n1 000\r\n", Joined, 2, {}},
        {"two blanks between", "5\r\n3  4\r\n", Joined, 2, {}},
        {"comma decimals", "1,5\r\n2,5\t3,5\r\n", Joined, 2, {}},
        {"a negative second column", "1\r\n2\t-3\r\n", Joined, 2, {}},
        {"a second value without its zero", "2 .5\r\n3\r\n", Joined, 1, {}},
        {"after 2000 values: this line, not the count", lines(2001) + "1 2\r\n", Joined, 2002, {}},
        {"a first line: this line, not too few", "1 2\r\n", Joined, 1, {}},
        {"blanks around", " 12 \r\n3\r\n", 0, 2, {12, 3}},
        {"tabs around", "\t12\t\r\n \t3 \t\r\n", 0, 2, {12, 3}},
        {"comma decimal", "1,5\r\n2\r\n", 0, 2, {1.5, 2}},
        {"a word after the number, as before", "5 mg\r\n3\r\n", 0, 2, {5, 3}},
        {"semicolon export, comma decimals", "1,5;2,5;3,5\r\n4\r\n", Joined, 1, {}},
        {"semicolon export with blanks", "4\r\n1,5 ; 2,5\r\n", Joined, 2, {}},
        {"comma export, period decimals", "1.5,2.5,3.5\r\n4\r\n", Joined, 1, {}},
        {"thousands separators of either kind", "1,234,567.5\r\n1.234.567,5\r\n", 0, 2, {1234567.5, 1234567.5}},
        {"a semicolon after the number", "12;\r\n3 ; note\r\n", 0, 2, {12, 3}},
        {"a comment with points and commas", "12.5 mg, sample 3.\r\n0,5 mg/m3.\r\n", 0, 2, {12.5, 0.5}},
        {"a comment with a comma after a period decimal", "12.5 # shift 1, hall A\r\n3,2 (approx.)\r\n", 0, 2,
         {12.5, 3.2}},
        {"a comment with a number in it", "7.25 see note 2, p. 3\r\n4\r\n", 0, 2, {7.25, 4}},
        {"a dash after the number", "12 - estimated\r\n4\r\n", 0, 2, {12, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TvmReadResult r = readTvmText(c.text);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.values, c.values);
    }
    // For joined numbers the text names the line, which it gets from the count in the result; the
    // other two messages checked here give no line.
    EXPECT_EQ(tvmRefusalText(readTvmText("1\t2\t3\r\n4\t5\t6\r\n")),
              "File contains more than one number in line 1.");
    EXPECT_EQ(tvmRefusalText(readTvmText("5\r\n7\r\n1 000\r\n")),
              "File contains more than one number in line 3.");
    EXPECT_EQ(tvmRefusalText(readTvmText("5\r\n0\r\n")), "File contains values <1D-10 or >1D+10. ");
    EXPECT_EQ(tvmRefusalText(readTvmText("5\r\n")), "File contains less than 2 records.");
}

// Files as other systems and editors write them: every line end reads as one, a leading UTF-8
// byte-order mark is skipped, and two lines never make one number.
TEST(TvmReader, FixtureFilesWithOtherLineEndsAndByteOrderMark) {
    struct Case {
        const char* file;
        int message;
        std::vector<double> values;
    };
    // The reader keeps the order of the file, so 5, 3, 4 stays unsorted here. Sorting belongs to
    // storeTvmSeries.
    const Case cases[] = {
        {"series_5_1_3.tvm", 0, {1, 3, 5}},
        {"lf_only.tvm", 0, {5, 3, 4}},
        {"mixed_line_ends.tvm", 0, {1, 2, 3}},  // read as 12 and 3 before
        {"cr_only.tvm", 0, {5, 3, 4}},
        {"bom_crlf.tvm", 0, {5, 3}},
        {"bom_lf.tvm", 0, {2.5, 1.5}},
        {"lf_extra_empty_line.tvm", 920, {}},  // an empty line is a bad value, as with CR LF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = fixture(c.file);
        // A missing fixture reads as empty text and would otherwise look like a refused file with
        // message 925.
        ASSERT_FALSE(text.empty());
        const TvmReadResult r = readTvmText(text);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.values, c.values);
    }
}

TEST(TvmReader, StoredSeries) {
    // storeTvmSeries writes into the shared block G, so each test starts from a fresh one to keep
    // values of earlier tests out.
    G = GlobalBAS{};
    G.TvmVal = 7.0;
    G.Dimensie = "mg/m3";
    // The three flags start as true, the opposite of what is expected, so the checks fail if
    // storing leaves them alone.
    G.NewTvmFile = true;
    G.DetectieActief = true;
    G.RegressieSchatting = true;
    storeTvmSeries("/data/a.tvm", {5, 3});
    EXPECT_EQ(G.Naam, "/data/a.tvm");
    EXPECT_EQ(G.M, 2);
    EXPECT_EQ(G.InvoerModus, "R");
    ASSERT_EQ(G.C.size(), 3u);
    EXPECT_EQ(G.C[1], 3);
    EXPECT_EQ(G.C[2], 5);
    // C(0) holds the median. For an even count it is the mean of the middle two, (3 + 5) / 2 = 4.
    EXPECT_EQ(G.C[0], 4);
    EXPECT_EQ(G.SortOrder, "Ascending");
    // The detection bounds lie 5 % outside the series: 0.95 * 3 = 2.85 and 1.05 * 5 = 5.25.
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 2.85);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 5.25);
    EXPECT_EQ(G.Df, 1);
    EXPECT_EQ(G.IndexOnder, 1);
    EXPECT_EQ(G.IndexBoven, 2);
    EXPECT_EQ(G.NRegressie, 2);
    EXPECT_TRUE(G.BasisOK);
    EXPECT_TRUE(G.GMGSDOK);
    EXPECT_FALSE(G.NewTvmFile);
    EXPECT_FALSE(G.DetectieActief);
    EXPECT_FALSE(G.RegressieSchatting);
    ASSERT_EQ(G.CTransf.size(), 3u);
    // Index 0 is transformed too, so CTransf(0) is the logarithm of the median, ln 4, and not the
    // median of the logarithms.
    for (int k = 0; k <= 2; ++k) EXPECT_DOUBLE_EQ(G.CTransf[k], std::log(G.C[k]));
    // Not the reader's: the unit and the limit value.
    EXPECT_EQ(G.Dimensie, "mg/m3");
    EXPECT_EQ(G.TvmVal, 7.0);
}

TEST(TvmReader, StoredSeriesSortedWithOddMedian) {
    G = GlobalBAS{};
    storeTvmSeries("b", {9, 7, 5, 3, 1});
    // With an odd count the middle value itself, 5, stands at C(0), and the sorted series follows
    // from C(1).
    EXPECT_EQ(G.C, (std::vector<double>{5, 1, 3, 5, 7, 9}));
    EXPECT_EQ(G.SortOrder, "Ascending");
    EXPECT_EQ(G.Df, 4);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.95);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 9.45);
    // G is not reset in between, so a shorter series must replace the longer one whole: C shrinks
    // from six entries to five. The new median is (2 + 4) / 2 = 3.
    storeTvmSeries("c", {1, 4, 2, 8});
    EXPECT_EQ(G.C, (std::vector<double>{3, 1, 2, 4, 8}));
    EXPECT_EQ(G.M, 4);
}

}  // namespace
