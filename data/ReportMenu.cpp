#include "data/ReportMenu.h"

#include <QAction>
#include <QString>

#include "core/GlobalBAS.h"
#include "data/LogFile.h"

void ApplyReportMenuRule(QAction* menuPrinterPrint, QAction* menuLog) {
    const bool named = !G.Naam.empty();
    if (menuPrinterPrint) menuPrinterPrint->setEnabled(named);
    if (!menuLog) return;
    menuLog->setEnabled(named);
    // A literal "&" of a path is doubled so that it is not read as an access key.
    menuLog->setText(QString::fromStdString(LogMenuCaption(G.Naam)).replace(QStringLiteral("&"), QStringLiteral("&&")));
}
