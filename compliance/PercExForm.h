// The exceedance-test window (Leidel, EN 689 Annex F, Wilks/Proschan).
#pragma once

#include "app/WindowFrame.h"

class QPushButton;

class PercExForm : public AnalysisWindow {
    Q_OBJECT
public:
    PercExForm();
    TabStrip* TabPercEx;
    QPushButton* LeidelCmb;
    QPushButton* TuggleCmb;
    QPushButton* WilksCmb;

    void Form_Activate() override;
    void BasisStatus();
    void LeidelCmb_Click();
    void TuggleCmb_Click();
    void WilksCmb_Click();
    void runHandedOverMethod(ToolsEntry entry) override;
};
