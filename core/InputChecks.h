// Input checks of typed numbers and the name, the message protocol's fields
// (Melding, MeldingTitel, InvoerFout in the data block) and the readiness flags.
//
// Every check converts one typed text in a locale-independent way, stores the
// value into the field passed to it, sets InvoerFout (0 accepted, 1 empty or
// not whole, 2 zero / not a number / name not starting with a letter, 3 below
// the range, 4 above the range) and shows an exclamation box itself when the
// text is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct GlobalBAS;

// Makes the last decimal separator (comma or period) a period and drops up to
// three further separators of each kind: "1.234,5" and "1,234.5" give "1234.5",
// "0,5" gives "0.5". A text without a comma is returned unchanged.
std::string KommaNaarPunt(std::string_view Tekst);

// Reads the leading number of a text the way the classic Val() does, whatever
// the locale: blanks, tabs and line feeds anywhere are ignored; an optional sign,
// digits with at most one period, an optional exponent "E" or "D" (either case)
// with optional sign; "&H" / "&O" start hexadecimal / octal whole numbers.
// Reading stops at the first character that does not fit; a text that does not
// start with a number reads as 0. A magnitude too large for a double reads as
// the largest finite double of that sign (never infinity or NaN); one too small
// reads as 0.
double readNumber(std::string_view text);

// The text without leading and trailing blanks (character 32 only).
std::string trimBlanks(std::string_view text);

// Coverage U in percent (AlphaU), 0.01 to 99.99; the untrimmed text is tested.
void ControleU(std::string_view Tekst, double& Waarde);
// Confidence D in percent (DeltaD), 0.01 to 99.99; the untrimmed text is tested.
void ControleD(std::string_view Tekst, double& Waarde);
// Limit value OELV (TvmVal), 1E-10 to 1E+10; the untrimmed text is tested.
void ControleOELV(std::string_view Tekst, std::optional<double>& Waarde);
// Geometric mean (GM or GMref), 0.0001 to 10000; the trimmed text is tested.
// A value outside the range is kept as read.
void ControleGM(std::string_view Tekst, double& Waarde);
// Geometric standard deviation (GSD or GSDref), 1.001 to 1000; trimmed text.
void ControleGSD(std::string_view Tekst, double& Waarde);
// After a typed GM or GSD was checked, in mode "D": the display precision grows to the length
// of the accepted value's plain text, so values show as many characters as the longest one
// typed. A refused entry (InvoerFout not 0) leaves the precision as it was.
void RaiseTypedPrecision(GlobalBAS& g, double value);
// Sample size (M or Mref), a whole number 2 to 2000.
void ControleM(std::string_view Tekst, double& Waarde);
// The whole number a sample-size text holds (blanks around it ignored, comma or period as
// decimal mark), as the up-down arrows step from it; nullopt for an empty text, one that is not
// a whole number, or one beyond a 32-bit count. The value may lie outside 2..2000.
std::optional<int> typedSampleSize(std::string_view text);
// Reference sample size (Mref), a whole number 2 to 30000; an empty text
// changes nothing and shows nothing.
void ControleM2(std::string_view Tekst, double& Waarde);
// Checks the main window's name box (read through coreUi()) and stores it,
// trimmed, in Naam; a refused name empties Naam. Leaves the character code of
// the name's first character (lower case, Windows-1252) in G.i.
void ControleNaam(std::string& Naam);

// Recomputes BasisOK, GMGSDOK and TestsBeschikbaar from the data block. With a
// valid limit value U and D below 0.01 become 95 and 70; otherwise the limit
// value becomes 1.0 and the reference period and duration string 334.
void StatusBepalen();
// The same over the data block `g` (StatusBepalen() works on G).
void StatusBepalen(GlobalBAS& g);
