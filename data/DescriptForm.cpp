/*
 * Shows the descriptive statistics of the current data set in stacked frames of captions, values
 * and units, and passes the shown texts on to the log and the printed report. It calculates
 * nothing itself: BerekenDescriptief delivers a view of finished texts, showView puts them into
 * the widgets, and shownTexts reads them back. Label texts go through setLabelText and shownText
 * as a pair, so that a line break survives this round trip. Each activation renews the tabs and
 * the view. The log file is read in a separate viewer window that is made on first use.
 */
#include "data/DescriptForm.h"

#include <QAction>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "app/NumberedControls.h"
#include "app/ScreenTexts.h"
#include "app/TabSets.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "data/LogFile.h"
#include "data/ReportMenu.h"
#include "platform/Help.h"
#include "platform/Printing.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

namespace {

using platform::qs;
using platform::res;

// A label's text as the program holds it: a caption with a line break keeps its CR LF
// (a label shows a plain line feed).
std::string shownText(const QLabel* l) {
    // setLabelText leaves this property only on a text with a CR in it. For other texts it passes
    // an invalid variant, which in Qt removes the property, so an old caption is not returned for
    // a new text.
    const QVariant raw = l->property("rawText");
    if (raw.isValid()) return raw.toString().toStdString();
    return l->text().toStdString();
}

// Sets a label's text; a CR LF in it shows as one line break.
void setLabelText(QLabel* l, const std::string& text) {
    // The property keeps a caption's CR LF, which the label shows as one line break.
    l->setProperty("rawText", text.find('\r') != std::string::npos ? QVariant(qs(text)) : QVariant());
    l->setText(platform::screenText(text));
}

QFont valueFont() { return controls::fixedPitchFont(); }

// Makes one frame of the window. The title starts as the bare string number, which is also kept in
// Tag, and the constructor runs SchermTekstenLaden once all frames exist. A tooltip number of 0
// means no tooltip. Left edge and width are the same for each frame; only top and height differ.
QGroupBox* frame(QWidget* parent, const char* name, int caption, int tooltip, double top, double height) {
    auto* g = new QGroupBox(QString::number(caption), parent);
    g->setObjectName(name);
    g->setProperty("Tag", caption);
    if (tooltip) g->setToolTip(QString::number(tooltip));
    twips::setGeometryTwips(g, 180, top, 11505, height);
    return g;
}

using controls::box;
using controls::label;

// Columns of the value rows inside a frame.
constexpr double kCapX = 240, kCapW = 4300, kBoxX = 4600, kBoxW = 2300, kUnitX = 7000, kUnitW = 2200;
// Top of a value row in twips, counted from 0 within its frame. Row 3 lies at 300 + 3 * 360 =
// 1380, which still fits the 1680 of ArithmFrm. A further row needs a higher frame.
double rowY(int row) { return 300 + 360.0 * row; }

}  // namespace

// ---------------------------------------------------------------------------
LogViewerForm::LogViewerForm() {
    setObjectName("LogViewerForm");
    setWindowTitle(res(73));
    ReportTxb = new QPlainTextEdit(this);
    ReportTxb->setObjectName("ReportTxb");
    ReportTxb->setReadOnly(true);
    ReportTxb->setFont(valueFont());
    // Without wrapping each line of the log stays one line, and with the fixed pitch font its
    // columns stay aligned.
    ReportTxb->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ReportTxb);
    twips::resizeTwips(this, 10000, 7000);
    twips::centreOnScreen(this);
}

