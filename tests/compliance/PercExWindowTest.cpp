// The exceedance-test window driven as a user would: first showing, the three tests through
// their buttons and the Tools menu, the sample-size box, results of other data, the log and
// the printed report, and the density-picture toggle.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/BasisForm.h"
#include "app/DensityPicture.h"
#include "app/Forms.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "compliance/PercExForm.h"
#include "core/Coefficients.h"
#include "core/GlobalBAS.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "support/gui_WindowTest.h"
#include "platform/QtText.h"

namespace fs = std::filesystem;

namespace {

using platform::res;

class PercExWindow : public WindowTest {
protected:
    PercExWindow() {
        LeesCoefficienten();
        G.VersieTekst = versionText();
        G.AantalCijfers = 4;
    }

    // The sample-size example: GM 1, GSD 2, OELV 4, M 6 (Ur = 2).
    static void known(const char* name = "Welders", double m = 6, double gm = 1, double gsd = 2, double oelv = 4) {
        knownStatistics(name, m, gm, gsd);
        validLimit(oelv);
        G.Dimensie = "mg/m3";
    }

    // Shows the window afresh, so that its activation runs.
    static PercExForm& activate() {
        if (AnalysisWindow* a = activeForm()) hideForm(*a);
        PercExForm& f = percExForm();
        showForm(f);
        return f;
    }

    static std::string text(const QLineEdit* e) { return e->text().toStdString(); }
    static std::string caption(const QLabel* l) {
        const QVariant raw = l->property("raw");
        return raw.isValid() ? raw.toString().toStdString() : l->text().toStdString();
    }

    // Saves a grab of the window for looking at, when TARVOMET_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget& w, const char* name) {
        if (const char* dir = std::getenv("TARVOMET_SCREENSHOT_DIR"))
            w.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }
};

}  // namespace

TEST_F(PercExWindow, CreatedOnFirstUseWithItsTexts) {
    known();
    EXPECT_FALSE(percExFormLoaded());
    PercExForm& f = activate();
    EXPECT_EQ(f.windowTitle(), QString::fromStdString(G.VersieTekst) + res(2304));
    EXPECT_EQ(f.LeidelCmb->text(), "IHStat/Leidel (1977)");
    EXPECT_EQ(f.WilksCmb->text(), "TARVOMET/Wilks (1941)");
    EXPECT_EQ(f.TuggleCmb->text(), "EN 689(2018)");
    EXPECT_EQ(f.LeidelCmb->toolTip(), res(2505));
    EXPECT_EQ(f.WilksCmb->toolTip(), res(2605));
    EXPECT_EQ(f.TuggleCmb->toolTip(), res(2711));
    EXPECT_TRUE(f.WilksCmb->isDefault());
    EXPECT_EQ(f.SampSizeCkb->text(), "Optimize sample size");
    EXPECT_EQ(f.TvmValLbl[0]->text(), "Occupational Exposure Limit Value OELV=");
    EXPECT_EQ(f.MenuRapport->text(), "Report to printer");
}

// The introduction state: sample labels, OELV, the introduction with M and Ur; no result
// rows, verdict, density toggle or Report submenu.
TEST_F(PercExWindow, ActivationShowsTheIntroduction) {
    known();
    G.Duration = "8 hours";
    G.RefPeriode = "8 hours";
    PercExForm& f = activate();
    EXPECT_FALSE(f.resultShown());
    EXPECT_EQ(G.VensterNaam, "Statistical tests (Comparison with OELV)");
    EXPECT_EQ(f.TabPercEx->currentIndex(), 3) << "tab 4 of the known-statistics set";
    EXPECT_EQ(caption(f.NameLbl[1]), "Welders");
    EXPECT_EQ(caption(f.SampSizLbl[1]), "     6 samples of  8 hours");
    EXPECT_EQ(caption(f.TvmValLbl[1]), "     4 mg/m3 \\ 8 hours");
    EXPECT_NE(caption(f.IntroLbl).find("test for 6  exposure measurements and\r Ur= = 2 from"), std::string::npos);
    EXPECT_FALSE(f.IntroFrm->isHidden());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.PercExTxB[i]->isHidden());
    EXPECT_TRUE(f.ComplianceLbl->isHidden());
    EXPECT_FALSE(f.MenuVerd->isVisible());
    EXPECT_FALSE(f.MenuPrint->menuAction()->isVisible());
    EXPECT_TRUE(f.SampSizeCkb->isHidden());
    EXPECT_EQ(f.WindnrLbl->text(), "23");

    // Raw data with two values: tab 5; with more: tab 6.
    G.InvoerModus = "R";
    G.M = 2;
    G.Df = 1;
    EXPECT_EQ(activate().TabPercEx->currentIndex(), 4);
    G.M = 6;
    G.Df = 5;
    EXPECT_EQ(activate().TabPercEx->currentIndex(), 5);
}

