// Base fixture of tests that drive the program's windows: the program's end replaced by
// nothing while the test runs, every window destroyed after it; and the data sets such tests
// start from.
#pragma once

#include <string>

#include "app/WindowFrame.h"
#include "support/gui_Fixture.h"

class WindowTest : public GuiTest {
protected:
    WindowTest();
    ~WindowTest() override;

    // A data set of known statistics, accepted by the main window: M values, Df = M - 1.
    static void knownStatistics(const std::string& name, double m, double gm, double gsd);
    // A limit value that the tests accept, with U and D.
    static void validLimit(double oelv, double u = 95, double d = 70);
    // Shows a window as its tab does and waits until it is active, so that its boxes take the
    // focus; false when it does not become active.
    [[nodiscard]] static bool showActive(AnalysisWindow& w);

private:
    EndProgramFunction previousEnd_;
};
