/*
 * Builds the window that shows a sample's statistics and, on request, the upper confidence limit
 * of its arithmetic mean by Jahr's or Land's method. The computation routines work on the shared
 * block G and hand back finished texts, which the form places in its controls. An activation
 * refreshes the statistics, then either keeps a Land result that still fits the data or falls back
 * to the introduction with empty result boxes. The method buttons switch to the result state, run
 * their computation and fill the boxes. Log and report are made from the texts in the controls, so
 * they follow the screen.
 */
#include "mean/UCLForm.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>

#include "app/NumberedControls.h"
#include "app/ScreenTexts.h"
#include "app/TabSets.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "data/LogFile.h"
#include "data/ReportMenu.h"
#include "mean/LandHulpForm.h"
#include "mean/UclComputation.h"
#include "platform/BusyCursor.h"
#include "platform/Help.h"
#include "platform/Printing.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

namespace {

using platform::qs;
std::string text(const QLabel* l) { return l->text().toStdString(); }
std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// Caption number 0 leaves the box untitled; any other number goes into the Tag property and, as
// plain digits, into the title.
QGroupBox* groupBox(QWidget* parent, const char* name, int caption, double x, double y, double w, double h) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(name);
    if (caption) {
        g->setProperty("Tag", caption);
        g->setTitle(QString::number(caption));
    }
    twips::setGeometryTwips(g, x, y, w, h);
    return g;
}

using controls::box;
using controls::label;

QLabel* valueLabel(QWidget* parent, const QString& name, double x, double y, double w) {
    QLabel* l = label(parent, name, 0, 0, x, y, w);
    l->setFont(controls::fixedPitchFont());
    return l;
}

QPushButton* button(QWidget* parent, const char* name, int caption, int tooltip, double x, double y) {
    auto* b = new QPushButton(QString::number(caption), parent);
    b->setObjectName(name);
    b->setProperty("Tag", caption);
    b->setToolTip(QString::number(tooltip));
    twips::setGeometryTwips(b, x, y, 1800, 615);
    return b;
}

// The recommended method's button is green (&H8000); the other has the system button face.
constexpr unsigned kGreen = 0x8000;
constexpr unsigned kButtonFace = 0x8000000F;
// Starts from the application's palette, not the button's own, so that a button that was green
// earlier loses the green. Only kGreen changes the palette; kButtonFace is merely recorded in the
// property.
void setBackColour(QPushButton* b, unsigned colour) {
    b->setProperty("BackColor", colour);
    QPalette p = QApplication::palette(b);
    if (colour == kGreen) p.setColor(QPalette::Button, QColor(0, 0x80, 0));
    b->setPalette(p);
}

// Columns of the rows inside the two frames.
constexpr double kCapX = 240, kCapW = 5300, kValX = 5600, kValW = 2600, kUnitX = 8300;
// Rows are 330 twips apart from a first row at 300, so row 3 starts at 300 + 990 = 1290.
double rowY(int row) { return 300 + 330.0 * row; }

}  // namespace

