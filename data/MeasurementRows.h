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

// The value a Concentration cell takes from a typed text (comma or period as
// decimal mark): one between 1E-10 and 1E+10, the bounds included, the range a
// raw data file may hold. Nullopt for any other text: empty, not a number
// (which reads as 0), 0 or less, or beyond the bounds; such a value is never
// stored, so the series can always be saved and read back.
std::optional<double> GridValueOf(std::string_view text);
// The message and title of a refused cell value.
std::string GridValueRefusedMessage();
std::string GridValueRefusedTitle();

// Stores the typed value into C(row + 1). false, storing nothing, for a row
// outside the series, another column than Concentration, or a text that
// GridValueOf refuses (the cell keeps its old value).
bool StoreGridValue(int row, int column, std::string_view text);

// Appends a row with the typed value: M grows by one and C, CTransf with it;
// the order is marked unknown when the new value is below the one before it
// or a value is not above 0. Returns the new row's index, or -1, appending
// nothing, for a text that GridValueOf refuses (an empty new row included).
int AddGridRow(std::string_view text);

// Deletes a row: the values after it move up. Refused (false) for a row
// outside the series and while only two rows remain.
bool DeleteGridRow(int row);

// After M changed, and at every redraw of the probability plot: recounts
// IndexOnder and IndexBoven from the limits (or the whole series without
// detection limits) so that 1 <= IndexOnder < IndexBoven <= M. When the limits
// no longer leave two values inside the range, the URR and then, if needed, the
// LOQ go back to their defaults.
void FitRegressionRange();

// The display precision from the values' texts: the length of the longest
// plain text of C(1..M), the figure the grid raises the precision to when it
// shows the values. Values up to the first one not above 0; 0 when none.
int DisplayPrecisionOf(const GlobalBAS& g);
