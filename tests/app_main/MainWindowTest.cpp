// The main window driven as a user drives it: data mode options, the
// identification and statistics boxes with their checks, the state and tab
// sets, Modify/Reset and Continue.
#include "MainWindowSupport.h"

#include <QDialog>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/TabSets.h"
#include "core/DisplayPattern.h"
#include "core/InputChecks.h"
#include "data/DataCtrlForm.h"
#include "data/DescriptForm.h"
#include "platform/UpDownControl.h"

namespace {

// The fixture has already loaded the texts, set the initial state and shown the window, so this
// test only reads. isHidden() asks for a widget's own hide flag, which keeps the answers
// independent of whether the window is really on screen.
TEST_F(MainWindowTest, InitialState) {
    BasisForm& b = form();
    EXPECT_EQ(b.WindnrLbl->text(), "2");
    EXPECT_TRUE(b.IdentFrame->isHidden());
    EXPECT_TRUE(b.DescriptFrame->isHidden());
    EXPECT_FALSE(b.BoodschFrame->isHidden());
    EXPECT_TRUE(b.TabBasisForm->isHidden());
    EXPECT_TRUE(b.CmdContinu->isHidden());
    EXPECT_TRUE(b.OriModiCmd->isHidden());
    EXPECT_EQ(b.OriModiCmd->text(), "&Modify");
    EXPECT_EQ(b.BoodschLbl->text(),
              " What kind of exposure data do you want to analyze?\n"
              "  - A series measurement outcome: click menu option File\n"
              "  - Known values of GM and GSD: click option button 'Descriptive statistics'")
        << "the access-key marks are not shown";
    EXPECT_FALSE(menuShown(b.MenuTools));
    // The raw option looks selected while the mode is still empty: a checked button alone sets no
    // mode. Only a click does, as RawDataOptionAtStart shows.
    EXPECT_TRUE(b.RawOpt->isChecked());
    EXPECT_FALSE(b.DesOpt->isChecked());
    EXPECT_EQ(G.InvoerModus, "");
    // Entries that are never offered.
    for (QAction* a : {b.MenuOpdatbas, b.MenuOpSprSht, b.MenuPrinterPrint, b.MenuOptions->menuAction()}) {
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    // Screen texts by number.
    EXPECT_EQ(b.RawOpt->text(), "&Raw data file");
    EXPECT_EQ(b.DesOpt->text(), "&Descriptive statistics");
    EXPECT_EQ(b.DesRawFrame->title(), "Data type");
    EXPECT_EQ(b.IdentFrame->title(), "Exposure data identification");
    EXPECT_EQ(b.NameLbl->text(), "Name");
    EXPECT_EQ(b.SampSizLbl->text(), "Sample size M=");
    EXPECT_EQ(b.SampSizTxB->toolTip(), "The number of exposure measurements M with  2<=M<=2000");
    EXPECT_EQ(b.SampSize_UpD->toolTip(), "press arrows to increase/decrease ");
    EXPECT_EQ(b.CmdContinu->text(), "Continue");
    EXPECT_EQ(b.GMLbl->text(), "Geometric Mean GM=");
    EXPECT_EQ(b.GSDLbl->text(), "Geometric Standard Deviation GSD=");
    EXPECT_EQ(b.DegreesLbl[0]->text(), "Degrees of Freedom df=");
    EXPECT_EQ(b.MenuOpen->text(), "&Open *.TVM File");
    EXPECT_EQ(b.MenuNewTvmFil->text(), "Enter two or more measurement outcome");
    EXPECT_EQ(b.MenuClose->text(), "&Close all data");
    EXPECT_EQ(b.MenuExit->text(), "E&xit");
    EXPECT_EQ(b.MenuOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(b.MenuNewTvmFil->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

// One complete entry in the order a user makes it. Each step types into the box that the step
// before left focused, so the focus checks along the way are also preconditions of the next step.
TEST_F(MainWindowTest, DescriptiveStatisticsTypedByTheUser) {
    BasisForm& b = form();
    chooseDescriptive();
    EXPECT_EQ(G.InvoerModus, "D");
    EXPECT_TRUE(b.DesOpt->isChecked());
    EXPECT_FALSE(b.IdentFrame->isHidden());
    EXPECT_TRUE(b.CmdContinu->isHidden());
    EXPECT_FALSE(b.MenuOpen->isEnabled());
    EXPECT_FALSE(b.MenuNewTvmFil->isEnabled());
    EXPECT_EQ(b.BoodschLbl->text(), "\n" + res(245));
    EXPECT_TRUE(b.NameTxB->hasFocus());
    EXPECT_EQ(b.WindnrLbl->text(), "4");

    // Leaving the box by Tab runs the check, which stores the name without its outer blanks.
    typeAndTab(b.NameTxB, "  Welders ");
    EXPECT_EQ(G.Naam, "Welders");
    EXPECT_TRUE(b.SampSizTxB->hasFocus());
    EXPECT_EQ(b.WindnrLbl->text(), "3a");
    typeAndTab(b.SampSizTxB, "10");
    EXPECT_EQ(G.M, 10);
    EXPECT_TRUE(G.BasisOK);
    EXPECT_FALSE(b.DescriptFrame->isHidden());
    EXPECT_TRUE(b.BoodschFrame->isHidden());
    // Degrees of freedom are one less than the sample size: 10 gives 9. The label is compared
    // through displayNumber() because the text depends on the current display precision.
    EXPECT_EQ(G.Df, 9);
    EXPECT_EQ(b.DegreesLbl[1]->text().toStdString(), displayNumber(9.0));
    EXPECT_TRUE(b.GMTxB->hasFocus()) << "no valid GM yet: the focus goes to its box";
    EXPECT_EQ(b.WindnrLbl->text(), "14");
    // A valid name and size open the statistics boxes only. The tabs and the Tools menu wait until
    // GM and GSD are valid too, so BasisOK without GMGSDOK must not show them.
    EXPECT_FALSE(menuShown(b.MenuTools));
    EXPECT_TRUE(b.TabBasisForm->isHidden());

    typeAndTab(b.GMTxB, "12.345");
    EXPECT_DOUBLE_EQ(G.GM, 12.345);
    // The precision follows the length of the typed text, point included: 12.345 has six
    // characters, so at least 6 is expected. A higher count from before would stay.
    EXPECT_GE(G.AantalCijfers, 6);
    EXPECT_TRUE(b.GSDTxB->hasFocus());
    EXPECT_EQ(b.WindnrLbl->text(), "20");
    // A decimal comma is read like a point, so this text must be stored as 2.5.
    typeAndTab(b.GSDTxB, "2,5");
    EXPECT_DOUBLE_EQ(G.GSD, 2.5);
    EXPECT_TRUE(G.GMGSDOK);
    EXPECT_FALSE(b.TabBasisForm->isHidden());
    // No limit value was entered: the readiness computation put in 1.0, which
    // counts as valid from its next run on.
    EXPECT_EQ(G.TvmVal, 1.0);
    // Known statistics come without measurements, so neither the raw nor the plot tab is offered.
    // Keys and captions run in the same order, which is why index 1 below is the limits tab with
    // tooltip text 101.
    EXPECT_EQ(tabKeys(), (QStringList{"basis", "grenzen", "descript", "extrapolation", "mean", "Compare"}));
    EXPECT_EQ(tabCaptions(), (QStringList{"Start", "Limits", "Descriptive statistics",
                                          "Statistical tests (Comparison with OELV)", "Mean UCL", "Compare"}));
    EXPECT_EQ(b.TabBasisForm->bar()->tabToolTip(1), res(101));
    EXPECT_TRUE(menuShown(b.MenuTools));
    EXPECT_TRUE(menuShown(b.MenuExtrpol));
    EXPECT_TRUE(menuEnabled(b.MenuExtrpol));
    EXPECT_FALSE(b.MenuPlot->isVisible());
    EXPECT_FALSE(b.MenuPlot->isEnabled());
    EXPECT_EQ(messages.count(), 0u);

    // A shorter value later does not lower the display precision.
    const int digits = G.AantalCijfers;
    typeAndTab(b.GMTxB, "3");
    EXPECT_EQ(G.AantalCijfers, digits);
}

// States are written straight into G and followed by BasisStatus(), without the entry boxes. That
// reaches combinations the boxes would refuse, such as a sample size of 1, and keeps the cases
// free of focus and typing effects.
TEST_F(MainWindowTest, TabSetByState) {
    struct Case {
        const char* mode;
        const char* name;
        double M, GM, GSD;
        bool newSeries;
        // Empty means no limit value is set. No case without a limit lists the extrapolation or
        // the mean tab, since those need a value to test against.
        std::optional<double> limit;
        QStringList keys;  // empty: strip hidden
    };
    // The two full raw sets differ in the plot tab alone, which needs more than two values: a
    // series of 3 has it, a series of 2 does not.
    const QStringList rFull3 = {"basis", "raw", "grenzen", "descript", "plot", "extrapolation", "mean", "Compare"};
    const QStringList rFull2 = {"basis", "raw", "grenzen", "descript", "extrapolation", "mean", "Compare"};
    const Case cases[] = {
        {"D", "Welders", 10, 2, 2.5, false, 5.0, {"basis", "grenzen", "descript", "extrapolation", "mean", "Compare"}},
        {"D", "Welders", 10, 2, 2.5, false, {}, {"basis", "grenzen", "descript", "Compare"}},
        {"D", "Welders", 10, 2, 1.001, false, {}, {"basis", "grenzen", "descript", "Compare"}},
        {"D", "Welders", 10, 0, 2.5, false, 5.0, {}},
        {"D", "", 10, 2, 2.5, false, 5.0, {}},
        {"D", "Welders", 2001, 2, 2.5, false, 5.0, {}},
        {"R", "a.tvm", 3, 2, 2.5, false, 5.0, rFull3},
        {"R", "a.tvm", 2, 2, 2.5, false, 5.0, rFull2},
        {"R", "a.tvm", 3, 2, 2.5, false, {}, {"basis", "raw", "grenzen", "descript", "plot", "Compare"}},
        {"R", "a.tvm", 2, 2, 2.5, false, {}, {"basis", "raw", "grenzen", "descript", "Compare"}},
        {"R", "New", 5, 0, 0, true, {}, {"basis", "raw"}},
        {"R", "New", 5, 2, 2.5, true, {}, {"basis", "raw", "grenzen", "Compare"}},
        // A series still being typed is offered neither the plot nor its descriptive statistics.
        {"R", "New", 5, 0, 0, true, 5.0, {"basis", "raw", "grenzen", "extrapolation", "mean", "Compare"}},
        {"R", "New", 1, 0, 0, true, {}, {}},
    };
    BasisForm& b = form();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        G.InvoerModus = c.mode;
        G.Naam = c.name;
        G.M = c.M;
        G.GM = c.GM;
        G.GSD = c.GSD;
        G.NewTvmFile = c.newSeries;
        // This has to be written anew for each case. A run without a limit leaves 1.0 in G.TvmVal,
        // and the next run would take that for a valid limit.
        G.TvmVal = c.limit;
        // Called once per case on purpose: a second call after an empty limit would find the 1.0
        // put in by the first and offer the full set instead of the reduced one.
        b.BasisStatus();
        // A hidden strip still holds whatever tabs it had, so its keys say nothing; the remaining
        // checks apply to a visible strip.
        if (c.keys.isEmpty()) {
            EXPECT_TRUE(b.TabBasisForm->isHidden());
            EXPECT_FALSE(menuShown(b.MenuTools));
            continue;
        }
        ASSERT_FALSE(b.TabBasisForm->isHidden());
        EXPECT_EQ(tabKeys(), c.keys);
        // For the cases with a visible strip, the limit alone decides whether the tests are
        // available. The same flag therefore predicts both TestsBeschikbaar and the extrapolation
        // menu.
        const bool tests = c.limit.has_value();
        EXPECT_EQ(G.TestsBeschikbaar, tests);
        EXPECT_EQ(menuShown(b.MenuExtrpol), tests);
        // The plot entry must agree with the plot tab, but is checked here only for a finished raw
        // series: shown with 3 values, not shown with 2.
        if (c.mode == std::string("R") && !c.newSeries) {
            EXPECT_EQ(b.MenuPlot->isVisible(), c.M > 2);
        }
        if (c.mode == std::string("D") && tests) {
            EXPECT_FALSE(b.MenuPlot->isVisible());
        }
        // Taken from the program's own result, not from the case. A new series with GM and GSD of
        // 0 can have a visible strip, and for it this test claims nothing about the Tools menu.
        if (G.GMGSDOK) {
            EXPECT_TRUE(menuShown(b.MenuTools));
            EXPECT_EQ(menuEnabled(b.MenuExtrpol), tests);
        }
        // Continue leads on to the raw values, so it belongs to mode "R" and must stay hidden for
        // known statistics.
        EXPECT_EQ(b.CmdContinu->isHidden(), c.mode != std::string("R"));
        EXPECT_TRUE(b.OriModiCmd->isHidden());
    }
    // A raw series that is not ready without being new (typed without usable spread): the strip
    // only keeps the way back to its grid.
    G.InvoerModus = "R";
    G.Naam = "a.tvm";
    G.M = 5;
    G.GM = G.GSD = 0;
    G.NewTvmFile = false;
    // The limit is valid here, which shows that missing statistics outweigh it: with GM and GSD at
    // 0 the extrapolation and mean tabs are still withheld.
    G.TvmVal = 5.0;
    b.BasisStatus();
    ASSERT_FALSE(b.TabBasisForm->isHidden());
    EXPECT_EQ(tabKeys(), (QStringList{"basis", "raw"}));
    EXPECT_FALSE(menuShown(b.MenuTools));
    EXPECT_FALSE(b.CmdContinu->isHidden());
}

// The new GM is typed but not confirmed by Tab or Enter. The click on the tab must first store the
// 3 and only then change windows, otherwise the next window would work with the old value 2.
TEST_F(MainWindowTest, ClickingATabChecksTheBoxBeingLeftFirst) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", "2", "2.5");
    ASSERT_FALSE(b.TabBasisForm->isHidden());
    typeInto(b.GMTxB, "3");
    TabStrip* s = b.TabBasisForm;
    const int i = s->indexOfKey("descript");
    // Stops the test for an unknown key, because tabRect() of a negative index is an empty
    // rectangle and the click would land on the wrong spot.
    ASSERT_GE(i, 0);
    QTest::mouseClick(s->bar(), Qt::LeftButton, {}, s->bar()->tabRect(i).center());
    EXPECT_DOUBLE_EQ(G.GM, 3);
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(activeForm(), static_cast<AnalysisWindow*>(&descriptForm()));
}

// Unlike typeInto(), the keys here go in without selecting or deleting first. The test depends on
// the box selecting its whole text on focus; without that the 3 would be added to the 25 already
// shown.
TEST_F(MainWindowTest, ValueTypedOverAShownValueReplacesIt) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", "25", "2.5");
    ASSERT_TRUE(G.GMGSDOK);
    // A precondition: with no leading blanks in the box, the test would not show that they are
    // replaced together with the number.
    ASSERT_NE(b.GMTxB->text(), b.GMTxB->text().trimmed()) << "shown with leading blanks";
    // Into the filled boxes by Tab, then a new value typed.
    b.SampSizTxB->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(b.SampSizTxB, Qt::Key_Tab);
    ASSERT_TRUE(b.GMTxB->hasFocus());
    QTest::keyClicks(b.GMTxB, "3");
    QTest::keyClick(b.GMTxB, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(G.GM, 3);
    ASSERT_TRUE(b.GSDTxB->hasFocus());
    QTest::keyClicks(b.GSDTxB, "4");
    // Return stores the value just as Tab does, so both ways out of a box are covered within this
    // test.
    QTest::keyClick(b.GSDTxB, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(G.GSD, 4);
    EXPECT_EQ(messages.count(), 0u);
}

// The lower bound itself is valid. This matters because a GSD refused as too small leaves exactly
// 1.001 in G.GSD, so the value shown afterwards has to pass its own check.
TEST_F(MainWindowTest, GsdAtTheLowerBoundIsShown) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", "2", "1.001");
    EXPECT_DOUBLE_EQ(G.GSD, 1.001);
    EXPECT_TRUE(G.GMGSDOK);
    EXPECT_EQ(b.GSDTxB->text().trimmed(), "1.001");
    // Visiting and leaving the box again keeps the valid value without a message.
    QTest::mouseClick(b.GSDTxB, Qt::LeftButton);
    QTest::keyClick(b.GSDTxB, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(G.GSD, 1.001);
    EXPECT_EQ(messages.count(), 0u);
}

// The handler is called directly, so neither the check on leaving nor a real focus change
// interferes. Each case sets the stored value and the box text separately to show which of the two
// wins.
TEST_F(MainWindowTest, GsdBoxOnFocusShowsTheStoredValueWithoutLeadingBlanks) {
    BasisForm& b = form();
    const struct {
        double gsd;
        const char* shown;  // the box's text before the focus
        // Built with displayNumber() at run time, since the expected text follows the display
        // precision in force and a fixed string would tie the test to one setting.
        std::string after;  // and after it
    } cases[] = {
        {1.001, "  1.001", trimBlanks(displayNumber(1.001))},
        {2.5, " 2.5", trimBlanks(displayNumber(2.5))},
        {1000, "1000 ", trimBlanks(displayNumber(1000.0))},
        {0, "abc", "abc"},        // none entered yet: the text stays
        {1.0005, " x", " x"},      // outside the range: the text stays
    };
    for (const auto& c : cases) {
        G.GSD = c.gsd;
        b.GSDTxB->setText(QString::fromLatin1(c.shown));
        b.GSDTxB_GotFocus();
        // A stored value in range replaces the text: 2.5 turns " 2.5" into the text without the
        // blank. With 1.0005, below the bound of 1.001, the text " x" keeps even its blank.
        EXPECT_EQ(b.GSDTxB->text().toStdString(), c.after) << c.gsd;
        EXPECT_EQ(b.GSDTxB->selectedText(), b.GSDTxB->text()) << "the whole text is selected";
        EXPECT_EQ(b.WindnrLbl->text(), "20");
    }
}

// Enter, Tab and the mouse can each set off the check, and a refusal moves the focus, which could
// set it off again. One answer is queued per expected message and the count must rise by exactly
// one.
TEST_F(MainWindowTest, OneMessagePerRefusedField) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", QString(), QString());
    ASSERT_TRUE(b.GMTxB->hasFocus());

    // Enter checks; leaving afterwards without a change does not check again.
    messages.answer(MsgAnswer::Ok);
    typeAndEnter(b.GMTxB, "abc");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Enter a GM value between 0,0001 and 10000");
    EXPECT_EQ(messages.shown()[0].title, "Geometric Mean");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    QTest::keyClick(b.GMTxB, Qt::Key_Tab);
    EXPECT_EQ(messages.count(), 1u);
    ASSERT_TRUE(b.GSDTxB->hasFocus());
    // The GSD is accepted without a message, yet the entry is not complete: the refused "abc" left
    // no GM, so the focus goes back there instead of onwards.
    typeAndTab(b.GSDTxB, "2.5");
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_TRUE(b.GMTxB->hasFocus()) << "GM still missing: its box gets the focus";

    // Tab: one check, one message, and the focus stays in the box.
    messages.clear();
    messages.answer(MsgAnswer::Ok);
    // 20000 lies above the upper limit of 10000 and gets its own text, unlike the unreadable
    // "abc", which gets the general one naming the range.
    typeAndTab(b.GMTxB, "20000");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "GM value too large");
    EXPECT_TRUE(b.GMTxB->hasFocus());

    // The mouse: leaving for the GSD box checks once.
    messages.clear();
    messages.answer(MsgAnswer::Ok);
    typeInto(b.GMTxB, "0");
    // The click has already asked for the GSD box when the GM check refuses the 0. The focus must
    // come back to GM, and that return must not cause a second message.
    QTest::mouseClick(b.GSDTxB, Qt::LeftButton);
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_TRUE(b.GMTxB->hasFocus());

    // A valid GM and a refused GSD by Tab.
    messages.clear();
    typeAndTab(b.GMTxB, "2");
    EXPECT_EQ(messages.count(), 0u);
    ASSERT_TRUE(b.GSDTxB->hasFocus());
    messages.answer(MsgAnswer::Ok);
    typeAndTab(b.GSDTxB, "1");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "GSD value too small");
    // A GSD that is too small is replaced by the lower bound, not by the valid 2.5 stored earlier
    // in this test: typing 1 leaves 1.001.
    EXPECT_DOUBLE_EQ(G.GSD, 1.001);
    EXPECT_EQ(messages.pending(), 0u);
}

// A refused GM leaves the display precision as it was: the next GM shows with the digits typed.
TEST_F(MainWindowTest, RefusedEntryKeepsTheDisplayPrecision) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", QString(), QString());
    ASSERT_TRUE(b.GMTxB->hasFocus());
    const int before = G.AantalCijfers;
    messages.answer(MsgAnswer::Ok);
    // 1E999 is beyond the largest double, roughly 1.8E308. It must end as too large rather than be
    // stored as infinity, and its five characters must not count towards the precision.
    typeAndTab(b.GMTxB, "1E999");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "GM value too large");
    EXPECT_EQ(G.AantalCijfers, before);
    typeAndTab(b.GMTxB, "1.5");
    typeAndTab(b.GSDTxB, "2.25");
    EXPECT_EQ(messages.count(), 1u);
    // 1.5 has three characters and 2.25 has four, so the result is 4 unless the count was higher
    // before. Had the refused five-character text counted, it would be at least 5.
    EXPECT_EQ(G.AantalCijfers, std::max(before, 4));
    EXPECT_EQ(b.GMTxB->text().trimmed(), "1.5");
    EXPECT_EQ(b.GSDTxB->text().trimmed(), "2.25");
    EXPECT_EQ(b.DegreesLbl[1]->text().trimmed(), "9");
}

