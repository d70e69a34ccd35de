/*
 * Compares the current sample with reference data, which are either a second sample (RefType "S")
 * or a population ("P"). The global G is the shared state: activation shows its current data and
 * reference values, the options and reference boxes write the user's choices into it, and
 * Inference hands it to RunComparison and shows the texts that come back. Entering a reference box
 * or choosing the kind of reference hides the results and brings Calculate back. A stored text of
 * the compared inputs then decides whether the old results still hold or must be blanked.
 */
#include "mean/TwoSampCompForm.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "app/NumberedControls.h"
#include "app/ScreenTexts.h"
#include "app/TabSets.h"
#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "data/LogFile.h"
#include "mean/Comparison.h"
#include "platform/FieldVisits.h"
#include "platform/Help.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

namespace {

using platform::qs;
using platform::res;

// A caption or tooltip of 0 means none. Other numbers are put in as digits, so 2865 gives the
// title "2865" and the Tag 2865, and they stand there until a text is set in their place.
QGroupBox* frame(QWidget* parent, const char* name, int caption, int tooltip, double left, double top,
                 double width, double height) {
    auto* g = new QGroupBox(caption ? QString::number(caption) : QString(), parent);
    g->setObjectName(name);
    if (caption) g->setProperty("Tag", caption);
    if (tooltip) g->setToolTip(QString::number(tooltip));
    twips::setGeometryTwips(g, left, top, width, height);
    return g;
}

// The left edge and the height are fixed at 180 and 300 twips. Unlike in frame(), the caption is
// not tested for 0, so a real number has to be passed.
QRadioButton* option(QWidget* parent, const char* name, int caption, int tooltip, double y, double w) {
    auto* o = new QRadioButton(QString::number(caption), parent);
    o->setObjectName(name);
    o->setProperty("Tag", caption);
    if (tooltip) o->setToolTip(QString::number(tooltip));
    twips::setGeometryTwips(o, 180, y, w, 300);
    return o;
}

using controls::box;
using controls::label;

// A reference box: a value box that takes the user's entry.
QLineEdit* entryBox(QWidget* parent, const char* name, int tooltip, double x, double y, double w) {
    QLineEdit* e = box(parent, name, tooltip, x, y, w);
    e->setReadOnly(false);
    return e;
}

// Columns of the value rows inside the frames.
constexpr double kCapX = 240, kCapW = 5300, kBoxX = 5600, kBoxW = 2000, kUnitX = 7700, kUnitW = 1400;
// Top of a value row in twips: rows 0, 1 and 2 lie at 300, 660 and 1020, which fits the frames of
// 1380 high. Callers place the boxes 15 higher than their labels, at 285, 645 and 1005.
double rowY(int row) { return 300 + 360.0 * row; }

// The results frame has two places with the same right edge. With a sample it starts at 3060,
// clear of the decision frame that ends at 120 + 2880 = 3000. With a population the decision frame
// is hidden and the results start at 240.
constexpr double kInfSampleLeft = 3060, kInfPopulationLeft = 240, kRightEdge = 11760;
const char* const kSixBlanks = "      ";

}  // namespace

