/*
 * Builds the splash window in one pass: a boxed frame holding a drawn logo above three centred
 * text lines for title, version and platform. Positions are in twips and relative to the parent,
 * and Qt's parent ownership frees the widgets with the window. The constructor neither shows nor
 * closes it.
 */
#include "app/frmSplash.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <string>

#include "core/StringTable.h"
#include "platform/Twips.h"

std::string splashVersionLine() {
    // The numbers follow string 2 directly, so any blank between them must be in that string; 4, 1
    // and 0 give "4.1.0" after it.
    return LoadResString(2) + std::to_string(TARVOMET_VERSION_MAJOR) + "." + std::to_string(TARVOMET_VERSION_MINOR) +
           "." + std::to_string(TARVOMET_VERSION_REVISION);
}

namespace {
// A plain logo: a lognormal-looking curve in a square.
QPixmap logo(int size) {
    QPixmap p(size, size);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 160), 3));
    QPainterPath path;
    for (int x = 0; x <= size; ++x) {
        // Starting at 0.02 keeps log(t) and the division by t finite at x = 0.
        const double t = 0.02 + 4.0 * x / size;
        const double y = std::exp(-std::pow(std::log(t), 2) / 0.5) / t;
        // Pixel y grows downwards, hence the subtraction. The curve peaks near 1.13, so dividing
        // by 1.6 leaves headroom inside the 8-pixel margins.
        const QPointF pt(x, size - 8 - y * (size - 16) / 1.6);
        if (x == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    g.drawPath(path);
    return p;
}

QLabel* label(QWidget* parent, const char* name, double top, double height, int points, bool bold) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"), points);
    f.setBold(bold);
    l->setFont(f);
    twips::setGeometryTwips(l, 150, top, 6900, height);
    return l;
}
}  // namespace

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    twips::resizeTwips(this, 7500, 7275);
    twips::centreOnScreen(this);
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    twips::setGeometryTwips(Frame1, 100, 100, 7300, 7075);
    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName("imgLogo");
    twips::setGeometryTwips(imgLogo, 2400, 300, 2400, 2400);
    // QLabel does not scale a pixmap by default, so it is drawn at the label's converted size.
    imgLogo->setPixmap(logo(twips::toPixels(2400)));
    lblProductName = label(Frame1, "lblProductName", 3000, 900, 28, true);
    lblVersion = label(Frame1, "lblVersion", 4200, 500, 12, false);
    lblPlatform = label(Frame1, "lblPlatform", 4800, 500, 12, false);
    lblProductName->setText(QString::fromUtf8(kApplicationTitle));
    lblVersion->setText(QString::fromStdString(splashVersionLine()));
    lblPlatform->setText(QString::fromStdString(LoadResString(3)));
}
