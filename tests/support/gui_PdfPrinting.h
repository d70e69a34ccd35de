// Printing to a temporary PDF file, and reading a PDF's text back.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <vector>

// One word of a PDF page with its position in points (pdftotext -bbox).
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int page = 1;
};

class PdfPrintTarget {
public:
    PdfPrintTarget();   // the Qt printer writes to <temp dir>/print.pdf from now on
    ~PdfPrintTarget();  // restores the former output and the fail switch

    QString path() const { return path_; }
    // Makes every job fail to start (the "no printer" case).
    void failToStart(bool fail);
    // The file exists and begins with "%PDF".
    bool isPdf() const;
    // Text of the PDF (pdftotext -layout); "" when the tool is missing or fails.
    QString text() const;
    // Its words with their positions.
    std::vector<PdfWord> words() const;

private:
    QTemporaryDir dir_;
    QString path_;
    QString previousOutput_;
};

// Whether pdftotext can be run (poppler-utils).
bool havePdfToText();
// Text of a PDF file with layout kept; "" on failure.
QString pdfText(const QString& path);
// The words of a PDF file in reading order; empty on failure.
std::vector<PdfWord> pdfWords(const QString& path);
// The file exists and begins with "%PDF".
bool isPdfFile(const QString& path);
