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

    void Form_Activate() override;
    // The public redraw.
    void PlotStatus();
};
