// The probability-plot window driven as a user would: activation, tabs, the
// transformation and limit menus, the limit bars, presses on the window's
// surface, printing and the developer menu.
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "app/DensityPicture.h"
#include "app/Forms.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "core/Coefficients.h"
#include "core/Estimators.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "data/DetectionChecks.h"
#include "platform/Twips.h"
#include "plot/PlotForm.h"
#include "plot/PlotTransform.h"
#include "support/gui_Fixture.h"
#include "PlotTestSupport.h"

namespace {

class PlotWindowTest : public GuiTest {
protected:
    PlotWindowTest() {
        previousEnd_ = setEndProgramFunction([this] { ++endCalls; });
        resetProgramEnding();
        LeesCoefficienten();
        G.VersieTekst = versionText();
        G.CR = "\r";
        G.AantalCijfers = 4;
    }
    ~PlotWindowTest() override {
        destroyAllForms();
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    // A raw series as the reader leaves it, ready, with or without a limit value.
    static void series(std::vector<double> v, bool limitValid = false) {
        plottest::loadSeries(std::move(v), "/data/weld.tvm");
        BerekenGMGSD(G.GM, G.GSD);
        G.BasisOK = G.GMGSDOK = true;
        G.TvmVal = limitValid ? std::optional<double>(5.0) : std::nullopt;
        G.AlphaU = 95;
        G.DeltaD = 70;
    }
    static std::vector<double> oneToTen() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

    PlotForm& open() {
        G.PlotType = "TARVOMET";
        showForm(plotForm());
        return plotForm();
    }
    static QString text(const char* label) { return plotForm().label(label)->text(); }
    // A user's move of a bar: a page step from the current position toward `value`, then the release.
    static void userMove(QScrollBar* bar, int value) {
        bar->setTracking(true);
        bar->setSliderPosition(value);
        bar->setTracking(false);
    }

    int endCalls = 0;

private:
    EndProgramFunction previousEnd_;
};

TEST_F(PlotWindowTest, ActivationBuildsItsTabsAndDrawsTheLogarithmicPlot) {
    series(oneToTen());
    G.Methode = "Le";
    PlotForm& w = open();
    EXPECT_EQ(G.VensterNaam, "Check distribution");
    EXPECT_EQ(w.Transf, "Log(x)");
    EXPECT_EQ(G.Methode, "");
    EXPECT_EQ(w.redrawCount(), 2);  // the logarithm draws, then the activation
    EXPECT_EQ(w.TabPlotform->count(), 6);
    EXPECT_EQ(w.TabPlotform->currentIndex(), 4);
    EXPECT_EQ(w.TabPlotform->key(4), "plot");
    EXPECT_EQ(w.TabPlotform->key(5), "Compare");
    EXPECT_FALSE(w.MenuExtrpol->menuAction()->isEnabled());
    EXPECT_EQ(text("LblC1"), "C(1)=1");
    EXPECT_EQ(text("LblRegres"), "\nSample size\nM= 10\n");
    EXPECT_TRUE(w.label("LblShapiro")->text().startsWith("Shapiro's test"));
    EXPECT_FALSE(w.model.strokes.empty());
    EXPECT_EQ(w.windowTitle(), QString::fromStdString(G.VersieTekst) +
                                   "The values in ascending order on probability paper/scale");

    // Again, with the limit value valid: 8 tabs; the chosen transformation stays.
    w.applyTransformationItem("Sqr(x)");
    hideForm(w);
    G.TvmVal = 5.0;
    showForm(w);
    EXPECT_EQ(w.TabPlotform->count(), 8);
    EXPECT_EQ(w.TabPlotform->currentIndex(), 4);
    EXPECT_EQ(w.Transf, "Sqr(x)");
    EXPECT_TRUE(w.MenuExtrpol->menuAction()->isEnabled());
    EXPECT_EQ(messages.count(), 0u);
}

// The plot tab stays fifth whatever the readiness flags say.
TEST_F(PlotWindowTest, OwnTabWhateverTheStatistics) {
    series(oneToTen());
    PlotForm& w = open();
    G.GMGSDOK = false;
    G.NewTvmFile = true;
    w.Form_Activate();
    EXPECT_EQ(w.TabPlotform->key(4), "plot");
    QTest::mouseClick(w.TabPlotform->bar(), Qt::LeftButton, {}, w.TabPlotform->bar()->tabRect(4).center());
    EXPECT_EQ(activeForm(), &w);
    EXPECT_TRUE(w.isVisible());
}

// Other windows put logarithms back into CTransf: the activation applies the
// chosen transformation again, or the logarithm where it is refused now.
TEST_F(PlotWindowTest, ActivationAppliesTheTransformationAgain) {
    series({1.5, 2, 3, 5, 8});
    PlotForm& w = open();
    w.applyTransformationItem("x^2");
    hideForm(w);
    storeMedianAndLogs(5);  // as the raw-data window does
    showForm(w);
    EXPECT_DOUBLE_EQ(G.CTransf[5], 64);
    w.applyTransformationItem("Lg(Lg(x))");
    EXPECT_EQ(w.Transf, "Lg(Lg(x))");
    hideForm(w);
    series({0.5, 2, 3, 5, 8});
    showForm(w);
    EXPECT_EQ(w.Transf, "Log(x)");
    EXPECT_DOUBLE_EQ(G.CTransf[1], std::log(0.5));
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(PlotWindowTest, RefusedTransformationLeavesThePlot) {
    series({1, 2, 3, 50});
    PlotForm& w = open();
    const std::vector<double> before = G.CTransf;
    const int redraws = w.redrawCount();
    messages.answer(MsgAnswer::Ok);
    w.transformationItems["MenuExp"]->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              "Some of the exposure data are more than 44.\rExponential transformation is impossible");
    EXPECT_EQ(messages.shown()[0].title, "Invalid transformation");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(w.Transf, "Log(x)");
    EXPECT_EQ(G.CTransf, before);
    EXPECT_EQ(w.redrawCount(), redraws);
    w.transformationItems["MenuRecip"]->trigger();
    EXPECT_EQ(w.Transf, "1/x");
    EXPECT_DOUBLE_EQ(G.CTransf[1], 1.0 / 50);
}

TEST_F(PlotWindowTest, LimitMenusShowTheirBarAndStoreTheMovedLimit) {
    series(oneToTen());
    PlotForm& w = open();
    w.MenuLowLim->trigger();
    EXPECT_TRUE(G.DetectieActief);
    EXPECT_TRUE(w.VScLowLimit->isVisible());
    EXPECT_TRUE(w.VScLowLimit->isEnabled());
    EXPECT_FALSE(w.VScUplimit->isVisible());
    EXPECT_EQ(w.VScLowLimit->value(), 100);

    // Half way up the log scale: the LOQ sqrt(10), the range follows.
    userMove(w.VScLowLimit, 50);
    EXPECT_NEAR(G.DetecOnderGrens, std::sqrt(10.0), 1E-9);
    EXPECT_EQ(G.IndexOnder, 4);
    EXPECT_EQ(G.NRegressie, 7);
    EXPECT_TRUE(G.RegressieSchatting);
    EXPECT_TRUE(w.model.LnLowLimit.visible);
    EXPECT_EQ(messages.count(), 0u);

    // To the top: the largest value, corrected with a message, and the plot redrawn.
    messages.answer(MsgAnswer::Ok);
    userMove(w.VScLowLimit, 0);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, " 10 Invalid  regression range. LOQ set at 95% of the lowest outcome");
    EXPECT_EQ(messages.shown()[0].title, "Invalid LOQ");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.95);
    EXPECT_FALSE(w.model.LnLowLimit.visible);  // the old line is gone
    EXPECT_EQ(w.VScLowLimit->value(), 100);

