/*
 * Gives the analysis windows their common frame: the tab strip, the menus, the moves between
 * windows, printing and the end of the program. A tab chosen by mouse or keyboard arrives as
 * TabStrip::userSelected; tabClick asks tabNavigation what it means and navigateTo carries it out.
 * Menu commands that lead to a tab take the same road through selectTabByKey. showForm and
 * hideForm keep track of the one active window, which decides whether Form_Activate runs. Strips
 * that share a font are held in one list, and laying out one of them can lay out the others again.
 */
#include "app/WindowFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTab>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "app/DensityPicture.h"
#include "app/Forms.h"
#include "app/HelpContexts.h"
#include "app/MainWindowLink.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "platform/Help.h"
#include "platform/Printing.h"
#include "platform/QtText.h"
#include "platform/Twips.h"

namespace {
using platform::res;

// The window last shown through showForm, not owned. It is null after that window is hidden or
// destroyed, and then the next showForm runs an activation even for the same window.
AnalysisWindow* g_active = nullptr;
// Set by endProgram before the end function runs; closeEvent reads it so that the quit question is
// not asked again.
bool g_ending = false;

void defaultEnd() { QCoreApplication::exit(0); }
// Replaceable through setEndProgramFunction, so that ending the program need not stop the event
// loop.
EndProgramFunction g_end = defaultEnd;
}  // namespace

// ---------------------------------------------------------------------------
void NavTabBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        const int index = tabAt(e->position().toPoint());
        if (index >= 0) {
            {
                // Without the block, currentChanged would make TabStrip emit userSelected as well,
                // and one click would navigate twice.
                const QSignalBlocker block(this);
                setCurrentIndex(index);
            }
            e->accept();
            // Sent after the index is set, because tabClick reads the current tab and not the
            // number passed here. It is also sent for a press on the tab that is already current,
            // where currentChanged would stay silent.
            emit userSelected(index);
            return;
        }
    }
    QTabBar::mousePressEvent(e);
}

// QTabBar changes the current tab on a wheel turn, and here that would open another window.
void NavTabBar::wheelEvent(QWheelEvent* e) { e->ignore(); }

QSize NavTabBar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    // The same amount comes off each tab. fitTo measures with QTabBar::tabSizeHint directly, so an
    // earlier squeeze does not enter its sums.
    size.setWidth(size.width() - squeeze_);
    return size;
}

// Makes the tabs fit in three stages: first the spare room beside the captions is cut, then the
// font shrinks by half a point at a time and the widths are measured again, and at the smallest
// font the captions are shortened. With keepFont the middle stage is left out, since the font is
// then decided elsewhere.
void NavTabBar::fitTo(int width, bool keepFont) {
    // Room kept beside a caption at the least, both sides together: the style's margins, inside
    // which it draws the caption.
    const int minimumRoom = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this) + 2;
    constexpr double smallestPoints = 7;
    squeeze_ = 0;
    // Each fit starts from the full size, so a strip that has become wider gets its larger font
    // back. For a bar inside a strip this is the strip's own font, which layoutBar sets
    // beforehand.
    setFont(QFont());  // the inherited font
    bool shorten = false;
    const int n = count();
    while (n > 0 && width > 0) {
        const QFontMetrics fm(font());
        int total = 0;
        int room = std::numeric_limits<int>::max();
        for (int i = 0; i < n; ++i) {
            const int hint = QTabBar::tabSizeHint(i).width();
            total += hint;
            // The tab with the least spare room sets the limit, because the cut is equal for all
            // tabs.
            room = std::min(room, hint - fm.size(Qt::TextShowMnemonic, tabText(i)).width());
        }
        if (total <= width) break;
        // Rounded up so that the cuts cover the whole excess: three tabs of 310 together in a
        // width of 300 need (310 - 300 + 2) / 3 = 4 each, which leaves 298.
        const int need = (total - width + n - 1) / n;  // from every tab alike
        const double points = font().pointSizeF();
        if (room - need >= minimumRoom) {
            squeeze_ = need;
            break;
        }
        // A font sized in pixels reports a point size of -1; it cannot be shrunk by points, so it
        // goes straight to shortening.
        if (keepFont || points <= smallestPoints || points <= 0) {
            // Still too wide: the strip shortens the longest captions itself.
            squeeze_ = std::max(0, room - minimumRoom);
            shorten = true;
            break;
        }
        QFont smaller = font();
        // The lower limit is met exactly: 7.3 points becomes 7, not 6.8, and the next round then
        // ends the loop.
        smaller.setPointSizeF(std::max(smallestPoints, points - 0.5));
        setFont(smaller);
    }
    // The tabs are laid out anew from the hints (the call always refreshes the layout).
    setElideMode(shorten ? Qt::ElideRight : Qt::ElideNone);
}

