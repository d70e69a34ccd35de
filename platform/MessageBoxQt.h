// Message boxes on screen: the Qt handler behind MsgBox (core/MessageBox.h).
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/MessageBox.h"
#include "platform/QtText.h"  // screenText

class QMessageBox;
class QWidget;

namespace platform {

// The title used when a box is asked for without one ("" -> this title).
// Defaults to the application title "Tarvomet".
QString defaultMessageTitle();
void setDefaultMessageTitle(const QString& title);

// The title as shown: `title`, or defaultMessageTitle() when it is "".
QString screenTitle(const std::string& title);

// The width a window needs for its title bar to show `title` whole (pixels).
int titleBarWidth(const QString& title);

// Builds (does not show) the box for a request: text, title, icon, buttons in
// classic order (OK | OK Cancel | Yes No | Yes No Cancel), the default button
// by 0-based index, and a Help button when `request.help` is set. The box is at
// least titleBarWidth() of its title wide.
std::unique_ptr<QMessageBox> buildMessageBox(const MsgRequest& request, QWidget* parent = nullptr);

// The window that owns a box or dialog opened now: the open modal box or dialog, else the active
// window, else the one the owner function names (while the program moves from one window to the
// next, none is active). Never the help window; nullptr when there is none.
QWidget* dialogOwner();
using DialogOwnerFunction = std::function<QWidget*()>;
// Installs the owner function; returns the previous one.
DialogOwnerFunction setDialogOwnerFunction(DialogOwnerFunction f);

// Shows the box modally and returns the answer. The Help button opens
// request.helpFile at request.helpContext through the help layer (Help.h)
// and leaves the box open; so does F1. A box with a Help button blocks only
// its owner window, so the help window stays usable while the question waits.
// Closing the box by Escape or its close box gives Cancel where there is a
// Cancel button, No for Yes/No, else OK.
MsgAnswer showQtMessageBox(const MsgRequest& request);

// Installs showQtMessageBox as the handler of MsgBox.
void installQtMessageBoxes();

}  // namespace platform
