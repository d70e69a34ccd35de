/*
 * Shows the shared data block G in six editable fields and two locked boxes, and writes the fields
 * back one at a time. The constructor builds the controls, fills the lists and has visits_ watch
 * the six fields. Entering or leaving a field runs fieldEntered or fieldLeft, which ask the
 * LimitsView functions for the outcome and copy it to the controls. BasisStatus goes the other
 * way, from G to the screen, and overwrites what the boxes hold, so a value still being typed has
 * to be stored by runPendingLeaveCheck before it.
 */
#include "compliance/GrenzenForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHideEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QStringList>
#include <QTabBar>
#include <algorithm>
#include <iterator>
#include <vector>

#include "app/HelpMenu.h"
#include "app/NumberedControls.h"
#include "app/ScreenTexts.h"
#include "compliance/LimitsLog.h"
#include "compliance/LimitsView.h"
#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"
#include "data/LogFile.h"
#include "platform/BusyCursor.h"
#include "platform/FieldVisits.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

// ---------------------------------------------------------------------------
namespace {
using platform::qs;
using platform::screenText;
using platform::str;

using controls::numbered;

QComboBox* listBox(QWidget* parent, const char* name, int text, int tooltip) {
    auto* c = numbered(new QComboBox(parent), name, text, tooltip);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(16);
    return c;
}

// The fields visits_ watches. An enumerator missing here would have a box that is neither stored
// when left nor updated when entered.
constexpr LimitsField kFields[] = {LimitsField::Oelv, LimitsField::RefPeriod, LimitsField::U,
                                   LimitsField::D,    LimitsField::Unit,      LimitsField::Duration};
}  // namespace

// ---------------------------------------------------------------------------
GrenzenForm::GrenzenForm() : AnalysisWindow(FrameKind::Grenzen, "GrenzenForm") {
    placeTabStrip();
    setCaptionNumber(2098);
    // Set before buildControls, which uses TabGrenzen->bar() in the tab order.
    TabGrenzen = tabStrip();
    TabGrenzen->setObjectName("TabGrenzen");
    buildMenus();
    buildControls();
    // Needs the combo boxes from buildControls and ends by clearing their edit texts, so it must
    // run before the placeholders below are set.
    loadLists();
    SchermTekstenLaden(this);

    DimLbl[0]->setText(qs(LoadResString(303)));
    DimCbo->setEditText(qs(LoadResString(308)));
    RefPerCmb->setEditText(qs(LoadResString(330)));
    DurationLbl->setText(qs(LoadResString(302)));
    DurationCmB->setEditText(qs(LoadResString(2322)));
    setCaptionColour(TvmValLbl[0], true);
}

// Defined here because the header only declares FieldVisits, and destroying visits_ needs the
// complete type.
GrenzenForm::~GrenzenForm() = default;

void GrenzenForm::buildMenus() {
    // File, Statistics and Help from the frame's builder, with this window's Options menu.
    buildFileMenu({.report = true});
    buildToolsMenu();
    MenuOptions = addMenu("MenuOptions", 31);
    MenuColor = addEntry(MenuOptions, "MenuColor", 26);  // no action
    MenuLanguage = addEntry(MenuOptions, "MenuLanguage", 58, [] { helpmenu::MenuLanguage_Click(); });
    MnuFont = addEntry(MenuOptions, "MnuFont", 24);  // no action
    MenuOptions->menuAction()->setVisible(false);
    MenuOptions->menuAction()->setEnabled(false);
    buildHelpMenu();
    MenuReg->setEnabled(false);
}

