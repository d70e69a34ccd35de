// The hourglass cursor. The override cursor of Qt is a stack: each guard
// pushes once and pops once, however often it is released.
#pragma once

namespace platform {

class BusyCursor {
public:
    BusyCursor();   // shows the hourglass
    ~BusyCursor();  // restores the cursor (unless already released)
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void release();
    bool active() const { return active_; }

private:
    bool active_ = false;
};

// A program-wide hourglass switch for on/off style callers: on twice stays one
// level, off when not on does nothing.
void setBusy(bool busy);
bool isBusy();

}  // namespace platform
