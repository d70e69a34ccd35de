// The mean window driven as a user would: activation and the method offer, Jahr's and Land's
// buttons with the progress window, the refusal and the failure, results that belong to the data
// on screen, the Tools hand-over, tabs, the Report submenu, the log append and the report.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/DensityPicture.h"
#include "app/Forms.h"
#include "app/GuiCoreUi.h"
#include "app/Startup.h"
#include "app/TabSets.h"
#include "app/WindowFrame.h"
#include "core/DisplayPattern.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "data/DescriptForm.h"
#include "data/LogFile.h"
#include "mean/LandHulpForm.h"
#include "mean/UCLForm.h"
#include "mean/UclComputation.h"
#include "mean/UclLog.h"
#include "platform/Help.h"
#include "support/gui_Fixture.h"
#include "platform/QtText.h"

namespace {

using platform::res;

std::string fixture(const std::string& name) {
    const char* src = std::getenv("TARVOMET_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/mean/fixtures/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string joined(const LogBlock& b) {
    std::string s;
    for (const std::string& l : b) s += l + "\r\n";
    return s;
}

const unsigned kGreen = 0x8000, kButtonFace = 0x8000000F;
unsigned backColour(const QPushButton* b) { return b->property("BackColor").toUInt(); }

class UclWindow : public GuiTest {
protected:
    UclWindow() {
        previousEnd_ = setEndProgramFunction([] {});
        resetProgramEnding();
        installGuiCoreUi();
    }
    ~UclWindow() override {
        destroyLandHulpForm();
        destroyAllForms();
        resetActiveForm();
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    // Known statistics, a valid limit value and D as the limits window leaves them.
    static void loadData(double M = 10, double D = 95) {
        G.VersieTekst = versionText();
        G.CR = "\r";
        G.AantalCijfers = 4;
        G.InvoerModus = "D";
        G.Naam = "weld";
        G.M = M;
        G.Df = M - 1;
        G.GM = 1.2;
        G.GSD = 2;
        G.TvmVal = 5;
        G.AlphaU = 95;
        G.DeltaD = D;
        G.Dimensie = "mg/m3";
        G.RefPeriode = "8 hours";
        G.Duration = "15 minutes";
        G.BasisOK = G.GMGSDOK = G.TestsBeschikbaar = true;
    }

    // Shows the window afresh, so that its activation runs.
    static UCLForm& activate() {
        if (AnalysisWindow* a = activeForm()) hideForm(*a);
        UCLForm& u = uclForm();
        showForm(u);
        return u;
    }

    static bool resultControlsShown(const UCLForm& u) {
        return !u.UCLTxB->isHidden() && !u.PercExTxB->isHidden() && !u.UCLLbl->isHidden() &&
               !u.Methodlbl->isHidden() && !u.ConclFrm->isHidden() && u.IntroFrm->isHidden();
    }

private:
    EndProgramFunction previousEnd_;
};

}  // namespace

TEST_F(UclWindow, ActivationShowsTheStatisticsAndTheIntro) {
    loadData();
    G.VensterNaam = "Descriptive statistics";
    UCLForm& u = activate();
    EXPECT_EQ(u.windowTitle(), QString::fromStdString(G.VersieTekst) + res(2400));
    EXPECT_EQ(G.VensterNaam, "Mean UCL");
    EXPECT_EQ(u.TabUCL->key(u.TabUCL->currentIndex()), "mean");
    EXPECT_EQ(activeForm(), &uclForm());

    const UclView v = BerekenUclView(G);  // the same data: the texts the window must show
    EXPECT_EQ(u.NameLbl[1]->text(), "weld");
    EXPECT_EQ(u.SampSizLbl[1]->text().toStdString(), displayNumber(10.0) + " samples of  15 minutes");
    EXPECT_EQ(u.DegreesLbl[1]->text().toStdString(), v.degreesText);
    EXPECT_EQ(u.GMuLbl[1]->text().toStdString(), v.gmuText);
    EXPECT_EQ(u.GSDLbl[1]->text().toStdString(), v.gsdText);
    EXPECT_EQ(u.AMuTxb->text().toStdString(), displayNumber(G.AMu));
    EXPECT_EQ(u.TvmValLbl[1]->text().toStdString(), displayNumber(5.0) + " mg/m3 \\8 hours");
    EXPECT_EQ(u.UCLLbl->text().toStdString(), "The" + displayNumber(95.0) + " %-tile upper limit of AM=");
    EXPECT_EQ(u.GMuLbl[0]->text(), "Geometric Mean GM=");
    EXPECT_EQ(u.Frame2->title(), res(2830));
    EXPECT_EQ(platform::helpContext(u.Frame2), 101050);
    EXPECT_EQ(u.IntroLbl->text().toStdString().find('\r'), std::string::npos) << "CR shows as a line break";
    EXPECT_TRUE(u.IntroLbl->text().endsWith("\nPress <Land> to perform an exact, unbiased estimation"));
    EXPECT_EQ(u.shownTexts().introText, v.introText);

    // Intro state.
    EXPECT_EQ(u.WindnrLbl->text(), "24");
    EXPECT_FALSE(u.IntroFrm->isHidden());
    EXPECT_TRUE(u.UCLTxB->isHidden());
    EXPECT_TRUE(u.PercExTxB->isHidden());
    EXPECT_TRUE(u.Methodlbl->isHidden());
    EXPECT_FALSE(u.TvmValLbl[1]->isHidden());
    EXPECT_FALSE(u.MenuVerd->isVisible());
    EXPECT_TRUE(u.MenuPrint->menuAction()->isVisible()) << "the Report submenu with no method chosen";
    EXPECT_EQ(u.JahrCmb->text(), "Jahr's");
    EXPECT_EQ(u.LandCmb->text(), "Land");
    EXPECT_EQ(u.JahrCmb->toolTip(), res(2428));
    EXPECT_EQ(u.LandCmb->toolTip(), res(2427));
    EXPECT_EQ(u.UCLTxB->toolTip(), res(2410));
}

TEST_F(UclWindow, LandIsOfferedOnlyInsideItsRange) {
    const struct {
        double M, D;
        bool offered;
    } cases[] = {{3, 95, true},      {1000, 99.75, true}, {10, 94.99, false}, {10, 99.76, false},
                 {2, 95, false},     {1001, 95, false},   {10, 70, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.M << " D " << c.D);
        loadData(c.M, c.D);
        UCLForm& u = activate();
        EXPECT_EQ(!u.LandCmb->isHidden(), c.offered);
        EXPECT_FALSE(u.JahrCmb->isHidden());
        EXPECT_EQ(backColour(u.JahrCmb), c.offered ? kButtonFace : kGreen);
        if (c.offered) {
            EXPECT_EQ(backColour(u.LandCmb), kGreen);
            EXPECT_EQ(u.LandCmb->palette().color(QPalette::Button), QColor(0, 0x80, 0));
        } else {
            EXPECT_EQ(u.JahrCmb->palette().color(QPalette::Button), QColor(0, 0x80, 0));
        }
        EXPECT_EQ(u.IntroLbl->text().contains("Press <Land>"), c.offered);
    }
}

// The tab set of the data mode: with two raw values there is no plot tab, the own tab is the sixth.
TEST_F(UclWindow, TabStripAndPlotEntry) {
    loadData(2);
    G.InvoerModus = "R";
    UCLForm& u = activate();
    EXPECT_EQ(u.TabUCL->indexOfKey("plot"), -1);
    EXPECT_EQ(u.TabUCL->currentIndex(), 5);
    EXPECT_FALSE(u.MenuPlot->isVisible());
    loadData(10);
    G.InvoerModus = "R";
    activate();
    EXPECT_EQ(u.TabUCL->currentIndex(), 6);
    EXPECT_EQ(u.TabUCL->key(4), "plot");
    EXPECT_TRUE(u.MenuPlot->isVisible());
}

// A method code left by another window: the window still takes its name and selects its own tab
// without running the tab click. The activation empties the result boxes, so the window opens in
// its intro state, step mark included, also after a Land result of other data.
TEST_F(UclWindow, ActivationWithAMethodSetTakesTheWindowsName) {
    loadData();
    activate().LandCmb->click();
    ASSERT_EQ(uclForm().WindnrLbl->text(), "24a");
    G.GSD = 2.5;
    G.Methode = "Le";
    G.VensterNaam = "Statistical tests (Comparison with OELV)";
    UCLForm& u = activate();
    EXPECT_EQ(G.VensterNaam, "Mean UCL");
    EXPECT_EQ(u.TabUCL->key(u.TabUCL->currentIndex()), "mean");
    EXPECT_EQ(activeForm(), &uclForm());
    EXPECT_FALSE(resultControlsShown(u));
    EXPECT_FALSE(u.IntroFrm->isHidden());
    EXPECT_TRUE(u.UCLTxB->isHidden());
    EXPECT_TRUE(u.Methodlbl->isHidden());
    EXPECT_EQ(u.WindnrLbl->text(), "24");
    EXPECT_EQ(u.UCLTxB->text(), "");
    EXPECT_EQ(u.PercExTxB->text(), "");
    EXPECT_EQ(u.Methodlbl->text(), "");
    EXPECT_FALSE(u.MenuPrint->menuAction()->isVisible());
    EXPECT_FALSE(u.MenuVerd->isVisible());
    // Jahr's values computed into the block are those of the data on screen.
    EXPECT_TRUE(stampIsCurrent(G.MeanStamp, G));
}

TEST_F(UclWindow, JahrShowsTheLimitAndTheProbability) {
    loadData();
    UCLForm& u = activate();
    u.JahrCmb->click();
    EXPECT_EQ(G.Methode, "Ap");
    EXPECT_EQ(u.Methodlbl->text(), res(2430));
    EXPECT_EQ(u.WindnrLbl->text(), "24b");
    EXPECT_TRUE(resultControlsShown(u));
    EXPECT_EQ(u.UCLTxB->text().toStdString(), displayNumber(std::exp(G.LnUCL)));
    EXPECT_EQ(u.PercExTxB->text().toStdString(), displayNumber(G.PercEx));
    EXPECT_NEAR(G.PercEx, 2.6086810329194545e-2, 1e-12);  // fixtures/ucl_reference.txt, "typical"
    EXPECT_TRUE(u.MenuPrint->menuAction()->isVisible());
    EXPECT_TRUE(u.MenuVerd->isVisible());
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_FALSE(landHulpFormLoaded() && landHulpForm().isVisible());
}

// A limit of e^701 or more: the message, and the box emptied of what it held before.
TEST_F(UclWindow, JahrLimitBeyondE701EmptiesTheBox) {
    loadData(2, 99.99);
    G.GM = 100;
    G.GSD = 1000;
    UCLForm& u = activate();
    u.UCLTxB->setText("    12.5");
    u.JahrCmb_Click();
    ASSERT_GE(G.LnUCL, 701);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "UCL");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown()[0].text,
              "One-sided upper confidence limit of the Lognormal mean is Exp(" + displayNumber(G.LnUCL) + ").");
    EXPECT_EQ(u.UCLTxB->text(), "");
    EXPECT_EQ(u.PercExTxB->text().toStdString(), displayNumber(G.PercEx));
}

