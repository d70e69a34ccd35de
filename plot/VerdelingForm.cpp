#include "plot/VerdelingForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

#include "app/Forms.h"
#include "app/ScreenTexts.h"
#include "app/WindowFrame.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "platform/Twips.h"

VerdelingForm::VerdelingForm() {
    setObjectName("VerdelingForm");
    twips::resizeTwips(this, 12000, 9200);
    twips::centreOnScreen(this);
    setWindowTitle(QString::fromStdString(G.VersieTekst + LoadResString(5000)));
    setCentralWidget(new QWidget(this));
    Menuclose = new QAction(QStringLiteral("5002"), this);
    Menuclose->setObjectName("Menuclose");
    Menuclose->setProperty("Tag", 5002);
    menuBar()->addAction(Menuclose);
    connect(Menuclose, &QAction::triggered, this, [this] { Menuclose_Click(); });
    menuSavePicture = new QAction(QStringLiteral("5200"), this);
    menuSavePicture->setObjectName("menuSavePicture");
    menuSavePicture->setProperty("Tag", 5200);
    menuBar()->addAction(menuSavePicture);
    SchermTekstenLaden(this);
}

void VerdelingForm::Form_Activate() {}

void VerdelingForm::showPicture() {
    show();
    raise();
    Form_Activate();
}

void VerdelingForm::Menuclose_Click() {
    hide();
    const QString off = QString::fromStdString(LoadResString(5000));
    for (FrameKind opener : {FrameKind::Descript, FrameKind::Plot, FrameKind::PercEx, FrameKind::UCL}) {
        if (opener == FrameKind::PercEx && !formLoaded(opener)) continue;
        AnalysisWindow& w = formFor(opener);
        if (w.MenuVerd) w.MenuVerd->setText(off);
    }
}

void VerdelingForm::closeEvent(QCloseEvent* e) {
    e->ignore();
    Menuclose_Click();
}
