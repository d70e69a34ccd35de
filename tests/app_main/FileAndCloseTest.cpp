// File > Open with the .tvm reader, File > Close all data and File > Exit,
// driven through the main window's menus.
#include "MainWindowSupport.h"

#include <cmath>

#include "data/DataCtrlForm.h"
#include "core/InputChecks.h"
#include "core/DisplayPattern.h"
#include "data/DescriptForm.h"
#include "platform/Help.h"
#include "platform/UpDownControl.h"
#include "support/gui_ScriptedDialogs.h"

namespace {

using FileTest = MainWindowTest;

// A loaded raw data set as the previous one, to see that refusals keep it.
void previousSeries() {
    // Written straight into G, without a file or the window. Slot 0 of C is the mean of 1, 2 and
    // 3, and the detection limits lie 5% outside the extremes: 1 x 0.95 = 0.95 and 3 x 1.05 =
    // 3.15.
    G.InvoerModus = "R";
    G.Naam = "/old/previous.tvm";
    G.M = 3;
    G.C = {2, 1, 2, 3};
    G.CTransf = {std::log(2.0), 0, std::log(2.0), std::log(3.0)};
    G.Df = 2;
    G.GM = 2;
    G.GSD = 1.5;
    G.BasisOK = G.GMGSDOK = true;
    G.SortOrder = "Ascending";
    G.DetecOnderGrens = 0.95;
    G.DetecBovenGrens = 3.15;
}

// Compares the fields that loading a file would overwrite. A reader that stored its name, size or
// values in G before it had accepted the file would fail here.
void expectPreviousSeries() {
    EXPECT_EQ(G.Naam, "/old/previous.tvm");
    EXPECT_EQ(G.M, 3);
    EXPECT_EQ(G.C, (std::vector<double>{2, 1, 2, 3}));
    EXPECT_EQ(G.CTransf.size(), 4u);
    EXPECT_EQ(G.Df, 2);
    EXPECT_TRUE(G.GMGSDOK);
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 0.95);
}

TEST_F(FileTest, OpenAcceptedFile) {
    BasisForm& b = form();
    // The limit value and its unit are set before opening, to see at the end that a new series
    // leaves them alone.
    G.TvmVal = 7.0;
    G.Dimensie = "mg/m3";
    const QString path = fixture("two.tvm", "5\r\n3\r\n");
    // The answer is queued before the menu entry is triggered, because the dialog is asked for
    // while trigger() is still running. The same holds for the message answers in the tests below.
    dialogs.answerFile(path);
    b.MenuOpen->trigger();

    ASSERT_EQ(dialogs.count(), 1u);
    const platform::FileDialogRequest& r = dialogs.last().file;
    EXPECT_EQ(r.filter, "Tarvomet Files (*.tvm)|*.tvm");
    EXPECT_EQ(r.defaultExtension, "tvm");
    EXPECT_EQ(r.title, "");
    EXPECT_EQ(r.fileName, "") << "nothing chosen before";
    EXPECT_TRUE(r.helpButton);
    EXPECT_EQ(r.helpFile, "Tarvowin.chm");
    EXPECT_EQ(r.helpContext, 100170);

    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(G.Naam, path.toStdString());
    EXPECT_EQ(G.InvoerModus, "R");
    EXPECT_EQ(G.M, 2);
    // The file holds 5 and then 3. The values are stored in ascending order from slot 1, and slot
    // 0 takes their mean: (3 + 5) / 2 = 4.
    EXPECT_EQ(G.C, (std::vector<double>{4, 3, 5}));
    EXPECT_EQ(G.SortOrder, "Ascending");
    EXPECT_DOUBLE_EQ(G.DetecOnderGrens, 2.85);
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 5.25);
    EXPECT_EQ(G.Df, 1);
    EXPECT_EQ(G.Melding, "");
    EXPECT_EQ(G.MeldingTitel, "Loading  the *.TVM file " + path.toStdString());
    EXPECT_TRUE(G.BasisOK);
    EXPECT_TRUE(G.GMGSDOK);
    EXPECT_EQ(G.Dimensie, "mg/m3");
    EXPECT_EQ(G.TvmVal, 7.0);
    // The raw-data window shows the series; the main window is hidden.
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(dataCtrlForm().isVisible());
    EXPECT_EQ(activeForm(), static_cast<AnalysisWindow*>(&dataCtrlForm()));
    EXPECT_FALSE(QApplication::overrideCursor()) << "the hourglass is gone";

    // The dialog offers the name chosen last time.
    showForm(b);
    // Cancelling brings up a message of its own, so an answer for that is queued as well. The
    // request is recorded even though the dialog was cancelled, which is how the proposed file
    // name can be read.
    dialogs.cancelFile();
    messages.answer(MsgAnswer::Ok);
    b.MenuOpen->trigger();
    EXPECT_EQ(dialogs.last().file.fileName, path);
}

