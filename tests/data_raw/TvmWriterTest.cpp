// The .tvm file's text and its atomic write.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>

#include "TestFiles.h"
#include "core/GlobalBAS.h"
#include "data/TvmReader.h"
#include "data/TvmWriter.h"

TEST(TvmWriter, OneValuePerLineInPlainNumberText) {
    GlobalBAS g;
    g.M = 3;
    g.C = {3, 1, 3, 5};  // C(0) (the median) is not written
    EXPECT_EQ(TvmFileText(g), fixture("series_5_1_3.tvm"));
    g.M = 4;
    g.C = {0, 0.00005, 0.5, 1234.5, 2.5e15};
    EXPECT_EQ(TvmFileText(g), "5E-05\r\n0.5\r\n1234.5\r\n2.5E+15\r\n");
    g.M = 2;
    g.C = {0, 0, -1};
    EXPECT_EQ(TvmFileText(g), "0\r\n-1\r\n");
}

namespace {

GlobalBAS seriesOf(const std::vector<double>& values) {
    GlobalBAS g;
    g.M = static_cast<double>(values.size());
    g.C.assign(1, 0.0);
    g.C.insert(g.C.end(), values.begin(), values.end());
    return g;
}

int significantDigits(const std::string& text) {
    const std::string mantissa = text.substr(0, text.find('E'));
    std::string digits;
    for (char c : mantissa)
        if (c >= '0' && c <= '9') digits += c;
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

}  // namespace

// The texts against Python's shortest round-trip digits laid out in the plain number style
// (fixtures/shortest_texts.py): 15 digits where they read back, else the shortest that do.
TEST(TvmWriter, ValueTextsMatchTheShortestReadBackReference) {
    std::istringstream in(fixture("shortest_texts.txt"));
    std::string hex, expected;
    int cases = 0, longer = 0;
    while (in >> hex >> expected) {
        double x = 0;
        const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), x, std::chars_format::hex);
        ASSERT_EQ(r.ec, std::errc()) << hex;
        EXPECT_EQ(tvmValueText(x), expected) << hex;
        ++cases;
        if (significantDigits(expected) > 15) ++longer;
    }
    EXPECT_EQ(cases, 214);
    EXPECT_GT(longer, 100) << "most of the sweep needs 16 or 17 digits";
}

// Every value of the reader's range survives write-then-read bit for bit, in texts of the plain
// style with at most 17 significant digits.
TEST(TvmWriter, SeededSweepReadsBackBitIdentical) {
    std::mt19937_64 gen(20261219);
    std::uniform_real_distribution<double> decade(-10.0, 10.0);
    std::uniform_int_distribution<std::uint64_t> ulps(0, 1000);
    std::vector<double> values;
    for (int k = 0; k < 20000; ++k) {
        double x = std::pow(10.0, decade(gen));
        // Neighbours a few units in the last place away, where 15 digits say too little.
        x = std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + ulps(gen) - 500);
        values.push_back(std::min(1E10, std::max(1E-10, x)));
    }
    int longer = 0;
    for (size_t start = 0; start < values.size(); start += 2000) {
        const std::vector<double> chunk(values.begin() + static_cast<std::ptrdiff_t>(start),
                                        values.begin() + static_cast<std::ptrdiff_t>(start + 2000));
        const std::string text = TvmFileText(seriesOf(chunk));
        const TvmReadResult r = readTvmText(text);
        ASSERT_TRUE(r.accepted()) << r.message;
        ASSERT_EQ(r.values.size(), chunk.size());
        for (size_t k = 0; k < chunk.size(); ++k)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(r.values[k]), std::bit_cast<std::uint64_t>(chunk[k]))
                << tvmValueText(chunk[k]);
        const std::vector<std::string> lines = tvmLines(text);
        ASSERT_EQ(lines.size(), chunk.size());
        for (size_t k = 0; k < chunk.size(); ++k) {
            const std::string& line = lines[k];
            const int digits = significantDigits(line);
            EXPECT_LE(digits, 17) << line;
            if (digits > 15) ++longer;
            EXPECT_EQ(line.find_first_not_of("0123456789.E+-"), std::string::npos) << line;
            EXPECT_NE(line.back(), '.') << line;
            // Exponent form below 0.0001, with a sign and two digits; a plain decimal otherwise.
            const size_t e = line.find('E');
            EXPECT_EQ(e != std::string::npos, chunk[k] < 1E-4) << line;
            if (e != std::string::npos) {
                EXPECT_EQ(line[e + 1], '-') << line;
                EXPECT_EQ(line.size() - e, 4u) << line;
            }
            const size_t mantissaEnd = e == std::string::npos ? line.size() : e;
            if (line.find('.') != std::string::npos) {
                EXPECT_NE(line[mantissaEnd - 1], '0') << "no trailing zero: " << line;
            }
        }
    }
    EXPECT_GT(longer, 10000);
}

// A file of the old writer (15 digits at most) reads the values its texts denote, and those
// values are written again byte for byte.
TEST(TvmWriter, OldFilesReadTheSameAndWriteTheSameBytes) {
    const std::string old = fixture("old_writer_15_digits.tvm");
    const std::vector<double> denoted = {0.123456789012346, 5E-05, 1234.5, 2.5E-10, 9999999999.99999,
                                         0.333333333333333, 1E-10, 10000000000.0, 62.4807363899446,
                                         0.0001, 1.00000000000001E-05};
    const TvmReadResult r = readTvmText(old);
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.values, denoted);
    EXPECT_EQ(TvmFileText(seriesOf(denoted)), old);
}

TEST(TvmWriter, ReplacesAnExistingFileWhole) {
    TempFolder dir("tvm");
    const std::string path = dir.str("weld.tvm");
    ASSERT_TRUE(WriteFileAtomically(path, "1\r\n2\r\n3\r\n4\r\n"));
    ASSERT_TRUE(WriteFileAtomically(path, "7\r\n"));
    EXPECT_EQ(readBytes(path), "7\r\n");
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(TvmWriter, FailureLeavesTheOldFileAndReportsIt) {
    TempFolder dir("tvmfail");
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(dir.str("missing/weld.tvm"), "1\r\n", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(WriteFileAtomically(dir.str(), "1\r\n", &why));  // a folder

    const std::string path = dir.str("ro.tvm");
    ASSERT_TRUE(WriteFileAtomically(path, "1\r\n2\r\n"));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    if (::geteuid() != 0) {  // root may write any file
        EXPECT_FALSE(WriteFileAtomically(path, "9\r\n", &why));
        EXPECT_EQ(readBytes(path), "1\r\n2\r\n");
    }
}