// ---------------------------------------------------------------------------
TwoSampCompForm::TwoSampCompForm()
    : AnalysisWindow(FrameKind::TwoSampComp, "TwoSampCompForm"), visits_(std::make_unique<platform::FieldVisits>()) {
    setCaptionNumber(2800);
    // The strip keeps its designed place and size.
    placeTabStrip(60, 60, 11760, 8340);
    // The same strip object as the base window's, kept under a second name; it is not an extra
    // control.
    TabCompForm = tabStrip();
    TabCompForm->setObjectName("TabCompForm");

    // Menus: File with the Report submenu, Statistics, Help.
    MenuOptions options;
    options.report = true;
    buildFileMenu(options);
    MenuRapport = addEntry(MenuPrint, "MenuRapport", 77);  // no action
    MenuExit->setProperty("Tag", 37);
    buildToolsMenu();
    buildHelpMenu();

    QWidget* b = body();
    // The window holds long captions side by side in its designed places: a compact font.
    {
        // Set on the body, so the controls in it inherit the size unless they set one of their
        // own.
        QFont compact = b->font();
        compact.setPointSizeF(8);
        b->setFont(compact);
    }

    // Current data.
    HuidigFrame = frame(b, "HuidigFrame", 0, 0, 180, 480, 11580, 1380);
    SampSizLbl = label(HuidigFrame, "SampSizLbl", 301, 304, kCapX, rowY(0), kCapW);
    SampSizTxB = box(HuidigFrame, "SampSizTxB", 304, kBoxX, rowY(0) - 15, kBoxW);
    RefDurLbl = label(HuidigFrame, "RefDurLbl", 364, 366, kUnitX, rowY(0), 3800);
    GMLbl = label(HuidigFrame, "GMLbl", 2006, 2007, kCapX, rowY(1), kCapW);
    GMTxB = box(HuidigFrame, "GMTxB", 2007, kBoxX, rowY(1) - 15, kBoxW);
    // The DimLbl indexes do not follow the order on screen: 1, 2 and 4 carry the unit of the
    // current, reference and combined GM and are filled at activation, while 0 and 3 hold the
    // fixed percent signs of the two results.
    DimLbl[1] = label(HuidigFrame, "DimLbl(1)", 0, 0, kUnitX, rowY(1), kUnitW);
    GSDLbl = label(HuidigFrame, "GSDLbl", 2008, 2009, kCapX, rowY(2), kCapW);
    GSDTxB = box(HuidigFrame, "GSDTxB", 2009, kBoxX, rowY(2) - 15, kBoxW);

    // Kind of reference data and its explanation.
    PopSampFrame = frame(b, "PopSampFrame", 2865, 2880, 180, 1920, 3000, 1020);
    SampOpt = option(PopSampFrame, "SampOpt", 2900, 2880, 300, 2700);
    PopOpt = option(PopSampFrame, "PopOpt", 3000, 2880, 630, 2700);
    // Only the check mark is set here. The handlers are connected further down and listen to
    // clicks, so G.RefType keeps its value.
    SampOpt->setChecked(true);
    BoodschFrame = frame(b, "BoodschFrame", 0, 0, 3300, 1920, 8460, 1020);
    BoodschLbl = label(BoodschFrame, "BoodschLbl", 0, 0, 120, 180, 8220, 780);
    BoodschLbl->setWordWrap(true);

    // Reference data.
    DescrSecond = frame(b, "DescrSecond", 2910, 0, 180, 3000, 11580, 1380);
    SampSizLbl2 = label(DescrSecond, "SampSizLbl2", 2915, 304, kCapX, rowY(0), kCapW);
    SampSizTxB2 = entryBox(DescrSecond, "SampSizTxB2", 304, kBoxX, rowY(0) - 15, kBoxW);
    SampSizTxB2->setMaxLength(10);
    GMLbl2 = label(DescrSecond, "GMLbl2", 2930, 2007, kCapX, rowY(1), kCapW);
    GMTxB2 = entryBox(DescrSecond, "GMTxB2", 2007, kBoxX, rowY(1) - 15, kBoxW);
    GMTxB2->setMaxLength(25);
    DimLbl[2] = label(DescrSecond, "DimLbl(2)", 0, 0, kUnitX, rowY(1), kUnitW);
    GSDLbl2 = label(DescrSecond, "GSDLbl2", 2920, 2009, kCapX, rowY(2), kCapW);
    GSDTxB2 = entryBox(DescrSecond, "GSDTxB2", 2009, kBoxX, rowY(2) - 15, kBoxW);
    GSDTxB2->setMaxLength(25);

    // The GSD decision and the results of the two tests.
    GSDEqualFrm = frame(b, "GSDEqualFrm", 2940, 0, 120, 4440, 2880, 1020);
    EqualOpt = option(GSDEqualFrm, "EqualOpt", 2950, 0, 300, 2780);
    DifferOpt = option(GSDEqualFrm, "DifferOpt", 2960, 0, 630, 2780);
    // option() puts the buttons at 180, where a width of 2780 would end at 2960, outside this
    // frame of 2880. Moved to 60 they end at 2840.
    for (QRadioButton* o : {EqualOpt, DifferOpt}) twips::moveTwips(o, 60, o == EqualOpt ? 300 : 630);
    DifferOpt->setChecked(true);
    DescrInfFrm = frame(b, "DescrInfFrm", 2970, 0, kInfSampleLeft, 4440, kRightEdge - kInfSampleLeft, 1020);
    GMinferLbl = label(DescrInfFrm, "GMinferLbl", 2990, 0, 120, rowY(0), 6200);
    GMInfTxb = box(DescrInfFrm, "GMInfTxb", 0, 6360, rowY(0) - 15, 1500);
    DimLbl[0] = label(DescrInfFrm, "DimLbl(0)", 0, 0, 7900, rowY(0), 600);
    DimLbl[0]->setText(QStringLiteral("%"));
    GSDinferLbl = label(DescrInfFrm, "GSDinferLbl", 2980, 0, 120, rowY(1), 6200);
    GSDInfTxb = box(DescrInfFrm, "GSDInfTxb", 0, 6360, rowY(1) - 15, 1500);
    DimLbl[3] = label(DescrInfFrm, "DimLbl(3)", 0, 0, 7900, rowY(1), 600);
    DimLbl[3]->setText(QStringLiteral("%"));

    // The two samples combined.
    PooledFrm = frame(b, "PooledFrm", 3100, 0, 180, 5580, 11580, 1380);
    SampSizLbl3 = label(PooledFrm, "SampSizLbl3", 3130, 304, kCapX, rowY(0), kCapW);
    SampSizTxb3 = box(PooledFrm, "SampSizTxb3", 304, kBoxX, rowY(0) - 15, kBoxW);
    GMLbl3 = label(PooledFrm, "GMLbl3", 3170, 0, kCapX, rowY(1), kCapW);
    GMTxb3 = box(PooledFrm, "GMTxb3", 0, kBoxX, rowY(1) - 15, kBoxW);
    DimLbl[4] = label(PooledFrm, "DimLbl(4)", 0, 0, kUnitX, rowY(1), kUnitW);
    GSDLbl3 = label(PooledFrm, "GSDLbl3", 3150, 3150, kCapX, rowY(2), kCapW);
    GSDTxb3 = box(PooledFrm, "GSDTxb3", 3150, kBoxX, rowY(2) - 15, kBoxW);

    // Introduction (shown while no reference data are chosen); it lies over the lower frames.
    IntroFrame = frame(b, "IntroFrame", 0, 0, 0, 5600, 10800, 1500);
    // Centres the frame in the window. Both widths must be in twips, hence the conversion from
    // pixels: a window of 12000 twips gives a left edge of 600.
    twips::moveTwips(IntroFrame, (twips::fromPixels(width()) - 10800) / 2, 5600);
    IntroLbl = label(IntroFrame, "IntroLbl", 0, 0, 180, 240, 10440, 1140);
    IntroLbl->setWordWrap(true);
    IntroLbl->setText(qs(IntroText()));

    CalcCmb = new QPushButton(QString::number(2895), b);
    CalcCmb->setObjectName("CalcCmb");
    CalcCmb->setProperty("Tag", 2895);
    CalcCmb->setToolTip(QString::number(2898));
    {
        QPalette p = CalcCmb->palette();
        p.setColor(QPalette::Button, QColor(0, 128, 0));
        CalcCmb->setPalette(p);
        CalcCmb->setAutoFillBackground(true);
    }
    twips::setGeometryTwips(CalcCmb, 9660, 7080, 2040, 495);
    WindnrLbl = label(b, "WindnrLbl", 0, 0, 300, 7200, 900);

    BoodschLbl->setText(platform::screenText(KindExplanation(G)));

    // Help contexts.
    platform::setHelpContext(IntroFrame, 100700);
    platform::setHelpContext(HuidigFrame, 100700);
    platform::setHelpContext(BoodschFrame, 100700);
    platform::setHelpContext(DescrSecond, 100700);
    platform::setHelpContext(PopSampFrame, 100710);
    platform::setHelpContext(DescrInfFrm, 100720);
    platform::setHelpContext(GSDEqualFrm, 100750);
    platform::setHelpContext(PooledFrm, 100780);
    platform::setHelpContext(SampOpt, 100720);
    platform::setHelpContext(PopOpt, 100780);
    platform::setHelpContext(EqualOpt, 100760);
    platform::setHelpContext(DifferOpt, 100770);
    platform::setHelpContext(SampSizTxB, 100100);
    platform::setHelpContext(GMTxB, 101070);
    platform::setHelpContext(GSDTxB, 101110);
    platform::setHelpContext(SampSizTxB2, 100730);
    platform::setHelpContext(GMTxB2, 100700);
    platform::setHelpContext(GSDTxB2, 100700);
    platform::setHelpContext(GMInfTxb, 100740);
    platform::setHelpContext(GSDInfTxb, 100740);
    platform::setHelpContext(SampSizTxb3, 100780);
    platform::setHelpContext(GMTxb3, 100780);
    platform::setHelpContext(GSDTxb3, 100780);
    platform::setHelpContext(CalcCmb, 100700);

    // Handlers.
    connect(SampOpt, &QRadioButton::clicked, this, [this] { SampOpt_Click(); });
    connect(PopOpt, &QRadioButton::clicked, this, [this] { PopOpt_Click(); });
    connect(EqualOpt, &QRadioButton::clicked, this, [this] { EqualOpt_Click(); });
    connect(DifferOpt, &QRadioButton::clicked, this, [this] { DifferOpt_Click(); });
    connect(CalcCmb, &QPushButton::clicked, this, [this] { CalcCmb_Click(); });
    // textEdited is emitted for the user's typing only. When the code fills the box with setText,
    // the results stay as they are.
    connect(SampSizTxB2, &QLineEdit::textEdited, this, [this] { SampSizTxB2_Change(); });
    // The reference boxes' entering, Enter and leaving. Enter reaches a box only while Calculate
    // is hidden: the window's filter below, installed after these, sees the key first and runs
    // the box's leave check before it presses Calculate. A visit without an edit leaves the
    // stored value as it is and the box as it rests, untrimmed.
    visits_->watch(SampSizTxB2, {.entered = [this] { SampSizTxB2_GotFocus(); },
                                 .left = [this] { SampSizTxB2_LostFocus(); },
                                 .enterKey = [this] { SampSizTxB2_KeyPress(13); },
                                 .selectAllAfterClick = true});
    // The GM and GSD boxes need leftUnedited because their entry handlers put a trimmed text in
    // the box. Entering the size box only selects its text, so there is nothing to put back.
    visits_->watch(GMTxB2, {.entered = [this] { GMTxB2_GotFocus(); },
                            .left = [this] { GMTxB2_LostFocus(); },
                            .leftUnedited = [this] { GMTxB2->setText(qs(ReferenceValueText(G.GMref, G))); },
                            .enterKey = [this] { GMTxB2_KeyPress(13); },
                            .selectAllAfterClick = true});
    visits_->watch(GSDTxB2, {.entered = [this] { GSDTxB2_GotFocus(); },
                             .left = [this] { GSDTxB2_LostFocus(); },
                             .leftUnedited = [this] { GSDTxB2->setText(qs(ReferenceValueText(G.GSDref, G))); },
                             .enterKey = [this] { GSDTxB2_KeyPress(13); },
                             .selectAllAfterClick = true});

    // Enter presses Calculate from any control of the window while it is visible.
    for (QWidget* child : b->findChildren<QWidget*>()) child->installEventFilter(this);

    // Nothing but the current data until the first activation shows more.
    for (QWidget* hidden : std::initializer_list<QWidget*>{IntroFrame, PopSampFrame, BoodschFrame, DescrSecond,
                                                           GSDEqualFrm, DescrInfFrm, PooledFrm, CalcCmb})
        hidden->hide();
    // The print menu stays away until there is something to print: CalcCmb_Click shows it, and
    // each activation hides it again.
    MenuPrint->menuAction()->setVisible(false);

    // Has to come before the loop below, which measures the captions as they stand at that moment.
    SchermTekstenLaden(this);

    // The decision options sit in a narrow frame beside the results: a smaller font where
    // their captions would not fit.
    for (QRadioButton* o : {EqualOpt, DifferOpt}) {
        QFont f = o->font();
        // Shrinks in steps of half a point and stops at 6.5 even if the caption is still too wide.
        // From 8 points that is at most three steps: 7.5, 7 and 6.5.
        while (o->sizeHint().width() > o->width() && f.pointSizeF() > 6.5) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
            o->setFont(f);
        }
    }
}

