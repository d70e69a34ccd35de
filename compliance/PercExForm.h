// The exceedance-test window: Leidel's test, the Wilks/Proschan test with the sample-size
// optimisation, and the EN 689 Annex F test, each comparing the exposure distribution of
// the current data set with the limit value. The computations are compliance/ExceedanceTests.h;
// the window copies their texts into its controls and their values into the data block.
#pragma once

#include "app/WindowFrame.h"
#include "compliance/ExceedanceTests.h"
#include "compliance/TestLog.h"
#include "core/ResultStamp.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PercExForm : public AnalysisWindow {
    Q_OBJECT
public:
    PercExForm();

    TabStrip* TabPercEx;

    QGroupBox* Frame2;
    QLabel* NameLbl[2] = {};
    QLabel* SampSizLbl[2] = {};
    QLabel* DegreesLbl[2] = {};
    QLabel* GMLbl[2] = {};
    QLabel* GSDLbl[2] = {};
    QLabel* DimLbl[6] = {};

    QGroupBox* IntroFrm;
    QLabel* IntroLbl;

    QGroupBox* UTLFrm;
    QLabel* TvmValLbl[2] = {};
    QLabel* PercExLbl[4] = {};
    QLineEdit* PercExTxB[4] = {};
    QLabel* ComplianceLbl;
    QLabel* CommentLbl;

    QPushButton* LeidelCmb;
    QPushButton* WilksCmb;
    QPushButton* TuggleCmb;
    QCheckBox* SampSizeCkb;

    QGroupBox* SampsizeFrm;
    QLabel* ComMinLbl;
    QLabel* DegrMinLbl;
    QLineEdit* DegrMinTxb;
    QLabel* SampMinLbl;
    QLineEdit* SampMinTxB;

    QGroupBox* WindnrFrm;
    QLabel* WindnrLbl;

    QAction* MenuRapport = nullptr;

    // The standardised distance of the OELV, computed before every test.
    double Ur = 0;

    void Form_Activate() override;
    void BasisStatus();
    void LeidelCmb_Click();
    void WilksCmb_Click();
    void TuggleCmb_Click();
    void SampSizeCkb_Click();
    void runHandedOverMethod(ToolsEntry entry) override;

    void MenuPrint_Click() override;
    void MenuLog_Click() override;
    void MenuRapport_Click();
    // File > Exit and Help > About do nothing in this window.
    void MenuExit_Click() override {}
    void MenuAbout_Click() override {}

    // Whether the window shows a test result (its result state).
    bool resultShown() const { return resultShown_; }
    // What the window shows, as the log block and the report read it.
    PercExShown shownTexts() const;

private:
    void TestStatus(bool result);
    void runTest(TestView (*test)(const GlobalBAS&, double), const char* method);
    void showTest(const TestView& v);
    void setResultRowsVisible(bool visible);
    bool sampleSizeRowsShown() const;

    bool resultShown_ = false;
    std::string shownMethod_;  // the test whose result the rows hold
    ResultStamp shownStamp_;   // the data that result was computed from
};
