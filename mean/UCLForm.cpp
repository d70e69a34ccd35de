#include "mean/UCLForm.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "platform/Twips.h"

UCLForm::UCLForm() : AnalysisWindow(FrameKind::UCL, "UCLForm") {
    setCaptionNumber(2400);
    placeTabStrip();
    TabUCL = tabStrip();
    TabUCL->setObjectName("TabUCL");
    buildStandardMenus({.report = true});
    addMenuVerd();
    JahrCmb = new QPushButton(body());
    JahrCmb->setObjectName("JahrCmb");
    twips::setGeometryTwips(JahrCmb, 600, 7200, 1500, 495);
    LandCmb = new QPushButton(body());
    LandCmb->setObjectName("LandCmb");
    twips::setGeometryTwips(LandCmb, 2400, 7200, 1500, 495);
    UCLTxB = new QLineEdit(body());
    UCLTxB->setObjectName("UCLTxB");
    UCLTxB->setReadOnly(true);
    twips::setGeometryTwips(UCLTxB, 4200, 7200, 1800, 315);
    connect(JahrCmb, &QPushButton::clicked, this, [this] { JahrCmb_Click(); });
    connect(LandCmb, &QPushButton::clicked, this, [this] { LandCmb_Click(); });
    SchermTekstenLaden(this);
}

void UCLForm::Form_Activate() {
    G.VensterNaam = LoadResString(92);
    BasisStatus();
}

// The density picture is offered while a method is chosen.
void UCLForm::BasisStatus() {
    buildStandardTabs(true);
    updateToolsMenu();
    MenuVerd->setVisible(!G.Methode.empty());
}

void UCLForm::JahrCmb_Click() {
    G.Methode = "Ap";
    MenuVerd->setVisible(true);
}

void UCLForm::LandCmb_Click() {
    G.Methode = "Ex";
    MenuVerd->setVisible(true);
}

void UCLForm::runHandedOverMethod(ToolsEntry entry) {
    if (entry == ToolsEntry::Jahr) JahrCmb->click();
    if (entry == ToolsEntry::Land) LandCmb->click();
}

void UCLForm::MenuVerd_Click() {
    AnalysisWindow::MenuVerd_Click();
    Refresh();
}

void UCLForm::Refresh() { repaint(); }
