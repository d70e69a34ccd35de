/*
 * Drives the windows' menu entries and close boxes and checks what the user would meet: the box
 * asked, the window left in front, the text an entry carries. A typical test fills the shared data
 * block G with a ready helper, shows a window, scripts the answer to the coming box and then calls
 * the handler. The answer has to be scripted first, because the box is asked and answered inside
 * that call. Ending the program only counts up endCalls here, so a test can go on after a
 * confirmed quit.
 */
#include <QCloseEvent>
#include <QFile>
#include <QMenu>

#include "FrameTestSupport.h"
#include "platform/Twips.h"
#include "app/BasisForm.h"
#include "compliance/GrenzenForm.h"
#include "compliance/PercExForm.h"
#include "mean/UCLForm.h"
#include "data/DescriptForm.h"
#include "plot/PlotForm.h"
#include "plot/VerdelingForm.h"

namespace {
using FrameMenusTest = FrameTest;

// Mode "R" asks about closing the named file, "D" about stopping the analysis of the named set. An
// empty mode leaves the name out, so "ignored" must not turn up. The double blank is part of the
// expected text.
TEST_F(FrameMenusTest, QuitQuestionByDataMode) {
    const struct {
        const char* mode;
        const char* name;
        const char* text;
    } cases[] = {
        {"R", "D:\\data\\a.tvm", "Are you sure you want  to close D:\\data\\a.tvm and quit TARVOMET ?"},
        {"D", "Welders", "Are you sure you want stop analyzing Welders and quit TARVOMET ?"},
        {"", "ignored", "Are you sure you want  to close and quit TARVOMET ?"},
    };
    for (const auto& c : cases) {
        G.InvoerModus = c.mode;
        G.Naam = c.name;
        buildQuitQuestion();
        EXPECT_EQ(G.Melding, c.text);
        EXPECT_EQ(G.MeldingTitel, "Exit");
    }
}

// Cancel has to leave the window and the program as they were; OK then ends it once. The message
// count runs on through the test, so 1, 2 and again 2 mean one box per close until the end is
// under way.
TEST_F(FrameMenusTest, CloseBoxCancelKeepsTheWindowOkEndsTheProgram) {
    readyRaw(5);
    G.Naam = "D:\\data\\a.tvm";
    showForm(uclForm());
    messages.answer(MsgAnswer::Cancel);
    uclForm().close();
    ASSERT_EQ(messages.count(), 1u);
    const MsgRequest& box = messages.shown()[0];
    EXPECT_EQ(box.text, "Are you sure you want  to close D:\\data\\a.tvm and quit TARVOMET ?");
    EXPECT_EQ(box.title, "Exit");
    EXPECT_EQ(box.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_TRUE(uclForm().isVisible());
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(G.Melding, box.text) << "the question stays in Melding";

    messages.answer(MsgAnswer::Ok);
    uclForm().close();
    EXPECT_EQ(messages.count(), 2u);
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(programEnding());
    // Once the end is under way nothing more is asked.
    basisForm().close();
    EXPECT_EQ(messages.count(), 2u);
}

TEST_F(FrameMenusTest, MainWindowCloseBoxAsksTheSameQuestion) {
    showForm(basisForm());
    messages.answer(MsgAnswer::Cancel);
    basisForm().close();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Are you sure you want  to close and quit TARVOMET ?");
    EXPECT_TRUE(basisForm().isVisible());
}

TEST_F(FrameMenusTest, FormToPrinterWritesTheWindowImage) {
    readyDescriptive();
    showForm(uclForm());
    uclForm().MenuPrinterPrint_Click();
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_TRUE(pdf.isPdf());
    // A floor rather than an exact size: it rules out a nearly empty file and does not depend on
    // how the window is rendered.
    EXPECT_GT(QFile(pdf.path()).size(), 1000);
}

TEST_F(FrameMenusTest, FormToPrinterWithoutAPrinterReportsPrintError) {
    readyDescriptive();
    showForm(grenzenForm());
    // Set before the click, since the printer is started within it. The text and title of the box
    // also stay in G.
    pdf.failToStart(true);
    messages.answer(MsgAnswer::Ok);
    grenzenForm().MenuPrinterPrint_Click();
    ASSERT_EQ(messages.count(), 1u);
    const MsgRequest& box = messages.shown()[0];
    EXPECT_EQ(box.text, "The form can't be printed.");
    EXPECT_EQ(box.title, "Print error");
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(G.Melding, "The form can't be printed.");
    EXPECT_EQ(G.MeldingTitel, "Print error");
}

TEST_F(FrameMenusTest, CloseAllDataFromAnAnalysisWindowShowsTheEmptiedMainWindow) {
    readyDescriptive();
    showForm(grenzenForm());
    grenzenForm().MenuClose_Click();
    EXPECT_EQ(activeForm(), &basisForm());
    EXPECT_TRUE(basisForm().isVisible());
    EXPECT_FALSE(grenzenForm().isVisible());
    EXPECT_EQ(G.Naam, "");
    EXPECT_EQ(G.M, 0);
    EXPECT_FALSE(G.GMGSDOK);
    // Has to stop the test when it fails, since reading an empty optional is undefined. The 5.0
    // comes from readyDescriptive and is the one value checked here that survives the clearing.
    ASSERT_TRUE(G.TvmVal.has_value());
    EXPECT_EQ(*G.TvmVal, 5.0) << "the limit value stays";
}

// The question is worded as for the close box, but offers Yes and No in place of OK and Cancel. No
// keeps the program running with the window still shown, Yes ends it.
TEST_F(FrameMenusTest, ExitIsForwardedToTheMainWindowFromTheAnalysisWindows) {
    readyDescriptive();
    // The tests window's Exit does nothing.
    showForm(percExForm());
    percExForm().MenuExit_Click();
    EXPECT_EQ(messages.count(), 0u);
    for (AnalysisWindow* w : {static_cast<AnalysisWindow*>(&uclForm())}) {
        // Clearing first makes the count of 1 and shown()[0] speak of this window's box alone.
        messages.clear();
        showForm(*w);
        messages.answer(MsgAnswer::No);
        w->MenuExit_Click();
        ASSERT_EQ(messages.count(), 1u) << w->objectName().toStdString();
        EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.shown()[0].text, "Are you sure you want stop analyzing Welders and quit TARVOMET ?");
        EXPECT_EQ(endCalls, 0);
        EXPECT_TRUE(w->isVisible());
    }
    messages.answer(MsgAnswer::Yes);
    uclForm().MenuExit_Click();
    EXPECT_EQ(endCalls, 1);
}

TEST_F(FrameMenusTest, MenusCarryTheirTexts) {
    UCLForm& u = uclForm();
    EXPECT_EQ(u.MenuFile->title(), "&File");
    EXPECT_EQ(u.MenuClose->text(), "&Close all data");
    EXPECT_EQ(u.MenuExit->text(), "E&xit");
    EXPECT_EQ(u.MenuPrinterPrint->text(), "Form to printer");
    EXPECT_EQ(u.MenuLeid->text(), "&Leidel (IHSTAT)");
    EXPECT_EQ(u.MenuHelpIndex->text(), "Index");
    EXPECT_FALSE(u.MenuReg->isVisible());
    EXPECT_EQ(u.windowTitle(), QString::fromStdString(G.VersieTekst) +
                                   "The Arithmetic mean of a lognormal distribution and its confidence upper limit");
    EXPECT_EQ(plotForm().width(), twips::toPixels(15360));
    EXPECT_EQ(plotForm().height(), twips::toPixels(11776));
}
}  // namespace

