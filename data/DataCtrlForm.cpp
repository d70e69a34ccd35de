#include "data/DataCtrlForm.h"

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"

DataCtrlForm::DataCtrlForm() : AnalysisWindow(FrameKind::DataCtrl, "DataCtrlForm") {
    setCaptionNumber(1500);
    placeTabStrip();
    TabDataControl = tabStrip();
    TabDataControl->setObjectName("TabDataControl");
    buildStandardMenus({.report = true});
    SchermTekstenLaden(this);
}

void DataCtrlForm::Form_Activate() {
    G.VensterNaam = LoadResString(82);
    DataCtrlStatus();
}

void DataCtrlForm::DataCtrlStatus() { buildStandardTabs(); }
