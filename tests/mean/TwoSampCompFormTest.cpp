// The comparison window driven as a user would: the start question, the kind of reference
// data, the reference boxes with their checks on entering, Enter and leaving, Calculate with
// the GSD question, refused values, the reference data across Close all data, the tabs and
// menus, and the log append through the shared frame.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/BasisForm.h"
#include "app/Forms.h"
#include "app/WindowFrame.h"
#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "mean/Comparison.h"
#include "mean/TwoSampCompForm.h"
#include "platform/MessageBoxQt.h"
#include "platform/Help.h"
#include "platform/Twips.h"
#include "support/gui_WindowTest.h"
#include "platform/QtText.h"

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}

namespace {

using platform::res;

std::string fixture(const std::string& name) {
    const char* src = std::getenv("TARVOMET_SOURCE_DIR");
    const std::filesystem::path p = std::filesystem::path(src ? src : ".") / "tests" / "mean" / "fixtures" / name;
    std::ifstream in(p, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << p;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

QColor textColour(const QRadioButton* o) { return o->palette().color(QPalette::WindowText); }
const QColor kBlue(0, 0, 255);

class ComparisonWindow : public WindowTest {
protected:
    ComparisonWindow() {
        G.VersieTekst = "TARVOMET version 1.0.0  ";
        loadSample();
    }

    // The worked example's current sample: 10 values, GM 1, GSD 2, in mg/m3 over 8 hours.
    static void loadSample() {
        G.InvoerModus = "R";
        G.Naam = "weld";
        G.M = 10;
        G.Df = 9;
        G.GM = 1;
        G.GSD = 2;
        G.AantalCijfers = 4;
        G.BasisOK = G.GMGSDOK = true;
        G.TestsBeschikbaar = true;
        G.Dimensie = "mg/m3";
        G.Duration = "8 hours";
    }
    // The worked example's reference sample: 20 values, GM 2, GSD 3.
    static void referenceSample() {
        G.RefType = "S";
        G.Mref = 20;
        G.GMref = 2;
        G.GSDref = 3;
    }

    // Activates the window as a return from another window does. A window already on screen
    // stays shown (the offscreen platform does not hand the activation back to a window
    // hidden and shown again), so that its boxes can take the focus.
    static TwoSampCompForm& activate() {
        TwoSampCompForm& f = twoSampCompForm();
        if (AnalysisWindow* a = activeForm()) {
            if (a == &f) resetActiveForm();
            else hideForm(*a);
        }
        showForm(f);
        f.activateWindow();
        (void)QTest::qWaitForWindowActive(&f);
        return f;
    }

    // Enters a box as a user does, by a click.
    static void enter(QLineEdit* box) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());
    }
    static void typeInto(QLineEdit* box, const QString& text) {
        if (!box->hasFocus()) enter(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void leave(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Tab); }

    // Calculate pressed with the mouse; `answer` answers the GSD question.
    void calculate(TwoSampCompForm& f, std::optional<MsgAnswer> answer = MsgAnswer::Yes) {
        if (answer) messages.answer(*answer);
        if (!f.CalcCmb->isVisible()) enter(f.GMTxB2);
        ASSERT_TRUE(f.CalcCmb->isVisible());
        QTest::mouseClick(f.CalcCmb, Qt::LeftButton);
    }

    static QStringList keys(const TabStrip* s) {
        return tabKeysOf(*s);
    }
};

}  // namespace

// ---------------------------------------------------------------------------
TEST_F(ComparisonWindow, StartQuestionAnsweredNoThenYes) {
    messages.answer(MsgAnswer::No);
    TwoSampCompForm& f = activate();
    ASSERT_EQ(messages.count(), 1u);
    const MsgRequest& q = messages.shown()[0];
    EXPECT_EQ(q.text, "Are reference data available ?");
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, 0);
    EXPECT_TRUE(q.help);
    EXPECT_EQ(q.helpContext, 100700);
    // Only the current data, the introduction and the tab strip.
    EXPECT_EQ(G.RefType, "");
    EXPECT_TRUE(f.HuidigFrame->isVisible());
    EXPECT_TRUE(f.IntroFrame->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f.PopSampFrame, f.BoodschFrame, f.DescrSecond, f.GSDEqualFrm,
                                                      f.DescrInfFrm, f.PooledFrm, f.CalcCmb})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(f.IntroLbl->text().toStdString(), LoadResString(2805) + LoadResString(2810) + LoadResString(2815));

    // The next activation asks again.
    messages.answer(MsgAnswer::Yes);
    activate();
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(G.RefType, "S");
    EXPECT_FALSE(f.IntroFrame->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f.PopSampFrame, f.BoodschFrame, f.DescrSecond, f.GSDEqualFrm,
                                                      f.DescrInfFrm, f.SampSizTxB2})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(f.PooledFrm->isVisible());
    EXPECT_FALSE(f.CalcCmb->isVisible());  // until a reference box is entered
    EXPECT_EQ(textColour(f.SampOpt), kBlue);
    EXPECT_NE(textColour(f.PopOpt), kBlue);
    EXPECT_TRUE(f.SampOpt->isChecked());
    // The first reference values are the current sample's.
    EXPECT_EQ(G.Mref, 10);
    EXPECT_EQ(G.GMref, 1);
    EXPECT_EQ(G.GSDref, 2);
    EXPECT_EQ(f.SampSizTxB2->text(), "    10");
    EXPECT_EQ(f.GMTxB2->text(), "     1");
    EXPECT_EQ(f.GSDTxB2->text(), "     2");
    EXPECT_EQ(f.GMInfTxb->text(), "      ");
    EXPECT_EQ(f.GSDInfTxb->text(), "      ");
    EXPECT_EQ(f.DescrInfFrm->title(), res(2970));
    EXPECT_EQ(f.WindnrLbl->text(), "29");

    // Entering a reference box offers Calculate; reference values equal to the sample.
    f.SampSizTxB2->setFocus(Qt::TabFocusReason);  // reached with the Tab key: the text is selected
    EXPECT_TRUE(f.CalcCmb->isVisible());
    EXPECT_EQ(f.SampSizTxB2->selectedText(), f.SampSizTxB2->text());
    calculate(f, MsgAnswer::Yes);
    EXPECT_EQ(f.GSDInfTxb->text(), "   100");
    EXPECT_EQ(f.GMInfTxb->text(), "   100");
    EXPECT_EQ(f.SampSizTxb3->text(), "    18");
    EXPECT_EQ(f.GMTxb3->text(), "     1");
}

