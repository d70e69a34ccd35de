// Message boxes on screen: text preparation, the box built for a request,
// and the Help button that opens a topic while the question stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/Help.h"
#include "platform/MessageBoxQt.h"
#include "support/gui_Recorders.h"

using platform::buildMessageBox;
using platform::screenText;

namespace {
// A std::string, so that the cases below can join it to literals with +, which two plain literals
// do not allow.
const std::string CR = "\r";

// Runs `act` on the next modal box once the event loop shows it.
void whenBoxShown(std::function<void(QMessageBox*)> act) {
    // Queue this before the call that shows the box, because that call blocks until the box is
    // answered. act is held by copy, while the variables it refers to must outlast the box.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box open";
        act(box);
    });
}
}  // namespace

TEST(MessageBoxQt, LineBreaksOnScreenOnly) {
    struct Case {
        std::string in;
        QString out;
    };
    // CR LF counts as one break and a lone CR or LF as one each, so "a\r\n\r\nb" gives two line
    // breaks, not four. A break at the end is kept.
    const Case cases[] = {
        {"one" + CR + "two", "one\ntwo"},
        {"one\r\ntwo", "one\ntwo"},
        {"one\ntwo", "one\ntwo"},
        {"a" + CR + CR + "b", "a\n\nb"},  // two CRs: an empty line between
        {"a\r\n\r\nb", "a\n\nb"},
        {"end" + CR, "end\n"},
        {"no break", "no break"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(screenText(c.in), c.out) << c.in;
}

TEST(MessageBoxQt, EmptyTitleIsTheDefaultTitle) {
    EXPECT_EQ(platform::screenTitle(""), platform::defaultMessageTitle());
    EXPECT_EQ(platform::screenTitle("Print error"), "Print error");
    // The default title is shared by the whole process, so it is saved here and put back at the
    // end for the tests that follow.
    const QString before = platform::defaultMessageTitle();
    platform::setDefaultMessageTitle("Tarvomet");
    MsgRequest r;
    r.text = "x";
    // The request has no title of its own, so the box takes the default that is set at the time it
    // is built.
    EXPECT_EQ(buildMessageBox(r)->windowTitle(), "Tarvomet");
    platform::setDefaultMessageTitle(before);
}

TEST(MessageBoxQt, BoxHasTheButtonsDefaultAndIconAsked) {
    struct Case {
        MsgButtons buttons;
        int defaultButton;
        std::vector<QMessageBox::StandardButton> expected;
        QMessageBox::StandardButton expectedDefault;
    };
    // The default button is an index from 0 into the buttons in the order listed: 1 in YesNo is
    // No, 2 in YesNoCancel is Cancel. An index past the end, such as 7 with three buttons, falls
    // back to the first one, Yes.
    const Case cases[] = {
        {MsgButtons::Ok, 0, {QMessageBox::Ok}, QMessageBox::Ok},
        {MsgButtons::OkCancel, 1, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel},
        {MsgButtons::YesNo, 1, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No},
        {MsgButtons::YesNo, 0, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes},
        {MsgButtons::YesNoCancel, 2, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel},
        {MsgButtons::YesNoCancel, 7, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Yes},
    };
    for (const auto& c : cases) {
        MsgRequest r;
        r.text = "Are you sure" + CR + "really?";
        r.buttons = c.buttons;
        r.defaultButton = c.defaultButton;
        r.icon = MsgIcon::Exclamation;
        auto box = buildMessageBox(r);
        // The count together with the lookups below proves that the box has exactly these buttons
        // and no extra one.
        EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(c.expected.size()));
        for (auto b : c.expected) EXPECT_NE(box->button(b), nullptr);
        EXPECT_EQ(box->button(QMessageBox::Help), nullptr);
        EXPECT_EQ(box->defaultButton(), box->button(c.expectedDefault));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->text(), "Are you sure\nreally?");
    }
}

// A short text under a long title: the box is wide enough for the whole title, so no window
// manager cuts it; a box with a long text keeps its own, larger width.
TEST(MessageBoxQt, BoxIsAtLeastAsWideAsItsTitle) {
    MsgRequest r;
    r.text = "File contains less than 2 records.";
    r.title = "Loading  the *.TVM file /home/hygienist/welding hall B.tvm";
    r.icon = MsgIcon::Exclamation;
    auto box = buildMessageBox(r);
    box->show();
    // Lets the show and layout events run, so that the width read below is the one on screen.
    QApplication::processEvents();
    const int needed = platform::titleBarWidth(box->windowTitle());
    // The title bar needs more than the bare text width, so a box merely as wide as its title text
    // would not pass.
    EXPECT_GT(needed, QFontMetrics(QApplication::font()).horizontalAdvance(box->windowTitle()));
    EXPECT_GE(box->width(), needed);
    box->hide();

    // A title longer than the screen is wide: the box stays on the screen.
    r.title = "Loading  the *.TVM file " + std::string(300, 'n') + ".tvm";
    auto longTitle = buildMessageBox(r);
    longTitle->show();
    QApplication::processEvents();
    EXPECT_LE(longTitle->width(), longTitle->screen()->availableGeometry().width());
    longTitle->hide();

    r.title = "Save";
    // One long word under a short title: the text now sets the width, which must hold at least 100
    // of the 200 letters, so fitting the title must not narrow the box.
    r.text = std::string(200, 'x');
    auto wide = buildMessageBox(r);
    wide->show();
    QApplication::processEvents();
    EXPECT_GE(wide->width(), QFontMetrics(wide->font()).horizontalAdvance(QString(100, u'x')));
    wide->hide();
}

