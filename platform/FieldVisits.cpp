#include "platform/FieldVisits.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {
// Focus moves to or from another window or a popup: not a visit, not a leave.
bool isWindowSwitch(int reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

QString textOf(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    if (auto* combo = qobject_cast<const QComboBox*>(box)) return combo->currentText();
    return {};
}
}  // namespace

FieldVisits::FieldVisits(QObject* parent) : QObject(parent) {}

FieldVisits::~FieldVisits() {
    for (const Field& f : fields_) {
        f.box->removeEventFilter(this);
        f.box->window()->removeEventFilter(this);
    }
}

void FieldVisits::watch(QWidget* box, Handlers handlers) {
    if (!box || find(box)) return;
    auto* combo = qobject_cast<QComboBox*>(box);
    fields_.push_back({box, std::move(handlers), combo != nullptr, false, false, QString()});
    box->installEventFilter(this);
    // Its window's activation tells whose focus arrives with it.
    if (QWidget* w = box->window(); w != box) w->installEventFilter(this);
    // Typing into the box is an edit, also when it ends on the text the box showed: the user
    // has given the value as typed.
    auto edited = [this, box] {
        if (Field* f = find(box)) f->pending = true;
    };
    if (combo) {
        if (combo->lineEdit()) connect(combo->lineEdit(), &QLineEdit::textEdited, this, edited);
        connect(combo, &QComboBox::activated, this, edited);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        connect(line, &QLineEdit::textEdited, this, edited);
    }
    // A box destroyed before the group is forgotten.
    connect(box, &QObject::destroyed, this, [this, box] {
        if (visiting_ == box) visiting_ = nullptr;
        if (forgotten_ == box) forgotten_ = nullptr;
        if (asked_ == box) asked_ = nullptr;
        std::erase_if(fields_, [box](const Field& f) { return f.box == box; });
    });
}

bool FieldVisits::eventFilter(QObject* watched, QEvent* event) {
    if (forwarding_) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::WindowActivate) {
        // The first activation after the program shows a window gives the focus to its focus
        // widget, which is a box when the window's code put the focus there on showing it: to
        // ask for its value (without one Qt picks the first control itself). Any other
        // activation gives the focus back to where the user had it, or had sent it while a
        // dialog was open.
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow()) return false;
        if (type == QEvent::Show) {
            if (!event->spontaneous()) shown_ = w;
        } else {
            QWidget* focus = w->focusWidget();
            asked_ = w == shown_ && find(focus) ? focus : nullptr;
            shown_ = nullptr;
        }
        return false;
    }
    if (type == QEvent::KeyPress) {
        Field* f = find(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!f || !f->h.enterKey || (key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
        if (depth_ == 0) {
            f->pending = false;
            QWidget* box = f->box;
            run(f->h.enterKey);
            // The key took the text as it stands: the next check waits for an edit.
            if (Field* again = find(box)) {
                again->shown = textOf(box);
                again->checked = true;
            }
        }
        return true;
    }
    if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
    Field* f = find(watched);
    if (!f) return false;
    const int reason = static_cast<QFocusEvent*>(event)->reason();
    // The box handles the event first (its cursor and selection), then the window's handler.
    forwarding_ = true;
    QCoreApplication::sendEvent(watched, event);
    forwarding_ = false;
    if (Field* again = find(watched)) {
        if (type == QEvent::FocusIn)
            focusIn(*again, reason);
        else
            focusOut(*again, reason);
    }
    return true;
}

void FieldVisits::focusIn(Field& f, int reason) {
    // The focus coming back to the box being visited (from another window, a popup or the box's
    // own list) continues the visit.
    if (visiting_ == f.box) return;
    visiting_ = f.box;
    // The window's own code puts the focus into a box to ask for its value (the focus arrives
    // at once, or with the activation that follows the program showing the window): that visit
    // is checked on leaving, edited or not. A box the user enters, the first box that Qt gives
    // the focus to, and the box whose visit endVisit() forgot when the activation gives the
    // focus back to it are checked after an edit.
    const bool byCode = reason == Qt::OtherFocusReason ||
                        (reason == Qt::ActiveWindowFocusReason && f.box == asked_ && f.box != forgotten_);
    forgotten_ = nullptr;
    asked_ = nullptr;
    f.pending = f.combo || byCode;
    f.checked = false;
    QWidget* box = f.box;
    const bool selectLater = f.h.selectAllAfterClick && reason == Qt::MouseFocusReason;
    run(f.h.entered);
    // What the box shows now, the entry handling done, is what an edit must differ from.
    if (Field* again = find(box)) again->shown = textOf(box);
    if (selectLater) {
        QTimer::singleShot(0, box, [box] {
            if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
            else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
                combo->lineEdit()->selectAll();
        });
    }
}

void FieldVisits::focusOut(Field& f, int reason) {
    if (isWindowSwitch(reason) || visiting_ != f.box) return;
    // An editable combo's list opening takes the focus without a popup reason.
    if (QApplication::activePopupWidget()) return;
    if (QWidget* now = QApplication::focusWidget(); now && now != f.box && f.box->isAncestorOf(now)) return;
    visiting_ = nullptr;
    // A box hidden or disabled by the window's own code is not being left by the user.
    if (depth_ > 0 || !f.box->isVisible() || !f.box->isEnabled()) return;
    if (due(f))
        check(f.box);
    else if (!f.combo)
        run(f.h.leftUnedited);
}

void FieldVisits::runPendingLeave() {
    Field* f = find(visiting_);
    if (!f || depth_ > 0 || !due(*f)) return;
    check(f->box);
}

bool FieldVisits::due(const Field& f) const {
    if (f.pending || f.combo) return f.pending;
    // An empty box shows nothing that a read-back could round: its check (the prompt for the
    // missing value) runs once on every visit.
    const QString now = textOf(f.box).trimmed();
    return (now.isEmpty() && !f.checked) || now != f.shown.trimmed();
}

void FieldVisits::check(QWidget* box) {
    Field* f = find(box);
    if (!f) return;
    f->pending = false;
    run(f->h.left);
    if (Field* again = find(box)) {
        again->shown = textOf(box);
        again->checked = true;
    }
}

void FieldVisits::endVisit() {
    forgotten_ = visiting_;
    visiting_ = nullptr;
}

FieldVisits::Field* FieldVisits::find(const QObject* box) {
    if (!box) return nullptr;
    for (Field& f : fields_)
        if (f.box == box) return &f;
    return nullptr;
}

void FieldVisits::run(const std::function<void()>& handler) {
    if (!handler) return;
    // A copy: the handler may watch further boxes. It may also destroy the group (the end of the
    // program): the count is not touched then.
    const std::function<void()> h = handler;
    QPointer<FieldVisits> self(this);
    ++depth_;
    h();
    if (self) --depth_;
}

}  // namespace platform
