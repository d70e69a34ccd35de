// The comparison window: the sample against a reference sample or population.
#pragma once

#include "app/WindowFrame.h"

class TwoSampCompForm : public AnalysisWindow {
    Q_OBJECT
public:
    TwoSampCompForm();
    TabStrip* TabCompForm;
    void Form_Activate() override;
    // Builds the tab strip; sets VensterNaam to the own tab's caption.
    void TabTwoSamp();
};
