/*
 * Keeps a plot model and a window in step: the model holds strokes, limit lines, labels and bars
 * in twips, and Qt widgets mirror it. User actions change the model or the global data block G and
 * then normally end in PlotStatus, which recomputes the model for the picture's current size and
 * has showControls copy labels and bars to their widgets. Strokes and limit lines have no widgets;
 * paintPlot draws them for the screen and for the exported image. Limits come in through bar moves
 * or presses beside the picture, and their checks report back through G.Melding. The flag
 * inRedraw_ keeps a redraw from starting another.
 */
#include "plot/PlotForm.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

#include "app/ScreenTexts.h"
#include "app/TabSets.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/MessageBox.h"
#include "core/NormalScores.h"
#include "core/StringTable.h"
#include "data/DetectionChecks.h"
#include "platform/BusyCursor.h"
#include "platform/QtText.h"
#include "platform/Twips.h"
#include "plot/PlotTransform.h"

namespace {

using platform::qs;

// An empty family leaves the application's default font. The length is passed along because a
// string_view need not end in a null character.
QFont labelFont(std::string_view family) {
    QFont f;
    if (!family.empty()) f.setFamily(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    return f;
}

// The size a label takes for its caption, in twips.
TextSize measureCaption(std::string_view font, std::string_view caption) {
    // The width is that of the widest line and the height is the line spacing times the number of
    // lines, so a caption of three lines is three spacings high. An empty caption still splits
    // into one empty line and gets width 0 with one line of height.
    const QFontMetricsF fm(labelFont(font));
    QString text = platform::screenText(std::string(caption));
    const QStringList lines = text.split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& l : lines) width = std::max(width, fm.horizontalAdvance(l));
    const double height = fm.lineSpacing() * static_cast<double>(lines.size());
    // Rounded up to whole pixels before the conversion; rounding down could clip the last
    // character or line.
    return TextSize{twips::fromPixels(static_cast<int>(std::ceil(width))) ,
                    twips::fromPixels(static_cast<int>(std::ceil(height)))};
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; higher bits are ignored.
// For example 0xFF8000 gives 255, 128, 0.
QColor colourOf(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// The clock is read once and taken apart, so date and time belong to the same moment even around
// midnight.
PlotClock now() {
    const QDateTime t = QDateTime::currentDateTime();
    return PlotClock{t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                     t.time().second()};
}

bool developerAccount() { return G.GebruikersNaam == TARVOMET_DEVELOPER_ACCOUNT; }

}  // namespace

// ---------------------------------------------------------------------------
void paintPlot(QPainter& painter, const PlotModel& model, double pixelsPerTwip) {
    // Save and restore give the caller its own pen back.
    painter.save();
    QPen pen;
    pen.setWidth(1);
    // A cosmetic pen stays one device pixel wide whatever transformation the painter carries, so
    // lines do not thicken with scaling.
    pen.setCosmetic(true);
    const auto draw = [&](double x1, double y1, double x2, double y2, std::uint32_t colour) {
        pen.setColor(colourOf(colour));
        painter.setPen(pen);
        painter.drawLine(QPointF(x1 * pixelsPerTwip, y1 * pixelsPerTwip), QPointF(x2 * pixelsPerTwip, y2 * pixelsPerTwip));
    };
    // The limit lines follow the strokes so that they lie on top where they cross.
    for (const Stroke& s : model.strokes) draw(s.x1, s.y1, s.x2, s.y2, s.colour);
    for (const LimitLine* l : {&model.LnLowLimit, &model.LnUpLimit})
        if (l->visible) draw(l->x1, l->y1, l->x2, l->y2, kRed);
    painter.restore();
}

PlotPicture::PlotPicture(const PlotModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("PicPlot");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Mouse presses on the picture stop here and do not travel up to the body, whose event filter
    // would otherwise take them as limit presses in Form_MouseDown.
    setAttribute(Qt::WA_NoMousePropagation);
}

// The model works in twips, so PlotStatus asks for the size through these two, and a resized
// picture is picked up at the next redraw.
double PlotPicture::scaleWidth() const { return twips::fromPixels(width()); }
double PlotPicture::scaleHeight() const { return twips::fromPixels(height()); }

void PlotPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The scale is the inverse of the twips in one pixel: at 15 twips a pixel, x = 300 is drawn at
    // pixel 20.
    paintPlot(painter, model_, 1.0 / twips::fromPixels(1));
}

// ---------------------------------------------------------------------------
PlotForm::PlotForm()
    : AnalysisWindow(FrameKind::Plot, "PlotForm", 15360, 11776), model(measureCaption), Transf(model.st.Transf) {
    TabPlotform = tabStrip();
    TabPlotform->setObjectName("TabPlotform");
    // As with the picture, presses on the strip must not reach the body's limit handling.
    TabPlotform->setAttribute(Qt::WA_NoMousePropagation);

    // File: Print, Close all data, Exit.
    MenuFile = addMenu("MenuFile", 30);
    MenuPrinterPrint = addEntry(MenuFile, "MenuPrinterPrint", 1780, [this] { MenuPrinterPrint_Click(); });
    MenuPrinterPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuClose = addEntry(MenuFile, "MenuClose", 36, [this] { MenuClose_Click(); });
    addSeparator(MenuFile, "scheiding");
    MenuExit = addEntry(MenuFile, "MenuExit", 48, [this] { MenuExit_Click(); });

    // Transformation.
    MenuTrans = addMenu("MenuTrans", 1900);
    for (const Transformation& t : kTransformations) {
        // The handler captures its own copy of the code, so it does not depend on the loop
        // variable when the entry is clicked later.
        const std::string code = t.code;
        transformationItems[t.menuItem] =
            addEntry(MenuTrans, t.menuItem, t.caption, [this, code] { applyTransformationItem(code); });
    }

    // LOQ/Regression range.
    MenuDetec = addMenu("MenuDetec", 1770);
    MenuLowLim = addEntry(MenuDetec, "MenuLowLim", 1771, [this] { MenuLowLim_Click(); });
    MenuUpLim = addEntry(MenuDetec, "MenuUpLim", 1772, [this] { MenuUpLim_Click(); });
    MenuRemDetec = addEntry(MenuDetec, "MenuRemDetec", 1773, [this] { MenuRemDetec_Click(); });
    MenuRedraw = addEntry(MenuDetec, "MenuRedraw", 1779, [this] { MenuRedraw_Click(); });

    // Two menus nobody reaches: the regression line and the developer's plots.
    MenuRegres = addMenu("MenuRegres", 1776);
    MenuRegres->menuAction()->setVisible(false);
    MenuRegres->menuAction()->setEnabled(false);
    MemuOtherPlots = addMenu("MemuOtherPlots", 0);
    MemuOtherPlots->setTitle("Probability plots");
    MemuOtherPlots->menuAction()->setProperty("Tag", QVariant());
    MemuOtherPlots->menuAction()->setVisible(false);
    MemuOtherPlots->menuAction()->setEnabled(false);
    addMenuVerd(MemuOtherPlots);
    MenuVerd->setObjectName("menuVerd");
    MenuVerd->setVisible(false);
    MenuVerd->setEnabled(false);
    // These entries have literal captions: text number 0 is passed, the caption is set afterwards,
    // and an invalid QVariant clears the Tag property.
    const auto fixedEntry = [this](const char* name, const char* caption, std::function<void()> handler) {
        QAction* a = addEntry(MemuOtherPlots, name, 0, std::move(handler));
        a->setText(QString::fromLatin1(caption));
        a->setProperty("Tag", QVariant());
        return a;
    };
    memuTARVOplot = fixedEntry("memuTARVOplot", "TARVOMET", [this] { memuTARVOplot_Click(); });
    MenuInvPlot = fixedEntry("MenuInvPlot", "Inverse Plot", [this] { MenuInvPlot_Click(); });
    MenuAnnexEPlot = fixedEntry("MenuAnnexEPlot", "EN689 Annex E plot", [this] { MenuAnnexEPlot_Click(); });
    for (QAction* a : {memuTARVOplot, MenuInvPlot, MenuAnnexEPlot}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    // Made after the loop above, so it is not hidden or disabled with the other three entries.
    MenuDevelop = fixedEntry("MenuDevelop", "Develop", [this] { MenuDevelop_Click(); });

    // Statistics: defined hidden.
    buildToolsMenu();
    MenuTools->setObjectName("menuTools");
    MenuTools->menuAction()->setVisible(false);
    MenuPlot->setVisible(false);
    MenuExtrpol->setObjectName("menuExtrPol");
    MenuExtrpol->menuAction()->setObjectName("menuExtrPol");
    buildHelpMenu();
    MenuReg->setVisible(true);

    // The plot surface, its labels and its limit bars.
    PicPlot = new PlotPicture(model, body());
    // Each model label gets one widget, filed under its name. showControls looks widgets up by
    // that name without a null check, so names must be unique and a label added to the model after
    // this loop would have no widget.
    for (const PlotLabel& l : model.labels.all()) {
        QLabel* w = new QLabel(PicPlot);
        w->setObjectName(qs(l.name));
        // Plain text keeps a caption with characters such as "<" from being read as markup.
        w->setTextFormat(Qt::PlainText);
        w->setFont(labelFont(l.font));
        w->setVisible(l.visible);
        labels_[l.name] = w;
    }
    labels_["LblLnLOQ"]->setToolTip("LOQ level within the current dataset");
    labels_["LblLnURR"]->setToolTip("URR level within the current dataset");
    const auto bar = [this](const char* name, Qt::Orientation o, LimitBarId id) {
        QScrollBar* b = new QScrollBar(o, PicPlot);
        b->setObjectName(name);
        b->setRange(0, 100);
        // Without tracking, valueChanged comes when the slider is released and not during the
        // drag, so one drag gives one limit check and at most one message box.
        b->setTracking(false);
        b->setVisible(false);
        b->setEnabled(false);
        // Only a user's move reads a limit back; positions set by the program are set blocked.
        connect(b, &QScrollBar::valueChanged, this, [this, id](int v) { barMoved(id, v); });
        return b;
    };
    VScLowLimit = bar("VScLowLimit", Qt::Vertical, LimitBarId::VScLowLimit);
    VScUplimit = bar("VScUplimit", Qt::Vertical, LimitBarId::VScUplimit);
    HScLowLimit = bar("HScLowLimit", Qt::Horizontal, LimitBarId::HScLowLimit);
    HScUplimit = bar("HScUplimit", Qt::Horizontal, LimitBarId::HScUplimit);
    {
        // Blocked while the starting positions are set; otherwise each setValue would call
        // barMoved and start a limit check and a redraw inside the constructor.
        const QSignalBlocker b1(VScLowLimit), b2(HScUplimit);
        VScLowLimit->setValue(100);
        HScUplimit->setValue(100);
    }
    // Presses on the free margin of the body arrive through eventFilter.
    body()->installEventFilter(this);

    layoutPlot(true);
    setCaptionNumber(1700);
    // Labels with a fixed tooltip keep it in this window.
    SchermTekstenLaden(this, {.clearTooltipWithoutNumber = false});
    showControls();
}

void PlotForm::layoutPlot(bool loading) {
    // The strip fills the inner area less 120 twips each way; the picture sits inside it.
    // While loading, the inner area is the window less its menu bar (the central area
    // is laid out only when the window shows).
    const double innerW = twips::fromPixels(loading ? width() : body()->width());
    const double innerH = twips::fromPixels(loading ? height() - menuBar()->sizeHint().height() : body()->height());
    // With an inner area of 15360 by 11000 the strip is 15240 by 10880 at (60, 60). The picture
    // then starts at (120, 1020) and is 15120 by 9920: 60 twips inside the strip left and right,
    // 960 below its top for the tabs, and level with its bottom edge.
    const double stripW = innerW - 120, stripH = innerH - 120;
    placeTabStrip(60, 60, stripW, stripH);
    twips::setGeometryTwips(PicPlot, 60 + 60, 60 + 960, stripW - 120, stripH - 960);
    PicPlot->raise();
}

// Gives nullptr for an unknown name; find is used because operator[] would add an empty entry.
QLabel* PlotForm::label(const std::string& name) const {
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------
void PlotForm::buildPlotTabs() {
    // The plot tab always stands fifth: the window is reached only with raw data of
    // more than two values; the test and mean tabs need a valid limit value.
    std::vector<TabDef> tabs;
    for (const TabDef& t : allTabs()) {
        // Form_Activate selects the plot tab by the fixed index 4, so a tab left out here must not
        // stand before it.
        if ((t.key == tabkey::Extrapolation || t.key == tabkey::Mean) && !G.TestsBeschikbaar) continue;
        tabs.push_back(t);
    }
    buildTabs(tabs);
}

// Also runs after a press beside the picture that raised no message, so it must stay repeatable.
// The redraw comes last because it draws from the scores and the transformation prepared above it.
void PlotForm::Form_Activate() {
    StatusBepalen();
    G.VensterNaam = LoadResString(86);
    buildPlotTabs();
    // Its own tab: the click handling would find its own caption and do nothing.
    TabPlotform->setCurrentIndexSilently(4);
    update();
    G.Methode.clear();
    NormaleScores(G.M);
    platform::setBusy(false);
    // Transf is empty until a transformation has been chosen, so the first activation starts with
    // the logarithm.
    if (Transf.empty()) {
        MenuLog_Click();
    } else {
        // Other windows put logarithms into CTransf: the chosen transformation is
        // applied again, or the logarithm where the data no longer allow it.
        if (transformationRefused(Transf)) Transf = "Log(x)";
        applyTransformation(Transf);
    }
    if (developerAccount()) MemuOtherPlots->menuAction()->setVisible(true);
    PlotStatus();
}

// Hands the model the account flag and the time, has the free function of the same name rebuild it
// for the picture's size, then copies the result to the widgets. The :: is needed because the
// plain name would find this member.
void PlotForm::PlotStatus() {
    // A redraw started while one runs (a message box, a bar) does not run again.
    if (inRedraw_) return;
    inRedraw_ = true;
    ++redraws_;
    model.st.developer = developerAccount();
    model.clock = now();
    ::PlotStatus(model, PicPlot->scaleWidth(), PicPlot->scaleHeight());
    showControls();
    // Cleared only after showControls, so barMoved too ignores whatever happens while widgets are
    // being set.
    inRedraw_ = false;
}

// Copies one way, from model to widgets. A change made directly to a widget's text, place or
// visibility is lost at the next call, so changes belong in the model.
void PlotForm::showControls() {
    for (const PlotLabel& l : model.labels.all()) {
        QLabel* w = labels_[l.name];
        w->setText(platform::screenText(l.caption));
        w->setAlignment(l.alignment == 1 ? Qt::AlignRight : l.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        // The shift is added to the label's own position, and the size is kept to at least 15
        // twips so that an empty label still has a valid rectangle.
        twips::setGeometryTwips(w, l.left + l.shiftX, l.top + l.shiftY, std::max(l.width, 15.0),
                                std::max(l.height, 15.0));
        w->setVisible(l.visible);
    }
    const std::pair<QScrollBar*, const LimitBar*> bars[] = {{VScLowLimit, &model.VScLowLimit},
                                                            {VScUplimit, &model.VScUplimit},
                                                            {HScLowLimit, &model.HScLowLimit},
                                                            {HScUplimit, &model.HScUplimit}};
    for (const auto& [w, b] : bars) {
        // ResetAll and beforePrint call this outside a redraw, when inRedraw_ does not stop
        // barMoved. Without the blocker, setting a position there would be taken for a user's
        // move.
        const QSignalBlocker block(w);
        w->setValue(b->value);
        // Only the length along the bar has a minimum; its thickness is taken from the model as it
        // is.
        const bool vertical = w->orientation() == Qt::Vertical;
        twips::setGeometryTwips(w, b->left, b->top, vertical ? b->width : std::max(b->width, 15.0),
                                vertical ? std::max(b->height, 15.0) : b->height);
        w->setEnabled(b->enabled);
        w->setVisible(b->visible);
    }
    // The strip is only ever shown here; a false flag leaves it as it stands.
    if (model.tabStripVisible) TabPlotform->setVisible(true);
    if (MenuExtrpol) MenuExtrpol->menuAction()->setEnabled(model.extrPolEnabled);
    PicPlot->update();
}

// Holds the strokes and limit lines only: labels and bars are child widgets that paintPlot does
// not draw.
QImage PlotForm::pictureImage() const {
    QImage image(PicPlot->size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPlot(painter, model, 1.0 / twips::fromPixels(1));
    return image;
}

// ---------------------------------------------------------------------------
void PlotForm::applyTransformationItem(const std::string& code) {
    // Asked before anything changes, so a refused choice leaves the current transformation and
    // picture in place.
    if (transformationRefused(code)) {
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
        return;
    }
    {
        const platform::BusyCursor busy;
        applyTransformation(code);
        Transf = code;
    }
    PlotStatus();
}

void PlotForm::MenuLowLim_Click() {
    ::MenuLowLim(model);
    PlotStatus();
}

void PlotForm::MenuUpLim_Click() {
    ::MenuUpLim(model);
    PlotStatus();
}

void PlotForm::MenuRemDetec_Click() {
    ::MenuRemDetec(model);
    PlotStatus();
}

void PlotForm::MenuRedraw_Click() {
    // Comes first because PlotStatus scales the drawing to the picture's size, which this sets
    // from the body as it is now.
    layoutPlot(false);
    RedrawReset(model);
    PlotStatus();
}

// Shows the reset model without PlotStatus, which would compute the plot again. repaint draws at
// once, where update would wait for the event loop.
void PlotForm::ResetAll() {
    ::ResetAll(model);
    showControls();
    repaint();
}

void PlotForm::choosePlotType(const char* type) {
    // Also decides whether presses beside the picture count: Form_MouseDown acts only for
    // "TARVOMET".
    G.PlotType = type;
    PlotStatus();
    update();
}

void PlotForm::MenuDevelop_Click() {
    // Switched in the model and not on the widget, since showControls sets the widget's visibility
    // from here.
    PlotLabel& l = model.labels["LblOntwikkel"];
    l.visible = !l.visible;
    PlotStatus();
    update();
}

// Both guards are set anew on each call, so the tabs get their Tests guard back once the limit
// value is valid again.
void PlotForm::tabClickFirst() {
    // The test and mean tabs while the limit value is not valid lead nowhere: they
    // count as no match, which runs the window's own activation again.
    for (NavTarget& t : rules().targets)
        if (t.key == tabkey::Extrapolation || t.key == tabkey::Mean)
            t.guard = G.TestsBeschikbaar ? NavGuard::Tests : NavGuard::Own;
}

// Uses showControls alone, so the bars disappear without the plot being rebuilt.
void PlotForm::beforePrint() {
    hideBarsForPrint(model);
    showControls();
}

// ---------------------------------------------------------------------------
void PlotForm::checkCandidate(bool lower, double candidate) {
    // The checks work on a local copy that is dropped afterwards. Callers learn the outcome from
    // G.Melding, which they must clear beforehand.
    double g = candidate;
    if (lower)
        ControleOndergrens(g);
    else
        ControleBovengrens(g);
}

void PlotForm::barMoved(LimitBarId id, int v) {
    if (inRedraw_) return;
    // Cleared first, so that a message left by an earlier action is not shown for this move.
    G.Melding.clear();
    double candidate = 0;
    // When the position yields no candidate, no limit is checked and only the redraw below runs,
    // which puts the bar back in line with the model.
    if (barCandidate(model, id, v, candidate)) {
        model.st.NieuweGrens = candidate;
        checkCandidate(id == LimitBarId::VScLowLimit || id == LimitBarId::HScLowLimit, candidate);
    }
    if (!G.Melding.empty()) MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
    // The line follows the limit stored, corrected or not.
    PlotStatus();
}

void PlotForm::Form_MouseDown(double Y) {
    if (G.PlotType != "TARVOMET") return;
    G.Melding.clear();
    double candidate = 0;
    // Y and the height passed along are both in twips of the body, not of the picture.
    const PressCheck check = pressCandidate(model, Y, twips::fromPixels(body()->height()), candidate);
    if (check != PressCheck::None) checkCandidate(check == PressCheck::Lower, candidate);
    // A message means a redraw is enough; without one the whole activation runs again, also when
    // the press gave no candidate.
    if (!G.Melding.empty()) {
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
        PlotStatus();
    } else {
        Form_Activate();
    }
}

// Takes a press of any mouse button on the body and returns true, so the body itself does not
// handle it; other events go on to the base class.
bool PlotForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == body() && e->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(e);
        Form_MouseDown(twips::fromPixels(static_cast<int>(me->position().y())));
        return true;
    }
    return AnalysisWindow::eventFilter(watched, e);
}
