/*
 * Loads numeric coefficients from two text files into the shared block G. Each file is cut into
 * items, the items become numbers by position, and fixed position ranges are copied into the
 * tables, so one item too many or too few shifts everything after it. Unreadable input does not
 * stop the load but leaves zeros. readCoefficientFiles() first searches a list of folders, and the
 * names it reports as missing can be turned into a notice.
 */
#include "Coefficients.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "GlobalBAS.h"

namespace {

// Must stay above 310, the highest position LeesCoefficienten() reads, because it indexes the
// vector unchecked.
constexpr int kCofCount = 370;
// Must stay above 49 for the same reason: G.TH is taken from position 49.
constexpr int kAsrCount = 53;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A decimal number with a period as decimal mark and an optional exponent;
// the whole item must be the number.
bool parseNumber(std::string_view item, double& value)
{
    // from_chars accepts no leading plus, so it is removed here; "+-5" is refused because the rest
    // would otherwise pass as -5.
    if (!item.empty() && item.front() == '+') {
        item.remove_prefix(1);
        if (!item.empty() && item.front() == '-') return false;
    }
    // from_chars also takes "inf" and "nan", which are no numbers here.
    if (item.empty() || !(std::isdigit(static_cast<unsigned char>(item.front())) ||
                          item.front() == '.' || item.front() == '-'))
        return false;
    const char* first = item.data();
    const char* last = first + item.size();
    double v = 0;
    const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // Text left over, as in "12abc", and values outside double's range are refused. "-inf" passes
    // the first-character test above and is stopped by isfinite. On failure the caller's value
    // stays untouched.
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// Splits one line into items: blanks before an item are skipped; an item ends
// at a comma, a blank or the end of the line; blanks around a comma belong to
// that one separator, so "1 , 2" is two items and "1,,2" has an empty middle item.
void splitLine(std::string_view line, std::vector<std::string_view>& items)
{
    size_t pos = 0;
    const size_t n = line.size();
    auto skipBlanks = [&] {
        while (pos < n && isBlank(line[pos])) ++pos;
    };
    while (true) {
        skipBlanks();
        if (pos >= n) return;
        const size_t start = pos;
        while (pos < n && line[pos] != ',' && !isBlank(line[pos])) ++pos;
        // At a leading comma the item is empty, so ",5" yields an empty item and "5".
        items.push_back(line.substr(start, pos - start));
        skipBlanks();
        if (pos < n && line[pos] == ',') {
            ++pos;
            // Every further comma closes an empty item.
            for (skipBlanks(); pos < n && line[pos] == ','; skipBlanks()) {
                items.push_back(std::string_view());
                ++pos;
            }
        }
    }
}

void clearTables()
{
    G.CofTab1.fill(0);
    G.PlotPosCoef.fill(0);
    G.NormInvCoef.fill(0);
    G.NormStaartCoef.fill(0);
    for (auto& row : G.SWCoef)
        for (double& v : row) v = 0;
    G.Z90 = G.Z95 = G.Z99 = G.ZM = G.ZSS = G.BF1 = G.XX90 = G.XX95 = G.TH = 0;
}

}  // namespace

std::vector<double> LeesCoefficientItems(const std::filesystem::path& file, int count)
{
    std::vector<double> values(count > 0 ? static_cast<size_t>(count) : 0, 0.0);
    std::ifstream in(file, std::ios::binary);
    if (!in) return values;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // The items are views into text, which must stay alive and unchanged while they are used.
    std::vector<std::string_view> items;
    const std::string_view all(text);
    size_t start = 0;
    while (start < all.size() && items.size() < values.size()) {
        size_t end = all.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = all.size();
        splitLine(all.substr(start, end - start), items);
        // Steps over one line-end character. With CR LF the LF then ends an empty line, which adds
        // no items, so either line ending works.
        start = end + 1;
    }
    for (size_t k = 0; k < values.size() && k < items.size(); ++k) {
        double v = 0;
        // A refused item keeps its place as 0, so the numbers after it do not shift.
        if (parseNumber(items[k], v)) values[k] = v;
    }
    return values;
}

void LeesCoefficienten(const std::filesystem::path& cofFile, const std::filesystem::path& asrFile)
{
    // Some elements get no file item, such as index 0 of PlotPosCoef and row 0 of SWCoef; clearing
    // first keeps older values out of them.
    clearTables();

    const std::vector<double> cof = LeesCoefficientItems(cofFile, kCofCount);
    for (int e = 0; e <= 195; ++e) G.CofTab1[e] = cof[e];
    // Positions 196 to 219 fill elements 1 to 24; in the same way 277 to 291 fill 1 to 15 and 292
    // to 310 fill 1 to 19.
    for (int e = 196; e <= 219; ++e) G.PlotPosCoef[e - 195] = cof[e];
    for (int e = 277; e <= 291; ++e) G.NormInvCoef[e - 276] = cof[e];
    for (int e = 292; e <= 310; ++e) G.NormStaartCoef[e - 291] = cof[e];

    const std::vector<double> asr = LeesCoefficientItems(asrFile, kAsrCount);
    // Rows 1..10 of the Shapiro-Wilk polynomial coefficients, with their lengths.
    static constexpr int rowLength[11] = {0, 6, 6, 4, 4, 4, 3, 2, 2, 2, 2};
    // Runs on through both loops: the row lengths add up to 35, so the rows take positions 0 to 34
    // and the constants 35 to 42. G.TH has its own fixed position.
    int e = 0;
    for (int row = 1; row <= 10; ++row)
        for (int col = 0; col < rowLength[row]; ++col) G.SWCoef[row][col] = asr[e++];
    double* constants[] = {&G.Z90, &G.Z95, &G.Z99, &G.ZM, &G.ZSS, &G.BF1, &G.XX90, &G.XX95};
    for (double* c : constants) *c = asr[e++];
    G.TH = asr[49];
}

void LeesCoefficientenUit(const std::filesystem::path& directory)
{
    LeesCoefficienten(directory / "TARVOMET.COF", directory / "asr94COF.txt");
}

namespace {
const char* const kCofName = "TARVOMET.COF";
const char* const kAsrName = "asr94COF.txt";

// An earlier folder wins. The error_code form makes an unreachable folder a plain miss instead of
// an exception, and the trial open passes over a file that exists but cannot be read.
std::filesystem::path firstHolding(const std::vector<std::filesystem::path>& folders, const char* name)
{
    for (const std::filesystem::path& folder : folders) {
        if (folder.empty()) continue;
        const std::filesystem::path file = folder / name;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (std::ifstream(file, std::ios::binary)) return file;
    }
    return {};
}
}  // namespace

CoefficientFileSearch findCoefficientFiles(const std::vector<std::filesystem::path>& folders)
{
    CoefficientFileSearch s;
    s.cofFile = firstHolding(folders, kCofName);
    s.asrFile = firstHolding(folders, kAsrName);
    if (s.cofFile.empty()) s.missing.emplace_back(kCofName);
    if (s.asrFile.empty()) s.missing.emplace_back(kAsrName);
    return s;
}

CoefficientFileSearch readCoefficientFiles(const std::vector<std::filesystem::path>& folders)
{
    const CoefficientFileSearch s = findCoefficientFiles(folders);
    // A file not found is read from an empty name, which leaves its tables 0.
    LeesCoefficienten(s.cofFile, s.asrFile);
    return s;
}

std::string missingCoefficientFilesMessage(const std::vector<std::string>& missing,
                                           const std::vector<std::filesystem::path>& folders,
                                           const std::string& lineBreak)
{
    if (missing.empty()) return {};
    std::string text = missing.size() == 1 ? "This coefficient file was found neither in the working folder nor "
                                             "in the program's folder:"
                                           : "These coefficient files were found neither in the working folder "
                                             "nor in the program's folder:";
    for (const std::string& name : missing) {
        text += lineBreak + "    " + name;
        if (name == kCofName) text += " (normal distribution and normal scores)";
        if (name == kAsrName) text += " (Shapiro-Wilk test)";
    }
    text += lineBreak + lineBreak + "Folders searched:";
    std::vector<std::filesystem::path> shown;
    for (const std::filesystem::path& f : folders) {
        if (f.empty()) continue;
        // Normalising is textual only: "a/./b" and "a/b" are listed once, but a relative and an
        // absolute spelling of one folder both appear.
        const std::filesystem::path normal = f.lexically_normal();
        bool seen = false;
        for (const auto& p : shown) seen = seen || p == normal;
        if (seen) continue;
        shown.push_back(normal);
        text += lineBreak + "    " + normal.string();
    }
    text += lineBreak + lineBreak +
            (missing.size() == 1 ? "Results that need this file are wrong until it is put into one of these "
                                   "folders and the program is started again."
                                 : "Results that need these files are wrong until they are put into one of "
                                   "these folders and the program is started again.");
    return text;
}

void LeesCoefficienten()
{
    LeesCoefficienten("TARVOMET.COF", "asr94COF.txt");
}
