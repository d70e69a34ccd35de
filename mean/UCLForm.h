// The mean window: the upper confidence limit of the arithmetic mean by Jahr's approximation
// and Land's exact method, with the probability that the mean exceeds the limit value.
// What it shows is computed in mean/UclComputation.h; its log block and report in mean/UclLog.h.
#pragma once

#include <string>

#include "app/WindowFrame.h"
#include "mean/UclLog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct UclResult;

class UCLForm : public AnalysisWindow {
    Q_OBJECT
public:
    UCLForm();
    TabStrip* TabUCL;

    QGroupBox* IntroFrm;
    QLabel* IntroLbl;
    QGroupBox* WindnrFrm;
    QLabel* WindnrLbl;
    QPushButton* JahrCmb;
    QPushButton* LandCmb;

    QGroupBox* Frame2;
    QLabel* NameLbl[2] = {};
    QLabel* SampSizLbl[2] = {};
    QLabel* DegreesLbl[2] = {};
    QLabel* GMuLbl[2] = {};
    QLabel* GSDLbl[2] = {};
    QLabel* AMuLbl;
    QLineEdit* AMuTxb;
    QLabel* DimLbl[3] = {};

    QGroupBox* UCLmeanFrm;
    QLabel* TvmValLbl[2] = {};
    QLabel* Methodlbl;
    QLabel* UCLLbl;
    QLineEdit* UCLTxB;
    QLabel* PercExLbl[2] = {};
    QLineEdit* PercExTxB;
    QLabel* ConclFrm;

    QAction* MenuRapport = nullptr;

    void Form_Activate() override;
    // Tab strip and the plot entry of the Statistics menu.
    void BasisStatus();
    void JahrCmb_Click();
    void LandCmb_Click();
    void runHandedOverMethod(ToolsEntry entry) override;
    void dataSetClosed() override;
    // Repaints the window at once.
    void Refresh();

    void MenuVerd_Click() override;
    void MenuPrint_Click() override;
    void MenuLog_Click() override;
    void MenuRapport_Click();

    // The texts the window shows, as the log block and the report read them.
    UclShown shownTexts() const;
    // Whether the boxes hold Land's result of the data now in the block.
    bool landResultShown() const;

private:
    // The status routine of an activation that keeps no result: the intro state; with a method
    // chosen (by any window) Jahr's values are computed into the block.
    void UCLStatus();
    void showStatusState(bool result);
    void showResult(const UclResult& r);
    void clearResultBoxes();
    void setIntroText(const std::string& text);

    std::string introText_;    // IntroLbl with its CR line breaks
    bool landShown_ = false;   // the boxes hold Land's result (of the data in MeanStamp)
};
