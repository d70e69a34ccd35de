// The raw-data window driven headless: typing into the grid, the detection
// range, saving, the log and grid printing, and the refusals of activation.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "TestFiles.h"
#include "app/BasisForm.h"
#include "app/GuiCoreUi.h"
#include "app/Forms.h"
#include "app/WindowFrame.h"
#include "compliance/PercExForm.h"
#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "data/DataCtrlForm.h"
#include "data/DescriptForm.h"
#include "data/LogFile.h"
#include "data/MeasurementGrid.h"
#include "data/MeasurementRows.h"
#include "mean/UCLForm.h"
#include "platform/Help.h"
#include "support/gui_Fixture.h"

namespace {

// Drives the raw-data window without a user: tests fill the global block G, show the form, send it
// key, focus and menu events, and read the outcome from G, the widgets and the scripted boxes.
// Text typed in the grid goes through its editor into G.C, after which a complete series is
// sorted, its statistics are settled and the tabs are chosen anew. A series has to be in G before
// shown() opens the window on it, and an answer has to be queued before the step that opens a box
// or dialog.
class RawDataWindow : public GuiTest {
protected:
    RawDataWindow() {
        // The function that ends the program is swapped for an empty one, so that closing a form
        // cannot end the test run. The earlier function is kept for the destructor.
        previousEnd_ = setEndProgramFunction([] {});
        resetProgramEnding();
        // The window puts this text in front of its caption, so the expected titles below begin
        // with it.
        G.VersieTekst = "TARVOMET 1.0.0  ";
        G.CR = "\r";
    }
    ~RawDataWindow() override {
        // The forms go while the empty end function is still in place; restoring the real one
        // first would let a closing form call it.
        destroyAllForms();
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    // A new series of n values being typed, named as the main window accepted it.
    static void newSeries(int n, const std::string& name = "Welding") {
        // Only the fields of the series are set here. Whatever else G holds, such as limits or a
        // unit, stays, also when a test calls this a second time.
        G.InvoerModus = "R";
        G.Naam = name;
        G.M = n;
        // Index 0 is kept for the median, so n values need n + 1 places. A 0 in places 1 to n
        // marks a row that is not typed yet.
        G.C.assign(static_cast<size_t>(n) + 1, 0.0);
        G.CTransf.assign(static_cast<size_t>(n) + 1, 0.0);
        G.NewTvmFile = true;
        G.SortOrder = "Onbekend";
    }

    // A series as the file reader leaves it.
    static void readSeries(const std::vector<double>& v, const std::string& name) {
        newSeries(static_cast<int>(v.size()), name);
        // The values shift up by one place, past the median's place at index 0.
        for (size_t k = 0; k < v.size(); ++k) G.C[k + 1] = v[k];
        G.NewTvmFile = false;
        G.SortOrder = "Ascending";
        G.BasisOK = G.GMGSDOK = true;
        // The default limits lie 5% outside the series: 2, 4, 8 gives 1.9 and 8.4. The first and
        // last element are taken as lowest and highest, so v must hold at least one value.
        G.DetecOnderGrens = 0.95 * v.front();
        G.DetecBovenGrens = 1.05 * v.back();
        G.IndexOnder = 1;
        G.IndexBoven = G.NRegressie = static_cast<int>(v.size());
        G.Df = G.M - 1;
    }

    // File > New on the main window, with a name and a size typed and left there.
    static BasisForm& newSeriesOnTheMainWindow(const QString& name, const QString& size) {
        installGuiCoreUi();
        BasisForm& b = basisForm();
        showForm(b);
        b.MenuNewTvmFil_Click();
        b.NameTxB->setText(name);
        // setText moves no focus, so the handler that accepts the name is called by hand; the same
        // goes for the size below.
        b.NameTxB_LostFocus();
        b.SampSizTxB->setText(size);
        b.SampSizTxB_LostFocus();
        return b;
    }

    // Writes a .tvm file into `dir` and opens it through the main window, answering one message
    // box; returns the file's path.
    std::string openFile(const TempFolder& dir, const std::string& name, const char* bytes) {
        const std::string path = dir.str(name);
        // The unnamed stream is destroyed at the end of this statement, so the file is complete
        // and closed before TvmOpen reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        messages.clear();
        // An answer is queued even for a file that is accepted; in that case no box appears and
        // the count stays 0.
        messages.answer(MsgAnswer::Ok);
        dialogs.answerFile(QString::fromStdString(path));
        basisForm().TvmOpen();
        return path;
    }

    // The one exclamation box shown for the file at `path`.
    void expectFileMessage(const std::string& path, const std::string& text) {
        // A failed ASSERT leaves only this helper, not the test that called it, but it does
        // prevent reading shown()[0] of an empty list.
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.shown()[0].text, text);
        EXPECT_EQ(messages.shown()[0].title, "Loading  the *.TVM file " + path);
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    }

    // Showing the form activates it, and activation is where it takes over and checks the series
    // in G. Calling this again gives the same form, not a new one.
    DataCtrlForm& shown() {
        DataCtrlForm& w = dataCtrlForm();
        showForm(w);
        return w;
    }

    // Types a text into the Concentration cell of a row and commits it with Enter.
    static void typeCell(DataCtrlForm& w, int row, const QString& text) {
        // The row may be one past the last value: that is the grid's empty new row, and a value
        // typed there is appended.
        MeasurementGridView* v = w.DBGridTvm;
        const QModelIndex i = v->gridModel()->index(row, ColConcentration);
        v->setCurrentIndex(i);
        v->edit(i);
        // The open editor is found as a child of the viewport. This works because the previous
        // editor is really deleted at the end of each call; otherwise the search could return the
        // old one.
        QLineEdit* editor = v->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // With the old text selected, the first key replaces it. An empty text types nothing, so
        // the cell's text is then committed as it stood.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits the edit queued
        QCoreApplication::processEvents();  // a refusal's message follows the closed editor
        // processEvents does not carry out deferred deletes here, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor goes
    }

    // Gives the text as displayed, with its leading blanks: the value 1 comes back as "     1".
    static QString cell(DataCtrlForm& w, int row, int column) {
        return w.DBGridTvm->gridModel()->index(row, column).data().toString();
    }

    static QStringList tabKeys(DataCtrlForm& w) {
        return tabKeysOf(*w.TabDataControl);
    }

    // Types into a limit box and leaves it as the Tab key does.
    static void typeLimit(QLineEdit* box, const QString& text) {
        // The events follow the order of a real visit: the box is entered, its text changes, then
        // it is left. They are sent straight to the box, so the application's real focus does not
        // move.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &in);
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
        // Work that the window queues when a box is left runs here, before the test looks at the
        // result.
        QCoreApplication::processEvents();
    }

    static std::vector<double> series() {
        // Cuts out places 1 to M and leaves the median out. M is a double, hence the cast.
        return std::vector<double>(G.C.begin() + 1, G.C.begin() + 1 + static_cast<long>(G.M));
    }

private:
    EndProgramFunction previousEnd_;
};

const QString kRaw = "raw";

}  // namespace