TEST_F(PercExWindow, LeidelButtonComputesAndStores) {
    known();
    G.RefPeriode = "8 hours";
    PercExForm& f = activate();
    f.LeidelCmb->click();
    EXPECT_TRUE(f.resultShown());
    EXPECT_EQ(G.Methode, "Le");
    EXPECT_NEAR(G.PercEx, 2.275, 1e-3);
    EXPECT_NEAR(G.UTL, std::pow(2.0, 1.6448536), 1e-5);
    EXPECT_TRUE(stampIsCurrent(G.TestStamp, G));
    EXPECT_EQ(text(f.PercExTxB[0]), "    2.275");
    EXPECT_TRUE(f.PercExTxB[2]->isHidden());
    EXPECT_FALSE(f.ComplianceLbl->isHidden());
    EXPECT_EQ(f.ComplianceLbl->property("ForeColor").toUInt(), 0x8000u);
    EXPECT_EQ(caption(f.ComplianceLbl), " IHSTAT/ Leidel(19977) Compliance");
    EXPECT_EQ(caption(f.TvmValLbl[1]), "     4 mg/m3 \\  8 hours") << "the test's own separator";
    EXPECT_EQ(f.WindnrLbl->text(), "25");
    EXPECT_TRUE(f.MenuVerd->isVisible());
    EXPECT_TRUE(f.MenuPrint->menuAction()->isVisible());
    EXPECT_TRUE(f.SampSizeCkb->isHidden());
}

// The Enter key presses the Wilks/Proschan button; checking the box runs the search on
// local values: M, Df and PercEx keep the values of the sample.
TEST_F(PercExWindow, WilksAndTheSampleSizeSearch) {
    known();
    PercExForm& f = activate();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.LeidelCmb->setFocus();
    QTest::keyClick(f.LeidelCmb, Qt::Key_Return);
    EXPECT_EQ(G.Methode, "Wi") << "Enter presses the default button, not the focused one";
    ASSERT_FALSE(f.SampSizeCkb->isHidden());
    EXPECT_FALSE(f.SampSizeCkb->isChecked());
    const double percEx = G.PercEx;
    f.SampSizeCkb->click();
    EXPECT_FALSE(f.SampsizeFrm->isHidden());
    EXPECT_EQ(text(f.DegrMinTxb), "     8");
    EXPECT_EQ(text(f.SampMinTxB), "     9");
    EXPECT_EQ(caption(f.DegrMinLbl), "Non-compliance on average, for df=");
    EXPECT_NE(caption(f.ComMinLbl).find("\rCompliance on average, if sample size increases to Mopt."),
              std::string::npos);
    EXPECT_EQ(G.M, 6);
    EXPECT_EQ(G.Df, 5);
    EXPECT_EQ(G.PercEx, percEx);
    EXPECT_TRUE(stampIsCurrent(G.TestStamp, G));
    f.SampSizeCkb->click();
    EXPECT_TRUE(f.SampsizeFrm->isHidden());
    EXPECT_EQ(text(f.SampMinTxB), "     9") << "unchecking only hides the frame";
}

// The search has no criterion at U = 50 and a reversed one below: refused with a message.
TEST_F(PercExWindow, SampleSizeSearchRefusesCoverageOfFifty) {
    known();
    G.AlphaU = 50;
    PercExForm& f = activate();
    f.WilksCmb->click();
    messages.answer(MsgAnswer::Ok);
    f.SampSizeCkb->click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Desired population Coverage U% in Tab Limits must be more than 50%");
    EXPECT_EQ(messages.shown()[0].title, "Optimize sample size");
    EXPECT_FALSE(f.SampSizeCkb->isChecked());
    EXPECT_TRUE(f.SampsizeFrm->isHidden());
    EXPECT_EQ(G.M, 6);
    EXPECT_EQ(G.Df, 5);
}