    // The URR bar.
    w.MenuUpLim->trigger();
    EXPECT_TRUE(w.VScUplimit->isVisible());
    EXPECT_FALSE(w.VScLowLimit->isVisible());
    userMove(w.VScUplimit, 50);
    EXPECT_NEAR(G.DetecBovenGrens, std::sqrt(10.0), 1E-9);
    EXPECT_EQ(G.IndexBoven, 3);

    w.MenuRemDetec->trigger();
    EXPECT_FALSE(G.DetectieActief);
    EXPECT_FALSE(w.VScUplimit->isVisible());
    EXPECT_EQ(G.IndexBoven, 10);
    EXPECT_FALSE(G.RegressieSchatting);
}

// A limit typed in the raw-data window is not snapped to the bar's 1 % steps.
TEST_F(PlotWindowTest, ATypedLimitSurvivesTheRedraw) {
    series(oneToTen());
    PlotForm& w = open();
    w.MenuLowLim->trigger();
    hideForm(w);
    double g = 8;
    ControleOndergrens(g);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 8);
    showForm(w);
    w.PlotStatus();
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 8);
    EXPECT_EQ(G.IndexOnder, 9);
    EXPECT_EQ(w.VScLowLimit->value(), static_cast<int>(std::nearbyint(100 * (1 - std::log(8.0) / std::log(10.0)))));
}

