#include <QApplication>

#include "app/Forms.h"
#include "app/HelpViewer.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "platform/Help.h"
#include "platform/MessageBoxQt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    // The program ends only through its own quit handling.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installQtMessageBoxes();
    installHelpViewer();
    platform::installF1Help();
    runStartup();
    const int rc = QApplication::exec();
    destroyHelpViewer();
    destroyAllForms();
    return rc;
}
