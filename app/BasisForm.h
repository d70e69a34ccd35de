// The main window: data mode, identification, known statistics, the raw data
// file reader, closing the data set and quitting, and the navigation strip
// TabBasisForm.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "app/MainWindowLink.h"
#include "app/WindowFrame.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class FieldVisits;
class UpDownControl;
}  // namespace platform

class BasisForm : public AnalysisWindow, public MainWindowLink {
    Q_OBJECT
public:
    BasisForm();
    ~BasisForm() override;

    // Controls, named as the window's design names them.
    TabStrip* TabBasisForm = nullptr;
    QGroupBox* DesRawFrame = nullptr;
    QRadioButton* RawOpt = nullptr;
    QRadioButton* DesOpt = nullptr;
    QGroupBox* IdentFrame = nullptr;
    QLabel* NameLbl = nullptr;
    QLineEdit* NameTxB = nullptr;
    QLabel* SampSizLbl = nullptr;
    QLineEdit* SampSizTxB = nullptr;
    platform::UpDownControl* SampSize_UpD = nullptr;
    QPushButton* CmdContinu = nullptr;
    QGroupBox* DescriptFrame = nullptr;
    QLabel* GMLbl = nullptr;
    QLineEdit* GMTxB = nullptr;
    QLabel* GSDLbl = nullptr;
    QLineEdit* GSDTxB = nullptr;
    QLabel* DegreesLbl[2] = {nullptr, nullptr};
    QLabel* DimLbl1 = nullptr;  // DimLbl(1)
    QPushButton* OriModiCmd = nullptr;
    QGroupBox* BoodschFrame = nullptr;
    QLabel* BoodschLbl = nullptr;
    QGroupBox* WindnrFrm = nullptr;
    QLabel* WindnrLbl = nullptr;

    // Menu entries of the main window beyond the frame's.
    QAction* MenuNewTvmFil = nullptr;
    QAction* MenuOpen = nullptr;
    QAction* MenuOpdatbas = nullptr;
    QAction* MenuOpSprSht = nullptr;
    QMenu* MenuOptions = nullptr;
    QAction* MenuColor = nullptr;
    QAction* MenuLanguage = nullptr;
    QAction* MnuFont = nullptr;
    QAction* MenuHelpHoofdstuk = nullptr;
    QAction* MenuWebsite = nullptr;
    QAction* MenuEmail = nullptr;

    // Activation: own tab caption, first tab selected, state rebuilt.
    void Form_Activate() override;
    // Brings frames, boxes, menus and the tab strip in line with the data set.
    void BasisStatus();
    // The empty initial state the start-up leaves the window in.
    void showInitialState();
    // The control-text loop over the window; the e-mail entry then gets the build's address.
    void loadScreenTexts();
    // The welcome text of the message label.
    static QString welcomeText();

    // Data mode.
    void RawOpt_Click();
    void DesOpt_GotFocus();
    void DesOpt_Click();
    // Identification and known statistics.
    void NameTxB_GotFocus();
    void NameTxB_KeyPress(int key);
    void NameTxB_LostFocus();
    void SampSizTxB_GotFocus();
    void SampSizTxB_KeyPress(int key);
    void SampSizTxB_LostFocus();
    void SampSize_UpD_Change();
    void GMTxB_GotFocus();
    void GMTxB_KeyPress(int key);
    void GMTxB_LostFocus();
    void GSDTxB_GotFocus();
    void GSDTxB_KeyPress(int key);
    void GSDTxB_LostFocus();
    void OriModiCmd_Click();
    void CmdContinu_Click();

    // The raw data file.
    void menuopen_Click();
    void TvmOpen();
    void MenuNewTvmFil_Click();

    // Closing and quitting.
    void MenuClose_Click() override;
    void Sluiten();
    void MenuExit_Click() override;
    void Afsluiten() { MenuExit_Click(); }

    // Help menu.
    void MenuHelpHoofdstuk_Click();
    void MenuHelpIndex_Click() override;
    void MenuHelpZoeken_Click() override;
    void MenuAbout_Click() override;

    // What the analysis windows reach of the main window.
    void closeAllData() override { MenuClose_Click(); }
    void exitProgram() override { MenuExit_Click(); }
    void helpIndex() override { MenuHelpIndex_Click(); }
    void helpSearch() override { MenuHelpZoeken_Click(); }
    void showAbout() override { MenuAbout_Click(); }
    AnalysisWindow& frameWindow() override { return *this; }

    // The text of the name box, as the name check reads it.
    std::string nameBoxText() const;

protected:
    void tabClickFirst() override { BasisStatus(); }
    void beforeRawDataTab() override;

private:
    void buildControls();
    void buildMenus();
    void setFileEntriesEnabled(bool enabled);  // File > Open and New
    void setStep(const char* step);
    void setMessage(const QString& text);
    // Selects an option from code; its click handling runs when this changes the selection.
    void selectOption(QRadioButton* option);
    void optionToggled(QRadioButton* option, bool checked);
    void optionClicked(QRadioButton* option);
    void statisticLeave(QLineEdit* box, double& field, bool gsd);

    std::unique_ptr<platform::FieldVisits> visits_;
    bool optionByCode_ = false;
    bool pressedWasChecked_ = false;  // the option pressed by the user was already selected
    QString lastOpenName_;  // the name chosen in the open dialog last time
    bool lastOpenAccepted_ = false;
    // Saved copies of the Modify/Reset toggle.
    std::string savedNaam_;
    double savedM_ = 0, savedDf_ = 0, savedGM_ = 0, savedGSD_ = 0;
};