TEST_F(RawDataWindow, TypedSeriesIsSortedAndDescribed) {
    newSeries(3);
    DataCtrlForm& w = shown();
    EXPECT_EQ(G.VensterNaam, "Raw data");
    EXPECT_EQ(w.RowCount(), 3);
    EXPECT_EQ(w.DBGridCaption->text(), "Welding");
    EXPECT_FALSE(w.RangeFrame->isVisible());
    // While rows are still empty only the entry tabs are offered; the tabs that need statistics
    // come after the last value.
    EXPECT_EQ(tabKeys(w), (QStringList{"basis", "raw", "grenzen"}));

    // The rows keep their typing order as long as a 0 is left. Sorting earlier would move the
    // zeros to the top, and the next value would land in the wrong row.
    typeCell(w, 0, "5");
    typeCell(w, 1, "1");
    EXPECT_TRUE(G.NewTvmFile) << "a 0 is still in the series";
    typeCell(w, 2, "3");
    EXPECT_FALSE(G.NewTvmFile);
    EXPECT_EQ(series(), (std::vector<double>{1, 3, 5}));
    EXPECT_DOUBLE_EQ(G.C[0], 3);  // the median
    // CTransf holds the natural logarithm of the value at the same index, so after sorting index 3
    // belongs to 5.
    EXPECT_DOUBLE_EQ(G.CTransf[3], std::log(5.0));
    EXPECT_TRUE(G.BasisOK);
    EXPECT_TRUE(G.GMGSDOK);
    // The geometric mean of 1, 3 and 5 is the cube root of their product, 15.
    EXPECT_NEAR(G.GM, std::cbrt(15.0), 1e-12);
    // Without detection limits the degrees of freedom are M - 1, here 2.
    EXPECT_EQ(G.Df, 2);
    EXPECT_EQ(w.C1Lbl[1]->text(), "     1");
    EXPECT_EQ(w.CnLbl[1]->text(), "     5");
    EXPECT_EQ(cell(w, 0, ColConcentration), "     1");
    EXPECT_EQ(cell(w, 2, ColConcentration), "     5");
    EXPECT_EQ(cell(w, 1, ColNumber), "     2");
    EXPECT_EQ(cell(w, 1, ColOperator), "=");
    EXPECT_EQ(cell(w, 1, ColUnit), "mg/m3");
    EXPECT_EQ(G.Dimensie, "mg/m3");
    // The first readiness computation set the empty limit value to 1.0, which the next one accepts.
    EXPECT_TRUE(G.TestsBeschikbaar);
    // Three values with spread are enough for the full set, including the plot tab, which a series
    // of two does not get.
    EXPECT_EQ(tabKeys(w), (QStringList{"basis", "raw", "grenzen", "descript", "plot", "extrapolation", "mean",
                                       "Compare"}));
    EXPECT_TRUE(w.MenuPlot->isVisible());
    EXPECT_TRUE(w.MenuTools->menuAction()->isVisible());
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(RawDataWindow, CommaAndTextInTheGrid) {
    readSeries({1, 2, 3}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    typeCell(w, 2, "1,5");
    // The 3 in the last row became 1.5, and sorting then moved it to the middle row.
    EXPECT_EQ(series(), (std::vector<double>{1, 1.5, 2}));
    // The refusal box opens inside typeCell, so its answer has to be ready before the call.
    messages.answer(MsgAnswer::Ok);
    typeCell(w, 0, "abc");  // no leading number: refused, the cell keeps its value
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(series(), (std::vector<double>{1, 1.5, 2}));
    EXPECT_FALSE(G.NewTvmFile);
    // A refused text changes nothing, so the series is still ready and the plot tab stays.
    EXPECT_TRUE(tabKeys(w).contains("plot"));
}

TEST_F(RawDataWindow, OnlyTheConcentrationColumnIsEditable) {
    readSeries({1, 2, 3}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    MeasurementGridModel* m = w.DBGridTvm->gridModel();
    for (int c = 0; c < ColCount; ++c)
        EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), c == ColConcentration) << c;
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Number");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Operator");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Concentration");
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "Unit");
    // At 96 dots per inch a pixel is 15 twips, so 2700 twips make 180 pixels.
    EXPECT_EQ(w.DBGridTvm->columnWidth(2), 180);  // 2700 twips
    // The model itself refuses the other columns, so the rule does not rest on the view opening no
    // editor there.
    EXPECT_FALSE(m->setData(m->index(0, ColUnit), "x"));
}

// Three equal values are complete but have a geometric standard deviation of 1. This separates the
// two conditions: NewTvmFile ends because no 0 is left, while readiness still fails on the spread.
TEST_F(RawDataWindow, SeriesWithoutSpreadIsNotReady) {
    newSeries(3);
    DataCtrlForm& w = shown();
    typeCell(w, 0, "2");
    typeCell(w, 1, "2");
    typeCell(w, 2, "2");
    EXPECT_FALSE(G.NewTvmFile);
    EXPECT_FALSE(G.GMGSDOK);
    EXPECT_FALSE(tabKeys(w).contains("plot"));
    EXPECT_FALSE(w.MenuPlot->isVisible());
    EXPECT_FALSE(w.MenuTools->menuAction()->isVisible());
}

