/*
 * Checks the about box from opening to unloading, and the search behind its system information
 * button. AboutBox and SystemInfo are two names for one fixture, so both groups of tests share its
 * set-up and its recorders for started programs and messages. A test gets the box from
 * showAboutBox, acts on it, and reads the widgets or the recorders. Closing the box makes
 * frmAboutLoaded return null at once, and flushDeletes then has to run before the old box is
 * counted as gone. The system information tests first fill the key store, then let StartSysInfo
 * end in a program start or a message.
 */
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>
#include <QPushButton>
#include <QTest>

#include "PeripheryTestSupport.h"
#include "app/HelpMenu.h"
#include "app/frmAbout.h"
#include "platform/SystemInfo.h"

namespace {
using AboutBox = PeripheryTest;
using SystemInfo = PeripheryTest;
using platform::HKEY_LOCAL_MACHINE_KEY;

// The first key's PATH value names the program itself, while the second key's MSINFO value names
// only a folder, to which the tool's file name is added.
const QString kFirstKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSecondKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const char* kUnavailable = "System Information Is Unavailable At This Time";

// The label's text laid out as the label shows it: rich text in the label's font and width.
std::unique_ptr<QTextDocument> shownDocument(const QLabel* l) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(l->font());
    // A QTextDocument has a margin of its own by default, which would shift every line and take
    // width away from the text, so wrapping would differ from the label's.
    doc->setDocumentMargin(0);
    // Only a label set explicitly to rich text is read as HTML; with any other format, automatic
    // detection included, markup would show up as characters.
    if (l->textFormat() == Qt::RichText)
        doc->setHtml(l->text());
    else
        doc->setPlainText(l->text());
    doc->setTextWidth(l->contentsRect().width());
    doc->documentLayout();  // lays it out
    return doc;
}

// toPlainText turns non-breaking spaces into ordinary ones, so an expected text can be written
// with plain spaces however the label makes its indent. The temporary document lives until the
// text has been copied out.
QString shownText(const QLabel* l) { return shownDocument(l)->toPlainText(); }

TEST_F(AboutBox, ShowsTitleVersionDescriptionAndWarning) {
    frmAbout& a = showAboutBox();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.windowTitle().toStdString(), G.VersieTekst);
    EXPECT_TRUE(a.windowTitle().startsWith("TARVOMET version "));
    // The version text ends in two spaces, and the title has to keep them.
    EXPECT_TRUE(a.windowTitle().endsWith("  "));
    EXPECT_EQ(a.lblVersion->text().toStdString(), G.VersieTekst);
    EXPECT_EQ(a.lblTitle->text(), "Tarvomet");
    EXPECT_EQ(shownText(a.lblDescription),
              "This computer program performs:\n"
              "         -Data entry and control,\n"
              "         -Distributional prior testing using Goodness-of-fit Likelihood ratio,\n"
              "         -Extrapolation, catagorisation and OELV compliance testing,\n"
              "         -Sample szie optimisation,\n"
              "         -Prior testing an comparing Lognormal descriptive statsitics GM and GSD.");
    EXPECT_TRUE(a.lblDisclaimer->text().startsWith(" Warning: TARVOMET is no substitute for incompetence in"));
    EXPECT_EQ(a.cmdOK->text(), "OK");
    EXPECT_EQ(a.cmdSysInfo->text(), "&System Info...");
    expectCentred(&a);
}

// A description line too long for the box wraps under its own text, not at the box's left edge.
TEST_F(AboutBox, AWrappedDescriptionLineKeepsItsIndent) {
    frmAbout& a = showAboutBox();
    // The blocks and layouts used below belong to this document, so it must stay alive for the
    // whole test.
    const auto doc = shownDocument(a.lblDescription);
    const QFontMetrics fm(a.lblDescription->font());
    // The width of nine spaces and the dash is the hanging indent: a continuation line has to
    // start where the text after the dash starts, give or take a pixel of rounding.
    const int dashEnd = fm.horizontalAdvance(QStringLiteral("         -"));
    int wrapped = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        ASSERT_NE(layout, nullptr);
        ASSERT_GE(layout->lineCount(), 1);
        EXPECT_NEAR(layout->lineAt(0).x(), 0, 1) << "first line at the left: " << b.text().toStdString();
        for (int k = 1; k < layout->lineCount(); ++k) {
            ++wrapped;
            EXPECT_NEAR(layout->lineAt(k).x(), dashEnd, 1) << b.text().toStdString();
        }
    }
    // The last line is longer than the box is wide (with the fonts of this system).
    const QString last = doc->lastBlock().text();
    // Fonts differ between systems. If even the last line fits unbroken, there may be no wrapped
    // line to measure, so the test is skipped rather than passed on no evidence. The skip also
    // leaves out the height check below.
    if (fm.horizontalAdvance(last) <= a.lblDescription->contentsRect().width())
        GTEST_SKIP() << "no description line wraps at this font";
    EXPECT_GE(wrapped, 1);
    // The label is high enough for all its lines.
    EXPECT_LE(doc->size().height(), a.lblDescription->height());
}

