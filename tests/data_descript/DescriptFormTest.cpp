// The descriptive-statistics window driven as a user would: activation, tabs and menus,
// the log append, the printed report, the density-picture toggle, the Tools hand-over and
// the log viewer.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "DescriptTestSupport.h"
#include "app/Forms.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "compliance/PercExForm.h"
#include "core/StringTable.h"
#include "data/DescriptForm.h"
#include "mean/UCLForm.h"
#include "platform/Help.h"
#include "platform/Printing.h"
#include "plot/VerdelingForm.h"
#include "support/gui_Fixture.h"
#include "platform/QtText.h"

using namespace desctest;

namespace {

using platform::res;

// Records the windows that are shown, by object name.
class ShowRecorder : public QObject {
public:
    // Installed on the application object, so that the events of any widget pass through it,
    // whichever window the code under test opens.
    ShowRecorder() { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Child widgets receive Show events as well; isWindow() leaves just the top-level windows.
        // The cast to QWidget relies on isWidgetType() having been tested before it.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            shown << o->objectName();
        // False passes the event on to its receiver. True would swallow it, and the windows under
        // test would miss their own show handling.
        return false;
    }
};

// Fixture for the window. It replaces the function that ends the program by an empty one, so that
// a test which reaches the program's end doesn't run the real one, and keeps the old function to
// put it back afterwards.
class DescriptWindow : public GuiTest {
protected:
    DescriptWindow() {
        previousEnd_ = setEndProgramFunction([] {});
        resetProgramEnding();
        G.VersieTekst = versionText();
        G.CR = "\r";
    }
    // The forms are destroyed while the empty end function is still in place, so that closing them
    // can't call the real one. The previous function and the ending state are restored after that.
    ~DescriptWindow() override {
        destroyAllForms();
        resetActiveForm();
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    // Shows the window afresh, so that its activation runs.
    DescriptForm& activate() {
        // The active window may be this one or another. After the first call in a test the same
        // form object comes back, so a later activation also has to overwrite or remove what the
        // earlier one left in it.
        if (AnalysisWindow* a = activeForm()) hideForm(*a);
        DescriptForm& f = descriptForm();
        showForm(f);
        return f;
    }

    static QStringList keys(const TabStrip* s) {
        return tabKeysOf(*s);
    }

private:
    EndProgramFunction previousEnd_;
};

}  // namespace

TEST_F(DescriptWindow, ActivationFillsTheBoxesTabsAndMenus) {
    loadCaseA();
    // This flag brings in the "extrapolation" and "mean" tabs and the extrapolation menu; the sets
    // further down show the same data without them.
    G.TestsBeschikbaar = true;
    DescriptForm& f = activate();

    EXPECT_TRUE(f.windowTitle().endsWith(res(2401)));
    EXPECT_EQ(G.VensterNaam, "Descriptive statistics");
    EXPECT_EQ(f.NameTxB->text(), "Welding");
    // The figures are compared as text with their leading blanks, so these lines fix the number
    // format as well as the values.
    EXPECT_EQ(f.SampSizTxB->text(), "    10");
    EXPECT_EQ(f.GMTxB->text(), "    1.3557");
    EXPECT_EQ(f.GMuTxB->text(), "    1.2408");
    EXPECT_EQ(f.GSDTxB->text(), "    4.0175");
    // The maximum likelihood mean follows from GM and GSD above: 1.3557 * exp(0.5 * ln(4.0175)^2)
    // is about 3.565.
    EXPECT_EQ(f.AMmlTxb->text(), "    3.5653");
    EXPECT_EQ(f.AMuTxb->text(), "    3.0519");
    EXPECT_EQ(f.AMmvTxb->text(), "    2.3562");
    EXPECT_EQ(f.AmlinTxb->text(), "    2.857");
    EXPECT_EQ(f.SDUTxb->text(), "    4.8042");
    EXPECT_EQ(f.SDlinTxb->text(), "    3.5771");
    EXPECT_EQ(f.DimLbl[0]->text(), "Measured in:  mg/m3");
    // Label 0 carries the unit behind a caption, labels 1 to 9 the bare unit.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(f.DimLbl[k]->text(), "mg/m3") << k;
    EXPECT_EQ(f.RefDurLbl->text(), "Sampling duration  8 h");
    EXPECT_TRUE(f.GMTxB->isReadOnly());
    // The boxes are padded with blanks, which line up only in a typeface of fixed width.
    EXPECT_EQ(f.GMTxB->font().family(), "Courier New");
    EXPECT_EQ(f.NameTxB->toolTip(), res(402));
    EXPECT_EQ(f.NameLbl->text(), "Name");
    EXPECT_EQ(platform::helpContext(f.GMTxB), 101100);
    EXPECT_EQ(platform::helpContext(&f), 100440);
    EXPECT_EQ(f.WindnrLbl->text(), "20a");
    // isHidden() looks at the frame's own state, while isVisible() also depends on the windows
    // around it.
    EXPECT_TRUE(f.DetecFrame->isHidden());
    EXPECT_EQ(f.DescriptFrame->title(), res(2000));
    EXPECT_EQ(f.ArithmFrm->title(), "Four estimators of arithmetic mean");

    // The lists are compared position by position, so the order of the tabs counts and not just
    // which ones are there.
    EXPECT_EQ(keys(f.TabDescrip),
              QStringList({"basis", "raw", "grenzen", "descript", "plot", "extrapolation", "mean", "Compare"}));
    EXPECT_EQ(f.TabDescrip->key(f.TabDescrip->currentIndex()), "descript");
    EXPECT_TRUE(f.MenuPlot->isVisible());
    EXPECT_TRUE(f.MenuExtrpol->menuAction()->isVisible());

    // The other sets of the window.
    const struct {
        const char* mode;
        double M;
        bool tests;
        QStringList keys;
        bool plot;
    } sets[] = {
        {"R", 2, true, {"basis", "raw", "grenzen", "descript", "extrapolation", "mean", "Compare"}, false},
        {"R", 10, false, {"basis", "raw", "grenzen", "descript", "plot", "Compare"}, true},
        {"R", 2, false, {"basis", "raw", "grenzen", "descript", "Compare"}, false},
        {"D", 10, true, {"basis", "grenzen", "descript", "extrapolation", "mean", "Compare"}, false},
        {"D", 10, false, {"basis", "grenzen", "descript", "Compare"}, false},
    };
    // In these sets "raw" goes with mode "R", and "plot" needs mode "R" together with enough
    // values: M = 10 has it, M = 2 doesn't. The test flag adds "extrapolation" and "mean" in
    // either mode. Df is kept at M - 1 throughout.
    for (const auto& s : sets) {
        G.InvoerModus = s.mode;
        G.M = s.M;
        G.Df = s.M - 1;
        G.TestsBeschikbaar = s.tests;
        G.GM = 2;
        G.GSD = 2.5;
        // The same form is activated again for each set, so tabs and menu entries of the previous
        // set must disappear, not merely new ones appear.
        activate();
        EXPECT_EQ(keys(f.TabDescrip), s.keys) << s.mode << s.M << s.tests;
        EXPECT_EQ(f.TabDescrip->key(f.TabDescrip->currentIndex()), "descript");
        EXPECT_EQ(f.MenuPlot->isVisible(), s.plot) << s.mode << s.M;
        EXPECT_EQ(f.MenuExtrpol->menuAction()->isVisible(), s.tests);
        EXPECT_EQ(f.WindnrLbl->text(), "20a");
    }
}

// No plot tab or entry for a series the plot cannot take: more than 2000 values, or a value
// not above 0 while the series is being typed.
TEST_F(DescriptWindow, NoPlotForMoreThan2000ValuesOrAValueNotAboveZero) {
    // The values run from 1.5 to 2001.5, all above 0, so only their number, one over the limit of
    // 2000, can keep the plot away.
    std::vector<double> many;
    for (int k = 1; k <= 2001; ++k) many.push_back(0.5 + k);
    loadCase(ref::kCases[0], &many);
    G.M = 2001;
    G.Df = 2000;
    G.Naam = "Big";
    G.TestsBeschikbaar = true;
    DescriptForm& f = activate();
    EXPECT_EQ(keys(f.TabDescrip), QStringList({"basis", "raw", "grenzen", "descript", "extrapolation", "mean",
                                               "Compare"}));
    EXPECT_FALSE(f.MenuPlot->isVisible());

    loadCaseA();
    // The 0 is combined with NewTvmFile, the state of a series still being typed. Together they
    // take away the "descript" tab as well as "plot", and with the tests switched off
    // "extrapolation" and "mean" are gone too.
    G.C[4] = 0;
    G.NewTvmFile = true;
    G.TestsBeschikbaar = false;
    activate();
    EXPECT_EQ(keys(f.TabDescrip), QStringList({"basis", "raw", "grenzen", "Compare"}))
        << "a series holding a 0 has no figures to describe";
    EXPECT_FALSE(f.MenuPlot->isVisible());

    // The plot has to come back in the same window once the value is positive again and the typing
    // state has ended.
    G.C[4] = 0.8;
    G.NewTvmFile = false;
    activate();
    EXPECT_TRUE(keys(f.TabDescrip).contains("plot"));
    EXPECT_TRUE(f.MenuPlot->isVisible());
}

TEST_F(DescriptWindow, EmptyUnitAndDurationAndTheUnknownMeanSquareErrorEstimate) {
    loadCaseE();  // known statistics, M = 4
    DescriptForm& f = activate();
    EXPECT_EQ(f.AMmvTxb->text(), "   unknown");
    // The global keeps -1 as the mark for an estimate that can't be given, while the box shows a
    // word. Code that reads AMmv has to test for this mark before calculating with it.
    EXPECT_EQ(G.AMmv, -1);
    // Without a unit, label 0 holds one blank and the other labels the empty text; the comparison
    // keeps the two apart.
    EXPECT_EQ(f.DimLbl[0]->text(), " ");
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(f.DimLbl[k]->text(), "") << k;
    EXPECT_EQ(f.RefDurLbl->text(), "");
    // AMlin and SDlin from GM and GSD.
    EXPECT_EQ(f.AmlinTxb->text(), "    6.3577");
    EXPECT_EQ(f.SDlinTxb->text(), "    5.7656");
}

TEST_F(DescriptWindow, DetectionFrameOnlyWithDetectionLimits) {
    loadCaseD();
    DescriptForm& f = activate();
    EXPECT_FALSE(f.DetecFrame->isHidden());
    // The window number follows the detection frame: 20c with it, 20a once it is hidden.
    EXPECT_EQ(f.WindnrLbl->text(), "20c");
    // The counts 7, 2 and 1 add up to 10 values, and 7 of 10 is the 70 that FractionText receives
    // below.
    EXPECT_EQ(f.DegreesLbl[11]->text(), "     7");
    EXPECT_EQ(f.DegreesLbl[5]->text(), "     2");
    EXPECT_EQ(f.DegreesLbl[9]->text(), "     1");
    EXPECT_EQ(f.DegreesLbl[6]->text(), QString::fromStdString(FractionText(70)));
    EXPECT_EQ(f.DegreesTxb->text(), "     7");
    EXPECT_EQ(f.DetecLTxb->text(), "    0.45");
    EXPECT_EQ(f.DetecUTxb->text(), "     8");
    EXPECT_EQ(f.GMLbl->text(), "Double censored Rankit estimate GMg=");
    EXPECT_EQ(f.GSDLbl->text(), "Double censored Rankit estimate GSDg=");
    EXPECT_EQ(f.DescriptFrame->title(), res(2002));
    EXPECT_EQ(f.DescriptFrame->toolTip(), res(2003));
    EXPECT_EQ(platform::helpContext(f.DescriptFrame), 101210);

    // Detection limits switched off: the frame hides and the normal captions return.
    G.DetectieActief = false;
    // Both flags go off together, so this test doesn't tell which of them governs the captions and
    // which the frame.
    G.RegressieSchatting = false;
    activate();
    EXPECT_TRUE(f.DetecFrame->isHidden());
    EXPECT_EQ(f.WindnrLbl->text(), "20a");
    EXPECT_EQ(f.GMLbl->text(), "Geometric Mean GM=");
    EXPECT_EQ(f.GSDLbl->text(), "Geometric Standard Deviation GSD=");
    EXPECT_EQ(f.DescriptFrame->title(), res(2000));
    EXPECT_EQ(f.DescriptFrame->toolTip(), res(2001));
    EXPECT_EQ(platform::helpContext(f.DescriptFrame), 101050);
}

TEST_F(DescriptWindow, LogAppendWritesTheWindowsBlock) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    // The log name carries no folder here, so the file lands in the current directory. That
    // directory belongs to the whole process, which is why the test moves into a temporary one and
    // returns to the old one at its end.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    loadCaseA();
    DescriptForm& f = activate();
    // One answer for each of the two appends below, since each shows one message.
    messages.answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
    f.MenuLog->trigger();
    f.MenuLog->trigger();