TEST_F(ComparisonWindow, ActivationShowsTheSampleTabsAndMenus) {
    referenceSample();
    TwoSampCompForm& f = activate();
    EXPECT_EQ(messages.count(), 0u);  // the kind is known: no question
    EXPECT_TRUE(f.windowTitle().endsWith(res(2800)));
    EXPECT_EQ(f.HuidigFrame->title(), "Descriptive statistics of the current data weld Measured in:  mg/m3");
    EXPECT_EQ(f.SampSizTxB->text(), "    10");
    EXPECT_EQ(f.GMTxB->text(), "     1");
    EXPECT_EQ(f.GSDTxB->text(), "     2");
    EXPECT_EQ(f.RefDurLbl->text(), "Sampling duration  8 hours");
    for (int k : {1, 2, 4}) EXPECT_EQ(f.DimLbl[k]->text(), "mg/m3") << k;
    EXPECT_EQ(f.GMTxB->font().family(), "Courier New");
    EXPECT_TRUE(f.GMTxB->isReadOnly());
    EXPECT_FALSE(f.GMTxB2->isReadOnly());
    EXPECT_EQ(f.SampSizTxB2->maxLength(), 10);
    EXPECT_EQ(f.GSDTxB2->maxLength(), 25);
    EXPECT_EQ(f.CalcCmb->text(), res(2895));
    EXPECT_EQ(f.CalcCmb->toolTip(), res(2898));
    EXPECT_EQ(f.CalcCmb->palette().color(QPalette::Button), QColor(0, 128, 0));
    EXPECT_TRUE(f.CalcCmb->isVisible());
    EXPECT_EQ(platform::helpContext(f.HuidigFrame), 101210);
    EXPECT_EQ(platform::helpContext(f.SampSizTxB2), 100730);
    EXPECT_EQ(G.VensterNaam, "Compare");
    EXPECT_EQ(G.Methode, "");
    EXPECT_FALSE(f.MenuPrint->menuAction()->isVisible());
    EXPECT_EQ(f.MenuLog->text(), res(62));

    const struct {
        const char* mode;
        double M;
        bool tests;
        QStringList keys;
        bool plot;
    } sets[] = {
        {"R", 10, true, {"basis", "raw", "grenzen", "descript", "plot", "extrapolation", "mean", "Compare"}, true},
        {"R", 2, true, {"basis", "raw", "grenzen", "descript", "extrapolation", "mean", "Compare"}, false},
        {"D", 10, true, {"basis", "grenzen", "descript", "extrapolation", "mean", "Compare"}, false},
        {"R", 10, false, {"basis", "raw", "grenzen", "descript", "plot", "Compare"}, true},
        {"R", 2, false, {"basis", "raw", "grenzen", "descript", "Compare"}, false},
        {"D", 10, false, {"basis", "grenzen", "descript", "Compare"}, false},
    };
    for (const auto& s : sets) {
        G.InvoerModus = s.mode;
        G.M = s.M;
        G.Df = s.M - 1;
        G.TestsBeschikbaar = s.tests;
        G.Methode = "Le";
        activate();
        SCOPED_TRACE(std::string(s.mode) + std::to_string(s.M) + (s.tests ? " tests" : ""));
        EXPECT_EQ(keys(f.TabCompForm), s.keys);
        EXPECT_EQ(f.TabCompForm->currentIndex(), f.TabCompForm->count() - 1);
        EXPECT_EQ(f.MenuPlot->isVisible(), s.plot);
        EXPECT_FALSE(f.MenuExtrpol->menuAction()->isVisible());  // never in this window
        EXPECT_EQ(G.Methode, "");
    }
}

