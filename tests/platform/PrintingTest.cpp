// Printing to PDF: text lines in a fixed-pitch font, images, widgets, page
// breaks, jobs that cannot start, and the measures of the printer test dialog.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "app/Forms.h"
#include "compliance/PercExForm.h"
#include "core/Coefficients.h"
#include "core/GlobalBAS.h"
#include "platform/Printing.h"
#include "support/gui_PdfPrinting.h"
#include "support/ScriptedMessages.h"
#include "support/gui_PrintRecorder.h"
#include "support/gui_WindowTest.h"

using platform::printer;

namespace {
QString pad(const QString& s, int column) {  // blanks up to column (1-based)
    return s.leftJustified(column - 1, u' ');
}

int pageCount(const QString& text) {
    QString t = text;
    while (t.endsWith(u'\f') || t.endsWith(u'\n')) t.chop(1);
    return static_cast<int>(t.count(u'\f')) + 1;
}
}  // namespace

TEST(Printing, LinesGoToThePdfInColumns) {
    PdfPrintTarget pdf;
    const QString header = pad(pad(pad("Order", 14) + "Operator", 25) + "Concentration", 50) + "Units of measurement";
    ASSERT_TRUE(printer().printLine("Descriptive statistics"));
    ASSERT_TRUE(printer().printLine(header));
    ASSERT_TRUE(printer().printLine(""));
    ASSERT_TRUE(printer().printLine(pad(pad(pad(pad("", 10) + "1", 20) + "=", 25) + "1.5", 50) + "mg/m3"));
    EXPECT_TRUE(printer().jobActive());
    ASSERT_TRUE(printer().endDoc());
    EXPECT_FALSE(printer().jobActive());
    ASSERT_TRUE(pdf.isPdf());
    EXPECT_EQ(platform::qtPrinter().lastPdfFile(), pdf.path());

    if (!havePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const auto words = pdf.words();
    const auto x = [&](const QString& w) {
        for (const auto& word : words)
            if (word.text == w) return word.xMin;
        ADD_FAILURE() << "word not printed: " << w.toStdString();
        return 0.0;
    };
    EXPECT_GT(x("Descriptive") + 1, 0);
    // Fixed pitch: the header's words start in columns 1, 14, 25 and 50,
    // the value line's items in columns 10, 20, 25 and 50.
    const double cell = (x("Operator") - x("Order")) / 13;
    EXPECT_GT(cell, 3.0);  // a 10 pt fixed-pitch cell is 6 points wide
    EXPECT_NEAR(x("Concentration") - x("Order"), 24 * cell, 0.5);
    EXPECT_NEAR(x("Units") - x("Order"), 49 * cell, 0.5);
    EXPECT_NEAR(x("1") - x("Order"), 9 * cell, 0.5);
    EXPECT_NEAR(x("=") - x("Order"), 19 * cell, 0.5);
    EXPECT_NEAR(x("1.5") - x("Order"), 24 * cell, 0.5);
    EXPECT_NEAR(x("mg/m3") - x("Order"), 49 * cell, 0.5);
}

TEST(Printing, LineWithLineBreaksPrintsAsSeveralLines) {
    PdfPrintTarget pdf;
    ASSERT_TRUE(printer().printLine("first part\r\nsecond part"));
    ASSERT_TRUE(printer().printLine("after"));
    ASSERT_TRUE(printer().endDoc());
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext missing";
    QStringList lines = pdf.text().split(u'\n');
    for (auto& l : lines) l = l.trimmed();
    lines.removeAll(QString());
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "first part");
    EXPECT_EQ(lines[1], "second part");
    EXPECT_EQ(lines[2], "after");
}

TEST(Printing, LongReportGoesOnToANewPage) {
    PdfPrintTarget pdf;
    for (int i = 1; i <= 150; ++i) ASSERT_TRUE(printer().printLine(QStringLiteral("line %1").arg(i)));
    ASSERT_TRUE(printer().endDoc());
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const QString text = pdf.text();
    EXPECT_GE(pageCount(text), 2);
    const auto words = pdf.words();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front().page, 1);
    EXPECT_GE(words.back().page, 2);
    EXPECT_TRUE(text.contains("line 1\n"));
    EXPECT_TRUE(text.contains("line 150"));
}

