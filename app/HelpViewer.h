// The program's help: HTML pages in the resources (":/help/*.html") shown in
// a help window of the program. The help layer (platform/Help.h) reaches it
// through the handler that installHelpViewer() installs: the help file
// "Tarvowin.chm" stands for these pages, opened at the contents page, with the
// index or the search shown, or at the page of a context number.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/Help.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;

struct HelpTopic {
    QString file;         // page name under :/help/, e.g. "start.html"
    QString title;        // as in the page's <title>
    QStringList keywords; // entries of the index
};

// Every page, the contents page first.
const std::vector<HelpTopic>& helpTopics();
// The page for a context number; the contents page for an unknown number.
QString helpTopicForContext(int context);
// The page shown by default.
QString helpContentsTopic();
// The plain text of a page ("" for an unknown page).
QString helpTopicText(const QString& file);
// The pages that hold every word of `words` (case-insensitive), most hits first.
QStringList searchHelpTopics(const QString& words);
// Whether `helpFile` names the program's help ("Tarvowin.chm", any folder, any case).
bool isProgramHelpFile(const QString& helpFile);

// Where the help window opens (frame rectangles, title bar included): beside `owner` on the side
// with room for `preferred` (the right one first), else narrowed to the wider free side while
// that leaves at least `minimumWidth`, else at the screen's edge on the wider side; as high as
// the owner and level with it. Always wholly inside `screen`. Without an owner (null rectangle)
// it is centred on the screen.
QRect helpWindowPlace(const QRect& owner, const QSize& preferred, int minimumWidth, const QRect& screen);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer();

    // What the help layer asks for; false for another help file.
    bool open(const platform::HelpRequest& request);

    void showTopic(const QString& file);
    void showContents();  // the contents page, the Contents tab in front
    void showIndex();     // the Index tab in front, its entry box focused
    void showSearch();    // the Search tab in front, its entry box focused
    void showContext(int context);

    QString currentTopic() const;  // page name shown
    // Runs the search of the Search tab for `words` and lists the pages found.
    void search(const QString& words);

    QTabWidget* navigation = nullptr;
    QListWidget* contentsList = nullptr;
    QLineEdit* indexEdit = nullptr;
    QListWidget* indexList = nullptr;
    QLineEdit* searchEdit = nullptr;
    QPushButton* searchButton = nullptr;
    QListWidget* searchResults = nullptr;
    QTextBrowser* browser = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filterIndex(const QString& start);
    void placeBesideProgram();
    void bringToFront();
    // While an application-modal dialog is open, the help window belongs to it, so it is not
    // blocked; when the dialog goes, the help window stays on its own. (The program's boxes and
    // dialogs that offer help block only their owner window: the help window stays as it is.)
    void followModal();
    void leaveModal();
    QWidget* modal_ = nullptr;
};

// The open help window (nullptr when none is open).
HelpViewer* helpViewer();
// Installs the help layer's handler that shows the help window (created when needed).
void installHelpViewer();
// Closes and destroys the help window (end of the program, tests).
void destroyHelpViewer();
