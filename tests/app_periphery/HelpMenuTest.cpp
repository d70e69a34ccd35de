/*
 * Checks the menu entries for e-mail, background colour, website and fonts by calling their
 * handlers directly. The fixture's recorders take the place of the desktop: urls notes opened
 * links, dialogs hands out prepared colour answers, and messages notes what the user would be
 * told. A chosen colour goes both to G.BackColour and to the window passed to the handler.
 */
#include <QMenu>
#include <QPalette>

#include "PeripheryTestSupport.h"
#include "app/BasisForm.h"
#include "app/HelpMenu.h"
#include "data/DescriptForm.h"
#include "platform/FileDialogs.h"

namespace {
using OtherMenuEntries = PeripheryTest;

TEST_F(OtherMenuEntries, EmailOpensAMailtoLinkWithTheBuildsAddress) {
    EXPECT_EQ(helpmenu::mailAddress(), TARVOMET_MAIL_ADDRESS);
    helpmenu::MenuEmail_Click();
    ASSERT_EQ(urls.urls().size(), 1u);
    EXPECT_EQ(urls.urls()[0].scheme(), "mailto");
    EXPECT_EQ(urls.urls()[0].toString(), QStringLiteral("mailto:") + TARVOMET_MAIL_ADDRESS);
    urls.setResult(false);  // no mail program: nothing is said
    helpmenu::MenuEmail_Click();
    EXPECT_EQ(urls.urls().size(), 2u);
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(OtherMenuEntries, TheEmailEntrysCaptionCarriesTheAddress) {
    EXPECT_EQ(helpmenu::emailCaption(), QStringLiteral("E-mail the maker <") + TARVOMET_MAIL_ADDRESS + ">");
}

TEST_F(OtherMenuEntries, AColourChosenTwiceReplacesTheFirstInTheMainWindowOnly) {
    BasisForm& b = basisForm();
    DescriptForm& d = descriptForm();
    const unsigned before = helpmenu::backgroundColour(&d);
    // The answers are queued and used in order, one for each dialog opened.
    dialogs.answerColour(QColor(10, 20, 30)).answerColour(QColor(200, 100, 50));
    helpmenu::MenuColor_Click(&b);
    // A colour is packed with red in the lowest byte, then green, then blue: 10 + 5120 + 1966080 =
    // 1971210.
    EXPECT_EQ(G.BackColour, 10u + 256u * 20u + 65536u * 30u);
    EXPECT_EQ(helpmenu::backgroundColour(&b), G.BackColour);
    helpmenu::MenuColor_Click(&b);
    EXPECT_EQ(G.BackColour, 200u + 256u * 100u + 65536u * 50u);
    EXPECT_EQ(b.palette().color(QPalette::Window), QColor(200, 100, 50));
    EXPECT_EQ(helpmenu::backgroundColour(&d), before);
    EXPECT_EQ(dialogs.count(), 2u);
    EXPECT_EQ(dialogs.shown()[1].colour.initial, QColor(10, 20, 30));  // the dialog starts at the current colour
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(OtherMenuEntries, CancellingTheColourDialogSaysNoColourWasLoaded) {
    BasisForm& b = basisForm();
    // A first, successful choice gives the cancelled dialog a colour it could wrongly overwrite; 1
    // + 512 + 196608 = 197121 has to survive.
    dialogs.answerColour(QColor(1, 2, 3));
    helpmenu::MenuColor_Click(&b);
    dialogs.cancelColour();
    helpmenu::MenuColor_Click(&b);
    EXPECT_EQ(helpmenu::backgroundColour(&b), 1u + 256u * 2u + 65536u * 3u);
    EXPECT_EQ(G.BackColour, 1u + 256u * 2u + 65536u * 3u);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "No color loaded!");
    EXPECT_EQ(messages.shown()[0].title, "Choose a new backbround color");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    // The message's text and title also stay behind in the globals G.Melding and G.MeldingTitel.
    EXPECT_EQ(G.Melding, "No color loaded!");
    EXPECT_EQ(G.MeldingTitel, "Choose a new backbround color");
}

TEST_F(OtherMenuEntries, WebsiteAndFontsDoNothingAndTheOptionsMenuStaysHidden) {
    helpmenu::MenuWebsite_Click();
    helpmenu::MenuFont_Click();
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(urls.urls().size(), 0u);
    EXPECT_EQ(help.count(), 0u);
    BasisForm& b = basisForm();
    EXPECT_FALSE(b.MenuOptions->menuAction()->isVisible());
    EXPECT_FALSE(b.MenuOptions->menuAction()->isEnabled());
}

}  // namespace
