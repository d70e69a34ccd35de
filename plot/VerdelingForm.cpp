/*
 * Shows a density picture in its own window and saves it as a bitmap on request. Activation sizes
 * the picture box from the window; the redraw then has the scene computed from G, paints its lines
 * and points into an image and sets the texts as child labels over it. Painting the box only
 * copies that image, so a change in G becomes visible at the next redraw. The label state goes
 * into each scene and is taken back from it, so it carries over between redraws.
 */
#include "plot/VerdelingForm.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Forms.h"
#include "app/ScreenTexts.h"
#include "app/WindowFrame.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "platform/Bitmap.h"
#include "platform/BusyCursor.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

namespace {

// Pixels per twip at the screen's resolution.
double pixelsPerTwip() { return 1.0 / twips::fromPixels(1); }

// Coordinates far outside the picture (a limit far beyond the axis) stay far outside, but within
// what the painter and the widget geometry can hold.
double clampPixels(double v) { return std::isnan(v) ? -1.0e6 : std::clamp(v, -1.0e6, 1.0e6); }

QColor qColour(const DensityRgb& c) { return QColor(c.r, c.g, c.b); }

// A caption as the label shows it: CR breaks the line, a doubled ampersand is one ampersand.
QString captionText(const std::string& text) {
    QString s = platform::screenText(text);
    s.replace(QLatin1String("&&"), QLatin1String("&"));
    return s;
}

DensityClock clockNow() {
    // One reading supplies both date and time, so the two cannot fall on either side of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(), now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

}  // namespace

DensityPictureBox::DensityPictureBox(QWidget* parent) : QWidget(parent) {
    setObjectName("VerdelingPict");
    setAttribute(Qt::WA_NoMousePropagation);
}

void DensityPictureBox::drawScene(const DensityScene& scene) {
    // At least one pixel each way, because a QImage of zero width or height is null and cannot be
    // painted on.
    image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    image_.fill(palette().color(QPalette::Window));
    QPainter p(&image_);
    const double k = pixelsPerTwip();
    const QColor foreground = palette().color(QPalette::WindowText);
    for (const DensityLine& l : scene.lines) {
        p.setPen(QPen(l.foreground ? foreground : qColour(l.colour), 0));
        p.drawLine(QLineF(clampPixels(l.x1 * k), clampPixels(l.y1 * k), clampPixels(l.x2 * k),
                          clampPixels(l.y2 * k)));
    }
    std::vector<QPointF> points;
    points.reserve(scene.points.size());
    for (const DensityPoint& pt : scene.points) points.emplace_back(pt.x * k, pt.y * k);
    p.setPen(QPen(qColour(kDensityPointColour), 0));
    if (!points.empty()) p.drawPoints(points.data(), static_cast<int>(points.size()));
    p.end();
    update();
}

void DensityPictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The image keeps the size the box had at its last drawing, and is empty before the first; the
    // fill covers whatever it leaves bare.
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.drawImage(0, 0, image_);
}

VerdelingForm::VerdelingForm() {
    setObjectName("VerdelingForm");
    twips::resizeTwips(this, 12000, 9200);
    twips::centreOnScreen(this);
    setWindowTitle(QString::fromStdString(G.VersieTekst + LoadResString(5000)));
    platform::setHelpTopic(this, QStringLiteral("density.html"));  // F1: the picture's page of the help
    setCentralWidget(new QWidget(this));
    Menuclose = numberedEntry(this, "Menuclose", 5002);
    menuBar()->addAction(Menuclose);
    connect(Menuclose, &QAction::triggered, this, [this] { Menuclose_Click(); });
    menuSavePicture = numberedEntry(this, "menuSavePicture", 5200);
    menuBar()->addAction(menuSavePicture);
    connect(menuSavePicture, &QAction::triggered, this, [this] { menuSavePicture_Click(); });

    VerdelingPict = new DensityPictureBox(centralWidget());
    // The design state must be there before the loop: labels_[i] and labelState_.items[i] stay
    // paired by index, here and in placeLabels.
    labelState_ = densityDesignLabels();
    for (std::size_t i = 0; i < kDensityLabelCount; ++i) {
        const DensityLabel& d = labelState_.items[i];
        auto* l = new QLabel(VerdelingPict);
        l->setObjectName(QString::fromLatin1(d.name));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(d.centredText ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        if (d.colourKind == DensityTextColour::Rgb) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, qColour(d.colour));
            l->setPalette(pal);
        }
        l->hide();
        labels_[i] = l;
    }
    SchermTekstenLaden(this);
    // The design tooltips of the labels (the control-text loading leaves labels without a number alone).
    for (std::size_t i = 0; i < kDensityLabelCount; ++i)
        labels_[i]->setToolTip(QString::fromStdString(labelState_.items[i].tooltip));
}