// Scripted answers never take the focus away, so they cannot show a check that starts itself
// again. Here the message is a dialog that does take it while the check is still running.
TEST_F(MainWindowTest, RealMessageBoxDoesNotCheckAgain) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", QString(), QString());
    ASSERT_TRUE(b.GMTxB->hasFocus());
    // Each box is a real modal dialog that takes the focus and the activation.
    int boxes = 0;
    // The handler refers to local variables of this test, so the previous one has to be put back
    // before they go out of scope.
    const MsgHandler previous = setMsgHandler([&](const MsgRequest&) {
        ++boxes;
        QDialog d(&b);
        auto* ok = new QPushButton("OK", &d);
        ok->setDefault(true);
        // Queued before exec() blocks, the timer fires inside the dialog's own event loop. It
        // waits up to 200 ms for the activation, so that the focus really moves, and then closes
        // the dialog so that exec() returns.
        QTimer::singleShot(0, &d, [&d] {
            (void)QTest::qWaitForWindowActive(&d, 200);
            d.accept();
        });
        d.exec();
        return MsgAnswer::Ok;
    });
    typeAndTab(b.GMTxB, "abc");
    EXPECT_EQ(boxes, 1);
    // Gives the activation back to the main window. The focus returning to the box is the moment
    // at which a repeated check would show up as an extra box in the count.
    activate();
    EXPECT_EQ(boxes, 1);
    typeInto(b.GMTxB, "0");
    QTest::mouseClick(b.GSDTxB, Qt::LeftButton);
    EXPECT_EQ(boxes, 2);
    activate();
    typeAndEnter(b.GMTxB, "20000");
    EXPECT_EQ(boxes, 3);
    activate();
    EXPECT_EQ(boxes, 3);
    setMsgHandler(previous);
    typeAndTab(b.GMTxB, "2");
    EXPECT_DOUBLE_EQ(G.GM, 2);
    // The scripted handler is in place again and has seen nothing: the three refusals went to the
    // dialogs, and the valid 2 needs no message.
    EXPECT_EQ(messages.count(), 0u);
}

