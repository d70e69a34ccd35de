#include "support/gui_PdfPrinting.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Printing.h"

PdfPrintTarget::PdfPrintTarget()
    : path_(dir_.filePath(QStringLiteral("print.pdf"))), previousOutput_(platform::qtPrinter().pdfOutput()) {
    platform::qtPrinter().setPdfOutput(path_);
    platform::qtPrinter().setFailToStart(false);
}

PdfPrintTarget::~PdfPrintTarget() {
    auto& p = platform::qtPrinter();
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

bool isPdfFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(4) == "%PDF";
}
