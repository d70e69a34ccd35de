#include "app/GuiCoreUi.h"

#include <QLineEdit>

#include "app/BasisForm.h"
#include "app/Forms.h"
#include "mean/UCLForm.h"
#include "platform/BusyCursor.h"

std::string GuiCoreUi::nameBoxText() { return basisForm().NameTxB->text().toStdString(); }

void GuiCoreUi::setUclText(const std::string& text) {
    UCLForm& u = uclForm();
    u.UCLTxB->setText(QString::fromStdString(text));
    u.Refresh();
}

void GuiCoreUi::setBusy(bool busy) { platform::setBusy(busy); }

void installGuiCoreUi() {
    static GuiCoreUi ui;
    setCoreUi(&ui);
}