// The boxes are refused in their order. A refused name empties both the box and G.Naam, while a
// refused size keeps the focus and leaves the statistics boxes hidden.
TEST_F(MainWindowTest, RefusedNameAndSize) {
    BasisForm& b = form();
    chooseDescriptive();
    messages.answer(MsgAnswer::Ok);
    typeAndTab(b.NameTxB, "1abc");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Start exposure name with a letter");
    EXPECT_EQ(messages.shown()[0].title, "Name");
    EXPECT_EQ(G.Naam, "");
    EXPECT_EQ(b.NameTxB->text(), "");
    // No size without a name: the focus comes back to the name box.
    EXPECT_TRUE(b.NameTxB->hasFocus());
    EXPECT_EQ(b.WindnrLbl->text(), "4");

    typeAndTab(b.NameTxB, "Welders");
    messages.clear();
    messages.answer(MsgAnswer::Ok);
    typeAndTab(b.SampSizTxB, "1");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "A Sample size M of less than two is too small");
    EXPECT_TRUE(b.SampSizTxB->hasFocus()) << "an invalid size keeps the focus in its box";
    EXPECT_TRUE(b.DescriptFrame->isHidden());
    // The upper bound belongs to the range: 2000 is accepted, and the count stays at the one
    // message from the refused 1.
    typeAndTab(b.SampSizTxB, "2000");
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_EQ(G.M, 2000);
    EXPECT_TRUE(G.BasisOK);
}