    std::string expected = fixture("log_raw.txt");
    const std::string fixedDate = "date: 5 Mar 2026";
    // The fixture was made with a fixed date. Putting today's date in its place lets the rest be
    // compared byte for byte on any day.
    expected.replace(expected.find(fixedDate), fixedDate.size(), LogDateItemToday());
    QFile file(dir.filePath("Welding.LOG"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must hold the block twice: the second append goes behind the first and doesn't
    // replace it.
    EXPECT_EQ(file.readAll().toStdString(), expected + expected);
    file.close();
    EXPECT_EQ(G.LogFile, "Welding.LOG");
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[1].text, "Data appended to file Welding.LOG");
    EXPECT_EQ(messages.shown()[1].title, "Save screen info");
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::None);

    // Without a name nothing is written.
    G.Naam.clear();
    messages.answer(MsgAnswer::Ok);
    // Called directly, because the submenu disables this entry when there is no name. This way the
    // handler's own refusal is tested too.
    f.MenuLog_Click();
    ASSERT_EQ(messages.count(), 3u);
    EXPECT_EQ(messages.shown()[2].text, LoadResString(740));
    EXPECT_EQ(messages.shown()[2].title, "Print to Log file error");
    // A refused append leaves the name of the last written log in place, and the folder still
    // holds a single file.
    EXPECT_EQ(G.LogFile, "Welding.LOG");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    QDir::setCurrent(previous);
}

