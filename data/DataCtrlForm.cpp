/*
 * Runs a window in which a series of measured values is typed or viewed in a grid, together with
 * its unit, its lowest and highest value and an optional detection range. The working data lives
 * in the shared G: controls are filled from it and edits go back into it. Grid edits, cell moves,
 * a unit choice and activation all lead to DataCtrlStatus, which settles order, statistics, menus
 * and tabs again. Since that work itself moves the current cell and sets controls, flags and
 * signal blockers keep the handlers from starting each other. Saving, logging and grid printing
 * work from G or from what the window shows.
 */
#include "data/DataCtrlForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

#include "app/MainWindowLink.h"
#include "app/NumberedControls.h"
#include "app/Forms.h"
#include "app/ScreenTexts.h"
#include "app/TabSets.h"
#include "core/DisplayPattern.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "data/DetectionChecks.h"
#include "data/LogFile.h"
#include "data/MeasurementGrid.h"
#include "data/MeasurementRows.h"
#include "data/RawDataLog.h"
#include "data/RawSeries.h"
#include "data/ReportMenu.h"
#include "data/TvmWriter.h"
#include "data/UnitList.h"
#include "platform/BusyCursor.h"
#include "platform/FieldVisits.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/Printing.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

namespace {

using platform::qs;
using platform::str;

// Value k of the series, counted from 1. The callers show c(1) as the lowest and c(m) as the
// highest, which holds only for an ascending series, and they test m >= 1 before they ask.
double c(int k) { return G.C[static_cast<size_t>(k)]; }

QFont fixedFont() {
    QFont f("Courier New");
    // The hint makes Qt choose another typewriter face where the named family is not installed, so
    // the digits keep their columns.
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

using controls::numbered;

}  // namespace

// ---------------------------------------------------------------------------
DataCtrlForm::DataCtrlForm() : AnalysisWindow(FrameKind::DataCtrl, "DataCtrlForm") {
    setCaptionNumber(1500);
    placeTabStrip();
    TabDataControl = tabStrip();
    TabDataControl->setObjectName("TabDataControl");
    buildMenus();
    buildControls();
    // The count's caption is read just below, so the texts have to be loaded by then, and the
    // controls must exist before that.
    SchermTekstenLaden(this);

    // The count's caption ends with a line break of its own: on screen the count stands on the
    // line below it; the log takes the caption as it stands.
    countCaption_ = str(DegreesLbl[0]->text());
    DegreesLbl[0]->setText(DegreesLbl[0]->text().remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));

    FrmDetec->setVisible(false);
    DetecChB->setVisible(true);
    {
        // A change of state here would run DetecChB_Click, which writes limits and indices into G
        // while the window is still being built.
        const QSignalBlocker block(DetecChB);
        DetecChB->setChecked(false);
    }
    showUnit(std::string());

    platform::setHelpContext(this, 100030);
    platform::setHelpContext(DimCbo, 100110);
    platform::setHelpContext(DBGridTvm, 100150);
    platform::setHelpContext(TabDataControl, 100150);
    platform::setHelpContext(DetecChB, 100160);
    platform::setHelpContext(DetecLTxb, 100160);
    platform::setHelpContext(DetecUTxb, 100160);
}

DataCtrlForm::~DataCtrlForm() {
    // The children outlive this part of the object while the window is torn down: their
    // signals (current cell, focus) must not reach the handlers any more.
    const QObject* senders[] = {DBGridTvm->selectionModel(), DBGridTvm->gridModel(), DetecLTxb,
                                DetecUTxb, DetecChB, DimCbo};
    // Only the connections that end in this window are cut. A selection model or grid model that
    // is null is passed over.
    for (const QObject* s : senders)
        if (s) QObject::disconnect(s, nullptr, this, nullptr);
}