// The arrows change the text of the box and nothing else; G.M follows on Return or when the box is
// left. Both halves of the test rest on this separation.
TEST_F(MainWindowTest, UpDownWritesTheSizeBox) {
    BasisForm& b = form();
    chooseDescriptive();
    typeAndTab(b.NameTxB, "Welders");
    ASSERT_TRUE(b.SampSizTxB->hasFocus());

    // The arrows step from the typed size, not from the one shown before; from a size outside
    // 2..2000 an arrow lands on the nearer bound. Nothing is checked until the box is left.
    struct Case {
        const char* typed;
        bool up;
        const char* shown;
    };
    const Case cases[] = {{"2001", true, "2000"}, {"2001", false, "2000"}, {"1", false, "2"},
                          {"1", true, "2"},       {"1999", true, "2000"},  {"2000", true, "2000"},
                          {"0", true, "2"},       {"10", false, "9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.up ? " up" : " down"));
        typeInto(b.SampSizTxB, c.typed);
        QTest::mouseClick(c.up ? b.SampSize_UpD->upButton() : b.SampSize_UpD->downButton(), Qt::LeftButton);
        // An outside size is moved to the bound, not stepped: 0 with the up arrow gives 2, not 1,
        // and 2001 with either arrow gives 2000.
        EXPECT_EQ(b.SampSizTxB->text(), c.shown);
    }
    EXPECT_EQ(messages.count(), 0u) << "the arrows check nothing";
    // The box last showed 9, yet no size has been stored, because the focus never left for another
    // field and Return was not pressed.
    EXPECT_EQ(G.M, 0);

    typeInto(b.SampSizTxB, "10");
    QTest::mouseClick(b.SampSize_UpD->upButton(), Qt::LeftButton);
    EXPECT_EQ(b.SampSizTxB->text(), "11");
    QTest::keyClick(b.SampSizTxB, Qt::Key_Return);
    EXPECT_EQ(G.M, 11);
    // After 11 has been stored, the arrow goes on from it to 12, so storing a size does not put
    // the arrows back to an older position.
    QTest::mouseClick(b.SampSize_UpD->upButton(), Qt::LeftButton);
    EXPECT_EQ(b.SampSizTxB->text(), "12");
}

// Choosing a mode closes the data set, as ChoosingTheOtherModeClosesTheDataSet shows. Focus on the
// option already chosen, or another click on it, must not count as choosing, or the user's entries
// would be lost.
TEST_F(MainWindowTest, FocusOnTheDescriptiveOptionKeepsTheDataSet) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", "2", "2.5");
    ASSERT_TRUE(G.GMGSDOK);
    // The option gets the focus by code and by Tab, and is clicked while selected.
    b.DesOpt->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b.RawOpt, Qt::Key_Tab);
    clickOption(b.DesOpt);
    // The window is hidden and shown again.
    hideForm(b);
    showForm(b);
    activate();
    EXPECT_EQ(G.InvoerModus, "D");
    EXPECT_EQ(G.Naam, "Welders");
    EXPECT_EQ(G.M, 10);
    EXPECT_DOUBLE_EQ(G.GM, 2);
    EXPECT_DOUBLE_EQ(G.GSD, 2.5);
    EXPECT_TRUE(G.GMGSDOK);
    EXPECT_EQ(b.NameTxB->text(), "Welders");
    EXPECT_EQ(messages.count(), 0u);
}

