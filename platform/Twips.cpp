/*
 * Converts between twips and pixels at the primary screen's logical resolution, and uses that to
 * size and place widgets. The widget functions do nothing for a null widget.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
// Without a screen 96 dots per inch is assumed, which makes one pixel 15 twips.
double logicalDpi() {
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->logicalDotsPerInch();
    return 96.0;
}

QRect screenArea(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

namespace twips {
// Rounds to the nearest pixel, so a round trip can shift a length: at 96 dpi 1000 twips give 67
// pixels, and those give 1005 twips.
int toPixels(double t) { return static_cast<int>(std::lround(t * logicalDpi() / 1440.0)); }
double fromPixels(int p) { return p * 1440.0 / logicalDpi(); }

void setGeometryTwips(QWidget* w, double left, double top, double width, double height) {
    if (!w) return;
    w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void resizeTwips(QWidget* w, double width, double height) {
    if (w) w->resize(toPixels(width), toPixels(height));
}

void moveTwips(QWidget* w, double left, double top) {
    if (w) w->move(toPixels(left), toPixels(top));
}

double screenWidth() { return fromPixels(screenArea(nullptr).width()); }
double screenHeight() { return fromPixels(screenArea(nullptr).height()); }

void centreOnScreen(QWidget* w) {
    if (!w) return;
    const QRect area = screenArea(w);
    // The frame is known only once shown; the client size stands in before.
    const QSize size = w->isVisible() ? w->frameGeometry().size() : w->size();
    // The available area need not start at 0, hence its left and top are added.
    w->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}
}  // namespace twips
