#include "platform/Printing.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "core/MessageBox.h"
#include "platform/Twips.h"

namespace platform {
namespace {
Printer*& current() {
    static Printer* p = nullptr;
    return p;
}

QStringList splitLines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// Where a line must be broken to fit: the pieces of `line`, each no wider than `width`. A piece
// ends at the last blank that fits, or inside a word when no blank fits. A continuation starts
// at the column of the item it continues, items being the texts that stand apart by two or more
// blanks (tab columns); when that column lies beyond a third of the width it starts at the
// margin, so that a long text is not poured into a narrow column at the right.
QStringList wrapToWidth(QString line, double width, const QFontMetricsF& fm) {
    QStringList pieces;
    const auto blank = [&](qsizetype i) { return line.at(i) == u' '; };
    while (fm.horizontalAdvance(line) > width) {
        qsizetype start = 0;
        while (start < line.size() && blank(start)) ++start;
        if (start == line.size()) {  // blanks only
            line.clear();
            break;
        }
        // The longest prefix that fits, at least one character of text.
        qsizetype lo = 0, hi = line.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (fm.horizontalAdvance(line.left(mid)) <= width) lo = mid;
            else hi = mid - 1;
        }
        const qsizetype fit = std::max(lo, start + 1);
        qsizetype cut = fit;
        for (qsizetype b = std::min(fit, line.size() - 1); b > start; --b)
            if (blank(b)) {
                cut = b;
                break;
            }
        qsizetype item = start;
        for (qsizetype i = start + 1; i < cut; ++i)
            if (!blank(i) && blank(i - 1) && i >= 2 && blank(i - 2)) item = i;
        qsizetype rest = cut;
        while (rest < line.size() && blank(rest)) ++rest;
        QString head = line.left(cut);
        while (head.endsWith(u' ')) head.chop(1);
        pieces << head;
        if (rest == line.size()) {
            line.clear();
            break;
        }
        QString indent(item, u' ');
        if (fm.horizontalAdvance(indent) > width / 3) indent.clear();
        line = indent + line.mid(rest);
    }
    if (!line.isEmpty() || pieces.isEmpty()) pieces << line;
    return pieces;
}

// The folder for a job that goes to PDF: the documents folder, created when missing; the home
// folder when it has none or it cannot be created.
QString pdfFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QDir().mkpath(docs) && QFileInfo(docs).isDir()) return docs;
    return QDir::homePath();
}

QString defaultPdfPath() {
    const QString dir = pdfFolder();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    const QString base = QDir(dir).filePath(QStringLiteral("Tarvomet print ") + stamp);
    // Two jobs in the same second get their own files.
    QString path = base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(path); ++n) path = base + QStringLiteral(" (%1).pdf").arg(n);
    return path;
}
}  // namespace

struct QtPrinter::Impl {
    std::unique_ptr<QPrinter> job;
    QPainter painter;
    bool active = false;
    double y = 0;  // top of the next text line, device pixels from the printable area's top
    QFont font{QStringLiteral("Courier New"), 10};
    QString pdfOutput;
    QString lastPdf;
    bool jobToDefaultPdf = false;  // the running job is a PDF in place of a missing printer
    bool failToStart = false;
    mutable std::unique_ptr<QPrinter> measure;  // for sizes without a job

    // A printer set up for the current output choice; `pdfPath` receives the file when it is a PDF.
    std::unique_ptr<QPrinter> makePrinter(QString* pdfPath) const {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QString pdf = pdfOutput;
        if (pdf.isEmpty()) {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (!info.isNull()) {
                p->setPrinterName(info.printerName());
                p->setOutputFormat(QPrinter::NativeFormat);
            } else if (pdfPath) {
                pdf = defaultPdfPath();
            }
        }
        if (!pdf.isEmpty() || p->outputFormat() == QPrinter::PdfFormat) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
        }
        if (pdfPath) *pdfPath = pdf;
        return p;
    }

    QPrinter& measuring() const {
        if (job) return *job;
        if (!measure) measure = makePrinter(nullptr);
        return *measure;
    }

    double twipsToDevice(double t) const { return t * measuring().resolution() / 1440.0; }
    double deviceToTwips(double d) const { return d * 1440.0 / measuring().resolution(); }
};

QtPrinter::QtPrinter() : d(std::make_unique<Impl>()) {
    // Courier New where it exists, else the system's fixed-pitch font.
    d->font.setStyleHint(QFont::TypeWriter);
}

QtPrinter::~QtPrinter() {
    if (d->active) d->painter.end();
}

void QtPrinter::setPdfOutput(const QString& path) {
    d->pdfOutput = path;
    d->measure.reset();
}
QString QtPrinter::pdfOutput() const { return d->pdfOutput; }
QString QtPrinter::lastPdfFile() const { return d->lastPdf; }
void QtPrinter::setFailToStart(bool fail) { d->failToStart = fail; }