// The size of a series read from a file is its number of values: the size box shows it and takes
// no typing, so the descriptive window never pairs another M with these values (nor keeps the
// figures of the file opened before).
TEST_F(FileTest, SizeOfAReadSeriesIsLocked) {
    BasisForm& b = form();
    QByteArray fifteen;
    // Fifteen distinct values, from 7 up to 15 x 15 x 7 = 1575, far from the 3 and 5 of the second
    // file. Figures left over from this series could not be mistaken for those of the next.
    for (int k = 1; k <= 15; ++k) fifteen += QByteArray::number(k * k * 7) + "\r\n";
    dialogs.answerFile(fixture("fifteen.tvm", fifteen));
    b.MenuOpen->trigger();
    ASSERT_EQ(G.M, 15);
    // The descriptive window is visited while the fifteen values are loaded, so that it has old
    // figures to replace when it is opened again after the second file.
    dataCtrlForm().selectTabByKey("descript");
    dialogs.answerFile(fixture("two.tvm", "3\r\n5\r\n"));
    b.TvmOpen();
    ASSERT_EQ(G.M, 2);
    dataCtrlForm().selectTabByKey("basis");
    ASSERT_TRUE(b.isVisible());
    activate();
    EXPECT_TRUE(b.SampSizTxB->isReadOnly());
    EXPECT_FALSE(b.SampSize_UpD->isEnabled());
    // A locked box must ignore both the typed 10 and the Enter. The Tab that follows leaves the
    // box, and the handling of that must not change M or bring up a message either.
    typeAndEnter(b.SampSizTxB, "10");
    EXPECT_EQ(G.M, 2);
    EXPECT_EQ(b.SampSizTxB->text().trimmed(), "2");
    QTest::keyClick(b.SampSizTxB, Qt::Key_Tab);
    EXPECT_EQ(G.M, 2);
    EXPECT_EQ(messages.count(), 0u) << (messages.count() ? messages.texts()[0] : "");

    b.selectTabByKey("descript");
    DescriptForm& d = descriptForm();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.SampSizTxB->text().trimmed(), "2");
    EXPECT_EQ(d.AmlinTxb->text().trimmed(), "4") << "the mean of 3 and 5";
    // The sample standard deviation with M - 1 in the divisor: ((3 - 4)^2 + (5 - 4)^2) / 1 = 2, so
    // the root of 2.
    EXPECT_EQ(d.SDlinTxb->text().trimmed(), QString::fromStdString(trimBlanks(displayNumber(std::sqrt(2.0)))));

    // Closing the data set unlocks the box for the next one.
    d.MenuClose->trigger();
    EXPECT_FALSE(b.SampSizTxB->isReadOnly());
    EXPECT_TRUE(b.SampSize_UpD->isEnabled());
}

// A new series: its size is typed until the grid holds a value, then locked.
TEST_F(FileTest, SizeOfANewSeriesIsTypedUntilTheGridHoldsAValue) {
    BasisForm& b = form();
    b.MenuNewTvmFil->trigger();
    typeAndTab(b.NameTxB, "Series");
    typeAndTab(b.SampSizTxB, "3");
    EXPECT_FALSE(b.SampSizTxB->isReadOnly());
    // Continue opens the raw-data window for three rows that hold no values yet. Going back to the
    // main window must therefore find the size box still open.
    QTest::mouseClick(b.CmdContinu, Qt::LeftButton);
    ASSERT_TRUE(dataCtrlForm().isVisible());
    dataCtrlForm().selectTabByKey("basis");
    activate();
    EXPECT_FALSE(b.SampSizTxB->isReadOnly()) << "no value typed yet";
    b.SampSizTxB->setText("4");  // typed and left
    // The leave handler is called directly, since setText alone changes the text without moving
    // the focus. It is this handler that takes the 4 into G.M, and the next Continue then gives
    // the grid its fourth row.
    b.SampSizTxB_LostFocus();
    EXPECT_EQ(G.M, 4);
    QTest::mouseClick(b.CmdContinu, Qt::LeftButton);
    EXPECT_EQ(dataCtrlForm().RowCount(), 4);
    // Put directly into the series, at a slot within M = 4. The lock shows once the main window is
    // selected again.
    G.C[2] = 7;  // a value typed into the grid
    dataCtrlForm().selectTabByKey("basis");
    EXPECT_TRUE(b.SampSizTxB->isReadOnly());
    EXPECT_EQ(b.SampSizTxB->text().trimmed(), "4");
}

