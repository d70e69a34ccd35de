// Coefficient file reader: table positions, item syntax, and missing, short
// or damaged files (tiny fixtures written into a temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Coefficients.h"
#include "core/GlobalBAS.h"

namespace fs = std::filesystem;

namespace {

class CoefficientsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        G = GlobalBAS{};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("tarvomet_cof_" + std::string(info->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path write(const std::string& name, const std::string& text)
    {
        std::ofstream out(dir / name, std::ios::binary);
        out << text;
        return dir / name;
    }
    // Entry k holds k + 1, so every table position shows the entry it came from.
    static std::string counting(int count, const std::string& sep = "\n")
    {
        std::string s;
        for (int k = 0; k < count; ++k) s += std::to_string(k + 1) + sep;
        return s;
    }
    static std::string readAll(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir;
};

// The source tree: from the environment, else the tree this test was built from.
fs::path sourceDir()
{
    const char* env = std::getenv("TARVOMET_SOURCE_DIR");
    return fs::path(env && *env ? env : CORE_DIST_SOURCE_DIR);
}

// Everything the loader fills, as one list, for comparing two loads.
std::vector<double> snapshot()
{
    std::vector<double> v(G.CofTab1.begin(), G.CofTab1.end());
    v.insert(v.end(), G.PlotPosCoef.begin(), G.PlotPosCoef.end());
    v.insert(v.end(), G.NormInvCoef.begin(), G.NormInvCoef.end());
    v.insert(v.end(), G.NormStaartCoef.begin(), G.NormStaartCoef.end());
    for (const auto& row : G.SWCoef) v.insert(v.end(), std::begin(row), std::end(row));
    for (double c : {G.Z90, G.Z95, G.Z99, G.ZM, G.ZSS, G.BF1, G.XX90, G.XX95, G.TH}) v.push_back(c);
    return v;
}

}  // namespace

TEST_F(CoefficientsTest, EveryEntryGoesToItsPosition)
{
    LeesCoefficienten(write("a.cof", counting(380)), write("b.txt", counting(60)));
    for (int e = 0; e <= 195; ++e) EXPECT_EQ(G.CofTab1[e], e + 1);
    for (int e = 196; e <= 219; ++e) EXPECT_EQ(G.PlotPosCoef[e - 195], e + 1);
    for (int e = 277; e <= 291; ++e) EXPECT_EQ(G.NormInvCoef[e - 276], e + 1);
    for (int e = 292; e <= 310; ++e) EXPECT_EQ(G.NormStaartCoef[e - 291], e + 1);
    EXPECT_EQ(G.PlotPosCoef[0], 0.0);
    EXPECT_EQ(G.NormInvCoef[0], 0.0);
    EXPECT_EQ(G.NormStaartCoef[0], 0.0);

    const int length[11] = {0, 6, 6, 4, 4, 4, 3, 2, 2, 2, 2};
    int e = 0;
    for (int row = 0; row <= 10; ++row)
        for (int col = 0; col <= 6; ++col) {
            if (col < length[row]) EXPECT_EQ(G.SWCoef[row][col], ++e) << row << "," << col;
            else EXPECT_EQ(G.SWCoef[row][col], 0.0) << row << "," << col;
        }
    EXPECT_EQ(e, 35);
    const double constants[] = {G.Z90, G.Z95, G.Z99, G.ZM, G.ZSS, G.BF1, G.XX90, G.XX95};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(constants[k], 36 + k);
    EXPECT_EQ(G.TH, 50);
}

// The shipped files, read by fixed name from the working directory as at
// start-up, hold the published constants at their positions.
TEST_F(CoefficientsTest, ShippedFilesFromWorkingDirectory)
{
    LeesCoefficienten();
    EXPECT_EQ(G.CofTab1[0], 1.02938);
    EXPECT_EQ(G.CofTab1[18], 1.53875);
    EXPECT_EQ(G.CofTab1[97], 0.06200);
    EXPECT_EQ(G.CofTab1[98], 0.0);
    EXPECT_EQ(G.PlotPosCoef[1], 0.580115);
    EXPECT_EQ(G.PlotPosCoef[24], -0.017614);
    EXPECT_EQ(G.NormInvCoef[1], -8.2095);
    EXPECT_EQ(G.NormInvCoef[15], 2.50662823884);
    EXPECT_EQ(G.NormStaartCoef[1], 3.99019417011);
    EXPECT_EQ(G.NormStaartCoef[8], 3.98064794E-4);
    EXPECT_EQ(G.NormStaartCoef[19], -0.399903438504);
    EXPECT_EQ(G.SWCoef[1][1], 0.221157);
    EXPECT_EQ(G.SWCoef[3][3], -6.714E-4);
    EXPECT_EQ(G.SWCoef[10][1], 0.459);
    EXPECT_EQ(G.Z90, 1.2816);
    EXPECT_EQ(G.XX95, 0.622);
    EXPECT_EQ(G.TH, 0.375);

    // The copies beside the tests are the files of the source tree.
    const auto fromCwd = snapshot();
    G = GlobalBAS{};
    LeesCoefficientenUit(sourceDir() / "resources");
    EXPECT_EQ(snapshot(), fromCwd);
}

// One number per line, several per line with commas or blanks, tabs and
// either line end: the same tables.
TEST_F(CoefficientsTest, LayoutsGiveTheSameTables)
{
    const fs::path res = sourceDir() / "resources";
    LeesCoefficientenUit(res);
    const auto reference = snapshot();

    auto relayout = [](const std::string& text, int perLine, const std::string& sep, const std::string& eol) {
        std::vector<std::string> items;
        std::string cur;
        for (char c : text) {
            if (c == '\r' || c == '\n') {
                if (!cur.empty()) items.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) items.push_back(cur);
        std::string out;
        for (size_t k = 0; k < items.size(); ++k) {
            out += items[k];
            out += ((k + 1) % perLine == 0 || k + 1 == items.size()) ? eol : sep;
        }
        return out;
    };
    const std::string cof = readAll(res / "TARVOMET.COF");
    const std::string asr = readAll(res / "asr94COF.txt");
    struct Layout { int perLine; const char* sep; const char* eol; };
    for (const Layout& l : {Layout{1, "", "\n"}, Layout{7, ",", "\r\n"}, Layout{5, ", ", "\n"},
                            Layout{4, " , ", "\n"}, Layout{6, " ", "\r\n"}, Layout{3, "\t", "\n"},
                            Layout{1000, "  ", "\n"}}) {
        G = GlobalBAS{};
        LeesCoefficienten(write("c.cof", "  " + relayout(cof, l.perLine, l.sep, l.eol)),
                          write("c.txt", relayout(asr, l.perLine, l.sep, l.eol)));
        EXPECT_EQ(snapshot(), reference) << "per line " << l.perLine << " separator '" << l.sep << "'";
    }
}

TEST_F(CoefficientsTest, ItemSyntax)
{
    const auto v = LeesCoefficientItems(
        write("x.txt", "1.2E-05 3e2,-4.5E+01\n.5 +2 -0.017614\n7, 8 ,9\r\n10\n\n11\n"), 14);
    const std::vector<double> want = {1.2E-05, 300, -45, 0.5, 2, -0.017614, 7, 8, 9, 10, 11, 0, 0, 0};
    EXPECT_EQ(v, want);
}

// An item that is not a number leaves its own position 0; the next items
// keep their positions.
TEST_F(CoefficientsTest, BadItemsLeaveZero)
{
    const auto v = LeesCoefficientItems(
        write("x.txt", "1\nabc\n3\n1.2.3 5 nan,7,,9\ninf 11 1,5e 13 1E999 15 4x 17\n"), 17);
    const std::vector<double> want = {1, 0, 3, 0, 5, 0, 7, 0, 9, 0, 11, 1, 0, 13, 0, 15, 0};
    EXPECT_EQ(v, want);
}

// A file with 300 numbers fills the tables up to position 8 of the normal
// integral table; the rest stays 0.
TEST_F(CoefficientsTest, ShortFile)
{
    LeesCoefficienten(write("a.cof", counting(300)), write("b.txt", counting(27, ",")));
    EXPECT_EQ(G.CofTab1[195], 196);
    EXPECT_EQ(G.PlotPosCoef[24], 220);
    EXPECT_EQ(G.NormInvCoef[15], 292);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(G.NormStaartCoef[k], 292 + k);
    for (int k = 9; k <= 19; ++k) EXPECT_EQ(G.NormStaartCoef[k], 0.0) << k;
    EXPECT_EQ(G.SWCoef[6][2], 27);   // entry 26, the last one present
    EXPECT_EQ(G.SWCoef[7][0], 0.0);  // entry 27 is missing
    EXPECT_EQ(G.Z90, 0.0);
    EXPECT_EQ(G.TH, 0.0);
}

// A missing file leaves its tables 0 and the other file is still read.
TEST_F(CoefficientsTest, MissingFiles)
{
    G.NormInvCoef[3] = 5;  // the load starts from empty tables
    LeesCoefficienten(dir / "none.cof", write("b.txt", counting(53)));
    for (double v : G.CofTab1) EXPECT_EQ(v, 0.0);
    for (double v : G.NormInvCoef) EXPECT_EQ(v, 0.0);
    for (double v : G.NormStaartCoef) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(G.SWCoef[1][0], 1);
    EXPECT_EQ(G.TH, 50);

    G = GlobalBAS{};
    LeesCoefficienten(write("a.cof", counting(370)), dir / "none.txt");
    EXPECT_EQ(G.NormStaartCoef[19], 311);
    EXPECT_EQ(G.SWCoef[1][1], 0.0);
    EXPECT_EQ(G.TH, 0.0);

    G = GlobalBAS{};
    LeesCoefficientenUit(dir / "no such folder");
    for (double v : snapshot()) EXPECT_EQ(v, 0.0);

    EXPECT_EQ(LeesCoefficientItems(dir / "none", 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(LeesCoefficientItems(write("empty.txt", ""), 2), (std::vector<double>{0, 0}));
}

namespace {
// Each file is taken from the first folder holding it: the working folder, then the program's.
TEST_F(CoefficientsTest, EachFileFromTheFirstFolderHoldingIt)
{
    const fs::path work = dir / "work", program = dir / "program";
    fs::create_directories(work);
    fs::create_directories(program);
    const auto put = [](const fs::path& folder, const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    put(program, "TARVOMET.COF", counting(370));
    put(program, "asr94COF.txt", counting(53));

    // Only beside the program: read from there, nothing missing.
    CoefficientFileSearch s = readCoefficientFiles({work, program});
    EXPECT_TRUE(s.missing.empty());
    EXPECT_EQ(s.cofFile, program / "TARVOMET.COF");
    EXPECT_EQ(G.CofTab1[0], 1);
    EXPECT_EQ(G.TH, 50);

    // The working folder comes first, file by file.
    put(work, "asr94COF.txt", counting(53, " 0\n"));  // every second item 0
    s = readCoefficientFiles({work, program});
    EXPECT_EQ(s.cofFile, program / "TARVOMET.COF");
    EXPECT_EQ(s.asrFile, work / "asr94COF.txt");
    EXPECT_EQ(G.CofTab1[0], 1);
    EXPECT_EQ(G.SWCoef[1][1], 0.0);

    // A folder (not a file) of the name does not count.
    fs::create_directories(work / "TARVOMET.COF");
    EXPECT_EQ(findCoefficientFiles({work, program}).cofFile, program / "TARVOMET.COF");

    // Neither folder: both missing, tables 0.
    fs::remove_all(program);
    fs::remove(work / "asr94COF.txt");
    G.CofTab1[0] = 7;
    s = readCoefficientFiles({work, program});
    EXPECT_EQ(s.missing, (std::vector<std::string>{"TARVOMET.COF", "asr94COF.txt"}));
    for (double v : snapshot()) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(readCoefficientFiles({}).missing.size(), 2u);
}

TEST(CoefficientFilesMessage, NamesTheMissingFilesAndTheFoldersSearched)
{
    EXPECT_EQ(missingCoefficientFilesMessage({}, {"/a"}, "\r"), "");
    EXPECT_EQ(missingCoefficientFilesMessage({"asr94COF.txt"}, {"/home/u/data", "/opt/tarvomet/bin"}, "\r"),
              "This coefficient file was found neither in the working folder nor in the program's folder:\r"
              "    asr94COF.txt (Shapiro-Wilk test)\r\r"
              "Folders searched:\r    /home/u/data\r    /opt/tarvomet/bin\r\r"
              "Results that need this file are wrong until it is put into one of these folders and the "
              "program is started again.");
    // Both files; a folder named twice (started from the program's folder) is listed once.
    EXPECT_EQ(missingCoefficientFilesMessage({"TARVOMET.COF", "asr94COF.txt"}, {"/opt/t/bin", "/opt/t/./bin"}, "\n"),
              "These coefficient files were found neither in the working folder nor in the program's folder:\n"
              "    TARVOMET.COF (normal distribution and normal scores)\n"
              "    asr94COF.txt (Shapiro-Wilk test)\n\n"
              "Folders searched:\n    /opt/t/bin\n\n"
              "Results that need these files are wrong until they are put into one of these folders and the "
              "program is started again.");
}
}  // namespace
