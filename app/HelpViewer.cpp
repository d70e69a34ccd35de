/*
 * Shows the program's built-in help pages in one window with contents, index and search beside a
 * text browser. A help request reaches the handler set by installHelpViewer(), which creates the
 * viewer if needed and calls open(); that picks the page, places the window and brings it to the
 * front. Pages are loaded through showTopic(), which accepts only files listed in helpTopics().
 * While an application-modal box is up, the viewer becomes its child so that it stays usable, and
 * it is detached again when the box hides.
 */
#include "app/HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "app/WindowFrame.h"
#include "core/MessageBox.h"
#include "platform/Twips.h"

// The pages are linked into the program's library; register them before first use.
static void initHelpResources() {
    // The static initialiser runs once, however often this is called. Q_INIT_RESOURCE may not be
    // used inside a namespace, which is why this function stands outside the unnamed one.
    static const bool done = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)done;
}

namespace {
// The browser's address of the pages; readPage() reaches the same resources as ":/help/".
// showTopic() puts this in front of a file name, and currentTopic() and the link handler take it
// off again.
const QString kPrefix = QStringLiteral("qrc:/help/");

// Context numbers of the windows' fields, menu entries and questions, by page.
struct ContextRange {
    const char* file;
    std::vector<int> contexts;
};

// The file names must also occur in helpTopics(), or showTopic() falls back to the contents page.
// A number belongs in one row only, because the lookup stops at the first row that holds it.
const std::vector<ContextRange>& contextTable() {
    static const std::vector<ContextRange> table = {
        // Start window: File menu, new series, name, sample size.
        {"start.html", {100080, 100140, 100130, 100050, 100100}},
        // Raw data window, unit list, grid; Statistics menu of the main window.
        {"rawdata.html", {100030, 100110, 100150}},
        {"openfile.html", {100170}},
        {"savefile.html", {100260}},
        // Detection range, probability plot.
        {"plot.html", {100160, 100290, 100320}},
        // Descriptive statistics window and its boxes and frames.
        {"descriptive.html",
         {100440, 101050, 101080, 101100, 101120, 101140, 101150, 101160, 101170, 101190, 101200, 101210,
          101250}},
        // Extrapolation and compliance, percent exceedance (both numbers in use), the three tests.
        {"tests.html", {100600, 100610, 51100, 100630, 100640, 100650}},
        // Arithmetic mean and Land (both their numbers in use), Jahr.
        {"mean.html", {100660, 52000, 100670, 1006700, 100690}},
        {"density.html", {100590}},
        // Comparison window: frames, options and boxes.
        {"compare.html",
         {100710, 100720, 100730, 100750, 100760, 100770, 100780, 100790, 100800, 100810, 101070, 101110}},
        {"compare-reference.html", {100700}},
        {"compare-gsd.html", {100740}},
    };
    return table;
}

// A page that cannot be opened gives an empty text, so a search finds nothing in it.
QString readPage(const QString& file) {
    initHelpResources();
    QFile f(QStringLiteral(":/help/") + file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The plain text of a page, made on first use and then kept. Converting the HTML first keeps tags
// and attributes out of the word counts. The returned reference stays valid when more pages are
// added, since a std::map does not move its entries.
QString& searchCache(const QString& file) {
    static std::map<QString, QString> cache;
    auto it = cache.find(file);
    if (it == cache.end()) {
        QTextDocument doc;
        doc.setHtml(readPage(file));
        it = cache.emplace(file, doc.toPlainText()).first;
    }
    return it->second;
}

// The QPointer becomes null by itself when the viewer is deleted by something else, such as a
// parent box, so the next request builds a new viewer instead of using a dead one.
QPointer<HelpViewer>& viewerInstance() {
    static QPointer<HelpViewer> v;
    return v;
}

// The item data that holds the page's file name. The index list uses the next role for the bare
// keyword.
constexpr int kTopicRole = Qt::UserRole;

// The constructor adds the item to the list, which then owns it.
QListWidgetItem* topicItem(QListWidget* list, const QString& text, const QString& file) {
    auto* item = new QListWidgetItem(text, list);
    item->setData(kTopicRole, file);
    return item;
}
}  // namespace

// The one list of pages: its order is that of the Contents tab and decides between equal search
// results. The keywords feed the Index tab only; the search reads the page texts.
const std::vector<HelpTopic>& helpTopics() {
    static const std::vector<HelpTopic> topics = {
        {"contents.html", "TARVOMET help", {"contents", "overview", "help"}},
        {"start.html", "Start and data entry",
         {"start window", "data entry", "known descriptive statistics", "name", "sample size M", "GM", "GSD",
          "close all data", "exit", "modify", "reset"}},
        {"rawdata.html", "Raw data and the .tvm file",
         {"raw data", "grid", "unit of measurement", ".tvm file", "detection limits", "LOQ", "URR"}},
        {"descriptive.html", "Descriptive statistics",
         {"descriptive statistics", "geometric mean", "geometric standard deviation", "arithmetic mean",
          "unbiased estimate", "maximum likelihood", "minimum mean square error", "standard deviation",
          "degrees of freedom"}},
        {"plot.html", "Probability plot and censored data",
         {"probability plot", "regression line", "Shapiro-Wilk test", "goodness of fit", "transformation",
          "inverse plot", "EN 689 Annex E", "censored data", "LOQ", "URR"}},
        {"limits.html", "Limits",
         {"limit value", "OELV", "reference period", "sampling duration", "coverage U", "confidence D"}},
        {"tests.html", "Exceedance tests",
         {"exceedance", "Leidel", "Wilks", "EN 689 Annex F", "non-central Student t", "upper tolerance limit",
          "UTL", "compliance", "sample size optimisation"}},
        {"mean.html", "The mean and its upper confidence limit",
         {"upper confidence limit", "UCL", "arithmetic mean", "Jahr", "Land"}},
        {"compare.html", "Comparison with reference data",
         {"comparison", "reference sample", "reference population", "pooled", "combined statistics"}},
        {"density.html", "Density picture",
         {"density picture", "lognormal density", "bitmap", "save picture"}},
        {"logfile.html", "Log file and reports", {"log file", ".LOG", "report", "printing", "form to printer"}},
        {"openfile.html", "Opening a raw data file", {"open", ".tvm file"}},
        {"savefile.html", "Saving a raw data file", {"save", ".tvm file"}},
        {"compare-reference.html", "Are reference data available?", {"reference data", "comparison"}},
        {"compare-gsd.html", "GSDs from the same population?", {"GSD", "equal GSDs", "comparison"}},
    };
    return topics;
}

QString helpContentsTopic() { return QStringLiteral("contents.html"); }

// For example, 100290 stands in the plot.html row and gives that page; a number in no row, such as
// 0, gives the contents page.
QString helpTopicForContext(int context) {
    for (const ContextRange& r : contextTable()) {
        if (std::find(r.contexts.begin(), r.contexts.end(), context) != r.contexts.end())
            return QString::fromLatin1(r.file);
    }
    return helpContentsTopic();
}

QString helpTopicText(const QString& file) {
    for (const HelpTopic& t : helpTopics()) {
        // Only listed files get this far, so the cache is not filled with names that have no page.
        if (t.file == file) return searchCache(file);
    }
    return {};
}

// A page counts as a hit only if it holds every word; hits are ordered by the total number of
// occurrences. With two words found 3 and 2 times a page scores 5 and comes before one scoring 4,
// while a page with 9 of one word and none of the other is left out. Case is ignored and parts of
// words count too, so "plot" is also found in "plots".
QStringList searchHelpTopics(const QString& words) {
    const QStringList parts = words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    std::vector<std::pair<qsizetype, QString>> hits;
    for (const HelpTopic& t : helpTopics()) {
        const QString& text = searchCache(t.file);
        qsizetype total = 0;
        bool all = true;
        for (const QString& w : parts) {
            const qsizetype n = text.count(w, Qt::CaseInsensitive);
            if (n == 0) {
                all = false;
                break;
            }
            total += n;
        }
        if (all) hits.emplace_back(total, t.file);
    }
    // The stable sort leaves pages with equal totals in the order of helpTopics().
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList out;
    for (const auto& h : hits) out << h.second;
    return out;
}

// Only the file name is compared, without regard to case or folder. Backslashes are turned into
// slashes first because QFileInfo does not take them as separators on every platform; the copy is
// needed because replace() changes the string in place.
bool isProgramHelpFile(const QString& helpFile) {
    return QFileInfo(QString(helpFile).replace(u'\\', u'/')).fileName().compare(
               QString::fromLatin1(kProgramHelpFile), Qt::CaseInsensitive) == 0;
}

// Chooses the outer frame of the help window beside the owner: on the right if the preferred width
// fits there, else on the left if it fits there, else on the roomier side, the right one on a tie.
// Example: screen 0 to 1920, owner from 300 to 1200, preferred width 800. Neither 720 on the right
// nor 300 on the left is enough, so the right side is taken; with a minimum of 500 the window
// becomes 720 wide at x 1200.
QRect helpWindowPlace(const QRect& owner, const QSize& preferred, int minimumWidth, const QRect& screen) {
    // Edges are computed as position plus size because QRect::right() and bottom() give one pixel
    // less.
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    // Without an owner the window is centred on the screen, cut to the screen's size if it is
    // larger.
    if (owner.isNull()) {
        const QSize size = preferred.boundedTo(screen.size());
        return {screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2,
                size.width(), size.height()};
    }
    const int rightRoom = std::max(0, screenRight - (owner.x() + owner.width()));
    const int leftRoom = std::max(0, owner.x() - screen.x());
    const bool rightSide = rightRoom >= preferred.width() || (leftRoom < preferred.width() && rightRoom >= leftRoom);
    const int room = rightSide ? rightRoom : leftRoom;
    int width = std::min(preferred.width(), screen.width());
    int x;
    // The window is narrowed to the room only down to the minimum width, counted as at least 1 so
    // that no room at all never gives a width of 0. Below that it keeps its width and overlaps the
    // owner from the screen's edge: in the example above, a minimum of 750 gives width 800 at x
    // 1120, covering 80 pixels of the owner.
    if (room >= std::min(width, std::max(minimumWidth, 1))) {
        width = std::min(width, room);
        x = rightSide ? owner.x() + owner.width() : owner.x() - width;
    } else {
        x = rightSide ? screenRight - width : screen.x();
    }
    const int height = std::min(owner.height() > 0 ? owner.height() : preferred.height(), screen.height());
    // The height was limited to the screen's above, so the upper bound cannot fall below the lower
    // one, as std::clamp requires.
    const int y = std::clamp(owner.y(), screen.y(), screenBottom - height);
    return {x, y, width, height};
}

// ---------------------------------------------------------------------------

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    // The pages must be registered before the end of this constructor, where the first one is
    // loaded.
    initHelpResources();
    setObjectName("HelpViewer");
    setWindowTitle(QStringLiteral("TARVOMET help"));
    platform::markHelpWindow(this);

    navigation = new QTabWidget;
    navigation->setObjectName("navigation");

    contentsList = new QListWidget;
    contentsList->setObjectName("contentsList");
    for (const HelpTopic& t : helpTopics()) topicItem(contentsList, t.title, t.file);
    navigation->addTab(contentsList, QStringLiteral("Contents"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexEdit = new QLineEdit;
    indexEdit->setObjectName("indexEdit");
    indexEdit->setPlaceholderText(QStringLiteral("Type the first letters of a subject"));
    indexList = new QListWidget;
    indexList->setObjectName("indexList");
    // One entry for each pair of keyword and page, so a keyword shared by pages appears once for
    // each: ".tvm file" gives three rows. The stable sort keeps these in the order of
    // helpTopics().
    std::vector<std::pair<QString, QString>> entries;
    for (const HelpTopic& t : helpTopics()) {
        for (const QString& k : t.keywords) entries.emplace_back(k, t.file);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& e : entries) {
        QString title;
        for (const HelpTopic& t : helpTopics()) {
            if (t.file == e.second) title = t.title;
        }
        auto* item = topicItem(indexList, e.first + QStringLiteral(" - ") + title, e.second);
        // filterIndex() compares with the bare keyword, not with the row's text, which has the
        // page title added.
        item->setData(Qt::UserRole + 1, e.first);
    }
    indexLayout->addWidget(indexEdit);
    indexLayout->addWidget(indexList);
    navigation->addTab(indexPage, QStringLiteral("Index"));

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchRow = new QHBoxLayout;
    searchEdit = new QLineEdit;
    searchEdit->setObjectName("searchEdit");
    searchEdit->setPlaceholderText(QStringLiteral("Words to search for"));
    searchButton = new QPushButton(QStringLiteral("Search"));
    searchButton->setObjectName("searchButton");
    searchRow->addWidget(searchEdit);
    searchRow->addWidget(searchButton);
    searchResults = new QListWidget;
    searchResults->setObjectName("searchResults");
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(searchResults);
    navigation->addTab(searchPage, QStringLiteral("Search"));

    browser = new QTextBrowser;
    browser->setObjectName("browser");
    // The browser must not follow links by itself; a click only raises anchorClicked, and the
    // handler below decides.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);

    auto* split = new QSplitter;
    split->addWidget(navigation);
    split->addWidget(browser);
    split->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    // Shared by the three lists, whose items all carry the file name in the same role.
    auto openItem = [this](QListWidgetItem* item) {
        if (item) showTopic(item->data(kTopicRole).toString());
    };
    connect(contentsList, &QListWidget::itemActivated, this, openItem);
    connect(contentsList, &QListWidget::itemClicked, this, openItem);
    connect(indexList, &QListWidget::itemActivated, this, openItem);
    connect(indexList, &QListWidget::itemClicked, this, openItem);
    connect(searchResults, &QListWidget::itemActivated, this, openItem);
    connect(searchResults, &QListWidget::itemClicked, this, openItem);
    connect(indexEdit, &QLineEdit::textChanged, this, &HelpViewer::filterIndex);
    // Enter opens the first row that the filter has left visible; with none left nothing happens.
    connect(indexEdit, &QLineEdit::returnPressed, this, [this] {
        for (int i = 0; i < indexList->count(); ++i) {
            if (!indexList->item(i)->isHidden()) {
                showTopic(indexList->item(i)->data(kTopicRole).toString());
                return;
            }
        }
    });
    connect(searchButton, &QPushButton::clicked, this, [this] { search(searchEdit->text()); });
    connect(searchEdit, &QLineEdit::returnPressed, this, [this] { search(searchEdit->text()); });
    // Links between the pages are followed; links out of the help are not.
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A relative link is completed from the current page: "plot.html" on qrc:/help/start.html
        // becomes qrc:/help/plot.html, and without the prefix it is again the name that
        // showTopic() expects.
        const QUrl target = browser->source().resolved(url);
        if (target.scheme() == u"qrc" && target.toString().startsWith(kPrefix))
            showTopic(target.toString().mid(kPrefix.size()));
    });

    twips::resizeTwips(this, 11000, 8000);
    showTopic(helpContentsTopic());
}

// Returns false, with nothing changed, for a help file that is not the program's own. The order of
// the last steps matters: the place is set first, followModal() carries it over to the new parent,
// and bringToFront() comes last because changing the parent hides the window.
bool HelpViewer::open(const platform::HelpRequest& request) {
    if (!isProgramHelpFile(request.helpFile)) return false;
    switch (request.command) {
    case platform::HelpCommand::Contents: showContents(); break;
    case platform::HelpCommand::Index: showIndex(); break;
    case platform::HelpCommand::Search: showSearch(); break;
    case platform::HelpCommand::Context: showContext(request.context); break;
    case platform::HelpCommand::Topic: showTopic(request.topic); break;
    }
    // A window already on the screen stays where the user has put it.
    if (!isVisible()) placeBesideProgram();
    followModal();
    bringToFront();
    return true;
}

void HelpViewer::placeBesideProgram() {
    // The window asking for help: the owner of a modal box or dialog (which stands over that
    // window, so the help beside it leaves the box clear), else the box, else the active window.
    QWidget* owner = QApplication::activeModalWidget();
    // A modal box without a parent remains the owner itself.
    if (owner && owner->parentWidget()) owner = owner->parentWidget()->window();
    if (!owner || owner == this) owner = QApplication::activeWindow();
    if (!owner || owner == this) owner = activeForm();
    // A hidden window has no useful place on the screen; without an owner the help is centred on
    // the primary screen.
    if (owner && !owner->isVisible()) owner = nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The title bar and borders: those of the owner stand in for the help window's own, which
    // are known only once it is shown.
    QMargins frame;
    if (owner) {
        const QRect outer = owner->frameGeometry(), inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    // helpWindowPlace() works with outer frames, so the borders are added to the wanted inner size
    // here and taken off again before setGeometry(), which sets the inner area.
    const QSize preferred(twips::toPixels(11000) + frame.left() + frame.right(),
                          twips::toPixels(8000) + frame.top() + frame.bottom());
    const QRect place = helpWindowPlace(owner ? owner->frameGeometry() : QRect(), preferred,
                                        twips::toPixels(7200), screen->availableGeometry());
    setGeometry(place.marginsRemoved(frame));
}

// An application-modal box blocks input to all windows except its own children, so the viewer is
// made a child window of the box. modal_ remembers which box that is.
void HelpViewer::followModal() {
    QWidget* modal = QApplication::activeModalWidget();
    // Nothing to do when the viewer already belongs to this box, or when there is neither a box
    // now nor one from before.
    if (modal == this || modal == modal_) return;
    // The viewer is released from the earlier box first, so that its event filter does not stay
    // behind.
    if (modal_) leaveModal();
    // A box or dialog that blocks only its owner window leaves the help window alone.
    if (!modal || modal->windowModality() != Qt::ApplicationModal) return;
    // Changing the parent can lose the window's position, so it is saved and set again.
    const QRect where = geometry();
    setParent(modal, Qt::Window);
    setGeometry(where);
    modal_ = modal;
    // The box's Hide event is the cue to detach. A viewer still attached when the box is deleted
    // would be deleted with it.
    modal_->installEventFilter(this);
}

void HelpViewer::leaveModal() {
    if (!modal_) return;
    // The filter and the pointer go first, so later events of the box no longer lead here.
    modal_->removeEventFilter(this);
    modal_ = nullptr;
    // setParent() hides the window, so its visibility is noted beforehand: an open viewer is shown
    // again, one that the user has closed stays closed.
    const bool visible = isVisible();
    const QRect where = geometry();
    setParent(nullptr, Qt::Window);
    setGeometry(where);
    if (visible) show();
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and still passed on to the base class.
    if (watched == modal_ && event->type() == QEvent::Hide) leaveModal();
    return QWidget::eventFilter(watched, event);
}

// Any name not in helpTopics(), an empty one included, opens the contents page, so callers need
// not check theirs.
void HelpViewer::showTopic(const QString& file) {
    bool known = false;
    for (const HelpTopic& t : helpTopics()) known = known || t.file == file;
    browser->setSource(QUrl(kPrefix + (known ? file : helpContentsTopic())));
}

void HelpViewer::showContents() {
    // The tab numbers 0, 1 and 2 here and in the next two methods follow the order of the addTab()
    // calls in the constructor.
    navigation->setCurrentIndex(0);
    showTopic(helpContentsTopic());
}

void HelpViewer::showIndex() {
    navigation->setCurrentIndex(1);
    // The page on display is left as it is; only the navigation changes.
    indexEdit->setFocus();
}

void HelpViewer::showSearch() {
    navigation->setCurrentIndex(2);
    searchEdit->setFocus();
}

void HelpViewer::showContext(int context) { showTopic(helpTopicForContext(context)); }

// Gives the name in the form that showTopic() takes; an address without the help prefix comes back
// whole.
QString HelpViewer::currentTopic() const {
    const QString s = browser->source().toString();
    return s.startsWith(kPrefix) ? s.mid(kPrefix.size()) : s;
}

void HelpViewer::search(const QString& words) {
    // A caller other than the search box gets its words shown there. Equal text is not set again,
    // which would move the cursor.
    if (searchEdit->text() != words) searchEdit->setText(words);
    searchResults->clear();
    const QStringList found = searchHelpTopics(words);
    for (const QString& file : found) {
        for (const HelpTopic& t : helpTopics()) {
            if (t.file == file) topicItem(searchResults, t.title, t.file);
        }
    }
    // Blank input also finds nothing, but leaves the list empty without this message.
    if (found.isEmpty() && !words.trimmed().isEmpty()) {
        auto* none = new QListWidgetItem(QStringLiteral("No page holds these words."), searchResults);
        // Without flags the row is disabled and cannot be selected, as it stands for no page.
        none->setFlags(Qt::NoItemFlags);
    }
}

// Rows are hidden, not removed, so a shorter text brings them back in the same order; an empty box
// shows them all.
void HelpViewer::filterIndex(const QString& start) {
    const QString s = start.trimmed();
    for (int i = 0; i < indexList->count(); ++i) {
        QListWidgetItem* item = indexList->item(i);
        item->setHidden(!item->data(Qt::UserRole + 1).toString().startsWith(s, Qt::CaseInsensitive));
    }
}

void HelpViewer::bringToFront() {
    // The window must be visible before it can be raised and activated.
    show();
    raise();
    activateWindow();
}

// Null until the first help request has created the viewer, and again after it is destroyed.
HelpViewer* helpViewer() { return viewerInstance().data(); }

void installHelpViewer() {
    // Closing the help window only hides it; it goes with the program.
    if (auto* app = QCoreApplication::instance()) {
        // Guards against a second connection when this function is called again.
        static bool connected = false;
        if (!connected) QObject::connect(app, &QCoreApplication::aboutToQuit, app, &destroyHelpViewer);
        connected = true;
    }
    platform::setHelpHandler([](const platform::HelpRequest& request) {
        // False tells the platform layer that the request was not handled here. A widget cannot be
        // created without a QApplication, so that is checked before the viewer is built.
        if (!isProgramHelpFile(request.helpFile) || !QApplication::instance()) return false;
        QPointer<HelpViewer>& v = viewerInstance();
        if (!v) v = new HelpViewer;
        return v->open(request);
    });
}

// May be called when there is no viewer, since deleting a null pointer does nothing. A later help
// request creates a new one.
void destroyHelpViewer() {
    QPointer<HelpViewer>& v = viewerInstance();
    delete v.data();
    v = nullptr;
}