bool QtPrinter::startJob() {
    if (d->active) return true;
    if (d->failToStart) return false;
    QString pdf;
    d->job = d->makePrinter(&pdf);
    d->job->setDocName(QStringLiteral("Tarvomet"));
    if (!d->painter.begin(d->job.get())) {
        d->job.reset();
        return false;
    }
    d->painter.setFont(d->font);
    d->active = true;
    d->y = 0;
    d->lastPdf = pdf;
    d->jobToDefaultPdf = !pdf.isEmpty() && d->pdfOutput.isEmpty();
    return true;
}

bool QtPrinter::jobActive() const { return d->active; }

bool QtPrinter::printLine(const QString& text) {
    if (!startJob()) return false;
    d->painter.setFont(d->font);
    const QFontMetricsF fm(d->font, d->job.get());
    const QRectF page = d->job->pageRect(QPrinter::DevicePixel);
    for (const QString& line : splitLines(text)) {
        for (const QString& piece : wrapToWidth(line, page.width(), fm)) {
            if (d->y > 0 && d->y + fm.height() > page.height()) {
                if (!d->job->newPage()) return false;
                d->y = 0;
            }
            d->painter.drawText(QPointF(0, d->y + fm.ascent()), piece);
            d->y += fm.lineSpacing();
        }
    }
    return d->painter.isActive();
}

bool QtPrinter::paintImage(const QImage& image, QPointF topLeftTwips) {
    if (image.isNull()) return false;
    if (!startJob()) return false;
    const QSizeF logical = image.deviceIndependentSize();
    const QRectF target(d->twipsToDevice(topLeftTwips.x()), d->twipsToDevice(topLeftTwips.y()),
                        d->twipsToDevice(twips::fromPixels(static_cast<int>(logical.width()))),
                        d->twipsToDevice(twips::fromPixels(static_cast<int>(logical.height()))));
    d->painter.drawImage(target, image);
    return d->painter.isActive();
}

bool QtPrinter::printWidget(QWidget* widget) {
    if (!widget) return false;
    const QImage image = widget->grab().toImage();
    if (image.isNull()) return false;
    const bool ownJob = !d->active;
    if (!startJob()) return false;
    const QRectF page = d->job->pageRect(QPrinter::DevicePixel);
    const QSizeF logical = image.deviceIndependentSize();
    QSizeF size(d->twipsToDevice(twips::fromPixels(static_cast<int>(logical.width()))),
                d->twipsToDevice(twips::fromPixels(static_cast<int>(logical.height()))));
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.width(), page.height(), Qt::KeepAspectRatio);
    d->painter.drawImage(QRectF(QPointF(0, 0), size), image);
    const bool ok = d->painter.isActive();
    if (ownJob) return endDoc() && ok;
    return ok;
}

bool QtPrinter::newPage() {
    if (!startJob()) return false;
    d->y = 0;
    return d->job->newPage();
}

bool QtPrinter::endDoc() {
    if (!d->active) return false;
    d->active = false;
    const bool ok = d->painter.end();
    d->job.reset();
    d->y = 0;
    // Without a printer the user would not know where the output went.
    if (ok && std::exchange(d->jobToDefaultPdf, false)) {
        MsgBox(pdfNotice(d->lastPdf).toStdString(), "Print", MsgButtons::Ok, MsgIcon::Information);
    }
    return ok;
}

QString pdfNotice(const QString& path) {
    return QStringLiteral("No printer is set up: the output was saved as the PDF file\r") +
           QDir::toNativeSeparators(path);
}

QStringList QtPrinter::fontNames() const { return QFontDatabase::families(); }

QString QtPrinter::fontName() const { return d->font.family(); }

void QtPrinter::setFontName(const QString& name) {
    d->font.setFamily(name);
    d->font.setStyleHint(QFont::AnyStyle);
    if (d->active) d->painter.setFont(d->font);
}

double QtPrinter::fontSize() const { return d->font.pointSizeF(); }

void QtPrinter::setFontSize(double points) {
    if (points > 0) d->font.setPointSizeF(points);
    if (d->active) d->painter.setFont(d->font);
}

QSizeF QtPrinter::pageSizeTwips() const {
    // 1440 twips per inch of 25.4 mm.
    const QRectF full = d->measuring().pageLayout().fullRect(QPageLayout::Millimeter);
    return {full.width() * 1440.0 / 25.4, full.height() * 1440.0 / 25.4};
}

QSizeF QtPrinter::textSizeTwips(const QString& text) const {
    const QFontMetricsF fm(d->font, &d->measuring());
    const QStringList lines = splitLines(text);
    double width = 0;
    for (const QString& l : lines) width = std::max(width, fm.horizontalAdvance(l));
    return {d->deviceToTwips(width), d->deviceToTwips(fm.height() * static_cast<double>(lines.size()))};
}

QtPrinter& qtPrinter() {
    static QtPrinter p;
    return p;
}

Printer& printer() { return current() ? *current() : qtPrinter(); }

Printer* setPrinter(Printer* p) { return std::exchange(current(), p); }

}  // namespace platform
