/*
 * Checks the printer test dialog: its starting state, the label with the paper or line size in
 * centimetres, the reading of the size box, the font list and printing. Dialog and tests share one
 * printer, platform::printer(). The dialog sets its font there, and lineLabel() measures with
 * whatever font is then set, so an expected label has to be computed after the dialog has acted.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "PeripheryTestSupport.h"
#include "app/frmPrintkeu.h"
#include "platform/Printing.h"

namespace {
// The dialog sets the printer's font; the next user of the printer gets its own back.
class PrinterTestDialog : public PeripheryTest {
protected:
    // Runs before the base fixture's destructor, after the dialog of the test body is gone.
    ~PrinterTestDialog() override {
        platform::printer().setFontName(fontName_);
        platform::printer().setFontSize(fontSize_);
    }

private:
    // Initialised when the fixture is built, before a test body can create a dialog, so these hold
    // the font from before the test.
    QString fontName_ = platform::printer().fontName();
    double fontSize_ = platform::printer().fontSize();
};

// Centimetres as the label writes them, computed here from the printer's own measures.
QString cm(double twips) { return QString::number(static_cast<double>(static_cast<float>(twips / 567.0)), 'g', 7); }

// With 567 twips to the centimetre, a text 1134 twips wide reads "2 cm". The text is measured in
// the printer's current font.
QString lineLabel(const QString& text) {
    const QSizeF s = platform::printer().textSizeTwips(text);
    return "deze regel neemt (b x h):\n" + cm(s.width()) + " cm x " + cm(s.height()) + " cm";
}

TEST_F(PrinterTestDialog, AfterLoadingTheLabelShowsThePaperSize) {
    frmPrintkeu d;
    EXPECT_EQ(d.windowTitle(), "Form1");
    EXPECT_EQ(d.CmbFonts->currentText(), "Arial");
    EXPECT_EQ(d.TxbCorps->text(), "10");
    EXPECT_EQ(d.TxbBrief->toPlainText(), "");
    EXPECT_DOUBLE_EQ(d.TxbBrief->font().pointSizeF(), 10.0);
    const QStringList fonts = platform::printer().fontNames();
    // Stops here on a difference, so that the loop does not index past either list.
    ASSERT_EQ(d.CmbFonts->count(), fonts.size());
    for (int i = 0; i < fonts.size(); ++i) EXPECT_EQ(d.CmbFonts->itemText(i), fonts[i]);
    const QSizeF page = platform::printer().pageSizeTwips();
    // The spacing is part of the expected text: two blanks before the x and none before the last
    // "cm", unlike the line label.
    EXPECT_EQ(d.LblInfo->text(), "Papierformaat in cm (b x h):\n" + cm(page.width()) + " cm  x " +
                                     cm(page.height()) + "cm");
    // The paper is a real sheet: between A5 and A3 wide.
    EXPECT_GT(page.width() / 567.0, 14.0);
    EXPECT_LT(page.width() / 567.0, 30.0);
}

TEST_F(PrinterTestDialog, TypingUpdatesTheLineSizeAtEveryKeystroke) {
    frmPrintkeu d;
    d.show();
    QTest::keyClicks(d.TxbBrief, "W");
    EXPECT_EQ(d.TxbBrief->toPlainText(), "W");
    EXPECT_EQ(d.LblInfo->text().toStdString(), lineLabel("W").toStdString());
    QTest::keyClicks(d.TxbBrief, "ide");
    EXPECT_EQ(d.LblInfo->text(), lineLabel("Wide"));
    // The label and lineLabel() use the same printer, so they would agree in a wrong font too;
    // size and family are therefore checked on their own.
    EXPECT_EQ(platform::printer().fontSize(), 10.0);
    EXPECT_EQ(platform::printer().fontName(), d.TxbBrief->font().family());
    // A longer line takes more room.
    const QSizeF shortLine = platform::printer().textSizeTwips("Wide");
    QTest::keyClicks(d.TxbBrief, " and wider");
    EXPECT_GT(platform::printer().textSizeTwips(d.TxbBrief->toPlainText()).width(), shortLine.width());
}

TEST_F(PrinterTestDialog, SizeTextsThatAreNoUsableSizeChangeNothing) {
    frmPrintkeu d;
    d.TxbCorps->setText("14.5pt");  // the number at the start counts
    EXPECT_DOUBLE_EQ(d.TxbBrief->font().pointSizeF(), 14.5);
    EXPECT_EQ(platform::printer().fontSize(), 14.5);
    const QString label = d.LblInfo->text();
    // Besides texts without a number, this covers zero, a negative, 1e400, which is beyond the
    // range of a double, and 5000, a plain number that is still refused. Each must leave both the
    // font and the label as 14.5 made them.
    for (const char* text : {"", "0", "abc", "-3", ".", "1e400", "5000"}) {
        d.TxbCorps->setText(QString::fromLatin1(text));
        EXPECT_DOUBLE_EQ(d.TxbBrief->font().pointSizeF(), 14.5) << text;
        EXPECT_EQ(d.LblInfo->text(), label) << text;
    }
    // Leading blanks and a missing digit before the point are accepted, and so is a size below
    // one.
    d.TxbCorps->setText(" .5");
    EXPECT_DOUBLE_EQ(d.TxbBrief->font().pointSizeF(), 0.5);
}

TEST_F(PrinterTestDialog, LeadingNumberReadsLikeTheSizeBox) {
    // Reading stops at the first character that does not fit, so "3,5" gives 3: the comma is no
    // decimal sign. "nan" and "inf" must give nothing, although common library conversions read
    // them as numbers.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"10", 10.0}, {"  12", 12.0}, {"+8", 8.0}, {"7.25x", 7.25}, {"3,5", 3.0},
                 {"", std::nullopt}, {"x1", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(frmPrintkeu::leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(PrinterTestDialog, ChoosingAFontGivesItToTheSampleAndThePrinter) {
    frmPrintkeu d;
    ASSERT_GT(d.CmbFonts->count(), 0);
    const int last = d.CmbFonts->count() - 1;
    // Called directly, the handler must also move the combo box to the entry, as the next check
    // shows.
    d.CmbFonts_Click(last);
    EXPECT_EQ(d.CmbFonts->currentText(), d.CmbFonts->itemText(last));
    EXPECT_EQ(d.TxbBrief->font().family(), d.CmbFonts->itemText(last));
    EXPECT_EQ(platform::printer().fontName(), d.TxbBrief->font().family());
    // The sample is still empty, yet the label has gone from the paper size to the line size.
    EXPECT_EQ(d.LblInfo->text(), lineLabel(""));
}

TEST_F(PrinterTestDialog, PrintingSendsTheSampleAtOnce) {
    SKIP_WITHOUT_PDFTOTEXT();
    frmPrintkeu d;
    d.TxbBrief->setPlainText("Sample line of the printer test");
    QTest::mouseClick(d.CmdAfdrukken, Qt::LeftButton);
    // The job has ended within the click, so the output can be read straight away.
    EXPECT_FALSE(platform::printer().jobActive());
    ASSERT_TRUE(pdf.isPdf());
    EXPECT_TRUE(pdf.text().contains("Sample line of the printer test"));
}

}  // namespace
