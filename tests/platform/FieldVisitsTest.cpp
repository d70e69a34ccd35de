// The checked entry boxes: one leave check per edited visit, none for a visit without an edit
// (unless the window's code asked for the value there), none for focus moves caused by other
// windows, popups, dialogs, running handlers or the window's own hiding.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>

#include "platform/FieldVisits.h"
#include "platform/UpDownControl.h"
#include "support/gui_Fixture.h"

namespace {

class FieldVisitsTest : public GuiTest {
protected:
    FieldVisitsTest() {
        window.setObjectName("window");
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit*& b : boxes) {
            b = new QLineEdit(&window);
            layout->addWidget(b);
        }
        combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItems({"ppm", "mg/m3"});
        layout->addWidget(combo);
        button = new QPushButton("button", &window);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window, 500);
        focus(button);  // not in a box to begin with
        visits = std::make_unique<platform::FieldVisits>();
    }

    // Watches box k, logging "in k", "out k" and "enter k".
    void watch(int k, bool withEnter = false) {
        platform::FieldVisits::Handlers h;
        h.entered = [this, k] { log += "in" + std::to_string(k) + " "; };
        h.left = [this, k] { log += "out" + std::to_string(k) + " "; };
        if (withEnter) h.enterKey = [this, k] { log += "enter" + std::to_string(k) + " "; };
        visits->watch(boxes[k], h);
    }

    static void focus(QWidget* w, Qt::FocusReason reason = Qt::TabFocusReason) {
        w->setFocus(reason);
        QCoreApplication::processEvents();
    }

    static void send(QWidget* w, QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent e(type, reason);
        QCoreApplication::sendEvent(w, &e);
    }

    QWidget window;
    QLineEdit* boxes[3] = {};
    QComboBox* combo = nullptr;
    QPushButton* button = nullptr;
    std::unique_ptr<platform::FieldVisits> visits;
    std::string log;
};

}  // namespace

TEST_F(FieldVisitsTest, EachEditedVisitEndsWithOneLeaveCheck) {
    watch(0);
    watch(1);
    focus(boxes[0]);
    QTest::keyClicks(boxes[0], "12");
    focus(boxes[1]);
    QTest::keyClicks(boxes[1], "3");
    focus(button);
    focus(boxes[0], Qt::MouseFocusReason);
    QTest::keyClicks(boxes[0], "4");
    focus(button);
    EXPECT_EQ(log, "in0 out0 in1 out1 in0 out0 ");
}