TEST_F(PlotWindowTest, PressOnTheWindowSetsTheActiveLimit) {
    series(oneToTen());
    PlotForm& w = open();
    QWidget* body = w.body();
    const double H = twips::fromPixels(body->height());
    const auto pressAt = [&](double fraction) {
        QTest::mouseClick(body, Qt::LeftButton, {}, QPoint(1, static_cast<int>(std::lround(fraction * body->height()))));
        return H;
    };
    // No active bar: only the activation runs again.
    const int redraws = w.redrawCount();
    pressAt(0.5);
    EXPECT_EQ(w.redrawCount(), redraws + 1);
    EXPECT_FALSE(G.DetectieActief);

    w.MenuLowLim->trigger();
    pressAt(0.5);
    const double y = twips::fromPixels(static_cast<int>(std::lround(0.5 * body->height())));
    const double expected = std::exp(std::log(10.0) - (y / H - 0.2) * 5 / 3 * std::log(10.0));
    EXPECT_NEAR(G.DetecOnderGrens, expected, 1E-9);
    EXPECT_TRUE(w.model.LnLowLimit.visible);
    EXPECT_EQ(messages.count(), 0u);

    // A press that gives a value above C(M - 2) corrects the LOQ to three values in the range.
    const double before = G.DetecOnderGrens;
    pressAt(0.25);
    EXPECT_EQ(G.DetecOnderGrens, before);  // outside the band: nothing checked
    // With the URR active a press low in the plot is below C(3): nothing.
    w.MenuUpLim->trigger();
    pressAt(0.75);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 10.5);
    pressAt(0.3);
    EXPECT_GT(G.DetecBovenGrens, 5);
    EXPECT_LT(G.DetecBovenGrens, 10);

    // Another plot type: nothing at all, Melding included.
    G.PlotType = "InvPlot";
    G.Melding = "kept";
    const int r2 = w.redrawCount();
    pressAt(0.5);
    EXPECT_EQ(G.Melding, "kept");
    EXPECT_EQ(w.redrawCount(), r2);
    // A press on the picture does not reach the window.
    G.PlotType = "TARVOMET";
    QTest::mouseClick(w.PicPlot, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(w.redrawCount(), r2);
}

// The correction of a press is shown and the plot redrawn with the corrected limit.
TEST_F(PlotWindowTest, PressCorrectionIsShownAndDrawn) {
    series(oneToTen());
    PlotForm& w = open();
    w.MenuUpLim->trigger();
    // URR active with the LOQ at 7 leaves 3 values: a URR just above C(3) is too low.
    G.DetecOnderGrens = 7;
    G.IndexOnder = 8;
    messages.answer(MsgAnswer::Ok);
    // At 0.3 of the height the candidate is about 6.8, below C(IndexOnder + 2).
    w.Form_MouseDown(0.3 * twips::fromPixels(w.body()->height()));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_NE(messages.shown()[0].text.find(
                  " Less than 3 values included in the regression range. Value set at 3 results"),
              std::string::npos);
    EXPECT_EQ(messages.shown()[0].title,
              "Invalid regression range.  Upper value set at 105% of the highest outcome");
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 10.5);
    EXPECT_EQ(G.NRegressie, 3);
    EXPECT_FALSE(w.model.LnUpLimit.visible);
}

