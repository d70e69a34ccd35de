// The probability-plot window.
#pragma once

#include <string>

#include "app/WindowFrame.h"

class PlotForm : public AnalysisWindow {
    Q_OBJECT
public:
    PlotForm();
    TabStrip* TabPlotform;
    // The current transformation code ("Log(x)" the natural logarithm, ...).
    std::string Transf;
    // The developer menu "Probability plots" (hidden and disabled as designed).
    QMenu* MemuOtherPlots = nullptr;

    void Form_Activate() override;
    // The public redraw.
    void PlotStatus();
};
