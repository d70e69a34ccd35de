// The limits window: limit value, unit, reference period, sampling duration, U and D.
#pragma once

#include "app/WindowFrame.h"

class GrenzenForm : public AnalysisWindow {
    Q_OBJECT
public:
    GrenzenForm();
    TabStrip* TabGrenzen;
    void Form_Activate() override;
    void BasisStatus();

protected:
    void tabClickFirst() override { BasisStatus(); }
};
