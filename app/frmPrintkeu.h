// The printer test dialog: one of the printer's fonts and a size for a sample
// text, the paper size and the size of the sample line on paper in
// centimetres, and printing the sample. No menu opens it.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmPrintkeu : public QWidget {
    Q_OBJECT
public:
    frmPrintkeu();  // Form_Load

    QPlainTextEdit* TxbBrief = nullptr;
    QComboBox* CmbFonts = nullptr;
    QLabel* LblCorps = nullptr;
    QLineEdit* TxbCorps = nullptr;
    QLabel* LblInfo = nullptr;
    QPushButton* CmdAfdrukken = nullptr;

    // Gives the printer the sample's font and size and shows the printed size of the sample line.
    void BerekenOpnieuw();

    void CmbFonts_Click(int index);
    void TxbBrief_Change();
    void TxbCorps_Change();
    void CmdAfdrukken_Click();

    // A length in twips as centimetres in plain decimal text (single precision, as the label shows it).
    static QString centimetres(double twips);
    // The number at the start of a size text (period as decimal mark); nullopt when there is none.
    static std::optional<double> leadingNumber(const QString& text);

private:
    void Form_Load();
};
