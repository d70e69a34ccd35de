// The raw-data window.
#pragma once

#include "app/WindowFrame.h"

class DataCtrlForm : public AnalysisWindow {
    Q_OBJECT
public:
    DataCtrlForm();
    TabStrip* TabDataControl;
    void Form_Activate() override;
    void DataCtrlStatus();

protected:
    void tabClickFirst() override { DataCtrlStatus(); }
};
