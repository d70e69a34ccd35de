/*
 * Answers the program's message boxes from a queue, so tests run without a user. The constructor
 * swaps handle() in for the current handler; handle() records each box, then takes the oldest
 * queued answer or falls back to defaultAnswer().
 */
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

MsgAnswer defaultAnswer(const MsgRequest& r) {
    // Buttons count from 0: for YesNoCancel, 2 gives Cancel, 1 No, and other values Yes.
    const int d = r.defaultButton;
    switch (r.buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::OkCancel: return d == 1 ? MsgAnswer::Cancel : MsgAnswer::Ok;
    case MsgButtons::YesNo: return d == 1 ? MsgAnswer::No : MsgAnswer::Yes;
    case MsgButtons::YesNoCancel:
        return d == 2 ? MsgAnswer::Cancel : d == 1 ? MsgAnswer::No : MsgAnswer::Yes;
    }
    return MsgAnswer::Ok;
}

ScriptedMessages::ScriptedMessages()
    : previous_(setMsgHandler([this](const MsgRequest& r) { return handle(r); })) {}

ScriptedMessages::~ScriptedMessages() { setMsgHandler(previous_); }

ScriptedMessages& ScriptedMessages::answer(MsgAnswer a) {
    answers_.push_back(a);
    return *this;
}

std::vector<std::string> ScriptedMessages::texts() const {
    std::vector<std::string> t;
    for (const auto& r : shown_) t.push_back(r.text);
    return t;
}

MsgAnswer ScriptedMessages::handle(const MsgRequest& r) {
    shown_.push_back(r);
    if (answers_.empty()) {
        // An OK-only box passes unscripted, yet it uses up an answer when one is queued.
        if (!allowUnscripted_ && r.buttons != MsgButtons::Ok) {
            ADD_FAILURE() << "unexpected message box: \"" << r.text << "\" titled \"" << r.title << "\"";
        }
        return defaultAnswer(r);
    }
    MsgAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}