TEST_F(FileTest, RefusedFilesKeepTheDataSet) {
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    QByteArray many, bad10th;
    // One value more than the 2000 that a file may hold.
    for (int k = 0; k < 2001; ++k) many += "1.5\r\n";
    // This file has two faults, too many lines and a zero on the tenth line (k counts from 0). The
    // table expects the message about the value, so the bad line is reported before the count.
    for (int k = 0; k < 2001; ++k) bad10th += (k == 9 ? "0\r\n" : "1.5\r\n");
    // An empty line counts as a bad value, also when it is the last one or when lines end in a
    // line feed alone. A bad first line is reported as too few records, even though two good
    // values follow it.
    const Case cases[] = {
        {"2001 values", many, "File contains more than 2000 records"},
        {"bad 10th of 2001", bad10th, "File contains values <1D-10 or >1D+10."},
        {"extra empty last line", "5\r\n3\r\n\r\n", "File contains values <1D-10 or >1D+10."},
        {"bad first line", "x\r\n5\r\n3\r\n", "File contains less than 2 records."},
        {"line feeds with an empty line", "5\n\n3\n", "File contains values <1D-10 or >1D+10."},
        {"empty file", "", "File contains less than 2 records."},
    };
    BasisForm& b = form();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The series is set again for each file, so one refusal that damaged it cannot affect the
        // next case. The messages are cleared for the same reason, as exactly one is expected per
        // file.
        previousSeries();
        messages.clear();
        // The counter gives each case its own file, bad0.tvm to bad5.tvm, and the path is needed
        // again for the expected title.
        const QString path = fixture(QString("bad%1.tvm").arg(n++), c.bytes);
        dialogs.answerFile(path);
        messages.answer(MsgAnswer::Ok);
        b.menuopen_Click();
        ASSERT_EQ(messages.count(), 1u);
        const MsgRequest& m = messages.shown()[0];
        EXPECT_EQ(m.text, c.message) << "shown without its trailing blanks";
        EXPECT_EQ(m.title, "Loading  the *.TVM file " + path.toStdString());
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        expectPreviousSeries();
        EXPECT_TRUE(b.isVisible());
        EXPECT_FALSE(dataCtrlForm().isVisible());
        EXPECT_FALSE(QApplication::overrideCursor());
    }
}

TEST_F(FileTest, AcceptedVariants) {
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<double> c;  // C(0..M)
    };
    // Points are read as thousands separators when a comma follows as the decimal sign: 1.234,5 is
    // 1234.5, and with 2 the mean is 618.25. D and E both work as exponent signs. The bounds 1D-10
    // and 1E+10 are themselves accepted, whereas values beyond them are refused in the test above.
    const Case cases[] = {
        {"no line end after the last", "5\r\n3", {4, 3, 5}},
        {"comma decimals", "1,5\r\n2,5\r\n", {2, 1.5, 2.5}},
        {"thousands", "1.234,5\r\n2\r\n", {618.25, 2, 1234.5}},
        {"descending", "9\r\n7\r\n5\r\n3\r\n1\r\n", {5, 1, 3, 5, 7, 9}},
        {"lower bound", "1D-10\r\n3E-10\r\n", {2E-10, 1E-10, 3E-10}},
        {"upper bound", "1E+10\r\n5E+9\r\n", {7.5E+9, 5E+9, 1E+10}},
    };
    BasisForm& b = form();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted file hides the main window, so it is shown again before the next one is
        // opened.
        showForm(b);
        dialogs.answerFile(fixture(QString("ok%1.tvm").arg(n++), c.bytes));
        b.menuopen_Click();
        EXPECT_EQ(messages.count(), 0u);
        // The expected arrays start with the mean, so the size of the series is one less than
        // their length.
        EXPECT_EQ(G.M, static_cast<double>(c.c.size() - 1));
        ASSERT_EQ(G.C.size(), c.c.size());
        for (size_t k = 0; k < c.c.size(); ++k) EXPECT_DOUBLE_EQ(G.C[k], c.c[k]) << k;
        EXPECT_EQ(G.SortOrder, "Ascending");
    }
}