// Defined here because destroying the unique_ptr needs the complete FieldVisits type, which this
// file includes.
TwoSampCompForm::~TwoSampCompForm() = default;

bool TwoSampCompForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier &&
            CalcCmb->isVisibleTo(this)) {
            // The text being edited in a reference box goes through the box's leave check
            // first, so that the comparison uses the value on screen; a value the check
            // refuses or corrects computes nothing (its message has said why).
            G.InvoerFout = 0;
            visits_->runPendingLeave();
            if (G.InvoerFout == 0) CalcCmb_Click();
            return true;  // the focused control does not see the key
        }
    }
    return AnalysisWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
void TwoSampCompForm::markChoice(QRadioButton* chosen, QRadioButton* other) {
    // Starts from the button's own palette, so only the two text roles change. Both are set
    // because it depends on the widget style which of them colours a radio button's caption.
    QPalette blue = chosen->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    blue.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    chosen->setPalette(blue);
    other->setPalette(QPalette());  // the system button-text colour
}

// Puts back the sample wording of the results frame, which PopOpt_Click and Inference replace by
// the population texts 3070, 3080 and 3090.
void TwoSampCompForm::applySampleCaptions() {
    DescrInfFrm->setTitle(res(2970));
    GSDinferLbl->setText(res(2980));
    GMinferLbl->setText(res(2990));
}