TEST_F(AboutBox, OpenedAgainAfterOkItIsLoadedAnewAndCentredAgain) {
    frmAbout* first = &showAboutBox();
    EXPECT_EQ(&showAboutBox(), first);  // still loaded: the same box comes to the front
    // The move and the changed label mark this instance; if the old box were merely hidden and
    // shown again, both marks would still be there.
    first->move(first->pos() + QPoint(137, 71));
    first->lblVersion->setText(QStringLiteral("changed"));
    QTest::mouseClick(first->cmdOK, Qt::LeftButton);
    EXPECT_EQ(frmAboutLoaded(), nullptr);
    // From here on, first must not be used. The new box may even get the same address, so the test
    // compares contents and position, not pointers.
    flushDeletes();

    // A different version text shows that loading reads G.VersieTekst afresh instead of keeping
    // the text of the first load.
    G.VersieTekst = "TARVOMET version 9.8.7  ";
    frmAbout& second = showAboutBox();
    EXPECT_EQ(second.lblVersion->text(), "TARVOMET version 9.8.7  ");
    EXPECT_EQ(second.windowTitle(), "TARVOMET version 9.8.7  ");
    expectCentred(&second);
}

TEST_F(AboutBox, TheCloseBoxUnloadsLikeOk) {
    frmAbout& a = showAboutBox();
    a.lblTitle->setText(QStringLiteral("changed"));
    a.close();
    EXPECT_EQ(frmAboutLoaded(), nullptr);
    flushDeletes();
    EXPECT_EQ(showAboutBox().lblTitle->text(), "Tarvomet");
}

TEST_F(AboutBox, TheMainWindowsEntryShowsItModelessWithoutOwner) {
    helpmenu::MenuAbout_Click();
    frmAbout* a = frmAboutLoaded();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->isModal());
    EXPECT_EQ(a->parentWidget(), nullptr);
}

// ---------------------------------------------------------------------------

TEST_F(SystemInfo, TheFirstKeyStartsItsProgramWithoutLookingFurther) {
    // Both keys are filled, so a start of the first key's program proves the order of the search.
    platform::systemKeys().setString(HKEY_LOCAL_MACHINE_KEY, kFirstKey, "PATH", "/usr/bin/sysinfo-tool");
    platform::systemKeys().setString(HKEY_LOCAL_MACHINE_KEY, kSecondKey, "MSINFO", "/other");
    int existsChecks = 0;
    // The comma expression counts the call and then answers true. The count has to stay 0: the
    // first key's path is started without asking whether the file exists.
    platform::setFileExistsCheck([&](const QString&) { return ++existsChecks, true; });
    frmAbout& a = showAboutBox();
    QTest::mouseClick(a.cmdSysInfo, Qt::LeftButton);
    ASSERT_EQ(programs.starts().size(), 1u);
    EXPECT_EQ(programs.starts()[0].program, "/usr/bin/sysinfo-tool");
    EXPECT_TRUE(programs.starts()[0].arguments.isEmpty());
    EXPECT_EQ(existsChecks, 0);
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(SystemInfo, TheSecondKeyNeedsTheToolInItsFolder) {
    platform::systemKeys().setString(HKEY_LOCAL_MACHINE_KEY, kSecondKey, "MSINFO", "/opt/tools");
    QStringList asked;
    bool present = true;
    // The check notes the path asked for and then returns present. Both are captured by reference,
    // so changing present later changes the answer without installing a new check.
    platform::setFileExistsCheck([&](const QString& p) { return asked << p, present; });
    frmAbout& a = showAboutBox();

    a.StartSysInfo();
    ASSERT_EQ(programs.starts().size(), 1u);
    EXPECT_EQ(programs.starts()[0].program, "/opt/tools/MSINFO32.EXE");
    EXPECT_EQ(asked, QStringList{"/opt/tools/MSINFO32.EXE"});
    EXPECT_EQ(messages.count(), 0u);

    present = false;  // the folder lacks the tool
    a.StartSysInfo();
    // The count is still 1 from the first run, so the second run started nothing and gave one
    // message instead.
    EXPECT_EQ(programs.starts().size(), 1u);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kUnavailable);
    EXPECT_EQ(messages.shown()[0].title, "");  // the application's default title
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::Ok);
}