// A box the user enters and leaves without an edit keeps what it shows: no check reads its text
// back. A visit the window's code started (it asks for the value there) is checked all the same.
TEST_F(FieldVisitsTest, AVisitWithoutAnEditRunsNoCheck) {
    int checks = 0, unedited = 0;
    QLineEdit* box = boxes[0];
    visits->watch(box, {.entered = [box] { box->setText("50.3"); },  // the stored 50.3264, rounded
                        .left = [&] { ++checks; },
                        .leftUnedited = [&] { ++unedited; }});
    const auto retype = [box](const QString& text) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    const struct {
        const char* visit;
        Qt::FocusReason reason;
        std::function<void()> action;
        bool checked;
    } cases[] = {
        {"clicked into and left", Qt::MouseFocusReason, [] {}, false},
        {"reached with Tab and left", Qt::TabFocusReason, [] {}, false},
        {"reached with Backtab and left", Qt::BacktabFocusReason, [] {}, false},
        {"a digit typed", Qt::MouseFocusReason, [box] { QTest::keyClicks(box, "1"); }, true},
        {"a new value typed", Qt::TabFocusReason, [&] { retype("7"); }, true},
        {"a digit typed and erased", Qt::MouseFocusReason,
         [box] {
             QTest::keyClick(box, Qt::Key_End);
             QTest::keyClicks(box, "9");
             QTest::keyClick(box, Qt::Key_Backspace);
         },
         true},
        // Typed by the user: the value is given as typed, though it reads as what was shown.
        {"the shown text typed again", Qt::TabFocusReason, [&] { retype("50.3"); }, true},
        {"blanks typed around it", Qt::TabFocusReason, [&] { retype("  50.3 "); }, true},
        {"the cursor moved and a text selected", Qt::MouseFocusReason,
         [box] {
             QTest::keyClick(box, Qt::Key_Home);
             QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
         },
         false},
        {"changed by a control beside it", Qt::TabFocusReason, [box] { box->setText("51"); }, true},
        {"focused by the window's code", Qt::OtherFocusReason, [] {}, true},
    };
    for (const auto& c : cases) {
        checks = unedited = 0;
        focus(box, c.reason);
        c.action();
        focus(button);
        EXPECT_EQ(checks, c.checked ? 1 : 0) << c.visit;
        EXPECT_EQ(unedited, c.checked ? 0 : 1) << c.visit;
    }

    // The window shown again puts the focus into the box before it is activated (its activation
    // handling asks for the value there): the focus arrives with the activation, and the visit
    // is checked. The focus given back to the box of a visit that navigation ended (hidden and
    // shown again): not checked.
    const auto showAgain = [&](QWidget* asked) {
        window.show();
        if (asked) asked->setFocus(Qt::OtherFocusReason);
        window.activateWindow();
        QApplication::setActiveWindow(&window);  // the offscreen platform does not activate it again
        QCoreApplication::processEvents();
    };
    checks = unedited = 0;
    window.hide();
    showAgain(box);
    ASSERT_TRUE(box->hasFocus());
    focus(button);
    EXPECT_EQ(checks, 1) << "asked for before the activation";
    focus(box, Qt::MouseFocusReason);
    visits->endVisit();
    window.hide();
    showAgain(nullptr);
    ASSERT_TRUE(box->hasFocus());
    focus(button);
    EXPECT_EQ(checks, 1) << "given back by the activation";
    EXPECT_EQ(unedited, 1);

    // A menu command during a visit takes only an edited text; the check ran for it once.
    focus(box, Qt::MouseFocusReason);
    visits->runPendingLeave();
    EXPECT_EQ(checks, 1);
    QTest::keyClicks(box, "2");
    visits->runPendingLeave();
    visits->runPendingLeave();
    focus(button);
    EXPECT_EQ(checks, 2);

    // A window shown for the first time: Qt gives the focus to its first box itself.
    QWidget fresh;
    auto* first = new QLineEdit(&fresh);
    auto* second = new QLineEdit(&fresh);
    (new QVBoxLayout(&fresh))->addWidget(first);
    fresh.layout()->addWidget(second);
    int firstChecks = 0;
    visits->watch(first, {.entered = [first] { first->setText("6.1"); }, .left = [&] { ++firstChecks; }});
    fresh.show();
    fresh.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
    ASSERT_TRUE(first->hasFocus());
    focus(second);
    EXPECT_EQ(firstChecks, 0) << "the first focus of a window";
}

// An empty box has no shown value to keep: leaving it runs its check (which asks for a value)
// once per visit, also without an edit; after Enter has checked it, leaving waits for an edit.
TEST_F(FieldVisitsTest, AnEmptyBoxIsCheckedOncePerVisit) {
    int checks = 0, entered = 0;
    QLineEdit* box = boxes[0];
    visits->watch(box, {.left = [&] { ++checks; }, .enterKey = [&] { ++entered; }});
    for (const Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        checks = 0;
        focus(box, reason);
        focus(button);
        EXPECT_EQ(checks, 1) << "reason " << reason;
    }
    checks = 0;
    focus(box);
    QTest::keyClick(box, Qt::Key_Return);
    focus(button);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(checks, 0) << "Enter checked the empty box already";
}