void DataCtrlForm::buildMenus() {
    buildFileMenu({.report = true});
    // File > Save as *.TVM file first, and the grid printing in the Report submenu.
    MenuSave = newEntry(MenuFile, "MenuSave", 94, [this] { MenuSave_Click(); });
    // insertAction puts an entry before the given one, so Save lands above the Report submenu. An
    // action that is in the menu already is moved, not doubled.
    MenuFile->insertAction(MenuPrint->menuAction(), MenuSave);
    menuPrintgrid = newEntry(MenuPrint, "menuPrintgrid", 75, [this] { menuPrintgrid_Click(); });
    MenuPrint->insertAction(MenuLog, menuPrintgrid);
    buildToolsMenu();
    buildHelpMenu();
}

void DataCtrlForm::buildControls() {
    QWidget* b = body();
    const QFont fixed = fixedFont();

    // The grid with its caption line.
    GridPanel = new QWidget(b);
    GridPanel->setObjectName("GridPanel");
    // Geometry is in twips, relative to the parent widget. The caption's 300 and the grid's 7500
    // together fill the panel's height of 7800, so a change to one needs a change to the others.
    twips::setGeometryTwips(GridPanel, 240, 480, 6000, 7800);
    DBGridCaption = new QLabel(GridPanel);
    DBGridCaption->setObjectName("DBGridCaption");
    DBGridCaption->setAlignment(Qt::AlignCenter);
    DBGridCaption->setFrameShape(QFrame::Panel);
    twips::setGeometryTwips(DBGridCaption, 0, 0, 6000, 300);
    DBGridTvm = new MeasurementGridView(GridPanel);
    DBGridTvm->setObjectName("DBGridTvm");
    twips::setGeometryTwips(DBGridTvm, 0, 300, 6000, 7500);
    MeasurementGridModel* model = DBGridTvm->gridModel();
    connect(model, &MeasurementGridModel::rowWritten, this, [this](int) { gridRowsChanged(); });
    connect(model, &MeasurementGridModel::rowAdded, this, [this](int) {
        // The range is fitted to the new number of rows first, because gridRowsChanged runs
        // DataCtrlStatus and that reads the range indices through DetecChB_Click.
        FitRegressionRange();
        gridRowsChanged();
    });
    connect(model, &MeasurementGridModel::rowDeleted, this, [this](int, bool deleted) {
        // The signal also comes for a deletion that did not take place. The range is then left
        // alone, but the state and the current cell are still settled.
        if (deleted) FitRegressionRange();
        gridRowsChanged();
    });
    // The message of a refused value comes once the editor has closed (its focus must not
    // commit the value a second time).
    connect(model, &MeasurementGridModel::valueRefused, this, [this](int) {
        // A timer of 0 fires when control is back in the event loop. With this window as its
        // context, the message is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [] {
            MsgBox(GridValueRefusedMessage(), GridValueRefusedTitle(), MsgButtons::Ok, MsgIcon::Exclamation);
        });
    });
    // This fires for moves by key, by mouse and by code alike, which is why code that moves the
    // cell sets inCurrentMove_ around the move.
    connect(DBGridTvm->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) { gridCurrentMoved(); });

    // Unit of measurement.
    DimFrm = numbered(new QGroupBox(b), "DimFrm", 0);
    twips::setGeometryTwips(DimFrm, 6480, 480, 5100, 720);
    DimLbl4 = numbered(new QLabel(DimFrm), "DimLbl(4)", 303, 309);
    twips::setGeometryTwips(DimLbl4, 120, 260, 1900, 300);
    DimCbo = numbered(new QComboBox(DimFrm), "DimCbo", 308, 309);
    DimCbo->setEditable(false);  // a unit is chosen from the list; "Units" shows while none is
    twips::setGeometryTwips(DimCbo, 2100, 220, 2000, 330);
    // Qt emits activated only for a choice by the user, so showUnit can set the index without
    // coming back to this handler.
    connect(DimCbo, &QComboBox::activated, this, [this](int) { DimCbo_Click(); });

    // Range of the values, with the detection and regression range.
    RangeFrame = numbered(new QGroupBox(b), "RangeFrame", 1503);
    twips::setGeometryTwips(RangeFrame, 6480, 1320, 5100, 4700);
    // Makes one row of the panel: index 0 of the pair is the caption, index 1 the value. Later
    // code writes only to index 1, and the log block reads both.
    auto valueRow = [&](QLabel** pair, const char* n0, const char* n1, int caption, double top) {
        pair[0] = numbered(new QLabel(RangeFrame), n0, caption);
        twips::setGeometryTwips(pair[0], 120, top, 2600, 300);
        pair[1] = numbered(new QLabel(RangeFrame), n1, 0);
        pair[1]->setFont(fixed);
        twips::setGeometryTwips(pair[1], 2760, top, 2200, 300);
    };
    valueRow(C1Lbl, "C1Lbl(0)", "C1Lbl(1)", 1501, 360);
    valueRow(CnLbl, "CnLbl(0)", "CnLbl(1)", 1502, 720);
    valueRow(SampSzLbl, "SampSzLbl(0)", "SampSzLbl(1)", 301, 1080);
    DetecChB = numbered(new QCheckBox(RangeFrame), "DetecChB", 1726, 1826);
    twips::setGeometryTwips(DetecChB, 120, 1560, 4800, 330);
    // Unlike clicked, toggled also fires when code changes the box, so code that sets the tick
    // from G blocks the signal.
    connect(DetecChB, &QCheckBox::toggled, this, [this](bool) { DetecChB_Click(); });

    FrmDetec = numbered(new QFrame(RangeFrame), "FrmDetec", 0);
    FrmDetec->setFrameShape(QFrame::StyledPanel);
    twips::setGeometryTwips(FrmDetec, 120, 1980, 4860, 2000);
    DetcLbl[0] = numbered(new QLabel(FrmDetec), "DetcLbl(0)", 1721, 1721);
    twips::setGeometryTwips(DetcLbl[0], 120, 160, 2400, 300);
    DetecLTxb = numbered(new QLineEdit(FrmDetec), "DetecLTxb", 0, 1721);
    DetecLTxb->setFont(fixed);
    twips::setGeometryTwips(DetecLTxb, 2640, 120, 2000, 360);
    DetcLbl[1] = numbered(new QLabel(FrmDetec), "DetcLbl(1)", 1722, 1722);
    twips::setGeometryTwips(DetcLbl[1], 120, 640, 2400, 300);
    DetecUTxb = numbered(new QLineEdit(FrmDetec), "DetecUTxb", 0, 1722);
    DetecUTxb->setFont(fixed);
    twips::setGeometryTwips(DetecUTxb, 2640, 600, 2000, 360);
    DegreesLbl[0] = numbered(new QLabel(FrmDetec), "DegreesLbl(0)", 1724, 1723);
    twips::setGeometryTwips(DegreesLbl[0], 120, 1120, 4600, 300);
    DegreesLbl[1] = numbered(new QLabel(FrmDetec), "DegreesLbl(1)", 0, 1723);
    DegreesLbl[1]->setFont(fixed);
    twips::setGeometryTwips(DegreesLbl[1], 2640, 1480, 2000, 300);
    // Both ends of a visit are needed: entering stores the shown text in limitShown_, and leaving
    // compares the box with it to tell an edit from merely passing through.
    visits_ = std::make_unique<platform::FieldVisits>();
    visits_->watch(DetecLTxb, {.entered = [this] { DetecLTxb_GotFocus(); },
                               .left = [this] { DetecLTxb_LostFocus(); },
                               .selectAllAfterClick = true});
    visits_->watch(DetecUTxb, {.entered = [this] { DetecUTxb_GotFocus(); },
                               .left = [this] { DetecUTxb_LostFocus(); },
                               .selectAllAfterClick = true});

    FileNmLbl = new QLabel(QStringLiteral("Location and Name of the *.TVM file:"), b);
    FileNmLbl->setObjectName("FileNmLbl");
    twips::setGeometryTwips(FileNmLbl, 6480, 6200, 5100, 300);

    WindnrFrm = numbered(new QFrame(b), "WindnrFrm", 0);
    twips::setGeometryTwips(WindnrFrm, 11040, 7800, 540, 360);
    WindnrLbl = new QLabel(WindnrFrm);
    WindnrLbl->setObjectName("WindnrLbl");
    twips::setGeometryTwips(WindnrLbl, 60, 40, 420, 280);

    DlgCommon = new CommonDialog(this, QStringLiteral("DlgCommon"));

    // Names and values are shown as they are, never read as markup.
    for (QLabel* l : b->findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
}