// A refusal after a search of U 95: behind the message the frame shows no result of that search.
TEST_F(PercExWindow, SampleSizeRefusalLeavesNoEarlierResult) {
    known();
    PercExForm& f = activate();
    f.WilksCmb->click();
    f.SampSizeCkb->click();
    ASSERT_EQ(text(f.SampMinTxB), "     9");
    f.SampSizeCkb->click();
    G.AlphaU = 50;
    f.WilksCmb->click();
    messages.answer(MsgAnswer::Ok);
    // What the user sees while the message is up.
    bool frameShown = true;
    std::string degrees, percent, sampleSize;
    MsgHandler scripted;
    scripted = setMsgHandler([&](const MsgRequest& r) {
        frameShown = f.SampsizeFrm->isVisible();
        degrees = text(f.DegrMinTxb);
        percent = text(f.PercExTxB[3]);
        sampleSize = text(f.SampMinTxB);
        return scripted(r);
    });
    f.SampSizeCkb->click();
    setMsgHandler(scripted);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_FALSE(frameShown && (!degrees.empty() || !percent.empty() || !sampleSize.empty()))
        << "df " << degrees << ", A " << percent << ", Mopt " << sampleSize;
    EXPECT_EQ(text(f.DegrMinTxb), "");
    EXPECT_EQ(text(f.PercExTxB[3]), "");
    EXPECT_EQ(text(f.SampMinTxB), "");
}

// EN 689 with U of 50: the message, no verdict, and no result for the density picture.
TEST_F(PercExWindow, En689WithCoverageOfFifty) {
    known();
    PercExForm& f = activate();
    f.LeidelCmb->click();
    ASSERT_TRUE(stampIsCurrent(G.TestStamp, G));
    G.AlphaU = 50;
    G.MeldingTitel = "Exceedance percentage";
    messages.answer(MsgAnswer::Ok);
    f.TuggleCmb->click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Exceedance percentage");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    EXPECT_TRUE(f.ComplianceLbl->isHidden());
    EXPECT_FALSE(stampIsCurrent(G.TestStamp, G));
    EXPECT_EQ(text(f.PercExTxB[0]), "");
    EXPECT_FALSE(f.PercExTxB[2]->isHidden());
    EXPECT_NE(text(f.PercExTxB[2]), "");
}

TEST_F(PercExWindow, En689ShowsItsThreeRows) {
    known();
    PercExForm& f = activate();
    f.TuggleCmb->click();
    EXPECT_EQ(G.Methode, "Tu");
    EXPECT_EQ(f.WindnrLbl->text(), "27");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.PercExTxB[i]->isHidden());
    EXPECT_EQ(caption(f.DimLbl[4]), "%");
    EXPECT_EQ(f.UTLFrm->title(), "Statistical test: EN689 (2018) &&  BOHS/NVvA (2011) && Code du Travail (2009)");
    EXPECT_FALSE(f.ComplianceLbl->isHidden());
    EXPECT_EQ(f.ComplianceLbl->property("ForeColor").toUInt(), 0xC0u);
    EXPECT_TRUE(f.SampSizeCkb->isHidden());
    EXPECT_TRUE(stampIsCurrent(G.TestStamp, G));
}

