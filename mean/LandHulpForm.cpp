/*
 * Shows the running state of an iterative search in a small window: the starting interval, the
 * kind of the last step with its two bounds, and the factor found. The free functions below manage
 * one shared instance, and the show calls only copy ready-made texts into its boxes. Each of these
 * calls ends in a repaint, so a caller that is busy computing still gets its progress on screen.
 */
#include "mean/LandHulpForm.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "platform/Twips.h"

namespace {
// QPointer turns null by itself when the window is deleted, also when a parent widget deletes it,
// so the tests below cannot see a dangling pointer.
QPointer<LandHulpForm> instance;

QLabel* label(QWidget* parent, const char* name, const char* text, double l, double t, double w, double h) {
    auto* lbl = new QLabel(QString::fromLatin1(text), parent);
    lbl->setObjectName(name);
    twips::setGeometryTwips(lbl, l, t, w, h);
    return lbl;
}

QLineEdit* textBox(QWidget* parent, const QString& name, double l, double t, double w, double h) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(QFont("Courier New"));
    twips::setGeometryTwips(box, l, t, w, h);
    return box;
}
}  // namespace

LandHulpForm::LandHulpForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("LandHulpForm");
    setWindowTitle("Calculating the Confidence Factor");
    setFont(QFont("Arial"));

    InitLbl = label(this, "InitLbl", "Initial Interval", 660, 120, 915, 210);
    InitTxb[0] = textBox(this, "InitTxb_0", 1860, 120, 2055, 210);
    StreepjeLbl[0] = label(this, "StreepjeLbl_0", "to", 4140, 120, 150, 210);
    InitTxb[1] = textBox(this, "InitTxb_1", 4500, 120, 2055, 210);
    Secant = label(this, "Secant", " Secant + ", 900, 600, 765, 210);
    SecantTxb[0] = textBox(this, "SecantTxb_0", 1860, 600, 2055, 210);
    StreepjeLbl[1] = label(this, "StreepjeLbl_1", "to", 4140, 600, 150, 210);
    SecantTxb[1] = textBox(this, "SecantTxb_1", 4500, 600, 2055, 210);
    ConFactLbl = label(this, "ConFactLbl",
                       "Land's factor C to calculate the upper confidence limit of the aritmetic mean in a "
                       "Lognormal distribution",
                       300, 1005, 3975, 390);
    ConFactLbl->setWordWrap(true);
    ConFactTxb = textBox(this, "ConFactTxb", 4500, 1095, 2055, 210);

    twips::resizeTwips(this, 6804, 2268);
    twips::centreOnScreen(this);
}

void LandHulpForm::showOwnedBy(QWidget* owner) {
    // Qt::Window has to be passed again, or the form would become a child drawn inside its owner.
    // setParent also hides the widget, which is why show() comes after it. A null owner leaves the
    // present parent in place.
    if (owner && parentWidget() != owner) setParent(owner, windowFlags() | Qt::Window);
    show();
    raise();
}

void LandHulpForm::showSearchStart(const std::string& x1, const std::string& x2) {
    InitTxb[0]->setText(QString::fromStdString(x1));
    InitTxb[1]->setText(QString::fromStdString(x2));
    SecantTxb[0]->clear();
    SecantTxb[1]->clear();
    ConFactTxb->clear();
    repaint();
}

void LandHulpForm::showStep(const std::string& kind, const std::string& b, const std::string& a, bool wholeWindow) {
    Secant->setText(QString::fromStdString(kind));
    SecantTxb[0]->setText(QString::fromStdString(b));
    SecantTxb[1]->setText(QString::fromStdString(a));
    if (wholeWindow) {
        repaint();
    } else {
        // The two bound boxes already hold their new texts here, but they are redrawn only with a
        // later paint.
        Secant->repaint();
    }
}

void LandHulpForm::showFactor(const std::string& c) {
    ConFactTxb->setText(QString::fromStdString(c));
    ConFactTxb->repaint();
}

LandHulpForm& landHulpForm() {
    if (!instance) instance = new LandHulpForm();
    return *instance;
}

bool landHulpFormLoaded() { return !instance.isNull(); }

// Deleting null does nothing, so a call without an instance is harmless, and a later
// landHulpForm() builds a new one.
void destroyLandHulpForm() { delete instance.data(); }