void GrenzenForm::buildControls() {
    QWidget* b = body();
    auto frame = [](QWidget* parent, const char* name, int caption, int tooltip = 0) {
        return numbered(new QGroupBox(parent), name, caption, tooltip);
    };
    auto textBox = [](QWidget* parent, const char* name, int tooltip) {
        return numbered(new QLineEdit(parent), name, 0, tooltip);
    };

    IdentFrame = frame(b, "IdentFrame", 300);
    twips::setGeometryTwips(IdentFrame, 480, 600, 11040, 2280);
    NameLbl = controls::label(IdentFrame, QStringLiteral("NameLbl"), 400, 401, 240, 380, 2400, 300);
    NameTxB = controls::box(IdentFrame, "NameTxB", 401, 2760, 340, 8040);
    SampSizLbl = controls::label(IdentFrame, QStringLiteral("SampSizLbl"), 301, 304, 240, 820, 2400, 300);
    SampSizTxB = controls::box(IdentFrame, "SampSizTxB", 304, 2760, 780, 1200);
    DimLbl[0] = controls::label(IdentFrame, QStringLiteral("DimLbl(0)"), 303, 309, 240, 1260, 2400, 300);
    DimCbo = listBox(IdentFrame, "DimCbo", 308, 309);
    twips::setGeometryTwips(DimCbo, 2760, 1220, 2000, 340);
    DurationLbl = controls::label(IdentFrame, QStringLiteral("DurationLbl"), 364, 366, 240, 1740, 6000, 300);
    DurationCmB = listBox(IdentFrame, "DurationCmB", 2322, 366);
    twips::setGeometryTwips(DurationCmB, 6360, 1700, 2000, 340);

    EnvirFrame = frame(b, "EnvirFrame", 2100, 2112);
    twips::setGeometryTwips(EnvirFrame, 480, 3060, 11040, 1380);
    TvmValLbl[0] = controls::label(EnvirFrame, QStringLiteral("TvmValLbl(0)"), 2102, 2112, 240, 380, 4200, 300);
    TvmValTxB = textBox(EnvirFrame, "TvmValTxB", 2112);
    twips::setGeometryTwips(TvmValTxB, 4560, 340, 1800, 340);
    // buildControls creates DimLbl(0) and DimLbl(2) but no DimLbl(1); that pointer stays null
    // here, and a loop over the array must allow for it.
    DimLbl[2] = controls::label(EnvirFrame, QStringLiteral("DimLbl(2)"), 0, 0, 6480, 380, 2400, 300);
    TvmValLbl[1] = controls::label(EnvirFrame, QStringLiteral("TvmValLbl(1)"), 330, 2104, 240, 860, 4200, 300);
    RefPerCmb = listBox(EnvirFrame, "RefPerCmb", 330, 2104);
    twips::setGeometryTwips(RefPerCmb, 4560, 820, 2400, 340);

    AlphaFrame = frame(b, "AlphaFrame", 2099);
    twips::setGeometryTwips(AlphaFrame, 480, 4620, 5400, 1380);
    AlphaLbl[0] = controls::label(AlphaFrame, QStringLiteral("AlphaLbl(0)"), 2103, 2106, 240, 380, 2100, 300);
    AlphaTxb = textBox(AlphaFrame, "AlphaTxb", 2106);
    twips::setGeometryTwips(AlphaTxb, 2460, 340, 1200, 340);
    // The indices run opposite to those of AlphaLbl: ProcentLbl(1) stands beside AlphaTxb and
    // ProcentLbl(0) beside DeltaTxb.
    ProcentLbl[1] = controls::label(AlphaFrame, QStringLiteral("ProcentLbl(1)"), 0, 0, 3780, 380, 300, 300);
    ProcentLbl[1]->setText(QStringLiteral("%"));
    AlphaLbl[1] = controls::label(AlphaFrame, QStringLiteral("AlphaLbl(1)"), 2101, 2107, 240, 860, 2100, 300);
    DeltaTxb = textBox(AlphaFrame, "DeltaTxb", 2107);
    twips::setGeometryTwips(DeltaTxb, 2460, 820, 1200, 340);
    ProcentLbl[0] = controls::label(AlphaFrame, QStringLiteral("ProcentLbl(0)"), 0, 0, 3780, 860, 300, 300);
    ProcentLbl[0]->setText(QStringLiteral("%"));

    BoodschFrame = frame(b, "BoodschFrame", 0);
    twips::setGeometryTwips(BoodschFrame, 6120, 4620, 5400, 1380);
    BoodschLbl = controls::label(BoodschFrame, QStringLiteral("BoodschLbl"), 0, 0, 120, 120, 5160, 1180);
    BoodschLbl->setWordWrap(true);
    BoodschLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    WindnrFrm = numbered(new QFrame(b), "WindnrFrm", 0);
    WindnrFrm->setFrameShape(QFrame::Box);
    twips::setGeometryTwips(WindnrFrm, 11040, 7800, 540, 360);
    WindnrLbl = controls::label(WindnrFrm, QStringLiteral("WindnrLbl"), 0, 0, 60, 40, 420, 280);

    // Tab order: the six fields, the tab strip, then the two locked boxes.
    QWidget* order[] = {TvmValTxB, RefPerCmb, AlphaTxb, DeltaTxb, DimCbo, DurationCmB,
                        TabGrenzen->bar(), NameTxB, SampSizTxB};
    for (size_t k = 1; k < std::size(order); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

    // The callbacks below hold this. As a member, visits_ is destroyed before the base class part
    // of the window, so it does not outlive the form they call.
    visits_ = std::make_unique<platform::FieldVisits>();
    for (LimitsField f : kFields)
        visits_->watch(fieldBox(f), {.entered = [this, f] { fieldEntered(f); },
                                     .left = [this, f] { fieldLeft(f); },
                                     .selectAllAfterClick = true});
}

void GrenzenForm::loadLists() {
    // The unit list is sorted regardless of case; the other two keep the order of their entries.
    QStringList units;
    // Reads the even string numbers 310 to 322; the entry for i = 2, number 314, is the one
    // DefaultUnit returns.
    for (int i = 0; i < 7; ++i) units << qs(LoadResString(310 + 2 * i));
    std::sort(units.begin(), units.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Adding to an empty combo box makes its first entry current, which is why the index is set
    // back to -1 at the end.
    DimCbo->addItems(units);
    for (int i = 0; i <= 10; ++i) {
        RefPerCmb->addItem(qs(LoadResString(334 + 2 * i)));
        DurationCmB->addItem(qs(LoadResString(334 + 2 * i)));
    }
    RefPerCmb->addItems({QStringLiteral("1 month"), QStringLiteral("3 months"), QStringLiteral("1 year"),
                         QStringLiteral("40 years"), QStringLiteral("life time")});
    // No entry is chosen: the boxes show their placeholders.
    for (QComboBox* c : {DimCbo, RefPerCmb, DurationCmB}) c->setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------
void GrenzenForm::Form_Activate() {
    // The refresh rebuilds the tab strip, so it has to run before the own tab is looked up in it.
    BasisStatus();
    G.VensterNaam = LoadResString(100);
    if (G.InvoerModus == "R" || G.InvoerModus == "D") {
        const int own = TabGrenzen->indexOfKey(QString::fromUtf8(tabkey::Grenzen.data(),
                                                                static_cast<qsizetype>(tabkey::Grenzen.size())));
        if (own >= 0) TabGrenzen->setCurrentIndexSilently(own);
        WindnrLbl->setText(G.InvoerModus == "R" ? QStringLiteral("21a") : QStringLiteral("21b"));
    }
    IdentFrame->show();
    NameTxB->setText(qs(G.Naam));
    SampSizTxB->setText(qs(displayNumber(G.M)));
}

void GrenzenForm::tabClickFirst() {
    // In the other order BasisStatus would overwrite the box with the stored value and the typed
    // one would be lost.
    runPendingLeaveCheck();
    BasisStatus();
}

void GrenzenForm::BasisStatus() {
    // Recomputes the readiness flags first, because LimitsBasisStatus decides from
    // G.TestsBeschikbaar whether to show the message and where to send the focus.
    StatusBepalen();
    const LimitsStatusView v = LimitsBasisStatus(G);
    NameTxB->setText(qs(v.nameText));
    SampSizTxB->setText(qs(v.sampleSizeText));
    DimLbl[2]->setText(qs(v.unitBesideOelv));
    DimCbo->setEditText(qs(v.unitBoxText));
    // The box's current text is an input here, so it must be read before the box is written: with
    // nothing stored, an empty box stays empty and any other text gives way to string 330.
    RefPerCmb->setEditText(qs(StoredListText(G.RefPeriode, str(RefPerCmb->currentText()), LoadResString(330))));
    DurationCmB->setEditText(qs(StoredListText(G.Duration, str(DurationCmB->currentText()), LoadResString(2322))));
    // Kept apart from the label because screenText converts the text for display, while the log
    // block takes the unconverted string.
    messageCaption_ = v.messageText;
    BoodschLbl->setText(screenText(v.messageText));
    BoodschFrame->setVisible(v.messageVisible);
    BoodschLbl->show();
    AlphaTxb->setText(qs(v.uText));
    DeltaTxb->setText(qs(v.dText));
    TvmValTxB->setText(qs(v.oelvText));
    // Comes after the boxes are filled: entering a field can write its trimmed value and selects
    // the text, which a later setText would undo.
    if (v.focus) fieldBox(*v.focus)->setFocus(Qt::OtherFocusReason);
    TabGrenzen->show();
    buildStandardTabs();
    updateToolsMenu();
    platform::setBusy(false);
    update();
}

// ---------------------------------------------------------------------------
QWidget* GrenzenForm::fieldBox(LimitsField f) const {
    // There is no default branch, so the compiler can warn when an enumerator has no case. The
    // return after the switch covers values outside the enumeration.
    switch (f) {
    case LimitsField::Oelv: return TvmValTxB;
    case LimitsField::RefPeriod: return RefPerCmb;
    case LimitsField::U: return AlphaTxb;
    case LimitsField::D: return DeltaTxb;
    case LimitsField::Unit: return DimCbo;
    case LimitsField::Duration: return DurationCmB;
    }
    return TvmValTxB;
}

QLabel* GrenzenForm::captionOf(LimitsField f) const {
    switch (f) {
    case LimitsField::Oelv: return TvmValLbl[0];
    case LimitsField::RefPeriod: return TvmValLbl[1];
    case LimitsField::U: return AlphaLbl[0];
    case LimitsField::D: return AlphaLbl[1];
    case LimitsField::Unit: return DimLbl[0];
    case LimitsField::Duration: return DurationLbl;
    }
    return TvmValLbl[0];
}

QString GrenzenForm::boxText(LimitsField f) const {
    QWidget* w = fieldBox(f);
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    // The cast is unchecked and rests on fieldBox returning either a QLineEdit or a QComboBox; a
    // field with another kind of widget needs its own branch here and in setBoxText.
    return static_cast<QComboBox*>(w)->currentText();
}

void GrenzenForm::setBoxText(LimitsField f, const QString& text) {
    QWidget* w = fieldBox(f);
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(text);
    else
        static_cast<QComboBox*>(w)->setEditText(text);
}

void GrenzenForm::fieldEntered(LimitsField f) {
    // Each member of the result is optional, and an unset one leaves its control as it is:
    // entering the reference period, for example, sets the caption colour but neither the step
    // label nor the text.
    const LimitsEnterView v = LimitsFieldEntered(f, G);
    if (v.stepLabel) WindnrLbl->setText(qs(*v.stepLabel));
    if (v.text) setBoxText(f, qs(*v.text));
    if (v.caption) setCaptionColour(captionOf(f), *v.caption == CaptionColour::Blue);
    // The whole text is selected (after a click once its cursor is placed).
    QWidget* w = fieldBox(f);
    QLineEdit* line = qobject_cast<QLineEdit*>(w);
    if (!line) line = static_cast<QComboBox*>(w)->lineEdit();
    if (line) line->selectAll();
}

void GrenzenForm::fieldLeft(LimitsField f) {
    // The call does more than pick a colour: it stores the text in G. The box itself is not
    // rewritten here. Leaving an emptied unit box, for example, stores an empty unit and turns the
    // caption blue, and the next refresh fills in the default unit.
    const CaptionColour c = LimitsFieldLeft(f, str(boxText(f)));
    setCaptionColour(captionOf(f), c == CaptionColour::Blue);
}

void GrenzenForm::runPendingLeaveCheck() { visits_->runPendingLeave(); }

// Expects the typed value to be stored already, which beforeMenuCommand sees to; otherwise
// TestsBeschikbaar would describe the values before the edit.
void GrenzenForm::MenuHandOver_Click(ToolsEntry entry) {
    // A limit value refused just now was replaced by 1.0: nothing is tested on a value the user
    // has not seen; the window shows the stored values instead.
    if (!G.TestsBeschikbaar) {
        BasisStatus();
        return;
    }
    toolsHandOver(entry);
}

void GrenzenForm::dataSetClosed() { DimCbo->setEditText(qs(DefaultUnit())); }

void GrenzenForm::hideEvent(QHideEvent* e) {
    // Hidden by the program's navigation, not minimised by the user.
    if (!e->spontaneous()) visits_->endVisit();
    AnalysisWindow::hideEvent(e);
}

void GrenzenForm::setCaptionColour(QLabel* label, bool blue) {
    QPalette p = label->palette();
    // The plain colour comes from the application's palette, not the label's, because the label's
    // own WindowText may still be blue from an earlier call.
    p.setColor(QPalette::WindowText, blue ? QColor(0, 0, 255) : QApplication::palette().color(QPalette::ButtonText));
    label->setPalette(p);
    // isBlue reads this property and not the palette, so a colour set in any other way would go
    // unnoticed there.
    label->setProperty("blue", blue);
}

// A label that was never coloured has no such property; the invalid QVariant then converts to
// false.
bool GrenzenForm::isBlue(const QLabel* label) { return label->property("blue").toBool(); }

// ---------------------------------------------------------------------------
LimitsLogTexts GrenzenForm::shownTexts() const {
    // Takes the captions from the controls, so the log block carries them as they stand on screen.
    // Numbers such as the sample size are not collected here, because LimitsLogBlock reads them
    // from G.
    LimitsLogTexts t;
    t.caption = str(windowTitle());
    t.messageCaption = messageCaption_;
    t.identCaption = str(IdentFrame->title());
    t.nameCaption = str(NameLbl->text());
    t.nameText = str(NameTxB->text());
    t.unitCaption = str(DimLbl[0]->text());
    t.sampleSizeCaption = str(SampSizLbl->text());
    t.durationCaption = str(DurationLbl->text());
    t.oelvFrameCaption = str(EnvirFrame->title());
    t.oelvCaption = str(TvmValLbl[0]->text());
    t.unitBesideOelv = str(DimLbl[2]->text());
    t.refPeriodCaption = str(TvmValLbl[1]->text());
    t.percentFrameCaption = str(AlphaFrame->title());
    t.uCaption = str(AlphaLbl[0]->text());
    t.dCaption = str(AlphaLbl[1]->text());
    return t;
}

void GrenzenForm::MenuLog_Click() { MenuLogAppend(LimitsLogBlock(G, shownTexts(), LogDateItemToday())); }