TEST_F(ComparisonWindow, RegressionEstimatesWithoutUnitOrDuration) {
    referenceSample();
    G.RegressieSchatting = true;
    G.DetectieTekst = "Double censored";
    G.Dimensie.clear();
    G.Duration.clear();
    TwoSampCompForm& f = activate();
    EXPECT_EQ(f.HuidigFrame->title(), "Regression descriptive statistics of the current data weld");
    EXPECT_EQ(f.HuidigFrame->toolTip(), res(2832));
    EXPECT_EQ(platform::helpContext(f.HuidigFrame), 101050);
    EXPECT_EQ(f.GMLbl->text(), "Double censored Rankit estimate GMg=");
    EXPECT_EQ(f.GSDLbl->text(), "Double censored Rankit estimate GSDg=");
    EXPECT_EQ(f.RefDurLbl->text(), "");
    for (int k : {1, 2, 4}) EXPECT_EQ(f.DimLbl[k]->text(), "") << k;
}

TEST_F(ComparisonWindow, CalculateAsksTheGsdQuestionAndShowsTheTests) {
    referenceSample();
    TwoSampCompForm& f = activate();

    calculate(f, MsgAnswer::Yes);
    ASSERT_EQ(messages.count(), 1u);
    const MsgRequest& q = messages.shown()[0];
    EXPECT_EQ(q.title, "GSDs from the same population?");
    EXPECT_EQ(q.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(q.defaultButton, 1);
    EXPECT_EQ(q.helpContext, 100740);
    EXPECT_EQ(G.GSDGelijk, "Y");
    EXPECT_EQ(G.DfRef, 19);
    EXPECT_EQ(f.GSDInfTxb->text(), "   15.8388");
    EXPECT_EQ(f.GMInfTxb->text(), "    8.0415");
    EXPECT_EQ(f.SampSizLbl3->text(), res(3130));
    EXPECT_EQ(f.SampSizTxb3->text(), "    28");
    EXPECT_EQ(f.GMTxb3->text(), "    1.5874");
    EXPECT_EQ(f.GSDTxb3->text(), "    2.7867");
    EXPECT_TRUE(f.DescrInfFrm->isVisible());
    EXPECT_TRUE(f.PooledFrm->isVisible());
    EXPECT_FALSE(f.CalcCmb->isVisible());
    EXPECT_TRUE(f.MenuPrint->menuAction()->isVisible());
    // The option buttons only record a decision; the answer does not move them.
    EXPECT_TRUE(f.DifferOpt->isChecked());

    calculate(f, MsgAnswer::No);
    EXPECT_EQ(G.GSDGelijk, "N");
    EXPECT_EQ(f.GMInfTxb->text(), "    4.5073");
    EXPECT_EQ(f.SampSizLbl3->text(), res(3140));
    EXPECT_EQ(f.SampSizTxb3->text(), "    26");

    calculate(f, MsgAnswer::Cancel);  // 15.8 % is not small: pooled
    EXPECT_EQ(G.GSDGelijk, "P");
    EXPECT_EQ(f.GMInfTxb->text(), "    8.0415");
    EXPECT_EQ(messages.count(), 3u);
    EXPECT_EQ(messages.pending(), 0u);
}

TEST_F(ComparisonWindow, EnterChecksTheEditedTextBeforeTheComparison) {
    referenceSample();
    TwoSampCompForm& f = activate();
    // Calculate is offered: Enter first runs the GM box's leave check on the text typed, then
    // presses Calculate with the value just stored.
    typeInto(f.GMTxB2, "4");
    messages.answer(MsgAnswer::Yes);
    QTest::keyClick(f.GMTxB2, Qt::Key_Return);
    EXPECT_TRUE(f.GMTxB2->hasFocus());
    EXPECT_EQ(G.GMref, 4);
    EXPECT_EQ(f.GMTxB2->text(), "     4");  // rewritten by the leave check
    EXPECT_FALSE(f.CalcCmb->isVisible());
    ASSERT_EQ(messages.count(), 1u);  // the GSD question only
    const QString gmInf = f.GMInfTxb->text(), gsdInf = f.GSDInfTxb->text();
    EXPECT_NE(gmInf, "    8.0415");  // the result for the GM stored before
    // The same results as leaving the box with Tab and clicking Calculate.
    leave(f.GMTxB2);
    calculate(f, MsgAnswer::Yes);
    EXPECT_EQ(f.GMInfTxb->text(), gmInf);
    EXPECT_EQ(f.GSDInfTxb->text(), gsdInf);

    // With Calculate hidden Enter reaches the box: its key check and the comparison.
    enter(f.GMTxB2);
    f.CalcCmb->hide();
    messages.clear();
    messages.answer(MsgAnswer::Yes);
    QTest::keyClick(f.GMTxB2, Qt::Key_Return);
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_EQ(G.GMref, 4);
    EXPECT_EQ(f.GMInfTxb->text(), gmInf);

    // Enter in another control presses Calculate while it is visible.
    enter(f.GSDTxB2);
    ASSERT_TRUE(f.CalcCmb->isVisible());
    f.SampOpt->setFocus(Qt::TabFocusReason);
    messages.answer(MsgAnswer::No);
    QTest::keyClick(f.SampOpt, Qt::Key_Return);
    EXPECT_EQ(G.GSDGelijk, "N");
    EXPECT_FALSE(f.CalcCmb->isVisible());
}

// The user's way: Compare, Sample data, 5000 typed over the stored 10, Enter, No: the results
// are those for 5000, which the box shows.
TEST_F(ComparisonWindow, ReferenceSizeTypedAndConfirmedWithEnter) {
    messages.answer(MsgAnswer::Yes);
    TwoSampCompForm& f = activate();
    ASSERT_EQ(G.Mref, 10);
    QTest::mouseClick(f.SampOpt, Qt::LeftButton);
    messages.clear();
    typeInto(f.SampSizTxB2, "5000");
    messages.answer(MsgAnswer::No);
    QTest::keyClick(f.SampSizTxB2, Qt::Key_Return);
    ASSERT_EQ(messages.count(), 1u);  // 5000 passes the leave check silently; the GSD question
    EXPECT_EQ(G.Mref, 5000);
    EXPECT_EQ(G.DfRef, 4999);
    EXPECT_EQ(G.GSDGelijk, "N");
    EXPECT_EQ(f.SampSizTxB2->text(), "5000");
    // Satterthwaite's df for GSDs 2 and 2 with 9 and 4999 degrees of freedom: 9.036 (18 for 10).
    EXPECT_EQ(f.SampSizTxb3->text(), QString::fromStdString(displayNumber(9)));
    EXPECT_TRUE(f.DescrInfFrm->isVisible());
    EXPECT_FALSE(f.CalcCmb->isVisible());

    // A second Enter reaches the box: the Enter check's "more than two thousand" message, and the
    // comparison still runs with 5000.
    messages.clear();
    messages.answer(MsgAnswer::Ok).answer(MsgAnswer::No);
    QTest::keyClick(f.SampSizTxB2, Qt::Key_Return);
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[0].text, LoadResString(380));
    EXPECT_EQ(G.Mref, 5000);
    EXPECT_EQ(f.SampSizTxb3->text(), QString::fromStdString(displayNumber(9)));

    // The same text left with Tab is accepted silently.
    messages.clear();
    leave(f.SampSizTxB2);
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(G.Mref, 5000);
    EXPECT_EQ(f.SampSizTxB2->text(), "5000");
}

