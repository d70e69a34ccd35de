/*
 * Sends the Qt printer's output to a PDF in a temporary directory and reads it back through
 * pdftotext. PdfPrintTarget redirects the shared printer while it lives, and its queries hand its
 * path to the free functions. A missing tool or failed run gives an empty result, not an error, so
 * check havePdfToText() first.
 */
#include "support/gui_PdfPrinting.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QStandardPaths>

#include "platform/Printing.h"

// dir_ is declared before path_, so the directory exists when the path is built.
PdfPrintTarget::PdfPrintTarget()
    : path_(dir_.filePath(QStringLiteral("print.pdf"))), previousOutput_(platform::qtPrinter().pdfOutput()) {
    platform::qtPrinter().setPdfOutput(path_);
    platform::qtPrinter().setFailToStart(false);
}

PdfPrintTarget::~PdfPrintTarget() {
    auto& p = platform::qtPrinter();
    // A job left running is ended while output still goes to the temporary file; dir_ is removed
    // only after this body.
    if (p.jobActive()) p.endDoc();
    p.setFailToStart(false);
    p.setPdfOutput(previousOutput_);
}

void PdfPrintTarget::failToStart(bool fail) { platform::qtPrinter().setFailToStart(fail); }

bool PdfPrintTarget::isPdf() const { return isPdfFile(path_); }

QString PdfPrintTarget::text() const { return pdfText(path_); }

bool havePdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QString pdfText(const QString& path) {
    if (!havePdfToText()) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<PdfWord> pdfWords(const QString& path) {
    std::vector<PdfWord> words;
    if (!havePdfToText()) return words;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // One pattern finds both page starts and words, so matches come in document order: words after
    // the second page tag get page 2.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page\b|<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        PdfWord w;
        w.xMin = m.captured(1).toDouble();
        w.yMin = m.captured(2).toDouble();
        w.xMax = m.captured(3).toDouble();
        w.yMax = m.captured(4).toDouble();
        // Words arrive HTML-escaped; this turns &amp; back into &.
        w.text = QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText();
        w.page = page;
        words.push_back(w);
    }
    return words;
}

std::vector<PdfWord> PdfPrintTarget::words() const { return pdfWords(path_); }

bool isPdfFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A file shorter than four bytes compares unequal.
    return f.read(4) == "%PDF";
}