// The GSD text comes first and the GM text second. Both are plain strings, so swapped arguments
// would compile without a warning.
void TwoSampCompForm::setResultTexts(const std::string& gsd, const std::string& gm) {
    GSDInfTxb->setText(qs(gsd));
    GMInfTxb->setText(qs(gm));
}

void TwoSampCompForm::clearCombinedTexts() {
    SampSizTxb3->clear();
    GMTxb3->clear();
    GSDTxb3->clear();
}

void TwoSampCompForm::hideCalcButton() {
    // A focused button that disappears would hand the focus to the next control, which
    // could be a reference box whose entry hides the results again: keep it on the results.
    if (CalcCmb->hasFocus()) GMInfTxb->setFocus(Qt::OtherFocusReason);
    CalcCmb->hide();
}

// Joins everything that marks a set of results into one text: the reference kind, then the seven
// numbers, each after a bar, as in "S|...|...". Two equal texts mean that none of these inputs
// changed in its written form. An input added to the comparison has to be added here too, or a
// change in it would leave old results standing.
std::string TwoSampCompForm::resultInputs() const {
    std::string s = G.RefType;
    for (double v : {G.Mref, G.GMref, G.GSDref, G.M, G.Df, G.GM, G.GSD}) s += "|" + plainNumberText(v);
    return s;
}