TEST(MessageBoxQt, MarkupInATextIsShownAsItStands) {
    MsgRequest r;
    r.text = "<b>value</b> < 1E-10";
    auto box = buildMessageBox(r);
    // By default Qt guesses whether a text is rich text, and then "<b>" would turn into bold type
    // and vanish from the message.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(MessageBoxQt, AnswersFromTheButtonPressed) {
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton press;
        MsgAnswer expected;
    };
    const Case cases[] = {
        {MsgButtons::Ok, QMessageBox::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, QMessageBox::Cancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, QMessageBox::No, MsgAnswer::No},
        {MsgButtons::YesNoCancel, QMessageBox::Yes, MsgAnswer::Yes},
    };
    for (const auto& c : cases) {
        MsgRequest r;
        r.text = "q";
        r.buttons = c.buttons;
        // Queued anew for each case, since a timer serves one box only; c is copied into the
        // lambda that runs later.
        whenBoxShown([c](QMessageBox* box) { box->button(c.press)->click(); });
        EXPECT_EQ(platform::showQtMessageBox(r), c.expected);
    }
}

TEST(MessageBoxQt, EscapeGivesCancelOrNo) {
    struct Case {
        MsgButtons buttons;
        MsgAnswer expected;
    };
    // The answer depends on the button set: Cancel where there is one, otherwise No, and Ok for a
    // box with nothing else to choose.
    for (const Case& c : {Case{MsgButtons::OkCancel, MsgAnswer::Cancel}, Case{MsgButtons::YesNo, MsgAnswer::No},
                          Case{MsgButtons::YesNoCancel, MsgAnswer::Cancel}, Case{MsgButtons::Ok, MsgAnswer::Ok}}) {
        MsgRequest r;
        r.text = "q";
        r.buttons = c.buttons;
        // Closes the box without pressing a button, so the answer cannot be read from a clicked
        // one.
        whenBoxShown([](QMessageBox* box) { box->reject(); });
        EXPECT_EQ(platform::showQtMessageBox(r), c.expected);
    }
}

TEST(MessageBoxQt, HelpButtonOpensTheTopicAndTheQuestionStays) {
    HelpRecorder help;
    MsgRequest r;
    r.text = "Equal GSD?";
    r.buttons = MsgButtons::YesNoCancel;
    r.help = true;
    r.helpFile = "Tarvowin.chm";
    r.helpContext = 2870;
    int shown = 0;
    // Captures by reference are fine here, as showQtMessageBox below does not return before both
    // lambdas have run.
    whenBoxShown([&](QMessageBox* box) {
        ++shown;
        ASSERT_NE(box->button(QMessageBox::Help), nullptr);
        // Help is no answer. The second lambda is queued only after this click, so it meets the
        // box that is open once the help call is done.
        box->button(QMessageBox::Help)->click();
        // The box comes back for the answer.
        whenBoxShown([&](QMessageBox* again) {
            ++shown;
            again->button(QMessageBox::No)->click();
        });
    });
    EXPECT_EQ(platform::showQtMessageBox(r), MsgAnswer::No);
    // One count for the box where Help was pressed and one for the box that took the answer.
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(help.count(), 1u);
    EXPECT_EQ(help.last().helpFile, "Tarvowin.chm");
    EXPECT_EQ(help.last().command, platform::HelpCommand::Context);
    EXPECT_EQ(help.last().context, 2870);
}

// F1 in a box with Help is its Help button; a box without Help does not take its owner window's
// number.
TEST(MessageBoxQt, F1InABoxOpensItsOwnTopicOnly) {
    HelpRecorder help;
    platform::installF1Help();
    QWidget owner;
    // The owner gets a number different from the box's 100740, so a help call that took the wrong
    // one would show in the recorder.
    platform::setHelpContext(&owner, 100440);
    owner.show();
    owner.activateWindow();
    // The owner must really be the active window, or the second half would not show that its
    // number is left alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));

    MsgRequest r;
    r.text = "GSDs from the same population?";
    r.buttons = MsgButtons::YesNoCancel;
    r.help = true;
    r.helpContext = 100740;
    whenBoxShown([&](QMessageBox* box) {
        QTest::keyClick(box, Qt::Key_F1);
        // F1 reaches the same help as the button, yet the very same box must still be the modal
        // one afterwards, ready for its answer.
        EXPECT_EQ(QApplication::activeModalWidget(), box) << "the question stays open";
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(platform::showQtMessageBox(r), MsgAnswer::Yes);
    ASSERT_EQ(help.count(), 1u);
    EXPECT_EQ(help.last().command, platform::HelpCommand::Context);
    EXPECT_EQ(help.last().context, 100740);

    // Neither help nor a context is set, so F1 finds nothing in this box and must not go on to the
    // owner's 100440.
    MsgRequest plain;
    plain.text = "Print error";
    whenBoxShown([](QMessageBox* box) {
        QTest::keyClick(box, Qt::Key_F1);
        box->button(QMessageBox::Ok)->click();
    });
    platform::showQtMessageBox(plain);
    // Still the one call from the first box, as the recorder runs through both halves of the test.
    EXPECT_EQ(help.count(), 1u) << "a box without Help opens no help";
}

TEST(MessageBoxQt, InstalledHandlerServesMsgBox) {
    platform::installQtMessageBoxes();
    // MsgBox takes no box object, so the title seen here shows that its arguments reached the Qt
    // box through the installed handler.
    whenBoxShown([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Exit");
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(MsgBox("Quit?", "Exit", MsgButtons::YesNo, MsgIcon::None, 1), MsgAnswer::Yes);
    // The handler is global; clearing it keeps later tests in this process from opening real boxes
    // that nobody answers.
    setMsgHandler({});
}
