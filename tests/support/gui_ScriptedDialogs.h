// File and colour dialogs answered from a script. Every dialog shown is
// recorded; a dialog with no scripted answer fails the test and is cancelled.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/FileDialogs.h"

class ScriptedDialogs : public platform::FileDialogs {
public:
    ScriptedDialogs();   // installs itself
    ~ScriptedDialogs() override;  // restores the previous dialogs

    enum class Kind { Open, Save, Colour };
    struct Shown {
        Kind kind;
        platform::FileDialogRequest file;      // Open and Save
        platform::ColourDialogRequest colour;  // Colour
    };

    // Queue the answer to the next file dialog: a name, or cancel.
    ScriptedDialogs& answerFile(const QString& name);
    ScriptedDialogs& cancelFile();
    // Queue the answer to the next colour dialog.
    ScriptedDialogs& answerColour(const QColor& colour);
    ScriptedDialogs& cancelColour();
    // Dialogs without an answer are cancelled quietly instead of failing the test.
    void allowUnscripted(bool allow) { allowUnscripted_ = allow; }

    const std::vector<Shown>& shown() const { return shown_; }
    size_t count() const { return shown_.size(); }
    const Shown& last() const { return shown_.back(); }
    size_t pending() const { return files_.size() + colours_.size(); }

    std::optional<QString> openFile(const platform::FileDialogRequest& request) override;
    std::optional<QString> saveFile(const platform::FileDialogRequest& request) override;
    std::optional<QColor> chooseColour(const platform::ColourDialogRequest& request) override;

private:
    std::optional<QString> nextFile(Kind kind, const platform::FileDialogRequest& request);
    std::deque<std::optional<QString>> files_;
    std::deque<std::optional<QColor>> colours_;
    std::vector<Shown> shown_;
    platform::FileDialogs* previous_ = nullptr;
    bool allowUnscripted_ = false;
};
