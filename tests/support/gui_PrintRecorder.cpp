/*
 * Stands in for the platform printer and keeps each job as a list of items. Output calls go
 * through startJob(), which opens a job when none is running, so callers need not start one. Later
 * items join that job until endDoc() closes it.
 */
#include "support/gui_PrintRecorder.h"

#include <QRegularExpression>
#include <QWidget>
#include <algorithm>

PrintRecorder::PrintRecorder() : previous_(platform::setPrinter(this)) {}

PrintRecorder::~PrintRecorder() { platform::setPrinter(previous_); }

QStringList PrintRecorder::Job::lines() const {
    QStringList out;
    for (const auto& i : items)
        if (i.kind == Item::Kind::Line) out << i.text;
    return out;
}

QStringList PrintRecorder::allLines() const {
    QStringList out;
    for (const auto& j : jobs_) out << j.lines();
    return out;
}

bool PrintRecorder::startJob() {
    // A running job goes on even if failToStart(true) was set meanwhile.
    if (active_) return true;
    if (failToStart_) return false;
    jobs_.emplace_back();
    active_ = true;
    return true;
}

bool PrintRecorder::printLine(const QString& text) {
    ++lineCalls_;
    // Failed calls count too: after failLine(2) the second call records nothing and opens no job,
    // and the third works again.
    if (failingLines_.count(lineCalls_)) return false;
    if (!startJob()) return false;
    jobs_.back().items.push_back(Item{Item::Kind::Line, text, {}, {}, {}});
    return true;
}

bool PrintRecorder::paintImage(const QImage& image, QPointF topLeftTwips) {
    if (image.isNull() || !startJob()) return false;
    jobs_.back().items.push_back(Item{Item::Kind::Image, {}, image.size(), topLeftTwips, image});
    return true;
}

bool PrintRecorder::printWidget(QWidget* widget) {
    if (!widget) return false;
    // Outside a job the widget gets its own, ended at once; a running job stays open.
    const bool ownJob = !active_;
    if (!startJob()) return false;
    const QImage image = widget->grab().toImage();
    jobs_.back().items.push_back(Item{Item::Kind::Widget, {}, image.size(), {}, image});
    if (ownJob) return endDoc();
    return true;
}

bool PrintRecorder::newPage() {
    if (!startJob()) return false;
    jobs_.back().items.push_back(Item{Item::Kind::NewPage, {}, {}, {}, {}});
    return true;
}

bool PrintRecorder::endDoc() {
    ++endDocCalls_;
    if (!active_) return false;
    active_ = false;
    jobs_.back().ended = true;
    return true;
}

QSizeF PrintRecorder::textSizeTwips(const QString& text) const {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(breaks);
    qsizetype longest = 0;
    for (const auto& l : lines) longest = std::max(longest, l.size());
    const double scale = fontSize_ / 10.0;
    // At 20 pt the scale is 2, so "ab\r\ncde" has 2 lines, the longest 3 characters: 720 by 960
    // twips.
    return {120.0 * scale * static_cast<double>(longest), 240.0 * scale * static_cast<double>(lines.size())};
}