// ---------------------------------------------------------------------------
DescriptForm::DescriptForm() : AnalysisWindow(FrameKind::Descript, "DescriptForm") {
    setCaptionNumber(2401);
    placeTabStrip();
    TabDescrip = tabStrip();
    TabDescrip->setObjectName("TabDescrip");
    platform::setHelpContext(this, 100440);

    // Menus: File with the Report submenu, Statistics, the density-picture toggle, Help.
    MenuOptions options;
    options.report = true;
    // The entries added below go into MenuPrint, so the File menu with its Report submenu has to
    // be built before them.
    buildFileMenu(options);
    MenuRapport = addEntry(MenuPrint, "MenuRapport", 77, [this] { MenuRapport_Click(); });
    MenuReportOpen = addEntry(MenuPrint, "MenuReportOpen", 73, [this] { MenuReportOpen_Click(); });
    MenuReportOpen->setVisible(false);
    MenuReportOpen->setEnabled(false);
    buildToolsMenu();
    addMenuVerd();
    buildHelpMenu();
    MenuReg->setVisible(false);
    MenuReg->setEnabled(false);
    platform::setHelpContext(MenuVerd, 100590);

    QWidget* b = body();

    // Identification.
    IdentFrame = frame(b, "IdentFrame", 300, 0, 600, 1080);
    NameLbl = label(IdentFrame, "NameLbl", 400, 402, kCapX, rowY(0), kCapW);
    NameTxB = box(IdentFrame, "NameTxB", 402, kBoxX, rowY(0) - 15, 4000);
    DimLbl[0] = label(IdentFrame, "DimLbl(0)", 0, 309, 8700, rowY(0), 2700);
    SampSizLbl = label(IdentFrame, "SampSizLbl", 301, 304, kCapX, rowY(1), kCapW);
    SampSizTxB = box(IdentFrame, "SampSizTxB", 304, kBoxX, rowY(1) - 15, kBoxW);
    RefDurLbl = label(IdentFrame, "RefDurLbl", 0, 0, kUnitX, rowY(1), 4400);
    platform::setHelpContext(NameTxB, 100130);
    platform::setHelpContext(SampSizTxB, 100050);

    // GM and GSD.
    DescriptFrame = frame(b, "DescriptFrame", 2000, 2001, 1740, 1380);
    GMLbl = label(DescriptFrame, "GMLbl", 2006, 0, kCapX, rowY(0), kCapW);
    GMTxB = box(DescriptFrame, "GMTxB", 2007, kBoxX, rowY(0) - 15, kBoxW);
    DimLbl[1] = label(DescriptFrame, "DimLbl(1)", 0, 0, kUnitX, rowY(0), kUnitW);
    GMuLbl = label(DescriptFrame, "GMuLbl", 2010, 0, kCapX, rowY(1), kCapW);
    GMuTxB = box(DescriptFrame, "GMuTxB", 2011, kBoxX, rowY(1) - 15, kBoxW);
    DimLbl[2] = label(DescriptFrame, "DimLbl(2)", 0, 0, kUnitX, rowY(1), kUnitW);
    GSDLbl = label(DescriptFrame, "GSDLbl", 2008, 0, kCapX, rowY(2), kCapW);
    GSDTxB = box(DescriptFrame, "GSDTxB", 2009, kBoxX, rowY(2) - 15, kBoxW);
    platform::setHelpContext(DescriptFrame, 101050);
    platform::setHelpContext(GMTxB, 101100);
    platform::setHelpContext(GMuTxB, 101080);
    platform::setHelpContext(GSDTxB, 101120);

    // Arithmetic mean.
    ArithmFrm = frame(b, "ArithmFrm", 2020, 2021, 3180, 1680);
    AMmlLbl = label(ArithmFrm, "AMmlLbl", 2012, 0, kCapX, rowY(0), kCapW);
    AMmlTxb = box(ArithmFrm, "AMmlTxb", 2013, kBoxX, rowY(0) - 15, kBoxW);
    DimLbl[3] = label(ArithmFrm, "DimLbl(3)", 0, 0, kUnitX, rowY(0), kUnitW);
    AMuLbl = label(ArithmFrm, "AMuLbl", 2014, 0, kCapX, rowY(1), kCapW);
    AMuTxb = box(ArithmFrm, "AMuTxb", 2015, kBoxX, rowY(1) - 15, kBoxW);
    DimLbl[4] = label(ArithmFrm, "DimLbl(4)", 0, 0, kUnitX, rowY(1), kUnitW);
    AMmvLbl = label(ArithmFrm, "AMmvLbl", 2016, 0, kCapX, rowY(2), kCapW);
    AMmvTxb = box(ArithmFrm, "AMmvTxb", 2017, kBoxX, rowY(2) - 15, kBoxW);
    DimLbl[5] = label(ArithmFrm, "DimLbl(5)", 0, 0, kUnitX, rowY(2), kUnitW);
    AMlinLbl = label(ArithmFrm, "AMlinLbl", 2030, 0, kCapX, rowY(3), kCapW);
    AmlinTxb = box(ArithmFrm, "AmlinTxb", 2031, kBoxX, rowY(3) - 15, kBoxW);
    DimLbl[6] = label(ArithmFrm, "DimLbl(6)", 0, 0, kUnitX, rowY(3), kUnitW);
    platform::setHelpContext(ArithmFrm, 101140);
    platform::setHelpContext(AMmlTxb, 101190);
    platform::setHelpContext(AMuTxb, 101150);
    platform::setHelpContext(AMmvTxb, 101160);
    platform::setHelpContext(AmlinTxb, 101170);

    // Arithmetic standard deviation.
    SDFrm = frame(b, "SDFrm", 2025, 2026, 4920, 1080);
    SDULbl = label(SDFrm, "SDULbl", 2018, 0, kCapX, rowY(0), kCapW);
    SDUTxb = box(SDFrm, "SDUTxb", 2019, kBoxX, rowY(0) - 15, kBoxW);
    DimLbl[7] = label(SDFrm, "DimLbl(7)", 0, 0, kUnitX, rowY(0), kUnitW);
    SDlinLbl = label(SDFrm, "SDlinLbl", 2035, 0, kCapX, rowY(1), kCapW);
    SDlinTxb = box(SDFrm, "SDlinTxb", 2036, kBoxX, rowY(1) - 15, kBoxW);
    DimLbl[8] = label(SDFrm, "DimLbl(8)", 0, 0, kUnitX, rowY(1), kUnitW);
    platform::setHelpContext(SDFrm, 101200);
    platform::setHelpContext(SDUTxb, 101200);
    platform::setHelpContext(SDlinTxb, 101200);

    // Detection and regression range: two columns.
    DetecFrame = frame(b, "DetecFrame", 1720, 1723, 6060, 2160);
    constexpr double lCapX = 240, lCapW = 3000, lValX = 3300, lValW = 1500, rCapX = 6000, rCapW = 2500,
                     rValX = 8600, rValW = 1800;
    // The M' caption ends with a line break: its count stands on the caption's second line.
    DegreesLbl[10] = label(DetecFrame, "DegreesLbl(10)", 1724, 0, lCapX, 300, 5600, 480);
    // The caption's label runs from 300 to 780, so a top of 510 puts the count, the word "in" and
    // the unit beside its second line. They are made later than the caption and therefore lie on
    // top of it.
    DegreesLbl[11] = label(DetecFrame, "DegreesLbl(11)", 0, 0, lValX, 510, 900);
    InLbl = label(DetecFrame, "InLbl", 0, 0, 4250, 510, 300);
    InLbl->setText(QStringLiteral("in"));
    DimLbl[9] = label(DetecFrame, "DimLbl(9)", 0, 0, 4600, 510, 1300);
    DegreesLbl[7] = label(DetecFrame, "DegreesLbl(7)", 2004, 0, lCapX, 840, lCapW);
    DegreesTxb = box(DetecFrame, "DegreesTxb", 2005, lValX, 825, lValW);
    DetcLbl[1] = label(DetecFrame, "DetcLbl(1)", 1721, 0, lCapX, 1200, lCapW);
    DetecLTxb = box(DetecFrame, "DetecLTxb", 0, lValX, 1185, lValW);
    DetcLbl[2] = label(DetecFrame, "DetcLbl(2)", 1722, 0, lCapX, 1560, lCapW);
    DetecUTxb = box(DetecFrame, "DetecUTxb", 0, lValX, 1545, lValW);
    DegreesLbl[3] = label(DetecFrame, "DegreesLbl(3)", 1725, 0, rCapX, 840, rCapW);
    DegreesLbl[6] = label(DetecFrame, "DegreesLbl(6)", 0, 0, rValX, 840, rValW);
    DegreesLbl[2] = label(DetecFrame, "DegreesLbl(2)", 1727, 0, rCapX, 1200, rCapW);
    DegreesLbl[5] = label(DetecFrame, "DegreesLbl(5)", 0, 0, rValX, 1200, rValW);
    DegreesLbl[8] = label(DetecFrame, "DegreesLbl(8)", 1728, 0, rCapX, 1560, rCapW);
    DegreesLbl[9] = label(DetecFrame, "DegreesLbl(9)", 0, 0, rValX, 1560, rValW);
    // These four carry values, the other DegreesLbl entries made here are captions. Entries 0, 1
    // and 4 are not made, so a loop over the whole array would meet them.
    for (int k : {5, 6, 9, 11}) DegreesLbl[k]->setFont(valueFont());
    platform::setHelpContext(DetecFrame, 100320);
    platform::setHelpContext(DetecLTxb, 100320);
    platform::setHelpContext(DetecUTxb, 100320);
    platform::setHelpContext(DegreesTxb, 101250);
    // Stays hidden until showView gets a view with a detection range.
    DetecFrame->hide();

    // The step label in the top right corner.
    WindnrFrm = new QGroupBox(b);
    WindnrFrm->setObjectName("WindnrFrm");
    twips::setGeometryTwips(WindnrFrm, 11150, 30, 250, 270);
    WindnrLbl = controls::stepMark(WindnrFrm, 250, 270);
    WindnrFrm->raise();

    // Has to precede the next statement, which sets one of the captions again with its line break
    // kept.
    SchermTekstenLaden(this);
    // The caption with a line break keeps its CR LF for the log and the report.
    setLabelText(DegreesLbl[10], LoadResString(1724));
}

