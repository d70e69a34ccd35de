// Message boxes answered from a script. Every box shown is recorded; a box
// with no scripted answer left fails the test and is answered with the
// default button, so a test never blocks.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/MessageBox.h"

class ScriptedMessages {
public:
    ScriptedMessages();   // installs itself as the message handler
    ~ScriptedMessages();  // restores the previous handler

    // Queues the answer to the next box.
    ScriptedMessages& answer(MsgAnswer a);
    // Boxes that may appear without an answer queued (answered with their default): off by default.
    void allowUnscripted(bool allow) { allowUnscripted_ = allow; }

    const std::vector<MsgRequest>& shown() const { return shown_; }
    void clear() { shown_.clear(); }
    // Texts of the boxes shown, in order.
    std::vector<std::string> texts() const;
    // Number of boxes shown.
    size_t count() const { return shown_.size(); }
    // Scripted answers not used.
    size_t pending() const { return answers_.size(); }

private:
    MsgAnswer handle(const MsgRequest& r);
    std::deque<MsgAnswer> answers_;
    std::vector<MsgRequest> shown_;
    MsgHandler previous_;
    bool allowUnscripted_ = false;
};

// The answer a box gives when its default button is pressed.
MsgAnswer defaultAnswer(const MsgRequest& r);