TEST_F(PlotWindowTest, PrintHidesTheBarsAndPrintsTheStrokes) {
    series(oneToTen());
    PrintRecorder printer;
    PlotForm& w = open();
    w.MenuLowLim->trigger();
    ASSERT_TRUE(w.VScLowLimit->isVisible());
    w.MenuPrinterPrint->trigger();
    EXPECT_FALSE(w.VScLowLimit->isVisible());
    EXPECT_FALSE(w.VScLowLimit->isEnabled());
    ASSERT_EQ(printer.jobs().size(), 1u);
    ASSERT_EQ(printer.jobs()[0].items.size(), 1u);
    const QImage printed = printer.jobs()[0].items[0].image;
    // The blue regression line and black crosses are in the printed image.
    int blue = 0, black = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            const QColor c = printed.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++blue;
            if (c.red() < 40 && c.green() < 40 && c.blue() < 40) ++black;
        }
    EXPECT_GT(blue, 100);
    EXPECT_GT(black, 500);
    // The next redraw shows the bar again, still disabled.
    w.PlotStatus();
    EXPECT_TRUE(w.VScLowLimit->isVisible());
    EXPECT_FALSE(w.VScLowLimit->isEnabled());
}

TEST_F(PlotWindowTest, DeveloperMenuAndTrace) {
    series(oneToTen());
    G.GebruikersNaam = "someone";
    PlotForm& w = open();
    EXPECT_FALSE(w.MemuOtherPlots->menuAction()->isVisible());
    hideForm(w);
    G.GebruikersNaam = TARVOMET_DEVELOPER_ACCOUNT;
    showForm(w);
    EXPECT_TRUE(w.MemuOtherPlots->menuAction()->isVisible());
    EXPECT_FALSE(w.MemuOtherPlots->menuAction()->isEnabled());
    EXPECT_FALSE(w.MenuInvPlot->isVisible());

    EXPECT_FALSE(w.label("LblOntwikkel")->isVisible());
    w.MenuDevelop_Click();
    EXPECT_TRUE(w.label("LblOntwikkel")->isVisible());
    EXPECT_TRUE(w.label("LblOntwikkel")->text().startsWith("PlotWbas TVMV444 Regressie TARVOMET\n"));
    w.MenuDevelop_Click();
    EXPECT_FALSE(w.label("LblOntwikkel")->isVisible());

    w.MenuInvPlot_Click();
    EXPECT_EQ(G.PlotType, "InvPlot");
    EXPECT_EQ(text("LblC1"), "1\nC(1)");
    w.MenuLowLim_Click();
    EXPECT_TRUE(w.HScLowLimit->isVisible());
    EXPECT_FALSE(w.VScLowLimit->isVisible());
    w.MenuAnnexEPlot_Click();
    EXPECT_EQ(text("LblRMedian"), "GM~Median=C50%");
    EXPECT_FALSE(w.label("LblC1")->isVisible());
    w.memuTARVOplot_Click();
    EXPECT_TRUE(w.label("LblC1")->isVisible());
    EXPECT_FALSE(w.label("LblC_1milli")->isVisible());
}

TEST_F(PlotWindowTest, RedrawClearsTheLimitState) {
    series(oneToTen());
    PlotForm& w = open();
    w.MenuUpLim->trigger();
    ASSERT_TRUE(w.VScUplimit->isVisible());
    w.MenuRedraw->trigger();
    EXPECT_FALSE(w.VScUplimit->isVisible());
    EXPECT_FALSE(w.model.st.URRBalk);
    EXPECT_TRUE(G.DetectieActief);
    w.ResetAll();
    EXPECT_FALSE(w.model.LnUpLimit.visible);
}