TEST_F(UclWindow, JahrProbabilityZeroShowsBelow1E16) {
    loadData(1000);
    G.GM = 1;
    G.GSD = 1.5;
    G.TvmVal = 2;
    UCLForm& u = activate();
    u.JahrCmb->click();
    EXPECT_EQ(G.PercEx, 0.0);
    EXPECT_EQ(u.PercExTxB->text(), "    <1E-16");
}

// Land's button: the progress window shown during the level search and hidden after it, every trial's
// limit in the UCL box, then Land's limit at D and the probability 100 - c.
TEST_F(UclWindow, LandRunsTheLevelSearchWithItsProgressWindow) {
    loadData();
    UCLForm& u = activate();
    QSignalSpy box(u.UCLTxB, &QLineEdit::textChanged);
    bool progressShown = false;
    QObject::connect(u.UCLTxB, &QLineEdit::textChanged, [&] {
        progressShown = progressShown || (landHulpFormLoaded() && landHulpForm().isVisible());
    });
    u.LandCmb->click();
    EXPECT_EQ(G.Methode, "Ex");
    EXPECT_EQ(u.Methodlbl->text(), res(2431));
    EXPECT_EQ(u.WindnrLbl->text(), "24a");
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(landHulpForm().isVisible());
    EXPECT_EQ(landHulpForm().parentWidget(), &u) << "owned by the mean window";
    EXPECT_GE(box.count(), 5) << "the trials pass through the box";
    EXPECT_EQ(u.UCLTxB->text().toStdString(), displayNumber(std::exp(G.LnUCL)));
    EXPECT_EQ(u.PercExTxB->text().toStdString(), displayNumber(100 - G.Hulp3));
    // fixtures/ucl_reference.txt, "typical": Land's limit and probability.
    EXPECT_NEAR(G.LnUCL, 1.0048659646586769, 2e-5);
    EXPECT_NEAR(100 - G.Hulp3, 6.1100525049788236e-1, 2e-4);
    EXPECT_NEAR(G.PercEx, 2.6086810329194545e-2, 1e-12) << "PercEx keeps Jahr's probability";
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(u.MenuPrint->menuAction()->isVisible());
}