UCLForm::UCLForm() : AnalysisWindow(FrameKind::UCL, "UCLForm") {
    setCaptionNumber(2400);
    placeTabStrip();
    TabUCL = tabStrip();
    TabUCL->setObjectName("TabUCL");

    // Menus: File with the Report submenu, Statistics, the density-picture toggle, Help.
    MenuOptions options;
    options.report = true;
    buildFileMenu(options);
    MenuRapport = addEntry(MenuPrint, "MenuRapport", 77, [this] { MenuRapport_Click(); });
    MenuExit->setProperty("Tag", 37);
    MenuExit->setText(QString::number(37));
    buildToolsMenu();
    addMenuVerd();
    buildHelpMenu();

    QWidget* b = body();

    // The sample's statistics.
    Frame2 = groupBox(b, "Frame2", 0, 180, 500, 9300, 2400);
    NameLbl[0] = label(Frame2, "NameLbl(0)", 400, 300, kCapX, rowY(0), kCapW);
    NameLbl[1] = label(Frame2, "NameLbl(1)", 0, 0, kValX - 2300, rowY(0), 6000);
    SampSizLbl[0] = label(Frame2, "SampSizLbl(0)", 301, 0, kCapX, rowY(1), kCapW);
    SampSizLbl[1] = valueLabel(Frame2, "SampSizLbl(1)", kValX, rowY(1), 3600);
    DegreesLbl[0] = label(Frame2, "DegreesLbl(0)", 2004, 2005, kCapX, rowY(2), kCapW);
    DegreesLbl[1] = valueLabel(Frame2, "DegreesLbl(1)", kValX, rowY(2), kValW);
    GMuLbl[0] = label(Frame2, "GMuLbl(0)", 0, 0, kCapX, rowY(3), kCapW);
    GMuLbl[1] = valueLabel(Frame2, "GMuLbl(1)", kValX, rowY(3), kValW);
    DimLbl[0] = label(Frame2, "DimLbl(0)", 0, 0, kUnitX, rowY(3), 900);
    GSDLbl[0] = label(Frame2, "GSDLbl(0)", 0, 0, kCapX, rowY(4), kCapW);
    GSDLbl[1] = valueLabel(Frame2, "GSDLbl(1)", kValX, rowY(4), kValW);
    AMuLbl = label(Frame2, "AMuLbl", 2014, 2015, kCapX, rowY(5), kCapW);
    AMuTxb = box(Frame2, "AMuTxb", 2015, kValX, rowY(5) - 15, kValW);
    DimLbl[1] = label(Frame2, "DimLbl(1)", 0, 0, kUnitX, rowY(5), 900);
    platform::setHelpContext(Frame2, 101050);

    // The two method buttons beside the statistics.
    JahrCmb = button(b, "JahrCmb", 2415, 2428, 9780, 800);
    LandCmb = button(b, "LandCmb", 2417, 2427, 9780, 1700);
    connect(JahrCmb, &QPushButton::clicked, this, [this] { JahrCmb_Click(); });
    connect(LandCmb, &QPushButton::clicked, this, [this] { LandCmb_Click(); });

    // The results.
    UCLmeanFrm = groupBox(b, "UCLmeanFrm", 2405, 180, 3000, 11505, 2100);
    TvmValLbl[0] = label(UCLmeanFrm, "TvmValLbl(0)", 2102, 0, kCapX, rowY(0), kCapW);
    TvmValLbl[1] = valueLabel(UCLmeanFrm, "TvmValLbl(1)", kValX, rowY(0), 5600);
    Methodlbl = label(UCLmeanFrm, "Methodlbl", 0, 0, kCapX, rowY(1), 11000);
    UCLLbl = label(UCLmeanFrm, "UCLLbl", 0, 0, kCapX, rowY(2), kCapW);
    UCLLbl->setToolTip(QString::number(2410));
    UCLTxB = box(UCLmeanFrm, "UCLTxB", 2410, kValX, rowY(2) - 15, kValW);
    DimLbl[2] = label(UCLmeanFrm, "DimLbl(2)", 0, 0, kUnitX, rowY(2), 900);
    PercExLbl[0] = label(UCLmeanFrm, "PercExLbl(0)", 2407, 0, kCapX, rowY(3), kCapW, 480);
    PercExLbl[0]->setWordWrap(true);
    PercExTxB = box(UCLmeanFrm, "PercExTxB", 0, kValX, rowY(3) - 15, kValW);
    PercExLbl[1] = label(UCLmeanFrm, "PercExLbl(1)", 0, 0, kUnitX, rowY(3), 300);
    PercExLbl[1]->setText(QStringLiteral("%"));
    // The wrapped caption of row 3 is 480 twips high and runs from 1290 to 1770. The extra 150
    // puts this label at 300 + 1320 + 150 = 1770, directly below it.
    ConclFrm = label(UCLmeanFrm, "ConclFrm", 2429, 0, kCapX, rowY(4) + 150, 11000);

    // The introduction.
    IntroFrm = groupBox(b, "IntroFrm", 0, 180, 5250, 11505, 3000);
    IntroLbl = label(IntroFrm, "IntroLbl", 0, 0, 240, 240, 11000, 2650);
    IntroLbl->setWordWrap(true);
    IntroLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The step mark in the top right corner.
    WindnrFrm = groupBox(b, "WindnrFrm", 0, 11150, 30, 400, 270);
    WindnrLbl = controls::stepMark(WindnrFrm, 400, 270);
    WindnrFrm->raise();

    // Comes last because the controls must exist by now; the buttons and the titled frame still
    // show bare numbers at this point.
    SchermTekstenLaden(this);
}

