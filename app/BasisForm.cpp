/*
 * Builds the main window and runs the dialogue that fills the global data set G: the data mode,
 * the name and sample size, then either typed statistics or a raw data file, and the closing of it
 * all. G holds the state and the controls follow it: leaving a box runs a check on its field in G,
 * and BasisStatus then asks basisView(G) what the window should show and applies the answer.
 * G.InvoerModus is "R" for raw data, "D" for typed statistics and empty when no mode is chosen.
 * Because BasisStatus sets visibility, texts and locks again, a handler that wants something else
 * for one control has to set it after that call.
 */
#include "app/BasisForm.h"

#include <QAction>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/Forms.h"
#include "app/BasisView.h"
#include "app/HelpMenu.h"
#include "app/NumberedControls.h"
#include "app/ScreenTexts.h"
#include "app/TabSets.h"
#include "data/TvmReader.h"
#include "core/DisplayPattern.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "platform/BusyCursor.h"
#include "platform/FieldVisits.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/MessageBoxQt.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "platform/UpDownControl.h"

namespace {

using platform::qs;
using platform::res;

// The display text of a number with its leading blanks removed.
std::string trimmedDisplay(double v) { return trimBlanks(displayNumber(v)); }

}  // namespace

// ---------------------------------------------------------------------------
BasisForm::BasisForm() : AnalysisWindow(FrameKind::Basis, "BasisForm") {
    setWindowTitle(qs(G.VersieTekst + " " + LoadResString(3)));
    placeTabStrip();
    TabBasisForm = tabStrip();
    TabBasisForm->setObjectName("TabBasisForm");
    TabBasisForm->addDesignTab("data", 80, 81);
    TabBasisForm->addDesignTab("raw", 82, 83);
    buildMenus();
    buildControls();
}

// Defined here and not in the header, because visits_ is a unique_ptr to a class the header only
// declares; deleting it needs the complete FieldVisits type.
BasisForm::~BasisForm() = default;

