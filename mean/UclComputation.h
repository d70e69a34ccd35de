// The mean window's computations: the statistics and texts of an activation,
// Jahr's approximate upper confidence limit of the arithmetic mean with the
// probability that the mean exceeds the limit value, Land's range check and
// the search on the confidence level that gives Land's probability. Plain
// C++ over the shared data block; the window only copies the texts into its
// controls. Numbers are rendered with the display pattern, leading blanks kept.
#pragma once

#include <functional>
#include <string>

#include "core/Land.h"

struct GlobalBAS;

// LnGM, LnGSD, the unbiased GM (GMu) and the unbiased AM (AMu) from GM, GSD and Df.
void BerekenUclStatistiek(GlobalBAS& g);

// Land's exact method is offered for 2 < M < 1001 and 95 <= D <= 99.75.
bool LandAangeboden(const GlobalBAS& g);

// What an activation puts on the window besides the result boxes.
struct UclView {
    std::string nameText;      // NameLbl(1)
    std::string sampSizeText;  // SampSizLbl(1): M, with "samples of " and the duration when there is one
    std::string degreesText;   // DegreesLbl(1)
    std::string gmuText;       // GMuLbl(1)
    std::string gsdText;       // GSDLbl(1)
    std::string amuText;       // AMuTxb

    bool regression = false;      // GM and GSD from the plot's regression line
    std::string frameCaption;     // Frame2 caption and tooltip
    int frameHelp = 0;            // Frame2 context-help number
    std::string gmuCaption;       // GMuLbl(0)
    std::string gsdCaption;       // GSDLbl(0)

    std::string tvmValText;       // TvmValLbl(1): OELV, unit and "\" reference period
    std::string dimText;          // DimLbl(0..2)
    std::string uclCaption;       // UCLLbl: "The", D and " %-tile upper limit of AM="
    std::string introText;        // IntroLbl, CR line breaks, Land's line when offered
    bool landOffered = false;
};

// The activation's computation: the statistics into g (BerekenUclStatistiek) and the texts.
UclView BerekenUclView(GlobalBAS& g);

// Jahr's computation of the status routine's result state (D = DeltaD):
// Hulp2 := t / sqrt(Df) with the upper-tail t quantile at 1 - D/100,
// LnUCL := ln(AMu) + Hulp2 * ln(GSD), PercEx := 100 * P(T > ln(OELV/AMu) / ln(GSD) * sqrt(Df)).
// Reads AMu, GSD, Df, TvmVal and DeltaD as they stand. A test's result kept in the block is
// then no longer current (its percentage is gone from PercEx).
void JahrBerekening(GlobalBAS& g);

// What a method's click puts into the result boxes, and the message to show first.
struct UclResult {
    std::string uclText;     // UCLTxB
    std::string percExText;  // PercExTxB
    std::string message;     // "" or the text of a box titled messageTitle (exclamation icon)
    std::string messageTitle;
};

// The UCL box for a limit ln(UCL): the formatted limit below 701; at 701 or more the box is
// emptied and the message gives the limit as "Exp(" & ln(UCL) & ")." ("infinite" for a limit
// beyond every number).
void UclTekst(const GlobalBAS& g, double lnUcl, UclResult& r);

// Jahr's button after the status routine: the statistics, Jahr's computation and the texts.
// The probability 0 shows as "    <1E-16". Sets the mean result's stamp.
UclResult JahrResultaat(GlobalBAS& g);

// Land's range check: "" when 3 <= M <= 1000 and 95 <= D <= 99.75, otherwise the refusal
// text ("Sample Size out of range. " or "Desired Confidence U out of range. ", the latter
// when both fail, followed by "Use Jahr's approximate method").
std::string LandWeigering(const GlobalBAS& g);

// Bound on the trials of Land's level search; a search takes about 5 to 30.
inline constexpr int LandLevelSearchMaxTrials = 100;

// The smallest probability A (percent) that Land's level search tells from 0, and from 100 as
// 100 - A: the level 100 - A is then a coverage of 1E-10, ten times Land's resolution
// (LandKansResolution). Below it the shown digits would be noise of the integration.
inline constexpr double LandLevelResolution = 1e-8;

enum class LandLevelSearchOutcome {
    Computed,  // LnUCL holds Land's limit at D, Hulp3 the level where the limit meets the OELV
    Failed,    // a trial or the final call gave no number: nothing may be shown
};

// Where a computed A lies beyond the resolution.
enum class LandLevelBeyond {
    None,
    BelowResolution,  // A < LandLevelResolution: the box shows "    <1E-8"
    AboveResolution,  // 100 - A < LandLevelResolution: the box shows "    >99.99999999"
};

struct LandLevelSearchResult {
    LandLevelSearchOutcome outcome = LandLevelSearchOutcome::Failed;
    LandLevelBeyond beyond = LandLevelBeyond::None;
    int trials = 0;            // LandC calls of the level search (the final call not counted)
    double level = 0;          // c: the confidence level (percent) where Land's limit equals the OELV;
                               // beyond the resolution the trial level that bounds it
    LandOutcome finalOutcome = LandOutcome::SearchFailed;
    UclResult texts;           // boxes and message; on failure both boxes empty and the failure message
};

// Land's search on the confidence level c (percent, kept in Hulp3) after Jahr's computation:
// it starts at 100 - PercEx (at 50 when that is not strictly between 0 and 100) and narrows the
// bracket [lo, hi] = [0, 100] by the sign of Land's limit at c less ln(OELV) (an infinite limit
// counts as above the OELV, a limit refused for a level too close to 0 as below), each trial at
// the false-position point on the log-odds of the level (Illinois' rule) or, where that cannot
// be taken, in the middle. Every trial lies within [R, 100 - R], R = LandLevelResolution.
// What it guarantees:
// - when the limit at 100 - R is still below the OELV, A < R: the box shows "<1E-8";
// - when the limit at R is already above the OELV, 100 - A < R: the box shows ">99.99999999";
// - otherwise it narrows until hi - lo < max(1E-7 x (100 - hi), 1E-10), c is the middle of the
//   bracket and the box shows A = 100 - c, to 1E-7 of A or 1E-10 (percent) as far as Land's
//   limit is exact (its root search stops at 1E-5 of the shift, its coverage at about 1E-13).
// Then it computes Land's limit at D into LnUCL. A failed search, a bracket that cannot be
// narrowed and more than LandLevelSearchMaxTrials trials stop it; every trial is one LandC call,
// each of bounded work, so the search ends on every input.
// On success the mean result's stamp is set; on failure both boxes are empty, LnUCL is NaN and
// the stamp is cleared.
// `landC` stands in for Land's computation at a confidence level (tests); by default
// LandC(0.5, Df, LnGSD, LnGM, level), which writes LnUCL.
using LandCall = std::function<LandOutcome(double level)>;
LandLevelSearchResult LandLevelSearch(GlobalBAS& g, const LandCall& landC = {});

// The message after a failed Land computation.
std::string LandMisluktTekst();
