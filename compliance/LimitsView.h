// What the limits window shows, computed from the shared data block: the
// refresh of the whole window, and what each of its six fields does when it
// is entered and when it is left. The window copies the results into its
// controls.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct GlobalBAS;

// The six fields, in their tab order.
enum class LimitsField { Oelv, RefPeriod, U, D, Unit, Duration };

// Colour of a field's caption label: blue (&HFF0000) or the system button-text
// colour (&H80000012).
enum class CaptionColour { Plain, Blue };

// What the refresh puts into the controls.
struct LimitsStatusView {
    std::string nameText;                    // NameTxB: Naam
    std::string sampleSizeText;              // SampSizTxB: M, untrimmed
    std::string unitBesideOelv;              // DimLbl(2): Dimensie as it was before the refresh
    std::string unitBoxText;                 // DimCbo: Dimensie, the default unit when it was empty
    std::string messageText;                 // BoodschLbl: CR, string 2170, CR, string 2175
    bool messageVisible = true;              // BoodschFrame
    std::string oelvText, uText, dText;      // TvmValTxB, AlphaTxb, DeltaTxb, untrimmed
    bool extrapolationEnabled = false;       // Statistics > Extrapolation and Compliance
    std::optional<LimitsField> focus;        // the first field out of range; unset: focus stays
};

// The unit an empty Dimensie becomes: "mg/m3".
std::string DefaultUnit();

// The refresh after the readiness flags were recomputed (StatusBepalen): empties
// Methode, gives an empty unit "mg/m3" and returns what the controls show.
LimitsStatusView LimitsBasisStatus(GlobalBAS& g);

// The text of the reference-period or duration box after a refresh: the stored text; while
// nothing is stored, the box's placeholder, or nothing when the box is already empty (the
// user emptied it). A text of a closed data set is never left on display.
std::string StoredListText(const std::string& stored, std::string_view boxText, const std::string& placeholder);

// What entering a field shows.
struct LimitsEnterView {
    std::optional<std::string> stepLabel;      // WindnrLbl
    std::optional<std::string> text;           // the box's new text (the stored value, trimmed)
    std::optional<CaptionColour> caption;      // the caption label's colour
};
LimitsEnterView LimitsFieldEntered(LimitsField f, const GlobalBAS& g);

// Leaving a field with the box's text: stores it through the field's check
// (which shows its own message) and recomputes the readiness flags where the
// field is a number; an empty limit-value box stores nothing. Works on the
// program's data block G, as the input checks do. Returns the caption colour.
CaptionColour LimitsFieldLeft(LimitsField f, std::string_view boxText);