void BasisForm::buildMenus() {
    MenuFile = addMenu("MenuFile", 30);
    MenuNewTvmFil = addEntry(MenuFile, "MenuNewTvmFil", 64, [this] { MenuNewTvmFil_Click(); });
    // A disabled QAction ignores its shortcut, so setFileEntriesEnabled(false) turns off Ctrl+N
    // and Ctrl+O together with the two menu entries.
    MenuNewTvmFil->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    MenuOpen = addEntry(MenuFile, "MenuOpen", 68, [this] { menuopen_Click(); });
    MenuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuOpdatbas = addEntry(MenuFile, "MenuOpdatbas", 66);
    MenuOpSprSht = addEntry(MenuFile, "MenuOpSprSht", 70);
    for (QAction* a : {MenuOpdatbas, MenuOpSprSht}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    MenuClose = addEntry(MenuFile, "MenuClose", 36, [this] { MenuClose_Click(); });
    addSeparator(MenuFile, "Scheiding1");
    MenuExit = addEntry(MenuFile, "MenuExit", 48, [this] { MenuExit_Click(); });

    buildToolsMenu();

    MenuPrinterPrint = addBarEntry("MenuPrinterPrint", 76);  // never offered
    MenuPrinterPrint->setVisible(false);
    MenuPrinterPrint->setEnabled(false);

    MenuOptions = addMenu("MenuOptions", 31);
    MenuColor = addEntry(MenuOptions, "MenuColor", 26, [this] { helpmenu::MenuColor_Click(this); });
    MenuLanguage = addEntry(MenuOptions, "MenuLanguage", 58, [] { helpmenu::MenuLanguage_Click(); });
    MnuFont = addEntry(MenuOptions, "MnuFont", 24);  // no action
    // Hiding the menu's own action takes the whole Options menu off the bar, so its entries are
    // out of the user's reach although two of them are connected.
    MenuOptions->menuAction()->setVisible(false);
    MenuOptions->menuAction()->setEnabled(false);

    MenuHelp = addMenu("MenuHelp", 52);
    MenuHelpHoofdstuk = addEntry(MenuHelp, "MenuHelpHoofdstuk", 51, [this] { MenuHelpHoofdstuk_Click(); });
    MenuHelpIndex = addEntry(MenuHelp, "MenuHelpIndex", 53, [this] { MenuHelpIndex_Click(); });
    MenuHelpZoeken = addEntry(MenuHelp, "menuHelpZoeken", 23, [this] { MenuHelpZoeken_Click(); });
    addSeparator(MenuHelp, "scheiding3");
    MenuWebsite = addEntry(MenuHelp, "MenuWebsite", 57, [] { helpmenu::MenuWebsite_Click(); });
    MenuEmail = addEntry(MenuHelp, "MenuEmail", 8, [] { helpmenu::MenuEmail_Click(); });
    MenuAbout = addEntry(MenuHelp, "MenuAbout", 32, [this] { MenuAbout_Click(); });

    // Help topics of the highlighted entries (F1); the Statistics entries have theirs from the frame.
    const std::pair<QAction*, int> topics[] = {
        {MenuFile->menuAction(), 100080}, {MenuNewTvmFil, 100140}, {MenuOpen, 100170},
        {MenuHelpHoofdstuk, 122000}};
    for (const auto& [entry, context] : topics) platform::setHelpContext(entry, context);
}

// Each control gets a Qt parent, which owns and deletes it, so the raw pointers in the class are
// never deleted here. Positions are in twips relative to that parent. Labels given 0 as caption
// number get their text from code: WindnrLbl from setStep, BoodschLbl from setMessage, DimLbl1 and
// DegreesLbl[1] from BasisStatus.
void BasisForm::buildControls() {
    QWidget* b = body();
    auto frame = [](QWidget* parent, const char* name, int caption, int tooltip) {
        return controls::numbered(new QGroupBox(parent), name, caption, tooltip);
    };
    auto label = [](QWidget* parent, const char* name, int caption, int tooltip) {
        return controls::numbered(new QLabel(parent), name, caption, tooltip);
    };
    visits_ = std::make_unique<platform::FieldVisits>();
    auto textBox = [](QWidget* parent, const char* name, int tooltip) {
        return controls::numbered(new QLineEdit(parent), name, 0, tooltip);
    };

    DesRawFrame = frame(b, "DesRawFrame", 202, 203);
    twips::setGeometryTwips(DesRawFrame, 480, 600, 5400, 1440);
    RawOpt = controls::numbered(new QRadioButton(DesRawFrame), "RawOpt", 200, 204);
    twips::setGeometryTwips(RawOpt, 240, 360, 4900, 375);
    DesOpt = controls::numbered(new QRadioButton(DesRawFrame), "DesOpt", 201, 205);
    twips::setGeometryTwips(DesOpt, 240, 840, 4900, 375);
    // The raw-data option is the selected one whenever the other is not.
    RawOpt->setChecked(true);
    // Connected after the first setChecked, so that selection runs no handler. On a click Qt emits
    // pressed before the state changes, then toggled if it changes, and clicked last; pressed is
    // therefore the one moment to record whether the option was already selected. optionToggled
    // reacts only to changes made by code and optionClicked handles the user's, so a single click
    // does not start the mode handling twice.
    for (QRadioButton* o : {RawOpt, DesOpt}) {
        connect(o, &QRadioButton::pressed, this, [this, o] { pressedWasChecked_ = o->isChecked(); });
        connect(o, &QRadioButton::toggled, this, [this, o](bool on) { optionToggled(o, on); });
        connect(o, &QRadioButton::clicked, this, [this, o] { optionClicked(o); });
    }

    WindnrFrm = frame(b, "WindnrFrm", 0, 0);
    twips::setGeometryTwips(WindnrFrm, 10560, 600, 840, 600);
    WindnrLbl = label(WindnrFrm, "WindnrLbl", 0, 0);
    WindnrLbl->setAlignment(Qt::AlignCenter);
    twips::setGeometryTwips(WindnrLbl, 60, 180, 720, 360);

    IdentFrame = frame(b, "IdentFrame", 300, 0);
    twips::setGeometryTwips(IdentFrame, 480, 2220, 10920, 1680);
    NameLbl = label(IdentFrame, "NameLbl", 400, 401);
    twips::setGeometryTwips(NameLbl, 240, 420, 2800, 315);
    NameTxB = textBox(IdentFrame, "NameTxB", 401);
    twips::setGeometryTwips(NameTxB, 3120, 380, 5200, 345);
    SampSizLbl = label(IdentFrame, "SampSizLbl", 301, 304);
    twips::setGeometryTwips(SampSizLbl, 240, 1020, 2800, 315);
    SampSizTxB = textBox(IdentFrame, "SampSizTxB", 304);
    twips::setGeometryTwips(SampSizTxB, 3120, 980, 1200, 345);
    SampSize_UpD = new platform::UpDownControl(IdentFrame);
    SampSize_UpD->setObjectName("SampSize_UpD");
    // The same limits as in SampSizTxB_LostFocus and basisView; they have to change together, or
    // the arrows could offer a size that the leave check sends back.
    SampSize_UpD->setRange(2, 2000);
    SampSize_UpD->setToolTip("press arrows to increase/decrease ");
    twips::setGeometryTwips(SampSize_UpD, 4320, 980, 255, 345);
    connect(SampSize_UpD, &platform::UpDownControl::changed, this, [this](int) { SampSize_UpD_Change(); });
    // The arrows step from what the user typed, not from the size shown before.
    connect(SampSizTxB, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited is emitted for the user's edits only, not for setText, so the text that
        // SampSize_UpD_Change writes does not come back here. When typedSampleSize yields no
        // number, the arrows keep the value they had.
        if (const std::optional<int> typed = typedSampleSize(text.toStdString())) SampSize_UpD->setTypedValue(*typed);
    });
    CmdContinu = controls::numbered(new QPushButton(IdentFrame), "CmdContinu", 96, 97);
    twips::setGeometryTwips(CmdContinu, 8760, 900, 1800, 495);
    connect(CmdContinu, &QPushButton::clicked, this, [this] { CmdContinu_Click(); });

    DescriptFrame = frame(b, "DescriptFrame", 2000, 2001);
    twips::setGeometryTwips(DescriptFrame, 480, 4080, 10920, 2280);
    GMLbl = label(DescriptFrame, "GMLbl", 2006, 2007);
    twips::setGeometryTwips(GMLbl, 240, 420, 3600, 315);
    GMTxB = textBox(DescriptFrame, "GMTxB", 2007);
    twips::setGeometryTwips(GMTxB, 3960, 380, 2000, 345);
    DimLbl1 = label(DescriptFrame, "DimLbl", 0, 0);
    twips::setGeometryTwips(DimLbl1, 6060, 420, 1800, 315);
    GSDLbl = label(DescriptFrame, "GSDLbl", 2008, 2009);
    twips::setGeometryTwips(GSDLbl, 240, 960, 3600, 315);
    GSDTxB = textBox(DescriptFrame, "GSDTxB", 2009);
    twips::setGeometryTwips(GSDTxB, 3960, 920, 2000, 345);
    DegreesLbl[0] = label(DescriptFrame, "DegreesLbl0", 2004, 2005);
    twips::setGeometryTwips(DegreesLbl[0], 240, 1500, 3600, 315);
    DegreesLbl[1] = label(DescriptFrame, "DegreesLbl1", 0, 2005);
    twips::setGeometryTwips(DegreesLbl[1], 3960, 1500, 2000, 315);
    OriModiCmd = controls::numbered(new QPushButton(DescriptFrame), "OriModiCmd", 0, 99);
    OriModiCmd->setText(res(725));
    twips::setGeometryTwips(OriModiCmd, 8760, 1380, 1800, 495);
    connect(OriModiCmd, &QPushButton::clicked, this, [this] { OriModiCmd_Click(); });

    BoodschFrame = frame(b, "BoodschFrame", 0, 0);
    twips::setGeometryTwips(BoodschFrame, 480, 6540, 10920, 1680);
    BoodschLbl = label(BoodschFrame, "BoodschLbl", 0, 0);
    // By default QLabel guesses the format from the text; plain text keeps a message with angle
    // brackets in it from being shown as HTML.
    BoodschLbl->setTextFormat(Qt::PlainText);
    BoodschLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BoodschLbl->setWordWrap(true);
    twips::setGeometryTwips(BoodschLbl, 240, 300, 10440, 1260);

    // One leave check per visit of each box; Enter runs the box's key handling.
    visits_->watch(NameTxB, {.entered = [this] { NameTxB_GotFocus(); },
                             .left = [this] { NameTxB_LostFocus(); },
                             .enterKey = [this] { NameTxB_KeyPress(13); }});
    // 13 is the character code of Enter. The handlers for the size and the two statistics also
    // accept 9, the tab, but leaving a box by Tab arrives here through the left callback.
    visits_->watch(SampSizTxB, {.entered = [this] { SampSizTxB_GotFocus(); },
                                .left = [this] { SampSizTxB_LostFocus(); },
                                .enterKey = [this] { SampSizTxB_KeyPress(13); }});
    visits_->watch(GMTxB, {.entered = [this] { GMTxB_GotFocus(); },
                           .left = [this] { GMTxB_LostFocus(); },
                           .enterKey = [this] { GMTxB_KeyPress(13); }});
    visits_->watch(GSDTxB, {.entered = [this] { GSDTxB_GotFocus(); },
                            .left = [this] { GSDTxB_LostFocus(); },
                            .enterKey = [this] { GSDTxB_KeyPress(13); }});

    // Each call puts the second widget directly after the first, so the pairs have to be chained
    // in this order; a new control needs its own link between its two neighbours.
    setTabOrder(RawOpt, DesOpt);
    setTabOrder(DesOpt, NameTxB);
    setTabOrder(NameTxB, SampSizTxB);
    setTabOrder(SampSizTxB, CmdContinu);
    setTabOrder(CmdContinu, GMTxB);
    setTabOrder(GMTxB, GSDTxB);
    setTabOrder(GSDTxB, OriModiCmd);
}

