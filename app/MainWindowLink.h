// What the analysis windows reach of the main window: the forwarded File and Help entries and
// the close of the data set. The main window implements it; app/Forms hands it out.
#pragma once

class AnalysisWindow;

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // File > Close all data: the data set is cleared and the main window returns to its start.
    virtual void closeAllData() = 0;
    // File > Exit: the quit question, and the end of the program on Yes.
    virtual void exitProgram() = 0;
    // Help > Index, Help > Search and Help > About.
    virtual void helpIndex() = 0;
    virtual void helpSearch() = 0;
    virtual void showAbout() = 0;
    // The main window as a frame window, for navigation.
    virtual AnalysisWindow& frameWindow() = 0;
};
