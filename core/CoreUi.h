// What the core needs of the screen beyond message boxes. The GUI fills in an
// implementation at start-up; tests install their own. Every call is optional:
// without an implementation the defaults below do nothing.
#pragma once

#include <string>

class CoreUi {
public:
    virtual ~CoreUi() = default;
    // Text of the main window's name box (read by ControleNaam).
    virtual std::string nameBoxText() { return {}; }
    // Land's progress window: shown/hidden and updated after every step.
    virtual void landProgressShow(bool /*visible*/) {}
    virtual void landProgressStep(double /*confidence*/, double /*lowerBound*/, double /*upperBound*/,
                                  double /*current*/, int /*step*/) {}
    // The mean window's UCL box: set its text and repaint the window at once.
    virtual void setUclText(const std::string& /*text*/) {}
    // Hourglass cursor on/off.
    virtual void setBusy(bool /*busy*/) {}
};

// The installed implementation (never null: a do-nothing default before installation).
CoreUi& coreUi();
// Installs `ui` (nullptr restores the default); returns the previous one.
CoreUi* setCoreUi(CoreUi* ui);