// Repeats the style's own steps, the text rectangle of the tab and then the shortening, to tell
// what a user can read. tabText would return the full caption even when it is cut on screen.
QString NavTabBar::shownCaption(int index) const {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
    return fontMetrics().elidedText(option.text, Qt::ElideRight, textRect.width(), Qt::TextShowMnemonic);
}

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    setObjectName("TabStrip");
    // Mouse events that the strip or its bar leave unhandled stop here and do not reach the
    // window's body.
    setAttribute(Qt::WA_NoMousePropagation);
    panel_ = new QFrame(this);
    static_cast<QFrame*>(panel_)->setFrameShape(QFrame::StyledPanel);
    bar_ = new NavTabBar(this);
    bar_->setObjectName("TabBar");
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // Every tab fits (fitTo), so the strip never scrolls.
    bar_->setUsesScrollButtons(false);
    // A click on a tab takes the focus, so a box being left is checked before navigation.
    bar_->setFocusPolicy(Qt::StrongFocus);
    // Keyboard selection arrives as an unblocked change of the current tab.
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        // The index is -1 when the bar has no current tab, and that is not a choice by the user.
        if (index >= 0) emit userSelected(index);
    });
    connect(bar_, &NavTabBar::userSelected, this, &TabStrip::userSelected);
}

int TabStrip::count() const { return bar_->count(); }
int TabStrip::currentIndex() const { return bar_->currentIndex(); }
QString TabStrip::key(int index) const { return bar_->tabData(index).toString(); }
QString TabStrip::caption(int index) const { return bar_->tabText(index); }
QString TabStrip::currentCaption() const { return caption(currentIndex()); }

int TabStrip::indexOfKey(const QString& k) const {
    for (int i = 0; i < bar_->count(); ++i)
        if (key(i) == k) return i;
    return -1;
}

// numbers_ runs parallel to the tabs of the bar, so each place that adds or removes tabs has to
// change both. An index outside the list gives default numbers.
TabStrip::TabNumbers TabStrip::numbers(int index) const {
    if (index < 0 || index >= static_cast<int>(numbers_.size())) return {};
    return numbers_[static_cast<size_t>(index)];
}

void TabStrip::setTabs(const std::vector<TabDef>& tabs) {
    // Removing and adding tabs moves the current index; unblocked, each move would count as a
    // choice by the user and start navigation.
    const QSignalBlocker block(bar_);
    // A rebuild keeps the selected tab when the new set holds it (a state refresh inside a tab click).
    const QString selected = key(bar_->currentIndex());
    while (bar_->count() > 0) bar_->removeTab(bar_->count() - 1);
    numbers_.clear();
    for (const TabDef& t : tabs) {
        const int i = bar_->addTab(res(t.caption));
        // The key travels with the tab as its data, and later lookups go by it, since positions
        // differ from set to set. The length is passed because a string_view need not end in a
        // null character.
        bar_->setTabData(i, QString::fromUtf8(t.key.data(), static_cast<qsizetype>(t.key.size())));
        bar_->setTabToolTip(i, res(t.tooltip));
        numbers_.push_back({t.caption, t.tooltip});
    }
    // When the selected key is gone the first tab becomes current: with plot selected and a new
    // set without it, index 0 is taken. tabClick notices this by looking up the clicked key again.
    const int keep = selected.isEmpty() ? -1 : indexOfKey(selected);
    if (bar_->count() > 0) bar_->setCurrentIndex(keep >= 0 ? keep : 0);
    layoutBar();
}

// The tab shows its bare string numbers until setTabTexts replaces them; numbers_ keeps them
// available after that.
void TabStrip::addDesignTab(const QString& k, int captionNumber, int tooltipNumber) {
    const QSignalBlocker block(bar_);
    const int i = bar_->addTab(QString::number(captionNumber));
    bar_->setTabData(i, k);
    bar_->setTabToolTip(i, QString::number(tooltipNumber));
    numbers_.push_back({captionNumber, tooltipNumber});
    layoutBar();
}