void VerdelingForm::Form_Activate() {
    // The picture box takes 0.9 x 0.8 of the window's outer size, centred.
    const double w = twips::fromPixels(frameGeometry().width());
    const double h = twips::fromPixels(frameGeometry().height());
    // Both sizes are in twips and must be set before the redraw, which hands them to the scene. An
    // outer size of 12000 x 9200 gives a box of 10800 x 7360 at left 600, top 920.
    PictBreedte = 0.9 * w;
    PictHoogte = 0.8 * h;
    twips::setGeometryTwips(VerdelingPict, (w - PictBreedte) / 2, (h - PictHoogte) / 2, PictBreedte, PictHoogte);
    TekenVerdeling();
}

void VerdelingForm::TekenVerdeling() {
    // The leading :: picks the free function that computes the scene; unqualified, the name would
    // find this member.
    scene_ = ::TekenVerdeling(G, PictBreedte, PictHoogte, labelState_, clockNow());
    labelState_ = scene_.labels;
    VerdelingPict->drawScene(scene_);
    placeLabels();
}

void VerdelingForm::placeLabels() {
    const double k = pixelsPerTwip();
    for (std::size_t i = 0; i < kDensityLabelCount; ++i) {
        const DensityLabel& d = labelState_.items[i];
        QLabel* l = labels_[i];
        if (d.arial && l->font().family() != QLatin1String("Arial")) {
            QFont f = l->font();
            f.setFamily(QStringLiteral("Arial"));
            l->setFont(f);
        }
        l->setText(captionText(d.text));
        l->setToolTip(QString::fromStdString(d.tooltip));
        // Text and font have to be set first, as the anchoring below uses the resulting width. For
        // an anchor at 300 pixels and a label 80 wide, the left edge is 220 with Right and 260
        // with Centre.
        l->adjustSize();
        double left = d.x * k;
        if (d.anchor == DensityAnchor::Right) left -= l->width();
        if (d.anchor == DensityAnchor::Centre) left -= l->width() / 2.0;
        l->move(static_cast<int>(std::lround(clampPixels(left))), static_cast<int>(std::lround(clampPixels(d.top * k))));
        l->setVisible(d.visible);
    }
}

void VerdelingForm::showPicture() {
    show();
    raise();
    activateWindow();
    // Draws at once instead of relying on the activation event, which does not come when the
    // window is already active.
    Form_Activate();
}

bool VerdelingForm::event(QEvent* e) {
    // The save command redraws on its own once its dialog and boxes are gone.
    if (e->type() == QEvent::WindowActivate && isVisible() && !inSaveCommand_) Form_Activate();
    return QMainWindow::event(e);
}

void VerdelingForm::Menuclose_Click() {
    // The window is hidden, not destroyed, so its label state and last file name are kept for the
    // next showing.
    hide();
    const QString off = QString::fromStdString(LoadResString(5000));
    for (FrameKind opener : {FrameKind::Descript, FrameKind::Plot, FrameKind::PercEx, FrameKind::UCL}) {
        if (opener == FrameKind::PercEx && !formLoaded(opener)) continue;
        AnalysisWindow& w = formFor(opener);
        if (w.MenuVerd) w.MenuVerd->setText(off);
    }
}

void VerdelingForm::menuSavePicture_Click() {
    // The dialog and message boxes take the activation away and give it back; the flag keeps
    // event() from redrawing meanwhile. Each way out of the command has to clear it, or later
    // activations would no longer redraw.
    inSaveCommand_ = true;
    platform::FileDialogRequest request;
    request.filter = QStringLiteral("Tarvomet Files (*.bmp)|*.bmp");
    request.defaultExtension = QStringLiteral("bmp");
    request.fileName = lastFileName_;
    request.confirmOverwrite = false;
    G.Melding = LoadResString(902);
    G.MeldingTitel = LoadResString(904);
    const std::optional<QString> chosen = platform::fileDialogs().saveFile(request);
    const QString name = chosen ? chosen->trimmed() : QString();
    // A cancelled dialog and a name of only blanks end alike: the message is shown, nothing is
    // written and the remembered name stays.
    if (name.isEmpty()) {
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
        inSaveCommand_ = false;
        return;
    }
    // Remembered before the writing, so the same name is proposed next time even when saving
    // fails.
    lastFileName_ = name;
    bool written = false;
    {
        // Lives only to the end of this block, which closes before the failure message is shown.
        platform::BusyCursor hourglass;
        G.MeldingTitel = LoadResString(910) + G.Naam;
        written = platform::saveBitmap(VerdelingPict->persistentImage(), name);
    }
    if (!written) {
        MsgBox("The picture could not be saved as " + name.toStdString() + ".", LoadResString(5200), MsgButtons::Ok,
               MsgIcon::Exclamation);
    }
    inSaveCommand_ = false;
    TekenVerdeling();
}
