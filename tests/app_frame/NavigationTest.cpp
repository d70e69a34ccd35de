/*
 * Follows tab clicks, a key press and menu calls from one window to the next, and checks which
 * window ends up active and what became of Methode, VensterNaam and PlotType in the shared block
 * G. The usual order is data first, then showForm, then the change under test, then the click:
 * showing a window runs its activation, which can rewrite those fields or give way to another
 * window. Values such as Methode = "Le" are planted so that a clearing, or its absence, can be
 * seen.
 */
#include <QPushButton>

#include "FrameTestSupport.h"
#include "app/BasisForm.h"
#include "data/DescriptForm.h"
#include "compliance/GrenzenForm.h"
#include "compliance/PercExForm.h"
#include "mean/TwoSampCompForm.h"
#include "mean/UCLForm.h"
#include "plot/PlotForm.h"

namespace {
using NavigationTest = FrameTest;

// The click does its work in full before it returns, so the state can be read at once. In mode "D"
// the strip has neither a raw-data nor a plot tab, which leaves six.
TEST_F(NavigationTest, UserClickOnTheMeanTabOpensTheMeanWindowAndClearsTheMethod) {
    readyDescriptive();
    showForm(basisForm());
    G.Methode = "Le";
    clickTab(basisForm(), tabkey::Mean);
    EXPECT_EQ(activeForm(), &uclForm());
    EXPECT_TRUE(uclForm().isVisible());
    EXPECT_FALSE(basisForm().isVisible());
    EXPECT_EQ(G.VensterNaam, "Mean UCL");
    EXPECT_EQ(G.Methode, "");
    // The mean window built the full set of mode "D".
    EXPECT_EQ(captions(uclForm().tabStrip()),
              QStringList({"Start", "Limits", "Descriptive statistics", "Statistical tests (Comparison with OELV)",
                           "Mean UCL", "Compare"}));
    // The strip shows its tabs: the bar is as high as its tabs need, all within the window.
    const QTabBar* bar = uclForm().tabStrip()->bar();
    EXPECT_GT(bar->height(), 0);
    // A bar squeezed below its size hint would cut its tabs off while still counting as visible.
    EXPECT_EQ(bar->height(), bar->sizeHint().height());
    EXPECT_TRUE(bar->isVisibleTo(&uclForm()));
}

// The planted "Ap" must survive here, whereas the same tab clicked from the main window empties
// the method.
TEST_F(NavigationTest, ClickOnTheOwnTabChangesNothing) {
    readyDescriptive();
    showForm(uclForm());
    G.Methode = "Ap";
    clickTab(uclForm(), tabkey::Mean);
    EXPECT_EQ(activeForm(), &uclForm());
    EXPECT_TRUE(uclForm().isVisible());
    EXPECT_EQ(G.Methode, "Ap");
}

// The flag is dropped after the window is shown, so it is the click that meets the failing guard.
// The strip moves to the tab all the same: selection and active window then disagree, and the
// target window is not even created.
TEST_F(NavigationTest, AFailingGuardDoesNothingAndTheTabStaysSelected) {
    readyRaw(5);
    showForm(uclForm());
    G.GMGSDOK = false;  // the comparison needs usable statistics
    clickTab(uclForm(), tabkey::Compare);
    EXPECT_EQ(activeForm(), &uclForm());
    EXPECT_FALSE(twoSampCompFormLoaded());
    EXPECT_EQ(uclForm().tabStrip()->currentIndex(), uclForm().tabStrip()->indexOfKey("Compare"));
    EXPECT_EQ(messages.count(), 0u);

    // Restores GMGSDOK, so that only the limit value can fail the second guard.
    readyRaw(5);
    showForm(plotForm());
    G.TestsBeschikbaar = false;  // the plot window's tests tab needs a valid limit value
    clickTab(plotForm(), tabkey::Extrapolation);
    EXPECT_EQ(activeForm(), &plotForm());
    EXPECT_FALSE(percExFormLoaded());
}

TEST_F(NavigationTest, PlotTabSetsTheDefaultPlotAndItsActivationClearsTheMethod) {
    readyRaw(5);
    showForm(uclForm());
    G.PlotType = "InvPlot";
    G.Methode = "Ex";
    clickTab(uclForm(), tabkey::Plot);
    EXPECT_EQ(activeForm(), &plotForm());
    EXPECT_EQ(G.PlotType, "TARVOMET");
    EXPECT_EQ(G.Methode, "");  // the plot window's activation empties it
    EXPECT_EQ(G.VensterNaam, "Check distribution");
    EXPECT_EQ(plotForm().Transf, "Log(x)");
}

TEST_F(NavigationTest, ATabSelectedByCodeNavigatesBeforeTheCallReturns) {
    readyDescriptive();
    showForm(uclForm());
    G.Methode = "Ap";
    ASSERT_TRUE(uclForm().selectTabByKey(tabkey::Compare));
    // Checked before twoSampCompForm() is called, because that call would itself create the
    // window.
    EXPECT_TRUE(twoSampCompFormLoaded());
    EXPECT_EQ(activeForm(), &twoSampCompForm());
    EXPECT_EQ(G.VensterNaam, "Compare");
    EXPECT_EQ(G.Methode, "") << "the comparison clears the method before it is shown";
}

TEST_F(NavigationTest, KeyboardSelectionNavigatesToo) {
    readyDescriptive();
    showForm(twoSampCompForm());
    TabStrip* s = twoSampCompForm().tabStrip();
    // Moves the selection without navigating, so the arrow key is what leads away from the
    // comparison window.
    s->setCurrentIndexSilently(s->indexOfKey("grenzen"));
    QTest::keyClick(s->bar(), Qt::Key_Right);  // to "Descriptive statistics"
    EXPECT_EQ(activeForm(), &descriptForm());
}

TEST_F(NavigationTest, LimitsWindowStateRefreshBeforeTheClickKeepsTheClickedTab) {
    readyDescriptive();
    showForm(grenzenForm());
    G.Methode = "Le";
    clickTab(grenzenForm(), tabkey::Extrapolation);
    EXPECT_EQ(activeForm(), &percExForm());
    EXPECT_EQ(G.Methode, "") << "the limits window clears the method before the tests window";
}

TEST_F(NavigationTest, ToolsLeidelFromTheMainWindowWithTwoValuesUsesTheFifthTab) {
    readyRaw(2);
    showForm(basisForm());
    // Preconditions for reading index 4 below: the strip is shown, and with two values it has no
    // plot tab, which leaves the tests tab in fifth place.
    ASSERT_FALSE(basisForm().TabBasisForm->isHidden());
    ASSERT_EQ(basisForm().TabBasisForm->indexOfKey("plot"), -1);
    basisForm().MenuLeid_Click();
    EXPECT_EQ(basisForm().TabBasisForm->currentIndex(), 4);
    EXPECT_EQ(basisForm().TabBasisForm->key(4), "extrapolation");
    ASSERT_TRUE(percExFormLoaded());
    EXPECT_EQ(activeForm(), &percExForm());
    EXPECT_FALSE(basisForm().isVisible());
    EXPECT_EQ(G.Methode, "Le") << "the Leidel button ran";
}

// Both ways end in the mean window. The menu entry leaves "Ap" behind, while the tab clears the
// method after the move.
TEST_F(NavigationTest, ToolsJahrLeavesApWhileTheMeanTabClearsTheMethod) {
    readyRaw(5);
    showForm(basisForm());
    basisForm().MenuJahr_Click();
    EXPECT_EQ(activeForm(), &uclForm());
    EXPECT_EQ(G.Methode, "Ap");

    showForm(basisForm());
    hideForm(uclForm());
    clickTab(basisForm(), tabkey::Mean);
    EXPECT_EQ(activeForm(), &uclForm());
    EXPECT_EQ(G.Methode, "");
}

TEST_F(NavigationTest, ToolsInTheTestsWindowReactivatesItselfAndPressesItsButton) {
    readyDescriptive();
    showForm(percExForm());
    // The window is active already, so only the rewriting of this planted name can show that its
    // activation ran a second time.
    G.VensterNaam = "elsewhere";
    percExForm().MenuWilks_Click();
    EXPECT_EQ(activeForm(), &percExForm());
    EXPECT_TRUE(percExForm().isVisible());
    EXPECT_EQ(G.VensterNaam, "Statistical tests (Comparison with OELV)") << "its activation ran again";
    EXPECT_EQ(G.Methode, "Wi");
}

// With no data prepared the entry still sets the method, though the tests window does not stay.
TEST_F(NavigationTest, ToolsWithoutADataModeSelectsNothingAndStillHandsOver) {
    showForm(uclForm());
    uclForm().MenuTugg_Click();
    EXPECT_EQ(G.Methode, "Tu");
    // Without a limit value the tests window gives way to the main window.
    EXPECT_EQ(activeForm(), &basisForm());
    EXPECT_FALSE(percExForm().isVisible());
}

TEST_F(NavigationTest, ProbabilityEntryOfTheLimitsWindowOnlyInRawMode) {
    readyDescriptive();
    showForm(grenzenForm());
    grenzenForm().MenuPlot_Click();
    EXPECT_EQ(activeForm(), &grenzenForm());
    readyRaw(5);
    grenzenForm().Form_Activate();
    grenzenForm().MenuPlot_Click();
    EXPECT_EQ(activeForm(), &plotForm());
}
}  // namespace

