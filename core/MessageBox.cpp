/*
 * Passes each message box request to one replaceable callback, or answers with the button set's
 * first choice when none is installed; the text overload only packs its arguments into a request
 * and forwards it.
 */
#include "MessageBox.h"

#include <utility>

namespace {
MsgHandler& handler() {
    // Built on first use, so a handler can be installed even while other files' statics are still
    // being initialised.
    static MsgHandler h;
    return h;
}

MsgAnswer firstAnswer(MsgButtons b) {
    switch (b) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    }
    return MsgAnswer::Ok;
}
}  // namespace

MsgHandler setMsgHandler(MsgHandler h) { return std::exchange(handler(), std::move(h)); }

MsgAnswer MsgBox(const MsgRequest& r) {
    if (handler()) return handler()(r);
    return firstAnswer(r.buttons);
}

MsgAnswer MsgBox(const std::string& text, const std::string& title, MsgButtons buttons,
                 MsgIcon icon, int defaultButton) {
    MsgRequest r;
    r.text = text;
    r.title = title;
    r.buttons = buttons;
    r.icon = icon;
    r.defaultButton = defaultButton;
    return MsgBox(r);
}