// ---------------------------------------------------------------------------
void UCLForm::BasisStatus() {
    // With any other input mode the tabs and the Statistics menu stay as they were.
    if (G.InvoerModus != "R" && G.InvoerModus != "D") return;
    buildStandardTabs(true);
    updateToolsMenu();
}

// All three tests are needed. Jahr's computation writes the same stamp, so a current stamp does
// not tell whose result is in the boxes, and the flag alone would outlive a change of data.
bool UCLForm::landResultShown() const {
    return landShown_ && G.Methode == "Ex" && stampIsCurrent(G.MeanStamp, G);
}

void UCLForm::Form_Activate() {
    BasisStatus();
    // The own tab, selected without its click handling once the window has its name.
    G.VensterNaam = LoadResString(92);
    // Looked up after BasisStatus, which may have rebuilt the strip and moved the tab.
    const int own = TabUCL->indexOfKey(QString::fromUtf8(tabkey::Mean.data(), qsizetype(tabkey::Mean.size())));
    if (own >= 0) TabUCL->setCurrentIndexSilently(own);

    platform::BusyCursor busy;
    // Land's result stays on display only while it belongs to the data now in the block.
    const bool keepLand = landResultShown();
    // Dropping "Ex" keeps UCLStatus from computing Jahr's values on behalf of a Land result that
    // is gone, and lets the Report submenu be offered again below. Another code, such as "Ap",
    // stays and does lead to that computation.
    if (!keepLand) {
        landShown_ = false;
        if (G.Methode == "Ex") G.Methode.clear();
    }

    // Not a plain read: it also renews LnGM, LnGSD, GMu and AMu in G.
    const UclView v = BerekenUclView(G);
    NameLbl[1]->setText(qs(v.nameText));
    SampSizLbl[1]->setText(qs(v.sampSizeText));
    DegreesLbl[1]->setText(qs(v.degreesText));
    GMuLbl[1]->setText(qs(v.gmuText));
    GSDLbl[1]->setText(qs(v.gsdText));
    AMuTxb->setText(qs(v.amuText));

    if (!keepLand) {
        UCLStatus();
        clearResultBoxes();
    }

    Frame2->setTitle(qs(v.frameCaption));
    Frame2->setToolTip(qs(v.frameCaption));
    platform::setHelpContext(Frame2, v.frameHelp);
    GMuLbl[0]->setText(qs(v.gmuCaption));
    GSDLbl[0]->setText(qs(v.gsdCaption));
    TvmValLbl[1]->setText(qs(v.tvmValText));
    for (QLabel* d : DimLbl) d->setText(qs(v.dimText));
    PercExLbl[0]->setText(qs(LoadResString(2407)));
    UCLLbl->setText(qs(v.uclCaption));
    setIntroText(v.introText);

    // The method offer: Land's button green while Land's method is offered, else Jahr's.
    LandCmb->setVisible(v.landOffered);
    // Land's method is offered for 3 to 1000 measurements and a confidence of 95 to 99.75. Five
    // measurements at 95 show both buttons with Land's green; at 90 Land's button is hidden and
    // Jahr's turns green.
    setBackColour(LandCmb, kGreen);
    setBackColour(JahrCmb, v.landOffered ? kButtonFace : kGreen);

    repaint();
    busy.release();
    // The Report submenu right after an activation: offered exactly while no method is chosen.
    if (!keepLand) MenuPrint->menuAction()->setVisible(G.Methode.empty());
}