namespace {
// Guards that differ between the windows: a condition changed after the source window was shown
// decides whether its tab leads anywhere.
TEST_F(NavigationTest, GuardsOfTheAnalysisWindowsByWindow) {
    // Each row spoils one condition. NoTests drops only the flag and leaves TvmVal at 5.0, and the
    // tests window still opens from the mean window.
    enum Change { NoGmgsd, NoTests, MTwo };
    const struct {
        FrameKind from;
        std::string_view key;
        Change change;
        FrameKind expected;  // == from: nothing happens
    } cases[] = {
        {FrameKind::PercEx, tabkey::Grenzen, NoGmgsd, FrameKind::Grenzen},
        {FrameKind::PercEx, tabkey::Compare, NoGmgsd, FrameKind::PercEx},
        {FrameKind::PercEx, tabkey::Plot, MTwo, FrameKind::PercEx},
        {FrameKind::UCL, tabkey::Extrapolation, NoTests, FrameKind::PercEx},
        {FrameKind::UCL, tabkey::Descript, NoGmgsd, FrameKind::Descript},
        {FrameKind::TwoSampComp, tabkey::Mean, NoTests, FrameKind::TwoSampComp},
        {FrameKind::TwoSampComp, tabkey::Plot, MTwo, FrameKind::TwoSampComp},
        {FrameKind::TwoSampComp, tabkey::Grenzen, NoGmgsd, FrameKind::Grenzen},
        {FrameKind::Plot, tabkey::Compare, NoGmgsd, FrameKind::TwoSampComp},
        {FrameKind::Plot, tabkey::Mean, NoTests, FrameKind::Plot},
    };
    for (const auto& c : cases) {
        readyRaw(5);
        AnalysisWindow& from = formFor(c.from);
        // Windows from earlier rows stay loaded, so they are hidden before the next row starts.
        // formLoaded() is asked first because formFor() would create the ones not there yet.
        resetActiveForm();
        for (FrameKind k : {FrameKind::Grenzen, FrameKind::PercEx, FrameKind::UCL, FrameKind::TwoSampComp,
                            FrameKind::Plot, FrameKind::Descript})
            if (formLoaded(k)) formFor(k).hide();
        showForm(from);
        // Spoilt only after the source window is shown, so that its activation ran on complete
        // data and the tab alone meets the changed condition.
        switch (c.change) {
        case NoGmgsd: G.GMGSDOK = false; break;
        case NoTests: G.TestsBeschikbaar = false; break;
        case MTwo: G.M = 2; break;
        }
        G.Methode = "Le";
        // True also where the guard then fails: it tells that the tab was selected, not that the
        // window changed.
        ASSERT_TRUE(from.selectTabByKey(c.key)) << from.objectName().toStdString() << " " << c.key;
        EXPECT_EQ(activeForm(), &formFor(c.expected)) << from.objectName().toStdString() << " -> " << c.key;
        if (c.expected == FrameKind::TwoSampComp && c.from != FrameKind::TwoSampComp) {
            EXPECT_EQ(G.Methode, "");
        }
        // The plot window runs its activation again instead, which empties Methode.
        if (c.expected == c.from && c.from != FrameKind::Plot) {
            EXPECT_EQ(G.Methode, "Le") << "a failed guard changes nothing";
        }
    }
    EXPECT_EQ(messages.count(), 0u);
}
}  // namespace
