// The comparison window: the sample against a reference sample or population.
#pragma once

#include <memory>
#include <string>

#include "app/WindowFrame.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class FieldVisits;
}

class TwoSampCompForm : public AnalysisWindow {
    Q_OBJECT
public:
    TwoSampCompForm();
    ~TwoSampCompForm() override;

    TabStrip* TabCompForm;

    // Controls, named as in the window's design.
    QGroupBox* IntroFrame;
    QLabel* IntroLbl;
    QGroupBox* HuidigFrame;
    QLabel* SampSizLbl;
    QLineEdit* SampSizTxB;
    QLabel* GMLbl;
    QLineEdit* GMTxB;
    QLabel* GSDLbl;
    QLineEdit* GSDTxB;
    QLabel* RefDurLbl;
    QLabel* DimLbl[5];
    QGroupBox* PopSampFrame;
    QRadioButton* SampOpt;
    QRadioButton* PopOpt;
    QGroupBox* BoodschFrame;
    QLabel* BoodschLbl;
    QGroupBox* DescrSecond;
    QLabel* SampSizLbl2;
    QLineEdit* SampSizTxB2;
    QLabel* GMLbl2;
    QLineEdit* GMTxB2;
    QLabel* GSDLbl2;
    QLineEdit* GSDTxB2;
    QGroupBox* GSDEqualFrm;
    QRadioButton* EqualOpt;
    QRadioButton* DifferOpt;
    QGroupBox* DescrInfFrm;
    QLabel* GMinferLbl;
    QLineEdit* GMInfTxb;
    QLabel* GSDinferLbl;
    QLineEdit* GSDInfTxb;
    QGroupBox* PooledFrm;
    QLabel* SampSizLbl3;
    QLineEdit* SampSizTxb3;
    QLabel* GMLbl3;
    QLineEdit* GMTxb3;
    QLabel* GSDLbl3;
    QLineEdit* GSDTxb3;
    QPushButton* CalcCmb;
    QLabel* WindnrLbl;
    QAction* MenuRapport = nullptr;

    void Form_Activate() override;
    // Rebuilds the tab strip; sets VensterNaam to the own tab's caption.
    void TabTwoSamp();
    // Asks for reference data when none were chosen and fills the reference boxes.
    void StartCompare();
    // Compares the current sample with the reference data.
    void Inference();

    void SampOpt_Click();
    void PopOpt_Click();
    void EqualOpt_Click();
    void DifferOpt_Click();
    void CalcCmb_Click();
    void MenuLog_Click() override;

    // The reference boxes' handlers.
    void SampSizTxB2_GotFocus();
    void SampSizTxB2_Change();
    void SampSizTxB2_KeyPress(int key);
    void SampSizTxB2_LostFocus();
    void GMTxB2_GotFocus();
    void GMTxB2_KeyPress(int key);
    void GMTxB2_LostFocus();
    void GSDTxB2_GotFocus();
    void GSDTxB2_KeyPress(int key);
    void GSDTxB2_LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Marks the chosen option of a pair blue and the other in the button-text colour.
    static void markChoice(QRadioButton* chosen, QRadioButton* other);
    void applySampleCaptions();
    void setResultTexts(const std::string& gsd, const std::string& gm);
    void clearCombinedTexts();
    void hideCalcButton();
    // Forgets the results when the reference data or the data set differ from those they were
    // computed for, so that neither the screen nor the log shows them with other data.
    void dropStaleResults();
    std::string resultInputs() const;

    std::unique_ptr<platform::FieldVisits> visits_;  // before the controls: it goes first
    std::string resultInputs_;  // the inputs of the results on display ("" none)
};
