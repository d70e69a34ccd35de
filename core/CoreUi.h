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
    // Land's progress window (LandHulpForm). The texts arrive formatted.
    // Show or hide it; the root search shows it at the start of every search.
    virtual void landProgressShow(bool /*visible*/) {}
    // A search starts: the initial bracket into InitTxb(0) and InitTxb(1);
    // SecantTxb(0), SecantTxb(1) and ConFactTxb are emptied; the window is repainted.
    virtual void landProgressStart(const std::string& /*x1*/, const std::string& /*x2*/) {}
    // After every step: the kind of step into the Secant label, B and A into
    // SecantTxb(0) and SecantTxb(1). wholeWindow false: repaint only the Secant
    // label; true: repaint the whole window.
    virtual void landProgressStep(const std::string& /*kind*/, const std::string& /*b*/,
                                  const std::string& /*a*/, bool /*wholeWindow*/) {}
    // Land's factor C into ConFactTxb, repainted at once.
    virtual void landProgressFactor(const std::string& /*c*/) {}
    // The mean window's UCL box: set its text and repaint the window at once.
    virtual void setUclText(const std::string& /*text*/) {}
    // Hourglass cursor on/off.
    virtual void setBusy(bool /*busy*/) {}
};

// The installed implementation (never null: a do-nothing default before installation).
CoreUi& coreUi();
// Installs `ui` (nullptr restores the default); returns the previous one.
CoreUi* setCoreUi(CoreUi* ui);
