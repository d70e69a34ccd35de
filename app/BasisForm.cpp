#include "app/BasisForm.h"

#include <QLineEdit>

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "platform/Twips.h"

BasisForm::BasisForm() : AnalysisWindow(FrameKind::Basis, "BasisForm") {
    setWindowTitle(QString::fromStdString(G.VersieTekst + " " + LoadResString(3)));
    placeTabStrip();
    TabBasisForm = tabStrip();
    TabBasisForm->setObjectName("TabBasisForm");
    TabBasisForm->addDesignTab("data", 80, 81);
    TabBasisForm->addDesignTab("raw", 82, 83);
    buildStandardMenus();
    NameTxB = new QLineEdit(body());
    NameTxB->setObjectName("NameTxB");
    twips::setGeometryTwips(NameTxB, 1800, 1200, 4000, 315);
}

void BasisForm::Form_Activate() {
    G.VensterNaam = LoadResString(80);
    selectTab(0);
    BasisStatus();
}

void BasisForm::BasisStatus() {
    const std::optional<BasisTabState> st = basisTabState(
        {G.InvoerModus, G.BasisOK, G.GMGSDOK, G.NewTvmFile, G.TestsBeschikbaar, G.M});
    if (!st) return;
    TabBasisForm->setVisible(st->stripVisible);
    if (st->stripVisible && st->set) buildTabs(tabsOf(*st->set, G.M, G.GMGSDOK));
}

void BasisForm::showInitialState() {
    TabBasisForm->hide();
    NameTxB->clear();
    G.Dimensie.clear();
    G.Duration.clear();
    G.RefPeriode.clear();
    G.Modified = false;
}

void BasisForm::beforeRawDataTab() {
    if (G.NewTvmFile) BasisStatus();
}

void BasisForm::MenuClose_Click() { Sluiten(); }

void BasisForm::Sluiten() {
    G.Naam.clear();
    G.M = 0;
    G.InvoerModus.clear();
    G.BasisOK = G.GMGSDOK = G.TestsBeschikbaar = G.NewTvmFile = false;
    TabBasisForm->hide();
    NameTxB->clear();
}

void BasisForm::MenuExit_Click() {
    buildQuitQuestion();
    if (MsgBox(G.Melding, G.MeldingTitel, MsgButtons::YesNo, MsgIcon::None, 1) == MsgAnswer::Yes) endProgram();
}

void BasisForm::MenuHelpIndex_Click() {}
void BasisForm::MenuHelpZoeken_Click() {}
void BasisForm::MenuAbout_Click() {}