TEST_F(ComparisonWindow, ReferenceSizeCorrectedOnLeaving) {
    referenceSample();
    TwoSampCompForm& f = activate();
    // 40000 left with Tab becomes 30000, with a message; the box shows the size stored.
    messages.answer(MsgAnswer::Ok);
    typeInto(f.SampSizTxB2, "40000");
    leave(f.SampSizTxB2);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Sample size");
    EXPECT_EQ(G.Mref, 30000);
    EXPECT_EQ(f.SampSizTxB2->text(), QString::fromStdString(displayNumber(30000)));
    // A size accepted as typed keeps its text.
    typeInto(f.SampSizTxB2, "25");
    leave(f.SampSizTxB2);
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_EQ(G.Mref, 25);
    EXPECT_EQ(f.SampSizTxB2->text(), "25");
}

TEST_F(ComparisonWindow, GmAndGsdBoxesOnEnteringAndLeaving) {
    referenceSample();
    TwoSampCompForm& f = activate();
    enter(f.GMTxB2);
    EXPECT_EQ(f.GMTxB2->text(), "2");  // trimmed on entering
    messages.answer(MsgAnswer::Ok);
    typeInto(f.GMTxB2, "20000");
    leave(f.GMTxB2);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "GM value too large");
    EXPECT_EQ(G.GMref, 20000);  // kept as typed
    EXPECT_EQ(f.GMTxB2->text(), " 20000");

    messages.answer(MsgAnswer::Ok);
    enter(f.GSDTxB2);
    EXPECT_EQ(f.WindnrLbl->text(), "31");
    EXPECT_EQ(f.GSDTxB2->text(), "3");
    typeInto(f.GSDTxB2, "0.5");
    leave(f.GSDTxB2);
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[1].text, "GSD value too small");
    EXPECT_EQ(G.GSDref, 1.001);
    EXPECT_EQ(f.GSDTxB2->text(), "    1.001");
}

