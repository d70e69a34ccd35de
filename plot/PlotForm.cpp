#include "plot/PlotForm.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/ScreenTexts.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "platform/Twips.h"

PlotForm::PlotForm() : AnalysisWindow(FrameKind::Plot, "PlotForm", 15360, 11776) {
    TabPlotform = tabStrip();
    TabPlotform->setObjectName("TabPlotform");
    // File: Print, Close all data, Exit; the developer menu; a Statistics menu nobody shows; Help.
    MenuFile = addMenu("MenuFile", 30);
    MenuPrinterPrint = addEntry(MenuFile, "MenuPrinterPrint", 1780, [this] { MenuPrinterPrint_Click(); });
    MenuPrinterPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuClose = addEntry(MenuFile, "MenuClose", 36, [this] { MenuClose_Click(); });
    addSeparator(MenuFile, "scheiding");
    MenuExit = addEntry(MenuFile, "MenuExit", 48, [this] { MenuExit_Click(); });
    MemuOtherPlots = addMenu("MemuOtherPlots", 0);
    MemuOtherPlots->setTitle("Probability plots");
    MemuOtherPlots->menuAction()->setProperty("Tag", QVariant());
    MemuOtherPlots->menuAction()->setVisible(false);
    MemuOtherPlots->menuAction()->setEnabled(false);
    addMenuVerd(MemuOtherPlots);
    MenuVerd->setObjectName("menuVerd");
    MenuVerd->setVisible(false);
    MenuVerd->setEnabled(false);
    buildToolsMenu();
    MenuTools->setObjectName("menuTools");
    MenuTools->menuAction()->setVisible(false);
    MenuPlot->setVisible(false);
    buildHelpMenu();
    MenuReg->setVisible(true);
    // Inside the window's inner area, less 120 twips each way.
    const double innerW = twips::fromPixels(width());
    const double innerH = twips::fromPixels(height() - menuBar()->sizeHint().height());
    placeTabStrip(60, 60, innerW - 120, innerH - 120);
    setCaptionNumber(1700);
    // Labels with a fixed tooltip keep it in this window.
    SchermTekstenLaden(this, {.clearTooltipWithoutNumber = false});
}

void PlotForm::Form_Activate() {
    G.VensterNaam = LoadResString(86);
    if (Transf.empty()) Transf = "Log(x)";
    PlotStatus();
    buildStandardTabs();
}

void PlotForm::PlotStatus() {
    if (Transf.empty()) Transf = "Log(x)";
}