void TwoSampCompForm::dropStaleResults() {
    // An empty text means there are no results to guard, as after activation or a refused
    // comparison. If GMref goes from 2 to 3 the texts differ and the results are blanked. If the
    // user types the same value again they match, and the results are kept.
    if (resultInputs_.empty() || resultInputs_ == resultInputs()) return;
    resultInputs_.clear();
    setResultTexts(kSixBlanks, kSixBlanks);
    clearCombinedTexts();
    PooledFrm->hide();
}

// ---------------------------------------------------------------------------
void TwoSampCompForm::Form_Activate() {
    visits_->endVisit();
    HuidigFrame->show();
    // Captions, texts and help number of the current data arrive together in one view, so the
    // lines below only copy them.
    const CurrentSampleView v = CurrentSample(G);
    RefDurLbl->setText(qs(v.refDurCaption));
    HuidigFrame->setTitle(qs(v.frameCaption));
    HuidigFrame->setToolTip(qs(v.frameTooltip));
    platform::setHelpContext(HuidigFrame, v.frameHelp);
    GMLbl->setText(qs(v.gmCaption));
    GSDLbl->setText(qs(v.gsdCaption));
    for (int k : {1, 2, 4}) DimLbl[k]->setText(qs(v.dimText));
    SampSizTxB->setText(qs(v.sampSizeText));
    GMTxB->setText(qs(v.gmText));
    GSDTxB->setText(qs(v.gsdText));
    for (QWidget* hidden : std::initializer_list<QWidget*>{BoodschFrame, PopSampFrame, DescrSecond, GSDEqualFrm,
                                                           DescrInfFrm, PooledFrm})
        hidden->hide();
    MenuPrint->menuAction()->setVisible(false);
    // Results of an earlier activation belong to other data.
    resultInputs_.clear();
    clearCombinedTexts();
    WindnrLbl->setText(QStringLiteral("29"));
    // The tabs are built before StartCompare, because that call can stop at a question box, and
    // the window behind it should be complete by then.
    TabTwoSamp();
    StartCompare();
    // The focus starts on the tab strip, not in a reference box (whose entry would show Calculate).
    TabCompForm->bar()->setFocus(Qt::OtherFocusReason);
}

void TwoSampCompForm::TabTwoSamp() {
    G.VensterNaam = LoadResString(2850);
    // The menu entry is optional in this window, so the pointer is tested before use.
    if (MenuExtrpol) {
        MenuExtrpol->menuAction()->setVisible(false);
        MenuExtrpol->menuAction()->setEnabled(false);
    }
    buildStandardTabs();
    // The plot command follows the tab strip: it is shown only if a tab with the key "plot"
    // exists. The test therefore has to come after the tabs are built.
    MenuPlot->setVisible(TabCompForm->indexOfKey(QStringLiteral("plot")) >= 0);
    TabCompForm->setCurrentIndexSilently(TabCompForm->count() - 1);
    update();
    G.Methode.clear();
}