TEST_F(DescriptWindow, ReportSubmenuCaptionRule) {
    loadCaseA();
    DescriptForm& f = activate();
    G.Naam.clear();
    // The captions and the enabled states are worked out when the submenu is about to open.
    // Sending the signal by hand runs that step without a popup on the screen. It has to be
    // repeated after each change of the name, as the texts don't follow G.Naam by themselves.
    emit f.MenuPrint->aboutToShow();
    EXPECT_FALSE(f.MenuLog->isEnabled());
    EXPECT_FALSE(f.MenuPrinterPrint->isEnabled());
    EXPECT_TRUE(f.MenuRapport->isEnabled());
    EXPECT_EQ(f.MenuLog->text(), "Append to text file <name>.LOG");

    G.Naam = "C:\\data\\weld.tvm";
    emit f.MenuPrint->aboutToShow();
    EXPECT_TRUE(f.MenuLog->isEnabled());
    EXPECT_TRUE(f.MenuPrinterPrint->isEnabled());
    // The extension of the data file is replaced and its folder kept: weld.tvm becomes weld.LOG. A
    // name without an extension, such as the one below, simply gets .LOG behind it.
    EXPECT_EQ(f.MenuLog->text(), "To file C:\\data\\weld.LOG");
    EXPECT_EQ(f.MenuRapport->text(), "Report to printer");

    // A "&" of the name is shown, not taken as an access key.
    G.Naam = "R&D";
    emit f.MenuPrint->aboutToShow();
    EXPECT_EQ(f.MenuLog->text(), "To file R&&D.LOG");
}

