/*
 * Passes the core's requests for screen output on to the main window, the mean window and Land's
 * progress window, which are created if needed.
 */
#include "app/GuiCoreUi.h"

#include <QLineEdit>

#include "app/BasisForm.h"
#include "app/Forms.h"
#include "mean/LandHulpForm.h"
#include "mean/UCLForm.h"
#include "platform/BusyCursor.h"

std::string GuiCoreUi::nameBoxText() { return basisForm().NameTxB->text().toStdString(); }

// Land's progress window belongs to the mean window.
void GuiCoreUi::landProgressShow(bool visible) {
    // Hiding asks first whether the window is loaded, since landHulpForm() would otherwise be
    // called just to hide it.
    if (visible) landHulpForm().showOwnedBy(&uclForm());
    else if (landHulpFormLoaded()) landHulpForm().hide();
}

void GuiCoreUi::landProgressStart(const std::string& x1, const std::string& x2) {
    landHulpForm().showSearchStart(x1, x2);
}

void GuiCoreUi::landProgressStep(const std::string& kind, const std::string& b, const std::string& a,
                                 bool wholeWindow) {
    landHulpForm().showStep(kind, b, a, wholeWindow);
}

void GuiCoreUi::landProgressFactor(const std::string& c) { landHulpForm().showFactor(c); }

void GuiCoreUi::setUclText(const std::string& text) {
    UCLForm& u = uclForm();
    u.UCLTxB->setText(QString::fromStdString(text));
    u.Refresh();
}

void GuiCoreUi::setBusy(bool busy) { platform::setBusy(busy); }

// The static object lives until the program ends, so the pointer given to the core stays valid,
// and a repeated call hands over the same object.
void installGuiCoreUi() {
    static GuiCoreUi ui;
    setCoreUi(&ui);
}
