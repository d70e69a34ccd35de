// The entries as the windows offer them: the menu actions of the main window
// and the About entry of every window that has one.
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "PeripheryTestSupport.h"
#include "app/BasisForm.h"
#include "app/frmAbout.h"
#include "app/frmOptions.h"
#include "compliance/GrenzenForm.h"
#include "data/DataCtrlForm.h"
#include "data/DescriptForm.h"
#include "mean/TwoSampCompForm.h"
#include "mean/UCLForm.h"
#include "plot/PlotForm.h"

namespace {
using WindowEntries = PeripheryTest;

TEST_F(WindowEntries, MainWindowsEmailColourAndLanguageEntries) {
    BasisForm& b = basisForm();
    ASSERT_NE(b.MenuEmail, nullptr);
    b.MenuEmail->trigger();
    // The assertion keeps the index below within the list.
    ASSERT_EQ(urls.urls().size(), 1u);
    EXPECT_EQ(urls.urls()[0].toString(), QStringLiteral("mailto:") + TARVOMET_MAIL_ADDRESS);

    // The answer is set before the trigger, ready for when the entry asks for a colour.
    dialogs.answerColour(QColor(0, 128, 255));
    b.MenuColor->trigger();
    // Red is in the lowest byte, then green, then blue: 0 + 128 * 256 + 255 * 65536 = 16744448.
    EXPECT_EQ(G.BackColour, 128u * 256u + 255u * 65536u);

    b.MenuLanguage->trigger();
    EXPECT_NE(frmOptionsLoaded(), nullptr);
    b.MenuWebsite->trigger();
    b.MnuFont->trigger();
    EXPECT_EQ(messages.count(), 0u);
    // Still only the mail address: the website and font entries open nothing and show no message.
    EXPECT_EQ(urls.urls().size(), 1u);
}

TEST_F(WindowEntries, EveryAboutEntryShowsOneModelessAboutBox) {
    AnalysisWindow* windows[] = {&basisForm(), &dataCtrlForm(), &descriptForm(), &grenzenForm(),
                                 &plotForm(),  &uclForm(),      &twoSampCompForm()};
    for (AnalysisWindow* w : windows) {
        // Names the window in a failure, as the checks are the same for all of them.
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_NE(w->MenuAbout, nullptr);
        w->MenuAbout->trigger();
        frmAbout* a = frmAboutLoaded();
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isVisible());
        EXPECT_FALSE(a->isModal());
        EXPECT_EQ(a->parentWidget(), nullptr);
        // Closed in every pass; a box left over from the window before would hide an entry that
        // does nothing.
        a->cmdOK_Click();
        EXPECT_EQ(frmAboutLoaded(), nullptr);
        flushDeletes();
    }
}

TEST_F(WindowEntries, F1OnAFieldOpensItsPageInTheHelpWindow) {
    // Takes out the present handler and keeps it, so that it can be put back at the end for later
    // tests.
    const platform::HelpHandler previous = platform::setHelpHandler({});
    installHelpViewer();
    platform::installF1Help();
    DescriptForm& d = descriptForm();
    d.show();
    d.activateWindow();
    // F1 help goes by field, so the field gets the focus in an active window before the key is
    // sent.
    d.NameTxB->setFocus();
    QTest::keyClick(d.NameTxB, Qt::Key_F1);
    ASSERT_NE(helpViewer(), nullptr);
    EXPECT_EQ(helpViewer()->currentTopic(), "start.html");
    platform::setHelpHandler(previous);
}

}  // namespace