// The bar is laid out again because a new caption has a new width, which can also change how the
// whole row fits.
void TabStrip::setTabTexts(int index, const QString& c, const QString& tip) {
    const QSignalBlocker block(bar_);
    bar_->setTabText(index, c);
    bar_->setTabToolTip(index, tip);
    layoutBar();
}

// Moves the selection without navigating; a caller that wants the effect of a click calls tabClick
// afterwards, as selectTab does.
void TabStrip::setCurrentIndexSilently(int index) {
    const QSignalBlocker block(bar_);
    bar_->setCurrentIndex(index);
}

void TabStrip::resizeEvent(QResizeEvent*) { layoutBar(); }

namespace {
// The strips whose windows share one tab font.
std::vector<TabStrip*>& fontSharingStrips() {
    static std::vector<TabStrip*> strips;
    return strips;
}
}  // namespace

// The list holds plain pointers, so a strip has to leave it before it is gone; for a strip that
// never shared its font nothing is erased.
TabStrip::~TabStrip() { std::erase(fontSharingStrips(), this); }

void TabStrip::shareFont() {
    // Placing a strip again calls this again; the test keeps each strip in the list once.
    if (sharesFont_) return;
    sharesFont_ = true;
    fontSharingStrips().push_back(this);
    layoutBar();
}

// Finds one font for all sharing strips by fitting a trial bar to the narrowest row: with rows of
// 700 and 640 the font that suits 640 is used in both windows. Strips without a width are passed
// over.
QFont TabStrip::sharedFont() {
    int narrowest = std::numeric_limits<int>::max();
    for (const TabStrip* s : fontSharingStrips())
        if (s->width() > 0) narrowest = std::min(narrowest, s->tabRowWidth(true));
    // Every tab at once is the widest set any window builds: a bar holding them all, fitted to the
    // narrowest row, has the font. A step label over a row counts while hidden too, so that the
    // font does not change when a window shows or hides it.
    NavTabBar widest;
    for (const TabDef& t : allTabs()) widest.addTab(res(t.caption));
    // When no strip has a width yet the limit is still the maximum, and the trial bar keeps its
    // default font.
    if (narrowest < std::numeric_limits<int>::max()) widest.fitTo(narrowest);
    return widest.font();
}

// The result is the width left for tabs, in the strip's own coordinates. With the strip at x = 4,
// 700 wide, and a label starting at 600 in the parent, it is 600 - 4 - 2 = 594.
int TabStrip::tabRowWidth(bool evenHidden) const {
    // A control that the window places over the right end of the tab row (a step label) keeps
    // its place: the tabs end before it.
    int w = width();
    const QWidget* parent = parentWidget();
    if (!parent) return w;
    // Siblings are compared in the parent's coordinates, and only with the height of the tabs, so
    // controls lower down on the panel do not count.
    const QRect row(pos(), QSize(width(), bar_->sizeHint().height()));
    for (const QObject* o : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        // A child that is a window of its own, such as a dialog, has screen coordinates and cannot
        // be compared with the row.
        if (!other || other == this || (other->isHidden() && !evenHidden) || other->isWindow()) continue;
        const QRect g = other->geometry();
        // Only a control that starts right of the middle limits the tabs; one that starts further
        // left would leave them hardly any room.
        if (g.intersects(row) && g.left() > row.center().x()) w = std::min(w, g.left() - x() - 2);
    }
    return std::max(w, 0);
}

