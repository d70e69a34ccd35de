#include "platform/MessageBoxQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <utility>

#include "platform/Help.h"

namespace platform {
namespace {
QString& defaultTitle() {
    static QString t = QStringLiteral("Tarvomet");
    return t;
}

std::vector<QMessageBox::StandardButton> buttonsOf(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return {QMessageBox::Ok};
    case MsgButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MsgButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
    case MsgButtons::YesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

QMessageBox::Icon iconOf(MsgIcon i) {
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

MsgAnswer answerOf(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::Ok;
    }
}

QMessageBox::StandardButton escapeOf(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::YesNo: return QMessageBox::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}
}  // namespace

QString defaultMessageTitle() { return defaultTitle(); }

namespace {
DialogOwnerFunction& ownerFunction() {
    static DialogOwnerFunction f;
    return f;
}

QWidget* usableOwner(QWidget* w) { return w && w->isVisible() && !isHelpWindow(w) ? w->window() : nullptr; }
}  // namespace

QWidget* dialogOwner() {
    if (QWidget* modal = usableOwner(QApplication::activeModalWidget())) return modal;
    if (QWidget* active = usableOwner(QApplication::activeWindow())) return active;
    return ownerFunction() ? usableOwner(ownerFunction()()) : nullptr;
}

DialogOwnerFunction setDialogOwnerFunction(DialogOwnerFunction f) { return std::exchange(ownerFunction(), std::move(f)); }

int titleBarWidth(const QString& title) {
    // Window managers draw titles in a bold font of about the application's size (some a little
    // larger), beside a window icon and three title-bar buttons with their gaps (about 8 lines'
    // height together).
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics fm(font);
    return fm.horizontalAdvance(title) * 23 / 20 + 8 * fm.height();
}

void setDefaultMessageTitle(const QString& title) { defaultTitle() = title; }

QString screenTitle(const std::string& title) {
    return title.empty() ? defaultMessageTitle() : screenText(title).replace(u'\n', u' ');
}

std::unique_ptr<QMessageBox> buildMessageBox(const MsgRequest& r, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);  // a "<" in a message is text, not markup
    box->setText(screenText(r.text));
    box->setWindowTitle(screenTitle(r.title));
    box->setIcon(iconOf(r.icon));
    const auto buttons = buttonsOf(r.buttons);
    for (auto b : buttons) box->addButton(b);
    if (r.help) box->addButton(QMessageBox::Help);
    const int d = r.defaultButton >= 0 && r.defaultButton < static_cast<int>(buttons.size()) ? r.defaultButton : 0;
    box->setDefaultButton(buttons[static_cast<size_t>(d)]);
    box->setEscapeButton(box->button(escapeOf(r.buttons)));
    // A box as wide as its title bar needs, so the title is not cut: QMessageBox sizes itself
    // from its layout, so the width goes in as a spacer across the layout's columns.
    // (No wider than the screen, for a title of a very long file name.)
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        int width = titleBarWidth(box->windowTitle());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            width = std::min(width, screen->availableGeometry().width() * 9 / 10);
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

MsgAnswer showQtMessageBox(const MsgRequest& r) {
    QWidget* owner = dialogOwner();
    auto box = buildMessageBox(r, owner);
    const QString file = r.helpFile.empty() ? applicationHelpFile() : QString::fromStdString(r.helpFile);
    const int context = r.helpContext;
    const auto help = [file, context] { showHelp(file, context ? HelpCommand::Context : HelpCommand::Contents, context); };
    if (r.help) {
        // Only the owner window is blocked, so the help window stays usable while the question
        // waits, and stays an ordinary window of its own.
        if (owner) box->setWindowModality(Qt::WindowModal);
        // Help opens the topic and the question stays open to be answered: the button is taken
        // from the box's own handling, which would end the box.
        QAbstractButton* helpButton = box->button(QMessageBox::Help);
        if (auto* buttons = box->findChild<QDialogButtonBox*>(); buttons && helpButton) {
            QObject::disconnect(helpButton, nullptr, buttons, nullptr);
            QObject::connect(helpButton, &QAbstractButton::clicked, box.get(), help);
        }
        setHelpContext(box.get(), context);  // F1 in the box
    }
    for (;;) {
        box->exec();
        QAbstractButton* clicked = box->clickedButton();
        if (!clicked) return answerOf(escapeOf(r.buttons));
        const auto which = box->standardButton(clicked);
        if (which != QMessageBox::Help) return answerOf(which);
        help();  // a box that ended on Help all the same: the topic, and the question again
    }
}

void installQtMessageBoxes() { setMsgHandler(&showQtMessageBox); }

}  // namespace platform