TEST_F(SystemInfo, NothingFoundOrNothingStartedSaysItIsUnavailable) {
    frmAbout& a = showAboutBox();
    a.StartSysInfo();  // no key at all
    EXPECT_TRUE(programs.starts().empty());

    platform::systemKeys().setString(HKEY_LOCAL_MACHINE_KEY, kFirstKey, "PATH", "/usr/bin/gone");
    // The recorder still notes an attempt that fails, which is why the count below rises to 1
    // although no program runs.
    programs.setResult(false);  // the program cannot be started
    a.StartSysInfo();
    EXPECT_EQ(programs.starts().size(), 1u);

    // A value of another kind leaves the path empty: nothing can be started.
    platform::systemKeys().clear();
    platform::systemKeys().setOther(HKEY_LOCAL_MACHINE_KEY, kFirstKey, "PATH", "hex:00");
    // Starting would succeed again, so a count that stays at 1 shows that no start was even tried
    // with the empty path.
    programs.setResult(true);
    a.StartSysInfo();
    EXPECT_EQ(programs.starts().size(), 1u);

    // One message for each of the three runs: no key, a failed start, and a value of the wrong
    // kind.
    ASSERT_EQ(messages.count(), 3u);
    for (const std::string& t : messages.texts()) EXPECT_EQ(t, kUnavailable);
}

TEST_F(SystemInfo, KeyValuesAreReadAsStoredAndMissingOnesGiveEmptyText) {
    frmAbout& a = showAboutBox();
    auto& keys = platform::systemKeys();
    keys.setString(HKEY_LOCAL_MACHINE_KEY, "SOFTWARE\\T", "WithNul", QStringLiteral("C:\\Tool") + QChar(0));
    keys.setString(HKEY_LOCAL_MACHINE_KEY, "SOFTWARE\\T", "Whole", QString(1024, u'x'));
    // Numbers come back as hexadecimal text with &h in front and no leading zeros: 0x105 (261)
    // gives &h105, 0x10000 (65536) gives &h10000, and 0 still gives one digit, &h0.
    keys.setDWord(HKEY_LOCAL_MACHINE_KEY, "SOFTWARE\\T", "Small", 0x105);
    keys.setDWord(HKEY_LOCAL_MACHINE_KEY, "SOFTWARE\\T", "Round", 0x10000);
    keys.setDWord(HKEY_LOCAL_MACHINE_KEY, "SOFTWARE\\T", "Zero", 0);

    const struct {
        const char* value;
        bool found;
        QString text;
    } cases[] = {
        {"WithNul", true, QStringLiteral("C:\\Tool")},  // its final NUL goes
        {"Whole", true, QString(1024, u'x')},           // a full buffer without NUL stays whole
        {"Small", true, QStringLiteral("&h105")},        // whole numbers read as their number
        {"Round", true, QStringLiteral("&h10000")},
        {"Zero", true, QStringLiteral("&h0")},
        {"Missing", false, QString()},
    };
    for (const auto& c : cases) {
        // The text starts out filled, so the missing value shows that GetKeyValue empties its
        // output on failure instead of leaving the caller's old text.
        QString text = QStringLiteral("before");
        EXPECT_EQ(a.GetKeyValue(HKEY_LOCAL_MACHINE_KEY, "SOFTWARE\\T", QString::fromLatin1(c.value), text), c.found)
            << c.value;
        EXPECT_EQ(text, c.text) << c.value;
    }
    QString text = QStringLiteral("before");
    EXPECT_FALSE(a.GetKeyValue(HKEY_LOCAL_MACHINE_KEY, "SOFTWARE\\Nowhere", "PATH", text));
    EXPECT_EQ(text, "");
    // Small exists under the local machine root only, so the root must take part in the lookup.
    EXPECT_FALSE(a.GetKeyValue(platform::HKEY_CURRENT_USER_KEY, "SOFTWARE\\T", "Small", text));
}

}  // namespace