// The order matters: the shared font is settled first, the tabs are fitted in it, and only then is
// the bar's height known, from which the panel gets its place.
void TabStrip::layoutBar() {
    if (sharesFont_) {
        // The layout of another strip comes back into this function. The flag is shared by all
        // strips, so such a nested call sets only its own font and does not walk the list again.
        static bool refitting = false;
        const QFont shared = sharedFont();
        if (!refitting) {
            // A strip whose font differs is laid out anew with the shared one.
            refitting = true;
            for (TabStrip* s : fontSharingStrips()) {
                if (s != this && s->font() != shared) {
                    s->setFont(shared);
                    s->layoutBar();
                }
            }
            refitting = false;
        }
        // The bar takes its font from the strip when fitTo resets it, so this has to come before
        // the fit.
        setFont(shared);
    }
    // With a shared font the fit may squeeze or shorten but not pick a size of its own, or the
    // windows would differ again.
    bar_->fitTo(tabRowWidth(), sharesFont_);
    // The bar's height follows its tabs (none before the first set is built).
    const int h = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, width(), h);
    // The panel starts on the bar's last pixel row, so the two join without a gap: for a height of
    // 400 and a bar of 25 it starts at 24 and is 376 high.
    panel_->setGeometry(0, h - 1, width(), std::max(0, height() - h + 1));
}

// ---------------------------------------------------------------------------
AnalysisWindow::AnalysisWindow(FrameKind kind, const QString& objectName, double widthTwips,
                               double heightTwips, QWidget* parent)
    : QMainWindow(parent), kind_(kind), rules_(navigationRules(kind)) {
    setObjectName(objectName);
    // Windows are hidden and shown again during navigation, so closing must not delete them.
    setAttribute(Qt::WA_DeleteOnClose, false);
    body_ = new QWidget(this);
    body_->setObjectName("body");
    setCentralWidget(body_);
    strip_ = new TabStrip(body_);
    // Lowered so that the controls laid over the strip's panel stay visible and can be clicked.
    strip_->lower();
    connect(strip_, &TabStrip::userSelected, this, [this](int) { tabClick(); });
    // F1 where no control carries a number: the window's page of the help.
    platform::setHelpTopic(this, QString::fromLatin1(windowHelpTopic(kind)));
    // Sized before centring, since the centred position depends on the size.
    twips::resizeTwips(this, widthTwips, heightTwips);
    twips::centreOnScreen(this);
}

AnalysisWindow::~AnalysisWindow() {
    // Otherwise activeForm could hand out a destroyed window.
    if (g_active == this) g_active = nullptr;
}

void AnalysisWindow::setCaptionNumber(int number) {
    setWindowTitle(QString::fromStdString(G.VersieTekst) + res(number));
}

// The standard place works out at 11820 by 8480 twips, with a margin of 60 at the left and top.
void AnalysisWindow::placeTabStrip() {
    // The strip is sized from the main window's size, which every frame window shares.
    placeTabStrip(60, 60, 12000 - 180, 9200 - 720);
}

void AnalysisWindow::placeTabStrip(double left, double top, double width, double height) {
    twips::setGeometryTwips(strip_, left, top, width, height);
    strip_->lower();
    // The strip joins the font sharing only once it has its size, because its width takes part in
    // choosing the font for all windows.
    strip_->shareFont();
}

void AnalysisWindow::buildTabs(const std::vector<TabDef>& tabs) { strip_->setTabs(tabs); }

void AnalysisWindow::buildStandardTabs(bool fullOnly) {
    // fullOnly asks for the full set even while testsBeschikbaar is false. Outside modes R and D
    // there is no set, and the strip keeps the tabs it has.
    const std::optional<TabSet> set = standardTabSet(G.InvoerModus, fullOnly || G.TestsBeschikbaar);
    if (set) buildTabs(tabsOf(*set, G.M, G.GMGSDOK, G.NewTvmFile));
}

// Acts as a click on the tab would. The silent selection keeps the signal from running tabClick a
// second time.
void AnalysisWindow::selectTab(int index) {
    if (index < 0 || index >= strip_->count()) return;
    strip_->setCurrentIndexSilently(index);
    tabClick();
}

// True means that the tab was found on the strip, not that another window was opened; tabClick may
// still decide to stay.
bool AnalysisWindow::selectTabByKey(std::string_view k) {
    const int index = strip_->indexOfKey(QString::fromUtf8(k.data(), static_cast<qsizetype>(k.size())));
    if (index < 0) return false;
    selectTab(index);
    return true;
}

// The plot entry follows the tabs on the strip, so the strip has to be built before this is
// called. Menus that a window did not build are passed over.
void AnalysisWindow::updateToolsMenu() {
    if (MenuExtrpol) {
        MenuExtrpol->menuAction()->setVisible(G.TestsBeschikbaar);
        MenuExtrpol->menuAction()->setEnabled(G.TestsBeschikbaar);
    }
    if (MenuPlot && rules_.plotEntry != NavRules::PlotEntry::None)
        MenuPlot->setVisible(strip_->indexOfKey(QStringLiteral("plot")) >= 0);
}

