// The main window: data mode, identification and the navigation strip TabBasisForm.
#pragma once

#include "app/WindowFrame.h"

class QLineEdit;

class BasisForm : public AnalysisWindow {
    Q_OBJECT
public:
    BasisForm();

    TabStrip* TabBasisForm;
    QLineEdit* NameTxB;

    void Form_Activate() override;
    void BasisStatus();
    // The empty initial state the start-up leaves the window in.
    void showInitialState();

    void MenuClose_Click() override;
    void Sluiten();
    void MenuExit_Click() override;
    void MenuHelpIndex_Click() override;
    void MenuHelpZoeken_Click() override;
    void MenuAbout_Click() override;

protected:
    void tabClickFirst() override { BasisStatus(); }
    void beforeRawDataTab() override;
};