TEST_F(FieldVisitsTest, OtherWindowsAndPopupsAreNoVisitAndNoLeave) {
    watch(0);
    focus(boxes[0]);
    QTest::keyClicks(boxes[0], "1");
    for (Qt::FocusReason r : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        send(boxes[0], QEvent::FocusOut, r);
        send(boxes[0], QEvent::FocusIn, r);
    }
    EXPECT_EQ(log, "in0 ");
    focus(button);
    EXPECT_EQ(log, "in0 out0 ");
}

TEST_F(FieldVisitsTest, RealModalDialogDoesNotEndTheVisit) {
    watch(0);
    focus(boxes[0]);
    QTest::keyClicks(boxes[0], "1");
    QDialog d;
    bool boxLostFocus = false;
    QTimer::singleShot(0, &d, [&] {
        (void)QTest::qWaitForWindowActive(&d, 200);
        boxLostFocus = !boxes[0]->hasFocus();
        d.accept();
    });
    d.exec();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    EXPECT_TRUE(boxLostFocus) << "the dialog had the focus";
    EXPECT_EQ(log, "in0 ");
    EXPECT_TRUE(boxes[0]->hasFocus());
    focus(button);
    EXPECT_EQ(log, "in0 out0 ");
}

// A check that shows a real dialog: the box the user tabbed to gets the focus only once the
// dialog is gone, with the activation; it is the user's visit, checked after an edit only.
TEST_F(FieldVisitsTest, BoxReachedBehindACheckDialogIsTheUsersVisit) {
    int checks1 = 0;
    platform::FieldVisits::Handlers h0;
    h0.left = [this] {
        log += "out0 ";
        QDialog d;
        QTimer::singleShot(0, &d, [&] {
            (void)QTest::qWaitForWindowActive(&d, 200);
            d.accept();
        });
        d.exec();
    };
    visits->watch(boxes[0], h0);
    visits->watch(boxes[1], {.entered = [this] { boxes[1]->setText("6.1"); }, .left = [&] { ++checks1; }});
    focus(boxes[0]);
    QTest::keyClicks(boxes[0], "1");
    QTest::keyClick(boxes[0], Qt::Key_Tab);
    window.activateWindow();  // as the window manager does once the dialog is gone
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    ASSERT_TRUE(boxes[1]->hasFocus());
    EXPECT_EQ(log, "out0 ");
    focus(button);
    EXPECT_EQ(checks1, 0);
}

TEST_F(FieldVisitsTest, LeavesDuringAHandlerAreNotChecked) {
    // Box 0's check moves the focus through box 1 to the button: box 1 is visited, not checked.
    platform::FieldVisits::Handlers h0;
    h0.left = [this] {
        log += "out0 ";
        boxes[1]->setFocus(Qt::OtherFocusReason);
        button->setFocus(Qt::OtherFocusReason);
    };
    visits->watch(boxes[0], h0);
    watch(1);
    focus(boxes[0]);
    QTest::keyClicks(boxes[0], "1");
    focus(boxes[2]);
    EXPECT_EQ(log, "out0 in1 ");
    EXPECT_TRUE(visits->visiting() == nullptr);
    EXPECT_FALSE(visits->handlerRunning());
}

TEST_F(FieldVisitsTest, BoxHiddenOrDisabledByTheWindowIsNotLeft) {
    watch(0);
    watch(1);
    focus(boxes[0]);
    boxes[0]->hide();
    QCoreApplication::processEvents();
    focus(boxes[1]);
    boxes[1]->setEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, "in0 in1 ");
}

TEST_F(FieldVisitsTest, EnterRunsItsHandlerAndTheLeaveWaitsForAnEdit) {
    watch(0, true);
    watch(1);
    QSignalSpy returned0(boxes[0], &QLineEdit::returnPressed);
    QSignalSpy returned1(boxes[1], &QLineEdit::returnPressed);
    focus(boxes[0]);
    QTest::keyClick(boxes[0], Qt::Key_Return);
    focus(boxes[1]);
    EXPECT_EQ(log, "in0 enter0 in1 ");
    EXPECT_EQ(returned0.count(), 0) << "the box with an Enter handler takes the key";
    QTest::keyClicks(boxes[1], "7");
    QTest::keyClick(boxes[1], Qt::Key_Return);
    EXPECT_EQ(returned1.count(), 1) << "without one the box handles it";

    log.clear();
    focus(boxes[0]);
    QTest::keyClick(boxes[0], Qt::Key_Enter);
    QTest::keyClicks(boxes[0], "5");
    focus(button);
    EXPECT_EQ(log, "out1 in0 enter0 out0 ") << "an edit after Enter is checked on leaving";
}

