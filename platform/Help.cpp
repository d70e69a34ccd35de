/*
 * F1 becomes a help request here: context numbers and topic names are kept as dynamic properties
 * on widgets and actions, and an event filter on the application reads them back. A number wins
 * over the window's topic, and either way the request ends in showHelp, which passes it to the one
 * installed handler. The handler and the help file name are function-local statics, created on
 * first use and shared by the whole program. installF1Help does nothing until the application
 * object exists.
 */
#include "platform/Help.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "core/MessageBox.h"

namespace platform {
namespace {
constexpr const char* kContextProperty = "tarvometHelpContext";
constexpr const char* kTopicProperty = "tarvometHelpTopic";
constexpr const char* kHelpWindowProperty = "tarvometHelpWindow";

HelpHandler& handler() {
    static HelpHandler h;
    return h;
}

QString& helpFileName() {
    static QString name = QString::fromLatin1(kProgramHelpFile);
    return name;
}

int propertyContext(const QObject* o) {
    if (!o) return 0;
    const QVariant v = o->property(kContextProperty);
    return v.isValid() ? v.toInt() : 0;
}

// F1 anywhere in the application: the context number of the highlighted menu
// entry, else of the focused widget or its nearest numbered parent, else the
// topic of the focused widget's window.
class F1Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // A key press also passes this filter on its way to the QWindow, which is no widget;
        // skipping it keeps the QWidget cast below valid.
        if (!watched->isWidgetType()) return false;
        int context = 0;
        // With no entry highlighted the action is null, which gives 0, and the search goes on from
        // the focused widget.
        if (auto* menu = qobject_cast<QMenu*>(watched)) context = propertyContext(menu->activeAction());
        // Without a focused widget (a window just shown, a box just closed) the key goes to the window.
        QWidget* w = QApplication::focusWidget();
        if (!w) w = static_cast<QWidget*>(watched);
        if (!context) context = helpContextFor(w);
        if (context) {
            // The result is ignored: F1 counts as handled once a number is found, even with no
            // handler installed.
            showHelp(applicationHelpFile(), HelpCommand::Context, context);
            return true;
        }
        const QString topic = helpTopicFor(w);
        if (topic.isEmpty()) return false;
        showHelp(HelpRequest{applicationHelpFile(), HelpCommand::Topic, 0, topic});
        return true;
    }
};
}  // namespace

HelpHandler setHelpHandler(HelpHandler h) { return std::exchange(handler(), std::move(h)); }

bool showHelp(const HelpRequest& request) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!handler()) return false;
    return handler()(request);
}

bool showHelp(const QString& helpFile, HelpCommand command, int context) {
    return showHelp(HelpRequest{helpFile, command, context, {}});
}

QString applicationHelpFile() { return helpFileName(); }
void setApplicationHelpFile(const QString& name) { helpFileName() = name; }

void setHelpContext(QWidget* widget, int context) {
    if (widget) widget->setProperty(kContextProperty, context);
}

void setHelpContext(QAction* action, int context) {
    if (action) action->setProperty(kContextProperty, context);
}

int helpContext(const QWidget* widget) { return propertyContext(widget); }

int helpContextFor(const QWidget* widget) {
    // A box or dialog is a window of its own: it does not take its owner's numbers.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        // 0 means no number, so the search climbs on: a field with 0 in a group with 12 gives 12,
        // whatever the window has.
        if (const int c = propertyContext(w)) return c;
    }
    return 0;
}

void setHelpTopic(QWidget* window, const QString& topic) {
    if (window) window->setProperty(kTopicProperty, topic);
}

QString helpTopicFor(const QWidget* widget) {
    const QWidget* window = widget ? widget->window() : nullptr;
    return window ? window->property(kTopicProperty).toString() : QString();
}

void markHelpWindow(QWidget* window) {
    if (window) window->setProperty(kHelpWindowProperty, true);
}

bool isHelpWindow(const QWidget* widget) {
    const QWidget* window = widget ? widget->window() : nullptr;
    return window && window->property(kHelpWindowProperty).toBool();
}

void installF1Help() {
    static QPointer<F1Filter> filter;
    if (filter || !QCoreApplication::instance()) return;
    // The application owns the filter; when it is destroyed the QPointer turns null, so a later
    // call can install a new one.
    filter = new F1Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace platform