// Sets up the window for the kind of reference data in G.RefType. An empty kind first leads to the
// introduction and a question, and Yes starts the comparison with a sample. "S" and "P" go
// straight to their own layout. No comparison is made here; the result boxes are only blanked.
void TwoSampCompForm::StartCompare() {
    IntroFrame->hide();
    CalcCmb->show();
    BoodschFrame->hide();
    if (G.RefType.empty()) {
        IntroFrame->show();
        CalcCmb->hide();
        const MsgRequest q = StartQuestion();
        G.MeldingTitel = q.title;
        G.Melding = q.text;
        // With an answer other than Yes, the window keeps just the introduction and the current
        // data, and Calculate stays hidden. RefType remains empty, so the next activation asks
        // again.
        if (MsgBox(q) != MsgAnswer::Yes) {
            G.RefType.clear();
            return;
        }
        SampOpt->setChecked(true);
        markChoice(SampOpt, PopOpt);
        IntroFrame->hide();
        DescrSecond->show();
        GSDEqualFrm->show();
        DescrInfFrm->show();
        PooledFrm->hide();
        applySampleCaptions();
        G.RefType = "S";
    } else if (G.RefType == "S") {
        SampOpt->setChecked(true);
        markChoice(SampOpt, PopOpt);
        DescrSecond->show();
        SampSizLbl2->show();
        SampSizTxB2->show();
        GSDEqualFrm->show();
        DescrInfFrm->show();
        PooledFrm->hide();
        applySampleCaptions();
    } else if (G.RefType == "P") {
        PopOpt->setChecked(true);
        markChoice(PopOpt, SampOpt);
        DescrSecond->show();
        DescrInfFrm->show();
        GSDEqualFrm->hide();
        PooledFrm->hide();
    }
    PopSampFrame->show();
    BoodschFrame->show();
    // Must run before the three boxes are filled, since they show what G holds after this call.
    TakeFirstReferenceValues(G);
    SampSizTxB2->setText(qs(ReferenceValueText(G.Mref, G)));
    GMTxB2->setText(qs(ReferenceValueText(G.GMref, G)));
    GSDTxB2->setText(qs(ReferenceValueText(G.GSDref, G)));
    setResultTexts(kSixBlanks, kSixBlanks);
    update();
}

// Brings the frames into line with the reference kind, runs the comparison on G and shows its
// texts. Both CalcCmb_Click and the Enter handlers of the reference boxes end up here. With a
// RefType other than "P" or "S" it returns before anything is computed.
void TwoSampCompForm::Inference() {
    DescrInfFrm->show();
    if (G.RefType == "P") {
        PopOpt->setChecked(true);
        DescrSecond->show();
        // A population has no sample size, so that row disappears, and with it the GSD decision
        // and the combined sample.
        SampSizLbl2->hide();
        SampSizTxB2->hide();
        GSDEqualFrm->hide();
        PooledFrm->hide();
        DescrInfFrm->setTitle(res(3070));
        GSDinferLbl->setText(res(3080));
        GMinferLbl->setText(res(3090));
    } else if (G.RefType == "S") {
        SampOpt->setChecked(true);
        DescrSecond->show();
        SampSizLbl2->show();
        SampSizTxB2->show();
        GSDEqualFrm->show();
        PooledFrm->show();
    } else {
        return;
    }
    const ComparisonResult r = RunComparison(G, [this](const std::string& gsdText) {
        // The F percentage is on screen when the GSD question is asked.
        GSDInfTxb->setText(qs(gsdText));
        // Blanked so that the GM result of an earlier run does not stand beside the new GSD
        // percentage while the question is open.
        GMInfTxb->setText(qs(kSixBlanks));
        repaint();
    });
    setResultTexts(r.gsdText, r.gmText);
    SampSizTxb3->setText(qs(r.dfText));
    GMTxb3->setText(qs(r.gmCombText));
    GSDTxb3->setText(qs(r.gsdCombText));
    // The caption belongs to the sample comparison; after other outcomes the label keeps the text
    // it had.
    if (r.outcome == ComparisonResult::Outcome::Sample) SampSizLbl3->setText(qs(r.dfCaption));
    // Recorded after the run, so that it describes G as the comparison left it. A refused
    // comparison stores an empty text, which tells dropStaleResults that there is nothing to
    // compare with.
    resultInputs_ = r.outcome == ComparisonResult::Outcome::Refused ? std::string() : resultInputs();
}

// ---------------------------------------------------------------------------
void TwoSampCompForm::SampOpt_Click() {
    WindnrLbl->setText(QStringLiteral("29a"));
    markChoice(SampOpt, PopOpt);
    if (G.RefType != "S") G.RefType = "S";
    CalcCmb->show();
    DescrInfFrm->hide();
    twips::moveTwips(DescrInfFrm, kInfSampleLeft, 4440);
    // The width follows from the fixed right edge: 11760 - 3060 = 8700 twips.
    twips::resizeTwips(DescrInfFrm, kRightEdge - kInfSampleLeft, 1020);
    GSDEqualFrm->hide();
    SampSizLbl2->show();
    SampSizTxB2->show();
    PooledFrm->hide();
    DescrSecond->setTitle(res(2910));
    platform::setHelpContext(DescrSecond, 100720);
    GMLbl2->setText(res(2930));
    platform::setHelpContext(GMTxB2, 100750);
    GSDLbl2->setText(res(2920));
    platform::setHelpContext(GSDTxB2, 100740);
    DescrInfFrm->setTitle(res(2970));
    platform::setHelpContext(DescrInfFrm, 100720);
    GSDinferLbl->setText(res(2980));
    platform::setHelpContext(GSDInfTxb, 100740);
    GMinferLbl->setText(res(2990));
    platform::setHelpContext(GMInfTxb, 100750);
    // Called after RefType has been set, because the kind is part of the compared text. Changing
    // from "P" to "S" blanks the old results, while a click on the option already chosen keeps
    // them.
    dropStaleResults();
    CalcCmb->setFocus(Qt::OtherFocusReason);
}