// A series edited until its values have no spread has a GSD of 1, so that no other window
// takes the statistics of its earlier values as valid.
TEST_F(RawDataWindow, SpreadLostByEditingIsNotReadyElsewhere) {
    readSeries({1, 2, 4}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    ASSERT_TRUE(G.GMGSDOK);
    // The series goes from 1, 2, 4 to 2, 2, 4 and ends as 2, 2, 2. Sorting moves no row on the
    // way, so counting the rows upward reaches each value once.
    for (int r = 0; r < 3; ++r) typeCell(w, r, "2");
    EXPECT_FALSE(G.GMGSDOK);
    EXPECT_DOUBLE_EQ(G.GM, 2);
    EXPECT_DOUBLE_EQ(G.GSD, 1);
    // The main window judges readiness again from G. A GSD left from 1, 2, 4 would make it accept
    // the series that this window has just rejected.
    w.selectTabByKey("basis");
    ASSERT_EQ(activeForm(), static_cast<AnalysisWindow*>(&basisForm()));
    EXPECT_FALSE(G.GMGSDOK) << "the main window's readiness computation";
    // An index of -1 means that the strip has no such tab.
    EXPECT_EQ(basisForm().TabBasisForm->indexOfKey("descript"), -1);
}

// GM and GSD settled again from all values are no regression estimates, so the
// descriptive window does not label them so.
TEST_F(RawDataWindow, SettledStatisticsAreNoRegressionEstimates) {
    readSeries({1, 2, 4, 8}, "/data/a.tvm");
    G.DetectieActief = true;
    // The flag is set by hand as if a regression had been made; showing the window has to clear
    // it.
    G.RegressieSchatting = true;
    DataCtrlForm& w = shown();
    EXPECT_FALSE(G.RegressieSchatting);
    // Set once more, to show that an edit in the grid clears the flag as well as activation does.
    G.RegressieSchatting = true;
    typeCell(w, 0, "1.5");
    EXPECT_FALSE(G.RegressieSchatting);
}

TEST_F(RawDataWindow, AddingAndDeletingRows) {
    readSeries({1, 3, 5}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    // The 2 is appended as the fourth value and then sorted into place, so it shows up in row 1,
    // not in the row where it was typed.
    typeCell(w, 3, "2");  // the empty new row
    EXPECT_EQ(G.M, 4);
    EXPECT_EQ(w.RowCount(), 4);
    EXPECT_EQ(series(), (std::vector<double>{1, 2, 3, 5}));  // sorted at once
    EXPECT_EQ(cell(w, 1, ColConcentration), "     2");
    EXPECT_EQ(w.SampSzLbl[1]->text(), "     4");

    MeasurementGridView* v = w.DBGridTvm;
    // The Delete key works on the selected row, and the selection has to be made again because
    // each deletion changes the rows.
    v->selectRow(1);
    QTest::keyClick(v, Qt::Key_Delete);
    EXPECT_EQ(series(), (std::vector<double>{1, 3, 5}));
    v->selectRow(1);
    QTest::keyClick(v, Qt::Key_Delete);
    EXPECT_EQ(series(), (std::vector<double>{1, 5}));
    EXPECT_EQ(w.RowCount(), 2);
    // Two values are the smallest series the grid keeps. The key is then ignored without a
    // message, as the count of 0 at the end shows.
    v->selectRow(0);
    QTest::keyClick(v, Qt::Key_Delete);  // refused at two rows
    EXPECT_EQ(series(), (std::vector<double>{1, 5}));
    EXPECT_EQ(w.RowCount(), 2);
    EXPECT_EQ(cell(w, 0, ColConcentration), "     1");
    EXPECT_EQ(messages.count(), 0u);
}

// The new row left empty appends nothing (a 0 would be a value no raw data file may hold).
TEST_F(RawDataWindow, NewRowLeftEmptyAppendsNothing) {
    readSeries({1, 3, 5}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    typeCell(w, 3, "");
    EXPECT_EQ(G.M, 3);
    // The empty new row is not part of RowCount, so the count equals M.
    EXPECT_EQ(w.RowCount(), 3);
    EXPECT_FALSE(G.NewTvmFile);
    EXPECT_EQ(messages.count(), 0u);
}

// A typo in a cell of a typed, unsaved series: refused with a message, the cell and the series
// keep their values, no infinity or NaN reaches the statistics, and the data set stays open.
TEST_F(RawDataWindow, OutOfRangeCellValueIsRefusedAndTheSeriesKept) {
    newSeries(3);
    DataCtrlForm& w = shown();
    typeCell(w, 0, "5");
    typeCell(w, 1, "1");
    typeCell(w, 2, "3");
    ASSERT_TRUE(G.GMGSDOK);
    // Kept to compare exactly: a refused value must not even lead to slightly different
    // statistics.
    const double gm = G.GM, gsd = G.GSD;
    // One text for each kind of refusal: too large for a double, above the upper bound, zero,
    // negative and not a number. Row 1 holds 3 after sorting, so 3 has to be there after each of
    // them.
    for (const QString& typo : {QString("1E999"), QString("2E10"), QString("0"), QString("-4"), QString("abc")}) {
        SCOPED_TRACE(typo.toStdString());
        messages.clear();
        messages.answer(MsgAnswer::Ok);
        typeCell(w, 1, typo);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.shown()[0].text, "Enter a concentration between 1E-10 and 1E+10");
        EXPECT_EQ(messages.shown()[0].title, "Concentration");
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(series(), (std::vector<double>{1, 3, 5}));
        EXPECT_EQ(cell(w, 1, ColConcentration).trimmed(), "3");
        EXPECT_EQ(G.GM, gm);
        EXPECT_EQ(G.GSD, gsd);
        EXPECT_TRUE(std::isfinite(G.GM) && std::isfinite(G.GSD));
        // The user can then type the value again at once, without looking for the cell.
        EXPECT_EQ(w.DBGridTvm->currentIndex().row(), 1) << "the refused cell stays current";
    }
    messages.clear();
    messages.answer(MsgAnswer::Ok);
    // In the new row a refused text must not append a value either, so M stays 3.
    typeCell(w, 3, "1E999");  // the new row
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_EQ(G.M, 3);
    // Going to another tab and back keeps the data set.
    w.selectTabByKey("grenzen");
    ASSERT_NE(activeForm(), static_cast<AnalysisWindow*>(&w));
    activeForm()->selectTabByKey("raw");
    ASSERT_EQ(activeForm(), static_cast<AnalysisWindow*>(&w));
    EXPECT_EQ(G.Naam, "Welding");
    EXPECT_EQ(series(), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(messages.count(), 1u);
}

TEST_F(RawDataWindow, DeletingRowsKeepsTheRegressionRange) {
    readSeries({1, 2, 3, 4, 5, 6}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    w.DetecChB->setChecked(true);
    typeLimit(w.DetecLTxb, "2");
    typeLimit(w.DetecUTxb, "5.5");
    // A value equal to the LOQ counts as below it, so with LOQ 2 the range starts at the third
    // value. 5.5 lies between 5 and 6, so it ends at the fifth.
    ASSERT_EQ(G.IndexOnder, 3);
    ASSERT_EQ(G.IndexBoven, 5);
    MeasurementGridView* v = w.DBGridTvm;
    // Each round removes the lowest value, down from six to two. The last round leaves 5 and 6, of
    // which only 5 lies between the typed limits, so the range has to be widened to keep two
    // values in it.
    for (int k = 0; k < 4; ++k) {
        v->selectRow(0);
        QTest::keyClick(v, Qt::Key_Delete);
        SCOPED_TRACE(k);
        EXPECT_GE(G.IndexOnder, 1);
        EXPECT_LT(G.IndexOnder, G.IndexBoven);
        EXPECT_LE(G.IndexBoven, G.M);
        // The range includes both ends, hence the + 1: indices 3 to 5 are three values.
        EXPECT_EQ(G.NRegressie, G.IndexBoven - G.IndexOnder + 1);
        EXPECT_EQ(w.DegreesLbl[1]->text().trimmed().toInt(), G.NRegressie);
    }
    EXPECT_EQ(G.M, 2);
}

TEST_F(RawDataWindow, DetectionBoxSetsDefaultsAndClears) {
    readSeries({2, 4, 8}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    EXPECT_FALSE(w.FrmDetec->isVisible());
    // Ticking the box fills in the default limits, 95% of 2 and 105% of 8, so all three values lie
    // inside and each operator is "=".
    w.DetecChB->setChecked(true);
    EXPECT_TRUE(G.DetectieActief);
    EXPECT_TRUE(w.FrmDetec->isVisible());
    EXPECT_EQ(w.DetecLTxb->text(), "    1.9");
    EXPECT_EQ(w.DetecUTxb->text(), "    8.4");
    EXPECT_EQ(w.DegreesLbl[1]->text(), "     3");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(cell(w, r, ColOperator), "=");
    // Clearing the box empties the limits and the count as well as hiding the frame, so no old
    // numbers come back into view later.
    w.DetecChB->setChecked(false);
    EXPECT_FALSE(G.DetectieActief);
    EXPECT_FALSE(w.FrmDetec->isVisible());
    EXPECT_EQ(w.DetecLTxb->text(), "");
    EXPECT_EQ(w.DetecUTxb->text(), "");
    EXPECT_EQ(w.DegreesLbl[1]->text(), "");
}

TEST_F(RawDataWindow, TypedLimitsAreCheckedOnLeaving) {
    readSeries({2, 4, 8, 16, 32}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    w.DetecChB->setChecked(true);

    // 2 and 4 are at or below the limit, so the range starts at index 3 and holds 8, 16 and 32.
    typeLimit(w.DetecLTxb, "4");
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(G.IndexOnder, 3);
    EXPECT_EQ(w.DegreesLbl[1]->text(), "     3");
    EXPECT_EQ(w.DetecLTxb->text(), "     4");
    EXPECT_EQ(G.Df, 3);  // (3 + 5) \ 2 - 1, the censored-data rule
    EXPECT_EQ(cell(w, 0, ColOperator), "<");
    EXPECT_EQ(cell(w, 1, ColOperator), "<");
    EXPECT_EQ(cell(w, 2, ColOperator), "=");

    messages.answer(MsgAnswer::Ok);
    // An empty box is read as 0, which is why the message begins with "0". A limit that low is
    // replaced by 95% of the lowest outcome, 0.95 * 2 = 1.9.
    typeLimit(w.DetecLTxb, "");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Invalid LOQ");
    EXPECT_EQ(messages.shown()[0].text,
              "0 The entered limit of quantification (LOQ) is too small. LOQ set at 95% of the lowest outcome");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 1.9);
    EXPECT_EQ(w.DetecLTxb->text(), "    1.9");

    typeLimit(w.DetecUTxb, "20,5");  // a comma as decimal mark
    // The count is still 1 from the LOQ above, so the comma was accepted without a message.
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 20.5);
    // 20.5 lies between 16 and 32, so the fourth value is the last one in the range.
    EXPECT_EQ(G.IndexBoven, 4);

    messages.answer(MsgAnswer::Ok);
    // A text without a number cannot serve as a limit, so the upper value goes back to 105% of 32,
    // which is 33.6.
    typeLimit(w.DetecUTxb, "abc");
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[1].title,
              "Invalid regression range.  Upper value set at 105% of the highest outcome");
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 1.05 * 32);
}

TEST_F(RawDataWindow, FocusLeavingToAnotherWindowChecksNothing) {
    readSeries({2, 4, 8, 16, 32}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    w.DetecChB->setChecked(true);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);  // the user is in the box
    QCoreApplication::sendEvent(w.DetecLTxb, &in);
    w.DetecLTxb->setText("0");
    // This reason means that another window became active, not that the user finished with the
    // box. Checking here would open a message while the user is only switching windows.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(w.DetecLTxb, &out);
    EXPECT_EQ(messages.count(), 0u);
    // The same text "0" is checked as soon as the focus leaves within the window, so the check was
    // only put off.
    messages.answer(MsgAnswer::Ok);
    QFocusEvent realOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(w.DetecLTxb, &realOut);
    EXPECT_EQ(messages.count(), 1u);
}

TEST_F(RawDataWindow, SaveWritesTheSeriesAndNamesTheDataSet) {
    TempFolder dir("save");
    newSeries(3);
    DataCtrlForm& w = shown();
    typeCell(w, 0, "5");
    typeCell(w, 1, "1");
    typeCell(w, 2, "3");
    const QString path = QString::fromStdString(dir.str("Welding.tvm"));
    // The dialog's answer is queued first, since the menu action does not return until the dialog
    // is done.
    dialogs.answerFile(path);
    w.MenuSave->trigger();
    ASSERT_EQ(dialogs.count(), 1u);
    const auto& req = dialogs.last().file;
    EXPECT_EQ(dialogs.last().kind, ScriptedDialogs::Kind::Save);
    EXPECT_EQ(req.filter, "Tarvomet Files (*.tvm)|*.tvm");
    EXPECT_EQ(req.defaultExtension, "tvm");
    EXPECT_TRUE(req.confirmOverwrite);
    EXPECT_TRUE(req.helpButton);
    EXPECT_EQ(req.helpFile, "Tarvowin.chm");
    EXPECT_EQ(req.helpContext, 100260);
    // A series that has no file yet is proposed under its typed name; after the first save the
    // full path is proposed.
    EXPECT_EQ(req.fileName, "Welding");
    EXPECT_EQ(readBytes(dir.str("Welding.tvm")), fixture("series_5_1_3.tvm"));
    // A successful save makes the file's path the name of the data set, and the log and the next
    // save go by it.
    EXPECT_EQ(G.Naam, dir.str("Welding.tvm"));
    EXPECT_EQ(G.MeldingTitel, "Loading  the *.TVM file " + dir.str("Welding.tvm"));
    EXPECT_EQ(messages.count(), 0u);

    // Saving again proposes the saved file and replaces its lines.
    typeCell(w, 0, "2");
    dialogs.answerFile(path);
    w.TvmSave();
    EXPECT_EQ(dialogs.last().file.fileName, path);
    // Row 0 held 1 after sorting, so typing 2 there gives 2, 3, 5. The earlier lines must be gone,
    // not followed by the new ones.
    EXPECT_EQ(readBytes(dir.str("Welding.tvm")), "2\r\n3\r\n5\r\n");
}

TEST_F(RawDataWindow, CancelledOrFailedSaveKeepsTheName) {
    TempFolder dir("savefail");
    readSeries({1, 2, 4}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    // Cancelling is no fault: it shows a plain box without an icon and leaves the name alone.
    dialogs.cancelFile();
    messages.answer(MsgAnswer::Ok);
    w.TvmSave();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Save the raw data as a *.TVM delimited file");
    EXPECT_EQ(messages.shown()[0].title, "No file saved!");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(G.Naam, "/data/a.tvm");

    // The folder does not exist, so the dialog is answered but the file cannot be written. The
    // message has to name the path, and the data set keeps its old name.
    const std::string bad = dir.str("no such folder/b.tvm");
    dialogs.answerFile(QString::fromStdString(bad));
    messages.answer(MsgAnswer::Ok);
    w.TvmSave();
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_NE(messages.shown()[1].text.find(bad), std::string::npos) << messages.shown()[1].text;
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(G.Naam, "/data/a.tvm");
    EXPECT_FALSE(std::filesystem::exists(bad));
}

TEST_F(RawDataWindow, LogBlockWithoutDetection) {
    TempFolder dir("log");
    readSeries({1, 2, 4}, dir.str("weld.tvm"));
    DataCtrlForm& w = shown();
    // Opening the Report menu is what brings the log entry's text and enabled state up to date, so
    // it is done before they are read.
    w.MenuPrint_Click();
    EXPECT_TRUE(w.MenuLog->isEnabled());
    EXPECT_EQ(w.MenuLog->text().toStdString(), "To file " + dir.str("weld.LOG"));
    // Each append confirms with its own box, so two answers are needed.
    messages.answer(MsgAnswer::Ok).answer(MsgAnswer::Ok);
    w.MenuLog->trigger();
    w.MenuLog->trigger();
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[0].text, "Data appended to file " + dir.str("weld.LOG"));
    EXPECT_EQ(messages.shown()[0].title, "Save screen info");
    std::string block = fixture("raw_block_plain.txt");
    // The fixture holds a fixed date after 59 blanks, that is in column 60. It is replaced by
    // today's item because the window writes the current date.
    const std::string dateLine = std::string(59, ' ') + "date: 5 Mar 2026";
    block.replace(block.find(dateLine), dateLine.size(), std::string(59, ' ') + LogDateItemToday());
    // The second append has to follow the first and repeat it byte for byte.
    EXPECT_EQ(readBytes(dir.str("weld.LOG")), block + block);
}

TEST_F(RawDataWindow, LogBlockWithDetection) {
    TempFolder dir("logdet");
    readSeries({2, 4, 8, 16, 32}, dir.str("weld.tvm"));
    DataCtrlForm& w = shown();
    w.DetecChB->setChecked(true);
    // With LOQ 4 the values 2 and 4 lie at or below the limit, so the block has rows both below
    // and inside the range.
    typeLimit(w.DetecLTxb, "4");
    messages.answer(MsgAnswer::Ok);
    w.MenuLog_Click();
    std::string block = fixture("raw_block_2_32_loq4.txt");
    // The marker @DATE@ is six characters long and gives way to today's date item.
    block.replace(block.find("@DATE@"), 6, LogDateItemToday());
    EXPECT_EQ(readBytes(dir.str("weld.LOG")), block);
}

TEST_F(RawDataWindow, ReportCaptionAndRefusalWithoutName) {
    TempFolder dir("cap");
    // The dot in the folder name must be taken neither by the caption nor by the file that is
    // written.
    std::filesystem::create_directories(dir.path() / "j.doe");
    readSeries({1, 2, 4}, (dir.path() / "j.doe" / "weld.tvm").string());
    DataCtrlForm& w = shown();
    w.MenuPrint_Click();
    EXPECT_EQ(w.MenuLog->text().toStdString(), "To file " + (dir.path() / "j.doe" / "weld.LOG").string());
    messages.answer(MsgAnswer::Ok);
    w.MenuLog_Click();
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "j.doe" / "weld.LOG"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "j.LOG"));

    G.Naam = "/data/a&b.tvm";
    w.MenuPrint_Click();
    // Qt takes a single & in a menu text as the mark of a shortcut letter. It is doubled so that
    // the file name shows as it is.
    EXPECT_EQ(w.MenuLog->text(), "To file /data/a&&b.LOG");

    // Without a name there is no log file to write to, so the log and the form printing are
    // switched off. Printing the grid stays possible.
    G.Naam.clear();
    w.MenuPrint_Click();
    EXPECT_FALSE(w.MenuLog->isEnabled());
    EXPECT_FALSE(w.MenuPrinterPrint->isEnabled());
    EXPECT_EQ(w.MenuLog->text(), "Append to text file <name>.LOG");
    EXPECT_TRUE(w.menuPrintgrid->isEnabled());
}