// Showing the target runs its Form_Activate, so the order of the steps counts: the plot type and
// the early clearing of the method are in place before the activation, while the late clearing
// lets the activation still find the old method.
void AnalysisWindow::navigateTo(const NavOutcome& way) {
    AnalysisWindow& to = formFor(way.target);
    hideForm(*this);
    if (way.defaultPlot) G.PlotType = "TARVOMET";
    if (way.clearMethodBefore) G.Methode.clear();
    showForm(to);
    if (way.clearMethodAfter) G.Methode.clear();
}

void AnalysisWindow::tabClick() {
    // The key is copied before the hook runs, since an index could point to another tab after a
    // rebuild.
    const QString clicked = strip_->key(strip_->currentIndex());
    tabClickFirst();
    // The state refresh may rebuild the strip: the clicked tab is followed by its key, and a tab
    // that is gone afterwards leads nowhere.
    const int index = strip_->indexOfKey(clicked);
    if (index < 0) return;
    strip_->setCurrentIndexSilently(index);
    // The refresh may also have hidden the strip; for windows with this rule the click then has no
    // further effect.
    if (rules_.stripVisibleTest && strip_->isHidden()) return;

    const std::string key = clicked.toStdString();
    NavOutcome way = tabNavigation(rules_, key, navState(G), G.VensterNaam);
    // The rules do not know this key, so the window decides through its own hook.
    if (way.kind == NavOutcome::Kind::NoMatch) {
        noMatchTab();
        return;
    }
    if (way.kind == NavOutcome::Kind::OwnName) return;
    if (key == tabkey::Raw) {
        // The hook may change the data block: the guard is read afterwards.
        beforeRawDataTab();
        // The first outcome was worked out from the state before the hook and may no longer hold.
        way = tabNavigation(rules_, key, navState(G), G.VensterNaam);
    }
    if (way.kind == NavOutcome::Kind::Go) navigateTo(way);  // otherwise the clicked tab stays selected
}

// ---------------------------------------------------------------------------
void AnalysisWindow::toolsHandOver(ToolsEntry entry) {
    // The yearly and the country entries lead to the UCL window, the other entries to PercEx.
    const bool toMean = entry == ToolsEntry::Jahr || entry == ToolsEntry::Land;
    // 1. The target's tab on this window's strip; its click handling may already open the target.
    if (G.InvoerModus == "R" || G.InvoerModus == "D")
        selectTabByKey(toMean ? tabkey::Mean : tabkey::Extrapolation);
    // 2. The method chosen before the target computes.
    if (entry == ToolsEntry::Jahr) G.Methode = "Ap";
    // Set after the tab selection in step 1, because navigateTo can clear G.Methode on the way and
    // the choice would be lost.
    if (entry == ToolsEntry::Land && rules_.landSetsMethod) G.Methode = "Ex";
    // 3. This window hidden, the target shown.
    AnalysisWindow& target = formFor(toMean ? FrameKind::UCL : FrameKind::PercEx);
    // When step 1 has already opened the target, it is the active window, so hiding this one
    // changes nothing and showForm does not activate the target twice.
    hideForm(*this);
    showForm(target);
    // 4. The target runs the method, as a press of its button would.
    target.runHandedOverMethod(entry);
}

// Works as a click on the plot tab. When the strip does not hold that tab, selectTabByKey returns
// false and nothing happens.
void AnalysisWindow::MenuPlot_Click() {
    switch (rules_.plotEntry) {
    case NavRules::PlotEntry::None: return;
    case NavRules::PlotEntry::RawModeOnly:
        if (G.InvoerModus != "R") return;
        break;
    case NavRules::PlotEntry::Always: break;
    }
    // The fifth tab is the plot tab whenever the entry is offered; the key keeps it so otherwise too.
    selectTabByKey(tabkey::Plot);
}

// ---------------------------------------------------------------------------
void AnalysisWindow::MenuClose_Click() {
    // The sets of keysOf all begin with the basis tab, so with such a set this takes the usual way
    // to the main window before the data are closed.
    selectTab(0);
    mainWindow().closeAllData();
}

