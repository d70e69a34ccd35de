// Results that belong to their own window, on a walk across the windows as a user takes it: the
// test window and the mean window both keep their percentage in the block's PercEx, and the
// density picture opened from one of them must show that window's own result; a mean result of
// the data set before Close all data must not stay on the mean window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app/BasisForm.h"
#include "app/Forms.h"
#include "app/GuiCoreUi.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "compliance/GrenzenForm.h"
#include "compliance/PercExForm.h"
#include "core/Coefficients.h"
#include "core/GlobalBAS.h"
#include "core/ResultStamp.h"
#include "mean/LandHulpForm.h"
#include "mean/UCLForm.h"
#include "plot/DensityScene.h"
#include "plot/VerdelingForm.h"
#include "support/gui_Fixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(DensityPictureKind k, std::ostream* os) {
    switch (k) {
    case DensityPictureKind::Descriptive: *os << "Descriptive"; return;
    case DensityPictureKind::Test: *os << "Test"; return;
    case DensityPictureKind::Mean: *os << "Mean"; return;
    default: *os << "kind " << static_cast<int>(k); return;
    }
}

namespace {

// Percentages for M 10, GM 1, GSD 2, OELV 4, U 95, computed with mpmath by
// tests/app_frame/result_walk_reference.py.
constexpr double kLeidelA = 2.2750131948179207;
constexpr double kWilksA = 4.4448966230539583;
constexpr double kEn689C = 69.709068364973103;
constexpr double kJahrA = 0.033057938572701479;

using L = DensityLabelId;

class ResultWalk : public GuiTest {
protected:
    ResultWalk() {
        previousEnd_ = setEndProgramFunction([] {});
        resetProgramEnding();
        installGuiCoreUi();
        // As the start-up reads them: the normal quantiles of the EN 689 test come from these tables.
        const char* src = std::getenv("TARVOMET_SOURCE_DIR");
        LeesCoefficientenUit(std::filesystem::path(src ? src : ".") / "resources");
        G.VersieTekst = versionText();
        G.CR = "\r";
        BasisForm& b = basisForm();
        b.loadScreenTexts();
        b.showInitialState();
        showForm(b);
    }
    ~ResultWalk() override {
        destroyLandHulpForm();
        destroyAllForms();
        resetActiveForm();
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    // A click into the box of the active window, the text typed, then Tab.
    static void typeAndTab(QLineEdit* box, const QString& text) {
        QWidget* w = box->window();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Tab);
    }
    // A user's click on the tab with this key of the active window.
    static void clickTab(std::string_view key) {
        AnalysisWindow* from = activeForm();
        ASSERT_NE(from, nullptr);
        TabStrip* s = from->tabStrip();
        const int i = s->indexOfKey(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
        ASSERT_GE(i, 0) << "no tab " << key;
        QTest::mouseClick(s->bar(), Qt::LeftButton, {}, s->bar()->tabRect(i).center());
    }

    // Known statistics typed in the main window, then the limit value (and D) in the limits window.
    static void enterData(const QString& name, const QString& m, const QString& gm, const QString& gsd,
                          const QString& d = QString()) {
        BasisForm& b = basisForm();
        ASSERT_EQ(activeForm(), &b);
        QTest::mouseClick(b.DesOpt, Qt::LeftButton, {}, QPoint(8, b.DesOpt->height() / 2));
        typeAndTab(b.NameTxB, name);
        typeAndTab(b.SampSizTxB, m);
        typeAndTab(b.GMTxB, gm);
        typeAndTab(b.GSDTxB, gsd);
        ASSERT_TRUE(G.GMGSDOK);
        clickTab("grenzen");
        GrenzenForm& l = grenzenForm();
        ASSERT_EQ(activeForm(), &l);
        typeAndTab(l.TvmValTxB, "4");
        if (!d.isNull()) typeAndTab(l.DeltaTxb, d);
        ASSERT_TRUE(G.TestsBeschikbaar);
    }
    static void enterWalkData(const QString& d = QString()) { enterData("weld", "10", "1", "2", d); }

    // What the density picture draws when the window's toggle opens it; the toggle closes it again.
    struct Picture {
        DensityPictureKind kind;
        QString limitText;  // TvmValLbl(1), "" while hidden
    };
    static Picture picture(AnalysisWindow& from, const char* screenshotName = nullptr) {
        EXPECT_TRUE(from.MenuVerd->isVisible());
        from.MenuVerd->trigger();
        VerdelingForm& v = verdelingForm();
        EXPECT_TRUE(v.isVisible());
        QLabel* limit = v.label(L::TvmValLbl1);
        Picture p{v.scene().kind, limit->isVisible() ? limit->text() : QString()};
        if (const char* dir = std::getenv("TARVOMET_SCREENSHOT_DIR"); dir && screenshotName)
            v.grab().save(QDir(dir).filePath(QString::fromLatin1(screenshotName) + ".png"));
        from.MenuVerd->trigger();
        EXPECT_FALSE(v.isVisible());
        return p;
    }
    static QString testText(double a) { return "A(C>H)=\n" + QString::fromStdString(densityPercentText(a)) + " %"; }
    static QString meanText(double a) { return "A(AM>H)=\n" + QString::fromStdString(densityPercentText(a)) + "%"; }

    static bool meanIntroShown(const UCLForm& u) {
        return !u.IntroFrm->isHidden() && u.UCLTxB->isHidden() && u.PercExTxB->isHidden() && u.UCLLbl->isHidden() &&
               u.Methodlbl->isHidden() && u.WindnrLbl->text() == "24";
    }

private:
    EndProgramFunction previousEnd_;
};

// The test of the walk, and the percentage its picture shows.
struct Method {
    const char* name;
    QPushButton* PercExForm::*button;
    bool optimise;  // the sample-size box checked after the test
    double percent;
};

void PrintTo(const Method& m, std::ostream* os) { *os << m.name; }

const Method kMethods[] = {
    {"Leidel", &PercExForm::LeidelCmb, false, kLeidelA},
    {"Wilks", &PercExForm::WilksCmb, false, kWilksA},
    {"EN689", &PercExForm::TuggleCmb, false, kEn689C},
    // The search computes for other sample sizes; PercEx keeps the sample's own percentage.
    {"WilksOptimised", &PercExForm::WilksCmb, true, kWilksA},
};

class ResultWalkByTest : public ResultWalk, public testing::WithParamInterface<Method> {
protected:
    static void runTest(const Method& m) {
        PercExForm& p = percExForm();
        ASSERT_EQ(activeForm(), &p);
        (p.*m.button)->click();
        if (m.optimise) {
            ASSERT_FALSE(p.SampSizeCkb->isHidden());
            p.SampSizeCkb->click();
            ASSERT_FALSE(p.SampsizeFrm->isHidden());
        }
    }
};

// A test's result, then the mean window: its activation puts Jahr's probability into PercEx, so
// the test's picture no longer has a percentage of its own and draws the descriptive picture.
TEST_P(ResultWalkByTest, TestResultThenTheMeanWindow) {
    const Method& m = GetParam();
    enterWalkData();
    clickTab("extrapolation");
    runTest(m);
    PercExForm& p = percExForm();
    Picture own = picture(p, m.optimise ? nullptr : "walk_test_own");
    EXPECT_EQ(own.kind, DensityPictureKind::Test);
    EXPECT_EQ(own.limitText, testText(m.percent));

    clickTab("mean");
    ASSERT_EQ(activeForm(), &uclForm());
    EXPECT_NEAR(G.PercEx, kJahrA, 1e-12);
    clickTab("extrapolation");
    ASSERT_EQ(activeForm(), &p);
    const Picture after = picture(p, m.optimise ? nullptr : "walk_test_after_mean");
    EXPECT_EQ(after.kind, DensityPictureKind::Descriptive);
    EXPECT_EQ(after.limitText, "") << "the mean's percentage beside the test's limit";
}

// A mean result, then a test: the picture of the test shows the test's percentage, and the mean's
// result no longer counts as current, as PercEx holds the test's.
TEST_P(ResultWalkByTest, MeanResultThenATest) {
    const Method& m = GetParam();
    // At D = 95 the mean picture's axis (to twice the UCL) reaches past the limit value, so the
    // limit's label lies inside the picture.
    enterWalkData("95");
    clickTab("mean");
    UCLForm& u = uclForm();
    ASSERT_EQ(activeForm(), &u);
    u.JahrCmb->click();
    Picture own = picture(u);
    EXPECT_EQ(own.kind, DensityPictureKind::Mean);
    EXPECT_EQ(own.limitText, meanText(kJahrA));

    clickTab("extrapolation");
    runTest(m);
    EXPECT_FALSE(stampIsCurrent(G.MeanStamp, G)) << "Jahr's result kept as current beside the test's PercEx";
    const Picture test = picture(percExForm());
    EXPECT_EQ(test.kind, DensityPictureKind::Test);
    EXPECT_EQ(test.limitText, testText(m.percent));
}

INSTANTIATE_TEST_SUITE_P(EachTest, ResultWalkByTest, testing::ValuesIn(kMethods),
                         [](const testing::TestParamInfo<Method>& i) { return std::string(i.param.name); });

// A mean result, Close all data and a new data set: the mean window opens in its intro state with
// the step mark "24", whether it is reached from the main window or after a test of the new data.
TEST_F(ResultWalk, MeanResultOfTheDataSetBeforeLeavesTheIntro) {
    const struct {
        const char* method;
        bool viaTest;
    } cases[] = {{"Land", false}, {"Land", true}, {"Jahr", false}, {"Jahr", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << (c.viaTest ? " via a test" : " from the main window"));
        enterWalkData("95");
        clickTab("mean");
        UCLForm& u = uclForm();
        ASSERT_EQ(activeForm(), &u);
        if (std::string(c.method) == "Land") {
            u.LandCmb->click();
            ASSERT_EQ(u.WindnrLbl->text(), "24a");
        } else {
            u.JahrCmb->click();
            ASSERT_EQ(u.WindnrLbl->text(), "24b");
        }
        ASSERT_NE(u.UCLTxB->text(), "");
        ASSERT_EQ(messages.count(), 0u);

        u.MenuClose->trigger();
        ASSERT_EQ(activeForm(), &basisForm());
        enterData("paint", "12", "1.5", "2.5");
        clickTab("basis");
        ASSERT_EQ(activeForm(), &basisForm());
        if (c.viaTest) {
            clickTab("extrapolation");
            percExForm().LeidelCmb->click();
        }
        clickTab("mean");
        ASSERT_EQ(activeForm(), &u);
        EXPECT_TRUE(meanIntroShown(u));
        EXPECT_EQ(u.UCLTxB->text(), "");
        EXPECT_EQ(u.PercExTxB->text(), "");
        EXPECT_EQ(u.Methodlbl->text(), "");
        EXPECT_FALSE(u.MenuVerd->isVisible());
        EXPECT_FALSE(u.TvmValLbl[1]->isHidden());

        // The next case starts from a closed data set in the main window.
        u.MenuClose->trigger();
        ASSERT_EQ(activeForm(), &basisForm());
        messages.clear();
    }
}

}  // namespace
