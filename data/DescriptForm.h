// The descriptive-statistics window: identification, GM and GSD with the unbiased GM,
// the estimators of the arithmetic mean and standard deviation and, while detection
// limits are in use, the detection and regression range. Every activation recomputes
// the estimators into the shared data block (data/DescriptStats.h).
#pragma once

#include <QWidget>

#include "app/WindowFrame.h"
#include "data/DescriptStats.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The log viewer: the content of the last log file appended to, read-only.
class LogViewerForm : public QWidget {
    Q_OBJECT
public:
    LogViewerForm();
    QPlainTextEdit* ReportTxb;
};

class DescriptForm : public AnalysisWindow {
    Q_OBJECT
public:
    DescriptForm();
    ~DescriptForm() override;

    TabStrip* TabDescrip;

    QGroupBox* IdentFrame;
    QLabel* NameLbl;
    QLineEdit* NameTxB;
    QLabel* SampSizLbl;
    QLineEdit* SampSizTxB;
    QLabel* RefDurLbl;
    QLabel* DimLbl[10] = {};

    QGroupBox* DescriptFrame;
    QLabel* GMLbl;
    QLineEdit* GMTxB;
    QLabel* GMuLbl;
    QLineEdit* GMuTxB;
    QLabel* GSDLbl;
    QLineEdit* GSDTxB;

    QGroupBox* ArithmFrm;
    QLabel* AMmlLbl;
    QLineEdit* AMmlTxb;
    QLabel* AMuLbl;
    QLineEdit* AMuTxb;
    QLabel* AMmvLbl;
    QLineEdit* AMmvTxb;
    QLabel* AMlinLbl;
    QLineEdit* AmlinTxb;

    QGroupBox* SDFrm;
    QLabel* SDULbl;
    QLineEdit* SDUTxb;
    QLabel* SDlinLbl;
    QLineEdit* SDlinTxb;

    QGroupBox* DetecFrame;
    QLabel* DegreesLbl[12] = {};  // 2, 3, 5 .. 11 are used
    QLineEdit* DegreesTxb;
    QLabel* DetcLbl[3] = {};      // 1 and 2
    QLineEdit* DetecLTxb;
    QLineEdit* DetecUTxb;
    QLabel* InLbl;                // the fixed "in" after the count inside the range

    QGroupBox* WindnrFrm;
    QLabel* WindnrLbl;

    QAction* MenuRapport = nullptr;
    QAction* MenuReportOpen = nullptr;

    void Form_Activate() override;
    // Tab strip and the Statistics entries offered for the data.
    void BasisDescStat();

    void MenuPrint_Click() override;
    void MenuLog_Click() override;
    void MenuRapport_Click();
    // The log viewer toggle (its entry is never offered).
    void MenuReportOpen_Click();

    // The texts the window shows, as the log block and the report read them.
    DescriptShown shownTexts() const;
    // The log viewer (created on first use).
    LogViewerForm& logViewer();

private:
    void showView(const DescriptView& v);
    LogViewerForm* viewer_ = nullptr;
};