// The unconverted text is kept beside the label because the log and the report take it from
// introText_, not from what screenText made of it.
void UCLForm::setIntroText(const std::string& t) {
    introText_ = t;
    IntroLbl->setText(platform::screenText(t));
}

// Switches between introduction and results. The false state also resets the step mark and the
// method name; the true state leaves both alone, so the click handlers can set them beforehand.
// The limit value's row is not in the list and stays visible either way.
void UCLForm::showStatusState(bool result) {
    MenuVerd->setVisible(result);
    MenuPrint->menuAction()->setVisible(result);
    for (QWidget* w : std::initializer_list<QWidget*>{DimLbl[2], UCLLbl, UCLTxB, Methodlbl, PercExLbl[0], PercExLbl[1],
                                                      PercExTxB, ConclFrm})
        w->setVisible(result);
    IntroFrm->setVisible(!result);
    if (!result) {
        WindnrLbl->setText(QStringLiteral("24"));
        Methodlbl->clear();
    }
}

// The texts Jahr's computation returns are dropped here, so even a failure raises no message. Only
// its values and the stamp in G remain.
void UCLForm::UCLStatus() {
    G.Melding.clear();
    G.MeldingTitel.clear();
    // The activation empties the result boxes, so no result is on display: the intro state,
    // step mark included, whatever method is chosen. Empty result rows under the step mark of
    // a method run on other data would read as a result.
    showStatusState(false);
    // Any method code counts, also one left by another window: Jahr's values are computed.
    if (!G.Methode.empty()) JahrResultaat(G);
}

void UCLForm::clearResultBoxes() {
    UCLTxB->clear();
    PercExTxB->clear();
    // A method's name stands only over its own results: the method's click sets it again.
    Methodlbl->clear();
}

