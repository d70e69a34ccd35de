#include "data/TvmReader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"

namespace {

constexpr int MaxValues = 2000;
constexpr double LowestValue = 1E-10;
constexpr double HighestValue = 1E+10;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Walks the lines of a text one by one (see tvmLines).
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {
        if (text_.substr(0, ByteOrderMark.size()) == ByteOrderMark) pos_ = ByteOrderMark.size();
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    std::string_view next() {
        const size_t start = pos_;
        const size_t end = text_.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            pos_ = text_.size();
            return text_.substr(start);
        }
        pos_ = end + 1;
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return text_.substr(start, end - start);
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> tvmLines(std::string_view text) {
    std::vector<std::string> lines;
    LineCursor cur(text);
    while (!cur.atEnd()) lines.emplace_back(cur.next());
    return lines;
}

namespace {

// The start of a line that can belong to its number (digits, separators, signs, exponent
// letters, blanks, tabs, semicolons); a comment after it ("12.5 # shift 1, hall A") takes no
// part in finding the decimal separator. A line in the "&H" / "&O" notation is kept whole.
std::string_view numericStart(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] == '&') return line;
    size_t k = 0;
    while (k < line.size() && std::string_view("0123456789.,+-eEdD \t;").find(line[k]) != std::string_view::npos) ++k;
    return line.substr(0, k);
}

}  // namespace

double tvmLineValue(std::string_view line) {
    return readNumber(KommaNaarPunt(trimBlanks(numericStart(line))));
}

bool tvmLineJoinsNumbers(std::string_view whole) {
    const std::string_view line = numericStart(whole);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isSeparator = [](char c) { return c == '.' || c == ','; };
    // A semicolon parts two numbers as a blank does (the column export of a comma-decimal locale).
    const auto isGap = [](char c) { return c == ' ' || c == '\t' || c == ';'; };
    // One number holds its separators in at most two runs ("1,234,567.5", "1.234,5"): a period
    // and a comma that take turns again ("1.5,2.5,3.5") part several numbers.
    int runs = 0;
    char last = 0;
    for (char c : line) {
        if (isSeparator(c) && c != last) {
            last = c;
            if (++runs > 2) return true;
        }
    }
    size_t k = 0;
    while (k < line.size()) {
        if (!isGap(line[k])) {
            ++k;
            continue;
        }
        const size_t start = k;
        while (k < line.size() && isGap(line[k])) ++k;
        if (start == 0 || k == line.size()) continue;  // around the number
        const char before = line[start - 1], after = line[k];
        // A sign counts only before a digit or separator: "12 - estimated" holds one number.
        const bool signedNumber = (after == '+' || after == '-') && k + 1 < line.size() &&
                                  (isDigit(line[k + 1]) || isSeparator(line[k + 1]));
        if ((isDigit(before) || isSeparator(before)) && (isDigit(after) || isSeparator(after) || signedNumber))
            return true;
    }
    return false;
}

TvmReadResult readTvmText(std::string_view text) {
    TvmReadResult r;
    LineCursor cur(text);
    std::vector<double> values;
    while (!cur.atEnd()) {
        ++r.count;
        if (r.count > MaxValues) r.message = 915;  // counting goes on
        const std::string_view line = cur.next();
        if (tvmLineJoinsNumbers(line)) {
            r.message = TvmReadResult::JoinedNumbers;
            break;
        }
        const double v = tvmLineValue(line);
        if (!(v >= LowestValue && v <= HighestValue)) {
            r.message = 920;
            break;
        }
        if (r.count <= MaxValues) values.push_back(v);
    }
    if (r.count < 2 && r.message != TvmReadResult::JoinedNumbers) r.message = 925;
    if (r.accepted()) r.values = std::move(values);
    return r;
}

std::string tvmRefusalText(const TvmReadResult& result) {
    if (result.message == TvmReadResult::JoinedNumbers)
        return "File contains more than one number in line " + std::to_string(result.count) + ".";
    return LoadResString(result.message);
}

bool readWholeFile(const std::string& path, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(path), ec)) return false;
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in) return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    text = std::move(content);
    return true;
}

void storeTvmSeries(const std::string& name, const std::vector<double>& values) {
    const int n = static_cast<int>(values.size());
    G.Naam = name;
    G.M = n;
    G.NewTvmFile = false;
    G.InvoerModus = "R";
    G.SortOrder = "Ascending";
    G.C.assign(static_cast<size_t>(n) + 1, 0.0);
    G.CTransf.assign(static_cast<size_t>(n) + 1, 0.0);
    for (int k = 1; k <= n; ++k) {
        G.C[k] = values[k - 1];
        if (k >= 2 && G.C[k] < G.C[k - 1]) G.SortOrder = "Onbekend";
    }
    ShellSort(G.M, G.C, G.SortOrder);
    // The series is in order now, also for two values, which the sort puts in
    // order without touching the order state.
    G.SortOrder = "Ascending";
    storeMedianAndLogs(n);
    G.GMGSDOK = true;
    G.BasisOK = true;
    G.DetectieActief = false;
    G.RegressieSchatting = false;
    G.DetecOnderGrens = 0.95 * G.C[1];
    G.DetecBovenGrens = 1.05 * G.C[n];
    G.IndexOnder = 1;
    G.IndexBoven = n;
    G.NRegressie = n;
    Vrijheidsgraden();
}
