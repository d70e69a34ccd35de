// The limits window's boxes entered and left without an edit: the stored limit value, U and D
// stay as they are, however few digits the display shows of them.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/Forms.h"
#include "compliance/GrenzenForm.h"
#include "core/GlobalBAS.h"
#include "support/gui_WindowTest.h"

namespace {

class LimitsBoxVisit : public WindowTest {
protected:
    LimitsBoxVisit() {
        // Known statistics shown with two digits; a limit and percentages typed with more.
        knownStatistics("Welding", 12, 1, 2);
        G.AantalCijfers = 2;
        validLimit(2.123456, 95.1234, 70.5678);
    }
};

}  // namespace

TEST_F(LimitsBoxVisit, TabbingThroughTheBoxesKeepsTheStoredValues) {
    GrenzenForm& w = grenzenForm();
    ASSERT_TRUE(showActive(w));
    QTest::mouseClick(w.TvmValTxB, Qt::LeftButton);
    ASSERT_TRUE(w.TvmValTxB->hasFocus());
    EXPECT_EQ(w.TvmValTxB->text(), "2.12");  // the display precision of the data set
    // Limit value, reference period, U, D, unit, duration, and on to the tab strip.
    const QWidget* order[] = {w.RefPerCmb, w.AlphaTxb, w.DeltaTxb, w.DimCbo, w.DurationCmB};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    EXPECT_EQ(w.AlphaTxb->text(), "95.12");
    EXPECT_EQ(w.DeltaTxb->text(), "70.57");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(G.TvmVal, 2.123456);
    EXPECT_EQ(G.AlphaU, 95.1234);
    EXPECT_EQ(G.DeltaD, 70.5678);
    EXPECT_TRUE(G.TestsBeschikbaar);
    EXPECT_TRUE(messages.shown().empty());

    // Back with Backtab and out with a click: still no read-back. A typed value is taken.
    QTest::mouseClick(w.DeltaTxb, Qt::LeftButton);
    QTest::keyClick(w.DeltaTxb, Qt::Key_Backtab);
    ASSERT_TRUE(w.AlphaTxb->hasFocus());
    QTest::mouseClick(w.TvmValTxB, Qt::LeftButton);
    EXPECT_EQ(G.AlphaU, 95.1234);
    EXPECT_EQ(G.DeltaD, 70.5678);
    QTest::keyClick(w.TvmValTxB, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.TvmValTxB, "2.5");
    QTest::mouseClick(w.AlphaTxb, Qt::LeftButton);
    EXPECT_EQ(G.TvmVal, 2.5);
    EXPECT_TRUE(messages.shown().empty());
}

// Typing the value the box shows is an edit: the typed value is taken, not the stored digits
// the display hides.
TEST_F(LimitsBoxVisit, RetypingTheShownValueTakesIt) {
    GrenzenForm& w = grenzenForm();
    ASSERT_TRUE(showActive(w));
    const struct {
        QLineEdit* box;
        const char* typed;
    } cases[] = {{w.TvmValTxB, "2.12"}, {w.AlphaTxb, "95.12"}, {w.DeltaTxb, "70.57"}};
    for (const auto& c : cases) {
        QTest::mouseClick(c.box, Qt::LeftButton);
        ASSERT_EQ(c.box->text(), c.typed);
        QTest::keyClick(c.box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c.box, c.typed);
        QTest::keyClick(c.box, Qt::Key_Tab);
    }
    EXPECT_EQ(G.TvmVal, 2.12);
    EXPECT_EQ(G.AlphaU, 95.12);
    EXPECT_EQ(G.DeltaD, 70.57);
    EXPECT_TRUE(messages.shown().empty());
}