namespace {
TEST_F(FrameMenusTest, HelpEntriesAreForwardedToTheMainWindow) {
    percExForm().MenuHelpIndex_Click();
    uclForm().MenuHelpZoeken_Click();
    ASSERT_EQ(help.count(), 2u);
    EXPECT_EQ(help.calls()[0].command, platform::HelpCommand::Index);
    EXPECT_EQ(help.calls()[1].command, platform::HelpCommand::Search);
    EXPECT_EQ(messages.count(), 0u);
}
}  // namespace

namespace {
TEST_F(FrameMenusTest, DensityPictureToggleAndItsOffEntry) {
    readyDescriptive();
    showForm(uclForm());
    uclForm().MenuVerd_Click();
    EXPECT_TRUE(verdelingForm().isVisible());
    EXPECT_EQ(uclForm().MenuVerd->text(), "Close Image");
    EXPECT_EQ(activeForm(), &uclForm()) << "the picture comes beside the window";
    uclForm().MenuVerd_Click();
    EXPECT_FALSE(verdelingForm().isVisible());
    EXPECT_EQ(uclForm().MenuVerd->text(), "Lognormal frequency distribution");

    uclForm().MenuVerd_Click();
    // Stands for a second opener: the text is set by hand so that the checks below can show the
    // picture's Off entry resetting a window other than the one that opened it.
    descriptForm().MenuVerd->setText("Close Image");
    verdelingForm().Menuclose_Click();
    EXPECT_FALSE(verdelingForm().isVisible());
    EXPECT_EQ(uclForm().MenuVerd->text(), "Lognormal frequency distribution");
    EXPECT_EQ(descriptForm().MenuVerd->text(), "Lognormal frequency distribution");
    EXPECT_FALSE(percExFormLoaded()) << "a window not created yet is left alone";

    // Its close box only hides it: no quit question, the openers' entries stay as they are.
    uclForm().MenuVerd_Click();
    verdelingForm().close();
    EXPECT_FALSE(verdelingForm().isVisible());
    EXPECT_EQ(uclForm().MenuVerd->text(), "Close Image");
    EXPECT_EQ(messages.count(), 0u);
}
}  // namespace

