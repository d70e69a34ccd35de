/*
 * Pairs two auto-repeating arrow buttons with a bounded whole number. Clicks go through step(),
 * the one place that emits changed; the setters alter the value silently, so a listener can write
 * back without causing another signal.
 */
#include "platform/UpDownControl.h"

#include <QToolButton>
#include <algorithm>

namespace platform {

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent) {
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setObjectName("up");
    up_->setAutoRepeat(true);
    up_->setFocusPolicy(Qt::NoFocus);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setObjectName("down");
    down_->setAutoRepeat(true);
    down_->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

// min must not exceed max, as std::clamp requires. A value pulled into the new range is not
// announced.
void UpDownControl::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
}

void UpDownControl::setValueSilently(int v) { value_ = std::clamp(v, min_, max_); }

void UpDownControl::setTypedValue(int v) { value_ = v; }

void UpDownControl::step(int delta) {
    // From a value outside the range the step lands on the nearer bound.
    const long long next = static_cast<long long>(value_) + delta;
    // Computed in long long, so a step from the largest int cannot overflow. With range 2 to 2000,
    // a typed 5000 stepped down gives 4999, which becomes 2000.
    const int v = static_cast<int>(std::clamp<long long>(next, min_, max_));
    if (v == value_) return;
    value_ = v;
    emit changed(value_);
}

void UpDownControl::resizeEvent(QResizeEvent*) {
    const int h = height() / 2;
    up_->setGeometry(0, 0, width(), h);
    // Takes the rest of an odd height: 25 splits into 12 and 13.
    down_->setGeometry(0, h, width(), height() - h);
}

}  // namespace platform