TEST_F(RawDataWindow, GridPrinting) {
    readSeries({1, 2, 4}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    w.menuPrintgrid->trigger();
    EXPECT_EQ(messages.count(), 0u);
    // The print went to a PDF file, which the fixture can inspect without a printer.
    EXPECT_TRUE(pdf.isPdf());

    // From here on the print job cannot start, which is the one case in which the window shows a
    // message.
    pdf.failToStart(true);
    messages.answer(MsgAnswer::Ok);
    w.menuPrintgrid_Click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "The form can't be printed.");
    EXPECT_EQ(messages.shown()[0].title, "Print error");
}

// A series read from a file without usable spread is refused when the window shows it: the data
// set is closed and the main window shown.
TEST_F(RawDataWindow, ActivationRefusesAReadSeriesWithoutUsableSpread) {
    TempFolder dir("spread");
    struct Case {
        const char* bytes;
        const char* message;
    } cases[] = {
        {"1\r\n1\r\n", "The range of exposure data is too small: GSD<1.001"},
        {"1E-5\r\n1E6\r\n", " The range of exposure data is too large: GSD>1000"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The counter gives each case a file of its own, s0.tvm and s1.tvm, so the path in the
        // title tells them apart.
        const std::string path = openFile(dir, "s" + std::to_string(n++) + ".tvm", c.bytes);
        expectFileMessage(path, c.message);
        EXPECT_FALSE(dataCtrlForm().isVisible());
        EXPECT_EQ(activeForm(), static_cast<AnalysisWindow*>(&basisForm()));
        // An empty input mode means that no data set is open any more.
        EXPECT_EQ(G.InvoerModus, "");
        // The fault code is back at 0, so the next series shown is judged on its own values.
        EXPECT_EQ(dataCtrlForm().BereikFout, 0);
    }
}

// A file whose lines hold several numbers is refused with a message naming the line, and the
// series loaded before stays the data set, in the block and in the grid.
TEST_F(RawDataWindow, FileOfSeveralNumbersPerLineKeepsTheLoadedSeries) {
    TempFolder dir("joined");
    const std::string good = openFile(dir, "good.tvm", "2\r\n8\r\n4\r\n");
    ASSERT_EQ(messages.count(), 0u);
    ASSERT_TRUE(dataCtrlForm().isVisible());
    ASSERT_EQ(G.M, 3);
    // A copy of the whole block, to compare every field that a half-finished read could have
    // overwritten.
    const GlobalBAS before = G;
    // The refused files are opened from the main window, which then has to stay in front.
    dataCtrlForm().selectTabByKey("basis");
    ASSERT_TRUE(basisForm().isVisible());

    struct Case {
        const char* bytes;
        const char* message;
    } cases[] = {
        {"1\t2\t3\r\n4\t5\t6\r\n", "File contains more than one number in line 1."},
        {"5\r\n1 000\r\n", "File contains more than one number in line 2."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string path = openFile(dir, "joined" + std::to_string(n++) + ".tvm", c.bytes);
        expectFileMessage(path, c.message);
        EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::Ok);
        EXPECT_TRUE(basisForm().isVisible());
        EXPECT_FALSE(dataCtrlForm().isVisible());
        EXPECT_EQ(G.Naam, before.Naam);
        EXPECT_EQ(G.InvoerModus, "R");
        EXPECT_EQ(G.M, 3);
        // The values are compared as well as the count: the new lines must not have been put in
        // the series before the fault was found.
        EXPECT_EQ(G.C, before.C);
        EXPECT_EQ(G.CTransf, before.CTransf);
        EXPECT_EQ(G.Df, before.Df);
        EXPECT_EQ(G.GM, before.GM);
        EXPECT_EQ(G.GSD, before.GSD);
        EXPECT_EQ(G.DetecOnderGrens, before.DetecOnderGrens);
        EXPECT_EQ(G.DetecBovenGrens, before.DetecBovenGrens);
        EXPECT_TRUE(G.GMGSDOK);
    }
    basisForm().selectTabByKey("raw");
    DataCtrlForm& w = dataCtrlForm();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.RowCount(), 3);
    // The file gave 2, 8, 4. The grid shows them sorted, so 2 is in the first row and 8 in the
    // last.
    EXPECT_EQ(cell(w, 0, ColConcentration).trimmed(), "2");
    EXPECT_EQ(cell(w, 2, ColConcentration).trimmed(), "8");
    EXPECT_EQ(w.DBGridCaption->text(), QString::fromStdString(good));
}

