// The printer: one replaceable interface over QPrinter. Output starts a print
// job on first use (as classic printing does) and endDoc() sends it. Where the
// system has no printer the job goes to a PDF file in the documents folder
// (created when missing; the home folder when it cannot be), and endDoc()
// tells the user the file's path.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;

    // Starts a job unless one is running. false when no job can be started
    // (no printer, file not writable, ...). Every output call below starts
    // the job itself when needed and fails the same way.
    virtual bool startJob() = 0;
    virtual bool jobActive() const = 0;

    // One line of text at the current line in the current font; then the
    // next line. A line holding CR LF, CR or LF prints as several lines.
    // A line wider than the printable area is wrapped (at a blank where one
    // fits), its continuation starting at the column of the item it
    // continues, or at the margin when that column lies beyond a third of
    // the line. Starts a new page when the page is full.
    virtual bool printLine(const QString& text) = 0;
    // An image with its top-left corner at `topLeftTwips` of the page's
    // printable area, at its own size (screen pixels converted through twips).
    virtual bool paintImage(const QImage& image, QPointF topLeftTwips) = 0;
    // A widget as shown on screen (QWidget::grab()), scaled down to fit the
    // printable area when larger, at the top-left of the page. Without a
    // running job this is a job of its own (started and ended here); inside
    // a running job it goes on the current page and the job goes on.
    virtual bool printWidget(QWidget* widget) = 0;
    virtual bool newPage() = 0;
    // Ends the job so it is printed at once. false when no job was running
    // or the output could not be finished.
    virtual bool endDoc() = 0;

    // Fonts and measures (no job needed).
    virtual QStringList fontNames() const = 0;
    virtual QString fontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual double fontSize() const = 0;           // points
    virtual void setFontSize(double points) = 0;
    // Paper size in twips (1440 per inch); cm = twips / 567.
    virtual QSizeF pageSizeTwips() const = 0;
    // Printed width and height of `text` in the current font, in twips.
    virtual QSizeF textSizeTwips(const QString& text) const = 0;
};

// The printer in use (never null: the Qt printer unless replaced).
Printer& printer();
// Installs `p` (nullptr restores the Qt printer); returns the previous one (nullptr for the Qt printer).
Printer* setPrinter(Printer* p);

// The Qt printer. Default font: "Courier New" 10 pt (fixed pitch, so columns
// built with blanks line up).
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // Output goes to this PDF file instead of a printer, without a notice ("" =
    // normal choice: the default printer, else a PDF in the user's documents
    // folder, whose path the end of the job shows in a message).
    void setPdfOutput(const QString& path);
    QString pdfOutput() const;
    // The file the last job wrote when it went to PDF ("" otherwise).
    QString lastPdfFile() const;
    // Test switch: every job fails to start.
    void setFailToStart(bool fail);

    bool startJob() override;
    bool jobActive() const override;
    bool printLine(const QString& text) override;
    bool paintImage(const QImage& image, QPointF topLeftTwips) override;
    bool printWidget(QWidget* widget) override;
    bool newPage() override;
    bool endDoc() override;
    QStringList fontNames() const override;
    QString fontName() const override;
    void setFontName(const QString& name) override;
    double fontSize() const override;
    void setFontSize(double points) override;
    QSizeF pageSizeTwips() const override;
    QSizeF textSizeTwips(const QString& text) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The notice shown after a job that went to the PDF file `path` for want of a printer.
QString pdfNotice(const QString& path);

// The Qt printer instance behind printer() (for its test settings).
QtPrinter& qtPrinter();

}  // namespace platform
