#include <QApplication>

#include "app/Forms.h"
#include "app/HelpViewer.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "app/frmSplash.h"
#include "platform/Help.h"
#include "platform/MessageBoxQt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    // The program ends only through its own quit handling.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installQtMessageBoxes();
    // A box asked for while the program moves between windows belongs to the window being shown.
    platform::setDialogOwnerFunction([]() -> QWidget* { return activeForm(); });
    installHelpViewer();
    platform::installF1Help();
    runStartup();
    const int rc = QApplication::exec();
    destroyHelpViewer();
    destroyAllForms();
    return rc;
}