TEST_F(ComparisonWindow, RefusedReferenceValuesLeaveTheResultsEmpty) {
    referenceSample();
    TwoSampCompForm& f = activate();

    // Enter runs the box's leave check first: a value it refuses or corrects computes nothing.
    // A size is corrected into 2..30000 and shown so; a GM or GSD out of the domain is kept,
    // and the next Enter's comparison refuses it with a message naming the field.
    const struct {
        QLineEdit* box;
        const char* text;
        const char* check;   // the leave check's own message
        const char* shown;   // the box after the check
        const char* field;   // named by the comparison's refusal ("" none: the value is good)
    } cases[] = {
        {f.SampSizTxB2, "1", "A Sample size M of less than two is too small", "     2", ""},
        {f.SampSizTxB2, "-5", "A Sample size M of less than two is too small", "     2", ""},
        {f.SampSizTxB2, "0", "Enter a Sample size integer value between 2 and 2000", "     2", ""},
        {f.SampSizTxB2, "1.5", "Enter a Sample size integer value between 2 and 2000", "     1", "Mref"},
        {f.SampSizTxB2, "1E300", "A reference sample size of more than thirty thousand is too large", " 30000", ""},
        {f.GMTxB2, "0", "Enter a GM value between 0,0001 and 10000", "     0", "GMref"},
        {f.GMTxB2, "-5", "GM value too small", "    -5", "GMref"},
        {f.GSDTxB2, "0", "Enter a GSD value between 1,001 and 1000", "     0", "GSDref"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Good reference values, with the focus outside the boxes.
        referenceSample();
        G.DfRef = 19;
        f.SampSizTxB2->setText("    20");
        f.GMTxB2->setText("     2");
        f.GSDTxB2->setText("     3");
        f.TabCompForm->bar()->setFocus(Qt::TabFocusReason);
        messages.clear();
        enter(c.box);
        typeInto(c.box, c.text);
        messages.answer(MsgAnswer::Ok);
        QTest::keyClick(c.box, Qt::Key_Return);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.shown()[0].text, c.check);
        EXPECT_EQ(c.box->text(), c.shown);
        EXPECT_FALSE(f.DescrInfFrm->isVisible());
        EXPECT_TRUE(f.CalcCmb->isVisible());
        EXPECT_EQ(G.DfRef, 19) << "nothing computed";

        // The next Enter presses Calculate with the value the box shows.
        messages.clear();
        messages.answer(c.field[0] ? MsgAnswer::Ok : MsgAnswer::Yes);
        QTest::keyClick(c.box, Qt::Key_Return);
        ASSERT_EQ(messages.count(), 1u);
        if (c.field[0]) {
            EXPECT_NE(messages.shown()[0].text.find(c.field), std::string::npos) << messages.shown()[0].text;
            EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(f.GMInfTxb->text(), "");
            EXPECT_EQ(f.GSDInfTxb->text(), "");
            EXPECT_EQ(f.SampSizTxb3->text(), "");
            EXPECT_EQ(f.GMTxb3->text(), "");
            EXPECT_EQ(f.GSDTxb3->text(), "");
            EXPECT_EQ(G.DfRef, 19);
        } else {
            EXPECT_EQ(messages.shown()[0].title, "GSDs from the same population?");
            EXPECT_EQ(G.DfRef, G.Mref - 1);
            EXPECT_EQ(QString::fromStdString(displayNumber(G.Mref)), c.shown);
        }
        c.box->setText(c.box == f.SampSizTxB2 ? "    20" : c.box == f.GMTxB2 ? "     2" : "     3");
    }

    // A size the Enter check refuses after a calculation (Calculate hidden, text unchanged) is
    // kept as typed and refused by the comparison.
    G.Mref = 20;
    G.GMref = 2;
    G.GSDref = 3;
    f.SampSizTxB2->setText("1");
    f.TabCompForm->bar()->setFocus(Qt::TabFocusReason);
    enter(f.SampSizTxB2);
    f.CalcCmb->hide();
    messages.clear();
    messages.answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
    QTest::keyClick(f.SampSizTxB2, Qt::Key_Return);
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[0].text, "A Sample size M of less than two is too small");
    EXPECT_NE(messages.shown()[1].text.find("Mref"), std::string::npos);
    EXPECT_EQ(G.Mref, 1);
    EXPECT_EQ(f.GMInfTxb->text(), "");
    f.SampSizTxB2->setText("    20");
}

