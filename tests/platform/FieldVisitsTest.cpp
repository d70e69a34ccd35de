// The checked entry boxes: one leave check per visit, none for focus moves caused by other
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

TEST_F(FieldVisitsTest, EachVisitEndsWithOneLeaveCheck) {
    watch(0);
    watch(1);
    focus(boxes[0]);
    QTest::keyClicks(boxes[0], "12");
    focus(boxes[1]);
    focus(button);
    focus(boxes[0], Qt::MouseFocusReason);  // a visit without an edit is checked too
    focus(button);
    EXPECT_EQ(log, "in0 out0 in1 out1 in0 out0 ");
}

TEST_F(FieldVisitsTest, OtherWindowsAndPopupsAreNoVisitAndNoLeave) {
    watch(0);
    focus(boxes[0]);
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