int DataCtrlForm::RowCount() const { return DBGridTvm->gridModel()->RowCount(); }

// ---------------------------------------------------------------------------
void DataCtrlForm::Form_Activate() {
    // Comes first because it rebuilds the tab strip, in which the window's own tab is looked up
    // below, and settles the series whose values are shown.
    DataCtrlStatus();
    G.VensterNaam = LoadResString(82);
    const int own = TabDataControl->indexOfKey(QString::fromUtf8(tabkey::Raw.data(), tabkey::Raw.size()));
    if (own >= 0) TabDataControl->setCurrentIndexSilently(own);

    const int m = heldValues(G);
    // This test stands before the one on the count, so a new file keeps the range controls hidden
    // here even when it already holds values.
    if (G.NewTvmFile) {
        FrmDetec->setVisible(false);
        RangeFrame->setVisible(false);
        DetecChB->setVisible(false);
    } else if (m >= 1) {
        // A fault is only noted here, its code in BereikFout and its text in G.Melding. The
        // message waits until the end, when the window has been filled.
        if (const RawRangeFault fault = rawRangeFault(G); fault.code != 0) {
            BereikFout = fault.code;
            G.Melding = LoadResString(fault.message);
        }
        settleRawStatistics(G);
        RangeFrame->setVisible(true);
        C1Lbl[1]->setText(qs(displayNumber(c(1))));
        CnLbl[1]->setText(qs(displayNumber(c(m))));
        DetecChB->setVisible(true);
    }
    WindnrLbl->setText(QStringLiteral("15"));
    G.Methode.clear();
    // An empty unit gets string 314 in one pass and reaches the list only in the next.
    // DataCtrlStatus holds the same test and has just run, so an activation normally ends up in
    // showUnit.
    if (G.Dimensie.empty())
        G.Dimensie = LoadResString(314);
    else
        showUnit(G.Dimensie);
    // Only a series whose order is marked "Onbekend" is sorted here. The grid reads its rows again
    // below, so it shows the order this leaves.
    if (G.SortOrder == "Onbekend") ShellSort(G.M, G.C, G.SortOrder);
    SampSzLbl[1]->setText(qs(displayNumber(G.M)));

    // setCurrentIndex signals the move at once. Without the flag, gridCurrentMoved would run
    // DataCtrlStatus a second time during the activation.
    inCurrentMove_ = true;
    DBGridTvm_Refresh();
    DBGridTvm->setCurrentIndex(DBGridTvm->gridModel()->index(0, ColConcentration));
    inCurrentMove_ = false;
    // Typing goes into the current cell at once (a new series is typed from its first row).
    DBGridTvm->setFocus(Qt::OtherFocusReason);

    // The flag serves one activation only. It is copied before it is cleared because the reaction
    // to a fault depends on whether the series was just read from a file.
    const bool justRead = seriesJustRead_;
    seriesJustRead_ = false;
    switch (rangeFaultAction({BereikFout, 0}, justRead)) {
    case RangeFaultAction::None:
        break;
    case RangeFaultAction::CloseDataSet:
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
        // Cleared once the message has been given, or the next activation would report the same
        // fault again.
        BereikFout = 0;
        // The window leaves the screen before its data set is closed, and the main window then
        // takes its place.
        hideForm(*this);
        mainWindow().closeAllData();
        showForm(mainWindow().frameWindow());
        break;
    case RangeFaultAction::BackToGrid:
        // A typed series is kept: the window's own caption titles the message, and the grid
        // takes the correction (the series is not ready until then).
        MsgBox(G.Melding, str(windowTitle()), MsgButtons::Ok, MsgIcon::Exclamation);
        BereikFout = 0;
        DBGridTvm->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void DataCtrlForm::DBGridTvm_Refresh() {
    DBGridTvm->gridModel()->resetRows();
    DBGridCaption->setText(qs(G.Naam));
}

// Brings G and the window in line with the values now held. The order counts: the series is sorted
// before its lowest and highest values are taken, DetecChB_Click derives limits from those two,
// and menus and tabs come last because they are chosen from the settled state. It runs after
// nearly every user action, so repeating it with unchanged values must change nothing.
void DataCtrlForm::DataCtrlStatus() {
    StatusBepalen();
    G.Methode.clear();
    if (G.Dimensie.empty())
        G.Dimensie = LoadResString(314);
    else
        showUnit(G.Dimensie);

    // A value of 0 or less keeps the window in its typing state.
    const int m = heldValues(G);
    scanTypedValues(G);

    if (G.NewTvmFile) {
        RangeFrame->setVisible(false);
    } else if (m >= 1) {
        settleSortOrder(G);

        RangeFrame->setVisible(true);
        {
            // The tick follows G without its signal. DetecChB_Click is called below instead, so it
            // runs exactly once, whether the tick changed or not.
            const QSignalBlocker block(DetecChB);
            DetecChB->setChecked(G.DetectieActief);
        }
        if (G.DetectieActief) FrmDetec->setVisible(true);
        DetecChB_Click();

        C1Lbl[1]->setText(qs(displayNumber(c(1))));
        CnLbl[1]->setText(qs(displayNumber(c(m))));

        // A median is a matter of position in the ordered series, so this has to stay behind
        // settleSortOrder.
        MedianIndex = storeMedianAndLogs(m);

        settleRawStatistics(G);
    }

    // When the set is not ready, only the Tools menu is hidden here and the range frame keeps the
    // state given above. When a new file does count as ready, the frame hidden above is shown
    // again.
    const RawDataMenus menus = rawDataMenus(G);
    if (menus.ready) {
        RangeFrame->setVisible(true);
        DetecChB->setVisible(true);
        MenuTools->menuAction()->setVisible(true);
        MenuExtrpol->menuAction()->setEnabled(menus.extrpolEnabled);
    } else {
        MenuTools->menuAction()->setVisible(false);
    }

    TabDataControl->setVisible(true);
    MenuExtrpol->menuAction()->setVisible(menus.extrpolVisible);
    // The tab set depends on the number of values and on G.GMGSDOK, both of which can change with
    // an edit, so the tabs are rebuilt in each pass.
    buildTabs(tabsOf(menus.set, G.M, G.GMGSDOK, G.NewTvmFile));
    MenuPlot->setVisible(menus.plotVisible);

    platform::setBusy(false);
    DBGridTvm->gridModel()->refreshCells();
    update();
}

// ---------------------------------------------------------------------------
void DataCtrlForm::showUnit(const std::string& unit) {
    const UnitList u = unitList(unit);
    const QSignalBlocker block(DimCbo);
    // Entries are compared up to the first difference, and an equal list is not cleared, only its
    // index is set. With 3 entries shown and 4 wanted the loop does not start and the list is
    // rebuilt.
    bool same = DimCbo->count() == static_cast<int>(u.entries.size());
    for (int k = 0; same && k < DimCbo->count(); ++k) same = str(DimCbo->itemText(k)) == u.entries[static_cast<size_t>(k)];
    if (!same) {
        DimCbo->clear();
        for (const std::string& e : u.entries) DimCbo->addItem(qs(e));
    }
    // Set after filling, because the first entry added to an empty combo box becomes current by
    // itself. An index of -1 leaves none chosen.
    DimCbo->setCurrentIndex(u.current);
}

void DataCtrlForm::DimCbo_Click() {
    WindnrLbl->setText(QStringLiteral("3b"));
    // The choice goes into G before DataCtrlStatus runs. That call sets the list from G.Dimensie
    // and would otherwise put the former unit back.
    G.Dimensie = str(DimCbo->currentText());
    DBGridTvm->gridModel()->refreshCells();
    DataCtrlStatus();
    update();
}

void DataCtrlForm::showDetection() {
    // G is the only source here, so a text still being typed in one of the limit boxes is replaced
    // by the stored limit.
    DegreesLbl[1]->setText(qs(displayNumber(static_cast<double>(G.NRegressie))));
    DetecLTxb->setText(qs(displayNumber(G.DetecOnderGrens)));
    DetecUTxb->setText(qs(displayNumber(G.DetecBovenGrens)));
}

// Carries the tick over into G. Ticked, it repairs the index range and fills in limits that are
// still 0. Unticked, it puts the range back to the whole series and derives both limits anew.
void DataCtrlForm::DetecChB_Click() {
    const int m = heldValues(G);
    if (DetecChB->checkState() == Qt::Checked) {
        G.DetectieActief = true;
        FrmDetec->setVisible(true);
        if (G.IndexOnder < 1) G.IndexOnder = 1;
        // The upper index is repaired before the lower one is compared with it. With m = 5 and
        // indices 7 and 9 left over, the upper becomes 5, the lower then falls back to 1, and the
        // count is 5.
        if (G.IndexBoven < 1 || G.IndexBoven > m) G.IndexBoven = m;
        // Indices left from an earlier series must still form a range.
        if (G.IndexOnder >= G.IndexBoven) G.IndexOnder = 1;
        if (G.IndexBoven <= G.IndexOnder) G.IndexBoven = m;
        // Both ends count: indices 2 and 5 give 4 values. An empty series ends up with 1 and 0,
        // hence a count of 0.
        G.NRegressie = G.IndexBoven - G.IndexOnder + 1;
        if (m >= 1) {
            // A limit of 0 means not set yet. The default lies 5 % outside the series: values from
            // 2 to 40 give 1.9 and 42. A limit that is already set is kept.
            if (G.DetecOnderGrens == 0) G.DetecOnderGrens = 0.95 * c(1);
            if (G.DetecBovenGrens == 0) G.DetecBovenGrens = 1.05 * c(m);
        }
        showDetection();
        DetecLTxb->update();
        DetecUTxb->update();
    } else if (DetecChB->checkState() == Qt::Unchecked) {
        G.DetectieActief = false;
        FrmDetec->setVisible(false);
        DegreesLbl[1]->setText(QString());
        G.IndexOnder = 1;
        G.IndexBoven = m;
        if (m >= 1) {
            // There is no test for 0 here, so a limit typed earlier is given up when the range is
            // switched off: 1.5 typed for a series starting at 2 becomes 1.9.
            G.DetecOnderGrens = 0.95 * c(1);
            G.DetecBovenGrens = 1.05 * c(m);
        }
        DetecLTxb->setText(QString());
        DetecUTxb->setText(QString());
    }
    DBGridTvm->gridModel()->refreshCells();
}

// Shows the stored limit anew and remembers the text as the box holds it. limitLeft compares text
// with text, so both must come from the box.
void DataCtrlForm::DetecLTxb_GotFocus() {
    DetecLTxb->setText(qs(displayNumber(G.DetecOnderGrens)));
    limitShown_[0] = str(DetecLTxb->text());
    DetecLTxb->selectAll();
    update();
}

// The same for the upper limit, which uses slot 1 of limitShown_.
void DataCtrlForm::DetecUTxb_GotFocus() {
    DetecUTxb->setText(qs(displayNumber(G.DetecBovenGrens)));
    limitShown_[1] = str(DetecUTxb->text());
    DetecUTxb->selectAll();
    update();
}

void DataCtrlForm::DetecLTxb_LostFocus() { limitLeft(true); }
void DataCtrlForm::DetecUTxb_LostFocus() { limitLeft(false); }

// Ends a visit to a limit box. A changed text is checked for its side, the count is renewed, and
// the box then shows what G holds, which may differ from what was typed.
void DataCtrlForm::limitLeft(bool lower) {
    // The message box below takes the focus and can cause another leave while this call still
    // runs. The flag makes that inner call do nothing, so each way out has to clear it.
    if (inLimitLeave_) return;
    inLimitLeave_ = true;
    QLineEdit* box = lower ? DetecLTxb : DetecUTxb;
    const std::optional<double> typed = TypedLimit(limitShown_[lower ? 0 : 1], str(box->text()));
    if (!typed) {
        // Not changed: the stored limit stays exactly as it is, without a check.
        box->setText(qs(displayNumber(lower ? G.DetecOnderGrens : G.DetecBovenGrens)));
        inLimitLeave_ = false;
        return;
    }
    double g = *typed;
    if (lower)
        ControleOndergrens(g);
    else
        ControleBovengrens(g);
    // Kept in a local because it decides at the end whether to return to the box, after further
    // calls that share G. Blank means there is nothing to report.
    const std::string message = trimBlanks(G.Melding);
    if (!message.empty()) MsgBox(message, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
    Vrijheidsgraden();
    box->setText(qs(displayNumber(lower ? G.DetecOnderGrens : G.DetecBovenGrens)));
    DegreesLbl[1]->setText(qs(displayNumber(static_cast<double>(G.NRegressie))));
    DBGridTvm->gridModel()->refreshCells();
    update();
    inLimitLeave_ = false;
    if (!message.empty()) {
        // The corrected limit is shown again, selected, once the focus change that led here is over;
        // not when that change switched the range off (the box is hidden then and stays empty).
        QTimer::singleShot(0, box, [this, box, lower] {
            if (!isVisible() || !box->isVisibleTo(this) || !G.DetectieActief) return;
            box->setFocus(Qt::OtherFocusReason);
            // Called directly, since setting the focus on a box that already has it raises no
            // focus event, and limitShown_ must hold the corrected text before the next leave.
            if (lower)
                DetecLTxb_GotFocus();
            else
                DetecUTxb_GotFocus();
        });
    }
}

// ---------------------------------------------------------------------------
void DataCtrlForm::gridRowsChanged() {
    seriesJustRead_ = false;  // edited: a typed series now
    DataCtrlStatus();
    SampSzLbl[1]->setText(qs(displayNumber(G.M)));
    const QModelIndex cur = DBGridTvm->currentIndex();
    if (cur.isValid() && cur.column() != ColConcentration) {
        // DataCtrlStatus has just run, so the flag keeps this move from running it again through
        // gridCurrentMoved.
        inCurrentMove_ = true;
        DBGridTvm->setCurrentIndex(DBGridTvm->gridModel()->index(cur.row(), ColConcentration));
        inCurrentMove_ = false;
    }
}

void DataCtrlForm::gridCurrentMoved() {
    // Moves made by this window's own code are ignored, and so are moves while it is hidden: the
    // next activation settles the state anyway.
    if (inCurrentMove_ || !isVisible()) return;
    inCurrentMove_ = true;
    DataCtrlStatus();
    const QModelIndex cur = DBGridTvm->currentIndex();
    // A move into another column is sent on to the concentration cell of the same row.
    if (cur.isValid() && cur.column() != ColConcentration)
        DBGridTvm->setCurrentIndex(DBGridTvm->gridModel()->index(cur.row(), ColConcentration));
    inCurrentMove_ = false;
}

// ---------------------------------------------------------------------------
void DataCtrlForm::TvmSave() {
    platform::FileDialogRequest request;
    request.title = DlgCommon->DialogTitle;
    request.filter = QStringLiteral("Tarvomet Files (*.tvm)|*.tvm");
    request.defaultExtension = QStringLiteral("tvm");
    request.confirmOverwrite = true;
    request.helpButton = true;
    request.helpFile = QString::fromLatin1(kProgramHelpFile);
    request.helpContext = 100260;
    // Set in advance for the case that the dialog gives no name.
    G.Melding = LoadResString(1320);
    G.MeldingTitel = LoadResString(1324);
    request.fileName = qs(G.Naam.empty() ? lastSaveName_ : G.Naam);

    const std::optional<QString> chosen = platform::fileDialogs().saveFile(request);
    const std::string name = chosen ? trimBlanks(str(*chosen)) : std::string();
    if (name.empty()) {
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
        return;
    }
    // Kept before the file is written, so a data set without a name is offered this one again even
    // after a failed write.
    lastSaveName_ = name;

    platform::BusyCursor busy;
    G.MeldingTitel = LoadResString(910) + name;
    std::string why;
    if (!WriteFileAtomically(name, TvmFileText(G), &why)) {
        // Released before the message, which would otherwise come up under the busy cursor. On
        // success the destructor does it.
        busy.release();
        // The data set keeps its former name: nothing was written.
        G.MeldingTitel = LoadResString(1324);
        G.Melding = "The file " + name + " could not be written (" + why + ").";
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    G.Naam = name;
    // Drops the text prepared for a missing name, so that it does not linger in the shared
    // G.Melding.
    G.Melding.clear();
}

// ---------------------------------------------------------------------------
void DataCtrlForm::MenuPrint_Click() { ApplyReportMenuRule(MenuPrinterPrint, MenuLog); }

// Reads the widgets rather than G, so the log carries the numbers as displayed. The count's
// caption is the exception: its label lost the line break, so countCaption_ supplies it.
RawDataLogTexts DataCtrlForm::shownTexts() const {
    RawDataLogTexts t;
    t.caption = str(windowTitle());
    t.rangeCaption = str(RangeFrame->title());
    t.sampleSizeCaption = str(SampSzLbl[0]->text());
    t.sampleSizeValue = str(SampSzLbl[1]->text());
    t.lowestCaption = str(C1Lbl[0]->text());
    t.lowestValue = str(C1Lbl[1]->text());
    t.highestCaption = str(CnLbl[0]->text());
    t.highestValue = str(CnLbl[1]->text());
    t.detectionCaption = str(DetecChB->text());
    t.countCaption = countCaption_;
    t.countValue = str(DegreesLbl[1]->text());
    t.loqCaption = str(DetcLbl[0]->text());
    t.loqText = str(DetecLTxb->text());
    t.urrCaption = str(DetcLbl[1]->text());
    t.urrText = str(DetecUTxb->text());
    return t;
}

void DataCtrlForm::MenuLog_Click() { MenuLogAppend(RawDataLogBlock(G, shownTexts(), LogDateItemToday())); }

void DataCtrlForm::menuPrintgrid_Click() {
    // The picture is the panel as drawn, so rows scrolled out of view are not in it.
    const QImage picture = GridPanel->grab().toImage();
    platform::Printer& p = platform::printer();
    bool ok = p.paintImage(picture, QPointF(5, 5));
    // endDoc stands before && so that an open job is ended even when painting failed. Its own
    // failure counts too.
    if (p.jobActive()) ok = p.endDoc() && ok;
    if (!ok) showPrintFailure();
}
