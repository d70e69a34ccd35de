// One entry point for every message box of the program. The GUI installs a
// handler that shows a real box; tests install one that answers from a script.
#pragma once

#include <functional>
#include <string>

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Exclamation, Information, Question, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The program's help file, named by the Help buttons of message boxes and dialogs and opened by
// the Help menu (found by its fixed name).
inline constexpr const char* kProgramHelpFile = "Tarvowin.chm";

struct MsgRequest {
    std::string text;               // CR (character 13) becomes a line break on screen only
    std::string title;              // "" means the application's default title
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 0;          // 0-based index of the default button
    bool help = false;              // a Help button is offered
    std::string helpFile;           // topic opened by the Help button
    int helpContext = 0;
};

using MsgHandler = std::function<MsgAnswer(const MsgRequest&)>;

// Installs the handler; returns the previous one.
MsgHandler setMsgHandler(MsgHandler handler);

// Shows a box and returns the answer. Without a handler the first button's answer.
MsgAnswer MsgBox(const MsgRequest& request);
MsgAnswer MsgBox(const std::string& text, const std::string& title = "",
                 MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 int defaultButton = 0);