// ---------------------------------------------------------------------------
// Small helpers

void BasisForm::setStep(const char* step) { WindnrLbl->setText(QString::fromLatin1(step)); }

void BasisForm::setMessage(const QString& text) {
    BoodschFrame->setVisible(true);
    BoodschLbl->setVisible(true);
    // As a label shows it: CR breaks the line, "&" marks an access key ("&&" is one "&").
    const QString screen = platform::screenText(text.toStdString());
    QString shown;
    for (qsizetype k = 0; k < screen.size(); ++k) {
        // "&Open" becomes "Open" and "R&&D" becomes "R&D", since the second "&" is copied as an
        // ordinary character. A single "&" at the very end has nothing to mark and is dropped,
        // which also keeps the index inside the text.
        if (screen[k] == u'&') {
            if (k + 1 == screen.size()) break;
            ++k;  // the marker goes, the character after it stays
        }
        shown += screen[k];
    }
    BoodschLbl->setText(shown);
}

// The e-mail caption has to be set last, because the loop over the window's texts would otherwise
// put the string-table caption back over it.
void BasisForm::loadScreenTexts() {
    SchermTekstenLaden(this);
    // The string table cannot hold the address, a setting of the build.
    MenuEmail->setText(helpmenu::emailCaption());
}

QString BasisForm::welcomeText() {
    return qs(LoadResString(20) + G.CR + LoadResString(21) + G.CR + LoadResString(22));
}

