#include "compliance/PercExForm.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

#include "app/Forms.h"
#include "app/MainWindowLink.h"
#include "app/NumberedControls.h"
#include "app/ScreenTexts.h"
#include "app/TabSets.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "data/LogFile.h"
#include "data/ReportMenu.h"
#include "platform/BusyCursor.h"
#include "platform/Help.h"
#include "platform/MessageBoxQt.h"
#include "platform/Printing.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

namespace {

using platform::qs;

// A caption as the program holds it is kept in "raw"; the label shows its CR as a line break.
void setCaption(QLabel* l, const std::string& text) {
    l->setProperty("raw", qs(text));
    l->setText(platform::screenText(text));
}
std::string captionOf(const QLabel* l) {
    const QVariant raw = l->property("raw");
    return raw.isValid() ? raw.toString().toStdString() : l->text().toStdString();
}
std::string textOf(const QLineEdit* e) { return e->text().toStdString(); }

QGroupBox* makeFrame(QWidget* parent, const char* name, int tag, double x, double y, double w, double h) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(name);
    if (tag) {
        g->setProperty("Tag", tag);
        g->setTitle(QString::number(tag));
    }
    twips::setGeometryTwips(g, x, y, w, h);
    return g;
}

QPushButton* makeButton(QWidget* parent, const char* name, int tag, int tooltip, double y) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setProperty("Tag", tag);
    b->setText(QString::number(tag));
    b->setToolTip(QString::number(tooltip));
    twips::setGeometryTwips(b, 8400, y, 3000, 495);
    return b;
}

// Colours are given as &HBBGGRR.
QColor fromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Columns of the result rows inside UTLFrm and SampsizeFrm.
// The captions are wide enough for the longest one (row 0 at U = 99.99: "...1.0E-2% of the
// exposure distribution exceeds OELV").
constexpr double kCapX = 240, kCapW = 7300, kBoxX = 7600, kBoxW = 2000, kUnitX = 9700, kUnitW = 1700;

}  // namespace

