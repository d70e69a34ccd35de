/*
 * Drives the options dialog with key presses, clicks and direct calls, and checks its texts, page
 * switching, closing and messages. A page counts as shown by its position: pagesIn() returns those
 * within the dialog's rectangle, and the tab tests compare that list with the chosen tab. Message
 * boxes are read back in the order they appeared. A closed dialog leaves frmOptionsLoaded() at
 * once, while its deletion waits for flushDeletes().
 */
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "PeripheryTestSupport.h"
#include "app/HelpMenu.h"
#include "app/frmOptions.h"
#include "platform/Twips.h"

namespace {
using OptionsDialog = PeripheryTest;

// The pages that stand inside the dialog and are enabled.
std::vector<int> pagesIn(const frmOptions& o) {
    std::vector<int> in;
    for (int i = 0; i < 4; ++i) {
        const QWidget* p = o.picOptions[static_cast<size_t>(i)];
        // True only when the whole page lies within the dialog, so a page cut off at an edge
        // counts as outside.
        const bool inside = o.rect().contains(p->geometry());
        // Both must agree, since an enabled page outside the dialog could still take the keyboard
        // focus.
        EXPECT_EQ(inside, p->isEnabled()) << "page " << i;
        if (inside) in.push_back(i);
    }
    return in;
}

TEST_F(OptionsDialog, LoadsWithItsFixedTextsCentredAndTheFirstPageShown) {
    helpmenu::MenuLanguage_Click();
    frmOptions* o = frmOptionsLoaded();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_FALSE(o->isModal());
    EXPECT_EQ(o->windowTitle(), "Options");
    ASSERT_EQ(o->tbsOptions->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(o->tbsOptions->tabText(i), QStringLiteral("Group %1").arg(i + 1));
        // The data has no space: tab 0 reads "Group 1" and carries "Group1".
        EXPECT_EQ(o->tbsOptions->tabData(i).toString(), QStringLiteral("Group%1").arg(i + 1));
        EXPECT_EQ(o->fraSample[static_cast<size_t>(i)]->title(), QStringLiteral("Sample %1").arg(i + 1));
    }
    EXPECT_EQ(o->tbsOptions->tabToolTip(1), "Set options for Group 2");
    EXPECT_EQ(o->tbsOptions->tabToolTip(3), "Set Options for Group 4");
    EXPECT_EQ(o->picOptions[0]->x(), twips::toPixels(210));
    // Pages not shown are parked far to the left; at 96 dpi, 15 twips to a pixel, this is about
    // -1333 pixels, against 14 for the first page.
    EXPECT_EQ(o->picOptions[2]->x(), twips::toPixels(-20000));
    expectCentred(o);
}

TEST_F(OptionsDialog, ATabChangeLeavesExactlyItsPageEnabledInside) {
    frmOptions& o = showOptionsDialog();
    // A new dialog stands on tab 0, so starting with 2 makes each step a real change; setting the
    // current index again would signal nothing.
    for (int t : {2, 0, 3, 1}) {
        o.tbsOptions->setCurrentIndex(t);
        EXPECT_EQ(pagesIn(o), std::vector<int>{t});
    }
}

TEST_F(OptionsDialog, CtrlTabCyclesTheTabsOtherTabKeysDoNot) {
    frmOptions& o = showOptionsDialog();
    o.activateWindow();
    // The focus is on a button, not the tab bar, so the key has to work from elsewhere in the
    // dialog.
    o.cmdOK->setFocus();
    o.tbsOptions->setCurrentIndex(2);
    QTest::keyClick(o.cmdOK, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(o.tbsOptions->currentIndex(), 3);
    QTest::keyClick(o.cmdOK, Qt::Key_Tab, Qt::ControlModifier);  // after the last the first
    EXPECT_EQ(o.tbsOptions->currentIndex(), 0);
    EXPECT_EQ(pagesIn(o), std::vector<int>{0});

    QTest::keyClick(o.cmdOK, Qt::Key_Tab);
    // Qt reports Tab with Shift as Backtab.
    QTest::keyClick(o.cmdOK, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(o.cmdOK, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(o.tbsOptions->currentIndex(), 0);

    // The result tells whether the key was used; only the last of these three calls moves the tab,
    // from 0 to 1.
    EXPECT_FALSE(o.Form_KeyDown(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_FALSE(o.Form_KeyDown(Qt::Key_A, Qt::ControlModifier));
    EXPECT_TRUE(o.Form_KeyDown(Qt::Key_Tab, Qt::ControlModifier));
    EXPECT_EQ(o.tbsOptions->currentIndex(), 1);
}

TEST_F(OptionsDialog, ApplyKeepsItOpenOkClosesCancelClosesSilently) {
    frmOptions& o = showOptionsDialog();
    QTest::mouseClick(o.cmdApply, Qt::LeftButton);
    QTest::mouseClick(o.cmdApply, Qt::LeftButton);
    EXPECT_EQ(frmOptionsLoaded(), &o);
    EXPECT_TRUE(o.isVisible());
    QTest::mouseClick(o.cmdOK, Qt::LeftButton);
    EXPECT_EQ(frmOptionsLoaded(), nullptr);
    // Two from Apply and one from OK; the assertion guards the indexing below.
    ASSERT_EQ(messages.count(), 3u);
    EXPECT_EQ(messages.shown()[0].text, "Place code here to set options w/o closing dialog!");
    EXPECT_EQ(messages.shown()[1].text, "Place code here to set options w/o closing dialog!");
    EXPECT_EQ(messages.shown()[2].text, "Place code here to set options and close dialog!");
    for (const MsgRequest& r : messages.shown()) {
        EXPECT_EQ(r.title, "");
        EXPECT_EQ(r.icon, MsgIcon::None);
        EXPECT_EQ(r.buttons, MsgButtons::Ok);
    }
    // From here on o may refer to a destroyed dialog.
    flushDeletes();

    frmOptions& again = showOptionsDialog();  // loaded anew: first page again
    EXPECT_EQ(again.tbsOptions->currentIndex(), 0);
    QTest::mouseClick(again.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(frmOptionsLoaded(), nullptr);
    flushDeletes();
    showOptionsDialog().close();  // the close box acts like Cancel
    EXPECT_EQ(frmOptionsLoaded(), nullptr);
    // Still the three from before: neither Cancel nor the close box added one.
    EXPECT_EQ(messages.count(), 3u);
}

}  // namespace
