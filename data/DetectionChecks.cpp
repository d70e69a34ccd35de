#include "data/DetectionChecks.h"

#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"

namespace {

// Number of values of the series that the array really holds.
int seriesSize() {
    const int m = static_cast<int>(G.M);
    if (m < 0) return 0;
    const int held = static_cast<int>(G.C.size()) - 1;
    return m < held ? m : (held < 0 ? 0 : held);
}

// C(k) for 1 <= k <= M only.
double c(int k) { return G.C[static_cast<size_t>(k)]; }

}  // namespace

std::string CandidateText(double g) { return strText(g); }

std::optional<double> TypedLimit(std::string_view shown, std::string_view typed) {
    const std::string text = trimBlanks(typed);
    if (text == trimBlanks(shown)) return std::nullopt;
    return readNumber(KommaNaarPunt(text));
}

int LoqIndex(double loq) {
    const int m = seriesSize();
    int below = 0;
    for (int k = 1; k <= m; ++k)
        if (c(k) <= loq) ++below;
    if (below > m - 1) below = m - 1;
    return below < 0 ? 1 : 1 + below;
}

int UrrIndex(double urr) {
    const int m = seriesSize();
    int above = 0;
    for (int k = 1; k <= m; ++k)
        if (c(k) >= urr) ++above;
    if (above > m - 1) above = m - 1;
    return above < 0 ? m : m - above;
}

void ControleDetectieBereik(double& Grens, RangeSide side) {
    G.NRegressie = G.IndexBoven - G.IndexOnder + 1;
    if (G.NRegressie >= 2) return;
    const int m = seriesSize();
    G.Melding = LoadResString(1739);
    if (m < 2) return;
    if (side == RangeSide::Unknown) {
        if (G.IndexOnder > m - 1)
            side = RangeSide::Lower;
        else if (G.IndexBoven < 2)
            side = RangeSide::Upper;
    }
    if (side == RangeSide::Lower) {
        G.Melding += LoadResString(1740);
        Grens = 0.95 * c(1);
        G.IndexOnder = 1;
    } else if (side == RangeSide::Upper) {
        G.Melding += LoadResString(1741);
        Grens = 1.05 * c(m);
        G.IndexBoven = m;
    }
    G.NRegressie = G.IndexBoven - G.IndexOnder + 1;
}

void ControleOndergrens(double& Grens) {
    G.MeldingTitel = LoadResString(1738);
    G.Melding = "";
    G.IndexOnder = 1;
    if (!G.DetectieActief) return;
    const int m = seriesSize();
    if (m < 2) return;
    // The upper end of the range as the URR left it; one that cannot hold a
    // range (never counted, or stale after the series changed) is the whole series.
    if (G.IndexBoven < 2 || G.IndexBoven > m) G.IndexBoven = m;
    const int ib = G.IndexBoven;

    double g = Grens;
    const std::string head = CandidateText(g) + " ";
    // An LOQ that leaves fewer than two values below the URR: with at least
    // three values there it is beyond C(ib - 2); with two, anything from C(1) on.
    const bool tooHigh = ib >= 3 ? g > c(ib - 2) : g >= c(1);
    if (g >= 0.9999 * c(m)) {
        G.Melding = head + LoadResString(1745);
        g = 0.95 * c(1);
    } else if (tooHigh) {
        // The text ends with a line break of its own.
        G.Melding = head + LoadResString(1737);
        if (G.Melding.size() < 2 || G.Melding.compare(G.Melding.size() - 2, 2, "\r\n") != 0)
            G.Melding += "\r\n";
        // Three values inside the range when the series has them below the
        // URR, else the whole lower end.
        g = ib >= 4 ? c(ib - 3) : 0.95 * c(1);
        G.IndexOnder = g < c(1) ? 1 : LoqIndex(g);
    } else if (g < 0.95 * c(1)) {
        G.Melding = head + LoadResString(1744);
        g = 0.95 * c(1);
    } else if (g >= c(1)) {
        G.IndexOnder = LoqIndex(g);
    }
    ControleDetectieBereik(g, RangeSide::Lower);
    G.DetecOnderGrens = g;
    Grens = g;
}

void ControleBovengrens(double& Grens) {
    G.MeldingTitel = LoadResString(1735);
    G.Melding = "";
    const int m = seriesSize();
    G.IndexBoven = m;
    if (!G.DetectieActief) return;
    if (m < 2) return;
    if (G.IndexOnder < 1 || G.IndexOnder > m - 1) G.IndexOnder = 1;
    const int io = G.IndexOnder;

    double g = Grens;
    const std::string head = CandidateText(g) + " ";
    const bool tooLow = io + 2 <= m ? g < c(io + 2) : g <= c(m);
    if (g <= 1.0001 * c(1)) {
        G.Melding = head + LoadResString(1735);
        g = 1.05 * c(m);
    } else if (tooLow) {
        G.Melding = head + LoadResString(1736);
        g = io + 3 <= m ? c(io + 3) : 1.05 * c(m);
        G.IndexBoven = g > c(m) ? m : UrrIndex(g);
    } else if (g > 1.05 * 1.0001 * c(m)) {
        G.Melding = head + LoadResString(1743);
        g = 1.05 * c(m);
    } else if (g <= c(m)) {
        G.IndexBoven = UrrIndex(g);
    }
    ControleDetectieBereik(g, RangeSide::Upper);
    G.DetecBovenGrens = g;
    Grens = g;
}