namespace {
// "w001 w002 ... " from `first` on, `count` words.
QString numberedWords(int first, int count) {
    QStringList w;
    for (int i = first; i < first + count; ++i) w << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    return w.join(u' ');
}
double pageWidthPoints() { return printer().pageSizeTwips().width() / 20; }
double pageHeightPoints() { return printer().pageSizeTwips().height() / 20; }
}  // namespace

// A line wider than the page wraps at blanks; its continuation lines start at
// the column of the item they continue when it lies within the first third of
// the line: column 5 after " -", column 25 after a label padded to it. An item
// that starts further right continues at the margin.
TEST(Printing, WideLineWrapsAtTheColumnOfItsItem) {
    PdfPrintTarget pdf;
    const QString first = numberedWords(1, 60), second = numberedWords(101, 40), third = numberedWords(201, 40);
    ASSERT_TRUE(printer().printLine(pad(" -", 5) + first));
    ASSERT_TRUE(printer().printLine(pad("Limit value OELV=", 25) + second));
    ASSERT_TRUE(printer().printLine(pad("Comment", 41) + third));
    ASSERT_TRUE(printer().printLine("after"));
    ASSERT_TRUE(printer().endDoc());
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const auto words = pdf.words();
    QStringList texts;
    double right = 0;
    for (const auto& w : words) {
        texts << w.text;
        EXPECT_LE(w.xMax, pageWidthPoints()) << w.text.toStdString();
        right = std::max(right, w.xMax);
    }
    EXPECT_EQ(texts.join(u' ').toStdString(),
              ("- " + first + " Limit value OELV= " + second + " Comment " + third + " after").toStdString());
    ASSERT_EQ(words.size(), 146u);
    const double margin = words[61].xMin;  // "Limit" in column 1
    const double cell = (words[1].xMin - margin) / 4;
    EXPECT_GT(cell, 3.0);
    // A third of the printed line lies between columns 25 and 41.
    const double cells = (right - margin) / cell;
    ASSERT_GT(cells / 3, 24.0);
    ASSERT_LT(cells / 3, 40.0);
    // The x of the first word of every row of the words [from, to).
    const auto rowStarts = [&](size_t from, size_t to) {
        std::vector<double> xs;
        for (size_t i = from; i < to; ++i)
            if (i == from || words[i].yMin > words[i - 1].yMin + 1) xs.push_back(words[i].xMin);
        return xs;
    };
    const auto firstRows = rowStarts(1, 61), secondRows = rowStarts(64, 104), thirdRows = rowStarts(105, 145);
    EXPECT_GE(firstRows.size(), 3u);
    EXPECT_GE(secondRows.size(), 2u);
    ASSERT_GE(thirdRows.size(), 2u);
    for (double x : firstRows) EXPECT_NEAR(x, margin + 4 * cell, 0.5);
    for (double x : secondRows) EXPECT_NEAR(x, margin + 24 * cell, 0.5);
    EXPECT_NEAR(thirdRows[0], margin + 40 * cell, 0.5);
    for (size_t k = 1; k < thirdRows.size(); ++k) EXPECT_NEAR(thirdRows[k], margin, 0.5) << "row " << k;
    EXPECT_GT(words[61].yMin, words[60].yMin) << "each line follows the wrapped one before";
    EXPECT_GT(words[104].yMin, words[103].yMin);
    EXPECT_GT(words.back().yMin, words[144].yMin);
    EXPECT_NEAR(words.back().xMin, margin, 0.5);
}

