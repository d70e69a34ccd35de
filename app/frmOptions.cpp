/*
 * Shows a modeless dialog in which choosing a tab swaps the visible page. All four pages exist
 * from the start, and tbsOptions_Click() swaps them by moving them in and out of the window.
 * Mouse, keyboard and Ctrl+Tab all change the tab bar's current index, and its currentChanged
 * signal is the one route to that method. OK, Cancel and the close box end in Form_Unload(), while
 * Apply leaves the dialog open.
 */
#include "app/frmOptions.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include "core/MessageBox.h"
#include "platform/Twips.h"

namespace {
QPointer<frmOptions>& instance() {
    static QPointer<frmOptions> p;
    return p;
}

constexpr double kPageIn = 210;
// Far enough left to hide a page entirely: with a width of 5685 its right edge lies at -14315.
constexpr double kPageOut = -20000;
constexpr double kPageTop = 480;
constexpr double kPageWidth = 5685;
constexpr double kPageHeight = 3780;
}  // namespace

frmOptions::frmOptions() : QWidget(nullptr, Qt::Window) {
    setObjectName("frmOptions");
    setWindowTitle(QStringLiteral("Options"));
    twips::resizeTwips(this, 6165, 5085);

    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName("tbsOptions");
    const char* tips[4] = {"Set Options for Group 1", "Set options for Group 2", "Set Options for Group 3",
                           "Set Options for Group 4"};
    for (int i = 0; i < 4; ++i) {
        const int t = tbsOptions->addTab(QStringLiteral("Group %1").arg(i + 1));
        tbsOptions->setTabData(t, QStringLiteral("Group%1").arg(i + 1));
        tbsOptions->setTabToolTip(t, QString::fromLatin1(tips[i]));
    }
    twips::setGeometryTwips(tbsOptions, 105, 120, 5895, 360);

    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("picOptions%1").arg(i));
        // The tab bar makes the first tab added its current one, so page 0 has to start inside the
        // window to match it.
        twips::setGeometryTwips(page, i == 0 ? kPageIn : kPageOut, kPageTop, kPageWidth, kPageHeight);
        auto* frame = new QGroupBox(QStringLiteral("Sample %1").arg(i + 1), page);
        frame->setObjectName(QStringLiteral("fraSample%1").arg(i + 1));
        twips::setGeometryTwips(frame, 210, 105, 2100, 1995);
        picOptions[static_cast<size_t>(i)] = page;
        fraSample[static_cast<size_t>(i)] = frame;
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdApply = new QPushButton(QStringLiteral("Apply"), this);
    cmdApply->setObjectName("cmdApply");
    twips::setGeometryTwips(cmdOK, 2490, 4455, 1095, 375);
    twips::setGeometryTwips(cmdCancel, 3720, 4455, 1095, 375);
    twips::setGeometryTwips(cmdApply, 4920, 4455, 1095, 375);

    // Connected only now because adding the first tab already sends currentChanged, at a moment
    // when picOptions still holds null pointers.
    connect(tbsOptions, &QTabBar::currentChanged, this, [this] { tbsOptions_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });

    // The dialog sees key presses before its controls.
    installEventFilter(this);
    // Key presses go to the control that has the focus, so a filter on the dialog alone would come
    // too late. The search covers nested children but only those existing now; a control added
    // later needs its own filter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // Form_Load: one move centres the dialog.
    twips::centreOnScreen(this);
}

frmOptions::~frmOptions() {
    if (instance() == this) instance() = nullptr;
}

void frmOptions::tbsOptions_Click() {
    const int selected = tbsOptions->currentIndex();
    // Stops at the smaller of the tab count and the page count, so an extra tab could not index
    // past the array.
    for (int i = 0; i < tbsOptions->count() && i < static_cast<int>(picOptions.size()); ++i) {
        QWidget* page = picOptions[static_cast<size_t>(i)];
        const bool in = i == selected;
        twips::moveTwips(page, in ? kPageIn : kPageOut, kPageTop);
        // A page moved out is still shown as far as Qt is concerned; disabling it keeps its
        // controls out of the Tab order.
        page->setEnabled(in);
    }
}

bool frmOptions::Form_KeyDown(int key, Qt::KeyboardModifiers shift) {
    // The modifiers must be exactly Ctrl; with Shift or Alt held as well, the key is left to
    // others.
    if (key != Qt::Key_Tab || shift != Qt::ControlModifier) return false;
    const int next = tbsOptions->currentIndex() + 1;
    // From the last tab, index 3, next is 4, which equals the count and wraps to 0. Setting the
    // index sends currentChanged, which moves the pages, so no direct call is needed.
    tbsOptions->setCurrentIndex(next >= tbsOptions->count() ? 0 : next);
    return true;
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            // Claim the shortcut so the key press comes here; act on the press only.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            // Returning true stops the event here, so the focused control does not also act on the
            // Tab.
            return Form_KeyDown(key->key(), key->modifiers());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmOptions::cmdOK_Click() {
    MsgBox("Place code here to set options and close dialog!");
    Form_Unload();
}

void frmOptions::cmdApply_Click() { MsgBox("Place code here to set options w/o closing dialog!"); }

void frmOptions::cmdCancel_Click() { Form_Unload(); }

void frmOptions::closeEvent(QCloseEvent* e) {
    e->accept();
    Form_Unload();
}

void frmOptions::Form_Unload() {
    // Makes repeated calls harmless, such as a close event that follows a button click before the
    // object is deleted.
    if (unloaded_) return;
    unloaded_ = true;
    // Released before the delayed delete, so showOptionsDialog() called in between makes a new
    // dialog and does not show the one about to go.
    if (instance() == this) instance() = nullptr;
    hide();
    deleteLater();
}

frmOptions* frmOptionsLoaded() { return instance().data(); }

frmOptions& showOptionsDialog() {
    QPointer<frmOptions>& p = instance();
    // Only a newly made dialog is centred below; one already open stays where it is and is just
    // brought to the front.
    const bool loading = !p;
    if (loading) p = new frmOptions;
    p->show();
    // The window frame is known once shown: centre the new window with it.
    if (loading) twips::centreOnScreen(p);
    p->raise();
    p->activateWindow();
    return *p;
}
