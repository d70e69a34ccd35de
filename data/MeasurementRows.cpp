/*
 * Reads, checks and changes the measurement values held in the global data block. Grid row r
 * stands for C(r + 1); slot 0 of C is not a value, so M values need arrays of M + 1 elements.
 * Typed text passes through GridValueOf before it is stored, and adding or deleting a row changes
 * M together with the lengths of C and CTransf. FitRegressionRange then brings the regression
 * indices in line with the new M.
 */
#include "data/MeasurementRows.h"

#include <algorithm>

#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"
#include "data/DetectionChecks.h"

namespace {

int rowCount() { return static_cast<int>(G.M); }

// Takes the number of values, not of elements. New slots are filled with 0, and a smaller m cuts
// off the tail.
void resizeSeries(int m) {
    G.C.resize(static_cast<size_t>(m) + 1, 0.0);
    G.CTransf.resize(static_cast<size_t>(m) + 1, 0.0);
}

}  // namespace

std::string OperatorOf(const GlobalBAS& g, double value) {
    if (!g.DetectieActief) return "=";
    if (value <= g.DetecOnderGrens) return "<";
    if (value >= g.DetecBovenGrens) return ">";
    return "=";
}

std::optional<std::string> GridCellText(int row, int column) {
    if (column < 0 || column >= ColCount) return std::nullopt;
    // M and the length of C are tested separately, because M may be ahead of the array.
    if (row < 0 || row >= rowCount() || row + 1 >= static_cast<int>(G.C.size())) return std::nullopt;
    const double v = G.C[static_cast<size_t>(row) + 1];
    switch (column) {
    case ColNumber:
        return displayNumber(static_cast<double>(row + 1));
    case ColOperator:
        return OperatorOf(G, v);
    case ColConcentration: {
        const int len = static_cast<int>(plainNumberText(v).size());
        if (len > G.AantalCijfers) G.AantalCijfers = len;
        return displayNumber(v);
    }
    default:
        return G.Dimensie;
    }
}

std::optional<double> GridValueOf(std::string_view text) {
    const std::string t = trimBlanks(text);
    if (t.empty()) return std::nullopt;
    // Text that is not a number reads as 0 and so fails the range test below. "1,5" becomes "1.5"
    // and is accepted.
    const double v = readNumber(KommaNaarPunt(t));
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(v >= 1E-10 && v <= 1E+10)) return std::nullopt;
    return v;
}

std::string GridValueRefusedMessage() { return "Enter a concentration between 1E-10 and 1E+10"; }
std::string GridValueRefusedTitle() { return LoadResString(604); }

bool StoreGridValue(int row, int column, std::string_view text) {
    if (column != ColConcentration) return false;
    if (row < 0 || row >= rowCount()) return false;
    const std::optional<double> v = GridValueOf(text);
    if (!v) return false;
    if (row + 1 >= static_cast<int>(G.C.size())) resizeSeries(rowCount());
    G.C[static_cast<size_t>(row) + 1] = *v;
    return true;
}

int AddGridRow(std::string_view text) {
    // Checked first, because M and the arrays grow before the value is stored and are not rolled
    // back.
    if (!GridValueOf(text)) return -1;
    const int newRow = rowCount();
    const int m = newRow + 1;
    // M must grow before StoreGridValue is called, which rejects a row at or beyond M.
    G.M = m;
    resizeSeries(m);
    G.C[static_cast<size_t>(m)] = 0.0;
    StoreGridValue(newRow, ColConcentration, text);
    // Comparing with the previous value is enough to notice a break in an ascending series: 3
    // added after 2, 5 marks the order unknown. The test on m keeps the first value from being
    // compared with slot 0.
    if (G.NewTvmFile ||
        (m >= 2 && G.C[static_cast<size_t>(m)] < G.C[static_cast<size_t>(m) - 1]))
        G.SortOrder = "Onbekend";
    return newRow;
}

bool DeleteGridRow(int row) {
    const int count = rowCount();
    if (row < 0 || row >= count) return false;
    if (count < 3) {
        // Even when refusing, this leaves the arrays with slots for at least two values.
        resizeSeries(std::max(count, 2));
        return false;
    }
    if (static_cast<int>(G.C.size()) < count + 1) resizeSeries(count);
    // Moves the later values down one slot; the resize below then drops the duplicate at the end.
    // Deleting row 1 of 1, 2, 3, 4 gives 1, 3, 4, 4 and then 1, 3, 4.
    for (int k = row + 1; k < count; ++k)
        G.C[static_cast<size_t>(k)] = G.C[static_cast<size_t>(k) + 1];
    G.M = count - 1;
    resizeSeries(count - 1);
    return true;
}

void FitRegressionRange() {
    const int m = std::min(rowCount(), static_cast<int>(G.C.size()) - 1);
    // With fewer than two values there is no real range; both indices become 1, so they still
    // point at the first slot.
    if (m < 2) {
        G.IndexOnder = 1;
        G.IndexBoven = std::max(m, 1);
        G.NRegressie = G.IndexBoven - G.IndexOnder + 1;
        return;
    }
    if (!G.DetectieActief) {
        G.IndexOnder = 1;
        G.IndexBoven = m;
        G.NRegressie = m;
        return;
    }
    G.IndexOnder = LoqIndex(G.DetecOnderGrens);
    G.IndexBoven = UrrIndex(G.DetecBovenGrens);
    const auto first = G.C.begin() + 1;
    const auto last = G.C.begin() + 1 + m;
    // The upper limit gives way first. If both indices are 3 in a series of three, moving
    // IndexBoven to m still leaves one value, so the second test also resets the lower limit and
    // the range becomes 1..3.
    if (G.IndexBoven - G.IndexOnder + 1 < 2) {
        // The extremes are searched for, not read from the ends, so the result does not depend on
        // the series being sorted.
        G.DetecBovenGrens = 1.05 * *std::max_element(first, last);
        G.IndexBoven = m;
    }
    if (G.IndexBoven - G.IndexOnder + 1 < 2) {
        G.DetecOnderGrens = 0.95 * *std::min_element(first, last);
        G.IndexOnder = 1;
    }
    G.NRegressie = G.IndexBoven - G.IndexOnder + 1;
}

int DisplayPrecisionOf(const GlobalBAS& g) {
    int precision = 0;
    const int m = std::min(static_cast<int>(g.M), static_cast<int>(g.C.size()) - 1);
    for (int k = 1; k <= m; ++k) {
        const double v = g.C[static_cast<size_t>(k)];
        if (v <= 0) break;
        precision = std::max(precision, static_cast<int>(plainNumberText(v).size()));
    }
    return precision;
}
