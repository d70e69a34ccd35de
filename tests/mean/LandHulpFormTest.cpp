// Land's progress window: its controls, and what Land's computation shows on
// it through a CoreUi that forwards to it as the program's does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "core/Coefficients.h"
#include "core/CoreUi.h"
#include "core/GlobalBAS.h"
#include "core/Land.h"
#include "mean/LandHulpForm.h"
#include "platform/Twips.h"
#include "support/gui_Fixture.h"

namespace {

// Stands in for the program's CoreUi while Land computes: each progress call goes straight to the
// one window that landHulpForm() returns, so the test can read the result from the real text
// boxes.
struct ForwardingUi : CoreUi {
    // Counts the step calls, because the boxes hold only the latest step and cannot tell how many
    // came before it.
    int stepRepaints = 0;
    void landProgressShow(bool visible) override { landHulpForm().setVisible(visible); }
    void landProgressStart(const std::string& x1, const std::string& x2) override {
        landHulpForm().showSearchStart(x1, x2);
    }
    void landProgressStep(const std::string& kind, const std::string& b, const std::string& a,
                          bool wholeWindow) override {
        landHulpForm().showStep(kind, b, a, wholeWindow);
        ++stepRepaints;
    }
    void landProgressFactor(const std::string& c) override { landHulpForm().showFactor(c); }
};

class LandHulpFormTest : public GuiTest {
protected:
    // The window outlives a test body, as it is reached through a global accessor. Destroying it
    // here lets the next test start with none loaded, which the first check of ControlsAndTexts
    // relies on.
    ~LandHulpFormTest() override { destroyLandHulpForm(); }
};

// Takes the design position in twips and converts each of the four numbers on its own, so width
// and height are rounded separately from left and top. The object name in the message tells which
// control failed.
void expectGeometry(QWidget* w, int left, int top, int width, int height) {
    EXPECT_EQ(w->geometry(), QRect(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                                   twips::toPixels(height)))
        << w->objectName().toStdString();
}

}  // namespace

TEST_F(LandHulpFormTest, ControlsAndTexts) {
    // Has to precede the first landHulpForm() call, since that call creates the window.
    EXPECT_FALSE(landHulpFormLoaded());
    LandHulpForm& f = landHulpForm();
    EXPECT_TRUE(landHulpFormLoaded());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Calculating the Confidence Factor");
    EXPECT_EQ(f.font().family(), "Arial");
    EXPECT_EQ(f.InitLbl->text(), "Initial Interval");
    EXPECT_EQ(f.StreepjeLbl[0]->text(), "to");
    EXPECT_EQ(f.StreepjeLbl[1]->text(), "to");
    EXPECT_EQ(f.Secant->text(), " Secant + ");
    EXPECT_EQ(f.ConFactLbl->text(),
              "Land's factor C to calculate the upper confidence limit of the aritmetic mean in a Lognormal "
              "distribution");
    for (QLineEdit* box : {f.InitTxb[0], f.InitTxb[1], f.SecantTxb[0], f.SecantTxb[1], f.ConFactTxb}) {
        EXPECT_EQ(box->font().family(), "Courier New");
        EXPECT_TRUE(box->text().isEmpty());
    }
    expectGeometry(f.InitLbl, 660, 120, 915, 210);
    expectGeometry(f.InitTxb[0], 1860, 120, 2055, 210);
    expectGeometry(f.StreepjeLbl[0], 4140, 120, 150, 210);
    expectGeometry(f.InitTxb[1], 4500, 120, 2055, 210);
    expectGeometry(f.Secant, 900, 600, 765, 210);
    expectGeometry(f.SecantTxb[0], 1860, 600, 2055, 210);
    expectGeometry(f.StreepjeLbl[1], 4140, 600, 150, 210);
    expectGeometry(f.SecantTxb[1], 4500, 600, 2055, 210);
    expectGeometry(f.ConFactLbl, 300, 1005, 3975, 390);
    expectGeometry(f.ConFactTxb, 4500, 1095, 2055, 210);
}

TEST_F(LandHulpFormTest, OwnedAndShownModeless) {
    QWidget owner;
    owner.show();
    landHulpForm().showOwnedBy(&owner);
    EXPECT_TRUE(landHulpForm().isVisible());
    // A Qt widget with a parent is normally embedded in it; this checks that the form stays a
    // separate window although it has an owner.
    EXPECT_TRUE(landHulpForm().isWindow());
    EXPECT_EQ(landHulpForm().parentWidget(), &owner);
    EXPECT_FALSE(landHulpForm().isModal());
    landHulpForm().hide();
    // The owner is a local, destroyed when this body ends, and a Qt parent deletes its children.
    // The fixture's destructor runs only after that.
    destroyLandHulpForm();  // before its owner goes
}

// A whole computation: the start bracket, the steps and the factor stay in the
// window; a new search empties the step and factor boxes first.
TEST_F(LandHulpFormTest, ShowsLandsSearch) {
    // Clears what earlier tests left in the shared globals; the digit count must be set afterwards
    // or the assignment would wipe it.
    G = GlobalBAS{};
    G.AantalCijfers = 4;
    LeesCoefficienten();
    ForwardingUi ui;
    CoreUi* previous = setCoreUi(&ui);
    ASSERT_EQ(LandC(0.5, 2, 0.1, 0.0, 95), LandOutcome::Computed);
    LandHulpForm& f = landHulpForm();
    EXPECT_TRUE(f.isVisible());
    // The leading blanks are part of the expected text. The lower bound carries fifteen decimals
    // here, the upper bound and the factor four.
    EXPECT_EQ(f.InitTxb[0]->text(), "   -0.530330085889911");
    EXPECT_EQ(f.InitTxb[1]->text(), "    3.8607");
    EXPECT_EQ(f.ConFactTxb->text(), "    2.7502");
    EXPECT_GT(ui.stepRepaints, 0);
    // The comparison is case-sensitive: the caption starts out as " Secant + ", so a lower-case
    // start without the blank shows that a step rewrote it.
    EXPECT_TRUE(f.Secant->text().startsWith("secant +")) << f.Secant->text().toStdString();
    EXPECT_FALSE(f.SecantTxb[0]->text().isEmpty());
    EXPECT_FALSE(f.SecantTxb[1]->text().isEmpty());

    // Called on the form directly while the boxes still hold the computed texts, so the empty
    // boxes below result from this call.
    f.showSearchStart("    1.0", "    2.0");
    EXPECT_EQ(f.InitTxb[0]->text(), "    1.0");
    EXPECT_TRUE(f.SecantTxb[0]->text().isEmpty());
    EXPECT_TRUE(f.SecantTxb[1]->text().isEmpty());
    EXPECT_TRUE(f.ConFactTxb->text().isEmpty());
    setCoreUi(previous);
}
