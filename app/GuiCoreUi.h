// What the core reaches of the screen, filled in by the windows.
#pragma once

#include "core/CoreUi.h"

class GuiCoreUi : public CoreUi {
public:
    std::string nameBoxText() override;
    void landProgressShow(bool visible) override;
    void landProgressStart(const std::string& x1, const std::string& x2) override;
    void landProgressStep(const std::string& kind, const std::string& b, const std::string& a,
                          bool wholeWindow) override;
    void landProgressFactor(const std::string& c) override;
    void setUclText(const std::string& text) override;
    void setBusy(bool busy) override;
};

// Installs the one GUI implementation (idempotent).
void installGuiCoreUi();