TEST_F(DescriptWindow, ReportIsPrintedAndTheJobEnded) {
    SKIP_WITHOUT_PDFTOTEXT();
    loadCaseD();
    DescriptForm& f = activate();
    f.MenuRapport->trigger();
    EXPECT_EQ(messages.count(), 0u);
    // The report has to end the print job it began; a job still active here would mean that the
    // document was never finished.
    EXPECT_FALSE(platform::printer().jobActive());
    ASSERT_TRUE(pdf.isPdf());

    // Every line of the report, its blanks collapsed, in order.
    auto words = [](QString s) { return s.simplified(); };
    // Text taken out of a PDF doesn't keep the column spacing reliably. Runs of blanks are
    // therefore collapsed and empty lines dropped on both sides, while the words and the order of
    // the lines still have to agree.
    QStringList printed;
    for (const QString& l : pdf.text().split('\n'))
        if (!words(l).isEmpty()) printed << words(l);
    QStringList expected;
    // The fixture ends its lines with CR LF and the extracted text with LF, hence the two
    // different separators.
    for (const QString& l : QString::fromStdString(fixture("report_detection.txt")).split("\r\n"))
        if (!words(l).isEmpty()) expected << words(l);
    EXPECT_EQ(printed, expected);
}

TEST_F(DescriptWindow, ReportWithoutPrinterShowsOneMessagePerLine) {
    loadCaseA();
    DescriptForm& f = activate();
    // The printer refuses to start, and the messages that follow get no prepared answers, so
    // unscripted ones must be allowed before the report is called.
    pdf.failToStart(true);
    messages.allowUnscripted(true);
    f.MenuRapport_Click();
    // The report goes on to its next line after a failure, so the number of messages follows the
    // number of lines printed for this case. A line added to the report changes this count.
    ASSERT_EQ(messages.count(), 18u);
    for (const MsgRequest& m : messages.shown()) {
        EXPECT_EQ(m.text, "The form can't be printed.");
        EXPECT_EQ(m.title, "Print error");
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(m.icon, MsgIcon::None);
    }
    EXPECT_EQ(G.MeldingTitel, "Print error");
    // A failed report must leave the user in this window, still active and visible.
    EXPECT_EQ(activeForm(), &f);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(DescriptWindow, DensityPictureToggle) {
    loadCaseA();
    DescriptForm& f = activate();
    // ASSERT ends the test here if the entry is missing; EXPECT would go on and use the null
    // pointer.
    ASSERT_NE(f.MenuVerd, nullptr);
    EXPECT_EQ(f.MenuVerd->text(), "Lognormal frequency distribution");
    f.MenuVerd->trigger();
    EXPECT_TRUE(verdelingForm().isVisible());
    // One entry both opens and closes the picture, and its caption names what the next click will
    // do.
    EXPECT_EQ(f.MenuVerd->text(), "Close Image");
    f.MenuVerd->trigger();
    EXPECT_FALSE(verdelingForm().isVisible());
    EXPECT_EQ(f.MenuVerd->text(), "Lognormal frequency distribution");
    // The picture's own Close puts the caption back as well.
    f.MenuVerd->trigger();
    // The picture is closed from its own menu this time, without passing through this window's
    // entry. If the caption stayed at "Close Image", the entry would offer to close a picture that
    // is already gone.
    verdelingForm().Menuclose_Click();
    EXPECT_FALSE(verdelingForm().isVisible());
    EXPECT_EQ(f.MenuVerd->text(), "Lognormal frequency distribution");
}

TEST_F(DescriptWindow, ToolsHandOverSelectsTheTargetTabByKey) {
    // The target tab is found by its key whatever its position: in mode "R" with M = 2 the
    // hand-over passes through no other window.
    const struct {
        const char* mode;
        double M;
    } sets[] = {{"R", 2}, {"R", 10}, {"D", 10}};
    // Jahr and Land lead to the mean window, the other three to the window of percExForm().
    enum Entry { Jahr, Land, Leid, Wilks, Tugg };
    for (const auto& s : sets) {
        for (Entry e : {Jahr, Land, Leid, Wilks, Tugg}) {
            // Loaded again on every turn, because the hand-over before it has changed the active
            // window and may have changed globals such as G.Methode.
            loadCaseA();
            G.InvoerModus = s.mode;
            G.M = s.M;
            G.Df = s.M - 1;
            G.TestsBeschikbaar = true;
            G.TvmVal = 5;
            G.DeltaD = 70;
            DescriptForm& f = activate();
            // The two forms are of different classes, so both branches are cast to their common
            // base to give the conditional expression one type.
            const bool toMean = e == Jahr || e == Land;
            AnalysisWindow& target = toMean ? static_cast<AnalysisWindow&>(uclForm())
                                            : static_cast<AnalysisWindow&>(percExForm());
            QPushButton* button = e == Jahr   ? uclForm().JahrCmb
                                  : e == Land ? uclForm().LandCmb
                                  : e == Leid ? percExForm().LeidelCmb
                                  : e == Wilks ? percExForm().WilksCmb
                                               : percExForm().TuggleCmb;
            // The spy listens to the target's own button. Exactly one click shows that the
            // hand-over presses it once, rather than not at all or again during the activation of
            // the target.
            QSignalSpy pressed(button, &QPushButton::clicked);
            QAction* entry = e == Jahr   ? f.MenuJahr
                             : e == Land ? f.MenuLand
                             : e == Leid ? f.MenuLeid
                             : e == Wilks ? f.MenuWilks
                                          : f.MenuTugg;
            // Created after activate(), so that this window's own appearance isn't recorded. From
            // here on a window that opens only for a moment on the way to the target is caught as
            // well.
            ShowRecorder rec;
            entry->trigger();
            const std::string where = std::string(s.mode) + " M=" + std::to_string(int(s.M)) + " entry " +
                                      std::to_string(int(e));
            EXPECT_EQ(activeForm(), &target) << where;
            EXPECT_EQ(pressed.count(), 1) << where;
            EXPECT_TRUE(f.isHidden()) << where;
            // The target's name may turn up more than once, but any other name means that the
            // hand-over passed through another window.
            for (const QString& w : rec.shown) EXPECT_EQ(w, target.objectName()) << where;
            EXPECT_FALSE(twoSampCompFormLoaded()) << where;
            if (e == Jahr) {
                EXPECT_EQ(G.Methode, "Ap") << where;
            }
            if (e == Land) {  // D of 70: Land's method refuses
                EXPECT_EQ(messages.texts(), std::vector<std::string>{"Desired Confidence U out of range. Use Jahr's approximate method"}) << where;
                // The next turn for Land compares the whole list with a single text, so this
                // refusal must not remain in it.
                messages.clear();
            }
        }
    }
}

TEST_F(DescriptWindow, LogViewerEntryToggle) {
    loadCaseA();
    DescriptForm& f = activate();
    ASSERT_NE(f.MenuReportOpen, nullptr);
    // The entry is hidden and disabled in this state, so the test calls its click handler directly
    // instead of going through the menu.
    EXPECT_FALSE(f.MenuReportOpen->isVisible());
    EXPECT_FALSE(f.MenuReportOpen->isEnabled());
    EXPECT_EQ(f.MenuReportOpen->text(), "Show <name>.LOG");

    // Nothing appended yet: nothing happens.
    f.MenuReportOpen_Click();
    EXPECT_FALSE(f.logViewer().isVisible());
    EXPECT_EQ(f.MenuReportOpen->text(), "Show <name>.LOG");

    QTemporaryDir dir;
    const QString path = dir.filePath("weld.LOG");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("line one\r\nline two\r\n");
    // Closed before the viewer opens it, so that the buffered text has reached the disk.
    out.close();
    // Setting the name by hand takes the place of an append; the handler finds the file to show
    // through this global.
    G.LogFile = path.toStdString();
    f.MenuReportOpen_Click();
    EXPECT_TRUE(f.logViewer().isVisible());
    EXPECT_TRUE(f.logViewer().ReportTxb->isReadOnly());
    // The two lines are looked up separately, so the check doesn't depend on how the viewer treats
    // the CR LF between them.
    EXPECT_TRUE(f.logViewer().ReportTxb->toPlainText().startsWith("line one"));
    EXPECT_TRUE(f.logViewer().ReportTxb->toPlainText().contains("line two"));
    EXPECT_EQ(f.MenuReportOpen->text(), "Close <name>.LOG");
    f.MenuReportOpen_Click();
    EXPECT_FALSE(f.logViewer().isVisible());
    EXPECT_EQ(f.MenuReportOpen->text(), "Show <name>.LOG");
}

// The window as loaded: frame captions, the tooltip numbers of every box and frame, and the
// help numbers of the boxes, frames and Statistics entries.
TEST_F(DescriptWindow, LoadedTooltipsAndHelpNumbers) {
    // The form is fetched but not shown, so no activation runs. What is checked below must already
    // be in place from loading alone, before any data is there.
    DescriptForm& f = descriptForm();
    EXPECT_EQ(f.IdentFrame->title(), "Exposure data identification");
    EXPECT_EQ(f.SDFrm->title(), "Two estimators of arithmetic standard deviation");
    EXPECT_EQ(f.DetecFrame->title(), "Detection range");
    EXPECT_EQ(f.SampSizLbl->text(), "Sample size M=");
    EXPECT_EQ(f.GMuLbl->text(), "GM unbiased=");
    EXPECT_EQ(f.AMmlLbl->text(), "AM max. likelihood=");
    EXPECT_EQ(f.AMuLbl->text(), "AM unbiased=");
    EXPECT_EQ(f.AMmvLbl->text(), "AM mean sqr. err.=");
    EXPECT_EQ(f.AMlinLbl->text(), "XM normal arithmetic mean =");
    EXPECT_EQ(f.SDULbl->text(), "SD unbiased=");
    EXPECT_EQ(f.SDlinLbl->text(), "SD normal standard deviation =");
    EXPECT_EQ(f.DegreesLbl[3]->text(), "Fraction M'/M=");
    EXPECT_EQ(f.DegreesLbl[2]->text(), "Outcome below LOQ=");
    EXPECT_EQ(f.DegreesLbl[8]->text(), "Outcome  over UL=");
    EXPECT_EQ(f.DetcLbl[1]->text(), "Lower limit LOQ=");
    EXPECT_EQ(f.DetcLbl[2]->text(), "Upper Limit UL=");

    // The tooltips are listed by their number in the string table, so a new wording there doesn't
    // touch this list, while a box tied to the wrong number does fail. A caption and its box may
    // share a number, as 402 and 304 do.
    const struct {
        QWidget* w;
        int tip;
    } tips[] = {{f.NameLbl, 402},     {f.NameTxB, 402},     {f.SampSizLbl, 304},  {f.SampSizTxB, 304},
                {f.DimLbl[0], 309},   {f.DescriptFrame, 2001}, {f.GMTxB, 2007},    {f.GMuTxB, 2011},
                {f.GSDTxB, 2009},     {f.ArithmFrm, 2021},  {f.AMmlTxb, 2013},    {f.AMuTxb, 2015},
                {f.AMmvTxb, 2017},    {f.AmlinTxb, 2031},   {f.SDFrm, 2026},      {f.SDUTxb, 2019},
                {f.SDlinTxb, 2036},   {f.DetecFrame, 1723}, {f.DegreesTxb, 2005}};
    for (const auto& t : tips) EXPECT_EQ(t.w->toolTip(), res(t.tip)) << t.w->objectName().toStdString();

    const struct {
        QWidget* w;
        int help;
    } helps[] = {{f.NameTxB, 100130},  {f.SampSizTxB, 100050}, {f.GMTxB, 101100},     {f.GMuTxB, 101080},
                 {f.GSDTxB, 101120},   {f.DescriptFrame, 101050}, {f.ArithmFrm, 101140}, {f.AMmlTxb, 101190},
                 {f.AMuTxb, 101150},   {f.AMmvTxb, 101160},   {f.AmlinTxb, 101170},  {f.SDFrm, 101200},
                 {f.SDUTxb, 101200},   {f.SDlinTxb, 101200},  {f.DetecFrame, 100320}, {f.DetecLTxb, 100320},
                 {f.DetecUTxb, 100320}, {f.DegreesTxb, 101250}};
    // Numbers may be shared on purpose: 101200 belongs to the standard deviation frame and both
    // boxes in it, 100320 to the detection frame and its two limits.
    for (const auto& h : helps)
        EXPECT_EQ(platform::helpContext(h.w), h.help) << h.w->objectName().toStdString();

    // A QAction isn't a widget, so its help number is kept in a dynamic property. A property that
    // was never set reads as 0, which matches none of the numbers below.
    auto menuHelp = [](QAction* a) { return a->property("tarvometHelpContext").toInt(); };
    EXPECT_EQ(menuHelp(f.MenuPlot), 100290);
    EXPECT_EQ(menuHelp(f.MenuLand), 100670);
    EXPECT_EQ(menuHelp(f.MenuJahr), 100690);
    EXPECT_EQ(menuHelp(f.MenuLeid), 100630);
    EXPECT_EQ(menuHelp(f.MenuWilks), 100640);
    EXPECT_EQ(menuHelp(f.MenuTugg), 100650);
    EXPECT_EQ(menuHelp(f.MenuVerd), 100590);
    EXPECT_EQ(f.MenuRapport->text(), "Report to printer");
    // The order of the entries counts here, since the lists are compared element by element.
    EXPECT_EQ(f.MenuPrint->actions(),
              (QList<QAction*>{f.MenuPrinterPrint, f.MenuLog, f.MenuRapport, f.MenuReportOpen}));
    EXPECT_TRUE(f.MenuReg->isEnabled() == false && f.MenuReg->isVisible() == false);
}