void AnalysisWindow::MenuExit_Click() { mainWindow().exitProgram(); }
void AnalysisWindow::MenuHelpIndex_Click() { mainWindow().helpIndex(); }
void AnalysisWindow::MenuHelpZoeken_Click() { mainWindow().helpSearch(); }
void AnalysisWindow::MenuAbout_Click() { mainWindow().showAbout(); }

void AnalysisWindow::MenuPrinterPrint_Click() {
    beforePrint();
    // repaint draws at once, where update would only queue the drawing until after the page was
    // printed.
    if (rules_.repaintBeforePrint) repaint();
    platform::Printer& p = platform::printer();
    bool ok = p.printWidget(centralWidget() ? centralWidget() : this);
    // endDoc stands before ok so that an active job is ended even when drawing the widget has
    // failed; success needs both.
    if (p.jobActive()) ok = p.endDoc() && ok;
    if (!ok) showPrintFailure();
}

void showPrintFailure() {
    G.MeldingTitel = LoadResString(755);
    G.Melding = LoadResString(760);
    MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
}

// ---------------------------------------------------------------------------
namespace {
// A menu whose caption holds its string number until the control-text loop runs.
QMenu* numberedMenu(QWidget* parent, const char* name, int number) {
    QMenu* m = new QMenu(QString::number(number), parent);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    // The number stays in the Tag property, so the text can still be looked up after the caption
    // has been replaced.
    m->menuAction()->setProperty("Tag", number);
    return m;
}
}  // namespace

// The owner becomes the Qt parent and deletes the entry with itself; the caller still has to add
// it to a menu or bar.
QAction* numberedEntry(QObject* owner, const char* name, int number) {
    QAction* a = new QAction(QString::number(number), owner);
    a->setObjectName(name);
    a->setProperty("Tag", number);
    return a;
}

QMenu* AnalysisWindow::addMenu(const char* name, int number) {
    QMenu* m = numberedMenu(this, name, number);
    menuBar()->addMenu(m);
    return m;
}

QMenu* AnalysisWindow::addSubMenu(QMenu* parent, const char* name, int number) {
    QMenu* m = numberedMenu(parent, name, number);
    parent->addMenu(m);
    return m;
}

QAction* AnalysisWindow::newEntry(QObject* owner, const char* name, int number, std::function<void()> handler) {
    QAction* a = numberedEntry(owner, name, number);
    // An empty handler leaves the entry without a connection, and beforeMenuCommand does not run
    // for it either. With a handler, the hook runs before the command itself.
    if (handler)
        connect(a, &QAction::triggered, this, [this, h = std::move(handler)] {
            beforeMenuCommand();
            h();
        });
    return a;
}

QAction* AnalysisWindow::addEntry(QMenu* menu, const char* name, int number, std::function<void()> handler) {
    QAction* a = newEntry(menu, name, number, std::move(handler));
    menu->addAction(a);
    return a;
}

// The window owns this entry, as no menu stands between it and the bar.
QAction* AnalysisWindow::addBarEntry(const char* name, int number, std::function<void()> handler) {
    QAction* a = newEntry(this, name, number, std::move(handler));
    menuBar()->addAction(a);
    return a;
}

QAction* AnalysisWindow::addSeparator(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    a->setProperty("Tag", 33);
    return a;
}

// A null menu puts the entry directly on the menu bar.
QAction* AnalysisWindow::addMenuVerd(QMenu* menu) {
    if (menu)
        MenuVerd = addEntry(menu, "MenuVerd", 5000, [this] { MenuVerd_Click(); });
    else
        MenuVerd = addBarEntry("MenuVerd", 5000, [this] { MenuVerd_Click(); });
    return MenuVerd;
}

void AnalysisWindow::MenuVerd_Click() {
    // The picture's own visibility decides, not the entry's caption.
    DensityPicture& v = densityPicture();
    // Caption 5001 goes with a shown picture and 5000 with a hidden one, so the text is put right
    // even if the picture was closed by other means.
    if (!v.pictureShown()) {
        v.showPicture();
        if (MenuVerd) MenuVerd->setText(res(5001));
    } else {
        if (MenuVerd) MenuVerd->setText(res(5000));
        v.hidePicture();
    }
}

