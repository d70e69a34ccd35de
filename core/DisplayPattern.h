// The number display: a pattern chosen by magnitude (FormatPatroon), the
// rendering of a number with such a pattern, and the plain number text.
// Everything here is locale-independent (period as decimal mark).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The display pattern for a value: leading blanks so that numbers of different
// size end in the same column, "0" / "#" digit positions, "." and an exponent
// part "E+0", "E+00" or "E+000"; "" for an empty value and for the gap between
// 99999.99999 and 100000. Reads G.AantalCijfers (display precision).
std::string FormatPatroon(const std::optional<double>& Waarde);
std::string FormatPatroon(double Waarde);
// The same pattern for a given display precision; pure code that takes a data
// block passes that block's AantalCijfers.
std::string FormatPatroon(double Waarde, int aantalCijfers);

// Renders value with a pattern made of literal characters around one number
// part: "0" (digit always written) and "#" (optional digit) positions, an
// optional "." and an optional exponent "E+" / "E-" (or "e+" / "e-") followed
// by "0" / "#" positions. Rounds half away from zero on the value's 15
// significant digits. A negative number gets its minus sign directly before
// its digits, after the pattern's leading literals. An empty pattern gives the
// plain number text. The two overflow patterns of FormatPatroon render as
// ">1.00E+308" and "<-1.00E+308" behind their leading blanks.
std::string formatNumber(double value, std::string_view pattern);
// An empty value renders as "".
std::string formatNumber(const std::optional<double>& value, std::string_view pattern);

// formatNumber(value, FormatPatroon(value)): the number as windows show it,
// leading blanks included.
std::string displayNumber(const std::optional<double>& value);
std::string displayNumber(double value);
// The same at a given display precision (the AantalCijfers of the block in hand).
std::string displayNumber(double value, int aantalCijfers);
std::string displayNumber(const std::optional<double>& value, int aantalCijfers);

// The plain number text: up to 15 significant digits, no trailing zeros, a
// minus sign for negative numbers, exponent form ("5E-05", "1.5E+15") for
// magnitudes below 0.0001 or from 1E+15 on. Zero is "0"; a value below 1 keeps
// its zero before the point ("0.5"). Non-finite values give "inf", "-inf", "nan".
std::string plainNumberText(double value);

// The classic Str() text: as plainNumberText, but with a leading blank for a
// value of zero or more and no zero before the point of a value between -1 and
// 1 (" .05", "-.5", " 0", " 5E-05").
std::string strText(double value);
