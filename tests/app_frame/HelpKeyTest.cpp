// F1 in every main and analysis window and the density picture: the number of the focused
// control or of the frame around it, else the window's page of the help; the focus where
// navigation leaves it (the tab strip) included.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "FrameTestSupport.h"
#include "app/BasisForm.h"
#include "compliance/GrenzenForm.h"
#include "compliance/PercExForm.h"
#include "data/DataCtrlForm.h"
#include "data/DescriptForm.h"
#include "mean/TwoSampCompForm.h"
#include "mean/UCLForm.h"
#include "plot/VerdelingForm.h"
#include "platform/Help.h"

namespace {
using HelpKey = FrameTest;
using platform::HelpCommand;

struct Expected {
    int context = 0;     // a context number, or
    const char* topic;   // the window's page
};

void expectHelp(const HelpRecorder& help, size_t before, const Expected& e, const std::string& where) {
    ASSERT_EQ(help.count(), before + 1) << where << ": F1 opened no help";
    const platform::HelpRequest& r = help.last();
    EXPECT_EQ(r.helpFile, "Tarvowin.chm") << where;
    if (e.context) {
        EXPECT_EQ(r.command, HelpCommand::Context) << where;
        EXPECT_EQ(r.context, e.context) << where;
    } else {
        EXPECT_EQ(r.command, HelpCommand::Topic) << where;
        EXPECT_EQ(r.topic, e.topic) << where;
    }
}

// F1 as the window system delivers it: to the window, which hands it to its focused control.
void pressF1(QWidget* window) { QTest::keyClick(window->windowHandle(), Qt::Key_F1); }

struct WindowCase {
    FrameKind kind;
    Expected onStrip;          // the focus where showing the window leaves it
    const char* control;       // a control to focus, by object name
    Expected onControl;
};

const WindowCase kWindows[] = {
    {FrameKind::Basis, {0, "start.html"}, "NameTxB", {0, "start.html"}},
    {FrameKind::DataCtrl, {100150, ""}, "DimCbo", {100110, ""}},
    {FrameKind::Descript, {100440, ""}, "GMTxB", {101100, ""}},
    {FrameKind::Grenzen, {0, "limits.html"}, "TvmValTxB", {0, "limits.html"}},
    {FrameKind::PercEx, {0, "tests.html"}, "LeidelCmb", {0, "tests.html"}},
    {FrameKind::Plot, {0, "plot.html"}, "TabBar", {0, "plot.html"}},
    {FrameKind::UCL, {0, "mean.html"}, "AMuTxb", {101050, ""}},
    {FrameKind::TwoSampComp, {0, "compare.html"}, "GMTxB", {101070, ""}},
};

TEST_F(HelpKey, F1OpensTheTopicOfTheFocusedControlOrOfItsWindowInEveryWindow) {
    platform::installF1Help();
    readyRaw(10);
    for (const WindowCase& c : kWindows) {
        AnalysisWindow& w = formFor(c.kind);
        const std::string name = w.objectName().toStdString();
        showForm(w);
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << name;

        size_t before = help.count();
        const QWidget* focus = QApplication::focusWidget();
        pressF1(&w);
        expectHelp(help, before, c.onStrip,
                   name + ", focus on " + (focus ? focus->objectName().toStdString() : std::string("the window")));

        auto* control = w.findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr) << name << " has no " << c.control;
        control->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), control) << name << ": " << c.control << " takes no focus";
        before = help.count();
        pressF1(&w);
        expectHelp(help, before, c.onControl, name + ", focus on " + c.control);
        hideForm(w);
    }
}

TEST_F(HelpKey, F1InTheDensityPictureOpensItsPage) {
    platform::installF1Help();
    VerdelingForm& v = verdelingForm();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    pressF1(&v);
    expectHelp(help, 0, {0, "density.html"}, "density picture");
    v.hide();
}

// A highlighted menu entry with a number opens it; one without opens the window's page.
TEST_F(HelpKey, F1OnAHighlightedMenuEntryOpensItsNumberElseTheWindowsPage) {
    platform::installF1Help();
    readyDescriptive();
    AnalysisWindow& w = formFor(FrameKind::UCL);
    showForm(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QMenu* tools = w.MenuTools;
    tools->popup(w.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));
    tools->setActiveAction(w.MenuExtrpol->menuAction());
    QTest::keyClick(tools, Qt::Key_F1);
    expectHelp(help, 0, {100600, ""}, "Statistics > Extrapolation and Compliance");
    tools->setActiveAction(w.MenuComp);
    QTest::keyClick(tools, Qt::Key_F1);
    expectHelp(help, 1, {0, "mean.html"}, "Statistics > Compare with reference parameters");
    tools->close();
}
}  // namespace
