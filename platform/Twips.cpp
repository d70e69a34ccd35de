#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
double logicalDpi() {
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->logicalDotsPerInch();
    return 96.0;
}
}  // namespace

namespace twips {
int toPixels(double t) { return static_cast<int>(std::lround(t * logicalDpi() / 1440.0)); }
double fromPixels(int p) { return p * 1440.0 / logicalDpi(); }
}  // namespace twips
