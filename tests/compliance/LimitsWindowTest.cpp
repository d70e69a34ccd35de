// The limits window driven as a user drives it: typing, Tab, the lists, the
// menus straight after typing, and the log block.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/Forms.h"
#include "app/WindowFrame.h"
#include "compliance/GrenzenForm.h"
#include "compliance/LimitsView.h"
#include "compliance/PercExForm.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "support/gui_Fixture.h"
#include "platform/QtText.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(", ").toStdString(); }

namespace {

using platform::res;

class LimitsWindow : public GuiTest {
protected:
    LimitsWindow() {
        previousEnd_ = setEndProgramFunction([] {});
        resetProgramEnding();
        G.VersieTekst = "TARVOMET 1.0.0  ";
        G.CR = "\r";
        G.AantalCijfers = 2;
        // A data set of known statistics, before any limit value.
        dataSet("Welding", 12);
    }
    // A data set of descriptive statistics: GM 1, GSD 2, without a unit.
    static void dataSet(const char* name, double m) {
        G.InvoerModus = "D";
        G.Naam = name;
        G.M = m;
        G.Df = m - 1;
        G.GM = 1;
        G.GSD = 2;
    }
    ~LimitsWindow() override {
        destroyAllForms();
        resetActiveForm();
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    // The window shown and active, as a tab of another window leaves it.
    static GrenzenForm& shown() {
        GrenzenForm& w = grenzenForm();
        showForm(w);
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
        return w;
    }

    // A click into a box, its text replaced by typing.
    static void typeInto(QWidget* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        QWidget* keys = QApplication::focusWidget();
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Delete);
        QTest::keyClicks(keys, text);
    }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    static void typeAndTab(QWidget* box, const QString& text) {
        typeInto(box, text);
        tab();
    }

