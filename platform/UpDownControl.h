// An up-down control: two arrow buttons over a whole-number value within a range. A change by
// the user (an arrow pressed, auto-repeating while held) is announced by `changed`; the arrows
// take no focus, so the box beside them keeps it.
#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent);
    int value() const { return value_; }
    void setRange(int min, int max);
    // Sets the value without announcing it.
    void setValueSilently(int v);
    // The value typed in the box beside the control: the next step starts from it, without an
    // announcement now. From a value outside the range a step lands on the nearer bound.
    void setTypedValue(int v);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
signals:
    void changed(int value);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void step(int delta);
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 2, max_ = 2000, value_ = 2;
};

}  // namespace platform