// A word wider than the page is broken where the page ends; nothing is lost.
TEST(Printing, WordWiderThanThePageIsBroken) {
    PdfPrintTarget pdf;
    const QString word = QString(300, u'x') + "end";
    ASSERT_TRUE(printer().printLine(word));
    ASSERT_TRUE(printer().endDoc());
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const auto words = pdf.words();
    ASSERT_GE(words.size(), 3u);
    QString joined;
    for (const auto& w : words) {
        joined += w.text;
        EXPECT_LE(w.xMax, pageWidthPoints());
    }
    EXPECT_EQ(joined, word);
}

// Wrapped lines still start new pages when a page is full: every word printed
// once, in order, none below the page.
TEST(Printing, WrappedLinesGoOnToNewPages) {
    PdfPrintTarget pdf;
    QStringList expected;
    for (int i = 0; i < 40; ++i) {
        const QString line = numberedWords(i * 40 + 1, 40);  // three or more rows each
        expected << line;
        ASSERT_TRUE(printer().printLine(line));
    }
    ASSERT_TRUE(printer().endDoc());
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const auto words = pdf.words();
    QStringList texts;
    for (const auto& w : words) {
        texts << w.text;
        EXPECT_LE(w.yMax, pageHeightPoints());
        EXPECT_LE(w.xMax, pageWidthPoints());
    }
    EXPECT_EQ(texts.join(u' ').toStdString(), expected.join(u' ').toStdString());
    ASSERT_FALSE(words.empty());
    EXPECT_GE(words.back().page, 2);
}

TEST(Printing, JobThatCannotStartIsReported) {
    {
        PdfPrintTarget pdf;
        pdf.failToStart(true);
        EXPECT_FALSE(printer().startJob());
        EXPECT_FALSE(printer().printLine("x"));
        EXPECT_FALSE(printer().paintImage(QImage(10, 10, QImage::Format_RGB32), {5, 5}));
        EXPECT_FALSE(printer().endDoc());
        EXPECT_FALSE(QFile::exists(pdf.path()));
    }
    // An output file that cannot be created.
    const QString before = platform::qtPrinter().pdfOutput();
    platform::qtPrinter().setPdfOutput("/nonexistent-folder-of-tarvomet/out.pdf");
    EXPECT_FALSE(printer().printLine("x"));
    EXPECT_FALSE(printer().jobActive());
    platform::qtPrinter().setPdfOutput(before);
}

TEST(Printing, EndDocWithoutJobFails) {
    PdfPrintTarget pdf;
    EXPECT_FALSE(printer().endDoc());
    EXPECT_FALSE(QFile::exists(pdf.path()));
}

TEST(Printing, ImageAndWidgetPrintAsPdf) {
    {
        PdfPrintTarget pdf;
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(printer().paintImage(image, {5, 5}));
        ASSERT_TRUE(printer().endDoc());
        EXPECT_TRUE(pdf.isPdf());
    }
    {
        PdfPrintTarget pdf;
        QLabel label("Printed window");
        label.resize(300, 80);
        // A widget without a running job is a job of its own.
        ASSERT_TRUE(printer().printWidget(&label));
        EXPECT_FALSE(printer().jobActive());
        EXPECT_TRUE(pdf.isPdf());
    }
}

TEST(Printing, PageSizeIsAKnownPaperSize) {
    PdfPrintTarget pdf;
    const QSizeF page = printer().pageSizeTwips();
    // A4 is 11906 x 16838 twips (210 x 297 mm), Letter 12240 x 15840.
    const bool a4 = std::abs(page.width() - 11906) < 3 && std::abs(page.height() - 16838) < 3;
    const bool letter = std::abs(page.width() - 12240) < 3 && std::abs(page.height() - 15840) < 3;
    EXPECT_TRUE(a4 || letter) << page.width() << " x " << page.height();
}

