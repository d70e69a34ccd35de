/*
 * Shows the wait cursor through scoped guards and through one program-wide switch. Both keep a
 * flag telling whether their own push took place, so pops stay paired with pushes on Qt's stack.
 */
#include "platform/BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace platform {
namespace {
bool push() {
    // Without a QApplication there is no cursor to set; false tells the caller that no pop is
    // owed.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    return true;
}
void pop() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}
bool globalBusy = false;
}  // namespace

BusyCursor::BusyCursor() : active_(push()) {}

BusyCursor::~BusyCursor() { release(); }

void BusyCursor::release() {
    if (!active_) return;
    active_ = false;
    pop();
}

void setBusy(bool busy) {
    if (busy == globalBusy) return;
    if (busy) {
        // Stays false when the push failed, so a later call can try again.
        globalBusy = push();
    } else {
        globalBusy = false;
        pop();
    }
}

bool isBusy() { return globalBusy; }

}  // namespace platform
