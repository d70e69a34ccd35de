// Checks of a candidate limit of quantification (LOQ) and upper regression
// range (URR) against the sorted series C(1..M). Each check corrects an
// unacceptable limit in place, stores it, counts the values inside the
// regression range and leaves its message in G.Melding (empty when the
// candidate was accepted) with the title in G.MeldingTitel; the caller shows
// it. Shared by the raw-data window and the probability-plot window.
//
// The checks read C only at 1..M. Where a correction to three values inside
// the range is not possible, the LOQ falls back to 0.95 x C(1) and the URR to
// 1.05 x C(M), with the same message. Afterwards the range always holds at
// least two values: 1 <= IndexOnder < IndexBoven <= M.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Which limit a recount of the range belongs to.
enum class RangeSide { Unknown, Lower, Upper };

void ControleOndergrens(double& Grens);
void ControleBovengrens(double& Grens);

// Recounts NRegressie := IndexBoven - IndexOnder + 1; when fewer than two
// values remain it resets the side of the calling check (LOQ to 0.95 x C(1)
// or URR to 1.05 x C(M)), corrects Grens and sets the message. With
// RangeSide::Unknown the side is inferred from the indices.
void ControleDetectieBereik(double& Grens, RangeSide side = RangeSide::Unknown);

// The counts of the regression range for given limits, over C(1..M) (which
// need not be sorted): 1 plus the number of values at or below the LOQ (at
// most M - 1), and M minus the number of values at or above the URR (at most
// M - 1).
int LoqIndex(double loq);
int UrrIndex(double urr);

// The candidate's text at the head of a correction message: a blank before a
// value of zero or more, the number's plain text.
std::string CandidateText(double g);

// The candidate limit of a LOQ or URR box being left. Nullopt when the box still holds the text
// it showed on entry (blanks around it aside): the stored limit is kept exactly, unchecked,
// although its shown text may be rounded. Otherwise the number of the typed text, with a comma
// or period as decimal mark; a text without a leading number gives 0.
std::optional<double> TypedLimit(std::string_view shown, std::string_view typed);
