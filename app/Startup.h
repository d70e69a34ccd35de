// The program's start-up: from the splash screen to the main window in its initial state.
#pragma once

#include <string>

// The program title that starts the window captions: string 2, major.minor.revision, two blanks.
std::string versionText();

// Runs the start-up and shows the main window (its activation runs). A failing step is skipped
// without a message; every later step still runs.
void runStartup();
