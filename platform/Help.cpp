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
// entry, else of the focused widget or its nearest numbered parent.
class F1Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        if (!watched->isWidgetType()) return false;
        int context = 0;
        if (auto* menu = qobject_cast<QMenu*>(watched)) context = propertyContext(menu->activeAction());
        if (!context) {
            QWidget* w = QApplication::focusWidget();
            if (!w) w = static_cast<QWidget*>(watched);
            context = helpContextFor(w);
        }
        if (!context) return false;
        showHelp(applicationHelpFile(), HelpCommand::Context, context);
        return true;
    }
};
}  // namespace

HelpHandler setHelpHandler(HelpHandler h) { return std::exchange(handler(), std::move(h)); }

bool showHelp(const HelpRequest& request) {
    if (!handler()) return false;
    return handler()(request);
}

bool showHelp(const QString& helpFile, HelpCommand command, int context) {
    return showHelp(HelpRequest{helpFile, command, context});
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
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const int c = propertyContext(w)) return c;
    }
    return 0;
}

void installF1Help() {
    static QPointer<F1Filter> filter;
    if (filter || !QCoreApplication::instance()) return;
    filter = new F1Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace platform