TEST(Printing, TextSizeFollowsTextAndFont) {
    PdfPrintTarget pdf;
    auto& p = printer();
    const QString name = p.fontName();
    const double size = p.fontSize();
    p.setFontName("Courier New");
    p.setFontSize(10);
    EXPECT_EQ(p.fontName(), "Courier New");
    EXPECT_DOUBLE_EQ(p.fontSize(), 10);
    const QSizeF one = p.textSizeTwips("abcde");
    const QSizeF two = p.textSizeTwips("abcdeabcde");
    EXPECT_GT(one.width(), 0);
    EXPECT_NEAR(two.width(), 2 * one.width(), 1.0);  // fixed pitch
    EXPECT_DOUBLE_EQ(two.height(), one.height());
    // 10 pt is 200 twips; a line is a little taller than the font size.
    EXPECT_GT(one.height(), 180);
    EXPECT_LT(one.height(), 320);
    EXPECT_NEAR(p.textSizeTwips("a\r\nb").height(), 2 * one.height(), 1.0);
    EXPECT_DOUBLE_EQ(p.textSizeTwips("").width(), 0);
    p.setFontSize(20);
    EXPECT_NEAR(p.textSizeTwips("abcde").width(), 2 * one.width(), one.width() * 0.1);
    p.setFontSize(0);  // refused: the size stays
    EXPECT_DOUBLE_EQ(p.fontSize(), 20);
    EXPECT_FALSE(p.fontNames().isEmpty());
    p.setFontName(name);
    p.setFontSize(size);
}

TEST(Printing, ReplaceablePrinter) {
    struct Fake : platform::QtPrinter {};
    Fake fake;
    EXPECT_EQ(platform::setPrinter(&fake), nullptr);
    EXPECT_EQ(&printer(), &fake);
    EXPECT_EQ(platform::setPrinter(nullptr), &fake);
    EXPECT_EQ(&printer(), &platform::qtPrinter());
}

TEST(PrintRecorder, RecordsJobsAndFailsOnRequest) {
    PrintRecorder rec;
    ASSERT_EQ(&printer(), &rec);
    EXPECT_TRUE(printer().printLine("one"));
    EXPECT_TRUE(printer().printLine(""));
    EXPECT_TRUE(printer().endDoc());
    ASSERT_EQ(rec.jobs().size(), 1u);
    EXPECT_TRUE(rec.jobs()[0].ended);
    EXPECT_EQ(rec.jobs()[0].lines(), (QStringList{"one", ""}));

    rec.failLine(4);
    EXPECT_TRUE(printer().printLine("a"));
    EXPECT_FALSE(printer().printLine("b"));
    EXPECT_TRUE(printer().printLine("c"));
    EXPECT_TRUE(printer().endDoc());
    EXPECT_EQ(rec.allLines(), (QStringList{"one", "", "a", "c"}));

    rec.failToStart(true);
    EXPECT_FALSE(printer().printLine("x"));
    EXPECT_FALSE(printer().endDoc());
    EXPECT_EQ(rec.jobs().size(), 2u);
}

// Without a printer a job goes to a PDF in the documents folder, which is created when missing,
// and the user is told the file's path once the job ends.
namespace {
class HomeFolder {
public:
    HomeFolder() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", dir_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toUtf8());  // no user-dirs.dirs
    }
    ~HomeFolder() {
        qputenv("HOME", home_);
        if (config_.isNull()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", config_);
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray home_, config_;
};

class DefaultPdfOutput {
public:
    DefaultPdfOutput() : previous_(platform::qtPrinter().pdfOutput()) { platform::qtPrinter().setPdfOutput({}); }
    ~DefaultPdfOutput() { platform::qtPrinter().setPdfOutput(previous_); }

private:
    QString previous_;
};
}  // namespace

TEST(Printing, WithoutAPrinterThePdfGoesToTheDocumentsFolderAndItsPathIsShown) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this system has a printer";
    HomeFolder home;
    DefaultPdfOutput output;
    ScriptedMessages messages;
    const QString docs = home.path() + "/Documents";
    ASSERT_FALSE(QFileInfo::exists(docs));

