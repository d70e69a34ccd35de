// The checked entry boxes of a window: their focus turned into "entered" and "left" handling
// with one leave check per visit, and none for a visit without an edit.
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
// - `entered` runs when a visit starts; `left` runs when it ends, once, and only after an edit,
//   or when the window's own code started the visit (setFocus, taking effect at once or with
//   the activation that follows the program showing the window: the window asks for the value
//   there, and leaving the box checks it, typed or not). A visit the user starts (click, Tab, shortcut, also when the focus
//   arrives only once a dialog is gone), the first focus that Qt gives a window, and the
//   activation giving the focus back to the box whose visit endVisit() ended are checked only
//   after an edit.
// - An edit of a text box is typing into it (keys, paste, cut: also when the text ends as it
//   was, since the user has then given the value as typed), or a text that differs, blanks
//   around it aside, from the text the box showed once `entered` had run (or its last check
//   had), as the window's own controls set it (an up-down beside the box). A visit the user
//   started without one runs no check, so a value that the box shows rounded is not read back
//   into the stored value; `leftUnedited` runs in its place. A box left empty is
//   checked once on every visit: there is no shown value to keep, and its check asks for one.
// - No leave check runs while one of the group's handlers is still running (their own focus
//   moves and message boxes), nor when the box was hidden or disabled by the window's code.
// - Enter: a box with an `enterKey` handler takes Return/Enter for itself and runs it (not while
//   another handler runs); the leave check then waits for the next edit. Without an `enterKey`
//   handler the key goes to the box as usual.
// - Editable combo boxes can be watched too. Their leave check takes their text as it stands
//   (a free text, nothing read back as a number) and runs at the end of every visit, and after
//   a check again once their text was typed into or an entry was chosen.
// - runPendingLeave() runs the leave check of the box being visited now, when it is due: for
//   menu entries, whose popup leaves the focus in the box. endVisit() forgets the visit without
//   a check (the window was hidden by navigation).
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
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

class FieldVisits : public QObject {
public:
    struct Handlers {
        std::function<void()> entered = {};   // a visit starts
        std::function<void()> left = {};      // a visit ends after an edit: the leave check
        std::function<void()> leftUnedited = {};  // a visit of a text box ends without an edit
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
        bool combo;
        bool pending;   // its check is due whatever its text (a combo, a visit the code started)
        bool checked;   // its check (or Enter) ran during this visit
        QString shown;  // text box: its text when the visit started or its last check ran
    };

    Field* find(const QObject* box);
    void focusIn(Field& f, int reason);
    void focusOut(Field& f, int reason);
    // Whether the leave check of f is due.
    bool due(const Field& f) const;
    // Runs the leave check of `box` and takes its text as checked.
    void check(QWidget* box);
    void run(const std::function<void()>& handler);

    std::vector<Field> fields_;
    QWidget* visiting_ = nullptr;
    QWidget* forgotten_ = nullptr;  // the box whose visit endVisit() ended
    QPointer<QWidget> shown_;       // a window the program showed, not yet activated since
    QWidget* asked_ = nullptr;      // the box holding that window's focus at its activation
    int depth_ = 0;
    bool forwarding_ = false;
};

}  // namespace platform