// The same fault in a typed series: the message, and the user is back in the grid with every
// value kept; the series is not ready until it is corrected.
TEST_F(RawDataWindow, RangeFaultOfATypedSeriesKeepsItInTheGrid) {
    struct Case {
        std::vector<QString> typed;
        const char* message;
    } cases[] = {
        {{"1", "1"}, "The range of exposure data is too small: GSD<1.001"},
        {{"1E-5", "1E6"}, " The range of exposure data is too large: GSD>1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        newSeries(2);
        // A title left by an earlier message must not be used again: a typed series has no file,
        // so the box takes the window's own title.
        G.MeldingTitel = "left over";
        DataCtrlForm& w = shown();
        // Both values are above 0, so typing is complete after the second one, and the series
        // fails only on its spread.
        for (int r = 0; r < 2; ++r) typeCell(w, r, c.typed[static_cast<size_t>(r)]);
        EXPECT_FALSE(G.GMGSDOK);
        EXPECT_FALSE(w.MenuTools->menuAction()->isVisible());
        messages.clear();
        // Queued before leaving, because the box opens only when the window is activated again
        // further down.
        messages.answer(MsgAnswer::Ok);
        w.selectTabByKey("basis");  // away, and back by the Raw data tab: the activation finds the fault
        ASSERT_EQ(activeForm(), static_cast<AnalysisWindow*>(&basisForm()));
        EXPECT_FALSE(basisForm().TabBasisForm->isHidden()) << "the way back to the grid";
        basisForm().selectTabByKey("raw");
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.shown()[0].text, c.message);
        EXPECT_EQ(messages.shown()[0].title, "TARVOMET 1.0.0  Raw data");
        EXPECT_EQ(activeForm(), static_cast<AnalysisWindow*>(&w));
        EXPECT_TRUE(w.isVisible());
        // Unlike a series read from a file, a typed one exists nowhere else. It therefore stays
        // open with its mode, name and size.
        EXPECT_EQ(G.InvoerModus, "R");
        EXPECT_EQ(G.Naam, "Welding");
        EXPECT_EQ(G.M, 2);
        EXPECT_FALSE(G.GMGSDOK);
        EXPECT_EQ(w.BereikFout, 0);
        // Row 1 holds the higher value, so replacing it mends both cases, and the series is ready
        // without leaving the grid.
        typeCell(w, 1, "4");  // corrected
        EXPECT_EQ(series(), (std::vector<double>{c.typed[0] == "1" ? 1 : 1E-5, 4}));
        EXPECT_TRUE(G.GMGSDOK);
        // Hidden so that the next round's shown() activates the window anew for the new series.
        hideForm(w);
    }
}

TEST_F(RawDataWindow, UnitChoiceShowsInTheGrid) {
    readSeries({1, 2, 4}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    EXPECT_EQ(w.DimCbo->count(), 7);
    EXPECT_EQ(w.DimCbo->itemText(3), "ppm");
    w.DimCbo->setCurrentIndex(3);
    // Setting the index from code is not a user's choice in the box, so the handler for a choice
    // is called by hand.
    w.DimCbo_Click();
    EXPECT_EQ(G.Dimensie, "ppm");
    EXPECT_EQ(w.WindnrLbl->text(), "3b");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(cell(w, r, ColUnit), "ppm");
}

// The unit box is a list: no text can be typed into it, keys choose an entry (and that choice
// is the unit), and a unit set in the limits window is shown as the list's last entry.
TEST_F(RawDataWindow, UnitBoxIsAListThatTakesNoTyping) {
    readSeries({1, 2, 4}, "/data/a.tvm");
    G.Dimensie = "ug/m3";
    DataCtrlForm& w = shown();
    EXPECT_FALSE(w.DimCbo->isEditable());
    EXPECT_EQ(w.DimCbo->lineEdit(), nullptr);
    EXPECT_EQ(w.DimCbo->currentText(), "ug/m3");
    // "ug/m3" is not one of the seven standard units, so it is added as an eighth entry.
    EXPECT_EQ(w.DimCbo->count(), 8);

    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    w.DimCbo->setFocus(Qt::TabFocusReason);
    // Keys search the list: "pp" fits both ppm and ppb, and only the third letter settles it on
    // ppb.
    QTest::keyClicks(w.DimCbo, "ppb");
    EXPECT_EQ(w.DimCbo->currentText(), "ppb");
    EXPECT_EQ(G.Dimensie, "ppb");
    EXPECT_EQ(cell(w, 0, ColUnit), "ppb");
    EXPECT_EQ(w.DimCbo->count(), 7) << "the extra entry goes with the unit it showed";
}

// Every header of the grid fits its column: "Operator" is not cut at either end.
TEST_F(RawDataWindow, GridHeadersFitTheirColumns) {
    readSeries({1, 2, 4}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    QHeaderView* h = w.DBGridTvm->horizontalHeader();
    int total = 0;
    for (int c = 0; c < ColCount; ++c) {
        SCOPED_TRACE(c);
        const QString text = w.DBGridTvm->model()->headerData(c, Qt::Horizontal).toString();
        // The hint includes the header's margins, so this is the stricter measure; the next line
        // checks that the bare text is narrower than the column.
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c));
        EXPECT_GT(h->sectionSize(c), QFontMetrics(h->font()).horizontalAdvance(text));
        total += h->sectionSize(c);
    }
    EXPECT_EQ(w.DBGridTvm->model()->headerData(ColOperator, Qt::Horizontal).toString(), "Operator");
    EXPECT_LE(total + w.DBGridTvm->verticalHeader()->width(), w.DBGridTvm->viewport()->width() +
                                                                  w.DBGridTvm->verticalHeader()->width())
        << "all four columns stay inside the grid";
}