PercExForm::PercExForm() : AnalysisWindow(FrameKind::PercEx, "PercExForm") {
    // 1. The caption.
    setCaptionNumber(2304);
    placeTabStrip();
    TabPercEx = tabStrip();
    TabPercEx->setObjectName("TabPercEx");

    // Menus: File with Report, Statistics, the density-picture toggle, Help.
    MenuOptions options;
    options.report = true;
    buildFileMenu(options);
    MenuRapport = addEntry(MenuPrint, "MenuRapport", 77, [this] { MenuRapport_Click(); });
    buildToolsMenu();
    addMenuVerd();
    buildHelpMenu();

    QWidget* b = body();
    // The sample.
    Frame2 = makeFrame(b, "Frame2", 2830, 180, 480, 8000, 2040);
    const char* names[5] = {"NameLbl", "SampSizLbl", "DegreesLbl", "GMLbl", "GSDLbl"};
    const int tags[5] = {400, 301, 2004, 2006, 2008};
    QLabel** rows[5] = {NameLbl, SampSizLbl, DegreesLbl, GMLbl, GSDLbl};
    for (int k = 0; k < 5; ++k) {
        const double y = 300 + 340.0 * k;
        rows[k][0] = controls::label(Frame2, QString("%1(0)").arg(names[k]), tags[k], 0, 240, y, 3800);
        rows[k][1] = controls::label(Frame2, QString("%1(1)").arg(names[k]), 0, 0, 4100, y, 3800);
    }
    DimLbl[0] = controls::label(Frame2, "DimLbl(0)", 0, 0, 6200, 300 + 340.0 * 3, 1700);
    platform::setHelpContext(Frame2, 101050);

    // The three tests and the sample-size box.
    LeidelCmb = makeButton(b, "LeidelCmb", 2330, 2505, 600);
    WilksCmb = makeButton(b, "WilksCmb", 2332, 2605, 1200);
    TuggleCmb = makeButton(b, "TuggleCmb", 2334, 2711, 1800);
    // The default button: Enter presses it from any control of the window while it is shown.
    WilksCmb->setDefault(true);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, this, [this] {
            if (WilksCmb->isVisible() && WilksCmb->isEnabled()) WilksCmb->click();
        });
    }
    SampSizeCkb = new QCheckBox(b);
    SampSizeCkb->setObjectName("SampSizeCkb");
    SampSizeCkb->setProperty("Tag", 2302);
    SampSizeCkb->setText(QString::number(2302));
    twips::setGeometryTwips(SampSizeCkb, 8400, 2350, 3000, 285);
    connect(LeidelCmb, &QPushButton::clicked, this, [this] { LeidelCmb_Click(); });
    connect(WilksCmb, &QPushButton::clicked, this, [this] { WilksCmb_Click(); });
    connect(TuggleCmb, &QPushButton::clicked, this, [this] { TuggleCmb_Click(); });
    // A change of the value, by the user or by code, runs the click handling.
    connect(SampSizeCkb, &QCheckBox::toggled, this, [this] { SampSizeCkb_Click(); });

    // The limit value, the result rows, the verdict and the comment.
    UTLFrm = makeFrame(b, "UTLFrm", 2320, 180, 2640, 11505, 3000);
    TvmValLbl[0] = controls::label(UTLFrm, "TvmValLbl(0)", 2102, 0, kCapX, 300, kCapW);
    TvmValLbl[1] = controls::label(UTLFrm, "TvmValLbl(1)", 0, 0, kBoxX, 300, 3800);
    for (int i = 0; i < 3; ++i) {
        const double y = 660 + 360.0 * i;
        PercExLbl[i] = controls::label(UTLFrm, QString("PercExLbl(%1)").arg(i), 0, 0, kCapX, y, kCapW);
        const QByteArray box = QString("PercExTxB(%1)").arg(i).toUtf8();
        PercExTxB[i] = controls::box(UTLFrm, box.constData(), 0, kBoxX, y - 15, kBoxW);
        DimLbl[i + 2] = controls::label(UTLFrm, QString("DimLbl(%1)").arg(i + 2), 0, 0, kUnitX, y, kUnitW);
    }
    PercExLbl[0]->setProperty("Tag", 2508);
    PercExLbl[0]->setText(QString::number(2508));
    ComplianceLbl = controls::label(UTLFrm, "ComplianceLbl", 0, 0, kCapX, 1740, 8000, 300);
    QFont verdictFont = ComplianceLbl->font();
    verdictFont.setBold(true);
    ComplianceLbl->setFont(verdictFont);
    // Room for four wrapped lines (Leidel's comment), from the top.
    CommentLbl = controls::label(UTLFrm, "CommentLbl", 0, 0, kCapX, 2040, 11100, 900);
    CommentLbl->setWordWrap(true);
    CommentLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The introduction and the sample-size frame share the lower part of the window.
    IntroFrm = makeFrame(b, "IntroFrm", 0, 180, 5700, 11505, 2760);
    IntroLbl = controls::label(IntroFrm, "IntroLbl", 0, 0, 240, 200, 11000, 2500);
    IntroLbl->setWordWrap(true);
    IntroLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    SampsizeFrm = makeFrame(b, "SampsizeFrm", 3402, 180, 5700, 11505, 2760);
    ComMinLbl = controls::label(SampsizeFrm, "ComMinLbl", 0, 0, kCapX, 330, 11000, 1170);
    ComMinLbl->setWordWrap(true);
    ComMinLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DegrMinLbl = controls::label(SampsizeFrm, "DegrMinLbl", 2508, 0, kCapX, 1560, kCapW);
    DegrMinTxb = controls::box(SampsizeFrm, "DegrMinTxb", 0, kBoxX, 1545, kBoxW);
    PercExLbl[3] = controls::label(SampsizeFrm, "PercExLbl(3)", 3411, 0, kCapX, 1920, kCapW);
    PercExTxB[3] = controls::box(SampsizeFrm, "PercExTxB(3)", 0, kBoxX, 1905, kBoxW);
    DimLbl[5] = controls::label(SampsizeFrm, "DimLbl(5)", 0, 0, kUnitX, 1920, kUnitW);
    SampMinLbl = controls::label(SampsizeFrm, "SampMinLbl", 3412, 0, kCapX, 2280, kCapW);
    SampMinTxB = controls::box(SampsizeFrm, "SampMinTxB", 0, kBoxX, 2265, kBoxW);

    // The step label in the top right corner.
    WindnrFrm = makeFrame(b, "WindnrFrm", 0, 11150, 30, 250, 270);
    WindnrLbl = controls::stepMark(WindnrFrm, 250, 270);
    WindnrFrm->raise();

    // 2. Control texts.
    SchermTekstenLaden(this);
    // 3. to 6. No verdict, no comment; the result rows empty and hidden.
    CommentLbl->hide();
    ComplianceLbl->hide();
    setCaption(IntroLbl, IntroText(G));
    for (int i = 0; i < 3; ++i) {
        PercExTxB[i]->setText(QString());
        PercExTxB[i]->hide();
        DimLbl[i + 2]->hide();
        if (i > 0) PercExLbl[i]->hide();
    }
    SampsizeFrm->hide();
    SampSizeCkb->hide();
}

