#include "compliance/PercExForm.h"

#include <QAction>
#include <QPushButton>

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "platform/Twips.h"

namespace {
QPushButton* button(QWidget* parent, const char* name, int tag, double left) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setProperty("Tag", tag);
    twips::setGeometryTwips(b, left, 7200, 1500, 495);
    return b;
}
}  // namespace

PercExForm::PercExForm() : AnalysisWindow(FrameKind::PercEx, "PercExForm") {
    setCaptionNumber(2304);
    placeTabStrip();
    TabPercEx = tabStrip();
    TabPercEx->setObjectName("TabPercEx");
    buildStandardMenus({.report = true});
    addMenuVerd();
    LeidelCmb = button(body(), "LeidelCmb", 2501, 600);
    WilksCmb = button(body(), "WilksCmb", 2502, 2400);
    TuggleCmb = button(body(), "TuggleCmb", 2503, 4200);
    connect(LeidelCmb, &QPushButton::clicked, this, [this] { LeidelCmb_Click(); });
    connect(TuggleCmb, &QPushButton::clicked, this, [this] { TuggleCmb_Click(); });
    connect(WilksCmb, &QPushButton::clicked, this, [this] { WilksCmb_Click(); });
    SchermTekstenLaden(this);
}

void PercExForm::Form_Activate() {
    G.VensterNaam = LoadResString(90);
    BasisStatus();
}

// The density picture is offered while a test method is chosen.
void PercExForm::BasisStatus() {
    buildStandardTabs(true);
    updateToolsMenu();
    MenuVerd->setVisible(!G.Methode.empty());
}

void PercExForm::LeidelCmb_Click() {
    G.Methode = "Le";
    MenuVerd->setVisible(true);
}

void PercExForm::TuggleCmb_Click() {
    G.Methode = "Tu";
    MenuVerd->setVisible(true);
}

void PercExForm::WilksCmb_Click() {
    G.Methode = "Wi";
    MenuVerd->setVisible(true);
}

void PercExForm::runHandedOverMethod(ToolsEntry entry) {
    switch (entry) {
    case ToolsEntry::Leidel: LeidelCmb->click(); break;
    case ToolsEntry::Tugg: TuggleCmb->click(); break;
    case ToolsEntry::Wilks: WilksCmb->click(); break;
    default: break;
    }
}