// A tolerance limit beyond the number range: the box shows its bound, and the test leaves
// neither that limit nor a current test result for the density picture.
TEST_F(PercExWindow, En689LimitBeyondTheNumberRangeIsNotStored) {
    struct Row {
        double gsd, oelv, u, d;
        const char* text;
    } rows[] = {{1000, 4, 99.99, 99.99, "    >1.00E+300"}, {500, 5, 51, 0.01, "<1E-300"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        known("Welders", 2, 1, r.gsd, r.oelv);
        G.AlphaU = r.u;
        G.DeltaD = r.d;
        PercExForm& f = activate();
        f.LeidelCmb->click();
        ASSERT_TRUE(stampIsCurrent(G.TestStamp, G));
        const double leidelUtl = G.UTL;
        f.TuggleCmb->click();
        screenshot(f, r.gsd > 600 ? "en689-above-range" : "en689-below-range");
        EXPECT_EQ(text(f.PercExTxB[1]), r.text);
        EXPECT_EQ(G.UTL, leidelUtl);
        EXPECT_FALSE(stampIsCurrent(G.TestStamp, G));
    }
}

// A result of other data is not shown: the window opens in its introduction state with the
// new sample's labels, and Tools > Leidel shows the new results under the new labels.
TEST_F(PercExWindow, ResultOfOtherDataSendsTheWindowToItsIntroduction) {
    known("Welders", 6);
    PercExForm& f = activate();
    f.LeidelCmb->click();
    ASSERT_TRUE(f.resultShown());

    known("Painters", 12, 1.5, 2.5, 4);
    G.Methode = "Le";  // the method survives a new data set
    activate();
    EXPECT_FALSE(f.resultShown());
    EXPECT_FALSE(f.IntroFrm->isHidden());
    EXPECT_EQ(caption(f.NameLbl[1]), "Painters");
    EXPECT_EQ(caption(f.SampSizLbl[1]), "    12");
    EXPECT_NE(caption(f.IntroLbl).find("test for 12  exposure"), std::string::npos);

    f.MenuLeid_Click();
    EXPECT_TRUE(f.resultShown());
    EXPECT_EQ(caption(f.NameLbl[1]), "Painters");
    EXPECT_NEAR(G.PercEx, 100 * 0.5 * std::erfc(std::log(4 / 1.5) / std::log(2.5) / std::sqrt(2.0)), 1e-9);

    // The same data shown again keeps the result on display.
    activate();
    EXPECT_TRUE(f.resultShown());
}

// The log block: through the shared frame, row 15 after EN 689, and the sample-size rows only
// while the box is checked and shown after a Wilks/Proschan test.
TEST_F(PercExWindow, LogBlocks) {
    const fs::path dir = fs::temp_directory_path() / "tarvomet_percex_window";
    fs::remove_all(dir);
    fs::create_directories(dir);
    known((dir / "weld.tvm").string().c_str());
    PercExForm& f = activate();
    auto logText = [&] {
        std::ifstream in(dir / "weld.LOG", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };

    f.WilksCmb->click();
    f.SampSizeCkb->click();
    messages.answer(MsgAnswer::Ok);
    f.MenuLog->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Data appended to file " + (dir / "weld.LOG").string());
    std::string log = logText();
    EXPECT_NE(log.find("Corresponding minimum sample size Mopt="), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 4), "\r\n\r\n");

    fs::remove(dir / "weld.LOG");
    f.LeidelCmb->click();
    messages.answer(MsgAnswer::Ok);
    f.MenuLog->trigger();
    log = logText();
    EXPECT_EQ(log.find("Corresponding minimum sample size Mopt="), std::string::npos)
        << "no optimisation rows after Leidel's test";
    EXPECT_EQ(log.find("The population fraction"), std::string::npos);
    EXPECT_EQ(log.find("Compliance\r\n"), std::string::npos) << "the verdict is not written";

    fs::remove(dir / "weld.LOG");
    f.TuggleCmb->click();
    messages.answer(MsgAnswer::Ok);
    f.MenuLog->trigger();
    log = logText();
    EXPECT_NE(log.find("The population fraction < OELV with 70% confidence"), std::string::npos);
    EXPECT_EQ(log.rfind(G.VersieTekst, 0), 0u) << "the block starts with the window's caption";
    fs::remove_all(dir);
}

// The report: the lines of the window, and the print job ended after the last of them.
TEST_F(PercExWindow, ReportEndsItsPrintJob) {
    known("C:\\data\\weld.tvm");
    PercExForm& f = activate();
    f.TuggleCmb->click();
    PrintRecorder printer;
    f.MenuRapport->trigger();
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_TRUE(printer.jobs()[0].ended);
    const QStringList lines = printer.jobs()[0].lines();
    ASSERT_EQ(lines.size(), 17);
    EXPECT_TRUE(lines[12].contains("exceeds OELV\r\n")) << "the long confidence caption wraps";
    EXPECT_EQ(lines[0], f.windowTitle());
    EXPECT_TRUE(lines[4].endsWith("C:\\data\\weld.tvm"));
    EXPECT_EQ(messages.count(), 0u);

    // A failing line is reported and the report goes on.
    PrintRecorder failing;
    failing.failLine(2);
    messages.answer(MsgAnswer::Ok);
    f.MenuRapport->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "The form can't be printed.");
    EXPECT_TRUE(failing.jobs().back().ended);
}