// The counterpart of SampOpt_Click for a population. The size row goes, and the results frame
// takes over the place of the decision frame, with a width of 11760 - 240 = 11520 twips.
void TwoSampCompForm::PopOpt_Click() {
    WindnrLbl->setText(QStringLiteral("30a"));
    markChoice(PopOpt, SampOpt);
    if (G.RefType != "P") G.RefType = "P";
    CalcCmb->show();
    DescrInfFrm->hide();
    twips::moveTwips(DescrInfFrm, kInfPopulationLeft, 4440);
    twips::resizeTwips(DescrInfFrm, kRightEdge - kInfPopulationLeft, 1020);
    GSDEqualFrm->hide();
    SampSizLbl2->hide();
    SampSizTxB2->hide();
    PooledFrm->hide();
    DescrSecond->setTitle(res(3010));
    platform::setHelpContext(DescrSecond, 100790);
    GMLbl2->setText(res(3030));
    platform::setHelpContext(GMTxB2, 100810);
    GSDLbl2->setText(res(3020));
    platform::setHelpContext(GSDTxB2, 100800);
    DescrInfFrm->setTitle(res(3070));
    platform::setHelpContext(DescrInfFrm, 100790);
    GSDinferLbl->setText(res(3080));
    GMinferLbl->setText(res(3090));
    dropStaleResults();
    // Works because Calculate was shown above; a hidden button could not take the focus now.
    CalcCmb->setFocus(Qt::OtherFocusReason);
}

void TwoSampCompForm::EqualOpt_Click() {
    // The decision is kept in G as "Y" or "N", and G is what RunComparison receives. The click
    // itself computes nothing; it brings Calculate back for a new run.
    if (G.GSDGelijk != "Y") G.GSDGelijk = "Y";
    markChoice(EqualOpt, DifferOpt);
    CalcCmb->show();
    PooledFrm->show();
    CalcCmb->setFocus(Qt::OtherFocusReason);
}

void TwoSampCompForm::DifferOpt_Click() {
    G.GSDGelijk = "N";
    markChoice(DifferOpt, EqualOpt);
    CalcCmb->show();
    // Hides the combined sample for now. A following Inference with a sample reference shows the
    // frame again.
    PooledFrm->hide();
    CalcCmb->setFocus(Qt::OtherFocusReason);
}

void TwoSampCompForm::CalcCmb_Click() {
    // Must come before hideCalcButton: Inference makes the results frame visible, and the focus
    // may then have to move to a box inside it.
    Inference();
    hideCalcButton();
    MenuPrint->menuAction()->setVisible(true);
}

// ---------------------------------------------------------------------------
// Reference boxes.

void TwoSampCompForm::SampSizTxB2_GotFocus() {
    SampSizTxB2->selectAll();
    CalcCmb->show();
    DescrInfFrm->hide();
    PooledFrm->hide();
}

// Needed besides the entry handler. Enter can bring up the results while the focus stays in this
// box, and further typing must then hide them without a new entry.
void TwoSampCompForm::SampSizTxB2_Change() {
    CalcCmb->show();
    DescrInfFrm->hide();
    PooledFrm->hide();
}

// 13 is Enter and 9 is Tab; other keys do nothing. Calculate is already hidden when Enter gets
// here, so Inference is called directly and there is no button to hide.
void TwoSampCompForm::SampSizTxB2_KeyPress(int key) {
    if (key != 13 && key != 9) return;
    ControleM(trimBlanks(SampSizTxB2->text().toStdString()), G.Mref);
    Inference();
}

void TwoSampCompForm::SampSizTxB2_LostFocus() {
    // Cleared so that the test below sees only the outcome of this check.
    G.InvoerFout = 0;
    ControleM2(trimBlanks(SampSizTxB2->text().toStdString()), G.Mref);
    // A size the check replaced (cut to a whole number or moved into 2..30000) is shown as
    // stored, so that the box holds the size the comparison and the log use.
    if (G.InvoerFout != 0) SampSizTxB2->setText(qs(ReferenceValueText(G.Mref, G)));
    dropStaleResults();
}