TEST_F(FileTest, CancelChangesNothing) {
    BasisForm& b = form();
    // A first file is opened; Cancel afterwards does not read it again.
    const QString path = fixture("first.tvm", "5\r\n3\r\n");
    dialogs.answerFile(path);
    b.menuopen_Click();
    ASSERT_EQ(G.M, 2);
    showForm(b);
    // Replaces the two values just read by a different series of three. If Cancel read first.tvm
    // again, M would be 2 instead of 3 and the check below would fail.
    previousSeries();

    dialogs.cancelFile();
    messages.answer(MsgAnswer::Ok);
    b.menuopen_Click();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "No file loaded!");
    EXPECT_EQ(messages.shown()[0].title, "Open a *. TVM file from disk");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    expectPreviousSeries();
    EXPECT_TRUE(b.isVisible());
}

// Without an earlier data set, Cancel must not leave the mode at "R" with an empty name, which
// would show the identification frame for a series that does not exist.
TEST_F(FileTest, CancelWithoutADataSetLeavesNoMode) {
    BasisForm& b = form();
    dialogs.cancelFile();
    messages.answer(MsgAnswer::Ok);
    b.MenuOpen->trigger();
    EXPECT_EQ(messages.count(), 1u);
    EXPECT_EQ(G.InvoerModus, "");
    EXPECT_EQ(G.Naam, "");
    EXPECT_TRUE(b.IdentFrame->isHidden());
}