TEST_F(ComparisonWindow, ReferencePopulation) {
    referenceSample();
    TwoSampCompForm& f = activate();
    QTest::mouseClick(f.PopOpt, Qt::LeftButton, {}, QPoint(8, f.PopOpt->height() / 2));
    EXPECT_EQ(G.RefType, "P");
    EXPECT_EQ(f.WindnrLbl->text(), "30a");
    EXPECT_EQ(textColour(f.PopOpt), kBlue);
    EXPECT_NE(textColour(f.SampOpt), kBlue);
    EXPECT_FALSE(f.SampSizTxB2->isVisible());
    EXPECT_FALSE(f.GSDEqualFrm->isVisible());
    EXPECT_FALSE(f.DescrInfFrm->isVisible());
    EXPECT_EQ(f.DescrSecond->title(), res(3010));
    EXPECT_EQ(f.GMLbl2->text(), res(3030));
    EXPECT_EQ(f.GSDLbl2->text(), res(3020));
    EXPECT_EQ(platform::helpContext(f.GSDTxB2), 100800);
    EXPECT_EQ(f.DescrInfFrm->x(), twips::toPixels(240));
    EXPECT_TRUE(f.CalcCmb->hasFocus());

    QTest::mouseClick(f.CalcCmb, Qt::LeftButton);
    EXPECT_EQ(messages.count(), 0u);  // no GSD question for a population
    EXPECT_EQ(f.DescrInfFrm->title(), res(3070));
    EXPECT_EQ(f.GSDinferLbl->text(), res(3080));
    EXPECT_EQ(f.GMinferLbl->text(), res(3090));
    EXPECT_EQ(f.GSDInfTxb->text(), "   12.6646");
    EXPECT_EQ(f.GMInfTxb->text(), "    1.1508");
    EXPECT_FALSE(f.PooledFrm->isVisible());

    // The next activation keeps the population layout and asks nothing.
    activate();
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_TRUE(f.PopOpt->isChecked());
    EXPECT_FALSE(f.SampSizTxB2->isVisible());
    EXPECT_TRUE(f.DescrInfFrm->isVisible());
    EXPECT_EQ(f.GMInfTxb->text(), "      ");

    // Back to the sample layout.
    QTest::mouseClick(f.SampOpt, Qt::LeftButton, {}, QPoint(8, f.SampOpt->height() / 2));
    EXPECT_EQ(G.RefType, "S");
    EXPECT_EQ(f.WindnrLbl->text(), "29a");
    EXPECT_TRUE(f.SampSizTxB2->isVisible());
    EXPECT_EQ(f.DescrInfFrm->x(), twips::toPixels(3060));
    EXPECT_EQ(f.GMLbl2->text(), res(2930));
}

namespace {
// Two-sided percentages of the sample GM 1, GSD 2 against a reference population, from
// tests/mean/reference_visit.py (mpmath at 40 digits).
struct PopulationReference {
    double df;
    double aGsd, aGm;
};
constexpr PopulationReference kTypedDf9{9, 0.35818432902095493, 2.4369191693712714e-6};  // 50.3264, 6.05815
constexpr PopulationReference kTypedDf5{5, 3.8630292154663995, 0.0035275428406546561};   // 50.3264, 6.05815
constexpr PopulationReference kRoundedDf5{5, 3.7974918183823425, 0.0035298540480944538}; // 50.3, 6.1

// A percentage box's number, read back from its text.
double shownNumber(const QLineEdit* box) { return box->text().trimmed().toDouble(); }
}  // namespace