TEST_F(UclWindow, LandLimitBeyondE701) {
    loadData(3, 99.75);
    G.GM = 10000;
    G.GSD = 1000;
    G.TvmVal = 10;
    UCLForm& u = activate();
    u.LandCmb->click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "UCL");
    EXPECT_EQ(messages.shown()[0].text,
              "One-sided upper confidence limit of the Lognormal mean is Exp(" + displayNumber(G.LnUCL) + ").");
    EXPECT_EQ(u.UCLTxB->text(), "");
    EXPECT_EQ(G.Methode, "Ex");
}

// The refusal: the message, no method, and neither Jahr's earlier numbers nor Land's label over them.
TEST_F(UclWindow, LandRefusalEmptiesTheBoxes) {
    const struct {
        double M, D;
        const char* text;
    } cases[] = {{1001, 95, "Sample Size out of range. Use Jahr's approximate method"},
                 {2000, 99.9, "Desired Confidence U out of range. Use Jahr's approximate method"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        loadData(c.M, c.D);
        UCLForm& u = activate();
        u.JahrCmb->click();
        ASSERT_NE(u.UCLTxB->text(), "");
        messages.clear();
        u.LandCmb_Click();
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.shown()[0].text, c.text);
        EXPECT_EQ(messages.shown()[0].title, "");
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(G.Methode, "");
        EXPECT_EQ(u.UCLTxB->text(), "");
        EXPECT_EQ(u.PercExTxB->text(), "");
        EXPECT_EQ(u.Methodlbl->text(), res(2431));
        EXPECT_FALSE(landHulpFormLoaded() && landHulpForm().isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The log then writes empty results.
        const UclShown t = u.shownTexts();
        EXPECT_EQ(t.uclText, "");
        EXPECT_EQ(t.percExText, "");
        activate();
        EXPECT_FALSE(u.IntroFrm->isHidden()) << "the next activation shows the intro";
        messages.clear();
    }
}

// A Land computation that gives no number: no result is shown, the progress window is hidden.
TEST_F(UclWindow, LandFailureShowsNoResult) {
    loadData();
    UCLForm& u = activate();
    u.JahrCmb->click();
    messages.clear();
    G.GSD = 1;  // no spread: Land's computation refuses its arguments
    u.LandCmb_Click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, LandMisluktTekst());
    EXPECT_EQ(messages.shown()[0].title, "UCL");
    EXPECT_EQ(u.UCLTxB->text(), "");
    EXPECT_EQ(u.PercExTxB->text(), "");
    EXPECT_EQ(G.Methode, "");
    EXPECT_FALSE(G.MeanStamp.valid);
    EXPECT_FALSE(landHulpForm().isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Land's display stays while the data are those it was computed for; a changed GSD (or Close all
// data) opens the window in its intro state with the new statistics, and the click handlers
// compute the logarithms of the data now in the block.
TEST_F(UclWindow, LandResultBelongsToItsData) {
    loadData();
    UCLForm& u = activate();
    u.LandCmb->click();
    const QString ucl = u.UCLTxB->text(), perc = u.PercExTxB->text();
    ASSERT_NE(ucl, "");

    activate();
    EXPECT_EQ(G.Methode, "Ex");
    EXPECT_EQ(u.UCLTxB->text(), ucl);
    EXPECT_EQ(u.PercExTxB->text(), perc);
    EXPECT_TRUE(resultControlsShown(u));

    // The GSD changed in the main window.
    G.GSD = 2.5;
    activate();
    EXPECT_EQ(G.Methode, "");
    EXPECT_FALSE(u.IntroFrm->isHidden());
    EXPECT_EQ(u.UCLTxB->text(), "");
    EXPECT_EQ(u.PercExTxB->text(), "");
    EXPECT_EQ(u.GSDLbl[1]->text().toStdString(), displayNumber(2.5));
    EXPECT_EQ(u.shownTexts().gsdText, displayNumber(2.5));

    // Tools > Land on other data without an activation in between.
    G.GSD = 3;
    G.Df = 7;
    u.LandCmb_Click();
    EXPECT_DOUBLE_EQ(G.LnGSD, std::log(3.0));
    const double land = G.LnUCL;
    LandC(0.5, 7, std::log(3.0), std::log(1.2), 95);
    EXPECT_DOUBLE_EQ(land, G.LnUCL);

    // The data set closed and the same statistics typed again: the intro state.
    u.dataSetClosed();
    activate();
    EXPECT_EQ(G.Methode, "");
    EXPECT_EQ(u.UCLTxB->text(), "");
}

// The Tools entries run the methods through the frame: from the descriptive window, and Land
// again from the mean window itself while Land's result is shown.
TEST_F(UclWindow, ToolsHandOver) {
    loadData();
    showForm(descriptForm());
    descriptForm().MenuLand->trigger();
    UCLForm& u = uclForm();
    EXPECT_EQ(activeForm(), &u);
    EXPECT_EQ(G.Methode, "Ex");
    EXPECT_NE(u.UCLTxB->text(), "");
    EXPECT_EQ(u.PercExTxB->text().toStdString(), displayNumber(100 - G.Hulp3));

    QSignalSpy land(u.LandCmb, &QPushButton::clicked);
    u.MenuLand->trigger();
    EXPECT_EQ(land.count(), 1);
    EXPECT_EQ(activeForm(), &u);
    EXPECT_EQ(G.Methode, "Ex");
    EXPECT_NE(u.UCLTxB->text(), "");

    u.MenuJahr->trigger();
    EXPECT_EQ(G.Methode, "Ap");
    EXPECT_EQ(u.Methodlbl->text(), res(2430));
    EXPECT_EQ(u.UCLTxB->text().toStdString(), displayNumber(std::exp(G.LnUCL)));
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(UclWindow, ReportSubmenuRule) {
    loadData();
    UCLForm& u = activate();
    G.Naam = "/data/weld.tvm";
    u.MenuPrint_Click();
    EXPECT_TRUE(u.MenuLog->isEnabled());
    EXPECT_TRUE(u.MenuPrinterPrint->isEnabled());
    EXPECT_EQ(u.MenuLog->text(), "To file /data/weld.LOG");
    u.MenuRapport->setEnabled(false);
    G.Naam.clear();
    u.MenuPrint_Click();
    EXPECT_FALSE(u.MenuLog->isEnabled());
    EXPECT_FALSE(u.MenuPrinterPrint->isEnabled());
    EXPECT_EQ(u.MenuLog->text(), res(62));
    EXPECT_FALSE(u.MenuRapport->isEnabled()) << "the rule leaves Report to printer alone";
}

// The log block of the window as shown, appended through the shared frame; a failed write is
// reported and not confirmed.
TEST_F(UclWindow, LogAppend) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    loadData();
    UCLForm& u = activate();
    u.MenuLog->trigger();  // intro state
    u.JahrCmb->click();
    u.MenuLog->trigger();
    QFile file(dir.filePath("weld.LOG"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string written = file.readAll().toStdString();
    file.close();
    const std::string intro = fixture("ucl_log_window_intro.txt");
    ASSERT_GT(written.size(), intro.size());
    EXPECT_EQ(written.substr(0, intro.size()), intro);
    EXPECT_EQ(written.substr(intro.size()), joined(UclLogBlock(u.shownTexts())));
    EXPECT_NE(written.find(u.UCLTxB->text().toStdString() + "     "), std::string::npos);
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[1].text, "Data appended to file weld.LOG");
    EXPECT_EQ(messages.shown()[1].title, "Save screen info");

    // A folder that does not exist: the failure is reported, nothing confirmed.
    G.Naam = dir.filePath("missing/weld.tvm").toStdString();
    messages.clear();
    u.MenuLog_Click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Print to Log file error");
    EXPECT_EQ(messages.shown()[0].text.find("Data appended"), std::string::npos);
    EXPECT_EQ(G.LogFile, "weld.LOG");
    QDir::setCurrent(previous);
}

// The report's lines go to the printer and the job is ended after the last one.
TEST_F(UclWindow, ReportIsPrintedAndTheJobEnded) {
    PrintRecorder printer;
    loadData();
    UCLForm& u = activate();
    u.JahrCmb->click();
    u.MenuRapport->trigger();
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_TRUE(printer.jobs()[0].ended);
    QStringList expected;
    for (const std::string& l : UclReportLines(G, u.shownTexts())) expected << QString::fromStdString(l);
    EXPECT_EQ(printer.jobs()[0].lines(), expected);
    EXPECT_EQ(expected.size(), 17);
    EXPECT_EQ(messages.count(), 0u);

    // A failing line is reported and the others still printed.
    printer.failLine(20);
    u.MenuRapport_Click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "The form can't be printed.");
    EXPECT_EQ(messages.shown()[0].title, "Print error");
    EXPECT_EQ(printer.jobs().back().lines().size(), 16);
    EXPECT_TRUE(printer.jobs().back().ended);
}

TEST_F(UclWindow, DensityToggle) {
    loadData();
    UCLForm& u = activate();
    u.JahrCmb->click();
    ASSERT_TRUE(u.MenuVerd->isVisible());
    u.MenuVerd->trigger();
    EXPECT_TRUE(densityPicture().pictureShown());
    EXPECT_EQ(u.MenuVerd->text(), res(5001));
    u.MenuVerd->trigger();
    EXPECT_FALSE(densityPicture().pictureShown());
    EXPECT_EQ(u.MenuVerd->text(), res(5000));
}