// The viewer is made without a parent, so Qt does not delete it along with this window. If it was
// never opened the pointer is null and delete does nothing.
DescriptForm::~DescriptForm() { delete viewer_; }

// ---------------------------------------------------------------------------
void DescriptForm::BasisDescStat() {
    MenuExtrpol->menuAction()->setVisible(G.TestsBeschikbaar);
    const std::optional<TabSet> set = standardTabSet(G.InvoerModus, G.TestsBeschikbaar);
    // Without a standard tab set for the input mode, the tabs and the Plot entry stay as they
    // were. Only the Extrpol menu has been renewed by then.
    if (!set) return;
    const std::vector<TabDef> tabs = tabsOf(*set, G.M, G.GMGSDOK, G.NewTvmFile);
    buildTabs(tabs);
    // The entry is derived from the tabs just built, so it shows exactly when there is a Plot tab.
    MenuPlot->setVisible(
        std::any_of(tabs.begin(), tabs.end(), [](const TabDef& t) { return t.key == tabkey::Plot; }));
}

void DescriptForm::Form_Activate() {
    // Builds the tabs first, because the own tab can only be selected once it exists.
    BasisDescStat();
    G.VensterNaam = LoadResString(84);
    // The own tab; its click handling finds the window's own caption and does nothing.
    if (G.InvoerModus == "R" || G.InvoerModus == "D") selectTabByKey(tabkey::Descript);
    // Calculated anew at each activation, so changes made to the data in another window show up
    // here.
    showView(BerekenDescriptief());
    unsetCursor();
    // Paints at once, where update would wait for the event loop.
    repaint();
}

