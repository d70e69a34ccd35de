/*
 * Replaces the platform's file and colour dialogs with queued answers. Open and save requests
 * share one queue through nextFile(), while colours have their own, so the order between file and
 * colour dialogs is not checked. Answers leave each queue oldest first.
 */
#include "support/gui_ScriptedDialogs.h"

#include <gtest/gtest.h>

ScriptedDialogs::ScriptedDialogs() : previous_(platform::setFileDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() { platform::setFileDialogs(previous_); }

ScriptedDialogs& ScriptedDialogs::answerFile(const QString& name) {
    files_.emplace_back(name);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelFile() {
    // An empty optional means cancel and takes its turn in the queue like a name.
    files_.emplace_back(std::nullopt);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerColour(const QColor& colour) {
    colours_.emplace_back(colour);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelColour() {
    colours_.emplace_back(std::nullopt);
    return *this;
}

std::optional<QString> ScriptedDialogs::nextFile(Kind kind, const platform::FileDialogRequest& request) {
    // Recorded before the queue is checked, so unexpected dialogs also appear in shown().
    shown_.push_back(Shown{kind, request, {}});
    if (files_.empty()) {
        if (!allowUnscripted_)
            ADD_FAILURE() << "unexpected " << (kind == Kind::Open ? "open" : "save") << " dialog titled \""
                          << request.title.toStdString() << "\"";
        return std::nullopt;
    }
    std::optional<QString> a;
    // The swap moves the answer out and leaves an empty optional, which is then popped.
    a.swap(files_.front());
    files_.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::openFile(const platform::FileDialogRequest& request) {
    return nextFile(Kind::Open, request);
}

std::optional<QString> ScriptedDialogs::saveFile(const platform::FileDialogRequest& request) {
    return nextFile(Kind::Save, request);
}

std::optional<QColor> ScriptedDialogs::chooseColour(const platform::ColourDialogRequest& request) {
    shown_.push_back(Shown{Kind::Colour, {}, request});
    if (colours_.empty()) {
        if (!allowUnscripted_) ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    auto a = colours_.front();
    colours_.pop_front();
    return a;
}