TEST_F(PercExWindow, ReportSubmenuAndDensityToggle) {
    known("weld.tvm");
    PercExForm& f = activate();
    f.LeidelCmb->click();
    f.MenuPrint_Click();
    EXPECT_TRUE(f.MenuLog->isEnabled());
    EXPECT_EQ(f.MenuLog->text(), "To file weld.LOG");
    f.MenuVerd->trigger();
    EXPECT_TRUE(densityPicture().pictureShown());
    EXPECT_EQ(f.MenuVerd->text(), "Close Image");
    f.MenuVerd->trigger();
    EXPECT_FALSE(densityPicture().pictureShown());
    EXPECT_EQ(f.MenuVerd->text(), "Lognormal frequency distribution");
}

// Tools > Wilks in mode "D" selects the window's own tab, shows it again and computes.
TEST_F(PercExWindow, ToolsHandOverToItself) {
    known();
    PercExForm& f = activate();
    f.MenuWilks->trigger();
    EXPECT_EQ(activeForm(), &f);
    EXPECT_EQ(f.TabPercEx->currentIndex(), 3);
    EXPECT_EQ(G.Methode, "Wi");
    EXPECT_TRUE(f.resultShown());
    EXPECT_FALSE(f.SampSizeCkb->isHidden());
}

// File > Exit and Help > About do nothing here; Close all data shows the main window.
TEST_F(PercExWindow, InactiveEntriesAndClose) {
    known();
    PercExForm& f = activate();
    f.MenuExit->trigger();
    f.MenuAbout->trigger();
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_TRUE(f.isVisible());
    f.MenuClose->trigger();
    EXPECT_EQ(activeForm(), &basisForm());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(G.Naam, "");
    ASSERT_TRUE(G.TvmVal.has_value());
    EXPECT_EQ(*G.TvmVal, 4.0);
}

// Without a limit value the window gives way to the main window, which stays the active one.
TEST_F(PercExWindow, WithoutALimitValueTheMainWindowIsShown) {
    known();
    G.TvmVal.reset();
    PercExForm& f = activate();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(activeForm(), &basisForm());
    EXPECT_EQ(G.VensterNaam, "Start");
}

// At the design size every caption fits its label: the comment's wrapped lines its height, and a
// row caption its width, left of its value box (the longest: row 0 of EN 689 at U = 99.99).
TEST_F(PercExWindow, CaptionsFitTheirLabels) {
    known();
    G.AlphaU = 99.99;
    G.DeltaD = 99.99;
    PercExForm& f = activate();
    const struct {
        QPushButton* button;
        const char* name;
    } tests[] = {{f.LeidelCmb, "leidel"}, {f.WilksCmb, "wilks"}, {f.TuggleCmb, "en689"}};
    for (const auto& t : tests) {
        SCOPED_TRACE(t.name);
        t.button->click();
        screenshot(f, t.name);
        const QLabel* comment = f.CommentLbl;
        ASSERT_TRUE(comment->isVisible());
        EXPECT_LE(comment->heightForWidth(comment->width()), comment->height()) << comment->width();
        EXPECT_LE(comment->geometry().bottom(), f.UTLFrm->contentsRect().bottom());
        for (int i = 0; i < 3; ++i) {
            const QLabel* row = f.PercExLbl[i];
            if (!row->isVisible()) continue;
            SCOPED_TRACE(row->text().toStdString());
            EXPECT_LE(row->fontMetrics().horizontalAdvance(row->text()), row->width());
            EXPECT_LT(row->geometry().right(), f.PercExTxB[i]->geometry().left());
        }
    }
    // The sample-size frame below the result frame stays inside the window.
    messages.allowUnscripted(true);
    f.WilksCmb->click();
    f.SampSizeCkb->click();
    ASSERT_TRUE(f.SampsizeFrm->isVisible());
    screenshot(f, "samplesize");
    EXPECT_GT(f.SampsizeFrm->geometry().top(), f.UTLFrm->geometry().bottom());
    const int frameBottom = f.SampsizeFrm->mapTo(&f, QPoint(0, f.SampsizeFrm->height() - 1)).y();
    EXPECT_LT(frameBottom, f.TabPercEx->mapTo(&f, QPoint(0, f.TabPercEx->height() - 1)).y());
}