// RawOpt_Click and MenuClose_Click turn the two entries on; choosing typed statistics or starting
// a new series turns them off until the data set is closed.
void BasisForm::setFileEntriesEnabled(bool enabled) {
    MenuOpen->setEnabled(enabled);
    MenuNewTvmFil->setEnabled(enabled);
}

std::string BasisForm::nameBoxText() const { return NameTxB->text().toStdString(); }

// setChecked emits toggled before it returns, so the option's click handling has finished, and
// G.InvoerModus is set, when this method returns. An option that is already checked emits nothing
// and runs nothing. The flag gets its earlier value back instead of false, so a nested call does
// not end the outer one's setting.
void BasisForm::selectOption(QRadioButton* option) {
    if (option->isChecked()) return;
    const bool before = optionByCode_;
    optionByCode_ = true;
    option->setChecked(true);
    optionByCode_ = before;
}

void BasisForm::optionToggled(QRadioButton* option, bool checked) {
    // Selected from code: the option's click handling runs at this point.
    if (!checked || !optionByCode_) return;
    // The flag is down while the handler runs, so that the handler starts as an ordinary call; any
    // further selectOption inside it raises the flag again for itself.
    const bool before = optionByCode_;
    optionByCode_ = false;
    // Code that selects DesOpt arrives at DesOpt_Click, while a user's click goes to
    // DesOpt_GotFocus, which closes the old data set first.
    if (option == RawOpt)
        RawOpt_Click();
    else
        DesOpt_Click();
    optionByCode_ = before;
}

void BasisForm::optionClicked(QRadioButton* option) {
    // The user's choice of an option. Choosing the other data mode closes the
    // current data set first; a click on the option already chosen, or the
    // option merely receiving the focus, changes nothing.
    if (pressedWasChecked_) {
        // At the start RawOpt is shown as selected although no mode is chosen, so the click on it
        // is a real first choice. Closing a raw data set leads to the same state: RawOpt stays
        // selected and the mode is empty.
        if (option == RawOpt && G.InvoerModus.empty()) RawOpt_Click();  // nothing to close
        return;
    }
    if (option == RawOpt)
        RawOpt_Click();
    else
        DesOpt_GotFocus();
}

// ---------------------------------------------------------------------------
// Activation and state

void BasisForm::Form_Activate() {
    G.VensterNaam = LoadResString(80);
    selectTab(0);
    BasisStatus();
}

// Resets the controls and a few fields of G, but leaves G.InvoerModus, G.Naam and G.M alone;
// ending a data set is the work of Sluiten.
void BasisForm::showInitialState() {
    IdentFrame->setVisible(false);
    DescriptFrame->setVisible(false);
    BoodschFrame->setVisible(true);
    setStep("2");
    TabBasisForm->setVisible(false);
    setMessage(welcomeText());
    NameTxB->clear();
    SampSizTxB->clear();
    GMTxB->clear();
    GSDTxB->clear();
    G.Dimensie.clear();
    G.Duration.clear();
    G.RefPeriode.clear();
    update();
    OriModiCmd->setText(res(725));
    OriModiCmd->setVisible(false);
    G.Modified = false;
    CmdContinu->setVisible(false);
}

