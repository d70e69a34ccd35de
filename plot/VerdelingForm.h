// The density picture: the lognormal density of GM and GSD, shown beside the window that opened it.
#pragma once

#include <QMainWindow>

#include "app/DensityPicture.h"

class QAction;

class VerdelingForm : public QMainWindow, public DensityPicture {
    Q_OBJECT
public:
    VerdelingForm();
    QAction* Menuclose;
    QAction* menuSavePicture;
    // Lays out and draws the picture; run when a toggle shows the window.
    void Form_Activate();
    // "Off": hides the picture; the openers' MenuVerd entries read "Lognormal frequency distribution".
    void Menuclose_Click();

    bool pictureShown() const override { return isVisible(); }
    void showPicture() override;
    void hidePicture() override { hide(); }

protected:
    // The close box acts as "Off": the picture lives for the whole run.
    void closeEvent(QCloseEvent* e) override;
};