// ---------------------------------------------------------------------------
void PercExForm::Form_Activate() {
    // 1. The refresh; without a limit value the window has given way to the main window.
    BasisStatus();
    if (isHidden()) return;
    // 2. The sample's captions: the regression estimates of censored data or the usual ones.
    const SampleLabels s = SampleLabelsOf(G);
    Frame2->setTitle(qs(s.frameCaption));
    Frame2->setToolTip(qs(s.frameCaption));
    platform::setHelpContext(Frame2, s.frameHelp);
    setCaption(GMLbl[0], s.gmCaption);
    setCaption(GSDLbl[0], s.gsdCaption);
    // 3. and 4. The own tab; its click handling finds the own caption and does nothing.
    if (G.InvoerModus == "R" || G.InvoerModus == "D") selectTabByKey(tabkey::Extrapolation);
    G.VensterNaam = LoadResString(90);
    // 5. No verdict and no sample-size frame after an activation.
    SampsizeFrm->hide();
    SampSizeCkb->hide();
    SampSizeCkb->setText(qs(LoadResString(2302)));
    setCaption(DimLbl[5], "%");
    ComplianceLbl->hide();
    repaint();
}

void PercExForm::BasisStatus() {
    // 1.
    setCaption(WindnrLbl, "23");
    {
        platform::BusyCursor busy;
        setCaption(DimLbl[4], "");
        CommentLbl->hide();

        // 2. The sample's labels and the introduction always show the data now in the block.
        const SampleLabels s = SampleLabelsOf(G);
        setCaption(NameLbl[1], s.name);
        setCaption(SampSizLbl[1], s.sampSize);
        setCaption(DegreesLbl[1], s.degrees);
        setCaption(GMLbl[1], s.gm);
        setCaption(DimLbl[0], s.unit);
        setCaption(GSDLbl[1], s.gsd);
        setCaption(IntroLbl, IntroText(G));
        // A result stays on display only while a method is chosen and it belongs to these data.
        if (!G.Methode.empty() && resultShown_ && stampIsCurrent(shownStamp_, G)) {
            for (int i = 2; i <= 4; ++i) DimLbl[i]->show();
        } else {
            TestStatus(false);
            repaint();
        }
        // 3. The limit value.
        setCaption(TvmValLbl[1], OelvLabel(G, " \\ "));
    }
    // 5. The tab strip: always the full set of the data mode.
    buildStandardTabs(true);
    updateToolsMenu();
}

void PercExForm::setResultRowsVisible(bool visible) {
    for (int i = 0; i < 3; ++i) {
        PercExLbl[i]->setVisible(visible);
        PercExTxB[i]->setVisible(visible);
        DimLbl[i + 2]->setVisible(visible);
    }
}