// Settling comes first because it may change G, while basisView only reads it; a view taken
// earlier could show outdated flags or degrees of freedom. The method can be called at any moment,
// since it works from G and not from what the controls happen to show.
void BasisForm::BasisStatus() {
    settleMainWindowState(G);
    const BasisView v = basisView(G);
    BoodschFrame->setVisible(v.boodschVisible);
    MenuExtrpol->menuAction()->setEnabled(v.menuExtrpolEnabled);
    MenuPlot->setEnabled(v.menuPlotEnabled);
    // Without a mode the boxes are unlocked and hidden, and the texts and tabs below are left as
    // they are.
    if (!v.modeChosen) {
        IdentFrame->setVisible(false);
        NameTxB->setReadOnly(false);
        SampSizTxB->setReadOnly(false);
        SampSize_UpD->setEnabled(true);
        MenuTools->menuAction()->setVisible(false);
        update();
        return;
    }

    IdentFrame->setVisible(v.identVisible);
    // An optional without a value means "leave the control as it is", not "hide" or "clear". In
    // raw mode without a complete basis, for example, cmdContinuVisible is unset and the button
    // keeps the state a handler gave it.
    if (v.cmdContinuVisible) CmdContinu->setVisible(*v.cmdContinuVisible);
    NameTxB->setReadOnly(false);
    if (v.nameBoxShown) NameTxB->setVisible(true);
    SampSizTxB->setReadOnly(v.sampSizLocked);
    SampSize_UpD->setEnabled(!v.sampSizLocked);
    NameTxB->setText(qs(v.nameText));
    SampSizTxB->setText(qs(v.sampSizText));
    // The arrows step from the size shown.
    if (v.upDownValue) SampSize_UpD->setValueSilently(*v.upDownValue);
    if (v.gmText) GMTxB->setText(qs(*v.gmText));
    if (v.gsdText) GSDTxB->setText(qs(*v.gsdText));
    if (v.descriptVisible) DescriptFrame->setVisible(*v.descriptVisible);
    if (v.oriModiVisible) OriModiCmd->setVisible(*v.oriModiVisible);
    if (v.degreesText) DegreesLbl[1]->setText(qs(*v.degreesText));
    if (v.statisticsUnlocked) {
        GMTxB->setReadOnly(false);
        GSDTxB->setReadOnly(false);
    }
    if (v.dimText) DimLbl1->setText(qs(*v.dimText));
    MenuTools->menuAction()->setVisible(v.menuToolsVisible);
    // The focus moves after the texts are in place: GMTxB_GotFocus and GSDTxB_GotFocus select the
    // whole text, and a later setText would drop that selection.
    if (v.focus == BasisView::Focus::GMBox) GMTxB->setFocus(Qt::OtherFocusReason);
    if (v.focus == BasisView::Focus::GSDBox) GSDTxB->setFocus(Qt::OtherFocusReason);

    // Three levels of "no change": no tab state leaves the strip alone, a hidden strip leaves its
    // tabs and the two menu entries alone, and a visible one changes only what has a value.
    if (const std::optional<BasisTabState>& st = v.tabs) {
        if (!st->stripVisible) {
            TabBasisForm->setVisible(false);
        } else {
            TabBasisForm->setVisible(true);
            if (st->menuExtrpolVisible) MenuExtrpol->menuAction()->setVisible(*st->menuExtrpolVisible);
            if (st->menuPlotVisible) MenuPlot->setVisible(*st->menuPlotVisible);
            if (st->set) buildTabs(tabsOf(*st->set, G.M, G.GMGSDOK, G.NewTvmFile));
        }
    }
    platform::setBusy(false);
    update();
}

void BasisForm::beforeRawDataTab() {
    if (G.NewTvmFile) BasisStatus();
}

// ---------------------------------------------------------------------------
// Data mode

void BasisForm::RawOpt_Click() {
    // Sluiten empties the mode before it selects this option, so when the call comes from there
    // the test is false and closing does not start again.
    if (!G.InvoerModus.empty()) MenuClose_Click();
    G.InvoerModus = "R";
    setStep("8");
    setFileEntriesEnabled(true);
    MenuExtrpol->menuAction()->setEnabled(false);
    setMessage(qs(G.CR + LoadResString(240)));
    BasisStatus();
    // Has to follow BasisStatus, which shows this frame in either mode; there is no series to
    // identify yet.
    IdentFrame->setVisible(false);
}

