// The help layer: opening the help file at a topic. The help viewer installs
// the real handler; without one nothing happens. Tests record the calls.
#pragma once

#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace platform {

enum class HelpCommand {
    Contents,   // the file at its default topic (HH_DISPLAY_TOPIC, 0)
    Index,      // the file with its index shown (HH_DISPLAY_INDEX)
    Search,     // the file with its search shown (HH_DISPLAY_SEARCH)
    Context,    // the topic of a context number (HH_HELP_CONTEXT)
    Topic       // a topic by its name in the file (HH_DISPLAY_TOPIC with the topic)
};

struct HelpRequest {
    QString helpFile;   // e.g. "Tarvowin.chm"
    HelpCommand command = HelpCommand::Contents;
    int context = 0;    // for HelpCommand::Context
    QString topic;      // for HelpCommand::Topic, e.g. "limits.html"
};

// Returns whether the help could be shown (callers ignore failures).
using HelpHandler = std::function<bool(const HelpRequest&)>;

// Installs the handler; returns the previous one. An empty handler: help does nothing.
HelpHandler setHelpHandler(HelpHandler handler);

bool showHelp(const QString& helpFile, HelpCommand command, int context = 0);
bool showHelp(const HelpRequest& request);

// The application's help file name, "Tarvowin.chm" unless changed ("" = no help file).
QString applicationHelpFile();
void setApplicationHelpFile(const QString& name);

// Context-help numbers of widgets (0 = none). F1 opens the number of the
// focused widget or, failing that, of its nearest parent in the same window that has one.
void setHelpContext(QWidget* widget, int context);
void setHelpContext(QAction* menuEntry, int context);  // F1 on the highlighted entry
int helpContext(const QWidget* widget);   // own number only
int helpContextFor(const QWidget* widget);  // own or nearest parent's, within its window
// The topic of a window, which F1 opens where neither the focused widget nor its parents
// carry a number ("" = none).
void setHelpTopic(QWidget* window, const QString& topic);
QString helpTopicFor(const QWidget* widget);  // the topic of the widget's window
// The help window marks itself, so that boxes and dialogs never take it as their owner.
void markHelpWindow(QWidget* window);
bool isHelpWindow(const QWidget* widget);
// Installs (once) an application-wide F1 handler: showHelp(applicationHelpFile(), Context,
// helpContextFor(focus widget)) when a number is found, else the Topic of the focus widget's
// window when it has one; otherwise F1 does nothing.
void installF1Help();

}  // namespace platform
