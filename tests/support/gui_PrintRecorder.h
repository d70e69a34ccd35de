// A printer that records what is printed instead of printing it: the exact
// text lines, images and widgets of each job. It can refuse to start jobs
// or fail chosen lines, for the error paths of report printing.
#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "platform/Printing.h"

class PrintRecorder : public platform::Printer {
public:
    PrintRecorder();   // installs itself as the printer
    ~PrintRecorder() override;  // restores the previous one

    struct Item {
        enum class Kind { Line, Image, Widget, NewPage } kind;
        QString text;         // Line: the text as given (line breaks kept)
        QSize size;           // Image/Widget: pixel size
        QPointF topLeftTwips;  // Image
        QImage image;         // Image/Widget
    };
    struct Job {
        std::vector<Item> items;
        bool ended = false;   // endDoc() was called
        QStringList lines() const;  // the Line items' texts
    };

    // Every job started (the last may still be running).
    const std::vector<Job>& jobs() const { return jobs_; }
    // Lines of all jobs, in order.
    QStringList allLines() const;
    int endDocCalls() const { return endDocCalls_; }

    // No job can start: every output call fails.
    void failToStart(bool fail) { failToStart_ = fail; }
    // The n-th printLine call (1-based, over the recorder's life) fails.
    void failLine(int n) { failingLines_.insert(n); }

    bool startJob() override;
    bool jobActive() const override { return active_; }
    bool printLine(const QString& text) override;
    bool paintImage(const QImage& image, QPointF topLeftTwips) override;
    bool printWidget(QWidget* widget) override;
    bool newPage() override;
    bool endDoc() override;
    QStringList fontNames() const override { return fonts_; }
    QString fontName() const override { return fontName_; }
    void setFontName(const QString& name) override { fontName_ = name; }
    double fontSize() const override { return fontSize_; }
    void setFontSize(double points) override {
        if (points > 0) fontSize_ = points;
    }
    // A4 paper; text measured as 120 twips per character at 10 pt per line, scaled by the size.
    QSizeF pageSizeTwips() const override { return {11906, 16838}; }
    QSizeF textSizeTwips(const QString& text) const override;

    QStringList fonts_ = {"Arial", "Courier New", "Times New Roman"};

private:
    std::vector<Job> jobs_;
    platform::Printer* previous_ = nullptr;
    bool active_ = false;
    bool failToStart_ = false;
    std::set<int> failingLines_;
    int lineCalls_ = 0;
    int endDocCalls_ = 0;
    QString fontName_ = "Courier New";
    double fontSize_ = 10;
};