    static QStringList items(QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    static QStringList tabKeys(GrenzenForm& w) {
        return tabKeysOf(*w.TabGrenzen);
    }
    static bool blue(GrenzenForm& w, LimitsField f) { return GrenzenForm::isBlue(w.captionOf(f)); }

    // A limit value that the tests accept, set up before the window is shown.
    static void validLimit(double oelv) {
        G.TvmVal = oelv;
        G.AlphaU = 95;
        G.DeltaD = 70;
        G.TestsBeschikbaar = true;
    }

private:
    EndProgramFunction previousEnd_;
};

}  // namespace

// ---------------------------------------------------------------------------
TEST_F(LimitsWindow, LoadedWithItsTextsListsAndPlaceholders) {
    GrenzenForm& w = grenzenForm();
    EXPECT_EQ(w.windowTitle(), "TARVOMET 1.0.0  " + res(2098));
    EXPECT_EQ(w.IdentFrame->title(), res(300));
    EXPECT_EQ(w.EnvirFrame->title(), res(2100));
    EXPECT_EQ(w.EnvirFrame->toolTip(), res(2112));
    EXPECT_EQ(w.AlphaFrame->title(), res(2099));
    const std::pair<QLabel*, std::pair<int, int>> labels[] = {
        {w.NameLbl, {400, 401}},     {w.SampSizLbl, {301, 304}},   {w.DimLbl[0], {303, 309}},
        {w.DurationLbl, {302, 366}}, {w.TvmValLbl[0], {2102, 2112}}, {w.TvmValLbl[1], {330, 2104}},
        {w.AlphaLbl[0], {2103, 2106}}, {w.AlphaLbl[1], {2101, 2107}}};
    for (const auto& [label, numbers] : labels) {
        EXPECT_EQ(label->text(), res(numbers.first)) << label->objectName().toStdString();
        EXPECT_EQ(label->toolTip(), res(numbers.second)) << label->objectName().toStdString();
    }
    // Each field carries the tooltip of its caption.
    EXPECT_EQ(w.NameTxB->toolTip(), res(401));
    EXPECT_EQ(w.SampSizTxB->toolTip(), res(304));
    EXPECT_EQ(w.DimCbo->toolTip(), res(309));
    EXPECT_EQ(w.DurationCmB->toolTip(), res(366));
    EXPECT_EQ(w.TvmValTxB->toolTip(), res(2112));
    EXPECT_EQ(w.RefPerCmb->toolTip(), res(2104));
    EXPECT_EQ(w.AlphaTxb->toolTip(), res(2106));
    EXPECT_EQ(w.DeltaTxb->toolTip(), res(2107));
    EXPECT_EQ(w.ProcentLbl[0]->text(), "%");
    EXPECT_EQ(w.ProcentLbl[1]->text(), "%");

    EXPECT_EQ(items(w.DimCbo),
              QStringList({"%", "dB(A)", "EU/ml", "fibres/ml", "mg/m3", "ppb", "ppm"}));
    EXPECT_EQ(items(w.DurationCmB),
              QStringList({"8 hours", "15 minutes", "1 year", "3 months", "40 hours", "60 minutes",
                           "30 minutes", "10 minutes", "5 minutes", "1 minutes", "momentary"}));
    EXPECT_EQ(items(w.RefPerCmb), items(w.DurationCmB) + QStringList({"1 month", "3 months", "1 year",
                                                                       "40 years", "life time"}));
    EXPECT_EQ(w.DimCbo->currentText(), "Units");
    EXPECT_EQ(w.RefPerCmb->currentText(), "Reference period");
    EXPECT_EQ(w.DurationCmB->currentText(), "Duration");
    EXPECT_TRUE(w.DimCbo->isEditable());

    // Only the limit value's caption is blue after loading.
    EXPECT_TRUE(blue(w, LimitsField::Oelv));
    for (LimitsField f : {LimitsField::RefPeriod, LimitsField::U, LimitsField::D, LimitsField::Unit,
                          LimitsField::Duration})
        EXPECT_FALSE(blue(w, f));
    EXPECT_TRUE(w.NameTxB->isReadOnly());
    EXPECT_TRUE(w.SampSizTxB->isReadOnly());
    // The Options menu is defined hidden and disabled, the Help contents too.
    EXPECT_FALSE(w.MenuOptions->menuAction()->isVisible());
    EXPECT_FALSE(w.MenuReg->isVisible());
}

TEST_F(LimitsWindow, FirstActivationAsksForTheLimitValueAndStartsAtU) {
    GrenzenForm& w = shown();
    EXPECT_EQ(G.VensterNaam, LoadResString(100));
    EXPECT_EQ(w.NameTxB->text(), "Welding");
    EXPECT_EQ(w.SampSizTxB->text(), "    12");
    EXPECT_EQ(w.TvmValTxB->text(), "     1");
    EXPECT_TRUE(w.BoodschFrame->isVisible());
    EXPECT_EQ(w.messageCaption(), "\r" + LoadResString(2170) + "\r" + LoadResString(2175));
    EXPECT_EQ(tabKeys(w), QStringList({"basis", "grenzen", "descript", "Compare"}));
    EXPECT_EQ(w.TabGrenzen->key(w.TabGrenzen->currentIndex()), "grenzen");
    EXPECT_FALSE(w.MenuExtrpol->menuAction()->isVisible());
    EXPECT_FALSE(w.MenuPlot->isVisible());
    // U is the first field out of range; entering it shows its value trimmed.
    EXPECT_EQ(QApplication::focusWidget(), w.AlphaTxb);
    EXPECT_EQ(w.AlphaTxb->text(), "0");
    EXPECT_EQ(w.WindnrLbl->text(), "21");
    // No unit yet: the label beside the limit value stays empty, the unit box shows the default
    // unit that the data set now holds.
    EXPECT_EQ(w.DimLbl[2]->text(), "");
    EXPECT_EQ(w.DimCbo->currentText(), "mg/m3");
    EXPECT_EQ(G.Dimensie, "mg/m3");
}

TEST_F(LimitsWindow, TabWalksThroughTheFieldsInTheirOrder) {
    validLimit(2);
    GrenzenForm& w = shown();
    QTest::mouseClick(w.TvmValTxB, Qt::LeftButton);
    QWidget* expected[] = {w.RefPerCmb, w.AlphaTxb, w.DeltaTxb, w.DimCbo, w.DurationCmB,
                           w.TabGrenzen->bar(), w.NameTxB, w.SampSizTxB};
    for (QWidget* next : expected) {
        tab();
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Each field's step number while it has the focus.
    struct Step {
        QWidget* box;
        const char* label;
    };
    for (const Step& s : {Step{w.TvmValTxB, "21"}, Step{w.DimCbo, "14"}, Step{w.DurationCmB, "20"},
                          Step{w.DeltaTxb, "21"}}) {
        w.WindnrLbl->clear();
        QTest::mouseClick(s.box, Qt::LeftButton);
        EXPECT_EQ(w.WindnrLbl->text(), s.label) << s.box->objectName().toStdString();
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LimitsWindow, TypedLimitValueTakenOnLeavingAndOfferedAtTheNextRefresh) {
    GrenzenForm& w = shown();
    // The refresh put the focus on U, which is still 0: leaving it asks for a value.
    messages.answer(MsgAnswer::Ok);
    typeAndTab(w.TvmValTxB, "2,5");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{LoadResString(2135)});
    messages.clear();
    EXPECT_EQ(G.TvmVal, 2.5);
    EXPECT_TRUE(G.TestsBeschikbaar);
    EXPECT_EQ(G.AlphaU, 95);
    EXPECT_EQ(G.DeltaD, 70);
    EXPECT_FALSE(blue(w, LimitsField::Oelv));
    EXPECT_EQ(QApplication::focusWidget(), w.RefPerCmb);
    // The strip and the Tools menu follow only at the next refresh: a click on the window's own tab.
    EXPECT_EQ(tabKeys(w), QStringList({"basis", "grenzen", "descript", "Compare"}));
    EXPECT_FALSE(w.MenuExtrpol->menuAction()->isVisible());
    QTabBar* bar = w.TabGrenzen->bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(w.TabGrenzen->indexOfKey("grenzen")).center());
    EXPECT_EQ(tabKeys(w), QStringList({"basis", "grenzen", "descript", "extrapolation", "mean", "Compare"}));
    EXPECT_TRUE(w.MenuExtrpol->menuAction()->isVisible());
    EXPECT_FALSE(w.BoodschFrame->isVisible());
    EXPECT_EQ(activeForm(), &w);
    EXPECT_EQ(w.TvmValTxB->text(), "    2.5");

    // Entering the box again shows the value trimmed; leaving it empty keeps the value, turns the caption blue.
    typeAndTab(w.TvmValTxB, "");
    EXPECT_EQ(G.TvmVal, 2.5);
    EXPECT_TRUE(blue(w, LimitsField::Oelv));
    QTest::mouseClick(w.TvmValTxB, Qt::LeftButton);
    QCoreApplication::processEvents();  // the click has placed its cursor; the whole text is selected
    EXPECT_EQ(w.TvmValTxB->text(), "2.5");
    EXPECT_EQ(w.TvmValTxB->selectedText(), "2.5");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LimitsWindow, RefusedUKeepsTheTypedTextUntilTheBoxIsEnteredAgain) {
    validLimit(2);
    GrenzenForm& w = shown();
    messages.answer(MsgAnswer::Ok);
    typeAndTab(w.AlphaTxb, "150");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{LoadResString(2130)});
    EXPECT_EQ(G.AlphaU, 99.99);
    EXPECT_EQ(w.AlphaTxb->text(), "150");
    EXPECT_EQ(QApplication::focusWidget(), w.DeltaTxb);  // the focus is not sent back
    QTest::keyClick(w.DeltaTxb, Qt::Key_Backtab);
    EXPECT_EQ(w.AlphaTxb->text(), "99.99");
    // Leaving it unchanged runs no check and shows no message; a second Tab in the next box none.
    tab();
    tab();
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_FALSE(blue(w, LimitsField::U));

