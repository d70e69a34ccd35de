#include "mean/TwoSampCompForm.h"

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"

TwoSampCompForm::TwoSampCompForm() : AnalysisWindow(FrameKind::TwoSampComp, "TwoSampCompForm") {
    setCaptionNumber(2800);
    placeTabStrip();
    TabCompForm = tabStrip();
    TabCompForm->setObjectName("TabCompForm");
    buildStandardMenus({.report = true});
    SchermTekstenLaden(this);
}

void TwoSampCompForm::Form_Activate() { TabTwoSamp(); }

void TwoSampCompForm::TabTwoSamp() {
    G.VensterNaam = LoadResString(2850);
    buildStandardTabs();
    updateToolsMenu();
}