// Reference values typed with more digits than a later data set shows: the boxes show them
// with the digits they have, and a visit without an edit keeps them.
TEST_F(ComparisonWindow, MovingThroughTheReferenceBoxesKeepsTheTypedValues) {
    messages.answer(MsgAnswer::Yes);  // reference data are available
    TwoSampCompForm& f = activate();
    QTest::mouseClick(f.PopOpt, Qt::LeftButton, {}, QPoint(8, f.PopOpt->height() / 2));
    typeInto(f.GMTxB2, "50.3264");
    leave(f.GMTxB2);
    typeInto(f.GSDTxB2, "6.05815");
    leave(f.GSDTxB2);
    QTest::mouseClick(f.CalcCmb, Qt::LeftButton);
    ASSERT_EQ(G.GMref, 50.3264);
    ASSERT_EQ(G.GSDref, 6.05815);
    EXPECT_NEAR(shownNumber(f.GSDInfTxb), kTypedDf9.aGsd, 0.00005);  // four decimals shown
    EXPECT_EQ(f.GMInfTxb->text().trimmed(), "2.43692E-6");
    EXPECT_NEAR(2.43692E-6, kTypedDf9.aGm, 0.000005E-6);

    // Close all data; a data set typed with few digits: M 6, GM 1, GSD 2, OELV 4.
    messages.allowUnscripted(true);
    f.MenuClose->trigger();
    messages.allowUnscripted(false);
    knownStatistics("grind", 6, 1, 2);
    G.AantalCijfers = 1;  // from the typed "1" and "2"
    validLimit(4);
    messages.clear();
    activate();
    QApplication::setActiveWindow(&f);  // shown again: the offscreen platform does not activate it
    EXPECT_EQ(f.GMTxB2->text().trimmed(), "50.3264");
    EXPECT_EQ(f.GSDTxB2->text().trimmed(), "6.05815");

    // Into EXP(mu) with a click, then Tab twice without typing.
    enter(f.GMTxB2);
    EXPECT_EQ(f.GMTxB2->text(), "50.3264");
    leave(f.GMTxB2);
    ASSERT_TRUE(f.GSDTxB2->hasFocus());
    EXPECT_EQ(f.GSDTxB2->text(), "6.05815");
    leave(f.GSDTxB2);
    EXPECT_EQ(G.GMref, 50.3264);
    EXPECT_EQ(G.GSDref, 6.05815);
    EXPECT_EQ(f.GMTxB2->text(), "   50.3264");  // at rest untrimmed, as after an entry
    EXPECT_EQ(f.GSDTxB2->text(), "    6.05815");
    EXPECT_EQ(messages.count(), 0u);
    QTest::mouseClick(f.CalcCmb, Qt::LeftButton);
    // At this display precision 3.863 % shows as 3.9 % and 0.0035275 % as 3.53E-3 %.
    EXPECT_EQ(f.GSDInfTxb->text().trimmed(), "3.9");
    EXPECT_NEAR(3.9, kTypedDf5.aGsd, 0.05);
    EXPECT_EQ(f.GMInfTxb->text().trimmed(), "3.53E-3");
    EXPECT_NEAR(3.53E-3, kTypedDf5.aGm, 0.005E-3);

    // The values as the old display rounded them, typed: a different result.
    typeInto(f.GMTxB2, "50.3");
    leave(f.GMTxB2);
    typeInto(f.GSDTxB2, "6.1");
    leave(f.GSDTxB2);
    QTest::mouseClick(f.CalcCmb, Qt::LeftButton);
    EXPECT_EQ(f.GSDInfTxb->text().trimmed(), "3.8");
    EXPECT_NEAR(3.8, kRoundedDf5.aGsd, 0.05);
    EXPECT_EQ(f.GMInfTxb->text().trimmed(), "3.53E-3");
    EXPECT_NEAR(3.53E-3, kRoundedDf5.aGm, 0.005E-3);
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(ComparisonWindow, EnteringTheGsdBoxKeepsTheCombinedFrameUntilAValueChanges) {
    referenceSample();
    TwoSampCompForm& f = activate();
    calculate(f);
    enter(f.GSDTxB2);
    EXPECT_FALSE(f.DescrInfFrm->isVisible());
    EXPECT_TRUE(f.PooledFrm->isVisible());
    leave(f.GSDTxB2);  // the same GSD: the results still belong to the data
    EXPECT_TRUE(f.PooledFrm->isVisible());
    EXPECT_EQ(f.GMInfTxb->text(), "    8.0415");

    // A new GSD: the earlier results are dropped from screen and log.
    typeInto(f.GSDTxB2, "2.5");
    leave(f.GSDTxB2);
    EXPECT_EQ(G.GSDref, 2.5);
    EXPECT_FALSE(f.PooledFrm->isVisible());
    EXPECT_EQ(f.GMInfTxb->text(), "      ");
    EXPECT_EQ(f.GSDInfTxb->text(), "      ");
    EXPECT_EQ(f.GMTxb3->text(), "");

    // The same after a change of the kind of reference data.
    calculate(f);
    EXPECT_EQ(f.GMTxb3->text().isEmpty(), false);
    QTest::mouseClick(f.PopOpt, Qt::LeftButton, {}, QPoint(8, f.PopOpt->height() / 2));
    EXPECT_EQ(f.GMInfTxb->text(), "      ");
    EXPECT_EQ(f.GMTxb3->text(), "");
}

TEST_F(ComparisonWindow, GsdDecisionButtons) {
    referenceSample();
    TwoSampCompForm& f = activate();
    QTest::mouseClick(f.EqualOpt, Qt::LeftButton, {}, QPoint(8, f.EqualOpt->height() / 2));
    EXPECT_EQ(G.GSDGelijk, "Y");
    EXPECT_EQ(textColour(f.EqualOpt), kBlue);
    EXPECT_TRUE(f.PooledFrm->isVisible());
    EXPECT_TRUE(f.CalcCmb->hasFocus());
    QTest::mouseClick(f.DifferOpt, Qt::LeftButton, {}, QPoint(8, f.DifferOpt->height() / 2));
    EXPECT_EQ(G.GSDGelijk, "N");
    EXPECT_EQ(textColour(f.DifferOpt), kBlue);
    EXPECT_NE(textColour(f.EqualOpt), kBlue);
    EXPECT_FALSE(f.PooledFrm->isVisible());
}

TEST_F(ComparisonWindow, ReferenceDataKeptAcrossCloseAllData) {
    referenceSample();
    TwoSampCompForm& f = activate();
    calculate(f, MsgAnswer::No);
    f.MenuClose->trigger();
    EXPECT_EQ(activeForm(), static_cast<AnalysisWindow*>(&basisForm()));
    EXPECT_EQ(G.RefType, "S");
    EXPECT_EQ(G.Mref, 20);
    EXPECT_EQ(G.GMref, 2);
    EXPECT_EQ(G.GSDref, 3);
    EXPECT_EQ(G.GSDGelijk, "N");

    // A new data set: its own current data, the earlier reference values, no question.
    G.InvoerModus = "D";
    G.Naam = "grind";
    G.M = 15;
    G.Df = 14;
    G.GM = 3;
    G.GSD = 1.5;
    G.BasisOK = G.GMGSDOK = true;
    messages.clear();
    activate();
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(f.GMTxB->text(), "     3");
    EXPECT_EQ(f.SampSizTxB2->text(), "    20");
    EXPECT_EQ(f.GMTxB2->text(), "     2");
    EXPECT_EQ(f.GSDTxB2->text(), "     3");
    EXPECT_FALSE(f.MenuPrint->menuAction()->isVisible());
    EXPECT_EQ(f.GMTxb3->text(), "");
}

TEST_F(ComparisonWindow, MenuEntriesWithoutAction) {
    referenceSample();
    TwoSampCompForm& f = activate();
    calculate(f);
    messages.clear();
    const std::string before = f.GMInfTxb->text().toStdString();
    f.MenuRapport->trigger();
    f.MenuComp->trigger();
    emit f.MenuPrint->aboutToShow();  // the Report submenu keeps its design
    EXPECT_EQ(f.MenuLog->text(), res(62));
    EXPECT_TRUE(f.MenuLog->isEnabled());
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(f.GMInfTxb->text().toStdString(), before);
    EXPECT_EQ(activeForm(), static_cast<AnalysisWindow*>(&f));
}

TEST_F(ComparisonWindow, LogAppendThroughTheSharedFrame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    referenceSample();
    TwoSampCompForm& f = activate();
    calculate(f, MsgAnswer::Yes);
    messages.clear();
    messages.answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
    f.MenuLog->trigger();
    f.MenuLog->trigger();
    const std::string block = fixture("comparison_sample.txt");
    QFile file(dir.filePath("weld.LOG"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), block + block);
    file.close();
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[1].text, "Data appended to file weld.LOG");
    EXPECT_EQ(G.LogFile, "weld.LOG");

    // A file that cannot be written is reported and never confirmed.
    G.Naam = "blocked";
    ASSERT_TRUE(QDir(dir.path()).mkdir("blocked.LOG"));
    messages.clear();
    messages.answer(MsgAnswer::Ok);
    f.MenuLog->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Print to Log file error");
    EXPECT_EQ(messages.shown()[0].text.find("Data appended"), std::string::npos);
    EXPECT_EQ(G.LogFile, "weld.LOG");

    QDir::setCurrent(previous);
}

// The questions as the screen shows them: the GSD question's default is No and Escape is
// Cancel; the start question's default is Yes; both carry a Help button.
TEST_F(ComparisonWindow, QuestionBoxesOnScreen) {
    auto gsd = platform::buildMessageBox(GsdQuestion());
    EXPECT_EQ(gsd->defaultButton(), gsd->button(QMessageBox::No));
    EXPECT_EQ(gsd->escapeButton(), static_cast<QAbstractButton*>(gsd->button(QMessageBox::Cancel)));
    EXPECT_NE(gsd->button(QMessageBox::Help), nullptr);
    EXPECT_EQ(gsd->icon(), QMessageBox::Question);
    auto start = platform::buildMessageBox(StartQuestion());
    EXPECT_EQ(start->defaultButton(), start->button(QMessageBox::Yes));
    EXPECT_NE(start->button(QMessageBox::Help), nullptr);
    EXPECT_EQ(start->button(QMessageBox::Cancel), nullptr);
}