    // Text that is no number: 0 stored, and the recomputation makes it 95.
    messages.answer(MsgAnswer::Ok);
    typeAndTab(w.AlphaTxb, "abc");
    EXPECT_EQ(G.AlphaU, 95);
    messages.answer(MsgAnswer::Ok);
    typeAndTab(w.DeltaTxb, "100");
    EXPECT_EQ(G.DeltaD, 99.99);
    EXPECT_EQ(messages.texts().back(), LoadResString(2150));
}

TEST_F(LimitsWindow, ListEntriesAreStoredWhenTheBoxIsLeft) {
    validLimit(2);
    GrenzenForm& w = shown();
    // The reference period chosen with the arrow keys: stored only on leaving.
    QTest::mouseClick(w.RefPerCmb, Qt::LeftButton);
    w.RefPerCmb->setCurrentIndex(-1);
    QTest::keyClick(w.RefPerCmb, Qt::Key_Down);
    QTest::keyClick(w.RefPerCmb, Qt::Key_Down);
    EXPECT_EQ(w.RefPerCmb->currentText(), "15 minutes");
    EXPECT_NE(G.RefPeriode, "15 minutes");
    tab();
    EXPECT_EQ(G.RefPeriode, "15 minutes");
    EXPECT_FALSE(blue(w, LimitsField::RefPeriod));

    // A unit typed freely; the placeholder is stored as it stands; an empty unit turns the caption blue.
    typeAndTab(w.DimCbo, "mg/m3 (TWA)");
    EXPECT_EQ(G.Dimensie, "mg/m3 (TWA)");
    typeAndTab(w.DimCbo, "  ");
    EXPECT_EQ(G.Dimensie, "");
    EXPECT_TRUE(blue(w, LimitsField::Unit));
    QTest::mouseClick(w.DimCbo, Qt::LeftButton);
    EXPECT_TRUE(blue(w, LimitsField::Unit));
    w.DimCbo->setCurrentIndex(w.DimCbo->findText("ppm"));
    tab();
    EXPECT_EQ(G.Dimensie, "ppm");
    EXPECT_FALSE(blue(w, LimitsField::Unit));

    // The placeholder left as it stands is stored.
    QTest::mouseClick(w.DurationCmB, Qt::LeftButton);
    tab();
    EXPECT_EQ(G.Duration, "Duration");
    // An entry clicked in the opened list, stored when the box is left.
    QTest::mouseClick(w.DurationCmB, Qt::LeftButton);
    w.DurationCmB->showPopup();
    QAbstractItemView* list = w.DurationCmB->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex entry = list->model()->index(5, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    QTRY_VERIFY(!list->window()->isVisible());
    EXPECT_EQ(w.DurationCmB->currentText(), "60 minutes");
    QTest::mouseClick(w.DeltaTxb, Qt::LeftButton);
    EXPECT_EQ(G.Duration, "60 minutes");
    // The unit reaches the label beside the limit value at the next activation.
    EXPECT_EQ(w.DimLbl[2]->text(), "");
    hideForm(w);
    showForm(w);
    EXPECT_EQ(w.DimLbl[2]->text(), "ppm");
    EXPECT_EQ(w.DimCbo->currentText(), "ppm");
    EXPECT_TRUE(messages.shown().empty());
}

// A typed limit value followed directly by a menu command: the command does not move the focus,
// the value is taken first.
TEST_F(LimitsWindow, LimitValueTypedAndThenToolsLeidelRunsTheTestOnTheTypedValue) {
    validLimit(2);
    GrenzenForm& w = shown();
    std::optional<double> limitAtTest;
    QObject::connect(percExForm().LeidelCmb, &QPushButton::clicked, [&] { limitAtTest = G.TvmVal; });
    typeInto(w.TvmValTxB, "3.5");
    ASSERT_EQ(QApplication::focusWidget(), w.TvmValTxB);
    w.MenuLeid->trigger();
    EXPECT_EQ(limitAtTest, 3.5);
    EXPECT_EQ(G.Methode, "Le");
    EXPECT_EQ(activeForm(), &percExForm());
    EXPECT_FALSE(w.isVisible());
    // Back in the limits window the box shows the value taken, not the earlier one.
    w.TabGrenzen->setCurrentIndexSilently(0);
    showForm(w);
    EXPECT_EQ(w.TvmValTxB->text().trimmed(), "3.5");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LimitsWindow, MenuCommandsAfterTypingRunTheLeaveCheckOnce) {
    validLimit(2);
    GrenzenForm& w = shown();
    QTemporaryDir dir;
    G.Naam = QDir(dir.path()).filePath("weld.v2.tvm").toStdString();
    typeInto(w.AlphaTxb, "99");
    messages.answer(MsgAnswer::Ok);
    w.MenuLog->trigger();
    EXPECT_EQ(G.AlphaU, 99);
    ASSERT_EQ(messages.count(), 1u);
    const std::string logPath = QDir(dir.path()).filePath("weld.v2.LOG").toStdString();
    EXPECT_EQ(messages.texts()[0], LoadResString(733) + logPath);
    QFile log(QString::fromStdString(logPath));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_EQ(lines.size(), 14);  // 13 lines ended by CR LF
    EXPECT_EQ(lines[11], QByteArray(res(2103).toLatin1()).leftJustified(79, ' ') +
                             QByteArray("    99").leftJustified(25, ' ') + "%\r");
    EXPECT_TRUE(lines[0].startsWith("TARVOMET 1.0.0  OELV & Percentiles" + QByteArray(45, ' ') + "date: "));
    // No unit was stored before the window's first refresh: nothing beside the limit value.
    EXPECT_EQ(lines[7], QByteArray(res(2102).toLatin1()).leftJustified(79, ' ') +
                            QByteArray("     2").leftJustified(25, ' ') + "\r");
    // The check ran for this entry; leaving the box afterwards does not run it again.
    messages.clear();
    messages.answer(MsgAnswer::Ok);
    typeInto(w.DeltaTxb, "0");  // leaves U, then a refused D pending
    EXPECT_EQ(messages.count(), 0u);
    w.MenuLog->trigger();
    EXPECT_EQ(messages.texts().front(), LoadResString(2155));
}

TEST_F(LimitsWindow, LogWithoutNameOrUnwritableFileConfirmsNothing) {
    validLimit(2);
    GrenzenForm& w = shown();
    G.Naam = "";
    messages.answer(MsgAnswer::Ok);
    w.MenuLog->trigger();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{LoadResString(740)});
    messages.clear();
    G.Naam = "/nonexistent-folder-of-tarvomet/x.tvm";
    messages.answer(MsgAnswer::Ok);
    w.MenuLog->trigger();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].title, LoadResString(735));
    EXPECT_EQ(messages.texts()[0].find(LoadResString(733)), std::string::npos);
}

