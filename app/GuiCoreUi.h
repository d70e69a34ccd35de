// What the core reaches of the screen, filled in by the windows.
#pragma once

#include "core/CoreUi.h"

class GuiCoreUi : public CoreUi {
public:
    std::string nameBoxText() override;
    void setUclText(const std::string& text) override;
    void setBusy(bool busy) override;
};

// Installs the one GUI implementation (idempotent).
void installGuiCoreUi();