// Puts a view's texts into the widgets. Boxes take them as they are, while labels go through
// setLabelText so that a CR LF is remembered. A new field also needs its counterpart in
// shownTexts, or it will be missing from the log and the report.
void DescriptForm::showView(const DescriptView& v) {
    NameTxB->setText(qs(v.nameText));
    SampSizTxB->setText(qs(v.sampSizeText));
    setLabelText(RefDurLbl, v.refDurText);
    setLabelText(DimLbl[0], v.dim0Text);
    // Label 0 has a text of its own, the other nine share one unit text. The loop needs entries 1
    // to 9 to exist, so the constructor makes all of them.
    for (int k = 1; k <= 9; ++k) setLabelText(DimLbl[k], v.dimText);

    GMTxB->setText(qs(v.gmText));
    GMuTxB->setText(qs(v.gmuText));
    GSDTxB->setText(qs(v.gsdText));
    AMmlTxb->setText(qs(v.ammlText));
    AMuTxb->setText(qs(v.amuText));
    AMmvTxb->setText(qs(v.ammvText));
    SDUTxb->setText(qs(v.sduText));
    AmlinTxb->setText(qs(v.amlinText));
    SDlinTxb->setText(qs(v.sdlinText));

    setLabelText(WindnrLbl, v.windnr);
    // While the frame is hidden its texts are left as they were, and shownTexts still collects
    // them. Those texts therefore do not tell whether a detection range is active.
    DetecFrame->setVisible(v.detectionVisible);
    if (v.detectionVisible) {
        DetecLTxb->setText(qs(v.loqText));
        DetecUTxb->setText(qs(v.urrText));
        setLabelText(DegreesLbl[7], v.degreesCaption);
        DegreesTxb->setText(qs(v.degreesText));
        setLabelText(DegreesLbl[5], v.belowText);
        setLabelText(DegreesLbl[9], v.aboveText);
        setLabelText(DegreesLbl[11], v.insideText);
        setLabelText(DegreesLbl[6], v.fractionText);
    }

    // These replace the title, tooltip, help number and captions given in the constructor. They
    // are set in each call, so nothing of a former view stays behind.
    DescriptFrame->setTitle(qs(v.descriptCaption));
    DescriptFrame->setToolTip(qs(v.descriptTooltip));
    platform::setHelpContext(DescriptFrame, v.descriptHelp);
    setLabelText(GMLbl, v.gmCaption);
    setLabelText(GSDLbl, v.gsdCaption);
}