TEST_F(LimitsWindow, CloseAllDataTakesTheTypedValueAndKeepsTheLimit) {
    validLimit(2);
    GrenzenForm& w = shown();
    typeInto(w.DeltaTxb, "80");
    messages.allowUnscripted(true);
    w.MenuClose->trigger();
    EXPECT_EQ(G.DeltaD, 80);
    EXPECT_EQ(G.TvmVal, 2);
    EXPECT_EQ(G.AlphaU, 95);
    EXPECT_EQ(G.InvoerModus, "");
    EXPECT_FALSE(w.isVisible());
}

// The unit of a closed data set is not offered to the next one: leaving the unit box of the new
// data set stores the default unit, not the old one.
TEST_F(LimitsWindow, NewDataSetAfterCloseAllDataShowsTheDefaultUnit) {
    validLimit(2);
    GrenzenForm& w = shown();
    typeAndTab(w.DimCbo, "ppm");
    ASSERT_EQ(G.Dimensie, "ppm");
    messages.allowUnscripted(true);
    w.MenuClose->trigger();
    ASSERT_EQ(G.Dimensie, "");
    // Close all data itself resets the box of the loaded window.
    EXPECT_EQ(w.DimCbo->currentText(), "mg/m3");

    // A new data set without a unit; the box shows ppm again before the refresh, as an old
    // window's box would.
    w.DimCbo->setEditText("ppm");
    dataSet("Grinding", 5);
    G.BasisOK = G.GMGSDOK = true;
    GrenzenForm& again = shown();
    EXPECT_EQ(again.DimCbo->currentText(), "mg/m3");
    EXPECT_EQ(G.Dimensie, "mg/m3");
    QTest::mouseClick(again.DimCbo, Qt::LeftButton);
    tab();
    EXPECT_EQ(G.Dimensie, "mg/m3");
    hideForm(again);
    showForm(again);
    EXPECT_EQ(again.DimLbl[2]->text(), "mg/m3");
}

