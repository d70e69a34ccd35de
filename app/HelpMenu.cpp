/*
 * Carries out the main window's Options and Help entries, mostly by handing them to the platform
 * layer or a dialog; the colour choice also changes G and the window's palette.
 */
#include "app/HelpMenu.h"

#include <QPalette>
#include <QWidget>

#include "app/frmAbout.h"
#include "app/frmOptions.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "platform/FileDialogs.h"
#include "platform/MailLink.h"

namespace helpmenu {

QString mailAddress() { return platform::mailAddress(); }

QString emailCaption() {
    const QString caption = QString::fromStdString(LoadResString(8));
    const QString address = platform::mailAddress().trimmed();
    return address.isEmpty() ? caption : caption + QStringLiteral(" <") + address + QStringLiteral(">");
}

void MenuEmail_Click() { platform::openMailLink(platform::mailAddress()); }

unsigned backgroundColour(const QWidget* window) {
    return platform::classicColour(window->palette().color(QPalette::Window));
}

void MenuColor_Click(QWidget* mainWindow) {
    platform::ColourDialogRequest request;
    // Without a main window the dialog still opens, but without a starting colour, and its answer
    // is then refused below.
    if (mainWindow) request.initial = mainWindow->palette().color(QPalette::Window);
    const std::optional<QColor> chosen = platform::fileDialogs().chooseColour(request);
    if (!chosen || !chosen->isValid() || !mainWindow) {
        G.Melding = "No color loaded!";
        G.MeldingTitel = "Choose a new backbround color";
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
        return;
    }
    G.BackColour = platform::classicColour(*chosen);
    QPalette palette = mainWindow->palette();
    // The colour is rebuilt from the stored number, not taken from the dialog, so the window shows
    // what BackColour holds.
    palette.setColor(QPalette::Window, platform::fromClassicColour(G.BackColour));
    mainWindow->setPalette(palette);
    // Qt fills a child widget's background from its palette only when this flag is set.
    mainWindow->setAutoFillBackground(true);
}

void MenuLanguage_Click() { showOptionsDialog(); }

void MenuAbout_Click() { showAboutBox(); }

void MenuWebsite_Click() {}

void MenuFont_Click() {}

}  // namespace helpmenu