TEST_F(FileTest, UnreadableFileChangesNothingSilently) {
    BasisForm& b = form();
    previousSeries();
    // This file is never created, so the name is valid but cannot be opened. The folder used
    // further down is the other way to fail. No message answer is queued for either, as none is
    // expected.
    dialogs.answerFile(dir.filePath("missing.tvm"));
    b.menuopen_Click();
    EXPECT_EQ(messages.count(), 0u);
    expectPreviousSeries();
    dialogs.answerFile(dir.path());  // a folder
    b.menuopen_Click();
    EXPECT_EQ(messages.count(), 0u);
    expectPreviousSeries();
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(FileTest, CloseAllDataResetsTheDataSetAndKeepsTheLimit) {
    BasisForm& b = form();
    typeDescriptive("Welders", "10", "2", "2.5");
    ASSERT_TRUE(G.GMGSDOK);
    // From here the block is filled directly with values that closing must keep, such as the limit
    // and the results, and with values it must reset, such as the unit, the periods and the
    // detection limits.
    G.TvmVal = 5.0;
    G.AlphaU = 90;
    G.DeltaD = 80;
    G.Methode = "Le";
    G.PercEx = 3.5;
    G.UTL = 12;
    G.GMref = 4;
    G.AantalCijfers = 6;
    G.Dimensie = "ppm";
    G.RefPeriode = "8 hours";
    G.Duration = "2 hours";
    G.DetectieActief = true;
    G.DetecOnderGrens = 1;
    G.DetecBovenGrens = 9;
    // An array is given to a data set of known statistics so that the test can tell whether
    // closing in mode "D" touches it.
    G.C = {1, 2, 3};
    b.MenuClose->trigger();

    EXPECT_EQ(G.Naam, "");
    EXPECT_EQ(G.M, 0);
    EXPECT_EQ(G.Df, 0);
    EXPECT_EQ(G.GM, 0);
    EXPECT_EQ(G.GSD, 0);
    EXPECT_FALSE(G.BasisOK);
    EXPECT_FALSE(G.GMGSDOK);
    // The raw-data option's click handling ran inside closing and recomputed the
    // readiness flags: the limit value is still valid.
    EXPECT_TRUE(G.TestsBeschikbaar);
    EXPECT_FALSE(G.NewTvmFile);
    EXPECT_FALSE(G.DetectieActief);
    EXPECT_EQ(G.DetecOnderGrens, 0);
    EXPECT_EQ(G.DetecBovenGrens, 0);
    EXPECT_EQ(G.SortOrder, "Onbekend");
    EXPECT_EQ(G.Melding, "");
    EXPECT_EQ(G.MeldingTitel, "");
    EXPECT_EQ(G.InvoerFout, 0);
    EXPECT_EQ(G.Dimensie, "");
    EXPECT_EQ(G.RefPeriode, "");
    EXPECT_EQ(G.Duration, "");
    EXPECT_FALSE(G.Modified);
    // Closing in mode "D" selects the raw-data option, which makes the mode "R";
    // the values of a raw series are not touched.
    EXPECT_EQ(G.InvoerModus, "R");
    EXPECT_TRUE(b.RawOpt->isChecked());
    EXPECT_EQ(G.C, (std::vector<double>{1, 2, 3}));
    // Kept.
    EXPECT_EQ(G.TvmVal, 5.0);
    EXPECT_EQ(G.AlphaU, 90);
    EXPECT_EQ(G.DeltaD, 80);
    EXPECT_EQ(G.Methode, "Le");
    EXPECT_EQ(G.PercEx, 3.5);
    EXPECT_EQ(G.UTL, 12);
    EXPECT_EQ(G.GMref, 4);
    EXPECT_EQ(G.AantalCijfers, 6);
    // The window's empty state.
    EXPECT_EQ(b.WindnrLbl->text(), "8") << "set by the raw-data option's click handling";
    EXPECT_TRUE(b.IdentFrame->isHidden());
    EXPECT_TRUE(b.DescriptFrame->isHidden());
    EXPECT_TRUE(b.TabBasisForm->isHidden());
    EXPECT_TRUE(b.CmdContinu->isHidden());
    EXPECT_TRUE(b.OriModiCmd->isHidden());
    EXPECT_FALSE(menuShown(b.MenuTools));
    EXPECT_TRUE(b.DesRawFrame->isEnabled());
    EXPECT_EQ(b.NameTxB->text(), "");
    EXPECT_EQ(b.SampSizTxB->text(), "");
    EXPECT_EQ(b.GMTxB->text(), "");
    EXPECT_EQ(b.GSDTxB->text(), "");
    EXPECT_EQ(b.DegreesLbl[1]->text(), "");
    // The welcome text holds carriage returns and ampersands, while the label is expected to show
    // line feeds and no ampersands. The expected text is converted to match.
    EXPECT_EQ(b.BoodschLbl->text(), BasisForm::welcomeText().replace('\r', '\n').remove('&'));
    EXPECT_TRUE(b.MenuOpen->isEnabled());
    EXPECT_TRUE(b.MenuNewTvmFil->isEnabled());
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(FileTest, CloseWhileABoxIsBeingEditedAsksNothing) {
    BasisForm& b = form();
    // Name and size are typed, GM and GSD are left out, so the focus ends up in the GM box. The
    // test needs that, because closing then hides a box that is being edited.
    typeDescriptive("Welders", "10", QString(), QString());
    ASSERT_TRUE(b.GMTxB->hasFocus());
    typeInto(b.GMTxB, "abc");
    b.MenuClose->trigger();
    EXPECT_EQ(messages.count(), 0u) << "the hidden box is not checked";
    EXPECT_EQ(G.Naam, "");
    EXPECT_EQ(G.GM, 0);
    EXPECT_EQ(b.GMTxB->text(), "");
}

TEST_F(FileTest, CloseAfterARawSeries) {
    BasisForm& b = form();
    dialogs.answerFile(fixture("three.tvm", "3\r\n1\r\n2\r\n"));
    b.menuopen_Click();
    ASSERT_EQ(G.M, 3);
    const int rowsBefore = dataCtrlForm().RowCount();
    G.TvmVal = 5.0;
    // Both start at 0 so that a default filled in during closing can be seen: they end as 95 and
    // 70. The test above had 90 and 80 in them, and those were kept.
    G.AlphaU = 0;  // the readiness computation gives U and D their defaults
    G.DeltaD = 0;
    G.TestsBeschikbaar = true;
    dataCtrlForm().MenuClose_Click();
    EXPECT_TRUE(b.isVisible()) << "closing from the raw-data window shows the main window";
    // After a raw series the mode ends up empty and the window number is 2. After known statistics
    // it ends as "R" with window number 8, because there closing also switches the option button.
    EXPECT_EQ(G.InvoerModus, "");
    EXPECT_FALSE(G.TestsBeschikbaar);
    EXPECT_FALSE(G.BasisOK);
    EXPECT_EQ(b.WindnrLbl->text(), "2");
    EXPECT_TRUE(b.TabBasisForm->isHidden());
    EXPECT_EQ(G.C, (std::vector<double>{0}));
    EXPECT_EQ(G.CTransf, (std::vector<double>{0}));
    // The count is compared with the one taken before closing, so the test does not depend on how
    // many rows an empty grid has.
    EXPECT_LT(dataCtrlForm().RowCount(), rowsBefore) << "the grid shows the emptied series";
    EXPECT_EQ(G.TvmVal, 5.0);
    EXPECT_EQ(G.AlphaU, 95);
    EXPECT_EQ(G.DeltaD, 70);
    EXPECT_EQ(G.Naam, "");
}

TEST_F(FileTest, ExitAsksAndEndsOnlyOnYes) {
    BasisForm& b = form();
    G.InvoerModus = "R";
    G.Naam = "D:\\data\\a.tvm";
    messages.answer(MsgAnswer::No);
    b.MenuExit->trigger();
    ASSERT_EQ(messages.count(), 1u);
    const MsgRequest& q = messages.shown()[0];
    EXPECT_EQ(q.text, "Are you sure you want  to close D:\\data\\a.tvm and quit TARVOMET ?");
    EXPECT_EQ(q.title, "Exit");
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    // The buttons are counted from 0, so 1 is the second of Yes and No.
    EXPECT_EQ(q.defaultButton, 1) << "No is the default";
    EXPECT_EQ(q.icon, MsgIcon::None);
    // Ending the program is counted here and not carried out, which lets the test go on after a
    // Yes. The count rises to 1 with that answer and must still be 1 after the last No.
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(G.Naam, "D:\\data\\a.tvm");
    EXPECT_EQ(G.Melding, q.text) << "the question stays in the message fields";
    EXPECT_TRUE(b.isVisible());

    G.InvoerModus = "D";
    G.Naam = "Welders";
    messages.answer(MsgAnswer::Yes);
    b.MenuExit_Click();
    ASSERT_EQ(messages.count(), 2u);
    EXPECT_EQ(messages.shown()[1].text, "Are you sure you want stop analyzing Welders and quit TARVOMET ?");
    EXPECT_EQ(endCalls, 1);

    // G.Naam still holds "Welders" at this point. Without a mode the question leaves the name out,
    // so the text depends on the mode and not on whether a name is present.
    G.InvoerModus = "";
    messages.answer(MsgAnswer::No);
    b.MenuExit_Click();
    EXPECT_EQ(messages.shown()[2].text, "Are you sure you want  to close and quit TARVOMET ?");
    EXPECT_EQ(endCalls, 1);
}

}  // namespace

namespace {

TEST_F(FileTest, HelpEntries) {
    BasisForm& b = form();
    QStringList entries;
    // Separators are listed as "-", so the comparison covers the grouping and the order of the
    // entries as well as their texts.
    for (QAction* a : b.MenuHelp->actions()) entries << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(entries, (QStringList{"Contents", "Index", "Help manual", "-", "Go to TARVOMET website",
                                    QStringLiteral("E-mail the maker <") + TARVOMET_MAIL_ADDRESS + ">", "&About"}));
    b.MenuHelpHoofdstuk->trigger();
    b.MenuHelpIndex->trigger();
    b.MenuHelpZoeken->trigger();
    ASSERT_EQ(help.count(), 3u);
    EXPECT_EQ(help.calls()[0].command, platform::HelpCommand::Contents);
    EXPECT_EQ(help.calls()[1].command, platform::HelpCommand::Index);
    EXPECT_EQ(help.calls()[2].command, platform::HelpCommand::Search);
    EXPECT_EQ(help.calls()[0].helpFile, "Tarvowin.chm");

    // Without a help file name: the message, titled with the main window's caption.
    const QString file = platform::applicationHelpFile();
    // The name is saved, emptied for one call and put back before the checks. A failing ASSERT
    // leaves the test at once, and a restore placed after it would be skipped, leaving later tests
    // without a help file.
    platform::setApplicationHelpFile("");
    messages.answer(MsgAnswer::Ok);
    dataCtrlForm().MenuHelpIndex_Click();  // forwarded from an analysis window
    platform::setApplicationHelpFile(file);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Unable to display Help Index of Tarvowin.chm.");
    EXPECT_EQ(messages.shown()[0].title, b.windowTitle().toStdString());
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    // Still the three calls from above: without a file name the message takes the place of the
    // help call.
    EXPECT_EQ(help.count(), 3u);
}

}  // namespace