void PercExForm::TestStatus(bool result) {
    resultShown_ = result;
    // 1.
    setCaption(DimLbl[2], "%");
    setCaption(DimLbl[3], G.Dimensie);
    CommentLbl->hide();
    MenuVerd->setVisible(result);
    MenuPrint->menuAction()->setVisible(result);
    if (!result) {
        // 2. The introduction.
        UTLFrm->setTitle(qs(LoadResString(2320)));
        setResultRowsVisible(false);
        ComplianceLbl->hide();
        IntroFrm->show();
        SampSizeCkb->hide();
        SampSizeCkb->setChecked(false);
    } else {
        // 3. The result rows, filled by the test.
        setResultRowsVisible(true);
        IntroFrm->hide();
        CommentLbl->show();
    }
    // 4. Without a limit value the window gives way to the main window.
    if (!(valueOrZero(G.TvmVal) > 0)) {
        hideForm(*this);
        showForm(mainWindow().frameWindow());
        return;
    }
    // 5. and 6.
    Ur = StandardisedDistance(G);
    setCaption(TvmValLbl[1], OelvLabel(G, " \\  "));
}

// ---------------------------------------------------------------------------
void PercExForm::runTest(TestView (*test)(const GlobalBAS&, double), const char* method) {
    G.Methode = method;
    IntroFrm->hide();
    TestStatus(true);
    if (!(valueOrZero(G.TvmVal) > 0)) return;  // the window gave way to the main window
    if (!TestInputsUsable(G, Ur)) {
        // Nothing is computed with a distance or a setting that is not a number in range.
        for (int i = 0; i < 3; ++i) PercExTxB[i]->setText(QString());
        ComplianceLbl->hide();
        SampsizeFrm->hide();
        SampSizeCkb->hide();
        clearStamp(G.TestStamp);
        clearStamp(shownStamp_);
        shownMethod_ = method;
        return;
    }
    const TestView v = test(G, Ur);
    shownMethod_ = method;
    shownStamp_ = stampOf(G);
    // The density picture shows the results only while both belong to these data.
    if (v.percEx) storeTestPercEx(G, *v.percEx);
    if (v.utl) G.UTL = *v.utl;
    if (v.percEx && v.utl) G.TestStamp = stampOf(G);
    else clearStamp(G.TestStamp);
    if (!v.melding.empty()) G.Melding = v.melding;
    showTest(v);
    if (!v.message.empty()) MsgBox(v.message, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
}

void PercExForm::showTest(const TestView& v) {
    setCaption(WindnrLbl, v.windnr);
    UTLFrm->setTitle(qs(v.frameCaption));
    for (int i = 0; i < 3; ++i) {
        const ResultRow& r = v.rows[i];
        setCaption(PercExLbl[i], r.caption);
        PercExLbl[i]->setToolTip(qs(r.labelTip));
        PercExTxB[i]->setToolTip(qs(r.boxTip));
        PercExTxB[i]->setText(qs(r.text));
        PercExLbl[i]->setVisible(r.visible);
        PercExTxB[i]->setVisible(r.visible);
    }
    setCaption(DimLbl[4], v.dim4);
    DimLbl[4]->setVisible(v.dim4Visible);
    ComplianceLbl->setVisible(v.verdictVisible);
    if (v.verdictVisible) {
        QPalette pal = ComplianceLbl->palette();
        pal.setColor(QPalette::WindowText, fromBgr(v.verdictColour));
        ComplianceLbl->setPalette(pal);
        ComplianceLbl->setProperty("ForeColor", v.verdictColour);
        setCaption(ComplianceLbl, v.verdictCaption);
    }
    setCaption(CommentLbl, v.comment);
    // The sample-size box is offered after a Wilks/Proschan test only, always unchecked.
    SampSizeCkb->setChecked(false);
    SampsizeFrm->hide();
    SampSizeCkb->setVisible(v.sampleSizeOffered);
    repaint();
}

void PercExForm::LeidelCmb_Click() { runTest(&LeidelTest, "Le"); }
void PercExForm::WilksCmb_Click() { runTest(&WilksTest, "Wi"); }
void PercExForm::TuggleCmb_Click() { runTest(&En689Test, "Tu"); }

void PercExForm::runHandedOverMethod(ToolsEntry entry) {
    switch (entry) {
    case ToolsEntry::Leidel: LeidelCmb->click(); break;
    case ToolsEntry::Tugg: TuggleCmb->click(); break;
    case ToolsEntry::Wilks: WilksCmb->click(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
void PercExForm::SampSizeCkb_Click() {
    if (!SampSizeCkb->isChecked()) {
        SampsizeFrm->hide();
        return;
    }
    SampsizeFrm->show();
    if (G.Methode != "Wi") return;
    Ur = StandardisedDistance(G);
    if (!TestInputsUsable(G, Ur)) {
        SampSizeCkb->setChecked(false);
        return;
    }
    const SampleSizeView s = SampleSizeSearch(G, Ur);
    if (s.refused) {
        // The criterion needs a coverage above 50 percent: the box does not stay checked, and
        // no result of an earlier search stays in the frame behind the message.
        for (QLineEdit* box : {DegrMinTxb, PercExTxB[3], SampMinTxB}) box->clear();
        SampsizeFrm->hide();
        MsgBox(s.message, s.messageTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        SampSizeCkb->setChecked(false);
        return;
    }
    SampsizeFrm->setTitle(qs(s.frameCaption));
    setCaption(ComMinLbl, s.comment);
    if (s.degrMinCaption) setCaption(DegrMinLbl, *s.degrMinCaption);
    if (s.degrMinText) DegrMinTxb->setText(qs(*s.degrMinText));
    if (s.row3Caption) setCaption(PercExLbl[3], *s.row3Caption);
    if (s.row3Text) PercExTxB[3]->setText(qs(*s.row3Text));
    if (s.sampMinCaption) setCaption(SampMinLbl, *s.sampMinCaption);
    SampMinTxB->setText(qs(s.sampMinText));
    if (!s.message.empty()) {
        repaint();
        MsgBox(s.message, s.messageTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    setCaption(ComMinLbl, s.comment + s.commentTail);
}

// ---------------------------------------------------------------------------
PercExShown PercExForm::shownTexts() const {
    PercExShown t;
    t.caption = windowTitle().toStdString();
    t.intro = captionOf(IntroLbl);
    t.sampleFrame = Frame2->title().toStdString();
    t.nameCaption = captionOf(NameLbl[0]);
    t.nameValue = captionOf(NameLbl[1]);
    t.sampSizeCaption = captionOf(SampSizLbl[0]);
    t.sampSizeValue = captionOf(SampSizLbl[1]);
    t.degreesCaption = captionOf(DegreesLbl[0]);
    t.degreesValue = captionOf(DegreesLbl[1]);
    t.gmCaption = captionOf(GMLbl[0]);
    t.gmValue = captionOf(GMLbl[1]);
    t.gmUnit = captionOf(DimLbl[0]);
    t.gsdCaption = captionOf(GSDLbl[0]);
    t.gsdValue = captionOf(GSDLbl[1]);
    t.testFrame = UTLFrm->title().toStdString();
    t.oelvCaption = captionOf(TvmValLbl[0]);
    t.oelvValue = captionOf(TvmValLbl[1]);
    for (int i = 0; i < 3; ++i) {
        t.rowCaption[i] = captionOf(PercExLbl[i]);
        t.rowText[i] = textOf(PercExTxB[i]);
        t.rowUnit[i] = captionOf(DimLbl[i + 2]);
    }
    t.comment = captionOf(CommentLbl);
    t.degrMinCaption = captionOf(DegrMinLbl);
    t.degrMinText = textOf(DegrMinTxb);
    t.row3Caption = captionOf(PercExLbl[3]);
    t.row3Text = textOf(PercExTxB[3]);
    t.row3Unit = captionOf(DimLbl[5]);
    t.sampMinCaption = captionOf(SampMinLbl);
    t.sampMinText = textOf(SampMinTxB);
    return t;
}

bool PercExForm::sampleSizeRowsShown() const {
    return shownMethod_ == "Wi" && SampSizeCkb->isChecked() && !SampSizeCkb->isHidden();
}

void PercExForm::MenuPrint_Click() { ApplyReportMenuRule(MenuPrinterPrint, MenuLog); }

void PercExForm::MenuLog_Click() {
    MenuLogAppend(PercExLogBlock(shownTexts(), shownMethod_, sampleSizeRowsShown(), LogDateItemToday()));
}

void PercExForm::MenuRapport_Click() {
    // A failing line is reported once and the next line is tried; the job ends after the last line.
    PrintReportLines(PercExReportLines(G, shownMethod_, shownTexts()));
}