// The way back from showView: it collects the texts from the widgets, so that log and report carry
// the same digits as the window. Each text must be read from the widget that showView or the
// constructor filled with it.
DescriptShown DescriptForm::shownTexts() const {
    auto t = [](const QLineEdit* e) { return e->text().toStdString(); };
    DescriptShown s;
    s.identCaption = IdentFrame->title().toStdString();
    s.nameCaption = shownText(NameLbl);
    s.nameText = t(NameTxB);
    s.dim0Caption = shownText(DimLbl[0]);
    s.sampSizeCaption = shownText(SampSizLbl);
    s.sampSizeText = t(SampSizTxB);
    s.refDurCaption = shownText(RefDurLbl);

    s.descriptCaption = DescriptFrame->title().toStdString();
    s.gmCaption = shownText(GMLbl);
    s.gmText = t(GMTxB);
    s.gmuCaption = shownText(GMuLbl);
    s.gmuText = t(GMuTxB);
    s.gsdCaption = shownText(GSDLbl);
    s.gsdText = t(GSDTxB);

    s.arithmCaption = ArithmFrm->title().toStdString();
    s.ammlCaption = shownText(AMmlLbl);
    s.ammlText = t(AMmlTxb);
    s.amuCaption = shownText(AMuLbl);
    s.amuText = t(AMuTxb);
    s.ammvCaption = shownText(AMmvLbl);
    s.ammvText = t(AMmvTxb);
    s.amlinCaption = shownText(AMlinLbl);
    s.amlinText = t(AmlinTxb);

    s.sdCaption = SDFrm->title().toStdString();
    s.sduCaption = shownText(SDULbl);
    s.sduText = t(SDUTxb);
    s.sdlinCaption = shownText(SDlinLbl);
    s.sdlinText = t(SDlinTxb);

    s.detecCaption = DetecFrame->title().toStdString();
    // shownText gives this caption with its CR LF, as the string table holds it. Reading the label
    // directly would give only the line break made for the screen.
    s.insideCaption = shownText(DegreesLbl[10]);
    s.insideValue = shownText(DegreesLbl[11]);
    s.degreesCaption = shownText(DegreesLbl[7]);
    s.degreesText = t(DegreesTxb);
    s.loqCaption = shownText(DetcLbl[1]);
    s.loqText = t(DetecLTxb);
    s.urrCaption = shownText(DetcLbl[2]);
    s.urrText = t(DetecUTxb);
    // Captions and values do not pair up by neighbouring numbers here: 3 goes with 6, 2 with 5 and
    // 8 with 9.
    s.fractionCaption = shownText(DegreesLbl[3]);
    s.fractionValue = shownText(DegreesLbl[6]);
    s.belowCaption = shownText(DegreesLbl[2]);
    s.belowValue = shownText(DegreesLbl[5]);
    s.aboveCaption = shownText(DegreesLbl[8]);
    s.aboveValue = shownText(DegreesLbl[9]);
    return s;
}

