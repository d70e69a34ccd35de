// The program's start-up: from the splash screen to the main window in its initial state.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The program title that starts the window captions: string 2, major.minor.revision, two blanks.
std::string versionText();

// Where the coefficient files are looked for: the working folder, then the program's folder.
std::vector<std::filesystem::path> coefficientFolders();

// Runs the start-up and shows the main window (its activation runs). A failing step is skipped
// without a message; every later step still runs. When no folder holds a coefficient file, one
// message names the missing files once the main window is shown.
void runStartup();
// The same with the coefficient files looked for in `folders`, in this order.
void runStartup(const std::vector<std::filesystem::path>& folders);
