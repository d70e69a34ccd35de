#include "compliance/GrenzenForm.h"

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"

GrenzenForm::GrenzenForm() : AnalysisWindow(FrameKind::Grenzen, "GrenzenForm") {
    placeTabStrip();
    setCaptionNumber(2098);
    TabGrenzen = tabStrip();
    TabGrenzen->setObjectName("TabGrenzen");
    buildStandardMenus({.report = true});
    SchermTekstenLaden(this);
}

void GrenzenForm::Form_Activate() {
    G.VensterNaam = LoadResString(100);
    BasisStatus();
}

void GrenzenForm::BasisStatus() {
    buildStandardTabs();
    updateToolsMenu();
}
