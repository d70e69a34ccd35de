#include "data/ReportMenu.h"

#include <QAction>
#include <QString>

#include "app/WindowFrame.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "data/LogFile.h"
#include "platform/Printing.h"

void ApplyReportMenuRule(QAction* menuPrinterPrint, QAction* menuLog) {
    const bool named = !G.Naam.empty();
    if (menuPrinterPrint) menuPrinterPrint->setEnabled(named);
    if (!menuLog) return;
    menuLog->setEnabled(named);
    // A literal "&" of a path is doubled so that it is not read as an access key.
    menuLog->setText(QString::fromStdString(LogMenuCaption(G.Naam)).replace(QStringLiteral("&"), QStringLiteral("&&")));
}

void PrintReportLines(const LogBlock& lines) {
    platform::Printer& p = platform::printer();
    for (const std::string& line : lines)
        if (!p.printLine(QString::fromStdString(line))) showPrintFailure();
    if (p.jobActive() && !p.endDoc()) showPrintFailure();
}