// A message and a value can come together: a logarithm of the limit of 701 or more leaves uclText
// empty and sets a message, while the probability is still shown. Empty texts blank the boxes,
// which is how a failed computation clears them. Without a message G.Melding is left alone, so
// callers empty it first.
void UCLForm::showResult(const UclResult& r) {
    if (!r.message.empty()) {
        G.Melding = r.message;
        G.MeldingTitel = r.messageTitle;
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    UCLTxB->setText(qs(r.uclText));
    PercExTxB->setText(qs(r.percExText));
}

// ---------------------------------------------------------------------------
void UCLForm::JahrCmb_Click() {
    G.Methode = "Ap";
    // The boxes are about to take Jahr's numbers, and Jahr's run renews the stamp, so the flag has
    // to go.
    landShown_ = false;
    Methodlbl->setText(qs(LoadResString(2430)));
    WindnrLbl->setText(QStringLiteral("24b"));
    G.Melding.clear();
    G.MeldingTitel.clear();
    showStatusState(true);
    // The statistics of the data now in the block, then Jahr's limit and probability.
    showResult(JahrResultaat(G));
    MenuPrint->menuAction()->setVisible(true);
    repaint();
}

void UCLForm::LandCmb_Click() {
    G.Methode = "Ex";
    // Stays false until the search has succeeded, so that none of the early returns leaves the
    // window claiming a Land result.
    landShown_ = false;
    Methodlbl->setText(qs(LoadResString(2431)));
    WindnrLbl->setText(QStringLiteral("24a"));
    platform::BusyCursor busy;
    G.Melding.clear();
    G.MeldingTitel.clear();
    showStatusState(true);
    // Land's search depends on this run: it uses the LnGM and LnGSD computed here and starts from
    // Jahr's probability. A PercEx of 2 makes the first trial level 100 - 2 = 98.
    JahrResultaat(G);

    // Checked again although the button is hidden outside the range, because its visibility dates
    // from the last activation and a handed-over click also works on a hidden button. When both
    // inputs are out of range, as with 2 measurements at 90, only the confidence is reported.
    G.Melding = LandWeigering(G);
    if (!G.Melding.empty()) {
        // No Land result: neither Land's label over Jahr's earlier numbers nor a stamp.
        UCLTxB->clear();
        PercExTxB->clear();
        // Jahr's run above has just stamped the block, so the stamp must be taken away again.
        clearStamp(G.MeanStamp);
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
        busy.release();
        G.Methode.clear();
        return;
    }

    LandHulpForm& progress = landHulpForm();
    progress.showOwnedBy(this);
    // Searches the level at which Land's limit meets the limit value and shows 100 minus that
    // level as the probability, so level 98 gives 2 %. It then computes the limit at the desired
    // confidence. Success stamps the block; failure clears the stamp.
    const LandLevelSearchResult r = LandLevelSearch(G);
    // Hidden before the outcome is looked at, so that it is gone on both paths and does not stand
    // beside a message.
    progress.hide();
    if (r.outcome == LandLevelSearchOutcome::Failed) {
        UCLTxB->clear();
        PercExTxB->clear();
        busy.release();
        // With no method chosen, the next activation computes nothing for Jahr and offers the
        // Report submenu again.
        G.Methode.clear();
        showResult(r.texts);
        return;
    }
    showResult(r.texts);
    // From here landResultShown can hold, since the search has already set the stamp for these
    // data.
    landShown_ = true;
    MenuPrint->menuAction()->setVisible(true);
    repaint();
}

// Goes through the buttons' click, so a handed-over method runs exactly as if the user had pressed
// the button. Other entries do nothing.
void UCLForm::runHandedOverMethod(ToolsEntry entry) {
    if (entry == ToolsEntry::Jahr) JahrCmb->click();
    if (entry == ToolsEntry::Land) LandCmb->click();
}

// Only the flag is dropped; the boxes keep their texts until the next activation finds no result
// to keep and empties them.
void UCLForm::dataSetClosed() { landShown_ = false; }

void UCLForm::MenuVerd_Click() {
    AnalysisWindow::MenuVerd_Click();
    Refresh();
}

void UCLForm::Refresh() { repaint(); }

// ---------------------------------------------------------------------------
void UCLForm::MenuPrint_Click() { ApplyReportMenuRule(MenuPrinterPrint, MenuLog); }

// Reads hidden controls too. In the introduction state the captions are therefore still filled in,
// while the method name, limit and probability are empty.
UclShown UCLForm::shownTexts() const {
    UclShown t;
    t.caption = windowTitle().toStdString();
    t.introText = introText_;
    t.frame2Caption = Frame2->title().toStdString();
    t.nameCaption = text(NameLbl[0]);
    t.nameText = text(NameLbl[1]);
    t.sampSizeCaption = text(SampSizLbl[0]);
    t.sampSizeText = text(SampSizLbl[1]);
    t.degreesCaption = text(DegreesLbl[0]);
    t.degreesText = text(DegreesLbl[1]);
    t.gmuCaption = text(GMuLbl[0]);
    t.gmuText = text(GMuLbl[1]);
    t.gsdCaption = text(GSDLbl[0]);
    t.gsdText = text(GSDLbl[1]);
    t.amuCaption = text(AMuLbl);
    t.amuText = text(AMuTxb);
    // The units belong, in order, to the geometric mean, the arithmetic mean and the confidence
    // limit.
    for (int k = 0; k < 3; ++k) t.dim[k] = text(DimLbl[k]);
    t.uclMeanCaption = UCLmeanFrm->title().toStdString();
    t.methodText = text(Methodlbl);
    t.tvmValCaption = text(TvmValLbl[0]);
    t.tvmValText = text(TvmValLbl[1]);
    t.uclCaption = text(UCLLbl);
    t.uclText = text(UCLTxB);
    t.percExCaption = text(PercExLbl[0]);
    t.percExText = text(PercExTxB);
    t.conclText = text(ConclFrm);
    return t;
}

void UCLForm::MenuLog_Click() { MenuLogAppend(UclLogBlock(shownTexts())); }

// Unlike the log block, the report also reads G, so the block must still hold the data on display.
void UCLForm::MenuRapport_Click() { PrintReportLines(UclReportLines(G, shownTexts())); }
