// The mean window: the upper confidence limit of the arithmetic mean (Jahr, Land).
#pragma once

#include "app/WindowFrame.h"

class QLineEdit;
class QPushButton;

class UCLForm : public AnalysisWindow {
    Q_OBJECT
public:
    UCLForm();
    TabStrip* TabUCL;
    QPushButton* JahrCmb;
    QPushButton* LandCmb;
    QLineEdit* UCLTxB;

    void Form_Activate() override;
    void BasisStatus();
    void JahrCmb_Click();
    void LandCmb_Click();
    void runHandedOverMethod(ToolsEntry entry) override;
    // Repaints the window at once.
    void Refresh();
    void MenuVerd_Click() override;
};
