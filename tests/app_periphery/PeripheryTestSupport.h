// Fixture of the periphery tests: the base GUI fixture, the version text and
// line break of the start-up, and every window, box and help window gone afterwards.
#pragma once

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "app/Forms.h"
#include "app/HelpViewer.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "core/StringTable.h"
#include "support/gui_Fixture.h"
#include "platform/QtText.h"

class PeripheryTest : public GuiTest {
protected:
    PeripheryTest() {
        previousEnd_ = setEndProgramFunction([] {});
        resetProgramEnding();
        G.VersieTekst = versionText();
        G.CR = "\r";
        platform::setApplicationHelpFile(QStringLiteral("Tarvowin.chm"));
    }
    ~PeripheryTest() override {
        destroyHelpViewer();
        destroyAllForms();
        flushDeletes();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->inherits("frmAbout") || w->inherits("frmOptions") || w->inherits("frmPrintkeu")) delete w;
        }
        platform::setApplicationHelpFile(QStringLiteral("Tarvowin.chm"));
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    // Runs the deletions that closed windows asked for.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QString res(int n) { return platform::res(n); }

    // Whether a window stands in the middle of its screen (within a pixel or two).
    static void expectCentred(const QWidget* w) {
        const QRect area = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        EXPECT_NEAR(frame.left() - area.left(), area.right() - frame.right(), 2) << "not centred across";
        EXPECT_NEAR(frame.top() - area.top(), area.bottom() - frame.bottom(), 2) << "not centred down";
    }

private:
    EndProgramFunction previousEnd_;
};