// The reference-period and duration boxes show what the data block holds: after Close all data
// and a new data set no period or duration of the closed one, and the period and duration that
// the readiness computation gives a missing limit value.
TEST_F(LimitsWindow, ReferencePeriodAndDurationBoxesShowWhatIsStored) {
    validLimit(500);
    GrenzenForm& w = shown();
    typeAndTab(w.RefPerCmb, "8 hours");
    typeAndTab(w.DurationCmB, "15 minutes");
    ASSERT_EQ(G.RefPeriode, "8 hours");
    ASSERT_EQ(G.Duration, "15 minutes");
    messages.allowUnscripted(true);
    w.MenuClose->trigger();
    ASSERT_EQ(G.RefPeriode, "");
    ASSERT_EQ(G.Duration, "");

    dataSet("Grinding", 5);
    G.BasisOK = G.GMGSDOK = true;
    GrenzenForm& again = shown();
    EXPECT_EQ(again.RefPerCmb->currentText(), "Reference period");
    EXPECT_EQ(again.DurationCmB->currentText(), "Duration");
    // A box the user empties stays empty.
    typeAndTab(again.RefPerCmb, "");
    hideForm(again);
    showForm(again);
    EXPECT_EQ(again.RefPerCmb->currentText(), "");
    EXPECT_EQ(G.RefPeriode, "");

    // Without a limit value the readiness computation stores "8 hours" for both.
    hideForm(again);
    G.TvmVal.reset();
    showForm(again);
    ASSERT_EQ(G.RefPeriode, LoadResString(334));
    EXPECT_EQ(again.RefPerCmb->currentText(), res(334));
    EXPECT_EQ(again.DurationCmB->currentText(), res(334));
}