// The raw option is checked from the start, so this click changes no checked state. Code that
// waits only for such a change would leave the mode empty.
TEST_F(MainWindowTest, RawDataOptionAtStart) {
    BasisForm& b = form();
    clickOption(b.RawOpt);
    EXPECT_EQ(G.InvoerModus, "R");
    EXPECT_EQ(b.WindnrLbl->text(), "8");
    EXPECT_EQ(b.BoodschLbl->text(), "\nAnalyze a series sampling outcome. Click on File and make your choice.");
    EXPECT_TRUE(b.IdentFrame->isHidden());
    EXPECT_TRUE(b.MenuOpen->isEnabled());
    EXPECT_FALSE(menuShown(b.MenuTools));
}

TEST_F(MainWindowTest, ChoosingTheOtherModeClosesTheDataSet) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", "2", "2.5");
    // Set apart from the 1.0 that the program fills in by itself, so the check further down proves
    // that this very value outlives the change of mode.
    G.TvmVal = 5.0;
    clickOption(b.RawOpt);
    EXPECT_EQ(G.InvoerModus, "R");
    EXPECT_EQ(G.Naam, "");
    EXPECT_EQ(G.M, 0);
    EXPECT_EQ(G.GM, 0);
    EXPECT_FALSE(G.GMGSDOK);
    EXPECT_EQ(b.WindnrLbl->text(), "8");
    EXPECT_TRUE(b.IdentFrame->isHidden());
    EXPECT_EQ(b.BoodschLbl->text(), "\nAnalyze a series sampling outcome. Click on File and make your choice.");
    EXPECT_TRUE(b.MenuOpen->isEnabled());
    EXPECT_TRUE(b.MenuNewTvmFil->isEnabled());
    // The limit is not part of the data set: name, size and statistics are cleared, but the limit
    // stays for the next set.
    EXPECT_EQ(G.TvmVal, 5.0);

    // And back: the descriptive option closes the raw set.
    G.Naam = "x.tvm";
    G.M = 3;
    // Slot 0 of G.C is not a measurement; the values sit in slots 1 to M, so three values take
    // four slots. Closing the set leaves slot 0 alone, hence the size of 1 below.
    G.C = {2, 1, 2, 3};
    clickOption(b.DesOpt);
    EXPECT_EQ(G.InvoerModus, "D");
    EXPECT_EQ(G.Naam, "");
    EXPECT_EQ(G.C.size(), 1u);
}

