#include "app/ScreenTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>

#include "app/WindowFrame.h"
#include "core/StringTable.h"

CommonDialog::CommonDialog(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

int numericValue(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long v = 0;
    bool any = false;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        any = true;
        v = v * 10 + (text[i].unicode() - u'0');
        if (v > 1000000000LL) break;  // far beyond any string number
        ++i;
    }
    if (!any) return 0;
    return static_cast<int>(negative ? -v : v);
}

namespace {
ScreenTextOptions g_options;

// The text of a number when the table has it; a failing lookup keeps the designed text.
bool lookup(int number, QString& out) {
    if (number <= 0 || !HasResString(number)) return false;
    out = QString::fromStdString(LoadResString(number));
    return true;
}

QString tagOf(const QObject* o) {
    const QVariant v = o->property("Tag");
    return v.isValid() ? v.toString() : QString();
}

// Step 2 of the caption kinds: the tooltip from its number, or "" when it holds none.
void tooltipRule(QWidget* w) {
    const int n = numericValue(w->toolTip());
    if (n > 0) {
        QString t;
        if (lookup(n, t)) w->setToolTip(t);
    } else if (g_options.clearTooltipWithoutNumber) {
        w->setToolTip(QString());
    }
}

template <class Setter>
void captionRule(QWidget* w, Setter set) {
    const int n = numericValue(tagOf(w));
    QString t;
    if (n > 0 && lookup(n, t)) set(t);
    tooltipRule(w);
}

void menuRule(QAction* a) {
    if (a->isSeparator() && !a->property("Tag").isValid()) return;
    const QString tag = tagOf(a);
    const int n = numericValue(tag.isEmpty() ? a->text() : tag);
    QString t;
    if (!lookup(n, t)) return;
    // A caption "-" is a separator: the line alone, no text beside it (some styles draw a
    // separator's text as a section title).
    if (a->isSeparator() || t == QStringLiteral("-")) {
        a->setSeparator(true);
        a->setText(QString());
        return;
    }
    a->setText(t);
}

void visit(QObject* o);

void visitChildren(QObject* o) {
    const QObjectList children = o->children();  // a copy: handlers do not add children here
    for (QObject* c : children) visit(c);
}

void visit(QObject* o) {
    if (auto* strip = qobject_cast<TabStrip*>(o)) {
        for (int i = 0; i < strip->count(); ++i) {
            const TabStrip::TabNumbers num = strip->numbers(i);
            QString caption = strip->caption(i), tip = strip->bar()->tabToolTip(i);
            lookup(num.caption, caption);
            lookup(num.tooltip, tip);
            strip->setTabTexts(i, caption, tip);
        }
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(o)) {
        menuRule(menu->menuAction());
        for (QObject* c : menu->children()) {
            if (auto* a = qobject_cast<QAction*>(c)) {
                if (a == menu->menuAction() || a->menu()) continue;
                menuRule(a);
            } else if (qobject_cast<QMenu*>(c)) {
                visit(c);
            }
        }
        return;
    }
    if (auto* a = qobject_cast<QAction*>(o)) {
        if (!a->menu()) menuRule(a);
        return;
    }
    if (auto* d = qobject_cast<CommonDialog*>(o)) {
        QString t;
        if (lookup(numericValue(tagOf(d)), t)) d->DialogTitle = t;
        return;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        captionRule(l, [l](const QString& t) { l->setText(t); });
        return;
    }
    // Command, option and check buttons (other buttons, such as tool buttons, are not handled).
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        captionRule(b, [b](const QString& t) { b->setText(t); });
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        captionRule(g, [g](const QString& t) { g->setTitle(t); });
        visitChildren(g);
        return;
    }
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
        tooltipRule(w);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QString t;
        if (lookup(numericValue(tagOf(c)), t)) {
            if (c->isEditable()) c->setEditText(t);
            else c->setPlaceholderText(t);
        }
        QString tip;
        if (lookup(numericValue(c->toolTip()), tip)) c->setToolTip(tip);
        return;
    }
    if (qobject_cast<QTabBar*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w))
        return;  // not a handled kind, nor a container
    // A plain frame with a caption number is a frame; other widgets are containers only.
    if (auto* f = qobject_cast<QFrame*>(w); f && w->property("Tag").isValid())
        tooltipRule(f);
    visitChildren(w);
}
}  // namespace

void SchermTekstenLaden(QWidget* window) { SchermTekstenLaden(window, ScreenTextOptions{}); }

void SchermTekstenLaden(QWidget* window, const ScreenTextOptions& options) {
    if (!window) return;
    g_options = options;
    visitChildren(window);
    g_options = ScreenTextOptions{};
}