void TwoSampCompForm::GMTxB2_GotFocus() {
    // Only a stored value from 0.0001 up to and including 10000 is put in the box, trimmed so that
    // the selection covers just the number. With a value outside that range, such as 0, the text
    // in the box is left as it is.
    if (G.GMref >= 0.0001 && G.GMref <= 10000) {
        GMTxB2->setText(qs(trimBlanks(ReferenceValueText(G.GMref, G))));
        GMTxB2->repaint();
    }
    GMTxB2->selectAll();
    CalcCmb->show();
    DescrInfFrm->hide();
    PooledFrm->hide();
}

void TwoSampCompForm::GMTxB2_KeyPress(int key) {
    if (key != 13 && key != 9) return;
    ControleGM(GMTxB2->text().toStdString(), G.GMref);
    Inference();
}

void TwoSampCompForm::GMTxB2_LostFocus() {
    ControleGM(GMTxB2->text().toStdString(), G.GMref);
    // Rewritten from G after every check, so the box shows the value in store and not the typed
    // text. The size box does this only when its check reports something.
    GMTxB2->setText(qs(ReferenceValueText(G.GMref, G)));
    dropStaleResults();
}

void TwoSampCompForm::GSDTxB2_GotFocus() {
    WindnrLbl->setText(QStringLiteral("31"));
    // The same approach as for the GM, with 1.001 to 1000 as limits. A geometric standard
    // deviation of 1 means no spread at all, so the lower limit lies just above it.
    if (G.GSDref >= 1.001 && G.GSDref <= 1000) {
        GSDTxB2->setText(qs(trimBlanks(ReferenceValueText(G.GSDref, G))));
        GSDTxB2->repaint();
    }
    GSDTxB2->selectAll();
    CalcCmb->show();
    DescrInfFrm->hide();
}

void TwoSampCompForm::GSDTxB2_KeyPress(int key) {
    if (key != 13 && key != 9) return;
    ControleGSD(GSDTxB2->text().toStdString(), G.GSDref);
    Inference();
}

void TwoSampCompForm::GSDTxB2_LostFocus() {
    ControleGSD(GSDTxB2->text().toStdString(), G.GSDref);
    GSDTxB2->setText(qs(ReferenceValueText(G.GSDref, G)));
    // Comes after the check, because it compares the GSD now in G with the one used for the
    // results on screen.
    dropStaleResults();
}

// ---------------------------------------------------------------------------
void TwoSampCompForm::MenuLog_Click() {
    const auto text = [](const QLabel* l) { return l->text().toStdString(); };
    // Within this method box reads the text of a line edit; it hides the controls::box function
    // that builds one.
    const auto box = [](const QLineEdit* e) { return e->text().toStdString(); };
    ComparisonShown s;
    s.caption = windowTitle().toStdString();
    s.intro = text(IntroLbl);
    s.currentCaption = HuidigFrame->title().toStdString();
    s.sampSizeCaption = text(SampSizLbl);
    s.sampSizeText = box(SampSizTxB);
    s.refDurCaption = text(RefDurLbl);
    s.gmCaption = text(GMLbl);
    s.gmText = box(GMTxB);
    s.gsdCaption = text(GSDLbl);
    s.gsdText = box(GSDTxB);
    // The labels 1, 2 and 4 get the same unit at activation, so one of them is enough.
    s.dimText = text(DimLbl[2]);
    s.referenceCaption = DescrSecond->title().toStdString();
    s.refSizeCaption = text(SampSizLbl2);
    s.refSizeText = box(SampSizTxB2);
    s.refGmCaption = text(GMLbl2);
    s.refGmText = box(GMTxB2);
    s.refGsdCaption = text(GSDLbl2);
    s.refGsdText = box(GSDTxB2);
    s.inferenceCaption = DescrInfFrm->title().toStdString();
    s.gmInfCaption = text(GMinferLbl);
    s.gmInfText = box(GMInfTxb);
    s.gsdInfCaption = text(GSDinferLbl);
    s.gsdInfText = box(GSDInfTxb);
    s.combinedCaption = PooledFrm->title().toStdString();
    s.combDfCaption = text(SampSizLbl3);
    s.combDfText = box(SampSizTxb3);
    s.combGmCaption = text(GMLbl3);
    s.combGmText = box(GMTxb3);
    s.combGsdCaption = text(GSDLbl3);
    s.combGsdText = box(GSDTxb3);
    // Texts of hidden frames are collected as well, such as the reference size with a population.
    // RefType goes along to tell which kind of comparison they belong to.
    MenuLogAppend(ComparisonLogBlock(s, G.RefType));
}
