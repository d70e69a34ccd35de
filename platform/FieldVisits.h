// The checked entry boxes of a window: their focus turned into "entered" and "left" handling
// with one leave check per visit.
//
// Qt reports a focus change for many reasons that are not a user leaving a box: a message box,
// dialog, menu or list popup taking the focus (and giving it back), the window losing and
// regaining the activation, a box hidden by the window's own code, a handler moving the focus
// while it runs. A leave check that ran on each of these would show its message twice or
// check a half-typed value. FieldVisits filters them out:
//
// - A visit of a box starts when the box gets the focus from the user or from the window's
//   code (click, Tab, setFocus) and ends when the focus leaves it for another control.
//   The focus going to another window or a popup and coming back is no visit and no leave.
//   A box that got the focus while the window was inactive (behind a message box) is visited
//   once the window has the activation again.
// - `entered` runs when a visit starts; `left` runs when it ends, once: a second leave runs
//   the check only after the text was edited again (or the Enter handler cleared it, below).
// - No leave check runs while one of the group's handlers is still running (their own focus
//   moves and message boxes), nor when the box was hidden or disabled by the window's code.
// - Enter: a box with an `enterKey` handler takes Return/Enter for itself and runs it (not while
//   another handler runs); the leave check then waits for the next edit or visit. Without an
//   `enterKey` handler the key goes to the box as usual.
// - Editable combo boxes can be watched too: typing into their text and choosing an entry count
//   as edits.
// - runPendingLeave() runs the leave check of the box being visited now, when it has not run for
//   the latest entry or edit: for menu entries, whose popup leaves the focus in the box.
//   endVisit() forgets the visit without a check (the window was hidden by navigation).
//
// The box handles its focus event first (cursor, selection), then the group's handler runs.
// One group per window: the visit and the running handler are shared by the window's boxes.
//
//   visits_ = std::make_unique<platform::FieldVisits>();
//   visits_->watch(NameTxB, {.entered = [this] { NameTxB_GotFocus(); },
//                            .left = [this] { NameTxB_LostFocus(); },
//                            .enterKey = [this] { NameTxB_KeyPress(13); }});
//
// Destroy the group before the boxes' handlers become invalid (a member of the window does:
// it goes before the window's controls).
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

class FieldVisits : public QObject {
public:
    struct Handlers {
        std::function<void()> entered = {};   // a visit starts
        std::function<void()> left = {};      // a visit ends: the leave check
        std::function<void()> enterKey = {};  // Return/Enter in the box (empty: the box handles the key)
        // A click puts the cursor after the focus has arrived: select the whole text once it has.
        bool selectAllAfterClick = false;
    };

    explicit FieldVisits(QObject* parent = nullptr);
    ~FieldVisits() override;

    // Watches a QLineEdit or an editable QComboBox. A box is watched once.
    void watch(QWidget* box, Handlers handlers);

    // The leave check of the box being visited, when it is due (see above).
    void runPendingLeave();
    // Ends the current visit without a check.
    void endVisit();

    // The box being visited (nullptr when none).
    QWidget* visiting() const { return visiting_; }
    // Whether one of the group's handlers is running.
    bool handlerRunning() const { return depth_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QWidget* box;
        Handlers h;
        bool pending;
    };

    Field* find(const QObject* box);
    void focusIn(Field& f, int reason);
    void focusOut(Field& f, int reason);
    void run(const std::function<void()>& handler);

    std::vector<Field> fields_;
    QWidget* visiting_ = nullptr;
    int depth_ = 0;
    bool forwarding_ = false;
};

}  // namespace platform