// A limit value refused on the way to a test: the test is not run on the replacement 1.0 that the
// user has not seen; the window shows the stored values first.
TEST_F(LimitsWindow, RefusedLimitValueBeforeToolsLeidelRunsNoTest) {
    validLimit(2);
    GrenzenForm& w = shown();
    bool tested = false;
    QObject::connect(percExForm().LeidelCmb, &QPushButton::clicked, [&] { tested = true; });
    typeInto(w.TvmValTxB, "abc");
    messages.answer(MsgAnswer::Ok);
    w.MenuLeid->trigger();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{LoadResString(825)});
    EXPECT_FALSE(tested);
    EXPECT_EQ(activeForm(), &w);
    EXPECT_EQ(w.TvmValTxB->text(), "     1");
    EXPECT_EQ(G.RefPeriode, LoadResString(334));
}

// Raw data: the hand-over finds the test window's tab wherever the set puts it.
TEST_F(LimitsWindow, ToolsEntriesOfARawSeriesOfTwoValues) {
    validLimit(2);
    G.InvoerModus = "R";
    G.M = 2;
    G.Df = 1;
    G.C = {1.5, 1, 2};
    grenzenForm().Form_Activate();
    EXPECT_EQ(grenzenForm().WindnrLbl->text(), "21a");
    GrenzenForm& w = shown();
    EXPECT_EQ(tabKeys(w), QStringList({"basis", "raw", "grenzen", "descript", "extrapolation", "mean", "Compare"}));
    EXPECT_EQ(w.TabGrenzen->currentIndex(), 2);
    EXPECT_FALSE(w.MenuPlot->isVisible());
    w.MenuWilks->trigger();
    EXPECT_EQ(activeForm(), &percExForm());
    EXPECT_EQ(G.Methode, "Wi");
}
