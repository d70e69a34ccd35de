// The raw-data window: the measurement grid, the range of the values, the
// unit, the detection and regression range, the .tvm writer, the log block
// and grid printing. DataCtrlStatus keeps the data set's statistics in step
// with the values.
#pragma once

#include <QLineEdit>
#include <memory>
#include <string>

#include "app/WindowFrame.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class MeasurementGridView;
class CommonDialog;
struct RawDataLogTexts;
namespace platform {
class FieldVisits;
}

class DataCtrlForm : public AnalysisWindow {
    Q_OBJECT
public:
    DataCtrlForm();
    ~DataCtrlForm() override;

    // Controls.
    TabStrip* TabDataControl = nullptr;
    QWidget* GridPanel = nullptr;            // the grid with its caption (what the grid printing shows)
    QLabel* DBGridCaption = nullptr;
    MeasurementGridView* DBGridTvm = nullptr;
    QGroupBox* DimFrm = nullptr;
    QLabel* DimLbl4 = nullptr;
    QComboBox* DimCbo = nullptr;
    QGroupBox* RangeFrame = nullptr;
    QLabel* C1Lbl[2] = {};
    QLabel* CnLbl[2] = {};
    QLabel* SampSzLbl[2] = {};
    QCheckBox* DetecChB = nullptr;
    QFrame* FrmDetec = nullptr;
    QLabel* DetcLbl[2] = {};
    QLineEdit* DetecLTxb = nullptr;
    QLineEdit* DetecUTxb = nullptr;
    QLabel* DegreesLbl[2] = {};
    QFrame* WindnrFrm = nullptr;
    QLabel* WindnrLbl = nullptr;
    QLabel* FileNmLbl = nullptr;
    CommonDialog* DlgCommon = nullptr;

    // Menus of this window beyond the frame's.
    QAction* MenuSave = nullptr;
    QAction* menuPrintgrid = nullptr;

    // Fields of the window.
    int RowCount() const;
    static constexpr int ColCount = 4;
    int MedianIndex = 0;
    int BereikFout = 0;

    // Public methods.
    void Form_Activate() override;
    void DataCtrlStatus();
    void TvmSave();
    // The grid reads every row again (the data set was closed or replaced).
    void DBGridTvm_Refresh();
    // The grid shows the emptied series.
    void dataSetClosed() override {
        seriesJustRead_ = false;
        DBGridTvm_Refresh();
    }
    void seriesRead() override { seriesJustRead_ = true; }

    // Handlers.
    void DimCbo_Click();
    void DetecChB_Click();
    void DetecLTxb_GotFocus();
    void DetecUTxb_GotFocus();
    void DetecLTxb_LostFocus();
    void DetecUTxb_LostFocus();
    void MenuSave_Click() { TvmSave(); }
    void MenuPrint_Click() override;
    void MenuLog_Click() override;
    void menuPrintgrid_Click();

    // The texts the window shows, as the log block takes them.
    RawDataLogTexts shownTexts() const;

protected:
    void tabClickFirst() override { DataCtrlStatus(); }

private:
    void buildControls();
    void buildMenus();
    void showDetection();
    void showUnit(const std::string& unit);  // the unit list shows this unit
    void limitLeft(bool lower);
    void gridRowsChanged();
    void gridCurrentMoved();

    std::unique_ptr<platform::FieldVisits> visits_;
    std::string countCaption_;     // DegreesLbl(0) as the string table holds it
    std::string lastSaveName_;     // the name chosen in the save dialog last time
    std::string limitShown_[2];    // the LOQ and URR texts the boxes showed on entry
    bool inLimitLeave_ = false;
    bool seriesJustRead_ = false;  // the next activation shows a series read from a file
    bool inCurrentMove_ = false;
};