TEST_F(RawDataWindow, NoPlotAboveTwoThousandValues) {
    std::vector<double> v;
    // One value more than the limit, so that a single deletion brings the series to exactly 2000.
    for (int k = 1; k <= 2001; ++k) v.push_back(k);
    readSeries(v, "/data/big.tvm");
    DataCtrlForm& w = shown();
    EXPECT_FALSE(tabKeys(w).contains("plot"));
    EXPECT_FALSE(w.MenuPlot->isVisible());
    w.DBGridTvm->selectRow(0);
    QTest::keyClick(w.DBGridTvm, Qt::Key_Delete);
    EXPECT_EQ(G.M, 2000);
    // The tabs are chosen again after each change of the series, so the plot returns without
    // reopening the window.
    EXPECT_TRUE(tabKeys(w).contains("plot"));
}

// While the series holds a value not above 0 (rows of a new series still empty) there is no
// descriptive-statistics tab in any strip; once every value is typed it is offered and shows the
// figures of these values.
TEST_F(RawDataWindow, NoDescriptiveStatisticsOfASeriesBeingTyped) {
    G.TvmVal = 5.0;  // a valid limit value: the full set
    newSeries(3);
    DataCtrlForm& w = shown();
    typeCell(w, 0, "5");
    typeCell(w, 1, "1");
    EXPECT_TRUE(G.NewTvmFile);
    EXPECT_FALSE(tabKeys(w).contains("descript"));
    // The tab is not in the strip, so the call returns false and the window stays in front.
    EXPECT_FALSE(w.selectTabByKey("descript"));
    w.selectTabByKey("basis");
    ASSERT_EQ(activeForm(), static_cast<AnalysisWindow*>(&basisForm()));
    // The limit value alone is enough for extrapolation, so this tab shows that the strip was
    // filled and only the descriptive one was left out.
    EXPECT_NE(basisForm().TabBasisForm->indexOfKey("extrapolation"), -1);
    EXPECT_EQ(basisForm().TabBasisForm->indexOfKey("descript"), -1) << "the main window's strip too";
    activeForm()->selectTabByKey("raw");
    ASSERT_EQ(activeForm(), static_cast<AnalysisWindow*>(&w));
    // The last 0 goes, and the tab is there at once.
    typeCell(w, 2, "3");
    ASSERT_FALSE(G.NewTvmFile);
    ASSERT_TRUE(w.selectTabByKey("descript"));
    ASSERT_EQ(activeForm(), static_cast<AnalysisWindow*>(&descriptForm()));
    EXPECT_NEAR(G.GM, std::cbrt(15.0), 1e-12);
    EXPECT_EQ(descriptForm().AmlinTxb->text().trimmed(), "3");
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(RawDataWindow, TabSetWithAValidLimitValue) {
    readSeries({1, 2, 4}, "/data/a.tvm");
    G.TvmVal = 5.0;
    DataCtrlForm& w = shown();
    EXPECT_EQ(tabKeys(w), (QStringList{"basis", "raw", "grenzen", "descript", "plot", "extrapolation", "mean",
                                       "Compare"}));
    EXPECT_TRUE(w.MenuExtrpol->menuAction()->isVisible());
    EXPECT_TRUE(w.MenuExtrpol->menuAction()->isEnabled());
    readSeries({1, 2}, "/data/b.tvm");
    G.TvmVal = 5.0;
    // Writing to G does not tell the open window anything, so its status is worked out again by
    // hand. Two values are too few for the plot.
    w.DataCtrlStatus();
    EXPECT_FALSE(tabKeys(w).contains("plot"));
    EXPECT_FALSE(w.MenuPlot->isVisible());
}

// Indices left from an earlier, longer series still form a range when the box is ticked.
TEST_F(RawDataWindow, TickingRepairsIndicesOfAnEarlierSeries) {
    readSeries({2, 4, 8}, "/data/a.tvm");
    // Indices 8 to 10 do not exist in a series of three. Used as they are, they would reach past
    // the end of G.C.
    G.IndexOnder = 8;
    G.IndexBoven = 10;
    G.DetectieActief = true;  // the range is on: the window ticks the box itself
    DataCtrlForm& w = shown();
    EXPECT_TRUE(w.DetecChB->isChecked());
    // With the default limits all three values lie inside, so the range becomes 1 to 3.
    EXPECT_EQ(G.IndexOnder, 1);
    EXPECT_EQ(G.IndexBoven, 3);
    EXPECT_EQ(G.NRegressie, 3);
    EXPECT_EQ(w.DegreesLbl[1]->text(), "     3");
}

// File > New in the main window, a name and a size, Continue: the values are typed here.
TEST_F(RawDataWindow, NewSeriesFromTheMainWindow) {
    BasisForm& b = newSeriesOnTheMainWindow("Welding", "3");
    b.CmdContinu_Click();
    // Continue hands over to this window straight away; the fixture does not call shown() here.
    ASSERT_EQ(activeForm(), static_cast<AnalysisWindow*>(&dataCtrlForm()));
    DataCtrlForm& w = dataCtrlForm();
    EXPECT_EQ(w.RowCount(), 3);
    EXPECT_EQ(w.DBGridCaption->text(), "Welding");
    typeCell(w, 0, "5");
    typeCell(w, 1, "1");
    typeCell(w, 2, "3");
    EXPECT_EQ(series(), (std::vector<double>{1, 3, 5}));
    EXPECT_TRUE(G.GMGSDOK);
    EXPECT_EQ(messages.count(), 0u) << (messages.count() ? messages.texts()[0] : "");
}

// After Continue the grid takes the typing at once, in its first row; Enter goes to the next row.
TEST_F(RawDataWindow, TypingAfterContinueGoesIntoTheGrid) {
    BasisForm& b = newSeriesOnTheMainWindow("Welding", "3");
    // A real click is used instead of the handler, so that the focus moves as it does for a user.
    QTest::mouseClick(b.CmdContinu, Qt::LeftButton);
    DataCtrlForm& w = dataCtrlForm();
    ASSERT_TRUE(w.isVisible());
    (void)QTest::qWaitForWindowActive(&w);
    EXPECT_EQ(QApplication::focusWidget(), w.DBGridTvm);
    const auto keys = [](const QString& text) {
        // The focus widget is asked for again at each key: the first key goes to the grid and
        // opens the editor, and the rest have to go to that editor.
        for (const QChar ch : text) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    keys("5");
    // The 5 is still in the first place because the series is not sorted before it is complete.
    EXPECT_EQ(G.C[1], 5);
    EXPECT_EQ(w.DBGridTvm->currentIndex().row(), 1);
    EXPECT_EQ(w.DBGridTvm->currentIndex().column(), static_cast<int>(ColConcentration));
    keys("1");
    keys("3");
    EXPECT_EQ(series(), (std::vector<double>{1, 3, 5}));
    EXPECT_FALSE(G.NewTvmFile);
    // The series is complete and sorted now, yet the cursor goes on below the last row, so typing
    // can continue without a pause.
    EXPECT_EQ(w.DBGridTvm->currentIndex().row(), 3) << "the new row below the last takes the next value";
    keys("8");
    EXPECT_EQ(series(), (std::vector<double>{1, 3, 5, 8}));
    // The condition keeps texts()[0] from being read when there is no message.
    EXPECT_EQ(messages.count(), 0u) << (messages.count() ? messages.texts()[0] : "");
}

// What the window saves, the main window's File > Open reads back unchanged.
TEST_F(RawDataWindow, SavedFileReadsBack) {
    TempFolder dir("roundtrip");
    readSeries({0.00005, 2.5, 1234.5, 0.333333333333333}, "Typed");  // 15 digits, as typed
    DataCtrlForm& w = shown();
    // Taken after the window is shown: the values were given out of order, and the file comes back
    // in sorted order.
    const std::vector<double> saved = series();
    const QString path = QString::fromStdString(dir.str("r.tvm"));
    dialogs.answerFile(path);
    w.TvmSave();
    ASSERT_EQ(messages.count(), 0u);
    dialogs.answerFile(path);
    // Opening the file fills G anew, so the comparison below is with what was read and not with
    // what was left in memory.
    basisForm().TvmOpen();
    EXPECT_EQ(G.Naam, path.toStdString());
    EXPECT_EQ(series(), saved);
    EXPECT_EQ(messages.count(), 0u) << (messages.count() ? messages.texts()[0] : "");
}

// Values of 16 and 17 significant digits are saved with every digit they need and come back
// exactly.
TEST_F(RawDataWindow, SavedFileKeepsEveryDigit) {
    TempFolder dir("digits");
    readSeries({0.12345678901234567, 2.5, 1234.5678901234567}, "Digits");
    DataCtrlForm& w = shown();
    const std::vector<double> saved = series();
    const QString path = QString::fromStdString(dir.str("d.tvm"));
    dialogs.answerFile(path);
    w.TvmSave();
    ASSERT_EQ(messages.count(), 0u);
    // The text written ends in 66 although the literal ends in 67. Doubles of this size lie about
    // 1.4E-17 apart, so both texts stand for the same double and nothing is lost.
    EXPECT_EQ(readBytes(path.toStdString()), "0.12345678901234566\r\n2.5\r\n1234.5678901234567\r\n");
    dialogs.answerFile(path);
    basisForm().TvmOpen();
    EXPECT_EQ(series(), saved);
}

// Whatever the grid takes, the saved file holds and File > Open reads back: a value beyond the
// reader's range (2E10) never reaches the file; the bounds themselves do.
TEST_F(RawDataWindow, TypedSeriesSavesAndReopens) {
    TempFolder dir("typedroundtrip");
    // The first typing holds one refused value and the upper bound itself. The second has the
    // lower bound, a D as exponent mark and a decimal comma.
    const std::vector<std::vector<QString>> typings = {{"5", "2E10", "1E+10", "7"}, {"1E-10", "1D-9", "0,5"}};
    const std::vector<std::vector<double>> expected = {{5, 7, 1E10}, {1E-10, 1E-9, 0.5}};
    for (size_t k = 0; k < typings.size(); ++k) {
        SCOPED_TRACE(k);
        newSeries(3);
        DataCtrlForm& w = shown();
        messages.clear();
        int row = 0;
        for (const QString& text : typings[k]) {
            // The grid's own rule decides whether a box is expected, so an answer is queued only
            // where one is needed.
            const bool refused = !GridValueOf(text.toStdString());
            if (refused) messages.answer(MsgAnswer::Ok);
            typeCell(w, row, text);
            // A refused text leaves its row empty, so the next text goes into the same row. In the
            // first case 5, 1E+10 and 7 fill the three rows.
            if (!refused) ++row;
        }
        ASSERT_EQ(series(), expected[k]);
        const QString path = QString::fromStdString(dir.str("t" + std::to_string(k) + ".tvm"));
        dialogs.answerFile(path);
        w.TvmSave();
        dialogs.answerFile(path);
        basisForm().TvmOpen();
        EXPECT_EQ(G.Naam, path.toStdString());
        EXPECT_EQ(series(), expected[k]);
        EXPECT_TRUE(dataCtrlForm().isVisible()) << "accepted and shown, not closed";
        // The one message of the first case is the refusal of 2E10; saving and reopening must add
        // none.
        EXPECT_EQ(messages.count(), k == 0 ? 1u : 0u) << (messages.count() ? messages.texts().back() : "");
        hideForm(dataCtrlForm());
    }
}

// The window as loaded: captions, tooltips, the unit list and the help numbers.
TEST_F(RawDataWindow, LoadedTextsAndHelpNumbers) {
    // The form is loaded but not shown, so the texts are those from before any series came in.
    DataCtrlForm& w = dataCtrlForm();
    EXPECT_EQ(w.windowTitle(), "TARVOMET 1.0.0  Raw data");
    EXPECT_EQ(w.RangeFrame->title(), "Range of the sample outcome");
    EXPECT_EQ(w.C1Lbl[0]->text(), "Lowest outcome");
    EXPECT_EQ(w.CnLbl[0]->text(), "Highest outcome");
    EXPECT_EQ(w.SampSzLbl[0]->text(), "Sample size M=");
    EXPECT_EQ(w.DimLbl4->text(), "Measured in: ");
    EXPECT_EQ(w.DimLbl4->toolTip(), "The units of measurements");
    // Index -1 means that no unit is chosen, which is when the placeholder shows.
    EXPECT_EQ(w.DimCbo->currentIndex(), -1);
    EXPECT_EQ(w.DimCbo->placeholderText(), "Units");  // shown while no unit is chosen
    EXPECT_EQ(w.DimCbo->toolTip(), "The units of measurements");
    const QStringList units = {"%", "fibres/ml", "mg/m3", "ppm", "ppb", "dB(A)", "EU/ml"};
    ASSERT_EQ(w.DimCbo->count(), units.size());
    for (int k = 0; k < units.size(); ++k) EXPECT_EQ(w.DimCbo->itemText(k), units[k]) << k;

    EXPECT_EQ(w.DetecChB->text(), "Limiting the regression range");
    EXPECT_EQ(w.DetecChB->toolTip(),
              "Click the checkbox if you want to introduce quantification limits or limit the regrssion range "
              "from which the descriptive statistics will be calculated");
    EXPECT_FALSE(w.DetecChB->isChecked());
    // isVisible would be false for every control of a window that is not shown. isHidden tells
    // whether this frame itself is switched off.
    EXPECT_TRUE(w.FrmDetec->isHidden());
    EXPECT_EQ(w.DetcLbl[0]->text(), "Lower limit LOQ=");
    EXPECT_EQ(w.DetcLbl[0]->toolTip(), "Lower limit LOQ=");
    EXPECT_EQ(w.DetecLTxb->toolTip(), "Lower limit LOQ=");
    EXPECT_EQ(w.DetcLbl[1]->text(), "Upper Limit UL=");
    EXPECT_EQ(w.DetcLbl[1]->toolTip(), "Upper Limit UL=");
    EXPECT_EQ(w.DetecUTxb->toolTip(), "Upper Limit UL=");
    EXPECT_TRUE(w.DegreesLbl[0]->text().startsWith("Number within regression range M'="));
    EXPECT_EQ(w.DegreesLbl[0]->toolTip(), "The number of measurements within the regression range");
    EXPECT_EQ(w.DegreesLbl[1]->toolTip(), "The number of measurements within the regression range");
    EXPECT_EQ(w.DetecLTxb->font().family(), "Courier New");
    EXPECT_EQ(w.C1Lbl[1]->font().family(), "Courier New");

    EXPECT_EQ(w.MenuSave->text(), "Save as *.TVM file");
    EXPECT_EQ(w.menuPrintgrid->text(), "Displayed grid to printer");
    EXPECT_EQ(w.MenuPrinterPrint->text(), "Form to printer");
    EXPECT_EQ(w.MenuPrinterPrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(w.MenuLog->text(), "Append to text file <name>.LOG");
    // File: Save, then the Report submenu with the form, the grid and the log.
    const QList<QAction*> file = w.MenuFile->actions();
    // The two positions read below must exist; otherwise the test stops here.
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(file[0], w.MenuSave);
    EXPECT_EQ(file[1], w.MenuPrint->menuAction());
    // The whole list is compared, so a missing, extra or moved entry fails.
    EXPECT_EQ(w.MenuPrint->actions(), (QList<QAction*>{w.MenuPrinterPrint, w.menuPrintgrid, w.MenuLog}));

    EXPECT_EQ(platform::helpContext(&w), 100030);
    EXPECT_EQ(platform::helpContext(w.DimCbo), 100110);
    EXPECT_EQ(platform::helpContext(w.DBGridTvm), 100150);
    EXPECT_EQ(platform::helpContext(w.TabDataControl), 100150);
    // The casts give the three controls one common type, which the loop's list needs.
    for (QWidget* c : {static_cast<QWidget*>(w.DetecChB), static_cast<QWidget*>(w.DetecLTxb),
                       static_cast<QWidget*>(w.DetecUTxb)})
        EXPECT_EQ(platform::helpContext(c), 100160) << c->objectName().toStdString();
    // A menu entry is an action and not a widget, so its help number is read from a property. A
    // missing property would give 0 and fail the comparison.
    auto menuHelp = [](QAction* a) { return a->property("tarvometHelpContext").toInt(); };
    EXPECT_EQ(menuHelp(w.MenuPlot), 100290);
    EXPECT_EQ(menuHelp(w.MenuExtrpol->menuAction()), 100600);
    EXPECT_EQ(menuHelp(w.MenuAM->menuAction()), 52000);
    EXPECT_EQ(menuHelp(w.MenuLand), 1006700);
    EXPECT_EQ(menuHelp(w.MenuJahr), 100690);
    EXPECT_EQ(menuHelp(w.MenuDist->menuAction()), 51100);
    EXPECT_EQ(menuHelp(w.MenuLeid), 100630);
    EXPECT_EQ(menuHelp(w.MenuWilks), 100640);
    EXPECT_EQ(menuHelp(w.MenuTugg), 100650);
}

// A corrected limit is shown again in its box, which holds the focus with the text selected.
TEST_F(RawDataWindow, CorrectedLimitTakesTheFocusBack) {
    readSeries({2, 4, 8, 16, 32}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    w.activateWindow();
    w.DetecChB->setChecked(true);
    // The real focus starts in the other box. typeLimit only sends events, so the LOQ box can hold
    // the focus afterwards only if the window put it there.
    w.DetecUTxb->setFocus(Qt::OtherFocusReason);
    messages.answer(MsgAnswer::Ok);
    typeLimit(w.DetecLTxb, "");
    // The focus goes back after the leaving event is finished, so pending events have to run
    // before it is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.DetecLTxb);
    EXPECT_EQ(w.DetecLTxb->text(), "    1.9");
    // With the whole text selected, the next key typed replaces the corrected value.
    EXPECT_EQ(w.DetecLTxb->selectedText(), "    1.9");
}

// Tabbing through the LOQ and URR boxes without typing keeps the limits exactly (the shown texts
// are rounded) and checks nothing; a changed text is checked as before.
TEST_F(RawDataWindow, LimitBoxesLeftUnchangedKeepTheStoredLimits) {
    readSeries({3, 5}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    w.DetecChB->setChecked(true);
    // Kept for an exact comparison. Reading the rounded texts back would change the limits
    // slightly at each visit.
    const double loq = G.DetecOnderGrens, urr = G.DetecBovenGrens;
    ASSERT_DOUBLE_EQ(loq, 2.85);
    ASSERT_DOUBLE_EQ(urr, 5.25);
    w.DetecLTxb->setFocus(Qt::TabFocusReason);
    // Four steps go back and forth between the two boxes, so each of them is left twice.
    for (int k = 0; k < 4; ++k) {
        QWidget* from = QApplication::focusWidget();
        ASSERT_NE(from, nullptr);
        QTest::keyClick(from, from == w.DetecLTxb ? Qt::Key_Tab : Qt::Key_Backtab);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), from == w.DetecLTxb ? w.DetecUTxb : w.DetecLTxb);
    }
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(G.DetecOnderGrens, loq);
    EXPECT_EQ(G.DetecBovenGrens, urr);
    EXPECT_EQ(w.DetecLTxb->text(), QString::fromStdString(displayNumber(loq)));
    EXPECT_EQ(w.DetecUTxb->text(), QString::fromStdString(displayNumber(urr)));

    // Typed over: checked as before (a URR above 105 % of the highest value is corrected).
    messages.answer(MsgAnswer::Ok);
    // 105% of 5 is 5.25, so 5.4 is too high and the limit goes back to 5.25.
    typeLimit(w.DetecUTxb, "5.4");
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, urr);
}

// The Statistics entries go to the test or mean window by its tab, whatever the tab's position:
// with two values there is no plot tab, and no other window is passed on the way.
TEST_F(RawDataWindow, ToolsHandOverWithoutThePlotTab) {
    for (int entry = 0; entry < 5; ++entry) {
        SCOPED_TRACE(entry);
        // Each round starts from a fresh series, because the windows visited may have changed what
        // is in G.
        readSeries({1, 2}, "/data/a.tvm");
        G.TvmVal = 5.0;
        G.DeltaD = 95;
        DataCtrlForm& w = shown();
        ASSERT_FALSE(tabKeys(w).contains("plot"));
        QAction* a[] = {w.MenuJahr, w.MenuLand, w.MenuLeid, w.MenuWilks, w.MenuTugg};
        // The buttons stand in the same order as the menu entries, so one index picks both the
        // entry and the button it should press.
        QPushButton* b[] = {uclForm().JahrCmb, uclForm().LandCmb, percExForm().LeidelCmb, percExForm().WilksCmb,
                            percExForm().TuggleCmb};
        // The spy has to exist before the entry is triggered. It then proves that the button was
        // pressed exactly once, not just that its window opened.
        QSignalSpy pressed(b[entry], &QPushButton::clicked);
        a[entry]->trigger();
        // The first two entries belong to the mean window, the other three to the test window.
        AnalysisWindow* target = entry < 2 ? static_cast<AnalysisWindow*>(&uclForm())
                                           : static_cast<AnalysisWindow*>(&percExForm());
        EXPECT_EQ(activeForm(), target);
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_TRUE(w.isHidden());
        // Counting tab positions with the plot tab missing could end one tab too far, in the
        // comparison window. That window must not even have been loaded.
        EXPECT_FALSE(twoSampCompFormLoaded());
        if (entry == 0) {
            EXPECT_EQ(G.Methode, "Ap");
        }
        if (entry == 1) {  // two values: Land's method refuses
            EXPECT_EQ(messages.texts(), std::vector<std::string>{"Sample Size out of range. Use Jahr's approximate method"});
            // The refused method is not left in G, so no other window takes it as chosen.
            EXPECT_EQ(G.Methode, "");
        }
        // The target is hidden and the messages are cleared, so that the next round cannot pass on
        // what this one left behind.
        hideForm(*target);
        messages.clear();
    }
}

// Leaving a box with a correction by clearing the check box: the box is hidden and stays empty.
TEST_F(RawDataWindow, CorrectionWhileTheRangeIsSwitchedOff) {
    readSeries({2, 4, 8, 16, 32}, "/data/a.tvm");
    DataCtrlForm& w = shown();
    w.activateWindow();
    w.DetecChB->setChecked(true);
    w.DetecLTxb->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // An empty LOQ box calls for a correction, which normally puts 1.9 in the box and the focus
    // back on it.
    w.DetecLTxb->setText("");
    messages.answer(MsgAnswer::Ok);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(w.DetecLTxb, &out);
    // This comes before the pending events run, so the queued return to the box finds the range
    // already switched off.
    w.DetecChB->setChecked(false);  // the click that took the focus
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_FALSE(G.DetectieActief);
    // The late correction must not write its limit into the hidden box, where it would show up at
    // the next tick.
    EXPECT_EQ(w.DetecLTxb->text(), "");
    EXPECT_EQ(w.DetecUTxb->text(), "");
}