QMenu* AnalysisWindow::buildFileMenu(const MenuOptions& o) {
    MenuFile = addMenu("MenuFile", 30);
    if (o.report) {
        MenuPrint = addSubMenu(MenuFile, "MenuPrint", 74);
        // Runs each time just before the submenu opens, so a window can bring its entries up to
        // date.
        connect(MenuPrint, &QMenu::aboutToShow, this, [this] { MenuPrint_Click(); });
        // With printerTopLevel the print entry is left out here, and buildStandardMenus adds it to
        // the bar instead; that one gets no Ctrl+P.
        if (!o.printerTopLevel) {
            MenuPrinterPrint = addEntry(MenuPrint, "MenuPrinterPrint", 76, [this] { MenuPrinterPrint_Click(); });
            MenuPrinterPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        }
        if (o.reportLog) MenuLog = addEntry(MenuPrint, "MenuLog", 62, [this] { MenuLog_Click(); });
    }
    if (o.closeExit) {
        MenuClose = addEntry(MenuFile, "MenuClose", 36, [this] { MenuClose_Click(); });
        addSeparator(MenuFile, "scheiding");
        MenuExit = addEntry(MenuFile, "MenuExit", 48, [this] { MenuExit_Click(); });
    }
    return MenuFile;
}

QMenu* AnalysisWindow::buildToolsMenu() {
    MenuTools = addMenu("MenuTools", 29);
    MenuPlot = addEntry(MenuTools, "MenuPlot", 72, [this] { MenuPlot_Click(); });
    MenuExtrpol = addSubMenu(MenuTools, "MenuExtrpol", 50);
    MenuAM = addSubMenu(MenuExtrpol, "MenuAM", 34);
    MenuLand = addEntry(MenuAM, "MenuLand", 56, [this] { MenuLand_Click(); });
    MenuJahr = addEntry(MenuAM, "MenuJahr", 54, [this] { MenuJahr_Click(); });
    MenuDist = addSubMenu(MenuExtrpol, "MenuDist", 44);
    MenuLeid = addEntry(MenuDist, "MenuLeid", 60, [this] { MenuLeid_Click(); });
    MenuWilks = addEntry(MenuDist, "MenuWilks", 27, [this] { MenuWilks_Click(); });
    MenuTugg = addEntry(MenuDist, "MenuTugg", 28, [this] { MenuTugg_Click(); });
    MenuComp = addEntry(MenuTools, "MenuComp", 38);  // no action
    // Comes last because it reads the entry fields filled above, and a field that is still null is
    // skipped.
    applyStatisticsHelpContexts();
    return MenuTools;
}

// Null entries are passed over, so it also works for a window that has built only part of these
// menus. The numbers depend on the kind of window as well as on the entry.
void AnalysisWindow::applyStatisticsHelpContexts() {
    const auto set = [this](QAction* entry, StatisticsEntry e) {
        if (entry) platform::setHelpContext(entry, statisticsHelpContext(kind_, e));
    };
    const auto menu = [](QMenu* m) { return m ? m->menuAction() : nullptr; };
    set(menu(MenuTools), StatisticsEntry::Tools);
    set(MenuPlot, StatisticsEntry::Plot);
    set(menu(MenuExtrpol), StatisticsEntry::Extrpol);
    set(menu(MenuAM), StatisticsEntry::AM);
    set(MenuLand, StatisticsEntry::Land);
    set(MenuJahr, StatisticsEntry::Jahr);
    set(menu(MenuDist), StatisticsEntry::Dist);
    set(MenuLeid, StatisticsEntry::Leid);
    set(MenuWilks, StatisticsEntry::Wilks);
    set(MenuTugg, StatisticsEntry::Tugg);
}

namespace {
// The separators of a window's Help menu as the window defines them: one after Help manual and
// Index, one before About (nullptr: none). The Contents entry between them is hidden.
struct HelpSeparators {
    const char* afterIndex;
    const char* beforeAbout;
};

HelpSeparators helpSeparators(FrameKind window) {
    switch (window) {
    case FrameKind::Descript:
    case FrameKind::Plot: return {"scheiding3", "scheiding2"};
    case FrameKind::PercEx:
    case FrameKind::UCL: return {nullptr, "scheiding2"};
    case FrameKind::TwoSampComp: return {nullptr, "streepje2"};
    default: return {"scheiding3", nullptr};  // raw data, limits
    }
}
}  // namespace

