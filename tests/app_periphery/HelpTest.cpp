/*
 * Checks help on three levels. The menu entry tests use the fixture's recorder, help, and look
 * only at the request a window sends: file, command and context number. The page tests read the
 * topic table, the page resources, the context lookup and the search without any window. The
 * HelpWindowInstalled tests swap the recorder for the real viewer, so a request through
 * platform::showHelp or a menu entry ends in a visible page; they also cover where the window is
 * placed and whether it stays usable beside modal dialogs.
 */
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "PeripheryTestSupport.h"
#include "app/BasisForm.h"
#include "compliance/GrenzenForm.h"
#include "data/DataCtrlForm.h"
#include "data/DescriptForm.h"
#include "mean/UCLForm.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxQt.h"
#include "platform/Twips.h"

namespace {
using HelpMenuEntries = PeripheryTest;
using HelpPages = PeripheryTest;
using HelpWindow = PeripheryTest;
using platform::HelpCommand;

// ---------------------------------------------------------------------------
// The three help entries, chosen in the main window and forwarded by the analysis windows.

TEST_F(HelpMenuEntries, MainWindowEntriesOpenTheHelpFileWithTheirCommands) {
    BasisForm& b = basisForm();
    b.MenuHelpHoofdstuk_Click();
    b.MenuHelpIndex_Click();
    b.MenuHelpZoeken_Click();
    ASSERT_EQ(help.count(), 3u);
    const HelpCommand expected[] = {HelpCommand::Contents, HelpCommand::Index, HelpCommand::Search};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(help.calls()[k].helpFile, "Tarvowin.chm");
        EXPECT_EQ(help.calls()[k].command, expected[k]);
        // The context number has a meaning only for the Context command, so these three send 0.
        EXPECT_EQ(help.calls()[k].context, 0);
    }
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(HelpMenuEntries, AnalysisWindowsForwardIndexAndSearch) {
    AnalysisWindow* windows[] = {&descriptForm(), &grenzenForm(), &uclForm(), &dataCtrlForm()};
    for (AnalysisWindow* w : windows) {
        // The recorder keeps adding up, so it is emptied for each window; otherwise the indexes
        // below would point at the previous window's calls.
        help.clear();
        w->MenuHelpIndex_Click();
        w->MenuHelpZoeken_Click();
        ASSERT_EQ(help.count(), 2u) << w->objectName().toStdString();
        EXPECT_EQ(help.calls()[0].command, HelpCommand::Index);
        EXPECT_EQ(help.calls()[1].command, HelpCommand::Search);
        EXPECT_EQ(help.calls()[1].helpFile, "Tarvowin.chm");
    }
}

TEST_F(HelpMenuEntries, WithoutAHelpFileNameEachEntrySaysSoTitledWithTheMainWindowsCaption) {
    // With no help file name set, the entries stop before the help layer: the recorder stays empty
    // and each entry gives a message. The message still says Tarvowin.chm, so that name does not
    // come from this setting.
    platform::setApplicationHelpFile(QString());
    basisForm().setWindowTitle(QStringLiteral("TARVOMET version 1.0.0   main"));
    basisForm().MenuHelpHoofdstuk_Click();
    descriptForm().MenuHelpIndex_Click();   // forwarded: the main window's caption all the same
    uclForm().MenuHelpZoeken_Click();
    EXPECT_EQ(help.count(), 0u);
    ASSERT_EQ(messages.count(), 3u);
    const char* texts[] = {"Unable to display Help Contents of Tarvowin.chm.",
                           "Unable to display Help Index of Tarvowin.chm.",
                           "Unable to display Help Search of Tarvowin.chm."};
    for (size_t k = 0; k < 3; ++k) {
        const MsgRequest& r = messages.shown()[k];
        EXPECT_EQ(r.text, texts[k]);
        EXPECT_EQ(r.title, "TARVOMET version 1.0.0   main");
        EXPECT_EQ(r.icon, MsgIcon::Information);
        EXPECT_EQ(r.buttons, MsgButtons::Ok);
    }
}

TEST_F(HelpMenuEntries, AFailingHelpViewerIsIgnored) {
    // A viewer that reports failure is different from a missing file name: the request is sent
    // once, and the user is told nothing.
    help.setResult(false);
    basisForm().MenuHelpHoofdstuk_Click();
    EXPECT_EQ(help.count(), 1u);
    EXPECT_EQ(messages.count(), 0u);
}

// ---------------------------------------------------------------------------
// The pages and the context numbers.

TEST_F(HelpPages, EveryPageIsInTheResourcesWithItsTitleAndItsLinksLeadToPages) {
    // All file names are gathered before any page is read, because a page may link to one that
    // comes later in the table.
    QStringList files;
    for (const HelpTopic& t : helpTopics()) files << t.file;
    for (const HelpTopic& t : helpTopics()) {
        QFile f(":/help/" + t.file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << t.file.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        // A title with characters such as & may stand in the page escaped or as it is; both forms
        // are accepted.
        EXPECT_TRUE(html.contains("<title>" + t.title.toHtmlEscaped() + "</title>") ||
                    html.contains("<title>" + t.title + "</title>"))
            << t.file.toStdString();
        EXPECT_FALSE(helpTopicText(t.file).trimmed().isEmpty());
        // The whole href value has to equal a file name from the table, so a link with a fragment,
        // a folder or a web address would fail here.
        const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(files.contains(target)) << t.file.toStdString() << " links to " << target.toStdString();
        }
    }
    EXPECT_EQ(helpContentsTopic(), helpTopics().front().file);
}

TEST_F(HelpPages, ContextNumbersOfTheWindowsLeadToTheirPages) {
    const struct {
        int context;
        const char* page;
    } cases[] = {
        {100170, "openfile.html"},          // the Help button of the open dialog
        {100260, "savefile.html"},          // the Help button of the save dialog
        {100700, "compare-reference.html"}, // "Are reference data available ?"
        {100740, "compare-gsd.html"},       // "GSDs from the same population?"
        {100140, "start.html"},   {100130, "start.html"},       {100050, "start.html"},
        {100030, "rawdata.html"}, {100150, "rawdata.html"},     {100160, "plot.html"},
        {100290, "plot.html"},    {100440, "descriptive.html"}, {101210, "descriptive.html"},
        {100630, "tests.html"},   {100650, "tests.html"},       {100670, "mean.html"},
        {1006700, "mean.html"},   {100690, "mean.html"},        {100590, "density.html"},
        {100780, "compare.html"}, {101070, "compare.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(helpTopicForContext(c.context), c.page) << c.context;
    // 100171 lies right after the known 100170 and still leads to the contents page: a number must
    // match exactly, and the nearest one is not taken.
    for (int unknown : {0, -1, 100000, 123456, 100171}) EXPECT_EQ(helpTopicForContext(unknown), "contents.html");
}

TEST_F(HelpPages, SearchFindsThePagesHoldingEveryWord) {
    // value(0) gives an empty string when nothing was found, so a failed search shows up as a
    // failed comparison and not as an access outside the list.
    EXPECT_EQ(searchHelpTopics(QStringLiteral("shapiro-wilk")).value(0), "plot.html");
    // Two words in different case: each page found must hold both, whatever the case.
    const QStringList both = searchHelpTopics(QStringLiteral("LAND jahr"));
    ASSERT_FALSE(both.isEmpty());
    EXPECT_EQ(both.front(), "mean.html");
    for (const QString& f : both) {
        EXPECT_TRUE(helpTopicText(f).contains("Land", Qt::CaseInsensitive));
        EXPECT_TRUE(helpTopicText(f).contains("Jahr", Qt::CaseInsensitive));
    }
    // A search of spaces only holds no word; it has to find nothing rather than match every page.
    EXPECT_TRUE(searchHelpTopics(QStringLiteral("   ")).isEmpty());
    EXPECT_TRUE(searchHelpTopics(QStringLiteral("xylophone")).isEmpty());
    // Markup is not text.
    EXPECT_TRUE(searchHelpTopics(QStringLiteral("href")).isEmpty());
}

TEST_F(HelpPages, OnlyTheProgramsHelpFileIsOurs) {
    // Only the last part of the path counts, in any case, and both kinds of slash separate
    // folders. The names refused below show that the whole file name has to match, ending
    // included.
    for (const char* name : {"Tarvowin.chm", "tarvowin.CHM", "C:\\Program Files\\Tarvomet\\Tarvowin.chm",
                             "/opt/tarvomet/Tarvowin.chm"})
        EXPECT_TRUE(isProgramHelpFile(QString::fromLatin1(name))) << name;
    for (const char* name : {"", "Other.chm", "Tarvowin.chm.txt", "Tarvowin"})
        EXPECT_FALSE(isProgramHelpFile(QString::fromLatin1(name))) << name;
}

// ---------------------------------------------------------------------------
// The help window behind the help layer.

class HelpWindowInstalled : public PeripheryTest {
protected:
    HelpWindowInstalled() {
        // Setting an empty handler is the way to get hold of the current one, which is kept for
        // the destructor; only then is the real viewer installed.
        previous_ = platform::setHelpHandler({});
        installHelpViewer();
    }
    // This body runs before the base fixture is torn down, so the earlier handler is back in place
    // by the time the base class cleans up.
    ~HelpWindowInstalled() override { platform::setHelpHandler(previous_); }
    platform::HelpHandler previous_;
};

TEST_F(HelpWindowInstalled, MenuEntriesShowContentsIndexAndSearch) {
    basisForm().MenuHelpIndex_Click();
    HelpViewer* v = helpViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->navigation->currentIndex(), 1);  // Index
    EXPECT_GT(v->indexList->count(), 20);

    basisForm().MenuHelpZoeken_Click();
    EXPECT_EQ(helpViewer(), v);  // one help window
    EXPECT_EQ(v->navigation->currentIndex(), 2);  // Search
    v->search(QStringLiteral("censored"));
    ASSERT_GT(v->searchResults->count(), 0);
    v->searchResults->setCurrentRow(0);
    // The signal is sent by hand in place of a double click or Enter; it carries the item, and the
    // viewer opens that item's page.
    emit v->searchResults->itemActivated(v->searchResults->item(0));
    EXPECT_TRUE(helpTopicText(v->currentTopic()).contains("censored", Qt::CaseInsensitive));

    // Leaving the contents page first makes the next check count: the Contents entry has to change
    // both the tab and the page.
    v->showTopic(QStringLiteral("mean.html"));
    basisForm().MenuHelpHoofdstuk_Click();
    EXPECT_EQ(v->navigation->currentIndex(), 0);  // Contents
    EXPECT_EQ(v->currentTopic(), "contents.html");
    EXPECT_TRUE(v->browser->toPlainText().contains("Work through the windows"));
}

TEST_F(HelpWindowInstalled, ContextNumbersOpenTheirPageAndUnknownOnesTheContents) {
    EXPECT_TRUE(platform::showHelp(QStringLiteral("Tarvowin.chm"), HelpCommand::Context, 100740));
    ASSERT_NE(helpViewer(), nullptr);
    EXPECT_EQ(helpViewer()->currentTopic(), "compare-gsd.html");
    EXPECT_TRUE(helpViewer()->browser->toPlainText().contains("GSDs from the same population?"));
    platform::showHelp(QStringLiteral("Tarvowin.chm"), HelpCommand::Context, 100170);
    EXPECT_EQ(helpViewer()->currentTopic(), "openfile.html");
    platform::showHelp(QStringLiteral("Tarvowin.chm"), HelpCommand::Context, 424242);
    EXPECT_EQ(helpViewer()->currentTopic(), "contents.html");
}

TEST_F(HelpWindowInstalled, AnotherHelpFileIsRefusedAndOpensNothing) {
    EXPECT_FALSE(platform::showHelp(QStringLiteral("Other.chm"), HelpCommand::Contents));
    // The file name is refused before a window is made, so there is still no viewer at all.
    EXPECT_EQ(helpViewer(), nullptr);
}

TEST_F(HelpWindowInstalled, TheIndexNarrowsToTheTypedStartAndOpensItsFirstEntry) {
    platform::showHelp(QStringLiteral("Tarvowin.chm"), HelpCommand::Index);
    HelpViewer* v = helpViewer();
    ASSERT_NE(v, nullptr);
    v->indexEdit->setText(QStringLiteral("lei"));
    int shown = 0;
    for (int i = 0; i < v->indexList->count(); ++i) {
        // Entries that do not match are hidden, not removed, so count() still covers the whole
        // index and each item has to be asked.
        if (!v->indexList->item(i)->isHidden()) {
            ++shown;
            EXPECT_TRUE(v->indexList->item(i)->text().startsWith("Leidel"));
        }
    }
    EXPECT_EQ(shown, 1);
    // Enter opens the first entry still visible, here the Leidel one, and not the first entry of
    // the full list.
    emit v->indexEdit->returnPressed();
    EXPECT_EQ(v->currentTopic(), "tests.html");
}

TEST_F(HelpWindowInstalled, ALinkBetweenPagesIsFollowed) {
    platform::showHelp(QStringLiteral("Tarvowin.chm"), HelpCommand::Contents);
    HelpViewer* v = helpViewer();
    ASSERT_NE(v, nullptr);
    // The browser gets a full resource address, while currentTopic reports just the file name.
    v->browser->setSource(QUrl(QStringLiteral("qrc:/help/limits.html")));
    EXPECT_EQ(v->currentTopic(), "limits.html");
    v->close();  // closing hides it; the next request shows it again
    EXPECT_FALSE(v->isVisible());
    platform::showHelp(QStringLiteral("Tarvowin.chm"), HelpCommand::Context, 100590);
    EXPECT_EQ(helpViewer(), v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->currentTopic(), "density.html");
}

}  // namespace

namespace {
// The help window beside the program's window, never across the screen's edges.
TEST(HelpWindowPlace, BesideTheOwnerAndWhollyOnTheScreen) {
    // The window goes to the right of the owner if its preferred width fits, else to the left.
    // With the owner at x 100 and 820 wide, 1920 - 920 = 1000 pixels are free on the right, so it
    // opens at 920. With the owner at 1000 only 100 are free there, so it opens on the left at
    // 1000 - 740 = 260. Its height follows the owner's 650 rather than the preferred 560.
    const QRect screen(0, 0, 1920, 1080);
    const QSize preferred(740, 560);
    struct Case {
        const char* what;
        QRect owner;
        QRect expected;
    };
    // When 740 fits on neither side, the width may shrink, but not below 480: 550 free pixels give
    // a window 550 wide. With 240 on the left and 380 on the right, both are too narrow, so it
    // keeps 740 and lies against the right edge at 1920 - 740 = 1180, over part of the owner.
    // Vertically, an owner at 700 with height 650 would end at 1350, so the top is lifted to 1080
    // - 650 = 430.
    const Case cases[] = {
        {"room on the right", {100, 100, 820, 650}, {920, 100, 740, 650}},
        {"room on the left only", {1000, 200, 820, 650}, {260, 200, 740, 650}},
        {"centred on a wide screen: narrowed to the right side's room", {550, 215, 820, 650}, {1370, 215, 550, 650}},
        {"no room either side: at the edge of the wider side", {240, 215, 1300, 650}, {1180, 215, 740, 650}},
        {"narrowed to the left side's room", {560, 215, 1300, 650}, {0, 215, 560, 650}},
        {"at the left edge", {400, 215, 1450, 650}, {0, 215, 740, 650}},
        {"owner partly below the screen: lifted onto it", {100, 700, 820, 650}, {920, 430, 740, 650}},
        {"owner above the screen's top", {100, -40, 820, 650}, {920, 0, 740, 650}},
        {"owner taller than the screen", {100, 0, 820, 1500}, {920, 0, 740, 1080}},
        {"no owner: centred", {}, {590, 260, 740, 560}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect r = helpWindowPlace(c.owner, preferred, 480, screen);
        EXPECT_EQ(r, c.expected);
        EXPECT_TRUE(screen.contains(r));
        // Narrowing is accepted only when it avoids covering the owner; a window that overlaps the
        // owner has to keep its full width. A null owner has nothing to cover.
        if (!c.owner.isNull() && r.width() < preferred.width()) {
            EXPECT_FALSE(r.intersects(c.owner)) << "narrowed to stay beside the owner";
        }
    }
    // A screen narrower than the preferred width: the window fills it.
    const QRect small(0, 0, 640, 480);
    EXPECT_EQ(helpWindowPlace({0, 0, 640, 480}, preferred, 480, small), QRect(0, 0, 640, 480));
}

TEST_F(HelpWindowInstalled, OpensBesideTheWindowThatAsksAndStaysWhereTheUserPutsIt) {
    AnalysisWindow& w = descriptForm();
    showForm(w);
    w.move(20, 10);
    w.activateWindow();
    w.MenuHelpIndex_Click();
    HelpViewer* v = helpViewer();
    ASSERT_NE(v, nullptr);
    const QRect screen = v->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(v->frameGeometry())) << "help at " << v->frameGeometry().x() << ","
                                                     << v->frameGeometry().y();
    // helpWindowPlace reckons with outer sizes, frame included, while geometry() leaves the frame
    // out. The frame's four margins are therefore measured on the asking window, added to the
    // preferred size, and taken off the expected place again.
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    // Sizes are given in twips, 1440 to the inch: at 96 dots per inch that is 15 to a pixel, so
    // 11000 is about 733 pixels, 8000 about 533, and the least width of 7200 is 480.
    const QSize preferred(twips::toPixels(11000) + frame.left() + frame.right(),
                          twips::toPixels(8000) + frame.top() + frame.bottom());
    EXPECT_EQ(v->geometry(), helpWindowPlace(outer, preferred, twips::toPixels(7200), screen).marginsRemoved(frame));
    // While it is open a further request leaves it where it is.
    v->move(v->x() - 5, v->y());
    const QPoint moved = v->pos();
    w.MenuHelpZoeken_Click();
    EXPECT_EQ(v->pos(), moved);
}

// The help window as an ordinary window of its own: no owner, no transient parent, a plain
// top-level window that is neither modal nor kept on top.
void expectOrdinaryWindow(const HelpViewer* v, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(v->parentWidget(), nullptr);
    // The native window must exist before its transient parent can be asked for. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_NE(v->windowHandle(), nullptr);
    EXPECT_EQ(v->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(v->windowType(), Qt::Window);
    EXPECT_FALSE(v->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(v->windowModality(), Qt::NonModal);
    EXPECT_TRUE(v->isVisible());
}

// A click on a page of the help window's contents list, as the user makes it: a window blocked by
// a modal box drops it.
void clickContentsEntry(HelpViewer* v, const QString& title) {
    const QList<QListWidgetItem*> items = v->contentsList->findItems(title, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << title.toStdString();
    // An item view receives mouse events in its viewport, and visualItemRect gives the entry's
    // place in the viewport's coordinates, so the click has to go there and not to the list widget
    // itself.
    QTest::mouseClick(v->contentsList->viewport(), Qt::LeftButton, {},
                      v->contentsList->visualItemRect(items.front()).center());
}

TEST_F(HelpWindowInstalled, HelpAskedFromAModalDialogIsUsableAndOutlivesTheDialog) {
    QDialog dialog;
    HelpViewer* during = nullptr;
    // The callback has to be registered before exec(), which does not return until the dialog is
    // closed; the reject() at its end is what lets the test go on.
    whenModalShown<QDialog>([&](QDialog* d) {
        EXPECT_TRUE(platform::showHelp(QStringLiteral("Tarvowin.chm"), HelpCommand::Context, 100260));
        during = helpViewer();
        ASSERT_NE(during, nullptr);
        // A window of the modal dialog is not blocked by it.
        EXPECT_EQ(during->parentWidget(), d);
        EXPECT_TRUE(during->isWindow());
        d->reject();
    });
    dialog.exec();
    ASSERT_NE(helpViewer(), nullptr);
    EXPECT_EQ(helpViewer(), during);
    // A widget is deleted together with its parent, so the viewer must be released from the dialog
    // before the dialog is destroyed. That it is the same object as before shows it was moved to a
    // life of its own and not made anew.
    EXPECT_EQ(helpViewer()->parentWidget(), nullptr);
    EXPECT_TRUE(helpViewer()->isVisible());
    EXPECT_EQ(helpViewer()->currentTopic(), "savefile.html");
    expectOrdinaryWindow(helpViewer(), "after the dialog");
}

// The comparison window's first question, asked while the program moves to that window (no window
// active yet): its Help opens the topic with the question still open, the help window takes clicks
// meanwhile, and it stays an ordinary window after the answer. The same for a file dialog's Help.
TEST_F(HelpWindowInstalled, HelpFromAQuestionOrAFileDialogIsUsableWhileItIsOpenAndAnOrdinaryWindowAfter) {
    AnalysisWindow& w = descriptForm();
    showForm(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // With no active window, the message box cannot find its owner that way, so this function
    // supplies it. The earlier function is kept and put back at the end of the test.
    const platform::DialogOwnerFunction previousOwner = platform::setDialogOwnerFunction([&w] { return &w; });
    QApplication::setActiveWindow(nullptr);

    MsgRequest question;
    question.text = "Are reference data available ?";
    question.buttons = MsgButtons::YesNo;
    question.icon = MsgIcon::Question;
    question.help = true;
    question.helpFile = "Tarvowin.chm";
    question.helpContext = 100700;
    whenModalShown<QMessageBox>([&](QMessageBox* box) {
        EXPECT_EQ(box->parentWidget(), &w) << "the box belongs to the window being shown";
        // A window-modal box blocks only its owner's family of windows. The help window has no
        // owner here, so it goes on taking clicks; an application-modal box would block it too.
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        box->button(QMessageBox::Help)->click();
        EXPECT_EQ(QApplication::activeModalWidget(), box) << "the question stays open";
        HelpViewer* v = helpViewer();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->currentTopic(), "compare-reference.html");
        expectOrdinaryWindow(v, "while the question is open");
        // The page was compare-reference.html a moment ago, so a change to limits.html can only
        // come from a click that got through.
        clickContentsEntry(v, QStringLiteral("Limits"));
        EXPECT_EQ(v->currentTopic(), "limits.html") << "the help window takes no clicks";
        box->button(QMessageBox::No)->click();
    });
    // This call blocks until the callback above clicks No, so all the checks in the callback have
    // run by the time the answer is compared.
    EXPECT_EQ(platform::showQtMessageBox(question), MsgAnswer::No);
    ASSERT_NE(helpViewer(), nullptr);
    expectOrdinaryWindow(helpViewer(), "after the answer");
    EXPECT_EQ(helpViewer()->currentTopic(), "limits.html");

    platform::FileDialogRequest open;
    open.filter = "Tarvomet Files (*.tvm)|*.tvm";
    open.helpButton = true;
    open.helpFile = "Tarvowin.chm";
    open.helpContext = 100170;
    whenModalShown<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowModality(), Qt::WindowModal);
        // The Help button is found through the button box inside the dialog, which needs the
        // dialog drawn by Qt; a native file dialog has no such child to click.
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
        HelpViewer* v = helpViewer();
        EXPECT_EQ(v->currentTopic(), "openfile.html");
        expectOrdinaryWindow(v, "while the file dialog is open");
        clickContentsEntry(v, QStringLiteral("Density picture"));
        EXPECT_EQ(v->currentTopic(), "density.html") << "the help window takes no clicks";
        d->reject();
    });
    // This local object hides the fixture's dialogs, so a real QFileDialog opens instead of a
    // prepared answer being returned.
    platform::QtFileDialogs dialogs;
    // A rejected dialog gives an empty optional, not an empty file name.
    EXPECT_FALSE(dialogs.openFile(open).has_value());
    expectOrdinaryWindow(helpViewer(), "after the file dialog");
    platform::setDialogOwnerFunction(previousOwner);
}

TEST_F(HelpWindowInstalled, LinksOutOfTheHelpAreNotFollowed) {
    platform::showHelp(QStringLiteral("Tarvowin.chm"), HelpCommand::Context, 100700);
    HelpViewer* v = helpViewer();
    ASSERT_NE(v, nullptr);
    // The signal carries the address as written in the page. A relative name of a help page is
    // followed, while the web and file addresses below leave the current page in place.
    emit v->browser->anchorClicked(QUrl(QStringLiteral("compare.html")));
    EXPECT_EQ(v->currentTopic(), "compare.html");
    emit v->browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    emit v->browser->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(v->currentTopic(), "compare.html");
}
}  // namespace