namespace {
// The two data sets are opposites: five values without a valid limit hide the extrapolation menu
// and show the plot entry, two values with one do the reverse.
TEST_F(FrameMenusTest, StatisticsMenuFollowsTheData) {
    readyRaw(5, false);
    showForm(grenzenForm());
    // A submenu's visibility in its parent is that of its menuAction(); QMenu::isVisible() would
    // tell whether it is popped open.
    EXPECT_FALSE(grenzenForm().MenuExtrpol->menuAction()->isVisible());
    EXPECT_TRUE(grenzenForm().MenuPlot->isVisible());
    readyRaw(2, true);
    // The data were changed without the window taking part, so its activation is run by hand to
    // refresh the menu.
    grenzenForm().Form_Activate();
    EXPECT_TRUE(grenzenForm().MenuExtrpol->menuAction()->isVisible());
    EXPECT_FALSE(grenzenForm().MenuPlot->isVisible()) << "no plot tab with two values";
}
}  // namespace

namespace {
// The Help menu of each window that the frame's builder gives one, entry by entry as the window
// defines it ("-" and the name for a separator), hidden entries included.
TEST_F(FrameMenusTest, HelpMenusHoldTheirSeparatorsAsEachWindowDefinesThem) {
    struct Case {
        FrameKind kind;
        QStringList entries;
    };
    // The order counts, and so do the separators' names: DataCtrl has scheiding3 before MenuReg,
    // PercEx has scheiding2 after it, Descript has both.
    const Case cases[] = {
        {FrameKind::DataCtrl, {"MenuHelpZoeken", "MenuHelpIndex", "-scheiding3", "MenuReg", "MenuAbout"}},
        {FrameKind::Descript,
         {"MenuHelpZoeken", "MenuHelpIndex", "-scheiding3", "MenuReg", "-scheiding2", "MenuAbout"}},
        {FrameKind::PercEx, {"MenuHelpZoeken", "MenuHelpIndex", "MenuReg", "-scheiding2", "MenuAbout"}},
        {FrameKind::UCL, {"MenuHelpZoeken", "MenuHelpIndex", "MenuReg", "-scheiding2", "MenuAbout"}},
        {FrameKind::TwoSampComp, {"MenuHelpZoeken", "MenuHelpIndex", "MenuReg", "-streepje2", "MenuAbout"}},
    };
    for (const Case& c : cases) {
        AnalysisWindow& w = formFor(c.kind);
        QStringList entries;
        // actions() also returns hidden entries, so MenuReg is in the list although it is checked
        // as invisible below. A separator named scheiding3 becomes "-scheiding3".
        for (const QAction* a : w.MenuHelp->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : QString()) + a->objectName();
        EXPECT_EQ(entries, c.entries) << w.objectName().toStdString();
        EXPECT_FALSE(w.MenuReg->isVisible()) << w.objectName().toStdString();
    }
}
}  // namespace