TEST_F(PlotWindowTest, TabsNavigateWithTheirGuards) {
    series(oneToTen());
    PlotForm& w = open();
    G.Methode = "Le";
    QTest::mouseClick(w.TabPlotform->bar(), Qt::LeftButton, {}, w.TabPlotform->bar()->tabRect(3).center());
    EXPECT_EQ(activeForm(), &formFor(FrameKind::Descript));
    G.TvmVal = 5.0;
    G.Methode = "Le";
    showForm(w);
    hideForm(formFor(FrameKind::Descript));
    EXPECT_EQ(w.TabPlotform->count(), 8);
    G.TvmVal.reset();  // the limit value became invalid after the strip was built
    G.TestsBeschikbaar = false;
    const int redraws = w.redrawCount();
    QTest::mouseClick(w.TabPlotform->bar(), Qt::LeftButton, {}, w.TabPlotform->bar()->tabRect(5).center());
    EXPECT_EQ(activeForm(), &w);
    EXPECT_GT(w.redrawCount(), redraws);  // the window's activation ran again
    EXPECT_EQ(w.TabPlotform->count(), 6);
}

TEST_F(PlotWindowTest, CloseBoxAsksAndCloseAllDataReturnsToTheMainWindow) {
    series(oneToTen());
    PlotForm& w = open();
    messages.answer(MsgAnswer::Cancel);
    w.close();
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_EQ(endCalls, 0);
    EXPECT_TRUE(w.isVisible());
    w.MenuClose->trigger();
    EXPECT_EQ(activeForm(), &formFor(FrameKind::Basis));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(G.M, 0);
}

// The window shows a label where the scene moved it: after the logarithm the
// reciprocal's end text "C(15)=1300" stands left of the value axis, not over it.
TEST_F(PlotWindowTest, LabelsStandWhereTheSceneClearedThem) {
    series({12, 25, 38, 55, 70, 95, 120, 160, 210, 280, 380, 520, 700, 950, 1300});
    PlotForm& w = open();
    w.applyTransformationItem("1/x");
    const PlotLabel& c1 = w.model.labels["LblC1"];
    ASSERT_EQ(c1.caption, "C(15)=1300");
    EXPECT_NE(c1.shiftX, 0);
    const QLabel* shown = w.label("LblC1");
    EXPECT_EQ(shown->x(), twips::toPixels(c1.left + c1.shiftX));
    EXPECT_EQ(shown->y(), twips::toPixels(c1.top + c1.shiftY));
    const int axis = twips::toPixels(w.model.mod.XasStart - 60);
    EXPECT_LT(shown->x() + shown->width(), axis);
}

// The Help menu as the window defines it: two groups, each after a separator.
TEST_F(PlotWindowTest, HelpMenuHasItsTwoSeparators) {
    series(oneToTen());
    PlotForm& w = open();
    QStringList names;
    QList<bool> separators;
    for (const QAction* a : w.MenuHelp->actions()) {
        names << a->objectName();
        separators << a->isSeparator();
    }
    EXPECT_EQ(names, QStringList({"MenuHelpZoeken", "MenuHelpIndex", "scheiding3", "MenuReg", "scheiding2",
                                  "MenuAbout"}));
    EXPECT_EQ(separators, QList<bool>({false, false, true, false, true, false}));
}

// The forwarded entries: Exit asks (No keeps the program), Help opens the help
// file, and the density toggle of the developer menu shows and hides the picture.
TEST_F(PlotWindowTest, ForwardedExitHelpAndDensityToggle) {
    series(oneToTen());
    PlotForm& w = open();
    messages.answer(MsgAnswer::No);
    w.MenuExit->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(endCalls, 0);
    w.MenuHelpIndex->trigger();
    EXPECT_GE(help.count(), 1u);
    EXPECT_EQ(w.MenuVerd->text(), "Lognormal frequency distribution");
    w.MenuVerd_Click();
    EXPECT_TRUE(densityPicture().pictureShown());
    EXPECT_EQ(w.MenuVerd->text(), "Close Image");
    w.MenuVerd_Click();
    EXPECT_FALSE(densityPicture().pictureShown());
    EXPECT_EQ(w.MenuVerd->text(), "Lognormal frequency distribution");
}

}  // namespace
