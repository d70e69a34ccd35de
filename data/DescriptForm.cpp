#include "data/DescriptForm.h"

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"

DescriptForm::DescriptForm() : AnalysisWindow(FrameKind::Descript, "DescriptForm") {
    setCaptionNumber(2401);
    placeTabStrip();
    TabDescrip = tabStrip();
    TabDescrip->setObjectName("TabDescrip");
    buildStandardMenus({.report = true});
    addMenuVerd();
    SchermTekstenLaden(this);
}

void DescriptForm::Form_Activate() {
    G.VensterNaam = LoadResString(84);
    buildStandardTabs();
}