QMenu* AnalysisWindow::buildHelpMenu() {
    const HelpSeparators separators = helpSeparators(kind_);
    MenuHelp = addMenu("MenuHelp", 52);
    MenuHelpZoeken = addEntry(MenuHelp, "MenuHelpZoeken", 23, [this] { MenuHelpZoeken_Click(); });
    MenuHelpIndex = addEntry(MenuHelp, "MenuHelpIndex", 53, [this] { MenuHelpIndex_Click(); });
    if (separators.afterIndex) addSeparator(MenuHelp, separators.afterIndex);
    // Created without a handler and hidden at once, so it holds its place between the separators
    // without being seen.
    MenuReg = addEntry(MenuHelp, "MenuReg", 51);
    MenuReg->setVisible(false);
    if (separators.beforeAbout) addSeparator(MenuHelp, separators.beforeAbout);
    MenuAbout = addEntry(MenuHelp, "MenuAbout", 32, [this] { MenuAbout_Click(); });
    return MenuHelp;
}

// The order of the calls is the order on the menu bar: File, print where it stands alone, Tools,
// Help.
void AnalysisWindow::buildStandardMenus(const MenuOptions& o) {
    buildFileMenu(o);
    if (o.report && o.printerTopLevel)
        MenuPrinterPrint = addBarEntry("MenuPrinterPrint", 76, [this] { MenuPrinterPrint_Click(); });
    buildToolsMenu();
    buildHelpMenu();
}

// ---------------------------------------------------------------------------
void AnalysisWindow::Form_Unload(bool& cancel) {
    // Fills G.Melding and G.MeldingTitel, which the message box reads next.
    buildQuitQuestion();
    const MsgAnswer a = MsgBox(G.Melding, G.MeldingTitel, MsgButtons::OkCancel, MsgIcon::Question);
    if (a == MsgAnswer::Ok) {
        endProgram();
        return;
    }
    cancel = true;
}

void AnalysisWindow::closeEvent(QCloseEvent* e) {
    // The program ends as a whole: windows are never closed one by one.
    e->ignore();
    if (g_ending) return;
    bool cancel = false;
    // The answer in cancel is not needed here, since the close event is ignored either way; on OK
    // the program has already been told to end.
    Form_Unload(cancel);
}

// ---------------------------------------------------------------------------
void showForm(AnalysisWindow& w) {
    w.show();
    w.raise();
    w.activateWindow();
    // A window that is already active is only brought to the front; running Form_Activate again
    // would repeat its start work.
    if (g_active == &w) return;
    // Recorded before the activation, so if Form_Activate itself shows another window, that one
    // remains the active one.
    g_active = &w;
    w.Form_Activate();
}

void hideForm(AnalysisWindow& w) {
    w.hide();
    // Hiding a window that is not active leaves the record alone, so the target of a move stays
    // active when the old window is hidden afterwards.
    if (g_active == &w) g_active = nullptr;
}

AnalysisWindow* activeForm() { return g_active; }
void resetActiveForm() { g_active = nullptr; }

// The question names the series in modes R and D; in any other mode string 235 takes the place of
// the name and the closing text.
void buildQuitQuestion() {
    G.MeldingTitel = LoadResString(210);
    if (G.InvoerModus == "R")
        G.Melding = LoadResString(215) + LoadResString(220) + G.Naam + LoadResString(225);
    else if (G.InvoerModus == "D")
        G.Melding = LoadResString(215) + LoadResString(230) + G.Naam + LoadResString(225);
    else
        G.Melding = LoadResString(215) + LoadResString(220) + LoadResString(235);
}

void endProgram() {
    // Set first, so that a close event arriving while the end function runs asks nothing.
    g_ending = true;
    if (g_end) g_end();
}

// Returns the previous function so that the caller can put it back later; an empty one restores
// the default, which keeps g_end callable.
EndProgramFunction setEndProgramFunction(EndProgramFunction f) {
    EndProgramFunction old = std::move(g_end);
    g_end = f ? std::move(f) : EndProgramFunction(defaultEnd);
    return old;
}

bool programEnding() { return g_ending; }
void resetProgramEnding() { g_ending = false; }
