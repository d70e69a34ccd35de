// The descriptive-statistics window.
#pragma once

#include "app/WindowFrame.h"

class DescriptForm : public AnalysisWindow {
    Q_OBJECT
public:
    DescriptForm();
    TabStrip* TabDescrip;
    void Form_Activate() override;
};