TEST_F(FieldVisitsTest, PendingLeaveRunsOnceAndEndVisitForgets) {
    watch(0);
    focus(boxes[0]);
    QTest::keyClicks(boxes[0], "1");
    visits->runPendingLeave();
    visits->runPendingLeave();
    focus(button);
    EXPECT_EQ(log, "in0 out0 ") << "the check ran for this visit already";

    log.clear();
    focus(boxes[0]);
    QTest::keyClicks(boxes[0], "x");
    visits->endVisit();
    focus(button);
    visits->runPendingLeave();
    EXPECT_EQ(log, "in0 ");
}

TEST_F(FieldVisitsTest, ComboBoxEditsAndChoicesCount) {
    int left = 0;
    visits->watch(combo, {.left = [&] { ++left; }});
    focus(combo);
    visits->runPendingLeave();
    EXPECT_EQ(left, 1);
    visits->runPendingLeave();
    EXPECT_EQ(left, 1);
    QTest::keyClicks(combo, "p");
    visits->runPendingLeave();
    EXPECT_EQ(left, 2);
    combo->activated(1);
    visits->runPendingLeave();
    EXPECT_EQ(left, 3);
}

TEST_F(FieldVisitsTest, ClickSelectsTheWholeTextWhenAsked) {
    visits->watch(boxes[0], {.selectAllAfterClick = true});
    boxes[0]->setText("0.125");
    QTest::mouseClick(boxes[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes[0]->selectedText(), "0.125");
}

TEST_F(FieldVisitsTest, UpDownStepsWithinItsRange) {
    platform::UpDownControl updown(&window);
    updown.setRange(2, 4);
    updown.setValueSilently(9);
    EXPECT_EQ(updown.value(), 4);
    QSignalSpy changed(&updown, &platform::UpDownControl::changed);
    updown.upButton()->click();
    EXPECT_EQ(changed.count(), 0) << "at the top nothing changes";
    updown.downButton()->click();
    updown.downButton()->click();
    updown.downButton()->click();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().at(0).toInt(), 2);
}

// A value typed beside the control is where the next step starts; from outside the range the
// step lands on the nearer bound.
TEST_F(FieldVisitsTest, UpDownStepsFromATypedValue) {
    platform::UpDownControl updown(&window);
    updown.setRange(2, 2000);
    QSignalSpy changed(&updown, &platform::UpDownControl::changed);
    const struct {
        int typed;
        bool up;
        int after;
    } cases[] = {{10, true, 11}, {10, false, 9}, {2001, true, 2000}, {2001, false, 2000}, {1, false, 2}, {1, true, 2}};
    for (const auto& c : cases) {
        updown.setTypedValue(c.typed);
        (c.up ? updown.upButton() : updown.downButton())->click();
        EXPECT_EQ(updown.value(), c.after) << c.typed;
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(0).toInt(), c.after) << c.typed;
    }
    EXPECT_EQ(changed.count(), 6);
}

TEST_F(FieldVisitsTest, OpeningAComboListIsNoLeave) {
    int entered = 0, left = 0;
    visits->watch(combo, {.entered = [&] { ++entered; }, .left = [&] { ++left; }});
    watch(0);
    focus(combo);
    ASSERT_EQ(entered, 1);
    QTest::keyClicks(combo, "p");
    combo->showPopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(left, 0);
    combo->hidePopup();
    QCoreApplication::processEvents();
    focus(combo);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 0);
    focus(boxes[0]);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(log, "in0 ");
}
