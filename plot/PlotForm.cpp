#include "plot/PlotForm.h"

#include <QMenuBar>

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "platform/Twips.h"

PlotForm::PlotForm() : AnalysisWindow(FrameKind::Plot, "PlotForm", 15360, 11776) {
    TabPlotform = tabStrip();
    TabPlotform->setObjectName("TabPlotform");
    buildStandardMenus({.report = true, .reportLog = false});
    addMenuVerd();
    // Inside the window's inner area, less 120 twips each way.
    const double innerW = twips::fromPixels(width());
    const double innerH = twips::fromPixels(height() - menuBar()->sizeHint().height());
    placeTabStrip(60, 60, innerW - 120, innerH - 120);
    setCaptionNumber(1700);
    SchermTekstenLaden(this);
}

void PlotForm::Form_Activate() {
    G.VensterNaam = LoadResString(86);
    if (Transf.empty()) Transf = "Log(x)";
    PlotStatus();
    buildStandardTabs();
}

void PlotForm::PlotStatus() {
    if (Transf.empty()) Transf = "Log(x)";
}