// With raw data the button is hidden, so the handler is called directly. It must then change
// nothing, even with a complete series in place.
TEST_F(MainWindowTest, ModifyResetOutOfReachWithRawData) {
    BasisForm& b = form();
    G.InvoerModus = "R";
    G.Naam = "a.tvm";
    G.M = 10;
    G.Df = 5;
    G.DetectieActief = true;
    // Eleven slots: the unused slot 0 and one for each of the ten values in G.M.
    G.C.assign(11, 1.0);
    G.GM = 2;
    G.GSD = 2;
    b.BasisStatus();
    EXPECT_TRUE(b.OriModiCmd->isHidden());
    b.OriModiCmd_Click();
    EXPECT_EQ(G.M, 10);
    EXPECT_EQ(G.Naam, "a.tvm");
    EXPECT_FALSE(G.Modified);
}

// One handler serves both directions: the first call marks the set as modified, the second undoes
// it. It is called directly because the button stays hidden in this state.
TEST_F(MainWindowTest, ModifyResetWithKnownStatistics) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", "2", "2.5");
    b.OriModiCmd_Click();
    EXPECT_TRUE(G.Modified);
    EXPECT_EQ(b.OriModiCmd->text(), "&Reset");
    EXPECT_EQ(G.Naam, "Welders (Modified)");
    EXPECT_EQ(G.M, 10);
    EXPECT_EQ(b.NameTxB->text(), "Welders (Modified)");
    // Changed behind the first call's back. The reset can only bring back 2 if that call kept a
    // copy of the original values, and not just of the name.
    G.GM = 7;
    b.OriModiCmd_Click();
    EXPECT_FALSE(G.Modified);
    EXPECT_EQ(b.OriModiCmd->text(), "&Modify");
    EXPECT_EQ(G.Naam, "Welders");
    EXPECT_DOUBLE_EQ(G.GM, 2);
    EXPECT_TRUE(b.GMTxB->isReadOnly());
}

