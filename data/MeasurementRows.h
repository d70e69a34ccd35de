// The rows of the measurement grid over the shared series: row r (0-based)
// shows C(r + 1). The grid keeps no data of its own; these functions are what
// it reads and writes. Plain C++ over the shared data block.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct GlobalBAS;

enum GridColumn { ColNumber = 0, ColOperator = 1, ColConcentration = 2, ColUnit = 3, ColCount = 4 };

// "<" for a value at or below the LOQ, else ">" for one at or above the URR,
// else "="; "=" for every value while no detection limits are in use.
std::string OperatorOf(const GlobalBAS& g, double value);

// The text of one cell (the value formatted with its display pattern, leading
// blanks kept); nullopt for a row or column that does not exist. Reading the
// Concentration cell raises G.AantalCijfers to the length of the value's
// plain text when that is longer.
std::optional<std::string> GridCellText(int row, int column);

// Stores the typed text into C(row + 1) (comma or period as decimal mark; a
// text without a leading number gives 0). false for a row outside the series
// or another column than Concentration.
bool StoreGridValue(int row, int column, std::string_view text);

// Appends a row with the typed value (empty text: 0): M grows by one and C,
// CTransf with it; the order is marked unknown when the new value is below
// the one before it or a value is not above 0. Returns the new row's index.
int AddGridRow(std::string_view text);

// Deletes a row: the values after it move up. Refused (false) for a row
// outside the series and while only two rows remain.
bool DeleteGridRow(int row);

// After M changed: recounts IndexOnder and IndexBoven from the limits (or the
// whole series without detection limits) so that 1 <= IndexOnder <
// IndexBoven <= M. When the limits no longer leave two values inside the
// range, the URR and then, if needed, the LOQ go back to their defaults.
void FitRegressionRange();

// The display precision from the values' texts: the length of the longest
// plain text of C(1..M), the figure the grid raises the precision to when it
// shows the values. Values up to the first one not above 0; 0 when none.
int DisplayPrecisionOf(const GlobalBAS& g);
