/*
 * Decides what the limits window shows and stores, without touching a control. LimitsBasisStatus
 * gives the texts for the whole window, LimitsFieldEntered those for one field, and
 * LimitsFieldLeft takes a box's text back into the data. The first two work on the block passed in
 * and the last on the global G, so they agree only when the caller passes G. LimitsBasisStatus
 * reads TestsBeschikbaar without recomputing it, so StatusBepalen must have run before.
 */
#include "compliance/LimitsView.h"

#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"

namespace {
// Both bounds belong to the range: with bounds 0.01 and 99.99, the value 0.01 passes and 0 does
// not.
bool outside(double v, double low, double high) { return v < low || v > high; }

CaptionColour blueWhenEmpty(const std::string& stored) {
    return stored.empty() ? CaptionColour::Blue : CaptionColour::Plain;
}

std::string trimmedNumber(const GlobalBAS& g, double v) {
    return trimBlanks(displayNumber(v, g.AantalCijfers));
}
}  // namespace

std::string DefaultUnit() { return LoadResString(314); }

LimitsStatusView LimitsBasisStatus(GlobalBAS& g) {
    LimitsStatusView v;
    v.nameText = g.Naam;
    v.sampleSizeText = displayNumber(g.M, g.AantalCijfers);
    v.unitBesideOelv = g.Dimensie;
    g.Methode.clear();
    // An empty unit becomes the default unit, in the block and in the box: the box never keeps
    // a unit typed or loaded for an earlier data set.
    if (g.Dimensie.empty()) g.Dimensie = DefaultUnit();
    v.unitBoxText = g.Dimensie;
    v.messageText = g.CR + LoadResString(2170) + g.CR + LoadResString(2175);
    v.uText = displayNumber(g.AlphaU, g.AantalCijfers);
    v.dText = displayNumber(g.DeltaD, g.AantalCijfers);
    v.oelvText = displayNumber(g.TvmVal, g.AantalCijfers);
    v.extrapolationEnabled = g.TestsBeschikbaar;
    v.messageVisible = !g.TestsBeschikbaar;
    if (!g.TestsBeschikbaar) {
        // An unset limit value counts as 0, which lies below 1E-10, so it takes the focus before U
        // and D are looked at.
        if (outside(valueOrZero(g.TvmVal), 1E-10, 1E+10))
            v.focus = LimitsField::Oelv;
        else if (outside(g.AlphaU, 0.01, 99.99))
            v.focus = LimitsField::U;
        else if (outside(g.DeltaD, 0.01, 99.99))
            v.focus = LimitsField::D;
    }
    return v;
}

std::string StoredListText(const std::string& stored, std::string_view boxText, const std::string& placeholder) {
    if (!stored.empty()) return stored;
    return trimBlanks(boxText).empty() ? std::string() : placeholder;
}

LimitsEnterView LimitsFieldEntered(LimitsField f, const GlobalBAS& g) {
    LimitsEnterView v;
    switch (f) {
    case LimitsField::Oelv:
        v.stepLabel = "21";
        // With a limit value that is unset or out of range the box text is left alone, so what was
        // typed stays there to be corrected.
        if (g.TvmVal && !outside(*g.TvmVal, 1E-10, 1E+10)) v.text = trimmedNumber(g, *g.TvmVal);
        break;
    case LimitsField::RefPeriod:
        v.caption = blueWhenEmpty(g.RefPeriode);
        break;
    case LimitsField::U:
        v.stepLabel = "21";
        v.text = trimmedNumber(g, g.AlphaU);
        v.caption = CaptionColour::Plain;
        break;
    case LimitsField::D:
        v.stepLabel = "21";
        v.text = trimmedNumber(g, g.DeltaD);
        v.caption = CaptionColour::Plain;
        break;
    case LimitsField::Unit:
        v.stepLabel = "14";
        v.caption = blueWhenEmpty(g.Dimensie);
        break;
    case LimitsField::Duration:
        v.stepLabel = "20";
        v.caption = blueWhenEmpty(g.Duration);
        break;
    }
    return v;
}

CaptionColour LimitsFieldLeft(LimitsField f, std::string_view boxText) {
    const std::string text = trimBlanks(boxText);
    switch (f) {
    case LimitsField::Oelv:
        // The early return keeps the old limit value in G, and the next refresh brings it back
        // into the box.
        if (text.empty()) return CaptionColour::Blue;
        ControleOELV(text, G.TvmVal);
        // Has to follow the check, since the flags depend on the value it may have changed.
        StatusBepalen();
        return CaptionColour::Plain;
    case LimitsField::RefPeriod:
        G.RefPeriode = text;
        return blueWhenEmpty(G.RefPeriode);
    case LimitsField::U:
        ControleU(text, G.AlphaU);
        StatusBepalen();
        return CaptionColour::Plain;
    case LimitsField::D:
        ControleD(text, G.DeltaD);
        StatusBepalen();
        return CaptionColour::Plain;
    case LimitsField::Unit:
        G.Dimensie = text;
        return blueWhenEmpty(G.Dimensie);
    case LimitsField::Duration:
        G.Duration = text;
        return blueWhenEmpty(G.Duration);
    }
    return CaptionColour::Plain;
}