// From the menu entry to the raw-data window. While the series is being typed, the data type frame
// and both file entries are disabled, so no other data set can be started over it.
TEST_F(MainWindowTest, NewSeriesAndContinue) {
    BasisForm& b = form();
    b.MenuNewTvmFil->trigger();
    EXPECT_EQ(b.WindnrLbl->text(), "4") << "the name box has the focus";
    EXPECT_TRUE(G.NewTvmFile);
    EXPECT_EQ(G.InvoerModus, "R");
    EXPECT_TRUE(b.RawOpt->isChecked());
    EXPECT_FALSE(b.DesRawFrame->isEnabled());
    EXPECT_FALSE(b.MenuOpen->isEnabled());
    EXPECT_FALSE(b.MenuNewTvmFil->isEnabled());
    EXPECT_FALSE(b.IdentFrame->isHidden());
    EXPECT_EQ(b.BoodschLbl->text(), "\n" + res(250));
    EXPECT_TRUE(b.NameTxB->hasFocus());

    typeAndTab(b.NameTxB, "Series");
    typeAndTab(b.SampSizTxB, "4");
    EXPECT_FALSE(b.CmdContinu->isHidden());
    EXPECT_EQ(tabKeys(), (QStringList{"basis", "raw", "grenzen", "extrapolation", "mean", "Compare"}))
        << "the limit value counts as valid (1.0) by now; no plot and no descriptive statistics while the "
           "series is typed";
    // Only slot 1 is filled, fewer than the size of 4 calls for. Continue must enlarge the list to
    // five slots without losing the 7 and fill the other three with 0.
    G.C = {0, 7};  // a value typed before is kept
    QTest::mouseClick(b.CmdContinu, Qt::LeftButton);
    ASSERT_EQ(G.C.size(), 5u);
    EXPECT_EQ(std::count(G.C.begin() + 1, G.C.end(), 7.0), 1) << "kept (the raw-data window may sort it)";
    EXPECT_EQ(std::count(G.C.begin() + 1, G.C.end(), 0.0), 3);
    // The second list must have the same length as G.C, one slot per value plus slot 0.
    EXPECT_EQ(G.CTransf.size(), 5u);
    EXPECT_TRUE(dataCtrlForm().isVisible());
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(messages.count(), 0u);
}

}  // namespace