void BasisForm::DesOpt_GotFocus() {
    // With a mode in force, the close selects RawOpt again, and RawOpt_Click sets the mode to "R".
    // That is why both the mode and the option are set once more below; selectOption then finds
    // DesOpt unchecked and runs DesOpt_Click. On a first choice nothing is closed, DesOpt is still
    // checked from the user's click, and selectOption does nothing.
    if (!G.InvoerModus.empty()) MenuClose_Click();
    G.InvoerModus = "D";
    setStep("7");
    selectOption(DesOpt);
    setFileEntriesEnabled(false);
    MenuExtrpol->menuAction()->setEnabled(false);
    setMessage(qs(G.CR + LoadResString(245)));
    CmdContinu->setVisible(false);
    IdentFrame->setVisible(true);
    BasisStatus();
    NameTxB->setFocus(Qt::OtherFocusReason);
}

// Closes nothing itself: it runs when code selects the option, and DesOpt_GotFocus has done the
// closing before it does so.
void BasisForm::DesOpt_Click() {
    G.InvoerModus = "D";
    setStep("7");
    setFileEntriesEnabled(false);
    MenuExtrpol->menuAction()->setEnabled(false);
    setMessage(qs(G.CR + LoadResString(245)));
    CmdContinu->setVisible(false);
    BasisStatus();
    IdentFrame->setVisible(true);
    NameTxB->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Identification

void BasisForm::NameTxB_GotFocus() {
    setStep("4");
    NameTxB->selectAll();
}

void BasisForm::NameTxB_KeyPress(int key) {
    if (key != 13) return;
    // Only the field is passed, because the name check takes the typed text from the window
    // through nameBoxText(); the size check below is given its text.
    ControleNaam(G.Naam);
    BasisStatus();
}

void BasisForm::NameTxB_LostFocus() {
    ControleNaam(G.Naam);
    BasisStatus();
}

void BasisForm::SampSizTxB_GotFocus() {
    if (G.Naam.empty()) {
        // No size without a name.
        NameTxB->setFocus(Qt::OtherFocusReason);
        // Returning before setStep keeps the step "4" that belongs to the name box.
        return;
    }
    setStep("3a");
    SampSizTxB->selectAll();
}

void BasisForm::SampSizTxB_KeyPress(int key) {
    if (key != 9 && key != 13) return;
    if (SampSizTxB->isReadOnly()) return;  // the size of the values shown: nothing to check
    ControleM(trimBlanks(SampSizTxB->text().toStdString()), G.M);
    BasisStatus();
}

void BasisForm::SampSizTxB_LostFocus() {
    // With an empty name, SampSizTxB_GotFocus has just sent the focus away, so this departure is
    // no real visit and an unfilled size must not be checked.
    if (G.Naam.empty() || SampSizTxB->isReadOnly()) return;
    ControleM(trimBlanks(SampSizTxB->text().toStdString()), G.M);
    BasisStatus();
    // Holds the user in the box until the size is usable: with 1 or 2001 the focus comes back,
    // with 2 or 2000 it may go.
    if (G.M < 2 || G.M > 2000) SampSizTxB->setFocus(Qt::OtherFocusReason);
}

void BasisForm::SampSize_UpD_Change() {
    // Only the text changes here; G.M follows when Enter or leaving the box runs the size check.
    SampSizTxB->setText(QString::number(SampSize_UpD->value()));
}

// ---------------------------------------------------------------------------
// Known statistics

void BasisForm::GMTxB_GotFocus() {
    setStep("14");
    // The whole text: the shown value has leading blanks, and a selection as
    // long as the trimmed value would cover blanks and leave digits behind,
    // so a value typed over it would join them.
    GMTxB->selectAll();
}

void BasisForm::GSDTxB_GotFocus() {
    setStep("20");
    // A valid GSD is written again without its leading blanks. Outside these bounds, as with 0 for
    // an unset value, the text in the box stays as it is.
    if (G.GSD >= 1.001 && G.GSD <= 1000) GSDTxB->setText(qs(trimmedDisplay(G.GSD)));
    GSDTxB->selectAll();
}

// Enter and leaving the box share this path, so pressing Enter and then moving on runs the check
// twice. The reference is to G.GM or G.GSD itself, not to a copy. BasisStatus then shows what G
// holds instead of the text as typed; in mode "D" a GM of 20000, for instance, leaves the box
// empty.
void BasisForm::statisticLeave(QLineEdit* box, double& field, bool gsd) {
    const std::string text = trimBlanks(box->text().toStdString());
    if (gsd)
        ControleGSD(text, field);
    else
        ControleGM(text, field);
    RaiseTypedPrecision(G, field);
    BasisStatus();
}

void BasisForm::GMTxB_KeyPress(int key) {
    if (key == 9 || key == 13) statisticLeave(GMTxB, G.GM, false);
}

void BasisForm::GMTxB_LostFocus() { statisticLeave(GMTxB, G.GM, false); }

void BasisForm::GSDTxB_KeyPress(int key) {
    if (key == 9 || key == 13) statisticLeave(GSDTxB, G.GSD, true);
}

void BasisForm::GSDTxB_LostFocus() { statisticLeave(GSDTxB, G.GSD, true); }

void BasisForm::OriModiCmd_Click() {
    // Never with raw data: there M := Df + 1 would drop measured values.
    if (G.InvoerModus == "R") return;
    QLineEdit* boxes[] = {NameTxB, SampSizTxB, GMTxB, GSDTxB};
    // A toggle. The first press saves the five values, marks the name and opens the boxes; the
    // second puts the saved values back and locks the boxes. Each saved copy is taken before its
    // field changes. Df is saved although it is not altered here, since BasisStatus may compute it
    // anew while the boxes are open.
    if (!G.Modified) {
        OriModiCmd->setText(res(730));
        G.Modified = true;
        for (QLineEdit* b : boxes) b->setReadOnly(false);
        savedNaam_ = G.Naam;
        G.Naam += LoadResString(765);
        savedM_ = G.M;
        // The size is made to agree with the degrees of freedom: a Df of 11 gives M = 12.
        G.M = G.Df + 1;
        savedDf_ = G.Df;
        savedGM_ = G.GM;
        savedGSD_ = G.GSD;
    } else {
        OriModiCmd->setText(res(725));
        G.Modified = false;
        for (QLineEdit* b : boxes) b->setReadOnly(true);
        G.Naam = savedNaam_;
        G.M = savedM_;
        G.Df = savedDf_;
        G.GM = savedGM_;
        G.GSD = savedGSD_;
    }
    // The boxes are filled directly. A call of BasisStatus here would unlock them again right
    // after the second press has locked them.
    NameTxB->setText(qs(G.Naam));
    GMTxB->setText(qs(displayNumber(G.GM)));
    GSDTxB->setText(qs(displayNumber(G.GSD)));
    SampSizTxB->setText(qs(displayNumber(G.M)));
    DegreesLbl[1]->setText(qs(displayNumber(G.Df)));
    repaint();
}

void BasisForm::CmdContinu_Click() {
    BasisStatus();
    // The values stand at positions 1 to M and position 0 is unused, so 12 values need 13
    // elements. resize keeps values already entered, fills new places with 0 and cuts off those
    // beyond a smaller M. The range test comes before the cast, because converting a negative
    // double to size_t is undefined.
    if (G.M >= 0 && G.M <= 2000) {
        const size_t n = static_cast<size_t>(G.M) + 1;
        G.C.resize(n, 0.0);
        G.CTransf.resize(n, 0.0);
    }
    selectTab(1);
}


// ---------------------------------------------------------------------------
// The raw data file

void BasisForm::menuopen_Click() {
    // The mode becomes "R" with the file; without one nothing of the data set changes.
    const std::string before = G.InvoerModus;
    G.InvoerModus = "R";
    TvmOpen();
    // TvmOpen reports through lastOpenAccepted_, which is false alike for a cancelled dialog, an
    // unreadable file and refused contents.
    if (!lastOpenAccepted_) G.InvoerModus = before;
}

void BasisForm::TvmOpen() {
    // Set to false first, so that each early return below counts as "not accepted". The two texts
    // that follow are the message for a dialog left without a choice.
    lastOpenAccepted_ = false;
    G.Melding = LoadResString(902);
    G.MeldingTitel = LoadResString(904);

    platform::FileDialogRequest request;
    request.filter = "Tarvomet Files (*.tvm)|*.tvm";
    request.defaultExtension = "tvm";
    request.fileName = lastOpenName_;  // the name chosen last time
    request.helpButton = true;
    request.helpFile = kProgramHelpFile;
    request.helpContext = 100170;
    const std::optional<QString> chosen = platform::fileDialogs().openFile(request);
    if (chosen) lastOpenName_ = *chosen;
    // Cancel is no choice: the current data set and its name stay.
    const std::string name = chosen ? trimBlanks(chosen->toStdString()) : std::string();
    if (name.empty()) {
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
        return;
    }

    platform::BusyCursor busy;
    G.MeldingTitel = LoadResString(910) + name;
    // The whole file is read and checked before anything of the data set changes.
    std::string text;
    if (!readWholeFile(name, text)) return;
    TvmReadResult result = readTvmText(text);
    if (!result.accepted()) {
        G.Melding = tvmRefusalText(result);
        // The busy cursor ends before the message box opens, since the box waits for the user.
        busy.release();
        MsgBox(trimBlanks(G.Melding), G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    G.Melding.clear();
    storeTvmSeries(name, result.values);
    lastOpenAccepted_ = true;
    busy.release();
    hideForm(*this);
    AnalysisWindow& raw = formFor(FrameKind::DataCtrl);
    // The raw-data window takes in the new series before it is shown, so it does not appear with
    // the previous one.
    raw.seriesRead();
    showForm(raw);
}

void BasisForm::MenuNewTvmFil_Click() {
    // Closing has to come first: it clears NewTvmFile and enables the mode choice and the file
    // entries, all of which are set the other way below.
    MenuClose_Click();
    selectOption(RawOpt);
    BasisStatus();
    setStep("6");
    G.NewTvmFile = true;
    G.DetectieActief = false;
    G.InvoerModus = "R";
    // Shown by hand, because the close and BasisStatus above leave this frame hidden.
    IdentFrame->setVisible(true);
    // The data mode stays fixed while a new series is entered; Sluiten enables the choice again.
    DesRawFrame->setEnabled(false);
    setFileEntriesEnabled(false);
    setMessage(qs(G.CR + LoadResString(250)));
    update();
    NameTxB->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Closing the data set and quitting

void BasisForm::MenuClose_Click() {
    // After a raw data set this step stays. After typed statistics, Sluiten's change of option
    // runs RawOpt_Click, which replaces it with "8" and leaves the mode at "R" instead of empty.
    setStep("2");
    setFileEntriesEnabled(true);
    MenuExtrpol->menuAction()->setEnabled(false);
    Sluiten();
}

void BasisForm::Sluiten() {
    // Every loaded window forgets what it showed of the closed data set; the raw-data window's
    // grid shows the emptied series (only a raw series leaves one to empty).
    const bool rawSeries = closeDataSet(G);
    for (FrameKind k : {FrameKind::DataCtrl, FrameKind::Descript, FrameKind::Grenzen, FrameKind::PercEx,
                        FrameKind::Plot, FrameKind::UCL, FrameKind::TwoSampComp}) {
        if (k == FrameKind::DataCtrl && !rawSeries) continue;
        if (formLoaded(k)) formFor(k).dataSetClosed();
    }
    TabBasisForm->setVisible(false);
    DesRawFrame->setEnabled(true);
    DesRawFrame->setVisible(true);
    // Its click handling runs when this changes the selection (the mode becomes "R").
    selectOption(RawOpt);
    clearIdentification(G);
    IdentFrame->setVisible(false);
    // The boxes are cleared only now, because a RawOpt_Click run by selectOption has refilled them
    // through BasisStatus, the size box with the display of M = 0.
    if (!NameTxB->text().isEmpty()) NameTxB->clear();
    NameTxB->setReadOnly(false);
    if (!SampSizTxB->text().isEmpty()) SampSizTxB->clear();
    SampSizTxB->setReadOnly(false);
    SampSize_UpD->setEnabled(true);
    DescriptFrame->setVisible(false);
    DegreesLbl[1]->clear();
    if (!GMTxB->text().isEmpty()) GMTxB->clear();
    if (!GSDTxB->text().isEmpty()) GSDTxB->clear();
    setMessage(welcomeText());
    MenuTools->menuAction()->setVisible(false);
    OriModiCmd->setText(res(725));
    OriModiCmd->setVisible(false);
    CmdContinu->setVisible(false);
    repaint();
}

void BasisForm::MenuExit_Click() {
    buildQuitQuestion();
    // Any answer other than Yes leaves the program and the data set as they are.
    if (MsgBox(G.Melding, G.MeldingTitel, MsgButtons::YesNo, MsgIcon::None, 1) == MsgAnswer::Yes) endProgram();
}

// ---------------------------------------------------------------------------
// Help

namespace {
// Without a help file: "Unable to display Help <what> of Tarvowin.chm."
void helpOrMessage(QWidget* window, platform::HelpCommand command, const char* what) {
    const QString file = platform::applicationHelpFile();
    if (file.isEmpty()) {
        MsgBox(std::string("Unable to display Help ") + what + " of " + kProgramHelpFile + ".",
               window->windowTitle().toStdString(), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // The word in `what` serves only the message above, while the help file is opened by
    // `command`, so callers must pass a matching pair.
    platform::showHelp(file, command);
}
}  // namespace

void BasisForm::MenuHelpHoofdstuk_Click() {
    helpOrMessage(this, platform::HelpCommand::Contents, "Contents");
}

void BasisForm::MenuHelpIndex_Click() {
    helpOrMessage(this, platform::HelpCommand::Index, "Index");
}

void BasisForm::MenuHelpZoeken_Click() {
    helpOrMessage(this, platform::HelpCommand::Search, "Search");
}

void BasisForm::MenuAbout_Click() { helpmenu::MenuAbout_Click(); }