// ---------------------------------------------------------------------------
void DescriptForm::MenuPrint_Click() {
    // A data set without a name can be neither printed nor logged from this menu. The test is made
    // at each opening, as the name can change in between.
    const bool named = !G.Naam.empty();
    MenuPrinterPrint->setEnabled(named);
    MenuLog->setEnabled(named);
    // A "&" of the name is shown as it stands, not as an access key.
    QString caption = qs(LogMenuCaption(G.Naam));
    // A name such as "R&D" becomes "R&&D" in the caption, which Qt shows as "R&D". Without a name
    // the caption is left alone, so a "&" in it still marks an access key.
    if (named) caption.replace(u'&', QStringLiteral("&&"));
    MenuLog->setText(caption);
}

// The texts come from the widgets and thus date from the last activation, while G is read at the
// moment of the click. The report below works the same way.
void DescriptForm::MenuLog_Click() { MenuLogAppend(DescriptiveLogBlock(G, shownTexts(), LogDateItemToday())); }

void DescriptForm::MenuRapport_Click() { PrintReportLines(DescriptiveReportLines(G, shownTexts())); }

// Makes the viewer on the first call and returns the same one from then on. The reference holds
// until this window is destroyed.
LogViewerForm& DescriptForm::logViewer() {
    if (!viewer_) viewer_ = new LogViewerForm();
    return *viewer_;
}

// Opens or hides the log viewer in turn. The state is held in the entry's own caption: string 73
// means the next click opens, another text means it hides. Changing that caption elsewhere would
// upset the turn. Without a log file the click does nothing.
void DescriptForm::MenuReportOpen_Click() {
    if (G.LogFile.empty()) return;
    if (MenuReportOpen->text() != res(73)) {
        logViewer().hide();
        MenuReportOpen->setText(res(73));
        return;
    }
    QFile f(qs(G.LogFile));
    QString content;
    // A file that cannot be opened leaves the text empty, and the viewer then opens blank, without
    // a message. The file is read at each opening, so blocks added since the last one appear. Its
    // bytes are taken as UTF-8.
    if (f.open(QIODevice::ReadOnly)) content = QString::fromUtf8(f.readAll());
    logViewer().ReportTxb->setPlainText(content);
    logViewer().show();
    MenuReportOpen->setText(res(79));
}
