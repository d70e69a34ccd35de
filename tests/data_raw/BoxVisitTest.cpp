// The raw-data window's LOQ and URR boxes entered and left without an edit: the stored limits
// and the regression range stay as they are, however few digits the display shows of them.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/Forms.h"
#include "core/GlobalBAS.h"
#include "data/DataCtrlForm.h"
#include "support/gui_WindowTest.h"

namespace {

class LimitBoxVisit : public WindowTest {
protected:
    LimitBoxVisit() {
        // A series as the file reader leaves it, with a regression range set more finely than
        // its values are shown.
        G.InvoerModus = "R";
        G.Naam = "/data/a.tvm";
        G.M = 5;
        G.C = {0, 2, 4, 8, 16, 32};
        G.CTransf.assign(6, 0.0);
        G.NewTvmFile = false;
        G.SortOrder = "Ascending";
        G.BasisOK = G.GMGSDOK = true;
        G.DetectieActief = true;
        G.DetecOnderGrens = 2.123456;
        G.DetecBovenGrens = 33.123456;
        G.IndexOnder = 2;
        G.IndexBoven = 5;
        G.NRegressie = 4;
        G.Df = 4;
    }
};

}  // namespace

TEST_F(LimitBoxVisit, TabbingThroughTheLimitBoxesKeepsTheStoredRange) {
    DataCtrlForm& w = dataCtrlForm();
    ASSERT_TRUE(showActive(w));
    ASSERT_TRUE(w.DetecChB->isChecked());
    const int shownDigits = G.AantalCijfers;
    QTest::mouseClick(w.DetecLTxb, Qt::LeftButton);
    ASSERT_TRUE(w.DetecLTxb->hasFocus());
    EXPECT_NE(w.DetecLTxb->text().trimmed(), "2.123456") << "shown with " << shownDigits << " digits";
    QTest::keyClick(w.DetecLTxb, Qt::Key_Tab);
    ASSERT_TRUE(w.DetecUTxb->hasFocus());
    EXPECT_NE(w.DetecUTxb->text().trimmed(), "33.123456");
    QTest::keyClick(w.DetecUTxb, Qt::Key_Tab);
    QTest::mouseClick(w.DetecUTxb, Qt::LeftButton);
    QTest::keyClick(w.DetecUTxb, Qt::Key_Backtab);
    QTest::mouseClick(w.DetecChB, Qt::LeftButton, {}, QPoint(-1, -1));  // out with a click
    EXPECT_EQ(G.DetecOnderGrens, 2.123456);
    EXPECT_EQ(G.DetecBovenGrens, 33.123456);
    EXPECT_EQ(G.IndexOnder, 2);
    EXPECT_EQ(G.IndexBoven, 5);
    EXPECT_EQ(G.NRegressie, 4);
    EXPECT_TRUE(messages.shown().empty());
}