    ASSERT_TRUE(printer().printLine("Descriptive statistics"));
    EXPECT_EQ(messages.count(), 0u) << "nothing is said while the job runs";
    ASSERT_TRUE(printer().endDoc());
    const QString file = platform::qtPrinter().lastPdfFile();
    EXPECT_TRUE(QFileInfo(docs).isDir()) << "the documents folder is created";
    EXPECT_EQ(QFileInfo(file).absolutePath(), docs);
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("Tarvomet print "));
    EXPECT_TRUE(isPdfFile(file));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "No printer is set up: the output was saved as the PDF file\r" +
                                            file.toStdString());
    EXPECT_EQ(messages.shown()[0].title, "Print");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);

    // A printed window (a job of its own) is told once, in a file of its own.
    messages.clear();
    QLabel label("window");
    label.resize(200, 50);
    ASSERT_TRUE(printer().printWidget(&label));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_NE(platform::qtPrinter().lastPdfFile(), file);
    EXPECT_TRUE(isPdfFile(platform::qtPrinter().lastPdfFile()));
    EXPECT_NE(messages.shown()[0].text.find(platform::qtPrinter().lastPdfFile().toStdString()), std::string::npos);
}

TEST(Printing, WithoutAPrinterOrADocumentsFolderThePdfGoesToTheHomeFolder) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this system has a printer";
    HomeFolder home;
    DefaultPdfOutput output;
    ScriptedMessages messages;
    {
        QFile blocker(home.path() + "/Documents");  // a file where the folder would go
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(printer().printLine("report"));
    ASSERT_TRUE(printer().endDoc());
    const QString file = platform::qtPrinter().lastPdfFile();
    EXPECT_EQ(QFileInfo(file).absolutePath(), home.path());
    EXPECT_TRUE(isPdfFile(file));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_NE(messages.shown()[0].text.find(file.toStdString()), std::string::npos);
}

// A job sent to a chosen PDF (the test printer) says nothing.
TEST(Printing, AChosenPdfFileIsNotAnnounced) {
    ScriptedMessages messages;
    PdfPrintTarget pdf;
    ASSERT_TRUE(printer().printLine("x"));
    ASSERT_TRUE(printer().endDoc());
    EXPECT_TRUE(pdf.isPdf());
    EXPECT_EQ(messages.count(), 0u);
}

namespace {
// The exceedance-test window after Leidel's test, for its printed report.
class TestReportPrinting : public WindowTest {
protected:
    TestReportPrinting() {
        LeesCoefficienten();
        G.AantalCijfers = 4;
        knownStatistics("Welders", 10, 1, 2);
        validLimit(4);
        G.Dimensie = "mg/m3";
    }
};
}  // namespace

// Leidel's comment holds two blanks at about column 42; its continuation lines start at the
// margin, not in a column from there.
TEST_F(TestReportPrinting, LongCommentContinuesAtTheMargin) {
    PercExForm& f = percExForm();
    showForm(f);
    f.LeidelCmb->click();
    f.MenuRapport->trigger();
    EXPECT_EQ(messages.count(), 0u);
    ASSERT_TRUE(pdf.isPdf());
    SKIP_WITHOUT_PDFTOTEXT();
    const auto words = pdf.words();
    ASSERT_FALSE(words.empty());
    const double margin = words.front().xMin;  // the window's caption in column 1
    const QString comment = f.CommentLbl->text().simplified();
    const QStringList commentWords = comment.split(u' ');
    size_t start = 0;
    while (start < words.size() && !(words[start].text == commentWords[0] && start + 1 < words.size() &&
                                     words[start + 1].text == commentWords[1]))
        ++start;
    ASSERT_LT(start + commentWords.size(), words.size() + 1) << "comment not printed";
    QStringList printed;
    std::vector<double> rowStarts;
    for (size_t i = start; i < start + static_cast<size_t>(commentWords.size()); ++i) {
        printed << words[i].text;
        if (i == start || words[i].yMin > words[i - 1].yMin + 1) rowStarts.push_back(words[i].xMin);
    }
    EXPECT_EQ(printed.join(u' ').toStdString(), comment.toStdString()) << "every word once, in order";
    ASSERT_GE(rowStarts.size(), 3u) << "the comment is wider than two lines";
    for (size_t k = 0; k < rowStarts.size(); ++k) EXPECT_NEAR(rowStarts[k], margin, 0.5) << "row " << k;
}
